/*
 * Tests TNVXCalculator as a front for the TNVXCalcEngine it returns from CalcEngine(). The tests
 * check its starting settings, how its setters reach the engine, how engine events come back
 * through its own handlers, and how a formatter is lent to the engine. The formatter tests also
 * cover what happens when the formatter is destroyed before the calculator or engine that uses it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EngineTestKit.h"
#include "NVX.Calculator.h"

namespace {

TEST(Calculator, StartsWithTheProgramsSettings) {
  TSettingsGuard Guard;
  TNVXCalculator C;
  TNVXCalcEngine* E = C.CalcEngine();
  ASSERT_NE(E, nullptr);
  EXPECT_TRUE(C.Precedence());
  EXPECT_EQ(C.DecimalPlaces(), 4);
  EXPECT_FALSE(C.OperatorSameLine());
  EXPECT_TRUE(C.PrefixFunctions());
  EXPECT_FALSE(C.BinaryPercent());
  EXPECT_TRUE(C.Radians());
  EXPECT_EQ(C.Memory(), 0);
  EXPECT_EQ(C.Value(), 0);
  EXPECT_EQ(C.ValueDisplayed(), "0.0000");
  EXPECT_EQ(E->HistoryLength(), 1);  // the value 0 entered at start
}

TEST(Calculator, ForwardsPropertiesAndEvents) {
  TSettingsGuard Guard;
  TNVXCalculator C;
  // Each counter counts one event kind, so the checks at the end show how many times each event
  // fired over the whole sequence below.
  int Display = 0, History = 0, Memory = 0, Places = 0, Angle = 0, Errors = 0, Language = 0;
  TNVXBaseClass* Sender = nullptr;
  C.OnDisplayChange = [&](TNVXBaseClass* S) {
    ++Display;
    Sender = S;
  };
  C.OnHistoryChange = [&](TNVXBaseClass*) { ++History; };
  C.OnMemoryChange = [&](TNVXBaseClass*) { ++Memory; };
  C.OnDecimalPlacesChange = [&](TNVXBaseClass*) { ++Places; };
  C.OnAngleModeChange = [&](TNVXBaseClass*) { ++Angle; };
  C.OnError = [&](TNVXBaseClass*) { ++Errors; };
  C.OnLanguageChange = [&](TNVXBaseClass*, TNVXLanguage) { ++Language; };

  C.SetValue(2.5L);
  EXPECT_EQ(C.AsFloat(), 2.5L);
  // The display event carries the engine as its sender, not the calculator that re-raises it.
  EXPECT_EQ(Sender, C.CalcEngine());
  C.SetMemory(3);
  C.SetDecimalPlaces(2);
  EXPECT_EQ(C.ValueDisplayed(), "2.50");
  // The angle count ends at 3: SetRadians(false) goes to degrees, SetAngleMode goes to grads, and
  // the second SetRadians(false) goes back to degrees.
  C.SetRadians(false);
  EXPECT_EQ(C.CalcEngine()->AngleMode(), amDegrees);
  C.CalcEngine()->SetAngleMode(amGradiants);
  EXPECT_FALSE(C.Radians());
  C.SetRadians(false);  // brings back degrees, never grads
  EXPECT_EQ(C.CalcEngine()->AngleMode(), amDegrees);
  C.SetLanguage(elGerman);
  // Dividing by zero gives the value 0 and fires OnError once, which the Errors == 1 check relies
  // on.
  EXPECT_EQ(C.EvaluateStr("1/0"), 0);
  C.SetIgnoreError(true);
  EXPECT_TRUE(C.CalcEngine()->IgnoreError());

  EXPECT_GT(Display, 0);
  EXPECT_GT(History, 0);
  // One SetMemory call and one SetDecimalPlaces call each give exactly one event.
  EXPECT_EQ(Memory, 1);
  EXPECT_EQ(Places, 1);
  EXPECT_EQ(Angle, 3);
  EXPECT_EQ(Errors, 1);
  EXPECT_EQ(Language, 1);
}

TEST(Calculator, HandsTheFloatFormatterToTheEngine) {
  TSettingsGuard Guard;
  TNVXCalculator C;
  auto F = std::make_unique<TNVXFormatter>();
  SetupDefaultFormatter(*F);
  C.SetFormatter(F.get());
  // The engine receives the formatter's FloatFormatter part, not the TNVXFormatter itself.
  EXPECT_EQ(C.CalcEngine()->Formatter(), &F->FloatFormatter());
  C.SetValue(1234.5L);
  EXPECT_EQ(C.ValueDisplayed(), "1,234.5");
  C.SetFormatter(nullptr);
  EXPECT_EQ(C.CalcEngine()->Formatter(), nullptr);
  C.SetFormatter(F.get());
  // The formatter component goes first: the calculator lets go of it.
  F.reset();
  // Once the formatter is destroyed, both the calculator and the engine read back null. The value
  // is then shown with the four decimal places of the unformatted display.
  EXPECT_EQ(C.Formatter(), nullptr);
  EXPECT_EQ(C.CalcEngine()->Formatter(), nullptr);
  C.SetValue(2);
  EXPECT_EQ(C.ValueDisplayed(), "2.0000");
}

// The same rule holds for a bare engine: a float formatter destroyed first leaves a null pointer
// behind, and display still works.
TEST(Calculator, EngineOutlivesNoFormatter) {
  TSettingsGuard Guard;
  auto F = std::make_unique<TNVXFloatFormatter>();
  TNVXCalcEngine E;
  E.SetFormatter(F.get());
  F.reset();
  EXPECT_EQ(E.Formatter(), nullptr);
  E.InputValue(1);
  EXPECT_EQ(E.GetDisplayStr(), "1.0000");
}

}  // namespace

// The first DoInv sets the toggle and the second clears it, so each event fires exactly once.
TEST(Calculator, ForwardsTheToggleEvents) {
  TNVXCalculator C;
  int Set = 0, Cleared = 0;
  C.OnSetToggles = [&](TNVXBaseClass*) { ++Set; };
  C.OnClearToggles = [&](TNVXBaseClass*) { ++Cleared; };
  C.CalcEngine()->DoInv();
  C.CalcEngine()->DoInv();
  EXPECT_EQ(Set, 1);
  EXPECT_EQ(Cleared, 1);
}
