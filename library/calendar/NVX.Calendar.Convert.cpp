/*
 * Converts date-time values to eight-digit compact text and back, and measures the span between
 * two date-times in a chosen unit, using the shared decode, encode and digit-reading helpers.
 */
#include "NVX.Calendar.Convert.h"

#include <cmath>

#include "NVX.Calendar.Tools.h"
#include "NVX.Math.FPU.h"

using namespace NVXCalendarText;

QString DateToCompactText(double Value) {
  int year, month, day;
  if (!TryDecodeDate(Value, year, month, day)) return QString();
  return QStringLiteral("%1%2%3")
      .arg(year, 4, 10, QLatin1Char('0'))
      .arg(month, 2, 10, QLatin1Char('0'))
      .arg(day, 2, 10, QLatin1Char('0'));
}

double CompactTextToDate(const QString& Text) {
  const QString text = TrimBlanks(Text);
  // After trimming, text that is not exactly eight ASCII digits, such as seven digits or digits
  // with a separator, gives 0.
  if (text.size() != 8 || !IsAsciiDigits(text)) return 0;
  int year, month, day;
  double value;
  if (!ReadCardinal(QStringView(text).left(4), year) ||
      !ReadCardinal(QStringView(text).mid(4, 2), month) ||
      !ReadCardinal(QStringView(text).mid(6, 2), day) || !TryEncodeDate(year, month, day, value))
    return 0;
  return value;
}

Extended DateTimeDifference(double From, double To, TNVXTimeUnit Unit) {
  static constexpr Extended MSecsPerUnit[] = {86400000.0L, 3600000.0L, 60000.0L, 1000.0L};
  const Extended days = CheckedSub(static_cast<Extended>(To), static_cast<Extended>(From));
  // The difference is made into whole milliseconds before dividing, so 0.5 days gives 43200000 ms,
  // which is 12 in tuHours.
  const Extended ms = std::round(days * 86400000.0L);
  const int unit = Unit >= tuDays && Unit <= tuSeconds ? Unit : tuDays;
  return CheckedDiv(ms, MSecsPerUnit[unit]);
}
