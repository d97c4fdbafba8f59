// Lookup rules shared by the text dictionaries: key per language, fallback
// to international English, and the OnGetName override.

#include <gtest/gtest.h>

#include "NVX.Resources.Colors.h"
#include "NVX.Resources.Globals.h"
#include "NVX.Resources.Math.h"

// elEnglishInt and elEnglishUS have separate entries, as "colour" and "color" show. Where
// elEnglishUS has no entry, as for egtEmpty, the lookup returns the elEnglishInt text.
TEST(GlobalStrings, TranslationsAndFallback) {
  TNVXGlobalStrings dict;
  EXPECT_EQ(dict.GetName(elEnglishInt, egtColor), u"colour");
  EXPECT_EQ(dict.GetName(elEnglishUS, egtColor), u"color");
  EXPECT_EQ(dict.GetName(elEnglishUS, egtColors), u"colors");
  // Missing translations fall back to the English text.
  EXPECT_EQ(dict.GetName(elEnglishUS, egtEmpty), u"<empty>");
  // egtOK comes back the same in German and in English, while egtEmpty has a German entry of its
  // own.
  EXPECT_EQ(dict.GetName(elGerman, egtOK), u"OK");
  EXPECT_EQ(dict.GetName(elGerman, egtEmpty), u"<leer>");
  // The user language has no texts of its own.
  EXPECT_EQ(dict.GetName(elUSER, egtFieldIsNull), u"Field is Null");
  // The overload without a language is expected to give the English text.
  EXPECT_EQ(dict.GetName(egtPointerMustBeNil), u"Pointer must be nil");
}

// Swedish and Finnish give English wording here too; the Nordic test further down shows which of
// these ids those tables hold themselves.
TEST(MathStrings, TranslationsAndFallback) {
  TNVXMathStrings dict;
  EXPECT_EQ(dict.GetName(elEnglishInt, emtDivideByZero), u"Division by Zero");
  EXPECT_EQ(dict.GetName(elSwedish, emtDivideByZero), u"Division by Zero");
  EXPECT_EQ(dict.GetName(elSwedish, emtNotDefinedForValue), u"Not defined for that value");
  EXPECT_EQ(dict.GetName(elFinnish, emtVectorTooSmall), u"Vector too small");
  // The US text capitalises "Negative Power", while the Nordic test expects "negative power" for
  // the same id, so the two come from different entries.
  EXPECT_EQ(dict.GetName(elEnglishUS, emtZeroToNegPower), u"Cannot Raise 0 to a Negative Power");
  EXPECT_EQ(dict.GetName(elUSER, emtInvalidXtoY), u"Invalid XtoY");
  // The expected text has a carriage return inside it, and the comparison is exact, so that
  // separator is part of the text.
  EXPECT_EQ(dict.GetName(emtMatrixMult),
            u"Number of Columns in X does not equal\rthe Number of Rows in Y");
}

// Both address comparisons require GlobalStrings() and MathStrings() to hand back the same object
// on every call, which the Get...Text helpers read from.
TEST(ProcessWideLookup, UsesOneDictionary) {
  EXPECT_EQ(GetGlobalText(egtFieldIsNull), u"Field is Null");
  EXPECT_EQ(GetGlobalTextIn(elEnglishUS, egtColor), u"color");
  EXPECT_EQ(GetMathText(emtValueGZero), u"Value must be > 0");
  EXPECT_EQ(GetMathTextIn(elSwedish, emtShapeTooSmall), u"Shape too small");
  EXPECT_EQ(&GlobalStrings(), &GlobalStrings());
  EXPECT_EQ(&MathStrings(), &MathStrings());
}

// The handler rewrites only egtYes, for every language. egtNo must still equal what the
// process-wide dictionary gives, and that dictionary has no handler, so leaving Value alone keeps
// the looked-up text.
TEST(GlobalStrings, OnGetNameHasTheLastWord) {
  TNVXGlobalStrings dict;
  TNVXGlobalStrings* seenSender = nullptr;
  dict.OnGetName = [&](TNVXGlobalStrings* Sender, TNVXLanguage, TNVXResGlobal Id, QString& Value) {
    seenSender = Sender;
    if (Id == egtYes) Value = QStringLiteral("X");
  };
  // The int loop covers every language only while elEnglishInt is the lowest enumerator and elUSER
  // the highest.
  for (int language = elEnglishInt; language <= elUSER; ++language) {
    const auto lang = static_cast<TNVXLanguage>(language);
    EXPECT_EQ(dict.GetName(lang, egtYes), u"X") << language;
    EXPECT_EQ(dict.GetName(lang, egtNo), GlobalStrings().GetName(lang, egtNo)) << language;
  }
  // Sender is the dictionary whose GetName was called, not the process-wide one.
  EXPECT_EQ(seenSender, &dict);
  // The handler sees the value after fallback and may replace it for elUSER.
  QString seen;
  // Assigning a new handler replaces the first one; this one records Value and changes nothing.
  dict.OnGetName = [&](TNVXGlobalStrings*, TNVXLanguage, TNVXResGlobal, QString& Value) {
    seen = Value;
  };
  EXPECT_EQ(dict.GetName(elUSER, egtEmpty), u"<empty>");
  EXPECT_EQ(seen, u"<empty>");
}

// Only the pair elUSER with emtDivideByZero is rewritten. Another id in elUSER, or the same id in
// elEnglishInt, keeps its table text.
TEST(MathStrings, OnGetNameOverridesOneId) {
  TNVXMathStrings dict;
  dict.OnGetName = [](TNVXMathStrings*, TNVXLanguage Language, TNVXResMath Id, QString& Value) {
    if (Language == elUSER && Id == emtDivideByZero) Value = QStringLiteral("Nope");
  };
  EXPECT_EQ(dict.GetName(elUSER, emtDivideByZero), u"Nope");
  EXPECT_EQ(dict.GetName(elUSER, emtInvalidValue), u"Invalid Value");
  EXPECT_EQ(dict.GetName(elEnglishInt, emtDivideByZero), u"Division by Zero");
  // The process-wide dictionary is a different object and is unaffected.
  EXPECT_EQ(GetMathTextIn(elUSER, emtDivideByZero), u"Division by Zero");
}

// Each loop walks every integer from 0 up to egtCustomFormat, emtVectorTooSmall or ecthYellowGreen
// in turn, so it checks exactly the ids numbered in that range; an id numbered above those is not
// checked.
TEST(Dictionaries, EveryIdHasAnEnglishText) {
  for (int id = 0; id <= egtCustomFormat; ++id)
    EXPECT_FALSE(GetGlobalTextIn(elEnglishInt, static_cast<TNVXResGlobal>(id)).isEmpty()) << id;
  for (int id = 0; id <= emtVectorTooSmall; ++id)
    EXPECT_FALSE(GetMathTextIn(elEnglishInt, static_cast<TNVXResMath>(id)).isEmpty()) << id;
  for (int id = 0; id <= ecthYellowGreen; ++id)
    EXPECT_FALSE(GetColorNameIn(elEnglishInt, static_cast<TNVXResColour>(id)).isEmpty()) << id;
}

TEST(Dictionaries, EveryLanguageGivesSomeTextForEveryId) {
  for (int language = elEnglishInt; language <= elUSER; ++language) {
    const auto lang = static_cast<TNVXLanguage>(language);
    for (int id = 0; id <= egtCustomFormat; ++id)
      EXPECT_FALSE(GetGlobalTextIn(lang, static_cast<TNVXResGlobal>(id)).isEmpty()) << language;
    for (int id = 0; id <= emtVectorTooSmall; ++id)
      EXPECT_FALSE(GetMathTextIn(lang, static_cast<TNVXResMath>(id)).isEmpty()) << language;
    for (int id = 0; id <= ecthYellowGreen; ++id)
      EXPECT_FALSE(GetColorNameIn(lang, static_cast<TNVXResColour>(id)).isEmpty()) << language;
  }
}

TEST(Dictionaries, UnknownKeysGiveEmptyText) {
  // Ids beyond the table, or so large that they would reach into another
  // language's block of keys, give empty text rather than a wrong one.
  EXPECT_TRUE(GetGlobalTextIn(elEnglishInt, static_cast<TNVXResGlobal>(79)).isEmpty());
  EXPECT_TRUE(GetGlobalTextIn(elEnglishInt, static_cast<TNVXResGlobal>(1000)).isEmpty());
  EXPECT_TRUE(GetGlobalTextIn(elEnglishInt, static_cast<TNVXResGlobal>(-1)).isEmpty());
  EXPECT_TRUE(GetMathTextIn(elGerman, static_cast<TNVXResMath>(92)).isEmpty());
  EXPECT_TRUE(GetColorNameIn(elUSER, static_cast<TNVXResColour>(227)).isEmpty());
  // A language value outside the enumeration still falls back to English.
  EXPECT_EQ(GetGlobalTextIn(static_cast<TNVXLanguage>(99), egtYes), u"Yes");
  EXPECT_EQ(GetGlobalTextIn(static_cast<TNVXLanguage>(-5), egtYes), u"Yes");
  // 2147483647 is the largest 32-bit int, the far edge for any arithmetic done on the language
  // value.
  EXPECT_EQ(GetMathTextIn(static_cast<TNVXLanguage>(2147483647), emtDivideByZero),
            u"Division by Zero");
}

// Each expectation is converted with QString::fromUtf16, so the non-ASCII texts must match code
// point for code point. Swedish, Finnish and elUSER have no entry here and give the international
// text.
TEST(MathStrings, DivisionByZeroInSeveralLanguages) {
  const std::pair<TNVXLanguage, const char16_t*> cases[] = {
      {elEnglishInt, u"Division by Zero"}, {elEnglishUS, u"Division by Zero"},
      {elGerman, u"Division durch Null"},  {elFrench, u"Division par 0"},
      {elSpanish, u"División por Cero"},   {elCzech, u"Dělení nulou"},
      {elRussian, u"Деление на ноль"},     {elSwedish, u"Division by Zero"},
      {elFinnish, u"Division by Zero"},    {elUSER, u"Division by Zero"},
  };
  for (const auto& [language, text] : cases)
    EXPECT_EQ(GetMathTextIn(language, emtDivideByZero), QString::fromUtf16(text)) << language;
}

// Finnish and Swedish must give the same seven texts for these ids.
TEST(MathStrings, NordicTablesHoldEnglishWording) {
  const std::pair<TNVXResMath, const char16_t*> cases[] = {
      {emtAngleTooLarge, u"Angle Magnitude too large"},
      {emtNotDefinedForOne, u"Not defined for 1"},
      {emtNotDefinedForValue, u"Not defined for that value"},
      {emtSameValue, u"Cannot have same Value"},
      {emtZeroToNegPower, u"Cannot Raise 0 to a negative power"},
      {emtShapeTooSmall, u"Shape too small"},
      {emtVectorTooSmall, u"Vector too small"},
  };
  for (const auto& [id, text] : cases) {
    EXPECT_EQ(GetMathTextIn(elFinnish, id), QString::fromUtf16(text)) << id;
    EXPECT_EQ(GetMathTextIn(elSwedish, id), QString::fromUtf16(text)) << id;
  }
  // Anything else in those languages is the international text.
  EXPECT_EQ(GetMathTextIn(elSwedish, emtInvalidValue), u"Invalid Value");
}

TEST(GlobalStrings, GermanTexts) {
  EXPECT_EQ(GetGlobalTextIn(elGerman, egtEmpty), u"<leer>");
  EXPECT_EQ(GetGlobalTextIn(elGerman, egtOK), u"OK");  // no German entry of its own
  // German has its own egtYes text, unlike egtOK.
  EXPECT_EQ(GetGlobalTextIn(elGerman, egtYes), u"Ja");
  // The library's default language is unaffected by the translations.
  EXPECT_EQ(GetGlobalText(egtEmpty), u"<empty>");
}
