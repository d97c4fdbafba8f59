/*
 * Tests the function keys played through TEngineKit. Postfix functions act on the current value at
 * once, while prefix functions wait for their argument. Other tests cover the inv and hyp toggles
 * with their events, maths failures that must show Error! rather than inf or nan, the constant
 * keys, random numbers and the angle mode cycle. Most cases go through RunCase: it builds a fresh
 * kit and sets angle and prefix mode before playing. It then checks the error text and either the
 * Error! display or the value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestKit.h"

namespace {

// One key-sequence case with its angle mode and function mode; when Error is non-empty, Value is
// not checked.
struct TFnCase {
  const char* Keys;
  TNVXAngleMode Mode;
  bool Prefix;
  Extended Value;
  const char* Error;
};

void RunCase(const TFnCase& C) {
  TEngineKit K;
  K.E.SetAngleMode(C.Mode);
  K.E.SetPrefixFunctions(C.Prefix);
  K.Play(C.Keys);
  // The same keys run in both modes in some tables, so failures are tagged with the prefix flag
  // too.
  const QString Context = QString("%1 (prefix %2)").arg(C.Keys).arg(C.Prefix);
  EXPECT_EQ(K.E.GetLastError(), QString::fromUtf8(C.Error)) << Context.toStdString();
  // *C.Error is non-zero exactly when the error string is non-empty.
  if (*C.Error) {
    EXPECT_EQ(K.Display(), "Error!") << Context.toStdString();
  } else {
    // The tolerance is relative: 1E-12 times the larger of 1 and |Value|.
    EXPECT_NEAR(static_cast<double>(K.Value()), static_cast<double>(C.Value),
                1E-12 * std::max(1.0, std::fabs(static_cast<double>(C.Value))))
        << Context.toStdString();
  }
}

// These names make the Prefix column of the case tables read as words.
constexpr bool Postfix = false;
constexpr bool Prefix = true;

TEST(EngineFunctions, PostfixKeysActAtOnce) {
  // Worked examples. In gradians, 100 sin = 1 and 1 inv tan = 50, since 100 gradians is a right
  // angle. In "2 * ( 3 + 6 ) sqrt =", sqrt takes the bracket's 9, giving 2 * 3 = 6. round:0 sends
  // halves away from zero (2.5 to 3, -2.5 to -3). "1 2 pi" shows pi replacing the typed 12.
  const TFnCase Cases[] = {
      {"30 sin", amDegrees, Postfix, 0.5L, ""},
      {"0.5 inv sin", amDegrees, Postfix, 30, ""},
      {"pi cos", amRadians, Postfix, -1, ""},
      {"100 sin", amGradiants, Postfix, 1, ""},
      {"1 inv tan", amGradiants, Postfix, 50, ""},
      {"45 tan", amDegrees, Postfix, 1, ""},
      {"90 tan", amDegrees, Postfix, 0, "Division by Zero"},
      {"2 inv sin", amRadians, Postfix, 0, "Invalid Value"},
      {"0 hyp cos", amRadians, Postfix, 1, ""},
      {"1 hyp inv sin", amRadians, Postfix, 0.881373587019543025L, ""},
      {"0.5 hyp inv cos", amRadians, Postfix, 0, "Not Defined for that Value"},
      {"1 hyp inv tan", amRadians, Postfix, 0, "Not Defined for that Value"},
      {"100 log", amRadians, Postfix, 2, ""},
      {"3 inv log", amRadians, Postfix, 1000, ""},
      {"8 lg2", amRadians, Postfix, 3, ""},
      {"10 inv lg2", amRadians, Postfix, 1024, ""},
      {"1 inv ln", amRadians, Postfix, 2.71828182845904523536L, ""},
      {"0 log", amRadians, Postfix, 0, "Value must be > 0"},
      {"4 sqrt", amRadians, Postfix, 2, ""},
      {"3 inv sqrt", amRadians, Postfix, 9, ""},
      {"- 4 sqrt", amRadians, Postfix, 0, "Square Root of Negative"},
      {"9 inv sqr", amRadians, Postfix, 3, ""},
      {"3 sqr", amRadians, Postfix, 9, ""},
      {"0 1/x", amRadians, Postfix, 0, "Division by Zero"},
      {"4 1/x", amRadians, Postfix, 0.25L, ""},
      {"2 * ( 3 + 6 ) sqrt =", amRadians, Postfix, 6, ""},
      {"5 gamma", amRadians, Postfix, 24, ""},
      {"0 gamma", amRadians, Postfix, 0, "Not Defined for that Value"},
      {"- 1 lngamma", amRadians, Postfix, 0, "Not Defined for that Value"},
      {"2.5 floor", amRadians, Postfix, 2, ""},
      {"- 2.5 floor", amRadians, Postfix, -3, ""},
      {"- 2.5 ceil", amRadians, Postfix, -2, ""},
      {"- 7 sign", amRadians, Postfix, -1, ""},
      {"0 sign", amRadians, Postfix, 0, ""},
      {"- 7 abs", amRadians, Postfix, 7, ""},
      {"1.23456 round:2", amRadians, Postfix, 1.23L, ""},
      {"2.5 round:0", amRadians, Postfix, 3, ""},
      {"- 2.5 round:0", amRadians, Postfix, -3, ""},
      {"1 2 pi", amRadians, Postfix, 3.14159265358979323851L, ""},
      // Nothing keyed: trigonometric keys take 0, the others give 0.
      {"sin", amRadians, Postfix, 0, ""},
      {"cos", amRadians, Postfix, 1, ""},
      {"log", amRadians, Postfix, 0, ""},
      {"sqrt", amRadians, Postfix, 0, ""},
      {"1/x", amRadians, Postfix, 0, "Division by Zero"},
  };
  for (const TFnCase& C : Cases) RunCase(C);
}

// In prefix mode the function applies to the operand that follows: "sin ( 30 + 60 ) =" is sin 90 =
// 1, and "inv ln 0 =" is e^0 = 1. "12 sin 30 =" gives 0.5, so the typed 12 is dropped.
TEST(EngineFunctions, PrefixKeysWaitForTheirArgument) {
  const TFnCase Cases[] = {
      {"sin 30 =", amDegrees, Prefix, 0.5L, ""},
      {"sin 30 + 1 =", amDegrees, Prefix, 1.5L, ""},
      {"2 * sin 30 =", amDegrees, Prefix, 1, ""},
      {"12 sin 30 =", amDegrees, Prefix, 0.5L, ""},
      {"sin ( 30 + 60 ) =", amDegrees, Prefix, 1, ""},
      {"pi cos =", amRadians, Prefix, -1, ""},
      {"hyp inv cos 0.5 =", amRadians, Prefix, 0, "Not Defined for that Value"},
      {"sqrt 16 =", amRadians, Prefix, 4, ""},
      {"inv sqrt 5 =", amRadians, Prefix, 25, ""},
      {"abs - 3 =", amRadians, Prefix, 3, ""},
      {"log 1000 =", amRadians, Prefix, 3, ""},
      {"inv ln 0 =", amRadians, Prefix, 1, ""},
      {"sqrt - 4 =", amRadians, Prefix, 0, "Square Root of Negative"},
      // A function with nothing to work on fails instead of reading outside the stack.
      {"sin =", amRadians, Prefix, 0, "Invalid Equation"},
      {"sqrt =", amRadians, Prefix, 0, "Invalid Equation"},
      // After a prefix key a minus signs the argument.
      {"2 + sin - 30 =", amDegrees, Prefix, 1.5L, ""},
      {"2 * sqrt - 4 =", amDegrees, Prefix, 0, "Square Root of Negative"},
  };
  for (const TFnCase& C : Cases) RunCase(C);
}

// inv stays set after sin, so the following cos is inverted too. OnSetToggles fires once, for the
// inv key, and OnClearToggles fires only when a digit clears it. The = then works out
// arcsin(arccos(1)) = arcsin(0) = 0.
TEST(EngineFunctions, PrefixTogglesStayUntilTheCodeIsApplied) {
  TEngineKit K;
  int Sets = 0, Clears = 0;
  K.E.OnSetToggles = [&](TNVXBaseClass*) { ++Sets; };
  K.E.OnClearToggles = [&](TNVXBaseClass*) { ++Clears; };
  K.Play("inv sin");
  EXPECT_TRUE(K.E.IsInv());
  K.Play("cos");
  EXPECT_EQ(K.Lines, (QStringList{"arcsin", "arccos"}));
  EXPECT_EQ(Sets, 1);
  EXPECT_EQ(Clears, 0);
  K.Play("1");  // the digit clears the toggle
  EXPECT_FALSE(K.E.IsInv());
  EXPECT_EQ(Clears, 1);
  K.Play("=");
  EXPECT_NEAR(static_cast<double>(K.Value()), 0.0, 1E-15);  // arcsin(arccos(1))
}

// The first inv sets the toggle and the second clears it (one set, one clear). hyp then sets
// again, making two sets, and playing "1 +" leaves hyp off.
TEST(EngineFunctions, InvAndHypToggleBackAndForth) {
  TEngineKit K;
  int Sets = 0, Clears = 0;
  K.E.OnSetToggles = [&](TNVXBaseClass*) { ++Sets; };
  K.E.OnClearToggles = [&](TNVXBaseClass*) { ++Clears; };
  K.Play("inv inv hyp");
  EXPECT_FALSE(K.E.IsInv());
  EXPECT_TRUE(K.E.IsHyp());
  EXPECT_EQ(Sets, 2);
  EXPECT_EQ(Clears, 1);
  K.Play("1 +");
  EXPECT_FALSE(K.E.IsHyp());
}

// Each input makes the maths overflow, hit a pole or leave its domain, for example e^20000 or
// 10^5000. Only some error is required, together with Error! and a value of 0. The message varies,
// so the loop checks it is non-empty instead of using RunCase.
TEST(EngineFunctions, PlatformFailuresShowErrorNeverInfOrNan) {
  const TFnCase Cases[] = {
      {"20000 hyp cos", amRadians, Postfix, 0, ""},  {"1024 inv lg2", amRadians, Postfix, 0, ""},
      {"172 gamma", amRadians, Postfix, 0, ""},      {"- 1 ln", amRadians, Postfix, 0, ""},
      {"0 ln", amRadians, Postfix, 0, ""},           {"1 E 4000 sqr", amRadians, Postfix, 0, ""},
      {"2 E 4 inv ln", amRadians, Postfix, 0, ""},   {"5 0 0 0 inv log", amRadians, Postfix, 0, ""},
      {"1 E 4000 sin", amGradiants, Postfix, 0, ""}, {"1 E 4000 gamma", amRadians, Postfix, 0, ""},
  };
  for (const TFnCase& C : Cases) {
    TEngineKit K;
    K.E.SetAngleMode(C.Mode);
    K.E.SetPrefixFunctions(false);
    K.Play(C.Keys);
    EXPECT_EQ(K.Display(), "Error!") << C.Keys;
    EXPECT_FALSE(K.E.GetLastError().isEmpty()) << C.Keys;
    EXPECT_EQ(K.Value(), 0) << C.Keys;
  }
}

// With ignore-error, 1/0 and the square root of a negative give 0 and no error text; the display
// shows the kit's four-decimal format.
TEST(EngineFunctions, IgnoreErrorGivesZero) {
  for (const char* Keys : {"0 1/x", "- 4 sqrt"}) {
    TEngineKit K;
    K.E.SetPrefixFunctions(false);
    K.E.SetIgnoreError(true);
    K.Play(Keys);
    EXPECT_EQ(K.Display(), "0.0000") << Keys;
    EXPECT_EQ(K.E.GetLastError(), "") << Keys;
  }
}

// Each constant key, played after a partly typed 12, replaces the entry. The value equals the
// stored constant exactly, the entry is left empty, and the only line written is the displayed
// constant.
TEST(EngineFunctions, Constants) {
  struct {
    // A pointer to an engine member function, called on K.E in the loop.
    void (TNVXCalcEngine::*Key)();
    Extended Value;
  } Cases[] = {
      {&TNVXCalcEngine::InputPi, 3.141592653589793238296L},
      {&TNVXCalcEngine::InputNaturalConstant, 2.718281828459045235428L},
      {&TNVXCalcEngine::InputGamma, 0.5772156649015328606163L},
      {&TNVXCalcEngine::InputGoldenRatio, 1.618033988749894848207L},
      {&TNVXCalcEngine::InputCatalansConstant, 0.9159655941772190151018L},
      {&TNVXCalcEngine::InputSpeedOfLight, 299792458.0L},
      {&TNVXCalcEngine::InputGravity, 9.80665L},
  };
  for (const auto& C : Cases) {
    TEngineKit K;
    K.Play("1 2");
    (K.E.*C.Key)();
    EXPECT_EQ(K.Value(), C.Value);
    EXPECT_EQ(K.E.Entry(), "");
    EXPECT_EQ(K.Lines, QStringList{K.Display()});
  }
  // The stored pi is the Extended just below pi.
  EXPECT_LT(3.141592653589793238296L, 3.14159265358979323851L);
}

// 200 draws must lie in [0, 1), and at most one may repeat the draw before it. Previous starts at
// -1, outside the range, so the first draw never counts as a repeat.
TEST(EngineFunctions, RandomNumbersLieInTheUnitInterval) {
  TEngineKit K;
  Extended Previous = -1;
  int Same = 0;
  for (int I = 0; I < 200; ++I) {
    K.E.InputRandom();
    const Extended X = K.Value();
    EXPECT_GE(X, 0);
    EXPECT_LT(X, 1);
    if (X == Previous) ++Same;
    Previous = X;
  }
  EXPECT_LT(Same, 2);
}

// The angle key moves from the starting mode to degrees, then radians. Gradians join the cycle
// only after SetGradMode(true), giving radians, gradians, degrees. Each key press fires
// OnAngleModeChange and writes the mode's short name.
TEST(EngineFunctions, AngleModeCycle) {
  TEngineKit K;
  int Events = 0;
  K.E.OnAngleModeChange = [&](TNVXBaseClass*) { ++Events; };
  K.Play("angle");
  EXPECT_EQ(K.E.AngleMode(), amDegrees);
  EXPECT_EQ(K.Lines.back(), "deg");
  K.Play("angle");
  EXPECT_EQ(K.E.AngleMode(), amRadians);
  K.E.SetGradMode(true);
  K.Play("angle");
  EXPECT_EQ(K.E.AngleMode(), amGradiants);
  EXPECT_EQ(K.E.GetAngleModeStr(), "gra");
  K.Play("angle");
  EXPECT_EQ(K.E.AngleMode(), amDegrees);
  EXPECT_EQ(K.Lines, (QStringList{"deg", "rad", "gra", "deg"}));
  EXPECT_EQ(Events, 4);
  // Setting the mode already in force fires no event, so the count stays 4.
  K.E.SetAngleMode(amDegrees);
  EXPECT_EQ(Events, 4);
}

}  // namespace
