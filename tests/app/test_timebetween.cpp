// The time-between computation and dialog.

#include <gtest/gtest.h>

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>

#include "AppTest.h"
#include "Dlg.BetweenDates.h"
#include "NVX.Calendar.Globals.h"
#include "NVX.Calculator.Engine.h"
#include "Dlg.BetweenDates.Compute.h"

namespace {

// 1 March 2021 and 1 April 2021 as date-time values.
constexpr double March1 = 44256.0;
// Date-time values count days, so April1 - March1 = 31 and an hour is 1/24 of a day.
constexpr double April1 = 44287.0;
constexpr double Hour = 1.0 / 24.0;

// ctDate uses only the dates: 31 days, which is 31 × 24 = 744 hours, and -31 in reverse order.
// ctTime uses only the times: 06:00 - 22:00 = -16 hours, and half a day is 720 minutes. ctDateTime
// joins them: 22:00 to 06:00 on the next day is 8 hours, and one hour is 3600 s.
TEST(TimeBetween, EachCompareTypeTakesItsOwnParts) {
  const struct {
    TCompareType Compare;
    double FromDate, FromTime, ToDate, ToTime;
    TNVXTimeUnit Unit;
    Extended Expected;
  } Cases[] = {
      {ctDate, March1, 0, April1, 0, tuDays, 31},
      {ctDate, March1, 0, April1, 0, tuHours, 744},
      {ctDate, April1, 5 * Hour, March1, 9 * Hour, tuDays, -31},    // times play no part
      {ctTime, March1, 22 * Hour, April1, 6 * Hour, tuHours, -16},  // dates play no part
      {ctTime, 0, 0, 0, 0.5, tuMinutes, 720},
      {ctDateTime, 44196.0, 22 * Hour, 44197.0, 6 * Hour, tuHours, 8},
      {ctDateTime, March1, 0, March1, Hour, tuSeconds, 3600},
      {ctDate, March1, 0, March1, 0, tuDays, 0},
  };
  // The compare type and unit are printed as numbers so a failing case can be found.
  for (const auto& C : Cases)
    EXPECT_EQ(TimeBetween(C.Compare, C.FromDate, C.FromTime, C.ToDate, C.ToTime, C.Unit),
              C.Expected)
        << int(C.Compare) << " " << int(C.Unit);
}

// Day -1 at 18:00 is -1 + 0.75 = -0.25 and day 0 at 06:00 is 0.25. The gap is 0.5 day, which is 12
// hours, with no jump where the sign of the day changes.
TEST(TimeBetween, DaysBeforeTheCalendarStartStayOnOneTimeline) {
  // 29 December 1899 18:00 to 30 December 1899 06:00.
  EXPECT_EQ(TimeBetween(ctDateTime, -1.0, 18 * Hour, 0.0, 6 * Hour, tuHours), 12);
}

TEST(TimeBetween, UnitCaptions) {
  EXPECT_EQ(TimeUnitCaption(tuDays), QStringLiteral("Days"));
  EXPECT_EQ(TimeUnitCaption(tuHours), QStringLiteral("Hours"));
  EXPECT_EQ(TimeUnitCaption(tuMinutes), QStringLiteral("Minutes"));
  EXPECT_EQ(TimeUnitCaption(tuSeconds), QStringLiteral("Seconds"));
}

}  // namespace

namespace {

// Runs a script against the time-between dialog opened from its menu item.
class TimeBetweenDialog : public AppTest {
 protected:
  void Open(const std::function<void(TBetweenDatesForm&)>& Script) {
    bool Opened = false;
    OnNextModal([&](QWidget* Modal) {
      auto* Form = qobject_cast<TBetweenDatesForm*>(Modal);
      ASSERT_NE(Form, nullptr);
      Opened = true;
      // The script waits until the dialog is active so its keystrokes reach it.
      QTRY_VERIFY(Form->isActiveWindow());
      Script(*Form);
      // If the script left the dialog open it is rejected; otherwise the modal call would never
      // return.
      if (Form->isVisible()) Form->reject();
    });
    Item("TimeBetweenItem")->trigger();
    EXPECT_TRUE(Opened);
  }
  static void Choose(QGroupBox* Group, int Index) {
    // Index refers to the order in which findChildren returns the group's buttons. A real mouse
    // click runs the group's handlers as a user would.
    QList<QRadioButton*> Buttons = Group->findChildren<QRadioButton*>();
    QTest::mouseClick(Buttons.at(Index), Qt::LeftButton);
  }
};

TEST_F(TimeBetweenDialog, OpensFromTheKeyboardThroughTheFunctionsMenu) {
  QString Title;
  OnNextModal([&Title](QWidget* Modal) {
    Title = Modal->windowTitle();
    QTest::keyClick(Modal, Qt::Key_Escape);
  });
  // "f" opens the functions menu, and B picks the time-between entry in it.
  Type(QStringLiteral("f"));
  QTRY_VERIFY(Form().FnsPM()->isVisible());
  QTest::keyClick(Form().FnsPM(), Qt::Key_B);
  QTRY_COMPARE(Title, QStringLiteral("Time Between Calculation"));
}

TEST_F(TimeBetweenDialog, OpensAtZeroDaysWithOnlyTheDatesEnabled) {
  Open([](TBetweenDatesForm& F) {
    EXPECT_EQ(F.windowTitle(), QStringLiteral("Time Between Calculation"));
    EXPECT_EQ(F.Difference()->AsFloat(), 0.0L);
    EXPECT_EQ(F.UnitType(), tuDays);
    EXPECT_TRUE(F.FromDate()->isEnabled());
    EXPECT_FALSE(F.FromTime()->isEnabled());
    EXPECT_FALSE(F.ToTime()->isEnabled());
    EXPECT_EQ(F.focusWidget(), F.FromDate());
    EXPECT_TRUE(F.Difference()->ReadOnly());
  });
}

TEST_F(TimeBetweenDialog, TypedDatesGiveDaysThenHoursAndTransferEntersThem) {
  // Typing "2+" first makes the transferred value the second operand, giving the equation
  // 2+744.0000.
  Type(QStringLiteral("2+"));
  Open([](TBetweenDatesForm& F) {
    // Typed in the user's short date format; leaving the field computes.
    QTest::keyClicks(F.FromDate(), QStringLiteral("3/1/2021"));
    QTest::keyClick(F.FromDate(), Qt::Key_Tab);
    F.ToDate()->setFocus();
    F.ToDate()->selectAll();
    QTest::keyClicks(F.ToDate(), QStringLiteral("4/1/2021"));
    QTest::keyClick(F.ToDate(), Qt::Key_Tab);
    // March to April is 31 days; switching the unit to Hours converts the result at once to 744.
    EXPECT_EQ(F.Difference()->AsFloat(), 31.0L);
    Choose(F.UnitTypeRG(), 1);
    EXPECT_EQ(F.Difference()->AsFloat(), 744.0L);
    QTest::keyClick(&F, Qt::Key_Return);
  });
  const QStringList L = Lines();
  // The tape's second-last line carries the unit caption of the transferred value.
  EXPECT_EQ(L.at(L.size() - 2), QStringLiteral("Hours: "));
  EXPECT_EQ(Engine().AsFloat(), 744.0L);
  EXPECT_EQ(Form().Equation(), QStringLiteral("2+744.0000"));
}

TEST_F(TimeBetweenDialog, TimesAloneIgnoreTheDatesAndMayBeNegative) {
  Open([](TBetweenDatesForm& F) {
    Choose(F.CompareTypeRG(), 1);
    EXPECT_FALSE(F.FromDate()->isEnabled());
    EXPECT_TRUE(F.FromTime()->isEnabled());
    F.FromDate()->SetAsDateTime(44256.0);
    F.ToDate()->SetAsDateTime(44300.0);
    F.FromTime()->SetAsDateTime(22.0 / 24);
    F.ToTime()->SetAsDateTime(6.0 / 24);
    Choose(F.UnitTypeRG(), 1);
    // Dates 44256 and 44300 differ, yet only 22:00 to 06:00 counts: -16 hours.
    EXPECT_EQ(F.Difference()->AsFloat(), -16.0L);
    // Date and time together.
    Choose(F.CompareTypeRG(), 2);
    F.FromDate()->SetAsDateTime(44196.0);
    F.ToDate()->SetAsDateTime(44197.0);
    QTest::keyClick(&F, Qt::Key_U, Qt::AltModifier);
    // The times 22:00 and 06:00 stay in place, so one day later gives 24 - 22 + 6 = 8 hours.
    EXPECT_EQ(F.Difference()->AsFloat(), 8.0L);
    // Clear starts over from now.
    QTest::keyClick(&F, Qt::Key_L, Qt::AltModifier);
    // Clear also resets the compare type and unit to their opening choices.
    EXPECT_EQ(F.CompareType(), ctDate);
    EXPECT_EQ(F.UnitType(), tuDays);
    EXPECT_EQ(F.Difference()->AsFloat(), 0.0L);
    EXPECT_EQ(F.focusWidget(), F.FromDate());
  });
}

TEST_F(TimeBetweenDialog, CancelEntersNothing) {
  Type(QStringLiteral("5"));
  const QStringList Before = Lines();
  Open([](TBetweenDatesForm& F) { QTest::keyClick(&F, Qt::Key_Escape); });
  // Escape must leave both the tape and the equation as they were.
  EXPECT_EQ(Lines(), Before);
  EXPECT_EQ(Form().Equation(), QStringLiteral("5"));
}

}  // namespace
