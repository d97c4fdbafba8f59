/*
 * Converts between Gregorian year-month-day triples and date-time day counts, and supplies the
 * text scanners that the date readers build on. Two internal routines map a date to and from days
 * since 1 January 1970. The public encode, decode and weekday functions shift that count by
 * DayZeroOffset and keep it within the years 1 to 9999.
 */
#include "NVX.Calendar.Tools.h"

#include <cmath>
#include <cstdint>

namespace {

// Days from 1 January 1970 of a proleptic Gregorian day.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // Counting years from March puts the leap day at the end of a year, so January and February
  // belong to the year before. An era is 400 years of 146097 days (400 × 365 + 97 leap days), and
  // y - 399 makes the division floor for negative years.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Day of the March-based year, where 153/5 yields the alternating 31- and 30-day months; e.g. 1
  // March gives 0 and 1 January gives (1530 + 2) / 5 = 306.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Subtracting 719468 makes 1 January 1970 come out as 0.
  return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& Year, int& Month, int& Day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // This inverts the count above: the terms doe/1460, doe/36524 and doe/146096 take out the leap
  // days, so dividing by 365 gives the year of the era, 0 to 399.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  Day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  Month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  Year = static_cast<int>(yoe + era * 400 + (Month <= 2));
}

// 30 December 1899 counted from 1 January 1970.
constexpr std::int64_t DayZeroOffset = -25569;

}  // namespace

bool IsLeapYear(int Year) {
  return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
}

int DaysInMonth(int Year, int Month) {
  static constexpr int Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (Month < 1 || Month > 12) return 0;
  return Month == 2 && IsLeapYear(Year) ? 29 : Lengths[Month - 1];
}

bool IsValidDate(int Year, int Month, int Day) {
  return Year >= NVXMinYear && Year <= NVXMaxYear && Day >= 1 && Day <= DaysInMonth(Year, Month);
}

bool TryEncodeDate(int Year, int Month, int Day, double& Value) {
  Value = 0;
  if (!IsValidDate(Year, Month, Day)) return false;
  // E.g. 1 January 1970 gives 0 - (-25569) = 25569, and 30 December 1899 gives 0.
  Value = static_cast<double>(DaysFromCivil(Year, Month, Day) - DayZeroOffset);
  return true;
}

bool TryDecodeDate(double Value, int& Year, int& Month, int& Day) {
  Year = Month = Day = 0;
  if (!std::isfinite(Value)) return false;
  // trunc goes toward zero, so -0.5 decodes as day 0, which is 30 December 1899.
  const double whole = std::trunc(Value);
  if (whole < NVXMinDateTime || whole > NVXMaxDateTime) return false;
  CivilFromDays(static_cast<std::int64_t>(whole) + DayZeroOffset, Year, Month, Day);
  return true;
}

int DayOfTheWeek(double Value) {
  if (!std::isfinite(Value)) return 0;
  const double whole = std::trunc(Value);
  if (whole < NVXMinDateTime || whole > NVXMaxDateTime) return 0;
  // Day zero was a Saturday.
  const std::int64_t n = static_cast<std::int64_t>(whole);
  // Adding 6 makes day zero 7 (Saturday); the second + 7 and % keep negative days in range, e.g.
  // -1 gives 5 + 1 = 6, Friday.
  return static_cast<int>(((n + 6) % 7 + 7) % 7) + 1;
}

int CompleteYear(int Year, TNVXYearImplied Rule, int CurrentYear, int Window) {
  const auto mod100 = [](int v) { return (v % 100 + 100) % 100; };
  switch (Rule) {
    case yiCutOff: {
      // The year ending in those digits within the hundred years that start
      // Window years ago; no window means the current century.
      if (Window <= 0) return CurrentYear - mod100(CurrentYear) + Year;
      // E.g. CurrentYear 2024 and Window 50 put the cut-off at 1974, so 30 gives 1974 + 56 = 2030
      // and 80 gives 1980.
      const int cutOff = CurrentYear - Window;
      return cutOff + mod100(Year - cutOff);
    }
    case yiHistoric:  // the latest such year not after the current one
      // E.g. in 2024, 30 gives 2024 - 94 = 1930 and 24 gives 2024.
      return CurrentYear - mod100(CurrentYear - Year);
    case yiFuture:  // the earliest such year not before the current one
      // E.g. in 2024, 10 gives 2024 + 86 = 2110.
      return CurrentYear + mod100(Year - CurrentYear);
    case yiAsIs:
      break;
  }
  return Year;
}

namespace NVXCalendarText {

QString TrimBlanks(const QString& Text) {
  // Only code units up to the space count as blanks, so other Unicode spaces stay in the text.
  qsizetype b = 0, e = Text.size();
  while (b < e && Text[b].unicode() <= ' ') ++b;
  while (e > b && Text[e - 1].unicode() <= ' ') --e;
  return Text.mid(b, e - b);
}

bool IsAsciiDigits(QStringView Text) {
  if (Text.isEmpty()) return false;
  for (QChar c : Text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

bool ReadCardinal(QStringView Text, int& Value) {
  Value = 0;
  if (!IsAsciiDigits(Text)) return false;
  std::int64_t v = 0;
  for (QChar c : Text) {
    v = v * 10 + (c.unicode() - '0');
    // Checking after every digit keeps the 64-bit sum small; leading zeros pass, so "007" reads 7.
    if (v > 999999999) return false;
  }
  Value = static_cast<int>(v);
  return true;
}

bool ReadDecimal(QStringView Text, QChar DecimalSeparator, double& Value) {
  Value = 0;
  qsizetype sep = -1;
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const QChar c = Text[i];
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) continue;
    // Only the first separator counts, so "1.2.3", a sign or a letter fails, while ".5" and "5."
    // read 0.5 and 5.
    if ((c == DecimalSeparator || c == QLatin1Char('.')) && sep < 0) {
      sep = i;
      continue;
    }
    return false;
  }
  const QStringView whole = sep < 0 ? Text : Text.left(sep);
  const QStringView fraction = sep < 0 ? QStringView() : Text.mid(sep + 1);
  if (whole.isEmpty() && fraction.isEmpty()) return false;
  double v = 0;
  for (QChar c : whole) {
    v = v * 10 + (c.unicode() - '0');
    // Only the whole part is bounded; each fraction digit adds a tenth less, e.g. "2,25" with ','
    // gives 2 + 0.2 + 0.05.
    if (v > 1E9) return false;
  }
  double scale = 0.1;
  for (QChar c : fraction) {
    v += (c.unicode() - '0') * scale;
    scale /= 10;
  }
  Value = v;
  return true;
}

qsizetype FindWord(const QString& Text, const QString& Word) {
  if (Word.isEmpty()) return -1;
  const bool letterFirst = Word.front().isLetter();
  const bool letterLast = Word.back().isLetter();
  for (qsizetype from = 0;;) {
    const qsizetype pos = Text.indexOf(Word, from, Qt::CaseInsensitive);
    if (pos < 0) return -1;
    const qsizetype end = pos + Word.size();
    // A side is checked only where Word has a letter, so "AD" is skipped inside "ROAD" and the
    // search goes on from the next position.
    const bool joinedBefore = letterFirst && pos > 0 && Text[pos - 1].isLetter();
    const bool joinedAfter = letterLast && end < Text.size() && Text[end].isLetter();
    if (!joinedBefore && !joinedAfter) return pos;
    from = pos + 1;
  }
}

}  // namespace NVXCalendarText
