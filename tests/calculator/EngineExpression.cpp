/*
 * Tests the engine's text evaluator, EvaluateStr: it should parse and compute expressions and
 * report failures through GetLastError. Most cases build a fresh TEngineKit, evaluate one string,
 * and check three things: the returned value, the exact error text, and that the kit's view of the
 * engine agrees with the return. Some tests change settings on one kit between evaluations, so
 * there the order of calls matters; these settings are precedence, angle mode, prefix functions,
 * ignore-error and the formatter's separators. The second half feeds malformed, random and very
 * large text, and asks only for a finite result and a display without inf or nan.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "EngineTestKit.h"

namespace {

// One text case: the expression, the expected result and the exact error message, where an empty
// message means no error is expected.
struct TExprCase {
  const char* Text;
  Extended Value;
  const char* Error;
};

// Requires three things: the last error equals C.Error, the value is close to C.Value, and the
// value EvaluateStr returns is exactly K.Value(). Together these show the kit reads back what the
// evaluator produced.
void Expect(TEngineKit& K, const TExprCase& C) {
  const Extended R = K.E.EvaluateStr(QString::fromUtf8(C.Text));
  EXPECT_EQ(K.E.GetLastError(), QString::fromUtf8(C.Error)) << C.Text;
  // The tolerance is 1E-12 times the larger of 1 and |Value|. It is absolute near zero and
  // relative for large results; for example, for 1024 it is about 1.024E-9.
  EXPECT_NEAR(static_cast<double>(R), static_cast<double>(C.Value),
              1E-12 * std::max(1.0, std::fabs(static_cast<double>(C.Value))))
      << C.Text;
  EXPECT_EQ(R, K.Value()) << C.Text;
}

TEST(EngineExpression, Texts) {
  // The rows show word operators and sums being worked: 7 mod 4 = 3, 9 div 2 = 4, 9 rem 4 = 1 and
  // 9 intdiv 4 = 2, giving 10. floor 2.5, ceil 2.5, sgn -3 and sign 2 add to 2 + 3 - 1 + 1 = 5. A
  // trailing + or = is dropped, so "2+3+" gives 5. Function names match in any case. For "sin30"
  // the error names "sin3", not the whole token.
  const TExprCase Cases[] = {
      {"2+3*4", 14, ""},
      {"2 x 3", 6, ""},
      {"2x3", 6, ""},
      {"3xpi", 3 * 3.141592653589793238296L, ""},
      {"2e3+1", 2001, ""},
      {"1.5e-3", 0.0015L, ""},
      {"2E+3", 2000, ""},
      {"2+3+", 5, ""},
      {"2+3=", 5, ""},
      {"  (2+3) * 4  ", 20, ""},
      {"sqrt 16", 4, ""},
      {"SQRT(16)+ABS(-2)", 6, ""},
      {"7 mod 4 + 9 div 2 + 9 rem 4 + 9 intdiv 4", 3 + 4 + 1 + 2, ""},
      {"2^10", 1024, ""},
      {"8@3", 2, ""},
      {"200+10%", 220, ""},
      {"exp 1", 2.71828182845904523536L, ""},
      {"lg2 8 + log 100 + ln 1", 5, ""},
      {"floor 2.5 + ceil 2.5 + sgn -3 + sign 2", 2 + 3 - 1 + 1, ""},
      {"2*abs -3", 6, ""},
      {"gamma 5 + lngamma 1", 24, ""},
      {"sinh 0 + cosh 0 + tanh 0", 1, ""},
      {"5 madd mr", 5, ""},
      {"mc mr", 0, ""},
      {"x", 0, ""},
      {"", 0, ""},
      {"sin30", 0, "Unknown Function - sin3"},
      {"foo", 0, "Unknown Function - foo"},
      {"2 + xfoo", 0, "Unknown Function - foo"},
      {"5/0", 0, "Division by Zero"},
      {"sin", 0, "Invalid Equation"},
      {"é", 0, "Unknown Function - é"},
  };
  for (const TExprCase& C : Cases) {
    // A new kit per row keeps memory, settings and errors from one row out of the next; "5 madd
    // mr" relies on memory starting at 0.
    TEngineKit K;
    Expect(K, C);
  }
}

// Settings changed on one kit act on the next evaluation. Without precedence, 2+3*4 is worked left
// to right to 20. In degrees, sin 30 is 0.5. With prefix functions off, "sin(30)" yields 30 while
// "30 sin" yields 0.5. With ignore-error, an unknown word gives 0, no message and a display of
// "0".
TEST(EngineExpression, SettingsInForce) {
  TEngineKit K;
  K.E.SetPrecedence(false);
  Expect(K, {"2+3*4", 20, ""});
  K.E.SetPrecedence(true);
  K.E.SetAngleMode(amDegrees);
  Expect(K, {"sin(30)", 0.5L, ""});
  Expect(K, {"sin 30", 0.5L, ""});
  Expect(K, {"arcsin 0.5", 30, ""});
  // Both orders of the inv and hyp words are accepted; acosh 1 and asinh 0 are each 0.
  Expect(K, {"invhypcos 1 + hypinvsin 0", 0, ""});
  K.E.SetPrefixFunctions(false);
  Expect(K, {"sin(30)", 30, ""});
  Expect(K, {"30 sin", 0.5L, ""});
  K.E.SetIgnoreError(true);
  Expect(K, {"foo", 0, ""});
  EXPECT_EQ(K.Display(), "0");
}

// An unknown word after a good evaluation returns 0, shows Error!, writes one error line and fires
// OnError exactly once.
TEST(EngineExpression, UnknownWordReport) {
  TEngineKit K;
  K.E.EvaluateStr("2+3");
  // Drops the lines from the earlier evaluation, so the check sees only the failing one.
  K.Lines.clear();
  int Errors = 0;
  K.E.OnError = [&](TNVXBaseClass*) { ++Errors; };
  EXPECT_EQ(K.E.EvaluateStr("2 + foo"), 0);
  EXPECT_EQ(K.Display(), "Error!");
  EXPECT_EQ(K.Lines, QStringList{"- - - - ERROR - - - -"});
  EXPECT_EQ(Errors, 1);
}

// "var" followed by a digit reads that variable in any case, and unset var0 reads as 0. With
// default settings, a comma between digits is a thousands separator and a leading $ is skipped. A
// bare "var" is an unknown function.
TEST(EngineExpression, VariablesSeparatorsAndCurrency) {
  TEngineKit K;
  K.E.SetVariable(1, 2.5L);
  Expect(K, {"var1*2", 5, ""});
  Expect(K, {"VAR1 x var0", 0, ""});
  Expect(K, {"1,234+1", 1235, ""});
  Expect(K, {"$5+1", 6, ""});
  K.E.SetVariable(3, -4);
  Expect(K, {"2*var3", -8, ""});
  Expect(K, {"var", 0, "Unknown Function - var"});
}

// With ',' as the decimal separator and '.' for thousands, "1.234,5" reads as 1234.5, and the
// currency string "kr" matches "KR". The sum is 1234.5 + 1 + 0.5 = 1236.
TEST(EngineExpression, FormatterSeparators) {
  TEngineKit K;
  K.Formatter = std::make_unique<TNVXFormatter>();
  TFormatSettings S = K.Formatter->FormatSettingsRecord();
  S.DecimalSeparator = QLatin1Char(',');
  S.ThousandSeparator = QLatin1Char('.');
  S.CurrencyString = QStringLiteral("kr");
  K.Formatter->FormatSettings().SetFormatSettings(S);
  // The engine is given a pointer into the formatter owned by K.Formatter, so that object must
  // stay alive while K evaluates.
  K.E.SetFormatter(&K.Formatter->FloatFormatter());
  K.E.SetVariable(0, 0.5L);
  Expect(K, {"1.234,5 + KR 1 + var0", 1236, ""});
}

// The = in the text and the = added after evaluation each write the result, so 5 appears twice.
TEST(EngineExpression, EqualsInTheTextShowsTheResultTwice) {
  TEngineKit K;
  K.UseDefaultFormatter();
  K.E.EvaluateStr("2+3=");
  EXPECT_EQ(K.Lines, (QStringList{"2", "+", "3", "=", "5", "=", "5"}));
}

// EvaluateStr discards the keys left pending by Play but keeps memory. The history holds only "2",
// "=", "2", and Memory stays 1.
TEST(EngineExpression, StartsFromAClearedEngine) {
  TEngineKit K;
  K.Play("7 + 5 *");
  K.E.SetMemory(1);
  EXPECT_EQ(K.E.EvaluateStr("2"), 2);
  EXPECT_EQ(K.E.HistoryLength(), 3);  // 2, =, 2
  EXPECT_EQ(K.E.Memory(), 1);
}

// --- Bad input: never a crash, never a read outside the stacks --------------

void ExpectSane(TEngineKit& K, const QString& Text) {
  // Accepts any error, as long as the returned value is finite and the display contains neither
  // inf nor nan in any case.
  const Extended R = K.E.EvaluateStr(Text);
  EXPECT_TRUE(std::isfinite(R));
  EXPECT_FALSE(K.Display().contains("inf", Qt::CaseInsensitive));
  EXPECT_FALSE(K.Display().contains("nan", Qt::CaseInsensitive));
}

// Each text runs in four setups: prefix functions on and off, each once with defaults and once
// with ignore-error plus binary percent. This reaches the paths that report an error and also
// those that substitute a value.
TEST(EngineExpressionBadInput, LoneOperatorsAndWords) {
  const char* Texts[] = {"+",
                         "-",
                         "*",
                         "/",
                         "^",
                         "@",
                         "%",
                         "&",
                         "#",
                         "\\",
                         "|",
                         "(",
                         ")",
                         "=",
                         ".",
                         ",",
                         "e",
                         "x",
                         "xx",
                         "ex",
                         "e-",
                         "e+",
                         "--",
                         "-(",
                         ")(",
                         "((",
                         "))",
                         "()",
                         "=(",
                         "%%",
                         "var",
                         "var9",
                         "var99",
                         "mr",
                         "madd",
                         "msub",
                         "mc",
                         "rnd",
                         "pi pi",
                         "sqrt",
                         "sin cos",
                         "arcsin",
                         "-e",
                         "1e",
                         "1e-",
                         "1e+",
                         "e1",
                         "1..2",
                         "1,,2",
                         ".e.",
                         "x2x",
                         "2 (",
                         "( 2",
                         "1/x",
                         "exp",
                         "inv",
                         "@@",
                         "^^^",
                         "((((((((",
                         "))))))))",
                         "1+(2*(3-",
                         "\t\r\n",
                         "%1",
                         "%(",
                         "(%",
                         "gamma(-1)",
                         "lngamma 0",
                         "ln(-1)",
                         "log 0",
                         "1e99999",
                         "-1e99999",
                         "1e-99999",
                         "tan 1.5707963267948966192",
                         "0^-1",
                         "8@0"};
  for (const char* T : Texts) {
    for (const bool Prefix : {true, false}) {
      TEngineKit K;
      K.E.SetPrefixFunctions(Prefix);
      ExpectSane(K, QString::fromUtf8(T));
      // A separate kit ensures the second setup does not start from the state the first run left
      // behind.
      TEngineKit L;
      L.E.SetPrefixFunctions(Prefix);
      L.E.SetIgnoreError(true);
      L.E.SetBinaryPercent(true);
      ExpectSane(L, QString::fromUtf8(T));
    }
  }
}

TEST(EngineExpressionBadInput, RandomBytes) {
  // A fixed seed makes any failing round reproducible.
  std::mt19937 Rng(12345);
  for (int Round = 0; Round < 200; ++Round) {
    // Rng() % 300 is 0 to 299, so each round has 1 to 300 bytes and is never empty.
    QByteArray Bytes(1 + Rng() % 300, '\0');
    for (char& B : Bytes) B = static_cast<char>(Rng());
    TEngineKit K;
    K.E.SetPrefixFunctions(Round % 2 == 0);
    ExpectSane(K, QString::fromLatin1(Bytes));
    // Reading the same bytes as UTF-8 also sends invalid sequences and replacement characters to
    // the scanner. K is reused across the three calls, so each text also starts from the previous
    // one's leftovers.
    ExpectSane(K, QString::fromUtf8(Bytes));
    // The same bytes drawn from the characters the scanner cares about.
    static const char Alphabet[] = "0123456789.,+-*/^%@&#\\|()= exsincotalgqrpmdvfbhu";
    // The - 1 leaves out the array's terminating NUL, so it is never drawn.
    for (char& B : Bytes) B = Alphabet[Rng() % (sizeof Alphabet - 1)];
    ExpectSane(K, QString::fromLatin1(Bytes));
  }
}

// A single text of 2^20 random bytes, with seed 777, checks that one very long call stays sane.
TEST(EngineExpressionBadInput, OneMegabyteOfRandomBytes) {
  std::mt19937 Rng(777);
  QByteArray Bytes(1 << 20, '\0');
  for (char& B : Bytes) B = static_cast<char>(Rng());
  TEngineKit K;
  ExpectSane(K, QString::fromLatin1(Bytes));
}

TEST(EngineExpressionBadInput, OneMegabyteExpression) {
  // The 13-character chunk is appended until the length reaches 2^20. After 80659 copies the
  // length is 1048567, still short, so there are 80660 copies.
  QString Text;
  while (Text.size() < (1 << 20)) Text += QStringLiteral("12.5*(3-1)/2+");
  TEngineKit K;
  K.UseDefaultFormatter();
  const Extended R = K.E.EvaluateStr(Text);
  EXPECT_EQ(K.E.GetLastError(), "");
  // Each chunk adds 12.5*(3-1)/2 = 12.5, and the final trailing + is dropped, so the expected sum
  // is 12.5 × 80660.
  EXPECT_NEAR(static_cast<double>(R), 12.5 * ((1 << 20) / 13 + 1), 1E-6);
}

// 100000 unclosed or unmatched brackets before 2+3 still give 5, and 100000 matched pairs around 1
// then +1 give 2. Long runs of minus signs and of repeated sin need only a sane result.
TEST(EngineExpressionBadInput, HundredThousandBrackets) {
  TEngineKit K;
  ExpectSane(K, QString(100000, QLatin1Char('(')));
  EXPECT_EQ(K.E.EvaluateStr(QString(100000, QLatin1Char('(')) + "2+3"), 5);
  EXPECT_EQ(K.E.EvaluateStr(QString(100000, QLatin1Char(')')) + "2+3"), 5);
  QString Nested =
      QString(100000, QLatin1Char('(')) + "1" + QString(100000, QLatin1Char(')')) + "+1";
  EXPECT_EQ(K.E.EvaluateStr(Nested), 2);
  ExpectSane(K, QString(100000, QLatin1Char('-')) + "1");
  ExpectSane(K, QStringLiteral("sin").repeated(100000) + "1");
}

TEST(EngineExpressionBadInput, LongNumbersAndWords) {
  TEngineKit K;
  ExpectSane(K, QString(1 << 20, QLatin1Char('1')));
  ExpectSane(K, QString(1 << 20, QLatin1Char('0')) + "5");
  ExpectSane(K, "0." + QString(1 << 20, QLatin1Char('0')) + "5");
  ExpectSane(K, QString(1 << 20, QLatin1Char('a')));
  // The message carries the whole unknown word: the fixed prefix plus all 2^20 letters.
  EXPECT_EQ(K.E.GetLastError().size(), QString("Unknown Function - ").size() + (1 << 20));
  // Codes that keep the entry between its digits.
  ExpectSane(K, "1" + QStringLiteral("e1").repeated(300000));
  ExpectSane(K, QStringLiteral("1mc").repeated(300000));
  ExpectSane(K, QStringLiteral("1.e").repeated(300000));
  // A number of many digits still reads as that number.
  EXPECT_EQ(K.E.EvaluateStr("1" + QString(100, QLatin1Char('0')) + "/1e100"), 1);
  // 1001 leading zeros do not change the value 7.
  EXPECT_EQ(K.E.EvaluateStr("0" + QString(1000, QLatin1Char('0')) + "7"), 7);
}

// A variable far beyond double range reads back at full size, so dividing it by 1e4000 gives
// exactly 1.
TEST(EngineExpressionBadInput, HugeVariablesDoNotBlowUp) {
  TEngineKit K;
  K.E.SetVariable(1, 1E4000L);
  EXPECT_EQ(K.E.EvaluateStr("var1/1e4000"), 1);
  // Thousands of digits for each of many variables: refused, not grown without bound.
  ExpectSane(K, QStringLiteral("var1+").repeated(20000));
}

}  // namespace
