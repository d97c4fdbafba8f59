/*
 * Converts stored colour integers to QColor. A top byte of 0xFF picks a colour from the
 * application palette by the low byte. Any other value is read as red in the lowest byte, then
 * green, then blue.
 */
#include "General.Colours.h"

#include <QApplication>
#include <QPalette>

namespace {

QColor SystemColour(int Index) {
  // The palette is read at each call, so a changed application palette is followed. Unlisted
  // indexes give the window colour.
  const QPalette Palette = QApplication::palette();
  switch (Index) {
    case 5:
      return Palette.color(QPalette::Base);  // window
    case 8:
      return Palette.color(QPalette::Text);  // window text
    case 13:
      return Palette.color(QPalette::Highlight);  // highlight
    case 14:
      return Palette.color(QPalette::HighlightedText);  // highlight text
    case 15:
      return Palette.color(QPalette::Button);  // button face
    case 17:
      return Palette.color(QPalette::PlaceholderText);  // grey text
    case 18:
      return Palette.color(QPalette::ButtonText);  // button text
    case 23:
      return QColor(0, 0, 0);  // info text
    case 24:
      return QColor(255, 255, 225);  // info background
    default:
      return Palette.color(QPalette::Window);
  }
}

}  // namespace

QColor ColorToQColor(std::int32_t Colour) {
  const auto Value = static_cast<std::uint32_t>(Colour);
  if ((Value >> 24) == 0xFF) return SystemColour(static_cast<int>(Value & 0xFF));
  // Example: 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF. Unless it is 0xFF, the top byte
  // is ignored.
  return QColor(static_cast<int>(Value & 0xFF), static_cast<int>((Value >> 8) & 0xFF),
                static_cast<int>((Value >> 16) & 0xFF));
}
