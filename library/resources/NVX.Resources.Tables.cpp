#include "NVX.Resources.Tables.h"

#include <string>

namespace {

// The tables are static data that lives as long as the program: the texts
// refer to it in place instead of each being copied to the heap at start-up.
QString StaticText(const char16_t* Text) {
  return QString::fromRawData(reinterpret_cast<const QChar*>(Text),
                              static_cast<qsizetype>(std::char_traits<char16_t>::length(Text)));
}

}  // namespace

void NVXFillTexts(std::unordered_map<int, QString>& Strings,
                  std::span<const char16_t* const> English,
                  std::span<const TNVXLanguageTexts> Translations) {
  std::size_t count = Strings.size() + English.size();
  for (const TNVXLanguageTexts& language : Translations) count += language.Entries.size();
  Strings.reserve(count);
  for (std::size_t id = 0; id < English.size(); ++id)
    Strings.insert_or_assign(static_cast<int>(id), StaticText(English[id]));
  for (const TNVXLanguageTexts& language : Translations)
    for (const TNVXTextEntry& entry : language.Entries)
      Strings.insert_or_assign(NVXTextKey(language.Language, entry.Id), StaticText(entry.Text));
}

QString NVXLookupText(const std::unordered_map<int, QString>& Strings, TNVXLanguage Language,
                      int Id) {
  QString value;
  // An id outside a language's block would read another language's text.
  if (Id < 0 || Id >= 1000) return value;
  // A language outside the enumeration has no texts of its own (and its key
  // might not fit an int).
  const bool known = Language >= elEnglishInt && Language <= elUSER;
  if (auto it = known ? Strings.find(NVXTextKey(Language, Id)) : Strings.end(); it != Strings.end())
    value = it->second;
  if (Language != elEnglishInt && value.isEmpty())
    if (auto it = Strings.find(Id); it != Strings.end()) value = it->second;
  return value;
}
