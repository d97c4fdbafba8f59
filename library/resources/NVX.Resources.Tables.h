#pragma once
// Shared storage of the text dictionaries: a text is kept under
// key = language ordinal * 1000 + text id.

#include <QString>
#include <span>
#include <unordered_map>

#include "NVX.Globals.h"

struct TNVXTextEntry {
  int Id;
  const char16_t* Text;
};

// The translations of one language.
struct TNVXLanguageTexts {
  TNVXLanguage Language;
  std::span<const TNVXTextEntry> Entries;
};

constexpr int NVXTextKey(TNVXLanguage Language, int Id) {
  return static_cast<int>(Language) * 1000 + Id;
}

// English texts (one per id, in id order) under key = id, then every
// translation under its language's key; a later entry replaces an earlier one.
void NVXFillTexts(std::unordered_map<int, QString>& Strings,
                  std::span<const char16_t* const> English,
                  std::span<const TNVXLanguageTexts> Translations);

// The text of Id in Language, else the English text, else empty text.
QString NVXLookupText(const std::unordered_map<int, QString>& Strings, TNVXLanguage Language,
                      int Id);
