/*
 * Reads and writes dates as whole-day date-time values, and keeps a year-month-day record whose
 * setters drop a stored day of week. TryTextToDate trims the text, takes today from Clock, and
 * tries relative words and "+n" or "-n" first. Otherwise it cuts an era marker and a day name,
 * then reads either a plain digit run by position or separated numbers in the order of the short
 * date format, completing short years by the year rule. TryEncodeDate checks every reading last,
 * so impossible days fail there. DateToText decodes a value and writes it as a relative word or
 * through FormatDatePattern.
 */
#include "NVX.Calendar.YMD.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "NVX.Calendar.Tools.h"

using namespace NVXCalendarText;

// Any new part may fall on another weekday, so the stored day of week becomes 0 until SetDOW is
// called again.
void TNVXYMD::SetYear(int Value) {
  FYear = Value;
  FDOW = 0;
}

void TNVXYMD::SetMonth(int Value) {
  FMonth = Value;
  FDOW = 0;
}

void TNVXYMD::SetDay(int Value) {
  FDay = Value;
  FDOW = 0;
}

bool TNVXYMD::IsValid() const {
  return IsValidDate(FYear, FMonth, FDay);
}

bool TNVXYMD::ToDateTime(double& Value) const {
  return TryEncodeDate(FYear, FMonth, FDay, Value);
}

// The record is emptied first, so a failed decode leaves no stale parts behind.
bool TNVXYMD::FromDateTime(double Value, TNVXYMD& Result) {
  Result = TNVXYMD();
  int y, m, d;
  if (!TryDecodeDate(Value, y, m, d)) return false;
  Result = TNVXYMD(y, m, d);
  Result.SetDOW(DayOfTheWeek(Value));
  return true;
}

namespace {

enum class TDateOrder { None, DayFirst, MonthFirst, YearFirst };

// The first d, m, y or e in the format decides the order, e.g. "yyyy/mm/dd" gives YearFirst and
// "dd.mm.yyyy" gives DayFirst; a format without these letters gives None.
TDateOrder OrderOf(const QString& ShortDateFormat) {
  for (QChar c : ShortDateFormat) {
    switch (c.toLower().unicode()) {
      case 'd':
        return TDateOrder::DayFirst;
      case 'm':
        return TDateOrder::MonthFirst;
      case 'y':
      case 'e':
        return TDateOrder::YearFirst;
      default:
        break;
    }
  }
  return TDateOrder::None;
}

enum class TEra { None, Before, Common };

// Everything the reader needs to know about "now".
struct TToday {
  double Date = 0;
  int Year = 0, Month = 0, Day = 0;
};

bool Equal(const QString& Text, const QString& Word) {
  return !Word.isEmpty() && Text.compare(Word, Qt::CaseInsensitive) == 0;
}

// Value stays untouched unless the candidate decodes within the years 1 to 9999.
bool AcceptDate(double Candidate, double& Value) {
  int y, m, d;
  if (!std::isfinite(Candidate) || !TryDecodeDate(Candidate, y, m, d)) return false;
  Value = Candidate;
  return true;
}

// "+n" / "-n": days from today; whole numbers within 1e-13 count as whole.
bool ReadRelativeDays(const QString& Text, const TFormatSettings& Settings, const TToday& Today,
                      double& Value) {
  if (Text.size() < 2 || (Text[0] != QLatin1Char('+') && Text[0] != QLatin1Char('-'))) return false;
  double n;
  if (!ReadDecimal(TrimBlanks(Text.mid(1)), Settings.DecimalSeparator, n)) return false;
  // ReadDecimal takes no sign, so n is never negative here; 2.99999999999999 snaps to 3 before the
  // floor.
  const double whole = std::round(n);
  if (std::fabs(n - whole) < 1E-13) n = whole;
  // A fraction is dropped toward the sign, so "+2.5" moves 2 days forward and "-2.5" moves 3 days
  // back.
  const double days = Text[0] == QLatin1Char('+') ? std::floor(n) : -std::ceil(n);
  return AcceptDate(Today.Date + days, Value);
}

// Removes the first era marker found; before-the-era markers win.
TEra CutEra(QString& Text, const TNVXDateStrings& Strings) {
  // FindWord returns -1 for an empty localized marker, and "BC" inside "BCE" is joined to a
  // letter, so each marker matches only as a whole word.
  const QString before[] = {QStringLiteral("BCE"), QStringLiteral("BC"), Strings.StrBCE};
  const QString common[] = {QStringLiteral("CE"), QStringLiteral("AD"), Strings.StrCE};
  for (const QString& marker : before) {
    const qsizetype pos = FindWord(Text, marker);
    if (pos >= 0) {
      Text.remove(pos, marker.size());
      return TEra::Before;
    }
  }
  for (const QString& marker : common) {
    const qsizetype pos = FindWord(Text, marker);
    if (pos >= 0) {
      Text.remove(pos, marker.size());
      return TEra::Common;
    }
  }
  return TEra::None;
}

template <class Names>
bool CutFirstName(QString& Text, const Names& List) {
  for (const QString& name : List) {
    const qsizetype pos = FindWord(Text, name);
    if (pos >= 0) {
      Text.remove(pos, name.size());
      return true;
    }
  }
  return false;
}

// Replaces the first month name found by its number; Where is the position
// of that number in the text, -1 when no name was found.
template <class Names>
bool ReplaceMonthName(QString& Text, const Names& List, qsizetype& Where) {
  // This uses plain indexOf, without FindWord's letter check. The first name in list order that
  // occurs wins, not the leftmost in the text. List needs 12 entries.
  Where = -1;
  for (int i = 0; i < 12; ++i) {
    const QString& name = List[i];
    if (name.isEmpty()) continue;
    const qsizetype pos = Text.indexOf(name, 0, Qt::CaseInsensitive);
    if (pos < 0) continue;
    const qsizetype end = pos + name.size();
    QString number = QString::number(i + 1);
    Where = pos;
    // Spaces keep the number apart from digits around it: "12Mar2024" becomes "12 3 2024", and
    // Where moves to the 3.
    if (pos > 0 && Text[pos - 1].isDigit()) {
      number.prepend(QLatin1Char(' '));
      ++Where;
    }
    if (end < Text.size() && Text[end].isDigit()) number.append(QLatin1Char(' '));
    Text.replace(pos, name.size(), number);
    return true;
  }
  return false;
}

struct TPart {
  QStringView Text;
  qsizetype Start;
};

// Splits at Separator; runs of separators count once and separators at the
// ends are dropped.
std::vector<TPart> SplitParts(const QString& Text, QChar Separator) {
  // Start is the offset in Text, which lets ReadNumbers find the part that held the month name.
  // The views point into Text, so Text must outlive them; e.g. "/12//3/" gives "12" at 1 and "3"
  // at 5.
  std::vector<TPart> parts;
  const qsizetype n = Text.size();
  for (qsizetype i = 0; i < n;) {
    if (Text[i] == Separator) {
      ++i;
      continue;
    }
    qsizetype j = i;
    while (j < n && Text[j] != Separator) ++j;
    parts.push_back({QStringView(Text).mid(i, j - i), i});
    i = j;
  }
  return parts;
}

// A year as written, its era applied or completed by the year rule.
int ResolveYear(int Year, qsizetype Digits, TEra Era, TNVXYearImplied Rule, const TToday& Today,
                int Window) {
  // The year before the era becomes 1 - Year, e.g. 1 BC gives 0 and 44 BC gives -43; both lie
  // below NVXMinYear, so TryEncodeDate rejects them.
  if (Era == TEra::Before) return Year > 0 ? 1 - Year : Year;
  // Digits is the written length, so "24" is completed by the rule while "024" stays year 24.
  if (Era == TEra::None && Digits < 3) return CompleteYear(Year, Rule, Today.Year, Window);
  return Year;
}

// A day and month in the current year; the historic and future rules move
// the year so that the date does not lie after (before) today.
int ImpliedYear(int Month, int Day, TEra Era, TNVXYearImplied Rule, const TToday& Today) {
  // E.g. with today at 15 June 2024, 20 December gives 2023 under yiHistoric, and 1 March gives
  // 2025 under yiFuture.
  int year = Today.Year;
  const bool later = Month > Today.Month || (Month == Today.Month && Day > Today.Day);
  const bool earlier = Month < Today.Month || (Month == Today.Month && Day < Today.Day);
  if (Rule == yiHistoric && later) --year;
  if (Rule == yiFuture && earlier) ++year;
  if (Era == TEra::Before) year = 1 - year;
  return year;
}

bool ReadDigitsOnly(const QString& Text, TDateOrder Order, TEra Era, TNVXYearImplied Rule,
                    const TToday& Today, int Window, int& Year, int& Month, int& Day) {
  const qsizetype n = Text.size();
  const QStringView t(Text);
  // Five or more digits hold a full date, e.g. "150624" day first gives day 15, month 6 and the
  // two-digit year 24, while "20240615" year first gives 15 June 2024.
  if (n >= 5) {
    QStringView d, m, y;
    switch (Order) {
      case TDateOrder::DayFirst:
        d = t.mid(0, 2), m = t.mid(2, 2), y = t.mid(4);
        break;
      case TDateOrder::MonthFirst:
        m = t.mid(0, 2), d = t.mid(2, 2), y = t.mid(4);
        break;
      default:
        y = t.left(n - 4), m = t.mid(n - 4, 2), d = t.right(2);
        break;
    }
    if (!ReadCardinal(d, Day) || !ReadCardinal(m, Month) || !ReadCardinal(y, Year)) return false;
    Year = ResolveYear(Year, y.size(), Era, Rule, Today, Window);
    return true;
  }
  // With three or four digits the last two form one part and None counts as day first, e.g. "1506"
  // gives day 15, month 6.
  if (n >= 3) {
    const QStringView last = t.right(2), rest = t.left(n - 2);
    const bool dayFirst = Order == TDateOrder::DayFirst || Order == TDateOrder::None;
    if (!ReadCardinal(dayFirst ? rest : last, Day) || !ReadCardinal(dayFirst ? last : rest, Month))
      return false;
  } else {
    // One or two digits are a day of the current month.
    if (!ReadCardinal(t, Day)) return false;
    Month = Today.Month;
  }
  Year = ImpliedYear(Month, Day, Era, Rule, Today);
  return true;
}

// Text is taken by value because the month name and separators are rewritten in this copy.
bool ReadNumbers(QString Text, const TFormatSettings& Settings, TDateOrder Order, TEra Era,
                 TNVXYearImplied Rule, const TToday& Today, int& Year, int& Month, int& Day) {
  qsizetype namedAt;
  // Long names are tried first, so "March" is not cut down to "3ch" by the short name "Mar".
  if (!ReplaceMonthName(Text, Settings.LongMonthNames, namedAt))
    ReplaceMonthName(Text, Settings.ShortMonthNames, namedAt);
  const QChar sep = Settings.DateSeparator;
  // Every listed punctuation mark becomes DateSeparator, so "15-06 2024" splits into three
  // numbers.
  for (QChar& c : Text) {
    switch (c.unicode()) {
      case '-':
      case ' ':
      case '/':
      case '\\':
      case '.':
      case ',':
        c = sep;
        break;
      default:
        break;
    }
  }
  const std::vector<TPart> parts = SplitParts(Text, sep);
  // A text made only of separators has no parts.
  if (parts.empty()) return false;
  // Text after a third number is ignored.
  const int count = static_cast<int>(std::min<std::size_t>(parts.size(), 3));
  int numbers[3] = {0, 0, 0};
  int named = -1;  // the number that was a month name
  for (int i = 0; i < count; ++i) {
    // Every kept part must be pure digits, so a leftover word fails the reading; namedAt -1 never
    // lies inside a part.
    if (!ReadCardinal(parts[i].Text, numbers[i])) return false;
    if (namedAt >= parts[i].Start && namedAt < parts[i].Start + parts[i].Text.size()) named = i;
  }
  // With no recognizable order both flags are set: a pair reads as day then month, a triple as
  // year, month, day.
  const bool dayBeforeMonth = Order == TDateOrder::DayFirst || Order == TDateOrder::None;
  const bool yearFirst = Order == TDateOrder::YearFirst || Order == TDateOrder::None;
  int yearAt = -1;
  if (named >= 0) {
    // A named month is the month wherever it stands; the other numbers keep
    // the order of the format.
    if (count == 1) return false;
    Month = numbers[named];
    // a and b are the two other positions in order: a named month at 0 gives 1 and 2, at 1 gives 0
    // and 2, at 2 gives 0 and 1.
    const int a = named == 0 ? 1 : 0;
    const int b = named == 2 ? 1 : 2;
    if (count == 2) {
      Day = numbers[a];
    } else {
      // E.g. "2024 Mar 15" with a day-first format becomes "2024 3 15": the day would be at 0, but
      // "2024" has four digits, so day and year swap to 15 and 2024.
      int dayAt = yearFirst ? b : a;
      yearAt = yearFirst ? a : b;
      // A number of three or more digits is no day.
      if (parts[dayAt].Text.size() > 2) std::swap(dayAt, yearAt);
      Day = numbers[dayAt];
    }
  } else if (count == 1) {
    Day = numbers[0];
    Month = Today.Month;
  } else if (count == 2) {
    Day = numbers[dayBeforeMonth ? 0 : 1];
    Month = numbers[dayBeforeMonth ? 1 : 0];
  } else {
    switch (Order) {
      case TDateOrder::DayFirst:
        Day = numbers[0], Month = numbers[1], yearAt = 2;
        break;
      case TDateOrder::MonthFirst:
        Month = numbers[0], Day = numbers[1], yearAt = 2;
        break;
      default:
        yearAt = 0, Month = numbers[1], Day = numbers[2];
        break;
    }
  }
  if (yearAt < 0) {
    Year = ImpliedYear(Month, Day, Era, Rule, Today);
    return true;
  }
  // The written length of the year part decides whether CompleteYear applies.
  Year = ResolveYear(numbers[yearAt], parts[yearAt].Text.size(), Era, Rule, Today,
                     Settings.TwoDigitYearCenturyWindow);
  return true;
}

}  // namespace

bool TryTextToDate(const QString& Text, const TFormatSettings& Settings,
                   const TNVXDateStrings& Strings, TNVXYearImplied YearImplied, double& Value,
                   const TNVXClock& Clock) {
  Value = 0;
  QString text = TrimBlanks(Text);
  if (text.isEmpty()) return false;

  TToday today;
  // Only the date of the clock matters; if it decodes outside 1 to 9999, no text is read.
  today.Date = std::floor(Clock.Now());
  if (!TryDecodeDate(today.Date, today.Year, today.Month, today.Day)) return false;

  // Equal never matches an empty localized word, so unset strings cannot catch text.
  if (Equal(text, Strings.StrToday)) return AcceptDate(today.Date, Value);
  if (Equal(text, Strings.StrYesterday)) return AcceptDate(today.Date - 1, Value);
  if (Equal(text, Strings.StrTomorrow)) return AcceptDate(today.Date + 1, Value);
  // The signed form is tried before separators are rewritten, since '-' would otherwise split the
  // text.
  if (ReadRelativeDays(text, Settings, today, Value)) return true;

  const TEra era = CutEra(text, Strings);
  // The day name is only removed and never checked against the date; long names go first for the
  // same prefix reason as month names.
  if (!CutFirstName(text, Settings.LongDayNames)) CutFirstName(text, Settings.ShortDayNames);
  text = TrimBlanks(text);
  // Text such as a lone day name leaves nothing to read.
  if (text.isEmpty()) return false;

  const TDateOrder order = OrderOf(Settings.ShortDateFormat);
  int year = 0, month = 0, day = 0;
  // A reading can still give month 13 or 30 February; TryEncodeDate then fails it.
  const bool read =
      IsAsciiDigits(text)
          ? ReadDigitsOnly(text, order, era, YearImplied, today, Settings.TwoDigitYearCenturyWindow,
                           year, month, day)
          : ReadNumbers(text, Settings, order, era, YearImplied, today, year, month, day);
  return read && TryEncodeDate(year, month, day, Value);
}

double TextToDate(const QString& Text, const TFormatSettings& Settings,
                  const TNVXDateStrings& Strings, TNVXYearImplied YearImplied,
                  const TNVXClock& Clock) {
  double value;
  // Zero is also the value of 30 December 1899, so callers that must tell the two apart use
  // TryTextToDate.
  return TryTextToDate(Text, Settings, Strings, YearImplied, value, Clock) ? value : 0;
}

QString FormatDatePattern(const QString& Pattern, int Year, int Month, int Day, int DOW,
                          const TFormatSettings& Settings) {
  QString out;
  const qsizetype n = Pattern.size();
  for (qsizetype i = 0; i < n;) {
    const QChar c = Pattern[i];
    // Quoted text is copied without its quotes; an unclosed quote copies the rest of the pattern.
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      const qsizetype close = Pattern.indexOf(c, i + 1);
      const qsizetype end = close < 0 ? n : close;
      out += Pattern.mid(i + 1, end - i - 1);
      i = end + 1;
      continue;
    }
    if (c == QLatin1Char('/')) {
      out += Settings.DateSeparator;
      ++i;
      continue;
    }
    const char16_t letter = c.toLower().unicode();
    if (letter != 'd' && letter != 'm' && letter != 'y' && letter != 'e') {
      out += c;
      ++i;
      continue;
    }
    // Letters are matched without regard to case, so "DD" and "dd" form one run.
    qsizetype run = 1;
    while (i + run < n && Pattern[i + run].toLower().unicode() == letter) ++run;
    i += run;
    switch (letter) {
      case 'd':
        // Three or more d's print a day name only when DOW is 1 to 7; otherwise they print the
        // two-digit day.
        if (run >= 3 && DOW >= 1 && DOW <= 7)
          out += run == 3 ? Settings.ShortDayNames[DOW - 1] : Settings.LongDayNames[DOW - 1];
        else
          out += run == 1 ? QString::number(Day) : QStringLiteral("%1").arg(Day, 2, 10, QChar('0'));
        break;
      case 'm':
        if (run >= 3 && Month >= 1 && Month <= 12)
          out +=
              run == 3 ? Settings.ShortMonthNames[Month - 1] : Settings.LongMonthNames[Month - 1];
        else
          out += run == 1 ? QString::number(Month)
                          : QStringLiteral("%1").arg(Month, 2, 10, QChar('0'));
        break;
      default:  // years ("e" is the year of the era)
        // E.g. 2024 writes "24" for "yy", year 5 writes "0005" for "yyyy", and "e" writes the year
        // without padding.
        if (run <= 2 && letter == 'y')
          out += QStringLiteral("%1").arg(Year % 100, 2, 10, QChar('0'));
        else
          out += QStringLiteral("%1").arg(Year, letter == 'y' ? 4 : 1, 10, QChar('0'));
        break;
    }
  }
  return out;
}

QString DateToText(double Value, const TFormatSettings& Settings, const TNVXDateStrings& Strings,
                   bool BlankWhenZero, bool UseRelative, const TNVXClock& Clock) {
  if (!std::isfinite(Value)) return QString();
  // Any value of magnitude below 1 lies in 30 December 1899, so that whole day stays blank.
  if (BlankWhenZero && std::fabs(Value) < 1) return QString();
  int year, month, day;
  if (!TryDecodeDate(Value, year, month, day)) return QString();
  if (UseRelative) {
    const double now = Clock.Now();
    // E.g. a Value of 45000.7 with a now of 44999.2 gives an offset of 1, so the word for tomorrow
    // is chosen.
    const double offset = std::trunc(Value) - std::floor(now);
    const QString& word = offset == 0    ? Strings.StrToday
                          : offset == -1 ? Strings.StrYesterday
                          : offset == 1  ? Strings.StrTomorrow
                                         : QString();
    // A clock that is not finite or an empty word falls back to the short date format.
    if (std::isfinite(now) && !word.isEmpty()) return word;
  }
  return FormatDatePattern(Settings.ShortDateFormat, year, month, day, DayOfTheWeek(Value),
                           Settings);
}
