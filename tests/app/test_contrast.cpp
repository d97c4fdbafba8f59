// Text reads on its background in every window style: the displays, the
// decimal-places box and the paper trail.

#include <QSpinBox>
#include <algorithm>
#include <cmath>

#include "AppTest.h"
#include "General.Preferences.h"
#include "Main.KeyButton.h"
#include "Main.PaperTrail.h"
#include "Platform.Styles.h"

namespace {

// The contrast ratio of two colours as accessibility guidelines define it
// (1 to 21; 4.5 is the least for normal text).
double Luminance(const QColor& C) {
  auto Channel = [](double V) {
    return V <= 0.03928 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * Channel(C.redF()) + 0.7152 * Channel(C.greenF()) + 0.0722 * Channel(C.blueF());
}

double ContrastRatio(const QColor& A, const QColor& B) {
  const double L1 = Luminance(A), L2 = Luminance(B);
  return (std::max(L1, L2) + 0.05) / (std::min(L1, L2) + 0.05);
}

class Readable : public AppTest {};

TEST_F(Readable, TextReadsOnItsBackgroundInEveryStyle) {
  for (int Style = 0; Style < WindowStyleCount; ++Style) {
    SCOPED_TRACE(Style);
    Preferences().WindowStyle = Style;
    Form().UpdateStyle();
    Form().UpdatePreferences();
    for (QWidget* Display : {static_cast<QWidget*>(Form().ValueDisplay()),
                             static_cast<QWidget*>(Form().MemoryDisplay())}) {
      const QPalette P = Display->palette();
      EXPECT_GE(ContrastRatio(P.color(QPalette::Window), P.color(QPalette::WindowText)), 4.5)
          << Display->objectName().toStdString();
    }
    const QPalette Box = Form().DPSpin()->palette();
    EXPECT_GE(ContrastRatio(Box.color(QPalette::Base), Box.color(QPalette::Text)), 4.5);
    const QPalette Paper = Form().PaperTrailLB()->palette();
    EXPECT_GE(ContrastRatio(Paper.color(QPalette::Base), Paper.color(QPalette::Text)), 4.5);
    EXPECT_GE(
        ContrastRatio(Paper.color(QPalette::Highlight), Paper.color(QPalette::HighlightedText)),
        3.0);
  }
}

}  // namespace
