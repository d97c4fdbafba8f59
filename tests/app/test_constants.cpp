// The Constants drop-down: every built-in entry and the custom constants.

#include <QFile>
#include <QMenu>
#include <cmath>

#include "AppTest.h"
#include "General.DS.h"
#include "NVX.Calculator.h"

namespace {

class Constants : public AppTest {
 protected:
  QStringList CustomCaptions() const {
    QStringList Captions;
    for (QAction* Item : FForm->CustomPM()->actions())
      if (!Item->isSeparator() && Item->data().toInt() != 100) Captions << Item->text();
    return Captions;
  }
  // Indexes the raw action list, separators included, so an index follows the menu's actual order.
  QAction* Custom(int Index) const { return FForm->CustomPM()->actions().at(Index); }
};

TEST_F(Constants, EveryBuiltInEntryEntersItsValue) {
  const long double Pi = 3.14159265358979323846264338327950288L;
  const struct {
    const char* Item;
    Extended Value;
  } Cases[] = {
      {"rad2degitem", Pi / 180.0L},
      {"rad2graditem", static_cast<Extended>(3.141592653589793 / 200.0)},
      {"deg2raditem", 180.0L / Pi},
      {"deg2graditem", static_cast<Extended>(0.9)},
      {"grad2degitem", static_cast<Extended>(10.0 / 9.0)},
      {"grad2raditem", static_cast<Extended>(200.0 / 3.141592653589793)},
      {"GammaCnstItem", 0.5772156649015328606L},
      {"GoldenRatio1", 1.6180339887498948482L},
      {"CatalansConstant1", 0.9159655941772190151L},
      {"GravAccelItem", 9.80665L},
      {"LightSpeedItem", 299792458.0L},
      {"AvogadroItem", 6.022140857E23L},
      {"ElemChargeItem", 1.6021766208E-19L},
      {"FaradayItem", 96485.33289L},
      {"GravConstItem", 6.67408E-11L},
      {"PlanckItem", 6.62607004E-34L},
      {"BoltzmannItem", 1.38064852E-23L},
      {"JosephsonItem", 4.835978535E14L},
      {"RydbergItem", 10973731.568508L},
      {"PMUItem", 1.672621898E-27L},
      {"EMUItem", 9.10938356E-31L},
      {"NMUItem", 1.674927471E-27L},
      {"AMUItem", 1.66053904E-27L},
      {"EarthMassItem", 5.9724E24L},
      {"EarthRadiusItem", 6371000.0L},
      {"EarthDensityItem", 5514.0L},
      {"PlanckLengthItem", 1.616229E-35L},
      {"PlanckMassItem", 2.17647E-8L},
      {"CmPerInchItem", 2.54L},
      {"InchPerCmItem", 1.0L / 2.54L},
  };
  for (const auto& C : Cases) {
    // Typing A first leaves the equation empty, so each entry is checked on its own.
    Type(QStringLiteral("A"));
    QAction* Entry = Item(C.Item);
    ASSERT_NE(Entry, nullptr);
    Entry->trigger();
    // The engine's own constants may carry a last-digit difference.
    EXPECT_NEAR(static_cast<double>(Engine().AsFloat() / C.Value), 1.0, 1e-15) << C.Item;
    // The equation must show the value exactly as FixedText formats the engine's result.
    EXPECT_EQ(Form().Equation(), Form().FixedText(Engine().AsFloat())) << C.Item;
  }
  // The double-precision factor is not the extended one.
  Type(QStringLiteral("A"));
  Item("grad2raditem")->trigger();
  // Exact equality with the double-computed quotient, together with inequality from the extended
  // one, shows the entry uses the double factor.
  EXPECT_EQ(Engine().AsFloat(), static_cast<Extended>(200.0 / 3.141592653589793));
  EXPECT_NE(Engine().AsFloat(), 200.0L / Pi);
}

TEST_F(Constants, ThePlaceholdersAreNotListed) {
  EXPECT_EQ(GeneralData().CustomConstants.size(), 10);
  // Ten stored placeholders, yet none is listed in the Custom menu.
  EXPECT_TRUE(CustomCaptions().isEmpty());
  Press(Qt::Key_K, Qt::AltModifier);
  EXPECT_EQ(Form().LastDropDown(), Form().ConstantsPM());
  // The drop-down opened by Alt+K is closed, so it does not stay up for the following steps.
  Form().ConstantsPM()->close();
}

TEST_F(Constants, CustomFileIsListedInOrder) {
  // The application is stopped while the file is written and then restarted, so the file is read
  // at start-up.
  Stop();
  QFile File(FFolders.DataFolder() + QStringLiteral("customconsts.cfg"));
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  // Speed uses a thousands separator; Zero, Bad and NoValue are left out; both Dup lines are
  // listed; "(7)" is read as -7.
  File.write("Speed=1,000.5\nZero=0\nBad=abc\nNoValue\nDup=1\nDup=2\nR&D=(7)\n");
  File.close();
  Start();
  EXPECT_EQ(CustomCaptions(), (QStringList{QStringLiteral("Speed"), QStringLiteral("Dup"),
                                           QStringLiteral("Dup"), QStringLiteral("R&&D")}));
  Custom(0)->trigger();
  EXPECT_EQ(Engine().AsFloat(), 1000.5L);
  // The equation shows the value with the form's four decimal places.
  EXPECT_EQ(Form().Equation(), QStringLiteral("1000.5000"));
  // Two of the same name both give the first one's value.
  Type(QStringLiteral("A"));
  // The second Dup item enters 1, the first Dup line's value, so items are resolved by name.
  Custom(2)->trigger();
  EXPECT_EQ(Engine().AsFloat(), 1.0L);
  Custom(3)->trigger();
  EXPECT_EQ(Engine().AsFloat(), -7.0L);
  // A rebuild after the list changed drops a constant that became 0.
  GeneralData().CustomConstants[0] = QStringLiteral("Speed=0");
  // A rebuild after Speed became 0 drops it, leaving the two Dup items and R&D.
  Form().BuildCustomConstantsMenu();
  EXPECT_EQ(CustomCaptions().size(), 3);
  // A stale item whose line is gone does nothing.
  QAction* Last = Custom(2);
  GeneralData().CustomConstants = QStringList{QStringLiteral("A=1")};
  Type(QStringLiteral("A"));
  // Last still points at an item built from the old list. With only A=1 stored, triggering it
  // enters nothing.
  Last->trigger();
  EXPECT_EQ(Form().Equation(), QString());
}

}  // namespace
