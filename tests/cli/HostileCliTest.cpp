// abacant-cli against hostile arguments and input: words that are not
// numbers, separators that would change how numbers read, options in the
// wrong place, huge lines and huge expressions.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <sys/resource.h>

namespace {

// The result of one run. Status is -1 when the program ended abnormally, as when it crashes.
struct TRun {
  int Status = -1;
  QString Out;
  QString Err;
};

// LimitBytes bounds the address space of the program (0: no bound).
TRun Cli(const QStringList& Args, const QByteArray& Input = {}, rlim_t LimitBytes = 0) {
  QProcess P;
  QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
  // LC_ALL overrides every other locale variable, so the machine's locale settings do not reach
  // the program.
  Env.insert("LC_ALL", "C.UTF-8");
  P.setProcessEnvironment(Env);
  // The modifier runs in the child before the program starts. RLIMIT_AS caps the child's whole
  // address space, so an allocation beyond LimitBytes fails in the program and not in the test.
  if (LimitBytes > 0)
    P.setChildProcessModifier([LimitBytes] {
      const rlimit Limit{LimitBytes, LimitBytes};
      ::setrlimit(RLIMIT_AS, &Limit);
    });
  P.start(QStringLiteral(ABACANT_CLI_PATH), Args);
  EXPECT_TRUE(P.waitForStarted());
  qint64 Done = 0;
  // write may take only part of the input, so the loop carries on from Done. Waiting for each
  // piece to be written lets the program's reading pace the test, and a write error ends the loop.
  while (Done < Input.size()) {
    const qint64 N = P.write(Input.constData() + Done, Input.size() - Done);
    if (N < 0) break;
    Done += N;
    P.waitForBytesWritten(-1);
  }
  // Closing the channel gives the program the end of its input. Without it, a program reading
  // until end of input would wait until the timeout.
  P.closeWriteChannel();
  EXPECT_TRUE(P.waitForFinished(300000));
  TRun R;
  R.Status = P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1;
  R.Out = QString::fromUtf8(P.readAllStandardOutput());
  R.Err = QString::fromUtf8(P.readAllStandardError());
  return R;
}

const QStringList Seps = {"--decimal-sep=.", "--thousands-sep=,"};

// Each is refused with status 2, empty output and one line. The cases are: words that are no
// number, a separator that is a digit, a sign, an exponent letter or the same for both, a zero
// --sci-min, or an option given to a command that does not take it.
TEST(HostileCli, BadUsageIsRefusedWithStatusTwo) {
  const QStringList Cases[] = {
      Seps + QStringList{"stats", "abc", "def"},
      Seps + QStringList{"stats", "1", "2x"},
      {"--decimal-sep=1", "eval", "1"},
      {"--thousands-sep=-", "eval", "1"},
      {"--thousands-sep=+", "keys", "1"},
      {"--decimal-sep=e", "eval", "1"},
      {"--decimal-sep=,", "--thousands-sep=,", "eval", "1"},
      {"--decimal-sep=,", "--thousands-sep=,", "fraction", "1"},
      {"hex", "--decimal-sep=5", "1"},
      {"--sci-min=0", "eval", "1"},
      {"--sci-min=0e7", "keys", "1"},
      Seps + QStringList{"eval", "1+2", "--decimals=3"},
      Seps + QStringList{"keys", "1", "+", "2", "=", "--precedence=off"},
  };
  for (const QStringList& Args : Cases) {
    const TRun R = Cli(Args);
    EXPECT_EQ(R.Status, 2) << Args.join(' ').toStdString();
    EXPECT_TRUE(R.Out.isEmpty()) << R.Out.toStdString();
    EXPECT_EQ(R.Err.count('\n'), 1) << R.Err.toStdString();
  }
}

TEST(HostileCli, SoundSeparatorsAndValuesStillWork) {
  EXPECT_EQ(Cli({"--decimal-sep=,", "--thousands-sep=.", "eval", "1,5+1"}).Status, 0);
  EXPECT_EQ(Cli({"--decimal-sep=,", "--thousands-sep= ", "eval", "1 000,5"}).Status, 0);
  // "null" counts as a value, so three values are counted.
  const TRun Stats = Cli(Seps + QStringList{"stats", "1", "null", "3"});
  EXPECT_EQ(Stats.Status, 0);
  EXPECT_TRUE(Stats.Out.contains("count: 3")) << Stats.Out.toStdString();
  // A number beyond the range is an overflow, not a typing mistake.
  const TRun Huge = Cli(Seps + QStringList{"stats", "1", "1e5000"});
  EXPECT_EQ(Huge.Status, 1);
  EXPECT_TRUE(Huge.Err.contains("overflow")) << Huge.Err.toStdString();
}

TEST(HostileCli, ALineBeyondSixteenMebibytesIsRefusedAndTheRestIsRead) {
  // Puts 17 MiB of digits on one line, then a short expression. The long line is reported and
  // gives status 1, and only the expression yields a value.
  QByteArray Input(17 << 20, '1');
  Input += "\n1+1\n";
  const TRun R = Cli(Seps, Input);
  EXPECT_EQ(R.Status, 1);
  EXPECT_TRUE(R.Err.contains("16 MiB")) << R.Err.toStdString();
  EXPECT_TRUE(R.Out.endsWith("value: 2\n")) << R.Out.right(100).toStdString();
  // A single value line shows the refused line printed no value of its own.
  EXPECT_EQ(R.Out.count("value: "), 1);
}

TEST(HostileCli, ALongExpressionNeedsLittleMemory) {
#if defined(__SANITIZE_ADDRESS__)
  // GCC defines __SANITIZE_ADDRESS__ while Clang reports the sanitizer through __has_feature, so
  // both are checked.
  GTEST_SKIP() << "the sanitizer reserves more address space than the bound";
#endif
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizer reserves more address space than the bound";
#endif
#endif
  // Three million trail lines: kept in memory they took well over the bound.
  QByteArray Input = QByteArray("1+").repeated(1500000) + "1\n";
  // 1500000 copies of "1+" and a final 1 sum to 1500001, worked out under a 160 MiB bound on the
  // address space.
  const TRun R = Cli(Seps, Input, rlim_t(160) << 20);
  EXPECT_EQ(R.Status, 0) << R.Err.toStdString();
  EXPECT_TRUE(R.Out.endsWith("value: 1500001\n")) << R.Out.right(100).toStdString();
}

TEST(HostileCli, BetweenFindsTheTimeAtTheEndOfALongText) {
  // No --today is given, since both texts carry a full date. 12:00 to 18:00 on the same day is 6
  // hours.
  const TRun R = Cli(
      {"between", "1/1/2024 12:00", "1/1/2024 18:00", "--unit=hours", "--date-format=m/d/yyyy"});
  EXPECT_EQ(R.Out, QStringLiteral("difference: 6\n"));
}

}  // namespace
