// The lenient date and time readers under every year rule: no crash, and a
// date or time written by the writers reads back to the same day or time.

#include <cmath>

#include "FuzzCommon.h"
#include "NVX.Calendar.Globals.h"
#include "NVX.Calendar.HMS.h"
#include "NVX.Calendar.YMD.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  const std::uint8_t Flags = Data[0];
  TFormatSettings S = FuzzSettings(Flags);
  static const char* const Patterns[] = {"m/d/yyyy", "d/m/yyyy", "yyyy/m/d", "dd.mm.yyyy"};
  S.ShortDateFormat = QString::fromLatin1(Patterns[(Flags >> 2) % 4]);
  if (S.ShortDateFormat.contains(QLatin1Char('.'))) S.DateSeparator = QLatin1Char('.');
  const TNVXYearImplied Rules[] = {yiCutOff, yiHistoric, yiFuture, yiAsIs};
  const TNVXYearImplied Rule = Rules[(Flags >> 4) % 4];
  const QString Text = FuzzText(Data + 1, Size - 1);
  // A fixed clock: 15 March 2023, 10:30.
  const TNVXFixedClock Clock(45000.4375);
  const TNVXDateStrings DateWords = TNVXDateStrings::Defaults();
  const TNVXTimeStrings TimeWords = TNVXTimeStrings::Defaults();

  double Day = 0;
  if (TryTextToDate(Text, S, DateWords, Rule, Day, Clock)) {
    FUZZ_CHECK(std::isfinite(Day) && Day == std::trunc(Day), Text);
    const QString Written = DateToText(Day, S, DateWords, false, false, Clock);
    double Back = 0;
    // Four-digit years are taken as written by every rule.
    FUZZ_CHECK(!Written.isEmpty(), Text);
    FUZZ_CHECK(TryTextToDate(Written, S, DateWords, yiAsIs, Back, Clock) && Back == Day,
               Text + " -> " + Written);
  }

  double Time = 0;
  if (TryTextToTime(Text, S, TimeWords, Flags & 64, Time, Clock)) {
    FUZZ_CHECK(std::isfinite(Time) && Time >= 0 && Time < 1, Text);
    const QString Written =
        TimeToText(Time, S, TimeWords, false, false, td24Hour, tlHourMinSecMSec);
    double Back = 0;
    FUZZ_CHECK(TryTextToTime(Written, S, TimeWords, false, Back, Clock), Text + " -> " + Written);
    FUZZ_CHECK(std::fabs(Back - Time) <= 0.0006 / 86400, Text + " -> " + Written);
  }
  return 0;
}
