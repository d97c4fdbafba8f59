/*
 * Provides the display name of each colour id in a requested language. The positional English
 * table holds one name for every id from 0 to ecthYellowGreen, and the translation tables come
 * from NVXColorTranslations. The TNVXColorNames constructor merges both into FStrings through
 * NVXFillTexts. ColorNames builds a single shared TNVXColorNames on first use, and GetColorNameIn
 * and GetColorName route every lookup through it, so one OnGetName handler set on that object sees
 * all of these lookups.
 */
#include "NVX.Resources.Colors.h"

#include <algorithm>
#include <array>

#include "NVX.Resources.Translations.h"

// Fixes three numeric ids: the custom colour at 86, directly followed by the HTML names from 87 to
// 226, which gives 140 positions. Stored colours are these numbers, so an enum change that moves
// any of the three fails compilation instead of silently mapping stored values to other names.
static_assert(ectCustomColor == 86 && ecthAliceBlue == 87 && ecthYellowGreen == 226,
              "colour ids are stored by number");

namespace {

// Sized ecthYellowGreen + 1, which is 227 entries for ids 0 to 226, and matched to ids purely by
// position; the trailing comments are labels only. The order runs basic colours from index 0, then
// further named colours, then system colours, then "Custom Colour ..." at 86 and the HTML names
// from 87. Names use the British spellings "Grey" and "Colour", and the US table in the
// translations respells some of them. Inserting a name anywhere moves every later id onto the
// wrong text.
constexpr std::array<const char16_t*, ecthYellowGreen + 1> English = {
    u"Aqua",                            // ectAqua
    u"Black",                           // ectBlack
    u"Blue",                            // ectBlue
    u"Fuchsia",                         // ectFuchsia
    u"Grey",                            // ectGray
    u"Green",                           // ectGreen
    u"Lime",                            // ectLime
    u"Maroon",                          // ectMaroon
    u"Navy Blue",                       // ectNavy
    u"Olive",                           // ectOlive
    u"Purple",                          // ectPurple
    u"Red",                             // ectRed
    u"Silver",                          // ectSilver
    u"Teal",                            // ectTeal
    u"White",                           // ectWhite
    u"Yellow",                          // ectYellow
    u"Black Cherry",                    // ectBlackCherry
    u"Blue Green",                      // ectBlueGreen
    u"Brown",                           // ectBrown
    u"Bubble Gum",                      // ectBubblegum
    u"Cream",                           // ectCream
    u"Dark Purple",                     // ectDarkPurple
    u"Deep Blue",                       // ectDeepBlue
    u"Forest Green",                    // ectForestGreen
    u"Gold",                            // ectGold
    u"Green Apple",                     // ectGreenApple
    u"Green Blue",                      // ectGreenBlue
    u"Lavender",                        // ectLavender
    u"Lemon",                           // ectLemon
    u"Light Purple",                    // ectLightPurple
    u"Medium Grey",                     // ectMedGray
    u"Mist Green",                      // ectMistGreen
    u"Money Green",                     // ectMoneyGreen
    u"Night Blue",                      // ectNightBlue
    u"Night Green",                     // ectNightGreen
    u"Night Red",                       // ectNightRed
    u"Orange",                          // ectOrange
    u"Pale Blue",                       // ectPaleBlue
    u"Peach",                           // ectPeach
    u"Periwinkle",                      // ectPeriwinkle
    u"Pink",                            // ectPink
    u"Pink Carnation",                  // ectPinkCarnation
    u"Plum",                            // ectPlum
    u"Red Clay",                        // ectRedClay
    u"Royal Blue",                      // ectRoyalBlue
    u"Sea Green",                       // ectSeaGreen
    u"Sky Blue",                        // ectSkyBlue
    u"Sky Blue2",                       // ectSkyBlue2
    u"Steel",                           // ectSteel
    u"Teal Blue",                       // ectTealBlue
    u"Teal Grey",                       // ectTealGray
    u"Tick Green",                      // ectTickGreen
    u"Violet Red",                      // ectVioletRed
    u"Yellow Green",                    // ectYellowGreen
    u"3D Dark Shadow",                  // ect3DDarkShadow
    u"3D Light",                        // ect3DLight
    u"Active Border",                   // ectActiveBorder
    u"Active Caption",                  // ectActiveCaption
    u"Application WorkSpace",           // ectAppWorkSpace
    u"Desktop Background",              // ectBackground
    u"Button Face",                     // ectButtonFace
    u"Button Selection",                // ectButtonHighlight
    u"Button Shadow",                   // ectButtonShadow
    u"Button Text",                     // ectButtonText
    u"Caption Text",                    // ectCaptionText
    u"Default",                         // ectDefault
    u"Gradient Active Caption",         // ectGradientActiveCaption
    u"Gradient Inactive Caption",       // ectGradientInactiveCaption
    u"Grey Text",                       // ectGrayText
    u"HotLight",                        // ectHotLight
    u"Inactive Border",                 // ectInactiveBorder
    u"Inactive Caption",                // ectInactiveCaption
    u"Inactive Caption Text",           // ectInactiveCaptionText
    u"Menu Background",                 // ectMenu
    u"Menu Bar Background",             // ectMenuBar
    u"Menu Selection",                  // ectMenuHighlight
    u"Menu Text",                       // ectMenuText
    u"No Colour",                       // ectNone
    u"ScrollBar",                       // ectScrollBar
    u"Selection Background",            // ectSelectionBackground
    u"Selection Text",                  // ectSelectionText
    u"Tool Tip Background",             // ectToolTipBackground
    u"Tool Tip Text",                   // ectToolTipText
    u"Window Background",               // ectWindowBackground
    u"Window Frame",                    // ectWindowFrame
    u"Window Text",                     // ectWindowText
    u"Custom Colour ...",               // ectCustomColor
    u"Alice Blue (HTML)",               // ecthAliceBlue
    u"Antique White (HTML)",            // ecthAntiqueWhite
    u"Aqua (HTML)",                     // ecthAqua
    u"Aquamarine (HTML)",               // ecthAquamarine
    u"Azure (HTML)",                    // ecthAzure
    u"Beige (HTML)",                    // ecthBeige
    u"Bisque (HTML)",                   // ecthBisque
    u"Black (HTML)",                    // ecthBlack
    u"Blanched Almond (HTML)",          // ecthBlanchedAlmond
    u"Blue (HTML)",                     // ecthBlue
    u"Blue Violet (HTML)",              // ecthBlueViolet
    u"Brown (HTML)",                    // ecthBrown
    u"Burly Wood (HTML)",               // ecthBurlyWood
    u"Cadet Blue (HTML)",               // ecthCadetBlue
    u"Chartreuse (HTML)",               // ecthChartreuse
    u"Chocolate (HTML)",                // ecthChocolate
    u"Coral (HTML)",                    // ecthCoral
    u"Cornflower Blue (HTML)",          // ecthCornflowerBlue
    u"Corn Silk (HTML)",                // ecthCornSilk
    u"Crimson (HTML)",                  // ecthCrimson
    u"Cyan (HTML)",                     // ecthCyan
    u"Dark Blue (HTML)",                // ecthDarkBlue
    u"Dark Cyan (HTML)",                // ecthDarkCyan
    u"Dark Golden Rod (HTML)",          // ecthDarkGoldenRod
    u"Dark Grey (HTML)",                // ecthDarkGray
    u"Dark Green (HTML)",               // ecthDarkGreen
    u"Dark Khaki (HTML)",               // ecthDarkKhaki
    u"Dark Magenta (HTML)",             // ecthDarkMagenta
    u"Dark Olive Green (HTML)",         // ecthDarkOliveGreen
    u"Dark Orange (HTML)",              // ecthDarkOrange
    u"Dark Orchid (HTML)",              // ecthDarkOrchid
    u"Dark Red (HTML)",                 // ecthDarkRed
    u"Dark Salmon (HTML)",              // ecthDarkSalmon
    u"Dark Sea Green (HTML)",           // ecthDarkSeaGreen
    u"Dark Slate Blue (HTML)",          // ecthDarkSlateBlue
    u"Dark Slate Grey (HTML)",          // ecthDarkSlateGray
    u"Dark Turquoise (HTML)",           // ecthDarkTurquoise
    u"Dark Violet (HTML)",              // ecthDarkViolet
    u"Deep Pink (HTML)",                // ecthDeepPink
    u"Deep Sky Blue (HTML)",            // ecthDeepSkyBlue
    u"Dim Grey (HTML)",                 // ecthDimGray
    u"Dodger Blue (HTML)",              // ecthDodgerBlue
    u"Fire Brick (HTML)",               // ecthFireBrick
    u"Floral White (HTML)",             // ecthFloralWhite
    u"Forest Green (HTML)",             // ecthForestGreen
    u"Fuchsia (HTML)",                  // ecthFuchsia
    u"Gainsboro (HTML)",                // ecthGainsboro
    u"Ghost White (HTML)",              // ecthGhostWhite
    u"Gold (HTML)",                     // ecthGold
    u"Golden Rod (HTML)",               // ecthGoldenRod
    u"Grey (HTML)",                     // ecthGray
    u"Green (HTML)",                    // ecthGreen
    u"Green Yellow (HTML)",             // ecthGreenYellow
    u"Honey Dew (HTML)",                // ecthHoneyDew
    u"Hot Pink (HTML)",                 // ecthHotPink
    u"Indian Red (HTML)",               // ecthIndianRed
    u"Indigo (HTML)",                   // ecthIndigo
    u"Ivory (HTML)",                    // ecthIvory
    u"Khaki (HTML)",                    // ecthKhaki
    u"Lavender (HTML)",                 // ecthLavender
    u"Lavender Blush (HTML)",           // ecthLavenderBlush
    u"Lawn Green (HTML)",               // ecthLawnGreen
    u"Lemon Chiffon (HTML)",            // ecthLemonChiffon
    u"Light Blue (HTML)",               // ecthLightBlue
    u"Light Coral (HTML)",              // ecthLightCoral
    u"Light Cyan (HTML)",               // ecthLightCyan
    u"Light Golden Rod Yellow (HTML)",  // ecthLightGoldenRodYellow
    u"Light Grey (HTML)",               // ecthLightGray
    u"Light Green (HTML)",              // ecthLightGreen
    u"Light Pink (HTML)",               // ecthLightPink
    u"Light Salmon (HTML)",             // ecthLightSalmon
    u"Light Sea Green (HTML)",          // ecthLightSeaGreen
    u"Light Sky Blue (HTML)",           // ecthLightSkyBlue
    u"Light Slate Grey (HTML)",         // ecthLightSlateGray
    u"Light Steel Blue (HTML)",         // ecthLightSteelBlue
    u"Light Yellow (HTML)",             // ecthLightYellow
    u"Lime (HTML)",                     // ecthLime
    u"Lime Green (HTML)",               // ecthLimeGreen
    u"Linen (HTML)",                    // ecthLinen
    u"Magenta (HTML)",                  // ecthMagenta
    u"Maroon (HTML)",                   // ecthMaroon
    u"Medium Aqua Marine (HTML)",       // ecthMediumAquaMarine
    u"Medium Blue (HTML)",              // ecthMediumBlue
    u"Medium Orchid (HTML)",            // ecthMediumOrchid
    u"Medium Purple (HTML)",            // ecthMediumPurple
    u"Medium Sea Green (HTML)",         // ecthMediumSeaGreen
    u"Medium Slate Blue (HTML)",        // ecthMediumSlateBlue
    u"Medium Spring Green (HTML)",      // ecthMediumSpringGreen
    u"Medium Turquoise (HTML)",         // ecthMediumTurquoise
    u"Medium Violet Red (HTML)",        // ecthMediumVioletRed
    u"Midnight Blue (HTML)",            // ecthMidnightBlue
    u"Mint Cream (HTML)",               // ecthMintCream
    u"Misty Rose (HTML)",               // ecthMistyRose
    u"Moccasin (HTML)",                 // ecthMoccasin
    u"Navajo White (HTML)",             // ecthNavajoWhite
    u"Navy (HTML)",                     // ecthNavy
    u"Old Lace (HTML)",                 // ecthOldLace
    u"Olive (HTML)",                    // ecthOlive
    u"Olive Drab (HTML)",               // ecthOliveDrab
    u"Orange (HTML)",                   // ecthOrange
    u"Orange Red (HTML)",               // ecthOrangeRed
    u"Orchid (HTML)",                   // ecthOrchid
    u"Pale Golden Rod (HTML)",          // ecthPaleGoldenRod
    u"Pale Green (HTML)",               // ecthPaleGreen
    u"Pale Turquoise (HTML)",           // ecthPaleTurquoise
    u"Pale Violet Red (HTML)",          // ecthPaleVioletRed
    u"Papaya Whip (HTML)",              // ecthPapayaWhip
    u"Peach Puff (HTML)",               // ecthPeachPuff
    u"Peru (HTML)",                     // ecthPeru
    u"Pink (HTML)",                     // ecthPink
    u"Plum (HTML)",                     // ecthPlum
    u"Powder Blue (HTML)",              // ecthPowderBlue
    u"Purple (HTML)",                   // ecthPurple
    u"Red (HTML)",                      // ecthRed
    u"Rosy Brown (HTML)",               // ecthRosyBrown
    u"Royal Blue (HTML)",               // ecthRoyalBlue
    u"Saddle Brown (HTML)",             // ecthSaddleBrown
    u"Salmon (HTML)",                   // ecthSalmon
    u"Sandy Brown (HTML)",              // ecthSandyBrown
    u"Sea Green (HTML)",                // ecthSeaGreen
    u"Sea Shell (HTML)",                // ecthSeaShell
    u"Sienna (HTML)",                   // ecthSienna
    u"Silver (HTML)",                   // ecthSilver
    u"Sky Blue (HTML)",                 // ecthSkyBlue
    u"Slate Blue (HTML)",               // ecthSlateBlue
    u"Slate Grey (HTML)",               // ecthSlateGray
    u"Snow (HTML)",                     // ecthSnow
    u"Spring Green (HTML)",             // ecthSpringGreen
    u"Steel Blue (HTML)",               // ecthSteelBlue
    u"Tan (HTML)",                      // ecthTan
    u"Teal (HTML)",                     // ecthTeal
    u"Thistle (HTML)",                  // ecthThistle
    u"Tomato (HTML)",                   // ecthTomato
    u"Turquoise (HTML)",                // ecthTurquoise
    u"Violet (HTML)",                   // ecthViolet
    u"Wheat (HTML)",                    // ecthWheat
    u"White (HTML)",                    // ecthWhite
    u"White Smoke (HTML)",              // ecthWhiteSmoke
    u"Yellow (HTML)",                   // ecthYellow
    u"Yellow Green (HTML)",             // ecthYellowGreen
};
// A list with fewer than 227 names leaves trailing nullptr entries and fails this check, and a
// list with more does not compile, so the count is exact. The check cannot detect two names that
// have been swapped.
static_assert(std::ranges::none_of(English, [](const char16_t* t) { return t == nullptr; }),
              "every colour needs its English name");

}  // namespace

// Merges the English table and the translations from NVXColorTranslations into FStrings;
// ColorNames builds one such object, so for the shared instance this runs once.
TNVXColorNames::TNVXColorNames() {
  NVXFillTexts(FStrings, English, NVXColorTranslations());
}

// Reads the text from FStrings through NVXLookupText, then calls OnGetName, when it is set, with
// the object, language, id and text before returning the text. The hook receives a non-const
// pointer through const_cast even though GetName is const. A handler set on the shared instance
// therefore runs for every caller of GetColorName and GetColorNameIn.
QString TNVXColorNames::GetName(TNVXLanguage Language, TNVXResColour Id) const {
  QString value = NVXLookupText(FStrings, Language, Id);
  if (OnGetName) OnGetName(const_cast<TNVXColorNames*>(this), Language, Id, value);
  return value;
}

// The function-local static is constructed on the first call, with initialisation that C++ runs
// exactly once even when threads race, and it lives until program exit. Every caller gets the same
// object, so a change to it, such as setting OnGetName, affects all later lookups.
TNVXColorNames& ColorNames() {
  static TNVXColorNames instance;
  return instance;
}

// Passes Language straight to the two-argument GetName of the shared instance.
QString GetColorNameIn(TNVXLanguage Language, TNVXResColour Id) {
  return ColorNames().GetName(Language, Id);
}

// Uses the GetName overload that takes only an id, so the language is whatever that overload picks
// rather than one chosen here.
QString GetColorName(TNVXResColour Id) {
  return ColorNames().GetName(Id);
}
