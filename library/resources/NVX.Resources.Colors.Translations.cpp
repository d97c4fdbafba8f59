// Translations of the colour names; a missing one falls back to English.
// US English differs only where "Gray" and "Color" are spelled.

#include "NVX.Resources.Translations.h"

#include "NVX.Resources.Colors.h"

namespace {

// Each entry gives the US spelling for an id whose English name uses "Grey" or "Colour"; the HTML
// names keep their "(HTML)" suffix.
constexpr TNVXTextEntry EnglishUS[] = {
    {ectGrayText, u"Gray Text"},
    {ectNone, u"No Color"},
    {ectCustomColor, u"Custom Color ..."},
    {ecthDarkGray, u"Dark Gray (HTML)"},
    {ecthDarkSlateGray, u"Dark Slate Gray (HTML)"},
    {ecthDimGray, u"Dim Gray (HTML)"},
    {ecthGray, u"Gray (HTML)"},
    {ecthLightGray, u"Light Gray (HTML)"},
    {ecthLightSlateGray, u"Light Slate Gray (HTML)"},
    {ecthSlateGray, u"Slate Gray (HTML)"},
};

// Covers the sixteen basic colours, some of the further named colours and part of the system
// colours; no HTML name has a text here.
constexpr TNVXTextEntry BrazPort[] = {
    {ectAqua, u"Água"},
    {ectBlack, u"Preto"},
    {ectBlue, u"Azul"},
    {ectFuchsia, u"Fúcsia"},
    {ectGray, u"Cinza"},
    {ectGreen, u"Verde"},
    {ectLime, u"Verde-limão"},
    {ectMaroon, u"Castanho"},
    {ectNavy, u"Azul-marinho"},
    {ectOlive, u"Verde-oliva"},
    {ectPurple, u"Roxo"},
    {ectRed, u"Vermelho"},
    {ectSilver, u"Prata"},
    {ectTeal, u"Azul-petróleo"},
    {ectWhite, u"Branco"},
    {ectYellow, u"Amarelo"},
    {ectBrown, u"Marrom"},
    {ectCream, u"Creme"},
    {ectDarkPurple, u"Roxo-escuro"},
    {ectForestGreen, u"Verde-floresta"},
    {ectGold, u"Dourado"},
    {ectLavender, u"Lavanda"},
    {ectLemon, u"Limão"},
    {ectLightPurple, u"Roxo-claro"},
    {ectMedGray, u"Cinza médio"},
    {ectOrange, u"Laranja"},
    {ectPeach, u"Pêssego"},
    {ectPink, u"Rosa"},
    {ectPlum, u"Ameixa"},
    {ectRoyalBlue, u"Azul-royal"},
    {ectSeaGreen, u"Verde-mar"},
    {ectSkyBlue, u"Azul-celeste"},
    {ectBackground, u"Fundo da área de trabalho"},
    {ectButtonFace, u"Face do botão"},
    {ectButtonText, u"Texto do botão"},
    {ectDefault, u"Padrão"},
    {ectGrayText, u"Texto cinza"},
    {ectMenu, u"Fundo do menu"},
    {ectMenuText, u"Texto do menu"},
    {ectNone, u"Sem cor"},
    {ectScrollBar, u"Barra de rolagem"},
    {ectSelectionBackground, u"Fundo da seleção"},
    {ectSelectionText, u"Texto da seleção"},
    {ectToolTipBackground, u"Fundo da dica"},
    {ectToolTipText, u"Texto da dica"},
    {ectWindowBackground, u"Fundo da janela"},
    {ectWindowFrame, u"Moldura da janela"},
    {ectWindowText, u"Texto da janela"},
    {ectCustomColor, u"Cor personalizada ..."},
};

// Only thirteen common colour names have a Simplified Chinese text.
constexpr TNVXTextEntry ChineseSimplified[] = {
    {ectBlack, u"黑色"},  {ectBlue, u"蓝色"},  {ectGray, u"灰色"},   {ectGreen, u"绿色"},
    {ectPurple, u"紫色"}, {ectRed, u"红色"},   {ectSilver, u"银色"}, {ectWhite, u"白色"},
    {ectYellow, u"黄色"}, {ectBrown, u"棕色"}, {ectGold, u"金色"},   {ectOrange, u"橙色"},
    {ectPink, u"粉红色"},
};

// Pairs each language with its entries; a language that is absent here has no colour translations
// of its own.
constexpr TNVXLanguageTexts Translations[] = {
    {elEnglishUS, EnglishUS},
    {elBrazPort, BrazPort},
    {elChineseSimplified, ChineseSimplified},
};

}  // namespace

// The span views a namespace-scope array with static storage, so it stays valid for as long as the
// program runs; TNVXColorNames passes it to NVXFillTexts.
std::span<const TNVXLanguageTexts> NVXColorTranslations() {
  return Translations;
}
