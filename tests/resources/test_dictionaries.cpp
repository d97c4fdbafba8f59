// Lookup rules shared by the text dictionaries: key per language, fallback
// to international English, and the OnGetName override.

#include <gtest/gtest.h>

#include "NVX.Resources.Globals.h"
#include "NVX.Resources.Math.h"

TEST(GlobalStrings, TranslationsAndFallback) {
  TNVXGlobalStrings dict;
  EXPECT_EQ(dict.GetName(elEnglishInt, egtColor), u"colour");
  EXPECT_EQ(dict.GetName(elEnglishUS, egtColor), u"color");
  EXPECT_EQ(dict.GetName(elEnglishUS, egtColors), u"colors");
  // Missing translations fall back to the English text.
  EXPECT_EQ(dict.GetName(elEnglishUS, egtEmpty), u"<empty>");
  EXPECT_EQ(dict.GetName(elGerman, egtOK), u"OK");
  EXPECT_EQ(dict.GetName(elGerman, egtEmpty), u"<leer>");
  // The user language has no texts of its own.
  EXPECT_EQ(dict.GetName(elUSER, egtFieldIsNull), u"Field is Null");
  EXPECT_EQ(dict.GetName(egtPointerMustBeNil), u"Pointer must be nil");
}

TEST(MathStrings, TranslationsAndFallback) {
  TNVXMathStrings dict;
  EXPECT_EQ(dict.GetName(elEnglishInt, emtDivideByZero), u"Division by Zero");
  EXPECT_EQ(dict.GetName(elSwedish, emtDivideByZero), u"Division by Zero");
  EXPECT_EQ(dict.GetName(elSwedish, emtNotDefinedForValue), u"Not defined for that value");
  EXPECT_EQ(dict.GetName(elFinnish, emtVectorTooSmall), u"Vector too small");
  EXPECT_EQ(dict.GetName(elEnglishUS, emtZeroToNegPower), u"Cannot Raise 0 to a Negative Power");
  EXPECT_EQ(dict.GetName(elUSER, emtInvalidXtoY), u"Invalid XtoY");
  EXPECT_EQ(dict.GetName(emtMatrixMult),
            u"Number of Columns in X does not equal\rthe Number of Rows in Y");
}

TEST(ProcessWideLookup, UsesOneDictionary) {
  EXPECT_EQ(GetGlobalText(egtFieldIsNull), u"Field is Null");
  EXPECT_EQ(GetGlobalTextIn(elEnglishUS, egtColor), u"color");
  EXPECT_EQ(GetMathText(emtValueGZero), u"Value must be > 0");
  EXPECT_EQ(GetMathTextIn(elSwedish, emtShapeTooSmall), u"Shape too small");
  EXPECT_EQ(&GlobalStrings(), &GlobalStrings());
  EXPECT_EQ(&MathStrings(), &MathStrings());
}
