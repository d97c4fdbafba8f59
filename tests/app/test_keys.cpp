// The key map: characters, key-down rules with their modifiers, the
// expression text each key leaves, the toggles and the decimal places box.

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QSpinBox>
#include <QWheelEvent>

#include "AppTest.h"
#include "General.DS.h"
#include "General.Preferences.h"
#include "Main.KeyButton.h"
#include "NVX.Calculator.h"

namespace {

class Keys : public AppTest {};

TEST_F(Keys, TypedCalculationGivesExpressionAndHistory) {
  Type(QStringLiteral("12+3="));
  EXPECT_EQ(Form().Equation(), QStringLiteral("12+3="));
  EXPECT_EQ(Display(), QStringLiteral("15 "));
  ASSERT_FALSE(GeneralData().ResultHistory.empty());
  EXPECT_EQ(GeneralData().ResultHistory.front(), 15.0L);
}

TEST_F(Keys, EnterClicksEqualsAnywhere) {
  Type(QStringLiteral("2*4"));
  // Also with the decimal places box focused: the hook sees Enter first.
  Form().DPSpin()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Display(), QStringLiteral("8 "));
  EXPECT_EQ(Form().Equation(), QStringLiteral("2*4="));
  // One Enter is one Equals.
  EXPECT_EQ(GeneralData().ResultHistory.size(), 1u);
}

struct TCharCase {
  char Ch;
  const char* Token;
};

TEST_F(Keys, EachCharacterLeavesItsToken) {
  const TCharCase Cases[] = {
      {'S', " sin "},
      {'s', " sin "},
      {'b', " cos "},
      {'T', " tan "},
      {'L', " log "},
      {'N', " ln "},
      {'G', " lg2 "},
      {'R', " sqrt "},
      {'I', " Invert "},
      {'P', " pi "},
      {'_', " ChangeSign "},
      {'%', "%"},
      {'(', " ("},
      {'E', "e"},
      {'D', " rnd "},
      {'+', "+"},
      {'-', "-"},
      {'*', "*"},
      {'x', "*"},
      {'/', "/"},
      {'^', "^"},
      {'7', "7"},
      {'.', "."},
  };
  for (const TCharCase& C : Cases) {
    Type(QStringLiteral("A1"));
    const QString Before = Form().Equation();
    QTest::keyClick(&Form(), C.Ch);
    EXPECT_EQ(Form().Equation(), Before + QString::fromLatin1(C.Token)) << C.Ch;
  }
}

TEST_F(Keys, AllClearEmptiesTheExpressionAndWritesTheDivider) {
  Type(QStringLiteral("5+"));
  Type(QStringLiteral("a"));
  EXPECT_EQ(Form().Equation(), QString());
  EXPECT_EQ(LastLine(), Engine().GetLastHistoryEntry());
  EXPECT_FALSE(LastLine().isEmpty());
}

TEST_F(Keys, InvLogGivesTenToTheXAndRestoresThePictures) {
  Type(QStringLiteral("v"));
  EXPECT_TRUE(Key("InvBtn")->isChecked());
  EXPECT_EQ(Key("LogBtn")->PictureName(), QStringLiteral("10tox"));
  EXPECT_EQ(Key("SqRootBtn")->PictureName(), QStringLiteral("Square"));
  EXPECT_EQ(Key("SinBtn")->PictureName(), QStringLiteral("SinInv"));
  Type(QStringLiteral("l"));
  EXPECT_EQ(Form().Equation(), QStringLiteral(" 10^ "));
  // Functions are keyed first: the toggles end when the function is applied.
  Type(QStringLiteral("2="));
  EXPECT_EQ(Display(), QStringLiteral("100 "));
  EXPECT_FALSE(Key("InvBtn")->isChecked());
  EXPECT_EQ(Key("LogBtn")->PictureName(), QStringLiteral("Log"));
  EXPECT_EQ(Key("SinBtn")->PictureName(), QStringLiteral("Sin"));
  EXPECT_EQ(Key("SinBtn")->toolTip().contains(QStringLiteral("<b>Sine</b>")), true);
}

TEST_F(Keys, TrigonometricTokensFollowTheToggles) {
  const struct {
    const char* Keys;
    const char* Expression;
  } Cases[] = {{"s0=", " sin 0="},      {"hs0=", " sinh 0="},    {"vb1=", " arccos 1="},
               {"hvb1=", " arcosh 1="}, {"hvt0=", " artanh 0="}, {"vt0=", " arctan 0="}};
  for (const auto& C : Cases) {
    Type(QStringLiteral("A"));
    Type(QString::fromLatin1(C.Keys));
    EXPECT_EQ(Form().Equation(), QString::fromLatin1(C.Expression)) << C.Keys;
    EXPECT_EQ(Display(), QStringLiteral("0 ")) << C.Keys;
  }
  Type(QStringLiteral("Ah"));
  EXPECT_EQ(Key("SinBtn")->PictureName(), QStringLiteral("Sinh"));
  EXPECT_EQ(Key("TanBtn")->PictureName(), QStringLiteral("Tanh"));
  Type(QStringLiteral("v"));
  EXPECT_EQ(Key("CosBtn")->PictureName(), QStringLiteral("CoshInv"));
}

TEST_F(Keys, AtSignKeepsInvOnAndGivesTheInversePower) {
  Type(QStringLiteral("8v"));
  ASSERT_TRUE(Engine().IsInv());
  Type(QStringLiteral("@"));
  EXPECT_EQ(Form().Equation(), QStringLiteral("8@"));
  Type(QStringLiteral("3="));
  EXPECT_EQ(Display(), QStringLiteral("2 "));
  // From Inv off it is switched on first.
  Type(QStringLiteral("A27@3="));
  EXPECT_EQ(Display(), QStringLiteral("3 "));
}

TEST_F(Keys, DeleteClearsTheEntryButNotTheExpression) {
  Type(QStringLiteral("12+34"));
  Press(Qt::Key_Delete);
  EXPECT_EQ(Form().Equation(), QStringLiteral("12+34"));
  EXPECT_EQ(Display(), QStringLiteral("0 "));
  Type(QStringLiteral("5.6c"));
  EXPECT_EQ(Form().Equation(), QStringLiteral("12+"));
  Type(QStringLiteral("7="));
  EXPECT_EQ(Display(), QStringLiteral("19 "));
}

TEST_F(Keys, BackspaceDropsOnlyATrailingDigit) {
  Type(QStringLiteral("123"));
  Press(Qt::Key_Backspace);
  EXPECT_EQ(Form().Equation(), QStringLiteral("12"));
  EXPECT_EQ(Display(), QStringLiteral("12 "));
  Type(QStringLiteral("+"));
  Press(Qt::Key_Backspace);
  EXPECT_EQ(Form().Equation(), QStringLiteral("12+"));
}

TEST_F(Keys, ModifierRules) {
  // Alt alone: Square. With another modifier it is not.
  Type(QStringLiteral("3"));
  Press(Qt::Key_2, Qt::AltModifier);
  EXPECT_EQ(Form().Equation(), QStringLiteral("3 sqr "));
  Press(Qt::Key_2, Qt::AltModifier | Qt::ControlModifier);
  EXPECT_EQ(Form().Equation(), QStringLiteral("3 sqr "));
  // Ctrl alone: E is the natural constant; plain E is the exponent.
  Type(QStringLiteral("A"));
  Press(Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(Form().Equation(), QStringLiteral(" exp(1) "));
  Press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Form().Equation(), QStringLiteral(" exp(1) "));
  // Function keys work with any modifiers: Ctrl+Shift+F2 clears the paper.
  Form().AddPaperLine(QStringLiteral("note"));
  Press(Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Lines(), QStringList(Preferences().PaperLines, QString()));
  // F6..F9 are the memory keys, also with Alt held.
  Type(QStringLiteral("4"));
  Press(Qt::Key_F7, Qt::AltModifier);
  EXPECT_EQ(Engine().Memory(), 4.0L);
  Press(Qt::Key_F8);
  EXPECT_EQ(Engine().Memory(), 0.0L);
  Type(QStringLiteral("A9"));
  Press(Qt::Key_F7);
  Type(QStringLiteral("A"));
  Press(Qt::Key_F9, Qt::ShiftModifier);
  EXPECT_EQ(Display(), QStringLiteral("9 "));
  EXPECT_EQ(Form().Equation(), QStringLiteral(" MR "));
  Press(Qt::Key_F6);
  EXPECT_EQ(Engine().Memory(), 0.0L);
  EXPECT_EQ(Form().MemoryDisplay()->text(), QStringLiteral("0 "));
}

TEST_F(Keys, AltPTogglesThePaperAndKeepsTheWidth) {
  const int Width = Form().width();
  ASSERT_TRUE(Preferences().PaperVisible);
  const int Tall = Form().height();
  Press(Qt::Key_P, Qt::AltModifier);
  EXPECT_FALSE(Preferences().PaperVisible);
  EXPECT_EQ(Form().width(), Width);
  EXPECT_LT(Form().height(), Tall);
  // The keypad alone: at least the height it was drawn for.
  EXPECT_GE(Form().height(), 30 * 8 + 28 * 2 + 14);
  EXPECT_EQ(Form().height(), Form().MainPanel()->height());
  Press(Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(Form().height(), Tall);
  // Plain P is still Pi.
  Type(QStringLiteral("p"));
  EXPECT_EQ(Form().Equation(), QStringLiteral(" pi "));
}

// Nothing can be typed into the decimal-places box: after a click on its
// arrows typed keys still reach the calculator, digits as well as operators.
TEST_F(Keys, TypedKeysReachTheCalculatorAfterAClickOnThePlacesBox) {
  QSpinBox* Spin = Form().DPSpin();
  QTest::mouseClick(Spin, Qt::LeftButton, {}, QPoint(Spin->width() - 4, 4));
  ASSERT_EQ(Spin->value(), 5);
  ASSERT_TRUE(Spin->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), 'a');
  QTest::keyClick(QApplication::focusWidget(), '7');
  QTest::keyClick(QApplication::focusWidget(), '=');
  EXPECT_EQ(Display(), QStringLiteral("7 "));
  EXPECT_EQ(Form().Equation(), QStringLiteral("7="));
  EXPECT_EQ(Spin->value(), 5);
}

TEST_F(Keys, TheWheelChangesThePlacesOnlyWhileTheBoxHasTheFocus) {
  QSpinBox* Spin = Form().DPSpin();
  auto Turn = [Spin] {
    const QPointF At(Spin->width() / 2, Spin->height() / 2);
    QWheelEvent Wheel(At, Spin->mapToGlobal(At), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Spin, &Wheel);
  };
  Form().MainPanel()->setFocus();
  Turn();
  EXPECT_EQ(Spin->value(), 4);
  Spin->setFocus();
  Turn();
  EXPECT_EQ(Spin->value(), 5);
}

// A typed number stops at the engine's display length (26 characters), so
// the display never drops digits; a new number after a result starts again.
TEST_F(Keys, TypedNumbersStopAtTheDisplayLength) {
  const int Max = Engine().MaxDisplayLength();
  ASSERT_EQ(Max, 26);
  Type(QString(40, QLatin1Char('7')));
  EXPECT_EQ(Engine().Entry(), QString(Max, QLatin1Char('7')));
  Type(QStringLiteral("."));
  EXPECT_EQ(Engine().Entry().size(), Max);
  QString Shown = Display();
  Shown.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
  EXPECT_EQ(Shown, QString(Max, QLatin1Char('7')));
  Type(QStringLiteral("=12"));
  EXPECT_EQ(Engine().Entry(), QStringLiteral("12"));
}

TEST_F(Keys, DecimalPlacesBoxSetsEngineAndFormatter) {
  Type(QStringLiteral("2/3="));
  Form().DPSpin()->setValue(2);
  EXPECT_EQ(Engine().DecimalPlaces(), 2);
  EXPECT_EQ(Display(), QStringLiteral("0.67 "));
  // The engine's change comes back to the box.
  Engine().SetDecimalPlaces(6);
  EXPECT_EQ(Form().DPSpin()->value(), 6);
  EXPECT_EQ(Form().FixedText(0.5L), QStringLiteral("0.500000"));
}

TEST_F(Keys, KeypadDecimalKeyWithCommaSeparator) {
  Stop();
  FormatSettings() = TestSettings(QLatin1Char(','), QLatin1Char('.'));
  Start();
  EXPECT_EQ(Key("PointBtn")->text(), QStringLiteral(","));
  Type(QStringLiteral("1"));
  QTest::keyClick(&Form(), Qt::Key_Period, Qt::KeypadModifier);
  Type(QStringLiteral("5"));
  EXPECT_EQ(Display(), QStringLiteral("1,5 "));
  // The typed comma is this system's decimal separator.
  Type(QStringLiteral("+2,5="));
  EXPECT_EQ(Display(), QStringLiteral("4 "));
  EXPECT_EQ(Form().Equation(), QStringLiteral("15+2,5="));
}

TEST_F(Keys, ThousandsSeparatorOnlyWithGrouping) {
  Type(QStringLiteral("1,234+1="));
  EXPECT_EQ(Form().Equation(), QStringLiteral("1,234+1="));
  EXPECT_EQ(Display(), QStringLiteral("1,235 "));
}

TEST_F(Keys, DivisionVariantsMenu) {
  EXPECT_EQ(Key("DivideBtn")->menu(), nullptr);
  Type(QStringLiteral("9/2="));
  EXPECT_EQ(Display(), QStringLiteral("4.5 "));
  Preferences().DivisionOptions = true;
  Form().UpdatePreferences();
  EXPECT_EQ(Key("DivideBtn")->menu(), Form().DivPM());
  const struct {
    const char* Item;
    const char* Token;
  } Cases[] = {{"IntDivItem", "\\"},
               {"FloatIntDivItem", "|"},
               {"FloatModItem", "#"},
               {"FloatRemItem", "&"},
               {"DivideItem", "/"}};
  for (const auto& C : Cases) {
    Type(QStringLiteral("A7"));
    Item(C.Item)->trigger();
    EXPECT_EQ(Form().Equation(), QStringLiteral("7") + QString::fromLatin1(C.Token)) << C.Item;
  }
}

TEST_F(Keys, DropDownsAreMadeWhenFirstOpened) {
  // A start that opens no drop-down makes none: the menus and Qt's menu
  // code would take memory for nothing.
  EXPECT_TRUE(Form().findChildren<QMenu*>().isEmpty());
  Click("FunctionBtn");
  ASSERT_NE(Form().LastDropDown(), nullptr);
  EXPECT_EQ(Form().LastDropDown(), Form().FnsPM());
  EXPECT_NE(Form().FnsPM()->findChild<QAction*>(QStringLiteral("FractionsItem")), nullptr);
  Form().FnsPM()->close();
  // The Custom submenu, made late, still lists the user's constants.
  GeneralData().CustomConstants = {QStringLiteral("Answer=42")};
  Form().BuildCustomConstantsMenu();
  EXPECT_EQ(Form().findChildren<QMenu*>().size(), 1);
  QStringList Captions;
  for (QAction* A : Form().CustomPM()->actions()) Captions << A->text();
  EXPECT_TRUE(Captions.contains(QStringLiteral("Answer")))
      << Captions.join(QLatin1Char('|')).toStdString();
}

TEST_F(Keys, MouseClicksOnKeysAndMenus) {
  Click("SevenBtn");
  Click("AddBtn");
  Click("TwoBtn");
  Click("EqualsBtn");
  EXPECT_EQ(Display(), QStringLiteral("9 "));
  EXPECT_EQ(Form().Equation(), QStringLiteral("7+2="));
  // A click leaves the focus on the keypad, so typed keys reach the form.
  EXPECT_EQ(QApplication::focusWidget(), Form().MainPanel());
  Click("FunctionBtn");
  EXPECT_EQ(Form().LastDropDown(), Form().FnsPM());
  Form().FnsPM()->close();
  Type(QStringLiteral("A"));
  Type(QStringLiteral("0"));
  Item("AbsItem")->trigger();
  Item("CeilingItem")->trigger();
  Item("FloorItem")->trigger();
  Item("SignItem")->trigger();
  EXPECT_EQ(Form().Equation(), QStringLiteral("0 abs  ceil  floor  sign "));
}

TEST_F(Keys, AngleKeyCyclesWithGrads) {
  EXPECT_EQ(Key("RadBtn")->PictureName(), QStringLiteral("Rad"));
  QStringList Seen;
  for (int I = 0; I < 3; ++I) {
    Type(QStringLiteral("m"));
    Seen << Key("RadBtn")->PictureName();
  }
  Seen.sort();
  EXPECT_EQ(Seen,
            (QStringList{QStringLiteral("Deg"), QStringLiteral("Grad"), QStringLiteral("Rad")}));
  Type(QStringLiteral("A"));
  Type(QStringLiteral("m"));
  EXPECT_EQ(Form().Equation(), QLatin1Char(' ') + Engine().GetAngleModeStr() + QLatin1Char(' '));
}

TEST_F(Keys, LastErrorShowsTheEnginesMessage) {
  QString Body;
  OnNextModal([&](QWidget* Box) {
    Body = Box->findChild<QLabel*>(QStringLiteral("BodyLbl"))->text();
    Box->close();
  });
  Item("LastErrorItem")->trigger();
  EXPECT_TRUE(Body.contains(QStringLiteral("No Error currently"))) << Body.toStdString();

  Type(QStringLiteral("1/0="));
  OnNextModal([&](QWidget* Box) {
    Body = Box->findChild<QLabel*>(QStringLiteral("BodyLbl"))->text();
    Box->close();
  });
  Item("LastErrorItem")->trigger();
  EXPECT_TRUE(Body.contains(QStringLiteral("Last Error: ") + Engine().GetLastError()));
  EXPECT_FALSE(Engine().GetLastError().isEmpty());
}

TEST_F(Keys, EscClosesOnlyWhenEscAsExit) {
  Preferences().EscAsExit = false;
  Press(Qt::Key_Escape);
  EXPECT_TRUE(Form().isVisible());
  Preferences().EscAsExit = true;
  Press(Qt::Key_Escape);
  EXPECT_FALSE(Form().isVisible());
}

}  // namespace

// The window listens through the calculator component; closing it must leave
// the component's own forwarding of the engine's events in place.
TEST_F(Keys, TheCalculatorStillReportsAfterTheWindowIsGone) {
  FForm->close();
  FForm.reset();
  int Lines = 0;
  FDM->NVXCalculator().OnHistoryChange = [&](TNVXBaseClass*) { ++Lines; };
  FDM->NVXCalculator().CalcEngine()->InputValue(2);
  EXPECT_GT(Lines, 0);
  FDM->NVXCalculator().OnHistoryChange = nullptr;
}

namespace {

class Sizes : public AppTest {};

// Keys, displays and the box grow with the font so that nothing is cut off
// (the sizes the keypad was drawn for are the least they get), the value is shown one and a
// half times as large as the keys, and the window stays on the screen.
TEST_F(Sizes, EverythingFitsItsFontAndTheWindowTheScreen) {
  for (const int Size : {9, 16, 28}) {
    SCOPED_TRACE(Size);
    Preferences().FontSize = Size;
    Form().UpdatePreferences();
    TDisplayLabel* Value = Form().ValueDisplay();
    TDisplayLabel* Memory = Form().MemoryDisplay();
    const QFont KeyFont = Form().MainPanel()->font();
    EXPECT_DOUBLE_EQ(Value->font().pointSizeF(), KeyFont.pointSizeF() * 1.5);
    EXPECT_GE(Value->contentsRect().height(), QFontMetrics(Value->font()).height());
    EXPECT_GE(Memory->contentsRect().height(), QFontMetrics(Memory->font()).height());
    QSpinBox* Spin = Form().DPSpin();
    EXPECT_GE(Spin->height(), Spin->minimumSizeHint().height());
    const QFontMetrics Metrics(KeyFont);
    for (TKeyButton* Key : Form().MainPanel()->findChildren<TKeyButton*>()) {
      EXPECT_GE(Key->height(), Metrics.height() + 4) << Key->objectName().toStdString();
      if (Key->icon().isNull()) {
        EXPECT_GE(Key->width(), Metrics.horizontalAdvance(Key->text()) + 4)
            << Key->objectName().toStdString();
      }
    }
    // The longest number that can be typed is shown whole.
    Type(QStringLiteral("A") + QString(26, QLatin1Char('8')));
    EXPECT_LE(QFontMetricsF(Value->ShownFont()).horizontalAdvance(Value->text()),
              Value->contentsRect().width());
    const QRect Screen = Form().screen()->availableGeometry();
    EXPECT_LE(Form().frameGeometry().width(), Screen.width());
    EXPECT_LE(Form().frameGeometry().height(), Screen.height());
  }
}

}  // namespace
