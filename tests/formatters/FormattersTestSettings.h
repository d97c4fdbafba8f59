#pragma once
// Settings records the formatter tests build for themselves, so that no
// test depends on the machine's locale.

#include "NVX.Formatters.h"

inline TFormatSettings UsSettings() {
  return TFormatSettings{};
}

inline TFormatSettings EuroSettings() {
  TFormatSettings S;
  S.DecimalSeparator = QLatin1Char(',');
  S.ThousandSeparator = QLatin1Char('.');
  return S;
}

// Makes the process-wide record a known one for the life of a test.
class ProcessSettingsGuard {
 public:
  explicit ProcessSettingsGuard(const TFormatSettings& S) : FSaved(FormatSettings()) {
    FormatSettings() = S;
  }
  ~ProcessSettingsGuard() { FormatSettings() = FSaved; }

 private:
  TFormatSettings FSaved;
};
