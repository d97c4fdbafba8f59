// Runs a fuzz target over the files it is given (or the files of the folders
// it is given), without libFuzzer: the regular build compiles every target
// with the project's compiler and replays its seed corpus as a test, so a
// target that no longer builds or a seed that fails shows in the test run.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);

namespace {

bool Replay(const std::filesystem::path& File) {
  std::ifstream In(File, std::ios::binary);
  if (!In) {
    std::fprintf(stderr, "cannot read %s\n", File.c_str());
    return false;
  }
  const std::vector<char> Bytes((std::istreambuf_iterator<char>(In)),
                                std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(Bytes.data()), Bytes.size());
  return true;
}

}  // namespace

int main(int Argc, char** Argv) {
  int Count = 0;
  bool Ok = true;
  for (int I = 1; I < Argc; ++I) {
    const std::filesystem::path Path(Argv[I]);
    if (std::filesystem::is_directory(Path)) {
      for (const auto& Entry : std::filesystem::directory_iterator(Path))
        if (Entry.is_regular_file()) Ok = Replay(Entry.path()) && Ok, ++Count;
    } else {
      Ok = Replay(Path) && Ok;
      ++Count;
    }
  }
  // A check that fails inside a target aborts, which the test reports.
  std::printf("%d inputs replayed\n", Count);
  return Ok && Count > 0 ? 0 : 1;
}
