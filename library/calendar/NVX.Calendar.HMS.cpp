/*
 * Converts between times of day and day fractions through the TNVXHMS record, and reads and writes
 * time text. TryTextToTime first tries the configured words and relative hours. It then
 * lower-cases the text, cuts out a morning or afternoon marker, and reads the rest as bare digits
 * or as separated parts, adjusting the hour for the marker and validating through ToTime.
 * TimeToText splits a value with FromTime and builds the hour, minutes, optional seconds and
 * milliseconds, and the marker.
 */
#include "NVX.Calendar.HMS.h"

#include <QStringList>
#include <cmath>
#include <cstdint>

#include "NVX.Calendar.Tools.h"

using namespace NVXCalendarText;

bool TNVXHMS::IsValid() const {
  return Hour >= 0 && Hour <= 23 && Minute >= 0 && Minute <= 59 && Second >= 0 && Second <= 59 &&
         Millisecond >= 0 && Millisecond <= 999;
}

bool TNVXHMS::ToTime(double& Value) const {
  Value = 0;
  if (!IsValid()) return false;
  // Working in int64 milliseconds, 23:59:59.999 becomes 86399999, which divides to just under one
  // day.
  const std::int64_t ms =
      ((static_cast<std::int64_t>(Hour) * 60 + Minute) * 60 + Second) * 1000 + Millisecond;
  Value = static_cast<double>(ms) / NVXMSecsPerDay;
  return true;
}

TNVXHMS TNVXHMS::FromTime(double Value) {
  TNVXHMS result;
  if (!std::isfinite(Value)) return result;
  const double magnitude = std::fabs(Value);
  // Only the fraction of the magnitude counts, so -1.25 gives the same 06:00 as 1.25.
  const double fraction = magnitude - std::floor(magnitude);
  auto ms = static_cast<std::int64_t>(std::llround(fraction * NVXMSecsPerDay));
  // A fraction within half a millisecond of a whole day rounds to 86400000, which would give hour
  // 24, so it wraps to midnight.
  if (ms >= static_cast<std::int64_t>(NVXMSecsPerDay)) ms = 0;
  result.Millisecond = static_cast<int>(ms % 1000);
  ms /= 1000;
  result.Second = static_cast<int>(ms % 60);
  ms /= 60;
  result.Minute = static_cast<int>(ms % 60);
  result.Hour = static_cast<int>(ms / 60);
  return result;
}

namespace {

enum class TMarker { None, Morning, Afternoon };

bool Equal(const QString& Text, const QString& Word) {
  return !Word.isEmpty() && Text.compare(Word, Qt::CaseInsensitive) == 0;
}

std::int64_t MSecsOfDay(const TNVXHMS& T) {
  return ((static_cast<std::int64_t>(T.Hour) * 60 + T.Minute) * 60 + T.Second) * 1000 +
         T.Millisecond;
}

// "+h" / "-h": hours from now, to the millisecond and within the day.
bool ReadRelativeHours(const QString& Text, const TFormatSettings& Settings, double Now,
                       double& Value) {
  if (Text.size() < 2 || (Text[0] != QLatin1Char('+') && Text[0] != QLatin1Char('-'))) return false;
  double hours;
  if (!ReadDecimal(TrimBlanks(Text.mid(1)), Settings.DecimalSeparator, hours)) return false;
  const auto day = static_cast<std::int64_t>(NVXMSecsPerDay);
  auto shift = static_cast<std::int64_t>(std::llround(hours * 3600000.0)) % day;
  if (Text[0] == QLatin1Char('-')) shift = -shift;
  // The double modulo keeps the sum within one day even when it is negative. For example, at 01:00
  // the text "-3" gives 3600000 - 10800000 = -7200000, which wraps to 79200000, or 22:00.
  const std::int64_t ms = ((MSecsOfDay(TNVXHMS::FromTime(Now)) + shift) % day + day) % day;
  Value = static_cast<double>(ms) / NVXMSecsPerDay;
  return true;
}

// Cuts the first marker found out of the (lower-cased) text.
TMarker CutMarker(QString& Text, const TFormatSettings& Settings, bool AllowFirst) {
  // Each list holds the three fixed spellings, then the settings' own marker in lower case and,
  // with AllowFirst, its first letter alone.
  const auto candidates = [&](const QString& Own, const char* A, const char* B, const char* C) {
    QStringList list = {QLatin1String(A), QLatin1String(B), QLatin1String(C)};
    const QString own = Own.toLower();
    if (!own.isEmpty()) {
      list << own;
      if (AllowFirst) list << own.left(1);
    }
    return list;
  };
  const QStringList morning = candidates(Settings.TimeAMString, "am", "a.m.", "a.m");
  const QStringList afternoon = candidates(Settings.TimePMString, "pm", "p.m.", "p.m");
  // Morning markers are tried before afternoon ones, each list in order, so the first listed
  // spelling found anywhere in the text wins.
  for (const QString& marker : morning) {
    const qsizetype pos = Text.indexOf(marker);
    if (pos >= 0) {
      Text.remove(pos, marker.size());
      return TMarker::Morning;
    }
  }
  for (const QString& marker : afternoon) {
    const qsizetype pos = Text.indexOf(marker);
    if (pos >= 0) {
      Text.remove(pos, marker.size());
      return TMarker::Afternoon;
    }
  }
  return TMarker::None;
}

bool ReadDigitsOnly(QStringView Text, TNVXHMS& Time) {
  const qsizetype n = Text.size();
  // The number of digits decides the split: up to two are the hour, three or four add minutes
  // ("0930" is 09:30), five or six add seconds, and seven or more take up to three more digits as
  // milliseconds.
  if (n <= 2) return ReadCardinal(Text, Time.Hour);
  if (n <= 4)
    return ReadCardinal(Text.left(2), Time.Hour) && ReadCardinal(Text.mid(2), Time.Minute);
  if (!ReadCardinal(Text.left(2), Time.Hour) || !ReadCardinal(Text.mid(2, 2), Time.Minute) ||
      !ReadCardinal(Text.mid(4, 2), Time.Second))
    return false;
  return n < 7 || ReadCardinal(Text.mid(6, 3), Time.Millisecond);
}

// Seconds with an optional fraction that gives the milliseconds.
bool ReadSeconds(QStringView Text, QChar DecimalSeparator, TNVXHMS& Time) {
  qsizetype sep = Text.indexOf(DecimalSeparator);
  if (sep < 0) sep = Text.indexOf(QLatin1Char('.'));
  if (sep < 0) return ReadCardinal(Text, Time.Second);
  const QStringView fraction = Text.mid(sep + 1);
  if (!ReadCardinal(Text.left(sep), Time.Second)) return false;
  if (fraction.isEmpty()) return true;
  if (!IsAsciiDigits(fraction)) return false;
  // The first three digits are the milliseconds.
  const QString padded = fraction.left(3).toString().leftJustified(3, QLatin1Char('0'));
  return ReadCardinal(padded, Time.Millisecond);
}

bool ReadParts(QString Text, const TFormatSettings& Settings, TNVXHMS& Time) {
  const QChar sep = Settings.TimeSeparator;
  for (QChar& c : Text)
    if (c == QLatin1Char(':') || c == QLatin1Char(' ')) c = sep;
  QStringList parts = Text.split(sep, Qt::SkipEmptyParts);
  // With "." as both time and decimal separator a fourth part is the fraction.
  if (parts.size() == 4 && sep == Settings.DecimalSeparator) {
    parts[2] += sep + parts[3];
    parts.removeLast();
  }
  if (parts.isEmpty() || parts.size() > 3) return false;
  if (!ReadCardinal(parts[0], Time.Hour)) return false;
  if (parts.size() >= 2 && !ReadCardinal(parts[1], Time.Minute)) return false;
  return parts.size() < 3 || ReadSeconds(parts[2], Settings.DecimalSeparator, Time);
}

}  // namespace

bool TryTextToTime(const QString& Text, const TFormatSettings& Settings,
                   const TNVXTimeStrings& Strings, bool AMPMAllowFirst, double& Value,
                   const TNVXClock& Clock) {
  Value = 0;
  QString text = TrimBlanks(Text);
  if (text.isEmpty()) return false;
  if (Equal(text, Strings.StrNoon)) return TNVXHMS{12, 0, 0, 0}.ToTime(Value);
  // Midnight succeeds with Value left at 0.
  if (Equal(text, Strings.StrMidnight)) return true;
  const double now = Clock.Now();
  if (Equal(text, Strings.StrNow)) {
    return std::isfinite(now) && TNVXHMS::FromTime(now).ToTime(Value);
  }
  // Relative hours are tried only when the clock time is finite; text that does not start with a
  // sign falls through to the absolute readers.
  if (std::isfinite(now) && ReadRelativeHours(text, Settings, now, Value)) return true;

  text = text.toLower();
  const TMarker marker = CutMarker(text, Settings, AMPMAllowFirst);
  text = TrimBlanks(text);
  if (text.isEmpty()) return false;

  TNVXHMS time;
  const bool read =
      IsAsciiDigits(text) ? ReadDigitsOnly(text, time) : ReadParts(text, Settings, time);
  if (!read) return false;
  // "3 pm" becomes 15, "12 am" becomes 0 and "12 pm" stays 12; an hour of 24 with all other parts
  // zero is read as midnight.
  if (marker == TMarker::Afternoon && time.Hour < 12) time.Hour += 12;
  if (marker == TMarker::Morning && time.Hour == 12) time.Hour = 0;
  if (time.Hour == 24 && time.Minute == 0 && time.Second == 0 && time.Millisecond == 0)
    time.Hour = 0;
  // ToTime rejects anything still out of range, such as minute 75 or hour 25.
  return time.ToTime(Value);
}

double TextToTime(const QString& Text, const TFormatSettings& Settings,
                  const TNVXTimeStrings& Strings, bool AMPMAllowFirst, const TNVXClock& Clock) {
  double value;
  // A failed read yields 0, the same value as midnight.
  return TryTextToTime(Text, Settings, Strings, AMPMAllowFirst, value, Clock) ? value : 0;
}

QString TimeToText(double Value, const TFormatSettings& Settings, const TNVXTimeStrings& Strings,
                   bool BlankWhenZero, bool UseRelative, TNVXTimeDisplay Display,
                   TNVXTimeLayout Layout) {
  if (!std::isfinite(Value)) return QString();
  const double magnitude = std::fabs(Value);
  // A time part below 1/86400000 of a day counts as zero.
  if (BlankWhenZero && magnitude - std::floor(magnitude) < 1 / NVXMSecsPerDay) return QString();
  const TNVXHMS t = TNVXHMS::FromTime(Value);
  if (UseRelative && t.Minute == 0 && t.Second == 0 && t.Millisecond == 0) {
    if (t.Hour == 0 && !Strings.StrMidnight.isEmpty()) return Strings.StrMidnight;
    if (t.Hour == 12 && !Strings.StrNoon.isEmpty()) return Strings.StrNoon;
  }
  const bool twelveHour = Display == tdAMPM || Display == tdSpaceAMPM;
  // Hours 13 to 23 become 1 to 11, while 0 and 12 stay as they are, so 00:30 shows as "0:30" with
  // the morning marker.
  const int hour = twelveHour && t.Hour > 12 ? t.Hour - 12 : t.Hour;
  const QChar sep = Settings.TimeSeparator;
  const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
  QString text = QString::number(hour) + sep + two(t.Minute);
  switch (Layout) {
    case tlHourMin:
      break;
    case tlHourMinSec:
      text += sep + two(t.Second);
      break;
    case tlHourMinSecMSec:
      text += sep + two(t.Second) + Settings.DecimalSeparator +
              QStringLiteral("%1").arg(t.Millisecond, 3, 10, QLatin1Char('0'));
      break;
  }
  if (twelveHour) {
    // The marker follows the 24-hour value, so 12:00 takes the afternoon string.
    const QString& marker = t.Hour >= 12 ? Settings.TimePMString : Settings.TimeAMString;
    if (Display == tdSpaceAMPM && !marker.isEmpty()) text += QLatin1Char(' ');
    text += marker;
  }
  return text;
}
