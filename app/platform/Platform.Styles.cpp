#include "Platform.Styles.h"

#include "General.Preferences.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <array>

namespace {

// The colours a style is made of; the others are derived from them.
struct TStyleColours {
  QRgb Window;      // window and panel background
  QRgb WindowText;  // labels on the window
  QRgb Button;      // key faces
  QRgb ButtonText;
  QRgb Base;  // edit and list background
  QRgb Text;
  QRgb Highlight;  // selection
  QRgb HighlightedText;
};

// In "Window Style" order (WindowStyleCaptions). Keys keep light faces even in the dark styles:
// their pictures are drawn dark, and dark keypads with light keys are what those styles look like.
constexpr std::array<TStyleColours, WindowStyleCount> Styles = {{
    {0xffe9f0f9, 0xff1b2430, 0xfff4f8fd, 0xff1b2430, 0xffffffff, 0xff000000, 0xff2a7acf,
     0xffffffff},
    {0xffc3daf9, 0xff15283f, 0xffe3eefd, 0xff15283f, 0xffffffff, 0xff000000, 0xff316ac5,
     0xffffffff},
    {0xffb9d1ea, 0xff10243a, 0xffdce8f5, 0xff10243a, 0xffffffff, 0xff000000, 0xff2f7fd0,
     0xffffffff},
    {0xffcfd9e5, 0xff1e2a38, 0xffe7edf4, 0xff1e2a38, 0xfff9fbfd, 0xff000000, 0xff5479a8,
     0xffffffff},
    {0xffbfdbff, 0xff0e2f66, 0xffe4efff, 0xff0e2f66, 0xffffffff, 0xff000000, 0xfffcd983,
     0xff000000},
    {0xffdfe5c6, 0xff313a1c, 0xffeff2de, 0xff313a1c, 0xfffcfdf6, 0xff000000, 0xff8a9b58,
     0xffffffff},
    {0xffffffff, 0xff000000, 0xfff2f2f2, 0xff000000, 0xffffffff, 0xff000000, 0xff0078d7,
     0xffffffff},
    {0xfffafafa, 0xff262626, 0xffffffff, 0xff262626, 0xffffffff, 0xff262626, 0xff2b579a,
     0xffffffff},
    {0xfff3f3f3, 0xff202020, 0xfffdfdfd, 0xff202020, 0xffffffff, 0xff202020, 0xffc5d9f1,
     0xff000000},
    {0xffe3e3e3, 0xff262626, 0xfff1f1f1, 0xff262626, 0xffffffff, 0xff000000, 0xff7a7a7a,
     0xffffffff},
    {0xffdadbe5, 0xff30323f, 0xffeeeff4, 0xff30323f, 0xffffffff, 0xff000000, 0xff7c81a6,
     0xffffffff},
    {0xff45484d, 0xfff0f0f0, 0xffc9ccd1, 0xff111111, 0xffebebeb, 0xff000000, 0xffe8a23b,
     0xff000000},
    {0xff1c1c1c, 0xfff2f2f2, 0xffbdbdbd, 0xff0c0c0c, 0xff2b2b2b, 0xfff2f2f2, 0xff4d8fd6,
     0xffffffff},
    {0xffece9d8, 0xff000000, 0xffece9d8, 0xff000000, 0xffffffff, 0xff000000, 0xff316ac5,
     0xffffffff},
}};

const TStyleColours& ColoursOf(int Style) {
  return Styles[Style >= 0 && Style < WindowStyleCount ? Style : 0];
}

}  // namespace

QPalette WindowStylePalette(int Style) {
  const TStyleColours& C = ColoursOf(Style);
  const QColor Button(C.Button);
  QPalette P(Button, QColor(C.Window));  // derives the bevel shades from the button
  P.setColor(QPalette::WindowText, QColor(C.WindowText));
  P.setColor(QPalette::ButtonText, QColor(C.ButtonText));
  P.setColor(QPalette::Base, QColor(C.Base));
  P.setColor(QPalette::AlternateBase, QColor(C.Base).darker(104));
  P.setColor(QPalette::Text, QColor(C.Text));
  P.setColor(QPalette::Highlight, QColor(C.Highlight));
  P.setColor(QPalette::HighlightedText, QColor(C.HighlightedText));
  P.setColor(QPalette::ToolTipBase, QColor(0xffffffe1));
  P.setColor(QPalette::ToolTipText, QColor(Qt::black));
  // Disabled and placeholder text: halfway between the text and its background.
  auto Mix = [](QRgb A, QRgb B) {
    return QColor((qRed(A) + qRed(B)) / 2, (qGreen(A) + qGreen(B)) / 2, (qBlue(A) + qBlue(B)) / 2);
  };
  P.setColor(QPalette::PlaceholderText, Mix(C.Text, C.Base));
  const bool DarkBase = QColor(C.Base).lightness() < 128;
  P.setColor(QPalette::Link, DarkBase ? QColor(0xff8cc4ff) : QColor(0xff1750d0));
  P.setColor(QPalette::Disabled, QPalette::WindowText, Mix(C.WindowText, C.Window));
  P.setColor(QPalette::Disabled, QPalette::ButtonText, Mix(C.ButtonText, C.Button));
  P.setColor(QPalette::Disabled, QPalette::Text, Mix(C.Text, C.Base));
  return P;
}

QString WindowStyleCaption(int Style) {
  // The captions belong to the "Window Style" preference.
  return WindowStyleCaptions().at(Style >= 0 && Style < WindowStyleCount ? Style : 0);
}

void ApplyWindowStyle(int Style) {
  QStyle* Current = QApplication::style();
  if (!Current || Current->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
    if (QStyle* Fusion = QStyleFactory::create(QStringLiteral("Fusion")))
      QApplication::setStyle(Fusion);
  }
  QApplication::setPalette(WindowStylePalette(Style));
}
