// The numeric edits through the keyboard: bounds, null, Enter, full
// accuracy, the character filter and pasted text.

#include <QApplication>
#include <QClipboard>

#include "NVX.Formatters.Date.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.VCL.Edits.Numeric.h"
#include "WidgetTest.h"

namespace {

// Make parents each edit to the window, so TearDown deletes it, and ties it to the fixture's
// settings object, which all controls in a test share.
class NumericEditTest : public WidgetTest {
 protected:
  template <class T>
  T* Make() {
    auto* E = new T(&Window());
    E->SetUICtrl(&FUI);
    E->show();
    return E;
  }
  // Replaces the text as a user would and leaves the control.
  void TypeAndLeave(TNVXBaseEdit* E, const QString& Text) {
    Enter(E);
    Type(E, Text);
    Leave();
  }
  TNVXUICtrl FUI;
};

TEST_F(NumericEditTest, ForcedBoundsBringTheValueToTheNearerBound) {
  auto* E = Make<TNVXIntEdit>();
  E->BoundsChecking().SetActive(true);
  const struct {
    const char* Typed;
    int Expected;
  } Cases[] = {{"150", 100}, {"-5", 0}, {"42", 42}, {"100", 100}};
  for (const auto& C : Cases) {
    TypeAndLeave(E, QString::fromLatin1(C.Typed));
    EXPECT_EQ(E->AsInteger(), C.Expected) << C.Typed;
    EXPECT_EQ(E->text(), QString::number(C.Expected)) << C.Typed;
  }
}

TEST_F(NumericEditTest, BoundsWithExceptionReportTheLimitAndKeepTheControl) {
  auto* E = Make<TNVXIntEdit>();
  E->BoundsChecking().SetActive(true);
  E->BoundsChecking().SetForceBounds(false);
  E->BoundsChecking().SetUseException(true);
  TypeAndLeave(E, QStringLiteral("150"));
  // Without forcing, the exception from the commit reaches the application's notify, and its
  // message names the bound that was crossed.
  EXPECT_EQ(LastEventError(), QStringLiteral("Your entered Value is above the upper limit of 100"));
  LastEventError().clear();
  TypeAndLeave(E, QStringLiteral("-1"));
  EXPECT_EQ(LastEventError(), QStringLiteral("Your entered Value is below the lower limit of 0"));
}

TEST_F(NumericEditTest, BoundsEventMayReplaceTheValue) {
  auto* E = Make<TNVXInt64Edit>();
  E->BoundsChecking().SetActive(true);
  // The handler gets the value by reference. Whatever it stores, here 50, is committed instead of
  // 900.
  E->BoundsChecking().OnBoundsError = [](TNVXBaseBounds*, QVariant& V) { V = 50; };
  TypeAndLeave(E, QStringLiteral("900"));
  EXPECT_EQ(E->AsInt64(), 50);
}

TEST_F(NumericEditTest, FloatBoundsAllowTheirPrecision) {
  auto* E = Make<TNVXFloatEdit>();
  E->BoundsChecking().SetActive(true);
  E->BoundsChecking().SetUpper(1);
  // 1 + 1e-14 lies above the upper bound of 1 by less than the precision the bounds allow, so an
  // unedited enter and leave keeps it. Typing 1.5 is forced down to 1.
  E->SetAsFloat(1 + 1e-14L);
  Enter(E);
  Leave();
  EXPECT_EQ(E->AsFloat(), 1 + 1e-14L);
  TypeAndLeave(E, QStringLiteral("1.5"));
  EXPECT_EQ(E->AsFloat(), 1);
}

TEST_F(NumericEditTest, CtrlNEmptiesTheControlAndADigitStartsANewValue) {
  auto* E = Make<TNVXFloatEdit>();
  E->SetAsFloat(12.5);
  Enter(E);
  QTest::keyClick(E, Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(E->IsNull());
  // While the edit is null, AsFloat reads 0 and the text shows the placeholder.
  EXPECT_EQ(E->text(), QStringLiteral("<empty>"));
  EXPECT_EQ(E->AsFloat(), 0);
  Type(E, QStringLiteral("7"));
  EXPECT_EQ(E->text(), QStringLiteral("7"));
  Leave();
  EXPECT_EQ(E->AsFloat(), 7);
  // The commit reformats the text with four decimal places.
  EXPECT_EQ(E->text(), QStringLiteral("7.0000"));
}

TEST_F(NumericEditTest, NullTextComesFromTheFormatterWhenItsNullSettingsAreActive) {
  TNVXFormatter F;
  F.NullSettings().SetNullStr(QStringLiteral("n/a"));
  auto* E = Make<TNVXIntEdit>();
  E->SetFormatter(&F);
  E->SetNull(true);
  // The formatter's null string replaces the default placeholder.
  EXPECT_EQ(E->text(), QStringLiteral("n/a"));
}

TEST_F(NumericEditTest, EnterDoesExitCommitsAndReformatsInPlace) {
  FUI.InputSettings().SetEnterDoesExit(true);
  auto* E = Make<TNVXFloatEdit>();
  Enter(E);
  Type(E, QStringLiteral("2.5"));
  // Return commits and reformats the text, but the edit keeps the focus and all its text is
  // selected, so the next key types over it.
  QTest::keyClick(E, Qt::Key_Return);
  EXPECT_EQ(E->text(), QStringLiteral("2.5000"));
  EXPECT_EQ(E->AsFloat(), 2.5);
  EXPECT_TRUE(E->hasFocus());
  EXPECT_EQ(E->selectedText(), E->text());
}

TEST_F(NumericEditTest, UneditedFloatKeepsEveryDigit) {
  auto* E = Make<TNVXFloatEdit>();
  E->SetAsFloat(1.23456789L);
  // The display rounds to four places. With full accuracy, an unedited enter and leave keeps every
  // digit. With it off, the commit reads back the shown 1.2346.
  EXPECT_EQ(E->text(), QStringLiteral("1.2346"));
  Enter(E);
  Leave();
  EXPECT_EQ(E->AsFloat(), 1.23456789L);
  // Without full accuracy the shown text is what counts.
  E->SetFullAccuracy(false);
  Enter(E);
  Leave();
  EXPECT_EQ(E->AsFloat(), 1.2346L);
}

TEST_F(NumericEditTest, EachKindRefusesCharactersItDoesNotTake) {
  auto* I = Make<TNVXIntEdit>();
  auto* F = Make<TNVXFloatEdit>();
  auto* H = Make<TNVXHexEdit>();
  const struct {
    TNVXBaseEdit* Edit;
    const char* Typed;
    const char* Shown;
  } Cases[] = {
      {I, "1a2.3-", "123-"},  // the "-" is taken; reading decides
      {F, "1a2.3e5", "12.35"},
      {H, "fG1z-", "f1"},
  };
  for (const auto& C : Cases) {
    Enter(C.Edit);
    Type(C.Edit, QString::fromLatin1(C.Typed));
    EXPECT_EQ(C.Edit->text(), QString::fromLatin1(C.Shown)) << C.Typed;
  }
  I->SetAllowNegatives(false);
  Enter(I);
  Type(I, QStringLiteral("-3"));
  EXPECT_EQ(I->text(), QStringLiteral("3"));
  F->SetAllowSciNotation(true);
  Enter(F);
  Type(F, QStringLiteral("1e3"));
  // Once scientific notation is on, the e passes the filter.
  EXPECT_EQ(F->text(), QStringLiteral("1e3"));
}

TEST_F(NumericEditTest, PastedJunkKeepsADefinedValue) {
  auto* I = Make<TNVXIntEdit>();
  auto* F = Make<TNVXFloatEdit>();
  auto* H = Make<TNVXHexEdit>();
  const QString Junk[] = {QStringLiteral("abc!?%"), QStringLiteral("1\n2\n3"),
                          QString(1 << 20, QLatin1Char('9')), QStringLiteral("\u00E9\u4E2D")};
  for (const QString& J : Junk) {
    QApplication::clipboard()->setText(J);
    for (TNVXBaseEdit* E : {static_cast<TNVXBaseEdit*>(I), static_cast<TNVXBaseEdit*>(F),
                            static_cast<TNVXBaseEdit*>(H)}) {
      Enter(E);
      QTest::keyClick(E, Qt::Key_V, Qt::ControlModifier);
      Leave();
      EXPECT_FALSE(E->IsNull());
    }
  }
  // A huge number clamps instead of wrapping or failing.
  EXPECT_EQ(I->AsInteger(), 2147483647);
  // 4294967295 is the largest unsigned 32-bit value, and the million nines clamp to it in the hex
  // edit.
  EXPECT_EQ(H->AsFixedUInt(), 4294967295u);
}

TEST_F(NumericEditTest, NegativeToggleNegatesInPlace) {
  FUI.InputSettings().SetNegativeToggle(true);
  auto* E = Make<TNVXFloatEdit>();
  E->SetAsFloat(3);
  Enter(E);
  QTest::keyClick(E, '-');
  EXPECT_EQ(E->AsFloat(), -3);
  EXPECT_EQ(E->text(), QStringLiteral("-3.0000"));
  // Sign reports -1 for the negative value.
  EXPECT_EQ(E->Sign(), -1);
}

TEST_F(NumericEditTest, SignColoursFollowTheValue) {
  FUI.ColorSettings().SetShowSignDifference(true);
  auto* E = Make<TNVXIntEdit>();
  E->SetAsInteger(-4);
  // With sign difference on, negative values get text of QColor(0xFF, 0, 0) and positive values
  // QColor(0, 0, 0x80).
  EXPECT_EQ(E->palette().color(QPalette::Text), QColor(0xFF, 0, 0));
  E->SetAsInteger(4);
  EXPECT_EQ(E->palette().color(QPalette::Text), QColor(0, 0, 0x80));
}

TEST_F(NumericEditTest, HexEditShowsEightDigitsAndReadsLowerCase) {
  auto* H = Make<TNVXHexEdit>();
  H->SetAsFixedUInt(255);
  // Zero padding fills to eight digits, so 255 becomes FF and then 000000FF. Lower-case input is
  // shown in upper case after the commit.
  EXPECT_EQ(H->text(), QStringLiteral("000000FF"));
  TypeAndLeave(H, QStringLiteral("ff"));
  EXPECT_EQ(H->text(), QStringLiteral("000000FF"));
  H->SetZeroPad(false);
  EXPECT_EQ(H->text(), QStringLiteral("FF"));
  EXPECT_EQ(H->maxLength(), 20);
}

TEST_F(NumericEditTest, SpinEditStepsWithinItsLimits) {
  auto* S = Make<TNVXSpinEdit>();
  S->SetMinValue(-18);
  S->SetMaxValue(18);
  int Clicks = 0;
  S->OnArrowClick = [&](TNVXBaseEdit*) { ++Clicks; };
  S->SetAsInteger(17);
  Enter(S);
  QTest::keyClick(S, Qt::Key_Up);
  QTest::keyClick(S, Qt::Key_Up);
  // 17 + 1 = 18, and the second Up is held at the maximum of 18. PageDown then steps by 10 to 8,
  // and the down button by 1 to 7. All four steps call OnArrowClick, including the one held at the
  // limit.
  EXPECT_EQ(S->AsInteger(), 18);
  QTest::keyClick(S, Qt::Key_PageDown);
  EXPECT_EQ(S->AsInteger(), 8);
  S->DownButton()->click();
  EXPECT_EQ(S->AsInteger(), 7);
  EXPECT_EQ(Clicks, 4);
  Type(S, QStringLiteral("99"));
  Leave();
  // Whatever text the typed 99 produces is above 18, so the commit brings the value to the
  // maximum.
  EXPECT_EQ(S->AsInteger(), 18);
}

TEST_F(NumericEditTest, FormatterChangesRedisplay) {
  TNVXFormatter F;
  auto* E = Make<TNVXFloatEdit>();
  E->SetFormatter(&F);
  E->SetAsFloat(1234.5);
  F.FloatSettings().SetDecimalPlaces(1);
  // Changing the formatter's settings redisplays the edit at once, without another SetAsFloat.
  EXPECT_EQ(E->text(), QStringLiteral("1234.5"));
  F.FloatSettings().SetShowThousands(true);
  EXPECT_EQ(E->text(), QStringLiteral("1,234.5"));
  // Grouped text reads back.
  TypeAndLeave(E, QStringLiteral("2,000.5"));
  // The grouping comma is skipped when reading, so 2,000.5 reads as 2000.5.
  EXPECT_EQ(E->AsFloat(), 2000.5);
  E->SetDecimalOverride(true);
  E->SetDecimalPlaces(3);
  // DecimalOverride lets the edit's own 3 places win over the formatter's 1.
  EXPECT_EQ(E->text(), QStringLiteral("2,000.500"));
}

TEST_F(NumericEditTest, AFreedFormatterIsLetGo) {
  auto F = std::make_unique<TNVXFormatter>();
  auto* E = Make<TNVXFloatEdit>();
  E->SetFormatter(F.get());
  E->SetAsFloat(2);
  F.reset();
  // Deleting the formatter clears the edit's pointer to it, and the text falls back to four
  // decimal places.
  EXPECT_EQ(E->Formatter(), nullptr);
  EXPECT_EQ(E->text(), QStringLiteral("2.0000"));
}

TEST_F(NumericEditTest, AutoThousandsRegroupsWhileTyping) {
  TNVXFormatter F;
  F.FloatSettings().SetShowThousands(true);
  FUI.InputSettings().SetAutoThousands(true);
  auto* E = Make<TNVXFloatEdit>();
  E->SetFormatter(&F);
  Enter(E);
  Type(E, QStringLiteral("12345"));
  // The grouping is redone on each key press, not only at the commit.
  EXPECT_EQ(E->text(), QStringLiteral("12,345"));
}

TEST_F(NumericEditTest, NumPadDecimalTypesTheSeparator) {
  TFormatSettings S = FormatSettings();
  S.DecimalSeparator = QLatin1Char(',');
  S.ThousandSeparator = QLatin1Char('.');
  FormatSettings() = S;
  auto* E = Make<TNVXFloatEdit>();
  Enter(E);
  Type(E, QStringLiteral("1"));
  // The keypad period types the current decimal separator, here ','. The commit then reads 1,5 as
  // 1.5.
  QTest::keyClick(E, Qt::Key_Period, Qt::KeypadModifier);
  Type(E, QStringLiteral("5"));
  EXPECT_EQ(E->text(), QStringLiteral("1,5"));
  Leave();
  EXPECT_EQ(E->AsFloat(), 1.5);
}

TEST_F(NumericEditTest, ArrowsAsTabMoveTheFocus) {
  FUI.InputSettings().SetArrowsAsTab(true);
  auto* E = Make<TNVXIntEdit>();
  Enter(E);
  QTest::keyClick(E, Qt::Key_Down);
  // With ArrowsAsTab on, Down moves the focus away from the edit.
  EXPECT_FALSE(E->hasFocus());
}

TEST_F(NumericEditTest, BlankOverrideShowsZeroAsEmpty) {
  auto* E = Make<TNVXIntEdit>();
  E->SetBlankOverride(true);
  // With BlankOverride on, the new edit's value shows as empty text while the edit stays non-null.
  EXPECT_EQ(E->text(), QString());
  EXPECT_FALSE(E->IsNull());
}

}  // namespace
