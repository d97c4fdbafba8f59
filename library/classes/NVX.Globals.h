#pragma once
// Types and enumerations shared by the whole library.

#include <cstdint>

// Every value the calculator computes, shows and stores.
using Extended = long double;

enum TNVXLanguage : int {
  elEnglishInt,
  elEnglishUS,
  elBrazPort,
  elChineseSimplified,
  elCzech,
  elDanish,
  elFinnish,
  elFrench,
  elGerman,
  elNorwegian,
  elPolish,
  elRussian,
  elSpanish,
  elSwedish,
  elUSER
};
constexpr int NVXLanguageCount = elUSER + 1;

// The language every library object starts with; nothing in the program changes it.
extern TNVXLanguage NVXDefaultLanguage;

enum TNVXCurrencyFormat : std::uint8_t {
  cfSymbolValue,
  cfValueSymbol,
  cfSymbolSpaceValue,
  cfValueSpaceSymbol,
  cfUnknown
};

enum TNegativeCurrencyFormat : std::uint8_t {
  ncfBracketsSymbolValue,
  ncfNegativeSymbolValue,
  ncfSymbolNegativeValue,
  ncfSymbolValueNegative,
  ncfBracketsValueSymbol,
  ncfNegativeValueSymbol,
  ncfValueNegativeSymbol,
  ncfValueSymbolNegative,
  ncfNegativeValueSpaceSymbol,
  ncfNegativeSymbolSpaceValue,
  ncfValueSpaceSymbolNegative,
  ncfSymbolSpaceValueNegative,
  ncfSymbolSpaceNegativeValue,
  ncfValueNegativeSpaceSymbol,
  ncfBracketsSymbolSpaceValue,
  ncfBracketsValueSpaceSymbol,
  ncfUnknown
};

enum TNVXWhenZero { wzDisplayZero, wzDisplayBlank };

// Digit grouping of hexadecimal and binary texts.
enum TNVXGrouping { egNone, egByte, egWord, egDWord };
