#pragma once
// Times of day: the hour-minute-second record, the lenient time reader and
// the time writer.

#include <QString>

#include "NVX.Calendar.Globals.h"
#include "NVX.Formatters.h"

struct TNVXHMS {
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int Millisecond = 0;

  bool IsValid() const;
  // The fraction of a day; false (Value 0) when a part is out of range.
  bool ToTime(double& Value) const;
  // The time of day of a value: the fraction of its magnitude, to the
  // nearest millisecond (a fraction that rounds up to a whole day gives
  // 00:00). An empty record for a value that is not finite.
  static TNVXHMS FromTime(double Value);

  friend bool operator==(const TNVXHMS&, const TNVXHMS&) = default;
};

// Reads a time of day leniently: the time words, "+h" / "-h" hours from now,
// morning and afternoon markers (with AMPMAllowFirst also the first letter of
// the settings' markers alone), digits only or parts with separators. Value
// is the fraction of a day, or 0 when the text is not a time (the result is
// then false). Never throws.
bool TryTextToTime(const QString& Text, const TFormatSettings& Settings,
                   const TNVXTimeStrings& Strings, bool AMPMAllowFirst, double& Value,
                   const TNVXClock& Clock = SystemClock());
double TextToTime(const QString& Text, const TFormatSettings& Settings,
                  const TNVXTimeStrings& Strings, bool AMPMAllowFirst,
                  const TNVXClock& Clock = SystemClock());

// Writes the time of day of Value. Empty text for a fraction below one
// millisecond with BlankWhenZero and for a value that is not finite. Never
// throws.
QString TimeToText(double Value, const TFormatSettings& Settings, const TNVXTimeStrings& Strings,
                   bool BlankWhenZero, bool UseRelative, TNVXTimeDisplay Display,
                   TNVXTimeLayout Layout);
