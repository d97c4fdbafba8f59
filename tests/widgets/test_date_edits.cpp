// The date and time edits: reading, writing, bounds and junk.

#include <QApplication>
#include <QClipboard>

#include "NVX.Calendar.Tools.h"
#include "NVX.Formatters.Date.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.VCL.Edits.Date.h"
#include "WidgetTest.h"

namespace {

// The day comes first in the short date format, so 3/4/2021 reads as 3 April.
class DateEditTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    TFormatSettings S = FormatSettings();
    S.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    S.DateSeparator = QLatin1Char('/');
    S.TimeSeparator = QLatin1Char(':');
    FormatSettings() = S;
  }
  void TypeAndLeave(TNVXBaseEdit* E, const QString& Text) {
    Enter(E);
    Type(E, Text);
    Leave();
  }
  // Gives 0 when TryEncodeDate fails, because V starts at 0. An edit that holds no valid date also
  // reads as 0.
  static double Date(int Y, int M, int D) {
    double V = 0;
    TryEncodeDate(Y, M, D, V);
    return V;
  }
};

TEST_F(DateEditTest, DateEditReadsAndWritesWholeDays) {
  auto* E = new TNVXDateEdit(&Window());
  E->show();
  TypeAndLeave(E, QStringLiteral("3/4/2021"));
  EXPECT_EQ(E->AsDateTime(), Date(2021, 4, 3));
  EXPECT_EQ(E->text(), QStringLiteral("03/04/2021"));
  // The 0.75 part of a day is dropped, so only the whole day is stored.
  E->SetAsDateTime(Date(2021, 4, 3) + 0.75);
  EXPECT_EQ(E->AsDateTime(), Date(2021, 4, 3));
  // Not a date: the value reads as 0.
  TypeAndLeave(E, QStringLiteral("31/2/2021"));
  EXPECT_EQ(E->AsDateTime(), 0);
}

TEST_F(DateEditTest, DateBoundsForceAndReportWithDateText) {
  auto* E = new TNVXDateEdit(&Window());
  E->show();
  E->BoundsChecking().SetActive(true);
  TypeAndLeave(E, QStringLiteral("1/1/1990"));
  // With bounds active and forcing on, 1/1/1990 is raised to the lower bound of 1 January 2000.
  EXPECT_EQ(E->AsDateTime(), Date(2000, 1, 1));
  E->BoundsChecking().SetForceBounds(false);
  E->BoundsChecking().SetUseException(true);
  TypeAndLeave(E, QStringLiteral("1/1/2050"));
  // The limit in the message is written as date text in the set format, not as a number.
  EXPECT_EQ(LastEventError(),
            QStringLiteral("Your entered Value is above the upper limit of 31/12/2049"));
}

TEST_F(DateEditTest, TimeEditReadsWordsAndDigits) {
  auto* E = new TNVXTimeEdit(&Window());
  E->show();
  const struct {
    const char* Typed;
    double Value;
  } Cases[] = {{"15:00", 15 / 24.0}, {"0930", 9.5 / 24}, {"Noon", 0.5}, {"25:00", 0}};
  for (const auto& C : Cases) {
    TypeAndLeave(E, QString::fromLatin1(C.Typed));
    EXPECT_NEAR(E->AsDateTime(), C.Value, 1e-9) << C.Typed;
  }
  E->SetAsDateTime(15.5 / 24);
  EXPECT_EQ(E->text(), QStringLiteral("15:30:00"));
}

TEST_F(DateEditTest, TimeBoundsDefaultToTheMorning) {
  auto* E = new TNVXTimeEdit(&Window());
  E->show();
  E->BoundsChecking().SetActive(true);
  TypeAndLeave(E, QStringLiteral("15:00"));
  // 15:00 is past the default upper bound, so forcing brings the value down to 0.5, which is noon.
  EXPECT_EQ(E->AsDateTime(), 0.5);
}

TEST_F(DateEditTest, PastedJunkReadsAsNoDateOrTime) {
  auto* D = new TNVXDateEdit(&Window());
  auto* T = new TNVXTimeEdit(&Window());
  D->show();
  T->show();
  // The junk is a million digits, a mix of words and separators, and a million colons. None may
  // leave an edit null, and each reads as 0.
  const QString Junk[] = {QString(1 << 20, QLatin1Char('7')), QStringLiteral("January BC//..,,"),
                          QString(1 << 20, QLatin1Char(':'))};
  for (const QString& J : Junk) {
    QApplication::clipboard()->setText(J);
    for (TNVXBaseEdit* E : {static_cast<TNVXBaseEdit*>(D), static_cast<TNVXBaseEdit*>(T)}) {
      Enter(E);
      QTest::keyClick(E, Qt::Key_V, Qt::ControlModifier);
      Leave();
      EXPECT_FALSE(E->IsNull());
    }
    EXPECT_EQ(D->AsDateTime(), 0);
    EXPECT_EQ(T->AsDateTime(), 0);
  }
}

TEST_F(DateEditTest, FormatterDateSettingsWriteTheText) {
  TNVXFormatter F;
  auto* E = new TNVXDateEdit(&Window());
  E->SetFormatter(&F);
  E->SetAsDateTime(Date(2021, 4, 3));
  // The text must match the formatter's own DateToStr output, whatever format that uses.
  EXPECT_EQ(E->text(), F.DateFormatter().DateToStr(Date(2021, 4, 3)));
}

}  // namespace
