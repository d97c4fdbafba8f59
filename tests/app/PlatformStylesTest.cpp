// The fourteen window styles: distinct palettes that match their captions,
// applied with the Fusion style.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QSet>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "Main.KeyButton.h"
#include "NVX.VCL.Contrast.h"
#include "Platform.Styles.h"
#include "PlatformTestApp.h"

// Fixture whose SetUp, inherited from PlatformAppTest, creates a QApplication if none exists yet,
// so palettes and styles can be queried.
class PlatformStyles : public PlatformAppTest {};

namespace {

// Contrast ratio of two colours (1 to 21), as used for legibility.
double Contrast(const QColor& A, const QColor& B) {
  // Relative luminance: a weighted sum of the linearised channels, with green weighted most. It
  // runs from 0 for black to 1 for white.
  auto Luminance = [](const QColor& C) {
    auto Channel = [](double V) {
      // QColor's integer channels run from 0 to 255, so they are scaled to 0..1 before the curve
      // is applied.
      V /= 255.0;
      // Dark values are linear (divided by 12.92) and the rest follow the power curve. For
      // example, channel 128 gives 0.502, then ((0.502+0.055)/1.055)^2.4, which is about 0.216.
      return V <= 0.03928 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Channel(C.red()) + 0.7152 * Channel(C.green()) + 0.0722 * Channel(C.blue());
  };
  const double L1 = Luminance(A), L2 = Luminance(B);
  // The brighter luminance goes on top, so the order of A and B does not matter and the result is
  // at least 1. The 0.05 keeps black finite: white on black gives 1.05/0.05 = 21, and equal
  // colours give 1.
  return (std::max(L1, L2) + 0.05) / (std::min(L1, L2) + 0.05);
}

}  // namespace

TEST_F(PlatformStyles, CaptionsInOrder) {
  const QStringList Expected = {"Light Blue (Default)",
                                "Blue",
                                "Medium Blue",
                                "Blue Grey",
                                "Luna",
                                "Olive",
                                "White",
                                "White 2",
                                "White 3",
                                "Light Grey",
                                "Silver",
                                "Obsidian",
                                "Black",
                                "Plain"};
  // ASSERT rather than EXPECT, so a count mismatch stops the test before the loop reads past the
  // end of Expected.
  ASSERT_EQ(WindowStyleCount, Expected.size());
  for (int I = 0; I < WindowStyleCount; ++I) EXPECT_EQ(WindowStyleCaption(I), Expected.at(I));
  // Indexes outside 0..13 (here -1 and 14) fall back to the first, default caption.
  EXPECT_EQ(WindowStyleCaption(-1), Expected.first());
  EXPECT_EQ(WindowStyleCaption(14), Expected.first());
}

TEST_F(PlatformStyles, FourteenDifferentLegiblePalettes) {
  QSet<QString> Seen;
  for (int I = 0; I < WindowStyleCount; ++I) {
    SCOPED_TRACE(WindowStyleCaption(I).toStdString());
    const QPalette P = WindowStylePalette(I);
    // Each style is identified by the #rrggbb names of four roles joined together. Two styles that
    // differ only in other roles would count as one, so the final size check requires these four
    // to differ.
    const QString Key = P.color(QPalette::Window).name() + P.color(QPalette::Button).name() +
                        P.color(QPalette::Highlight).name() + P.color(QPalette::Base).name();
    Seen.insert(Key);
    // Plain text needs 7:1 against its background, while highlighted text below only needs 3:1.
    EXPECT_GE(Contrast(P.color(QPalette::WindowText), P.color(QPalette::Window)), 7.0);
    EXPECT_GE(Contrast(P.color(QPalette::ButtonText), P.color(QPalette::Button)), 7.0);
    EXPECT_GE(Contrast(P.color(QPalette::Text), P.color(QPalette::Base)), 7.0);
    EXPECT_GE(Contrast(P.color(QPalette::HighlightedText), P.color(QPalette::Highlight)), 3.0);
    EXPECT_GE(Contrast(P.color(QPalette::ToolTipText), P.color(QPalette::ToolTipBase)), 7.0);
    // Key pictures are dark: key faces stay light in every style.
    EXPECT_GT(P.color(QPalette::Button).lightness(), 150);
  }
  // QSet drops repeated keys, so the size equals WindowStyleCount only when every style's key is
  // distinct.
  EXPECT_EQ(Seen.size(), WindowStyleCount);
}

TEST_F(PlatformStyles, PalettesMatchTheirCaptions) {
  // The indexes below follow the caption order that CaptionsInOrder pins down.
  auto Window = [](int I) { return WindowStylePalette(I).color(QPalette::Window); };
  // The dark ones are dark, the white ones white, the blue ones blue.
  EXPECT_LT(Window(11).lightness(), 100);  // Obsidian
  EXPECT_LT(Window(12).lightness(), 50);   // Black
  EXPECT_LT(Window(12).lightness(), Window(11).lightness());
  for (int I : {6, 7, 8}) EXPECT_GT(Window(I).lightness(), 235) << I;  // the whites
  // The first five styles must have a Window colour whose blue channel exceeds red by more than
  // 10.
  for (int I : {0, 1, 2, 3, 4}) EXPECT_GT(Window(I).blue(), Window(I).red() + 10) << I;
  EXPECT_GT(Window(5).green(), Window(5).blue() + 10);  // Olive
  for (int I : {9, 10})                                 // Light Grey, Silver: nearly grey
    EXPECT_LT(std::abs(Window(I).red() - Window(I).blue()), 20) << I;
  // Blue is more saturated than Blue Grey, Medium Blue darker than Light Blue.
  EXPECT_GT(Window(1).saturation(), Window(3).saturation());
  EXPECT_LT(Window(2).lightness(), Window(0).lightness());
}

TEST_F(PlatformStyles, ApplyUsesFusionAndTheStylesPalette) {
  // The application palette is saved here and restored at the end, so later tests do not inherit
  // the last applied style's palette.
  const QPalette Before = QApplication::palette();
  // Two indexes are in range and two are out of range in both directions. Each is compared against
  // WindowStylePalette of the same index.
  for (int Style : {12, 0, 99, -3}) {
    ApplyWindowStyle(Style);
    ASSERT_NE(QApplication::style(), nullptr);
    // The style name is lowercased before comparing, so only the spelling counts, not its case.
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    const QPalette Expected = WindowStylePalette(Style);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), Expected.color(QPalette::Window));
    EXPECT_EQ(QApplication::palette().color(QPalette::Button), Expected.color(QPalette::Button));
  }
  // The last index applied was -3. Matching style 0 here shows that an out-of-range index applies
  // the default palette.
  EXPECT_EQ(QApplication::palette().color(QPalette::Window),
            WindowStylePalette(0).color(QPalette::Window));
  QApplication::setPalette(Before);
}

TEST_F(PlatformStyles, ContrastingTextReadsOnAnyBackground) {
  // The displays' default "Read Only Color", white, black, and saturated colours.
  for (const QRgb Background : {0xfff0ffffu, 0xffffffffu, 0xff000000u, 0xff1750d0u, 0xffffd800u,
                                0xff808080u, 0xff2b2b2bu, 0xffd01f1fu}) {
    const QColor B(Background);
    // NVXContrastingText must pick a text colour reaching 4.5:1 on each of these backgrounds.
    EXPECT_GE(Contrast(NVXContrastingText(B), B), 4.5) << B.name().toStdString();
  }
  EXPECT_EQ(NVXContrastingText(QColor(0xfff0ffff)), QColor(Qt::black));
  EXPECT_EQ(NVXContrastingText(QColor(Qt::black)), QColor(Qt::white));
}

TEST_F(PlatformStyles, DisplaysReadInEveryStyle) {
  const QPalette Before = QApplication::palette();
  // The default style and the two dark ones are checked, so the display's text colour cannot
  // depend on the window style.
  for (const int Style : {0, 11, 12}) {
    ApplyWindowStyle(Style);
    for (const QRgb Background : {0xfff0ffffu, 0xff000000u}) {
      // A fresh label for each background, so no colour set earlier carries over.
      TDisplayLabel Display;
      Display.SetBackground(QColor(Background));
      EXPECT_GE(Contrast(Display.palette().color(QPalette::WindowText), QColor(Background)), 4.5)
          << Style;
    }
  }
  QApplication::setPalette(Before);
}
