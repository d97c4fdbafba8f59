/*
 * Checks the paper trail that the calculator engine announces through OnHistoryChange. Each key
 * sequence is played on a fresh TEngineKit, and the lines it collects are compared with an
 * expected list. Most cases run twice: once with every operator on its own line, and once with the
 * operator held and joined to the operand that follows it. The other tests cover prefix and
 * postfix function lines, grouping of result lines, the formatter's text for typed numbers, the
 * fallback when there is no formatter, and how All Clear empties the line list.
 */
#include <gtest/gtest.h>

#include "EngineTestKit.h"

namespace {

// One case holds the keys to play and the expected trail in each of two modes; FunctionLines
// reuses Off and On for postfix and prefix lines.
struct TPaperCase {
  const char* Keys;
  QStringList Off;  // OperatorSameLine off
  QStringList On;   // OperatorSameLine on
};

// The cases show how same-line mode joins lines: "+ 3" and "= 14" are single lines, an opening
// bracket takes the held place ("( 3") with no line of its own for the "*", and a leading minus
// before a bracket is written as "-1" times the bracket.
TEST(EnginePaper, LinesInBothModes) {
  const TPaperCase Cases[] = {
      {"2 + 3 * 4 =", {"2", "+", "3", "*", "4", "=", "14"}, {"2", "+ 3", "* 4", "= 14"}},
      {"5 + 3 =", {"5", "+", "3", "=", "8"}, {"5", "+ 3", "= 8"}},
      {"2 * ( 3 + 4 ) =",
       {"2", "*", "(", "3", "+", "4", ")", "=", "14"},
       {"2", "( 3", "+ 4", ")", "= 14"}},
      {"- ( 2 ) =", {"-1", "*", "(", "2", ")", "=", "-2"}, {"-1", "( 2", ")", "= -2"}},
      {"2 ^ 3 mod 5 =",
       {"2", "x ^ y", "3", "mod", "5", "=", "3"},
       {"2", "x ^ y 3", "mod 5", "= 3"}},
      {"9 inv ^ 2 rem 2 =",
       {"9", "x ^ 1/y", "2", "rem", "2", "=", "1"},
       {"9", "x ^ 1/y 2", "rem 2", "= 1"}},
      {"7 div 2 intdiv 1 =",
       {"7", "div", "2", "intdiv", "1", "=", "3"},
       {"7", "div 2", "intdiv 1", "= 3"}},
      {"200 + 10 % =", {"200", "+", "10", "%", "=", "220"}, {"200", "+ 10%", "= 220"}},
      {"3 + 4 = +/-", {"3", "+", "4", "=", "7", "+/-"}, {"3", "+ 4", "= 7", "+/-"}},
      {"5 / 0 =",
       {"5", "/", "0", "- - - - ERROR - - - -", "=", "Error!"},
       {"5", "/ 0", "- - - - ERROR - - - -", "= Error!"}},
      // The operator still holds its text after an error in its reductions.
      {"1 / 0 * 3 =",
       {"1", "/", "0", "- - - - ERROR - - - -", "*", "3", "- - - - ERROR - - - -", "=", "Error!"},
       {"1", "/ 0", "- - - - ERROR - - - -", "* 3", "- - - - ERROR - - - -", "= Error!"}},
      // All Clear keeps a held text: it starts the next line.
      {"2 + AC line", {"2", "+", "- - - - - - - - - - -"}, {"2", "+ - - - - - - - - - - -"}},
      {"2 + pi", {"2", "+", "3.1416"}, {"2", "+ 3.1416"}},
      {"angle", {"deg"}, {"deg"}},
      {"1 + ( 2 M+", {"1", "+", "(", "2", "M+"}, {"1", "( 2", "M+"}},
  };
  // Each case gets its own kit, so no trail or held operator carries over from one case or mode to
  // the next.
  for (const bool SameLine : {false, true}) {
    for (const TPaperCase& C : Cases) {
      TEngineKit K;
      K.UseDefaultFormatter();
      K.E.SetOperatorSameLine(SameLine);
      int Events = 0;
      // This replaces the kit's own handler, so this lambda must append to Lines itself; it also
      // counts the announcements.
      K.E.OnHistoryChange = [&](TNVXBaseClass*) {
        ++Events;
        K.Lines << K.E.GetLastHistoryEntry();
      };
      K.Play(C.Keys);
      EXPECT_EQ(K.Lines, SameLine ? C.On : C.Off) << C.Keys << " same line " << SameLine;
      // Lines is appended only by the handler, so the count and the list length must agree unless
      // something else writes to Lines.
      EXPECT_EQ(Events, K.Lines.size()) << C.Keys;
      // The line list holds what was announced since the last All Clear.
      EXPECT_EQ(K.E.GetLastHistoryEntry(), K.Lines.back()) << C.Keys;
    }
  }
}

// In prefix mode most functions write only their name; "0 1/x", "3 sqr" and the round key keep the
// operand line in both modes, and the error line comes before or after the name depending on the
// function, as the cases record.
TEST(EnginePaper, FunctionLines) {
  const TPaperCase Cases[] = {
      // {keys, postfix lines, prefix lines}
      {"30 sin", {"30", "sin"}, {"sin"}},
      {"2 inv hyp tan", {"2", "artanh", "- - - - ERROR - - - -"}, {"artanh"}},
      {"4 sqrt", {"4", "sqrt"}, {"sqrt"}},
      {"- 4 sqrt", {"-4", "sqrt", "- - - - ERROR - - - -"}, {"sqrt"}},
      {"0 1/x", {"0", "- - - - ERROR - - - -", "1/x"}, {"0", "- - - - ERROR - - - -", "1/x"}},
      {"3 sqr", {"3", "x^2"}, {"3", "x^2"}},
      {"- 3 abs", {"-3", "abs"}, {"abs"}},
      {"1.23456 round:2", {"1.2346", "round 2"}, {"1.2346", "round 2"}},
      {"2.5 round:0", {"2.5", "round"}, {"2.5", "round"}},
      {"0 gamma", {"0", "- - - - ERROR - - - -", "gamma"}, {"gamma"}},
      {"2 lngamma", {"2", "ln gamma"}, {"ln gamma"}},
      {"2 inv log", {"2", "10^x"}, {"10^x"}},
      {"2 inv ln", {"2", "e^x"}, {"e^x"}},
      {"2 inv lg2", {"2", "2^x"}, {"2^x"}},
      {"2 hyp cos", {"2", "cosh"}, {"cosh"}},
      {"2 floor", {"2", "floor"}, {"floor"}},
      {"2 ceil", {"2", "ceiling"}, {"ceiling"}},
      {"2 sign", {"2", "sign"}, {"sign"}},
      {"2 inv sqrt", {"2", "x^2"}, {"x^2"}},
  };
  // Every case is played in postfix mode and then in prefix mode, each on a fresh kit.
  for (const TPaperCase& C : Cases) {
    for (const bool Prefix : {false, true}) {
      TEngineKit K;
      K.UseDefaultFormatter();
      K.E.SetPrefixFunctions(Prefix);
      K.Play(C.Keys);
      EXPECT_EQ(K.Lines, Prefix ? C.On : C.Off) << C.Keys << " prefix " << Prefix;
    }
  }
}

// The typed "12345" is written ungrouped, while the result "12,346" is grouped just as the display
// shows it.
TEST(EnginePaper, EntryLinesAreNeverGroupedResultLinesAreLikeTheDisplay) {
  TEngineKit K;
  K.UseDefaultFormatter();
  K.Play("12345 + 1 =");
  EXPECT_EQ(K.Lines, (QStringList{"12345", "+", "1", "=", "12,346"}));
  EXPECT_EQ(K.Display(), "12,346");
  K.Play("AC");
  // A value put in through InputValue rather than typed digit by digit is written like a result,
  // with grouping.
  K.E.InputValue(1234567);
  EXPECT_EQ(K.Lines.back(), "1,234,567");
}

// Typed whole numbers may reach the trail as typed; the text must still be
// the formatter's under every option that changes it.
TEST(EnginePaper, TypedNumbersOnTheTrailAreTheFormattersTextUnderEveryOption) {
  // Options is a four-bit mask that sets trimming of zeroes (1), the scientific range (2),
  // brackets for negatives (4) and the plus sign (8); all 16 combinations are tried, so Options 5,
  // for example, means trimming plus brackets.
  for (int Options = 0; Options < 16; ++Options) {
    TEngineKit K;
    K.UseDefaultFormatter();
    TNVXFloatFormatter& F = K.Formatter->FloatFormatter();
    F.SetTrimTrailingZeroes(Options & 1);
    F.SetSciRange(Options & 2);
    F.SetSciMax(1000);
    F.SetBracketsForNegative(Options & 4);
    F.SetShowPlusSign(Options & 8);
    K.E.SetDecimalPlaces(2);
    // The trail runs "1234", "+", "-5", "+", "7", "*", "2.5", "=" and then the result; the typed
    // "0 0 7" must come out as the formatter's "7", not as typed.
    K.Play("1234 + 5 +/- + 0 0 7 * 2.5 =");
    ASSERT_GE(K.Lines.size(), 8) << Options;
    // The expected text is the formatter's own ungrouped form with the same two decimals that the
    // engine was given.
    const auto Text = [&](Extended X) { return F.ExtendedToUngroupedStr(X, 2); };
    EXPECT_EQ(K.Lines[0], Text(1234)) << Options;
    EXPECT_EQ(K.Lines[2], Text(-5)) << Options;
    EXPECT_EQ(K.Lines[4], Text(7)) << Options;
    EXPECT_EQ(K.Lines[6], Text(2.5L)) << Options;
  }
}

// Without UseDefaultFormatter the numbers carry the engine's fixed decimals, four here, with no
// trimming of zeroes.
TEST(EnginePaper, WithoutFormatterNumbersHaveTheDecimalPlaces) {
  TEngineKit K;
  K.Play("2 + 3 =");
  EXPECT_EQ(K.Lines, (QStringList{"2.0000", "+", "3.0000", "=", "5.0000"}));
}

// Dividing by zero and then pressing "=" gives one error line, not one for the reduction and
// another for the "=".
TEST(EnginePaper, ExactlyOneErrorLinePerError) {
  TEngineKit K;
  K.Play("1 / 0 =");
  EXPECT_EQ(K.Lines.count("- - - - ERROR - - - -"), 1);
}

// The "+" held under same-line mode survives the switch and still joins "3"; after the switch, "="
// and the result go on separate lines.
TEST(EnginePaper, SwitchingSameLineKeepsAHeldText) {
  TEngineKit K;
  K.UseDefaultFormatter();
  K.E.SetOperatorSameLine(true);
  K.Play("2 +");
  K.E.SetOperatorSameLine(false);
  K.Play("3 =");
  EXPECT_EQ(K.Lines, (QStringList{"2", "+ 3", "=", "5"}));
}

TEST(EnginePaper, LineListClearedByAllClear) {
  TEngineKit K;
  K.Play("2 + 3 =");
  // The five entries are "2", "+", "3", "=" and "5".
  EXPECT_EQ(K.E.HistoryLength(), 5);
  K.E.SetHistoryPosition(3);
  // All Clear empties the list and resets the position to -1 even after the position was moved to
  // 3.
  K.Play("AC");
  EXPECT_EQ(K.E.HistoryLength(), 0);
  EXPECT_EQ(K.E.HistoryPosition(), -1);
  EXPECT_EQ(K.E.GetLastHistoryEntry(), "");
  // The line key adds one entry to an empty list.
  K.Play("line");
  EXPECT_EQ(K.E.HistoryLength(), 1);
}

}  // namespace
