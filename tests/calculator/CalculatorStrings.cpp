/*
 * Tests TNVXCalculatorStrings and how the engine uses it. The ids of the resource keys stay fixed
 * and each key has its English text. Other languages translate some texts and fall back to
 * international English for the rest. The engine switches language for the texts it produces next,
 * and an OnGetName handler can overwrite a text.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "NVX.Calculator.Engine.h"
#include "NVX.Resources.Calculator.h"

namespace {

// Ties a fixed numeric id to its enum value and its English text.
struct TKeyText {
  int Id;
  TNVXResCalc Key;
  const char* Text;
};

// The numbering is what translations are stored under, so each key must keep its id.
const TKeyText EngineTexts[] = {
    {6, ectDegAbbrev, "deg"},
    {8, ectGraAbbrev, "gra"},
    {24, ectRadAbbrev, "rad"},
    {31, ectUnknownFunction, "Unknown Function"},
    {34, ectErrorMsg, "Error!"},
    {35, ectErrorSeparator, " - "},
    {36, ect10toXPaper, "10^x"},
    {37, ectAbsPaper, "abs"},
    {40, ectArccosPaper, "arccos"},
    {41, ectArcoshPaper, "arcosh"},
    {42, ectArcsinPaper, "arcsin"},
    {43, ectArctanPaper, "arctan"},
    {44, ectArsinhPaper, "arsinh"},
    {45, ectArtanhPaper, "artanh"},
    {46, ectCeilingPaper, "ceiling"},
    {47, ectCoshPaper, "cosh"},
    {48, ectCosPaper, "cos"},
    {50, ectEtoXPaper, "e^x"},
    {51, ectFloorPaper, "floor"},
    {52, ectFPDivPaper, "div"},
    {53, ectFPIntDivPaper, "intdiv"},
    {54, ectFPModPaper, "mod"},
    {55, ectFPRemPaper, "rem"},
    {56, ectGammaPaper, "gamma"},
    {57, ectInvertPaper, "1/x"},
    {58, ectInvLog2Paper, "2^x"},
    {59, ectLnGammaPaper, "ln gamma"},
    {60, ectLnPaper, "ln"},
    {61, ectLog2Paper, "log2"},
    {62, ectLogPaper, "log"},
    {63, ectMemAddPaper, "M+"},
    {64, ectMemClrPaper, "MC"},
    {65, ectMemRecPaper, "MR"},
    {66, ectMemSubPaper, "M-"},
    {74, ectPaperErrLine, "- - - - ERROR - - - -"},
    {75, ectPaperLine, "- - - - - - - - - - -"},
    {78, ectRoundPaper, "round"},
    {81, ectSignPaper, "sign"},
    {82, ectSinhPaper, "sinh"},
    {83, ectSinPaper, "sin"},
    {84, ectSqrtPaper, "sqrt"},
    {85, ectSquarePaper, "x^2"},
    {87, ectTanhPaper, "tanh"},
    {88, ectTanPaper, "tan"},
    {92, ectXpwrInvYPaper, "x ^ 1/y"},
    {93, ectXpwrYPaper, "x ^ y"},
    {94, ectACHint, "All Clear"},
    {129, ectPercentHint, "x Percent of y"},
    {145, ectComboBin, "Bin"},
    {159, ectChangeTruncate, "Truncate"},
};

TEST(CalculatorStrings, KeysKeepTheirIdsAndEnglishTexts) {
  TNVXCalculatorStrings S;
  for (const TKeyText& T : EngineTexts) {
    // This fails if the enum is reordered or a key is inserted before it.
    EXPECT_EQ(static_cast<int>(T.Key), T.Id) << T.Text;
    EXPECT_EQ(S.GetName(elEnglishInt, T.Key), QString::fromUtf8(T.Text)) << T.Id;
  }
  // The count is pinned at 160, and the loop covers every id from 0 to 159, including those not
  // listed in the table.
  EXPECT_EQ(NVXResCalcCount, 160);
  for (int Id = 0; Id < NVXResCalcCount; ++Id)
    EXPECT_FALSE(S.GetName(elEnglishInt, static_cast<TNVXResCalc>(Id)).isEmpty()) << Id;
}

TEST(CalculatorStrings, TranslationsAndFallbackToEnglish) {
  TNVXCalculatorStrings S;
  EXPECT_EQ(S.GetName(elGerman, ectCalculator), "Rechner");
  // Some German texts stay the same as in English.
  EXPECT_EQ(S.GetName(elGerman, ectSinPaper), "sin");
  EXPECT_EQ(S.GetName(elBrazPort, ectCalculator), "Calculadora");
  EXPECT_EQ(S.GetName(elBrazPort, ectErrorMsg), "Erro!");
  EXPECT_EQ(S.GetName(elDanish, ectErrorMsg), "Fejl!");
  EXPECT_EQ(S.GetName(elDanish, ectPaperErrLine), "- - - - FEJL - - - -");
  // Finnish and US English translate nothing here, so every key must give exactly the
  // international English text.
  for (int Id = 0; Id < NVXResCalcCount; ++Id) {
    const auto Key = static_cast<TNVXResCalc>(Id);
    EXPECT_EQ(S.GetName(elFinnish, Key), S.GetName(elEnglishInt, Key)) << Id;
    EXPECT_EQ(S.GetName(elEnglishUS, Key), S.GetName(elEnglishInt, Key)) << Id;
  }
}

TEST(CalculatorStrings, EngineSpeaksItsLanguageFromTheNextTextOn) {
  TNVXCalcEngine E;
  int Changes = 0;
  TNVXLanguage Told = elEnglishInt;
  E.OnLanguageChange = [&](TNVXBaseClass*, TNVXLanguage L) {
    ++Changes;
    Told = L;
  };
  // Setting the same language twice fires one event only, because the event fires on change alone.
  E.SetLanguage(elDanish);
  E.SetLanguage(elDanish);
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(Told, elDanish);
  // 1 / 0 = makes the error show in Danish, both on the display and as the error line in the
  // history.
  E.InputDigit(1);
  E.DoDivide();
  E.InputDigit(0);
  E.DoEquals();
  EXPECT_EQ(E.GetDisplayStr(), "Fejl!");
  EXPECT_TRUE(E.History().end() !=
              std::find(E.History().begin(), E.History().end(), "- - - - FEJL - - - -"));
}

TEST(CalculatorStrings, OnGetNameReplacesTheErrorDisplay) {
  TNVXCalcEngine E;
  // The handler receives the looked-up text in Value and may replace it. Only the error message is
  // replaced here.
  E.Strings().OnGetName = [](TNVXCalculatorStrings*, TNVXLanguage, TNVXResCalc Key,
                             QString& Value) {
    if (Key == ectErrorMsg) Value = QStringLiteral("Fehler!");
  };
  // Inverting 0 is an error, so the display shows the text the handler supplied.
  E.InputDigit(0);
  E.DoInvert();
  EXPECT_EQ(E.GetDisplayStr(), "Fehler!");
}

}  // namespace
