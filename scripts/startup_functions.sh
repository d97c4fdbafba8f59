#!/usr/bin/env bash
# Writes app/startup-functions.txt: the functions of the desktop program that
# run from its start until its window waits for keys (not those that run when
# it ends), as a user starts it every day (settings and drawn key pictures
# already there). The build links them together at the front of the
# program's code, so that a start maps only those pages of the program.
#
#   scripts/startup_functions.sh [SECONDS]   (default 15: the time the
#                                             program runs under callgrind)
#
# Run it after changing what the window does at start; a stale list only
# costs memory, never correctness. Needs valgrind, Xvfb and xauth.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}

scripts/deps.sh valgrind python3

# Valgrind names only functions in a section called .text, so the profile
# is taken from a build without the ordering.
cmake -S . -B build/profile -G Ninja -DCMAKE_BUILD_TYPE=Release -DABACANT_BUILD_APP=ON \
  -DABACANT_BUILD_TESTS=OFF -DABACANT_BUILD_BENCH=OFF -DABACANT_SANITIZE=OFF \
  -DABACANT_STARTUP_ORDER=OFF >/dev/null
cmake --build build/profile --target abacant
program=$PWD/build/profile/app/abacant

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -uo pipefail
program=$1 work=$2 seconds=$3
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/home/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# A tape longer than the window, as after a day's work, so that the start
# scrolls it as it does for a user.
mkdir -p "$XDG_CONFIG_HOME/Abacants"
seq 1 200 >"$XDG_CONFIG_HOME/Abacants/papertrail.journal"
# The first start writes the settings and draws the key pictures; the one
# profiled starts from them.
"$program" >/dev/null 2>&1 &
pid=$!
sleep 3
kill "$pid"
wait "$pid"
# Traced as scripts/measure.sh traces it, so that the trace's few functions
# lie with the rest.
ABACANT_TRACE_START=1 valgrind --tool=callgrind --demangle=no --compress-strings=no --compress-pos=no \
  --callgrind-out-file="$work/callgrind.out" "$program" >/dev/null 2>&1 &
pid=$!
sleep "$seconds"
# The profile up to now, without what runs when the program ends.
callgrind_control -d "$pid" >/dev/null 2>&1
sleep 1
kill "$pid"
wait "$pid"
exit 0
INSIDE
chmod +x "$work/inside.sh"
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$work/inside.sh" "$program" "$work" "$seconds"

python3 - "$work/callgrind.out.1" "$program" app/startup-functions.txt <<'PY'
import re, sys
profile, program, out = sys.argv[1:]
names, obj = set(), None
for line in open(profile):
    if line.startswith("ob="):
        obj = line[3:].strip()
    elif line.startswith("fn=") and obj == program:
        name = line[3:].strip().split("'")[0]
        if re.fullmatch(r"[A-Za-z_][A-Za-z0-9_.$]*", name):
            names.add(name)
if len(names) < 100:
    sys.exit(f"only {len(names)} functions of the program in the profile: did it start?")
# A complete-object constructor or destructor is often an alias of the base
# one, whose name the section carries.
for name in list(names):
    names.add(re.sub(r"C1E", "C2E", name))
    names.add(re.sub(r"D1Ev$", "D2Ev", name))
with open(out, "w") as f:
    f.write("# Functions of the desktop program that run at start, written by\n")
    f.write("# scripts/startup_functions.sh; the build links them together.\n")
    f.writelines(n + "\n" for n in sorted(names))
print(f"{out}: {len(names)} functions")
PY
