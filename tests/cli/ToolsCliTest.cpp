// The fraction, hex, dms and stats commands of abacant-cli, run as a program.
// The separators are given on the command line, so nothing depends on the
// machine's locale.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <ostream>
#include <random>
#include <vector>

// Readable failure messages.
static void PrintTo(const QString& Text, std::ostream* Out) {
  *Out << Text.toStdString();
}

namespace {

// The result of one run. Status -1 means a timeout or an abnormal exit, which no check here
// accepts.
struct TRun {
  int Status = -1;
  QString Out;
  QString Err;
};

// Prepended by CheckOutputs and CheckFailure, so numbers read with a point for decimals and a
// comma for thousands.
const QStringList Seps = {"--decimal-sep=.", "--thousands-sep=,"};

// Runs the program under C.UTF-8 with a 30-second wait. Streams are read as UTF-8 after exit, and
// a crash is reported as -1.
TRun RunCli(const QStringList& Args) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LC_ALL", "C.UTF-8");
  env.insert("LANG", "C.UTF-8");
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(ABACANT_CLI_PATH), Args);
  TRun r;
  if (!p.waitForFinished(30000)) return r;
  r.Status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.Out = QString::fromUtf8(p.readAllStandardOutput());
  r.Err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// Expected is the whole standard output, every newline included.
struct TCase {
  QStringList Args;
  const char* Expected;
};

// Each case runs with Seps first. It must exit with 0, print exactly Expected and write nothing to
// standard error.
void CheckOutputs(const std::vector<TCase>& Cases) {
  for (const TCase& c : Cases) {
    const QStringList args = Seps + c.Args;
    const TRun r = RunCli(args);
    const std::string what = args.join(' ').toStdString();
    EXPECT_EQ(r.Status, 0) << what << "\n" << r.Err.toStdString();
    EXPECT_EQ(r.Out, QString::fromUtf8(c.Expected)) << what;
    EXPECT_TRUE(r.Err.isEmpty()) << what;
  }
}

// Fails with Status and a single line on standard error containing Message.
void CheckFailure(const QStringList& Args, int Status, const QString& Message) {
  // An empty Message is contained in any text, so then only the status and the one-line form are
  // checked.
  const TRun r = RunCli(Seps + Args);
  const std::string what = Args.join(' ').toStdString();
  EXPECT_EQ(r.Status, Status) << what;
  EXPECT_TRUE(r.Out.isEmpty()) << what << "\n" << r.Out.toStdString();
  EXPECT_EQ(r.Err.count('\n'), 1) << what;
  EXPECT_TRUE(r.Err.startsWith("abacant-cli: ")) << what;
  EXPECT_TRUE(r.Err.contains(Message)) << what << "\n" << r.Err.toStdString();
}

// "0.333333333" gives the fraction 33333333/100000000 while the decimal field shows four places.
// "2147483647" stays whole in both fractions while the decimal field switches to scientific form.
// "--" ends the options, so "--5" reaches the command, which reads it as -5.
TEST(ToolsCli, FractionShowsTheDialogsThreeFields) {
  CheckOutputs({
      {{"fraction", "0.75"}, "decimal: 0.75\nimproper: 3/4\nmixed: 3/4\n"},
      {{"fraction", "1.75"}, "decimal: 1.75\nimproper: 7/4\nmixed: 1 3/4\n"},
      {{"fraction", "-0.5"}, "decimal: -0.5\nimproper: -1/2\nmixed: -1/2\n"},
      {{"fraction", "-1.25"}, "decimal: -1.25\nimproper: -5/4\nmixed: -1 1/4\n"},
      {{"fraction", "2"}, "decimal: 2\nimproper: 2\nmixed: 2\n"},
      {{"fraction", "0"}, "decimal: 0\nimproper: 0\nmixed: 0\n"},
      {{"fraction", "0.333333333"},
       "decimal: 0.3333\nimproper: 33333333/100000000\nmixed: 33333333/100000000\n"},
      {{"fraction", "1,234.5"}, "decimal: 1,234.5\nimproper: 2469/2\nmixed: 1234 1/2\n"},
      {{"fraction", "--", "--5"}, "decimal: -5\nimproper: -5\nmixed: -5\n"},
      {{"fraction", "2147483647"}, "decimal: 2.1475E+9\nimproper: 2147483647\nmixed: 2147483647\n"},
  });
  // Another decimal separator, given before the command word.
  const TRun r = RunCli({"--decimal-sep=,", "--thousands-sep=.", "fraction", "1,5"});
  // With the separators swapped, "1,5" is one and a half, that is 3/2 or 1 1/2. CheckOutputs is
  // not used because it would put Seps first.
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Out, "decimal: 1,5\nimproper: 3/2\nmixed: 1 1/2\n");
}

// 2147483647 alone succeeds above, but 2147483647.5 is 4294967295/2, whose numerator is past that.
// -2147483649 is one below the lowest 32-bit integer. Each fails with status 1 and the overflow
// message.
TEST(ToolsCli, FractionBeyond32BitsIsAClearError) {
  const QString overflow = "Operation would cause an Integer overflow";
  CheckFailure({"fraction", "1e10"}, 1, overflow);
  CheckFailure({"fraction", "2147483647.5"}, 1, overflow);
  CheckFailure({"fraction", "-2147483649"}, 1, overflow);
}

// Fractions are dropped toward zero, so 255.9 is FF and -0.9 is 0. Values from -2147483648 to
// 4294967295 become 32 bits, negatives in two's complement. Anything outside, such as 4294967296
// or 1e300, gives all zeros.
TEST(ToolsCli, HexShowsTheDialogsOpeningValues) {
  CheckOutputs({
      {{"hex", "255.9"}, "hex: 000000FF\nunsigned: 255\nsigned: 255\n"},
      {{"hex", "-1"}, "hex: FFFFFFFF\nunsigned: 4294967295\nsigned: -1\n"},
      {{"hex", "5000000000"}, "hex: 00000000\nunsigned: 0\nsigned: 0\n"},
      {{"hex", "4294967295"}, "hex: FFFFFFFF\nunsigned: 4294967295\nsigned: -1\n"},
      {{"hex", "4294967296"}, "hex: 00000000\nunsigned: 0\nsigned: 0\n"},
      {{"hex", "-2147483648"}, "hex: 80000000\nunsigned: 2147483648\nsigned: -2147483648\n"},
      {{"hex", "-2147483649"}, "hex: 00000000\nunsigned: 0\nsigned: 0\n"},
      {{"hex", "2147483648"}, "hex: 80000000\nunsigned: 2147483648\nsigned: -2147483648\n"},
      {{"hex", "-0.9"}, "hex: 00000000\nunsigned: 0\nsigned: 0\n"},
      {{"hex", "1e300"}, "hex: 00000000\nunsigned: 0\nsigned: 0\n"},
      {{"hex", "48879"}, "hex: 0000BEEF\nunsigned: 48879\nsigned: 48879\n"},
  });
}

// 12° 30' 15" is 12 + 30.25/60 = 12.5042 degrees, or 0.2182 radians. The marks may be letters,
// words, symbols or spaces, and a missing last mark is accepted. Below one degree the sign shows
// on the zero, as -0° 30'. 10.999999999 rounds to 11° 0' 0", and empty or unreadable text gives
// zero instead of an error.
TEST(ToolsCli, DmsReadsTextAndWritesFourForms) {
  const char* twelveThirtyFifteen =
      "dms: 12° 30' 15.0000\"\ndm: 12° 30.2500'\ndegrees: 12.5042°\nradians: 0.2182\n";
  CheckOutputs({
      {{"dms", "12.5"},
       "dms: 12° 30' 0.0000\"\ndm: 12° 30.0000'\ndegrees: 12.5000°\nradians: "
       "0.2182\n"},
      {{"dms", "12d30m15s"}, twelveThirtyFifteen},
      {{"dms", "12 deg 30 min 15 sec"}, twelveThirtyFifteen},
      {{"dms", "12°30'15\""}, twelveThirtyFifteen},
      {{"dms", "12 30 15"}, twelveThirtyFifteen},
      {{"dms", "12°30'15"}, twelveThirtyFifteen},
      {{"dms", "12°30"},
       "dms: 12° 30' 0.0000\"\ndm: 12° 30.0000'\ndegrees: 12.5000°\nradians: "
       "0.2182\n"},
      {{"dms", "-0.5"},
       "dms: -0° 30' 0.0000\"\ndm: -0° 30.0000'\ndegrees: -0.5000°\nradians: "
       "-0.0087\n"},
      {{"dms", "0 -30"},
       "dms: -0° 30' 0.0000\"\ndm: -0° 30.0000'\ndegrees: -0.5000°\nradians: "
       "-0.0087\n"},
      {{"dms", "10.999999999"},
       "dms: 11° 0' 0.0000\"\ndm: 11° 0.0000'\ndegrees: "
       "11.0000°\nradians: 0.1920\n"},
      {{"dms", ""}, "dms: 0° 0' 0.0000\"\ndm: 0° 0.0000'\ndegrees: 0.0000°\nradians: 0.0000\n"},
      {{"dms", "junk"},
       "dms: 0° 0' 0.0000\"\ndm: 0° 0.0000'\ndegrees: 0.0000°\nradians: "
       "0.0000\n"},
  });
  // Unlike unreadable text, a magnitude this large ends the run with status 1.
  CheckFailure({"dms", "1e20"}, 1, "Angle Magnitude Too Large");
}

// For 1 2 2 3 the mean is 2 and the squared deviations sum to 2, so the sample variance is 2/3,
// printed to 21 significant digits. Quartiles 1.5 and 2.5 put the fences 1.5 iqr outside them, at
// 0 and 4. One value has a null sample variance but a population variance of 0. With "null"
// between 1 and 3 the count is 3, while sum, mean and median come from 1 and 3 alone.
TEST(ToolsCli, StatsPrintsEveryResult) {
  CheckOutputs({
      {{"stats", "1", "2", "2", "3"},
       "count: 4\nsum: 8\nmean: 2\nmedian: 2\nmode: 2\nmodal-freq: 2\nrange: 2\n"
       "variance: 0.666666666666666666685\nstddev: 0.816496580927726032725\nskew: 0\n"
       "kurtosis: 1.5\nq1: 1.5\nq3: 2.5\niqr: 1\nfence-lower: 0\nfence-upper: 4\n"},
      {{"stats", "--population", "5"},
       "count: 1\nsum: 5\nmean: 5\nmedian: 5\nmode: 5\nmodal-freq: 1\nrange: 0\n"
       "variance: 0\nstddev: 0\nskew: null\nkurtosis: null\nq1: 5\nq3: 5\niqr: 0\n"
       "fence-lower: 5\nfence-upper: 5\n"},
      {{"stats", "5"},
       "count: 1\nsum: 5\nmean: 5\nmedian: 5\nmode: 5\nmodal-freq: 1\nrange: 0\n"
       "variance: null\nstddev: null\nskew: null\nkurtosis: null\nq1: 5\nq3: 5\niqr: 0\n"
       "fence-lower: 5\nfence-upper: 5\n"},
      {{"stats", "1", "null", "3"},
       "count: 3\nsum: 4\nmean: 2\nmedian: 2\nmode: null\nmodal-freq: 0\nrange: 2\n"
       "variance: 2\nstddev: 1.41421356237309504876\nskew: null\nkurtosis: null\nq1: 1\n"
       "q3: 3\niqr: 2\nfence-lower: -2\nfence-upper: 6\n"},
      {{"stats", "null"},
       "count: 1\nsum: 0\nmean: 0\nmedian: 0\nmode: null\nmodal-freq: 0\nrange: 0\n"
       "variance: null\nstddev: null\nskew: null\nkurtosis: null\nq1: 0\nq3: 0\niqr: 0\n"
       "fence-lower: 0\nfence-upper: 0\n"},
      {{"stats", "0.1", "0.1", "0.1", "0.1"},
       "count: 4\nsum: 0.400000000000000000005\nmean: 0.100000000000000000001\n"
       "median: 0.100000000000000000001\nmode: 0.100000000000000000001\nmodal-freq: 4\n"
       "range: 0\nvariance: 0\nstddev: 0\nskew: null\nkurtosis: null\n"
       "q1: 0.100000000000000000001\nq3: 0.100000000000000000001\niqr: 0\n"
       "fence-lower: 0.100000000000000000001\nfence-upper: 0.100000000000000000001\n"},
  });
}

// The eight values are given in reverse, so sorting is exercised too. Default gives 2.5 and 6.5;
// inc puts q1 at 1 + 7 × 0.25 = 2.75, and exc at 9 × 0.25 = 2.25.
TEST(ToolsCli, StatsQuartileMethodsAndLenientValues) {
  struct Case {
    const char* Option;
    const char* Q;
  } cases[] = {
      {"--quartiles=default", "q1: 2.5\nq3: 6.5\n"},
      {"--quartiles=inc", "q1: 2.75\nq3: 6.25\n"},
      {"--quartiles=exc", "q1: 2.25\nq3: 6.75\n"},
  };
  for (const auto& c : cases) {
    const TRun r =
        RunCli(Seps + QStringList{"stats", c.Option, "8", "7", "6", "5", "4", "3", "2", "1"});
    EXPECT_EQ(r.Status, 0);
    QString q;
    // Of all result names only q1 and q3 begin with "q", so q collects just those two lines.
    for (const QString& line : r.Out.split('\n'))
      if (line.startsWith("q")) q += line + "\n";
    EXPECT_EQ(q, QString(c.Q)) << c.Option;
  }
  // Values are read leniently; a word that is no number is refused (HostileCli).
  const TRun r = RunCli(Seps + QStringList{"stats", "(1,000)", "12.5-", "3e"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_TRUE(r.Out.startsWith("count: 3\nsum: -1009.5\n")) << r.Out.toStdString();
  // With only two values the exclusive method yields zero for both quartiles and the range between
  // them.
  const TRun e = RunCli(Seps + QStringList{"stats", "--quartiles=exc", "1", "2"});
  EXPECT_TRUE(e.Out.contains("q1: 0\nq3: 0\niqr: 0\n"));
}

TEST(ToolsCli, StatsOverflowIsAnError) {
  // Two values of 1e4000 must end the run with status 1 and the floating point overflow message.
  CheckFailure({"stats", "1e4000", "1e4000"}, 1, "Floating point overflow");
}

// Covers missing or extra values, texts such as "abc", "1/2" or "ff", unknown or valueless
// options, an option of another command, and a two-character separator.
TEST(ToolsCli, BadUsageIsOneLineAndStatusTwo) {
  const std::vector<QStringList> cases = {
      {"fraction"},
      {"fraction", "1", "2"},
      {"fraction", "abc"},
      {"fraction", "1/2"},
      {"hex"},
      {"hex", "ff"},
      {"dms"},
      {"dms", "12", "30"},
      {"stats"},
      {"stats", "--population"},
      {"stats", "--quartiles=foo", "1"},
      {"stats", "--quartiles", "1"},
      {"stats", "--population=yes", "1"},
      {"stats", "--bogus", "1"},
      {"fraction", "--population", "1"},
      {"--decimal-sep=ab", "hex", "1"},
  };
  // The empty message leaves only status 2 and the one-line form to check.
  for (const QStringList& args : cases) CheckFailure(args, 2, "");
}

TEST(ToolsCli, JunkArgumentsNeverCrash) {
  // The fixed seed gives the same junk strings on every run, so a failure can be repeated.
  std::mt19937 gen(3);
  std::vector<QString> junk = {QString(100000, QLatin1Char('9')), QString(40000, QChar(0x00B0)),
                               QString(50000, QLatin1Char('/')), QStringLiteral("\u00FF\u00FE\t")};
  for (int i = 0; i < 6; ++i) {
    QString s;
    // gen() % 0x2FF + 1 keeps each character between 1 and 0x2FF, so none is NUL.
    for (int k = 0; k < 200; ++k) s += QChar(char16_t(1 + gen() % 0x2FF));
    junk.push_back(s);
  }
  for (const QString& j : junk) {
    for (const char* command : {"fraction", "hex", "dms", "stats"}) {
      // "--" keeps a junk text that begins with '-' from being read as an option.
      const TRun r = RunCli(Seps + QStringList{command, "--", j});
      // Any status the program chooses is accepted; a crash or a timeout shows as -1 and fails.
      EXPECT_TRUE(r.Status == 0 || r.Status == 1 || r.Status == 2)
          << command << " status " << r.Status << "\n"
          << r.Err.toStdString();
    }
  }
}

}  // namespace
