// The lines a paper comment writes, in their order.

#include <gtest/gtest.h>

#include "General.Comments.h"
#include "NVX.Formatters.h"

namespace {

// 5 March 2021, 07:08:09 as a date-time value.
constexpr double Stamp = 44260.0 + (7 * 3600 + 8 * 60 + 9) / 86400.0;

// The date separator '.' and time separator '-' differ from the '/' and ':' one would expect, so
// the expected strings show which setting was used. With these settings "dd/mm/yyyy" is written
// "05.03.2021", with '/' replaced by DateSeparator.
TFormatSettings Settings() {
  TFormatSettings S;
  S.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
  S.DateSeparator = QLatin1Char('.');
  S.TimeSeparator = QLatin1Char('-');
  return S;
}

// With no Use flag set and the default stamp type, no line is written. Once flags are set, lines
// come in the order title, author, stamp. Type 2 adds the time with an unpadded hour ("7-08-09");
// type 1 writes the date alone.
TEST(PaperCommentLines, FollowTheChosenPartsInOrder) {
  TPaperComments C;
  C.Title = QStringLiteral("Budget");
  C.Author = QStringLiteral("ann");
  EXPECT_TRUE(PaperCommentLines(C, Stamp, Settings()).isEmpty());

  C.UseTitle = C.UseAuthor = true;
  C.TimeStampType = 2;
  EXPECT_EQ(PaperCommentLines(C, Stamp, Settings()),
            (QStringList{QStringLiteral("Budget"), QStringLiteral("ann"),
                         QStringLiteral("05.03.2021 7-08-09")}));

  C.TimeStampType = 1;
  C.UseAuthor = false;
  C.Title.clear();
  // An empty title still gives its (empty) line.
  EXPECT_EQ(PaperCommentLines(C, Stamp, Settings()),
            (QStringList{QString(), QStringLiteral("05.03.2021")}));
}

// 22*3600+5 seconds past midnight, taken as a fraction of 86400, is 22:00:05. It is written
// "22-00-05", not as an afternoon hour.
TEST(PaperCommentLines, AfternoonTimesUseTheTwentyFourHourClock) {
  TPaperComments C;
  C.TimeStampType = 2;
  const double Evening = 44260.0 + (22 * 3600 + 5) / 86400.0;
  EXPECT_EQ(PaperCommentLines(C, Evening, Settings()),
            QStringList{QStringLiteral("05.03.2021 22-00-05")});
}

TEST(PaperCommentLines, AnUnknownStampTypeWritesNoStamp) {
  TPaperComments C;
  // 7 is neither 1 nor 2, and with nothing else chosen the list stays empty.
  C.TimeStampType = 7;
  EXPECT_TRUE(PaperCommentLines(C, Stamp, Settings()).isEmpty());
}

}  // namespace
