/*
 * Supplies the calculator texts, each keyed by a TNVXResCalc id. The English table gives every id
 * a text. Short Brazilian Portuguese, Danish and German tables give texts for a few ids. The
 * constructor hands all of these tables to NVXFillTexts to fill FStrings, and GetName reads
 * FStrings through NVXLookupText.
 */
#include "NVX.Resources.Calculator.h"

#include <algorithm>
#include <array>

#include "NVX.Resources.Tables.h"

namespace {

// Entries are matched to ids by position, not by the trailing comments: the text at index i
// belongs to id i, so a text inserted here must sit at the same place as its id in TNVXResCalc.
// Equal texts at different positions, such as the two "cos" and the two "Clear" entries, belong to
// separate ids.
constexpr std::array<const char16_t*, NVXResCalcCount> English = {
    u"AC",   // ectACKey
    u"and",  // ectANDKey
    u"Calculator",
    u"C",     // ectCKey
    u"Cl",    // ectClKey
    u"cos",   // ectCosKey
    u"deg",   // ectDegAbbrev
    u"exp",   // ectExpKey
    u"gra",   // ectGraAbbrev
    u"hyp",   // ectHypKey
    u"inv",   // ectInvAbbrev
    u"lg2",   // ectLg2Key
    u"ln",    // ectLnKey
    u"log",   // ectLogKey
    u"M+",    // ectMAddKey
    u"MC",    // ectMCKey
    u"mod",   // ectMODKey
    u"MR",    // ectMRKey
    u"M-",    // ectMSubtractKey
    u"nand",  // ectNANDKey
    u"neg",   // ectNEGKey
    u"nor",   // ectNORKey
    u"not",   // ectNOTKey
    u"or",    // ectORKey
    u"rad",   // ectRadAbbrev
    u"rol",   // ectROLKey
    u"ror",   // ectRORKey
    u"shl",   // ectSHLKey
    u"shr",   // ectSHRKey
    u"sin",   // ectSinKey
    u"tan",   // ectTanKey
    u"Unknown Function",
    u"xnor",    // ectXNORKey
    u"xor",     // ectXORKey
    u"Error!",  // ectErrorMsg
    u" - ",     // ectErrorSeparator
    u"10^x",    // ect10toXPaper
    u"abs",
    u"+",  // ectAddPaper
    u"AND",
    u"arccos",
    u"arcosh",
    u"arcsin",
    u"arctan",
    u"arsinh",
    u"artanh",
    u"ceiling",
    u"cosh",
    u"cos",
    u"/",  // ectDividePaper
    u"e^x",
    u"floor",
    u"div",     // ectFPDivPaper
    u"intdiv",  // ectFPIntDivPaper
    u"mod",     // ectFPModPaper
    u"rem",     // ectFPRemPaper
    u"gamma",
    u"1/x",  // ectInvertPaper
    u"2^x",  // ectInvLog2Paper
    u"ln gamma",
    u"ln",
    u"log2",
    u"log",
    u"M+",  // ectMemAddPaper
    u"MC",  // ectMemClrPaper
    u"MR",  // ectMemRecPaper
    u"M-",  // ectMemSubPaper
    u"MOD",
    u"*",  // ectMultiplyPaper
    u"NAND",
    u"NEG",
    u"NOR",
    u"NOT",
    u"OR",
    u"- - - - ERROR - - - -",  // ectPaperErrLine
    u"- - - - - - - - - - -",  // ectPaperLine
    u"ROL",
    u"ROR",
    u"round",
    u"SHL",
    u"SHR",
    u"sign",
    u"sinh",
    u"sin",
    u"sqrt",
    u"x^2",  // ectSquarePaper
    u"-",    // ectSubtractPaper
    u"tanh",
    u"tan",
    u"XNOR",
    u"XOR",
    u"x",        // ectXpaper
    u"x ^ 1/y",  // ectXpwrInvYPaper
    u"x ^ y",    // ectXpwrYPaper
    u"All Clear",
    u"Add",
    u"Bitwise AND",
    u"Backspace",
    u"Number Base",
    u"Number of Bits",
    u"Exit and Do Not Transfer Result",
    u"Change Sign",
    u"Clear",
    u"Copy Value to Clipboard",
    u"Cosine",
    u"Decimal Places",
    u"Divide",
    u"Exit and Transfer Result",
    u"Exponent",
    u"Hyperbolic",
    u"Reciprocal of the Value",
    u"Inverse",
    u"Logarithm to Base 2",
    u"Natural Logarithm",
    u"Logarithm to Base 10",
    u"Add to Memory",
    u"Clear Memory",
    u"Memory",
    u"Modulus",
    u"Recall Memory",
    u"Subtract from Memory",
    u"Multiply",
    u"Bitwise NAND",
    u"Natural Constant e",
    u"Negate",
    u"Bitwise NOR",
    u"Bitwise NOT",
    u"Bitwise OR",
    u"Paste Value from Clipboard",
    u"x Percent of y",
    u"Pi",
    u"x to the Power y",
    u"Radians or Degrees",
    u"Rotate Left",
    u"Square Roots the Value",
    u"Rotate Right",
    u"Shift Left",
    u"Shift Right",
    u"Sine",
    u"Squares the Value",
    u"Subtract",
    u"Tangent",
    u"Current Value",
    u"Bitwise XNOR",
    u"Bitwise XOR",
    u"Bin",
    u"Dec",
    u"Hex",
    u"Oct",
    u"16 bits",
    u"32 bits",
    u"64 bits",
    u"8 bits",
    u"Byte Spacing",
    u"DWord Spacing",
    u"No Spacing",
    u"Word Spacing",
    u"Clear",
    u"Extend",
    u"Truncate",
};

// A table shorter than NVXResCalcCount leaves trailing nullptr entries and fails this check at
// compile time, while a longer one does not compile, so the count matches exactly.
static_assert(std::ranges::none_of(English, [](const char16_t* t) { return t == nullptr; }),
              "every calculator text needs its English text");

// Each entry names its id explicitly, unlike the positional English table; only the listed ids get
// a Brazilian Portuguese text here.
constexpr TNVXTextEntry BrazPort[] = {
    {ectCalculator, u"Calculadora"},
    {ectErrorMsg, u"Erro!"},
};

constexpr TNVXTextEntry Danish[] = {
    {ectErrorMsg, u"Fejl!"},
    {ectPaperErrLine, u"- - - - FEJL - - - -"},
};

constexpr TNVXTextEntry German[] = {
    {ectCalculator, u"Rechner"},
};

// Pairs each translated language with its entries; this is the table passed with English to
// NVXFillTexts.
constexpr TNVXLanguageTexts Translations[] = {
    {elBrazPort, BrazPort},
    {elDanish, Danish},
    {elGerman, German},
};

}  // namespace

// Fills FStrings once per object; GetName only reads it afterwards.
TNVXCalculatorStrings::TNVXCalculatorStrings() {
  NVXFillTexts(FStrings, English, Translations);
}

// Looks up the text for Language and ResCalc, then calls OnGetName, when it is set, with that text
// before returning it. The handler gets a non-const pointer through const_cast even though GetName
// is const.
QString TNVXCalculatorStrings::GetName(TNVXLanguage Language, TNVXResCalc ResCalc) const {
  QString value = NVXLookupText(FStrings, Language, ResCalc);
  if (OnGetName) OnGetName(const_cast<TNVXCalculatorStrings*>(this), Language, ResCalc, value);
  return value;
}
