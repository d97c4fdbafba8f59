// The terminal front end's engine commands, run as a separate program.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

namespace {

// The outcome of one run of the command-line program: the exit code plus the complete standard
// output and standard error, decoded as UTF-8.
struct TRun {
  int Status = -1;
  QString Out;
  QString Err;
};

// Fixed separators so that nothing depends on the machine's locale.
const QStringList Fixed = {"--decimal-sep=.", "--thousands-sep=,", "--currency=$"};

// Starts the program at ABACANT_CLI_PATH and writes Input to its standard input when there is any.
// It then closes that channel so the program sees end of input even when nothing was written, and
// waits up to two minutes for it to exit.
TRun Cli(const QStringList& Args, const QByteArray& Input = QByteArray()) {
  QProcess P;
  P.start(QStringLiteral(ABACANT_CLI_PATH), Args);
  EXPECT_TRUE(P.waitForStarted());
  if (!Input.isEmpty()) P.write(Input);
  P.closeWriteChannel();
  EXPECT_TRUE(P.waitForFinished(120000));
  return {P.exitCode(), QString::fromUtf8(P.readAllStandardOutput()),
          QString::fromUtf8(P.readAllStandardError())};
}

// Runs the keys command with Fixed placed first, so later options such as --decimal-sep=, override
// those separators. Tokens is split on spaces with empty pieces dropped, and each piece becomes
// one argument; an empty Tokens gives no keys at all.
TRun Keys(const QStringList& Options, const QString& Tokens) {
  return Cli(Fixed + Options + QStringList{"keys"} + Tokens.split(' ', Qt::SkipEmptyParts));
}

// Builds the exact text printed for one result: a "trail: " line for each trail entry, then the
// display, memory, error and value lines, each ending in a newline. An empty Trail gives just the
// four result lines.
QString Block(const QStringList& Trail, const QString& Display, const QString& Memory,
              const QString& Error, const QString& Value) {
  QString S;
  for (const QString& L : Trail) S += "trail: " + L + "\n";
  return S + "display: " + Display + "\nmemory: " + Memory + "\nerror: " + Error +
         "\nvalue: " + Value + "\n";
}

// With same-line off, every key gets its own trail line. With it on, an operator shares a line
// with the operand that follows, "%" sticks to its number and "(" takes the next number. A
// division by zero adds the ERROR line in both modes before "=" and "Error!".
TEST(CliEngine, TrailLinesInBothModes) {
  struct {
    const char* Tokens;
    QStringList Off, On;
    const char* Display;
  } Cases[] = {
      {"2 + 3 * 4 =", {"2", "+", "3", "*", "4", "=", "14"}, {"2", "+ 3", "* 4", "= 14"}, "14"},
      {"5 + 3 =", {"5", "+", "3", "=", "8"}, {"5", "+ 3", "= 8"}, "8"},
      {"2 * ( 3 + 4 ) =",
       {"2", "*", "(", "3", "+", "4", ")", "=", "14"},
       {"2", "( 3", "+ 4", ")", "= 14"},
       "14"},
      {"12345 + 1 =", {"12345", "+", "1", "=", "12,346"}, {"12345", "+ 1", "= 12,346"}, "12,346"},
      {"200 + 10 % =", {"200", "+", "10", "%", "=", "220"}, {"200", "+ 10%", "= 220"}, "220"},
      {"5 / 0 =",
       {"5", "/", "0", "- - - - ERROR - - - -", "=", "Error!"},
       {"5", "/ 0", "- - - - ERROR - - - -", "= Error!"},
       "Error!"},
  };
  for (const auto& C : Cases) {
    for (const bool Same : {false, true}) {
      // Each case runs in both modes. Only the "trail: " lines are compared, with their
      // seven-character prefix removed, and the display line is checked on its own.
      const TRun R = Keys({Same ? "--same-line=on" : "--same-line=off"}, C.Tokens);
      EXPECT_EQ(R.Status, 0) << C.Tokens;
      const QStringList Out = R.Out.split('\n', Qt::SkipEmptyParts);
      QStringList Trail;
      for (const QString& L : Out)
        if (L.startsWith("trail: ")) Trail << L.mid(7);
      EXPECT_EQ(Trail, Same ? C.On : C.Off) << C.Tokens << " same line " << Same;
      EXPECT_TRUE(Out.contains(QString("display: ") + C.Display)) << R.Out.toStdString();
    }
  }
}

// The value line holds the unformatted number while the display is formatted: "1 2 3 4" displays
// "1,234" but has value 1234. With --formatter=off the display shows four decimals and the value
// "3". After a division by zero the value is 0 and the error is "Division by Zero".
TEST(CliEngine, ResultBlock) {
  EXPECT_EQ(Keys({}, "2 + 3 =").Out, Block({"2", "+", "3", "=", "5"}, "5", "0", "", "5"));
  EXPECT_EQ(Keys({"--memory=8", "--memory-paper=on"}, "2 M+").Out,
            Block({"2", "M+", "[M: 10 ]"}, "2", "10", "", "2"));
  EXPECT_EQ(Keys({}, "5 / 0 =").Out, Block({"5", "/", "0", "- - - - ERROR - - - -", "=", "Error!"},
                                           "Error!", "0", "Division by Zero", "0"));
  EXPECT_EQ(Keys({"--formatter=off"}, "1 . 5 * 2 =").Out,
            Block({"1.5000", "*", "2.0000", "=", "3.0000"}, "3.0000", "0.0000", "", "3"));
  EXPECT_EQ(Keys({}, "1 2 3 4").Out, Block({}, "1,234", "0", "", "1234"));
  EXPECT_EQ(Keys({}, "").Out, Block({}, "0", "0", "", "0"));
}

// Only the display line is checked for each case. With --prefix=off a function applies to the
// number typed before it ("30 sin"). --grouping=lakh gives "12,34,567", and --sci-max=1E3 switches
// 12345 to scientific form.
TEST(CliEngine, Options) {
  const struct {
    QStringList Options;
    const char* Tokens;
    const char* Display;
  } Cases[] = {
      {{"--precedence=off"}, "2 + 3 * 4 =", "20"},
      {{"--precedence=on"}, "2 + 3 * 4 =", "14"},
      {{"--angle=deg"}, "sin 30 =", "0.5"},
      {{"--angle=deg", "--prefix=off"}, "30 sin", "0.5"},
      {{"--angle=grad", "--prefix=off"}, "100 sin", "1"},
      {{"--angle=rad", "--prefix=off"}, "pi cos", "-1"},
      {{"--binary-percent=on"}, "200 % 10 =", "20"},
      {{"--ignore-error=on"}, "5 + =", "5"},
      {{"--decimals=2"}, "2 / 3 =", "0.67"},
      {{"--decimals=2", "--trim=off"}, "1 / 4 * 4 =", "1.00"},
      {{"--grouping=none"}, "1234567 =", "1234567"},
      {{"--grouping=lakh"}, "1234567 =", "12,34,567"},
      {{"--sci=off", "--grouping=none"}, "1 E 12 =", "1000000000000"},
      {{"--sci-max=1E3"}, "12345 =", "1.2345E+4"},
      {{"--decimal-sep=,", "--thousands-sep=."}, "1234.5 =", "1.234,5"},
      {{"--decimal-sep=,", "--thousands-sep=."}, "1,234 + 1 =", "1.235"},
      {{"--var=1=2.5"}, "var:2=4", "0"},
      {{}, "value:2.5 sqr", "6.25"},
      {{}, "string:7.5", "7.5"},
      {{"--grads=off"}, "angle angle", "0"},
      {{}, "round:2", "0"},
      {{}, "1.23456 round:2", "1.23"},
  };
  for (const auto& C : Cases) {
    const TRun R = Keys(C.Options, C.Tokens);
    EXPECT_EQ(R.Status, 0) << C.Tokens;
    EXPECT_TRUE(R.Out.contains(QString("display: ") + C.Display + "\n"))
        << C.Options.join(' ').toStdString() << " " << C.Tokens << "\n"
        << R.Out.toStdString();
  }
}

// Each "angle" token steps the angle unit and writes the new unit as a trail line. With grads the
// order is gra, deg, rad; with --grads=off it is deg, rad.
TEST(CliEngine, AngleTokenAndGrads) {
  EXPECT_TRUE(Keys({}, "angle angle angle").Out.startsWith("trail: gra\ntrail: deg\ntrail: rad\n"));
  EXPECT_TRUE(Keys({"--grads=off"}, "angle angle").Out.startsWith("trail: deg\ntrail: rad\n"));
}

// Each input overflows or falls outside its function's domain. The program must still exit with 0,
// show "Error!", report value 0, and let no "inf" or "nan" text reach the output.
TEST(CliEngine, PlatformFailuresShowError) {
  const char* Cases[] = {"20000 hyp cos", "1024 inv lg2", "172 gamma",
                         "1 +/- ln",      "0 ln",         "1 E 4000 sqr"};
  for (const char* Tokens : Cases) {
    const TRun R = Keys({"--prefix=off"}, Tokens);
    EXPECT_EQ(R.Status, 0) << Tokens;
    EXPECT_TRUE(R.Out.contains("display: Error!\n")) << Tokens << "\n" << R.Out.toStdString();
    EXPECT_TRUE(R.Out.contains("value: 0\n")) << Tokens;
    EXPECT_FALSE(R.Out.contains("inf", Qt::CaseInsensitive)) << Tokens;
    EXPECT_FALSE(R.Out.contains("nan\n", Qt::CaseInsensitive)) << Tokens;
  }
}

// eval reads one whole expression. "sin30" is taken as the unknown name "sin3", giving value 0 and
// an error that names it, while --ignore-error=on leaves the error line empty. With --prefix=off,
// "sin(30)" yields 30.
TEST(CliEngine, Eval) {
  const struct {
    QStringList Options;
    const char* Text;
    const char* Value;
    const char* Error;
  } Cases[] = {
      {{}, "2+3*4", "14", ""},
      {{"--precedence=off"}, "2+3*4", "20", ""},
      {{}, "2 x 3", "6", ""},
      {{}, "2e3+1", "2001", ""},
      {{}, "sin30", "0", "Unknown Function - sin3"},
      {{"--ignore-error=on"}, "foo", "0", ""},
      {{"--var=1=2.5"}, "var1*2", "5", ""},
      {{}, "1,234+1", "1235", ""},
      {{"--currency=EUR"}, "eur5+1", "6", ""},
      {{"--angle=deg"}, "sin(30)", "0.5", ""},
      {{"--angle=deg", "--prefix=off"}, "sin(30)", "30", ""},
  };
  for (const auto& C : Cases) {
    const TRun R = Cli(Fixed + C.Options + QStringList{"eval", C.Text});
    EXPECT_EQ(R.Status, 0) << C.Text;
    EXPECT_TRUE(R.Out.contains(QString("\nvalue: ") + C.Value + "\n")) << C.Text << "\n"
                                                                       << R.Out.toStdString();
    EXPECT_TRUE(R.Out.contains(QString("\nerror: ") + C.Error + "\n")) << C.Text << "\n"
                                                                       << R.Out.toStdString();
  }
  // The "=" written in the text shows up in the trail alongside the "=" that ends the expression,
  // so "= 5" appears twice.
  const TRun R = Cli(Fixed + QStringList{"eval", "2+3="});
  EXPECT_EQ(R.Out, Block({"2", "+", "3", "=", "5", "=", "5"}, "5", "0", "", "5"));
}

// Each line of standard input is run as its own expression and closed with "=". Memory carries
// over between lines: "5 madd" leaves 5 for the next two lines. A blank line still produces a
// block with just "=" and "0".
TEST(CliEngine, StandardInputLines) {
  const TRun R = Cli(Fixed, "2+3\n5 madd\nmr*2\n\n");
  EXPECT_EQ(R.Status, 0);
  EXPECT_EQ(R.Out, Block({"2", "+", "3", "=", "5"}, "5", "0", "", "5") +
                       Block({"5", "M+", "=", "5"}, "5", "5", "", "5") +
                       Block({"MR", "*", "2", "=", "10"}, "10", "5", "", "10") +
                       Block({"=", "0"}, "0", "5", "", "0"));
}

TEST(CliEngine, BadInputNeverCrashes) {
  QByteArray Junk;
  // The junk bytes all lie between 1 and 251, so none is zero, and newlines are replaced so the
  // junk stays one line. With the parenthesis, "+" and ")" lines this makes four input lines, so
  // four result blocks and exit status 0 are expected.
  for (int I = 0; I < 200000; ++I) Junk += static_cast<char>((I * 7919 + 13) % 251 + 1);
  Junk.replace('\n', ' ');
  const TRun R = Cli(Fixed, Junk + "\n" + QByteArray(100000, '(') + "\n+\n)\n");
  EXPECT_EQ(R.Status, 0);
  EXPECT_EQ(R.Out.count("\nvalue: "), 4);
}

// A bad token or option gives exit status 2, nothing on standard output, and one line on standard
// error that names it. This happens before any key is played, so "2 +" ahead of "foo" prints no
// result.
TEST(CliEngine, UsageErrorsStopBeforePlaying) {
  const struct {
    QStringList Args;
    const char* Named;
  } Cases[] = {
      {{"keys", "2", "+", "foo"}, "foo"},
      {{"keys", "round:x"}, "round:x"},
      {{"keys", "value:abc"}, "value:abc"},
      {{"keys", "var:12=3"}, "var:12=3"},
      {{"--precedence=maybe", "keys", "2"}, "--precedence=maybe"},
      {{"--colour=red", "keys", "2"}, "--colour=red"},
      {{"--decimals=-1", "keys", "2"}, "--decimals=-1"},
      {{"--decimal-sep=ab", "keys", "2"}, "--decimal-sep=ab"},
      {{"--angle=turns", "eval", "1"}, "--angle=turns"},
      {{"--var=x=1", "eval", "1"}, "--var=x=1"},
      {{"--memory=lots", "eval", "1"}, "--memory=lots"},
      {{"--precedence", "eval", "1"}, "--precedence"},
  };
  for (const auto& C : Cases) {
    const TRun R = Cli(C.Args);
    EXPECT_EQ(R.Status, 2) << C.Named;
    EXPECT_TRUE(R.Out.isEmpty()) << C.Named;
    EXPECT_TRUE(R.Err.contains(C.Named)) << R.Err.toStdString();
    EXPECT_EQ(R.Err.count('\n'), 1) << R.Err.toStdString();
  }
}

}  // namespace
