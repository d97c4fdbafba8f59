// Colour names: the English name follows from the identifier, with a fixed
// set of exceptions; US English changes the grey and colour spellings.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "NVX.Resources.Colors.h"

namespace {

// The naming rule: the identifier without its prefix, split into words at its
// capitals, "Gray" written "Grey"; HTML colours carry " (HTML)".
QString NameByRule(const QString& identifier) {
  // "ecth" must be checked rather than "ect", because HTML identifiers also start with "ect"; the
  // check picks a 4- or 3-character prefix.
  const bool html = identifier.startsWith(u"ecth");
  QString rest = identifier.mid(html ? 4 : 3);
  // The zero-width lookahead keeps each capital at the start of its word, and SkipEmptyParts drops
  // the empty piece before the first capital; digits never start a word, which is why the "3D"
  // names are listed as exceptions.
  QStringList words =
      rest.split(QRegularExpression(QStringLiteral("(?=[A-Z])")), Qt::SkipEmptyParts);
  for (QString& word : words)
    if (word == u"Gray") word = QStringLiteral("Grey");
  QString name = words.join(u' ');
  if (html) name += QStringLiteral(" (HTML)");
  return name;
}

struct ColourCase {
  TNVXResColour Id;
  const char* Identifier;
};

}  // namespace

TEST(ColorNames, FollowTheNamingRule) {
  const ColourCase cases[] = {
      {ectAqua, "ectAqua"},
      {ectGray, "ectGray"},
      {ectYellow, "ectYellow"},
      {ectBlackCherry, "ectBlackCherry"},
      {ectTealGray, "ectTealGray"},
      {ectYellowGreen, "ectYellowGreen"},
      {ectActiveBorder, "ectActiveBorder"},
      {ectGradientInactiveCaption, "ectGradientInactiveCaption"},
      {ectGrayText, "ectGrayText"},
      {ectWindowText, "ectWindowText"},
      {ecthAliceBlue, "ecthAliceBlue"},
      {ecthCornSilk, "ecthCornSilk"},
      {ecthDarkSlateGray, "ecthDarkSlateGray"},
      {ecthGoldenRod, "ecthGoldenRod"},
      {ecthLightGoldenRodYellow, "ecthLightGoldenRodYellow"},
      {ecthYellowGreen, "ecthYellowGreen"},
  };
  // Each identifier's international English name must equal the one derived by NameByRule.
  TNVXColorNames names;
  for (const ColourCase& c : cases)
    EXPECT_EQ(names.GetName(elEnglishInt, c.Id), NameByRule(QString::fromLatin1(c.Identifier)))
        << c.Identifier;
  // The one-argument GetName returns the international text here, Grey spelling and HTML suffix
  // included.
  EXPECT_EQ(names.GetName(ecthDarkSlateGray), u"Dark Slate Grey (HTML)");
  EXPECT_EQ(names.GetName(ecthCornSilk), u"Corn Silk (HTML)");
}

TEST(ColorNames, Exceptions) {
  // These names break the rule: words added ("Navy Blue"), expanded ("Medium Grey") or left
  // unsplit ("HotLight", "ScrollBar").
  const std::pair<TNVXResColour, const char16_t*> cases[] = {
      {ectNavy, u"Navy Blue"},
      {ectBubblegum, u"Bubble Gum"},
      {ectMedGray, u"Medium Grey"},
      {ect3DDarkShadow, u"3D Dark Shadow"},
      {ect3DLight, u"3D Light"},
      {ectAppWorkSpace, u"Application WorkSpace"},
      {ectBackground, u"Desktop Background"},
      {ectButtonHighlight, u"Button Selection"},
      {ectHotLight, u"HotLight"},
      {ectMenu, u"Menu Background"},
      {ectMenuBar, u"Menu Bar Background"},
      {ectMenuHighlight, u"Menu Selection"},
      {ectNone, u"No Colour"},
      {ectScrollBar, u"ScrollBar"},
      {ectCustomColor, u"Custom Colour ..."},
  };
  for (const auto& [id, text] : cases) EXPECT_EQ(GetColorName(id), text) << int(id);
}

TEST(ColorNames, USSpellings) {
  const std::pair<TNVXResColour, const char16_t*> cases[] = {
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
  // US English changes only the Grey and Colour spellings; basic ectGray keeps "Grey", as the last
  // test checks.
  for (const auto& [id, text] : cases) EXPECT_EQ(GetColorNameIn(elEnglishUS, id), text) << int(id);
  // Everything else is the international name.
  EXPECT_EQ(GetColorNameIn(elEnglishUS, ecthAliceBlue), u"Alice Blue (HTML)");
  EXPECT_EQ(GetColorNameIn(elEnglishUS, ectMenu), u"Menu Background");
}

TEST(ColorNames, OverrideAndUserLanguage) {
  TNVXColorNames names;
  EXPECT_EQ(names.GetName(elUSER, ectRed), u"Red");
  // The handler may overwrite Value for the cases it chooses; where it leaves Value alone (Blue,
  // or Red in elEnglishInt) the default name comes back.
  names.OnGetName = [](TNVXColorNames*, TNVXLanguage Language, TNVXResColour Id, QString& Value) {
    if (Language == elUSER && Id == ectRed) Value = QStringLiteral("Rouge");
  };
  EXPECT_EQ(names.GetName(elUSER, ectRed), u"Rouge");
  EXPECT_EQ(names.GetName(elEnglishInt, ectRed), u"Red");
  EXPECT_EQ(names.GetName(elUSER, ectBlue), u"Blue");
}

TEST(ColorNames, OtherLanguagesFallBackToEnglish) {
  // Brazilian Portuguese and Chinese have their own basic colour names, but HTML names and ectNone
  // fall back to international English.
  EXPECT_EQ(GetColorNameIn(elBrazPort, ectRed), u"Vermelho");
  EXPECT_EQ(GetColorNameIn(elBrazPort, ecthAliceBlue), u"Alice Blue (HTML)");
  EXPECT_EQ(GetColorNameIn(elChineseSimplified, ectBlack), QString::fromUtf16(u"黑色"));
  EXPECT_EQ(GetColorNameIn(elGerman, ectNone), u"No Colour");
  // Only the listed US texts differ: the basic grey keeps its international name.
  EXPECT_EQ(GetColorNameIn(elEnglishUS, ectGray), u"Grey");
}
