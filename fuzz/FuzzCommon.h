#pragma once
// Shared pieces of the fuzz targets: the input as text, the settings a
// target runs with, and a check that stops the run with a message.

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "NVX.Formatters.h"

// Stops the run: libFuzzer then saves the input that led here.
#define FUZZ_CHECK(Condition, Text)                                \
  do {                                                             \
    if (!(Condition)) {                                            \
      std::fprintf(stderr, "check failed: %s\n  %s\n", #Condition, \
                   QString(Text).toUtf8().constData());            \
      std::abort();                                                \
    }                                                              \
  } while (0)

inline QString FuzzText(const std::uint8_t* Data, std::size_t Size) {
  return QString::fromUtf8(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
}

// Settings picked by a flag byte: "." and ",", "," and ".", or "," and a
// blank (the locales a user is likely to run under).
inline TFormatSettings FuzzSettings(std::uint8_t Flag) {
  TFormatSettings S;
  switch (Flag % 3) {
    case 1:
      S.DecimalSeparator = QLatin1Char(',');
      S.ThousandSeparator = QLatin1Char('.');
      break;
    case 2:
      S.DecimalSeparator = QLatin1Char(',');
      S.ThousandSeparator = QLatin1Char(' ');
      break;
    default:
      break;
  }
  return S;
}
