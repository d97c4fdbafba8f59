/*
 * Provides the colour list and spin edit used by the preferences dialog, plus two helpers. One
 * helper resolves a font name to the family the desktop will really use; the other packs a Qt
 * colour into the stored layout with red in the low byte. Both controls carry an FSetting flag
 * that silences their callback while code, rather than the user, changes the value.
 */
#include "Dlg.Preferences.Controls.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPixmap>

#include "General.Colours.h"

namespace {

struct TNamedColour {
  const char* Name;
  TColor Colour;
};

// The colours offered by name; the system ones are those the preferences
// start with.
const TNamedColour NamedColours[] = {
    {"Black", TColor(0x000000)},
    {"Maroon", TColor(0x000080)},
    {"Green", TColor(0x008000)},
    {"Olive", TColor(0x008080)},
    {"Navy", TColor(0x800000)},
    {"Purple", TColor(0x800080)},
    {"Teal", TColor(0x808000)},
    {"Gray", TColor(0x808080)},
    {"Silver", TColor(0xC0C0C0)},
    {"Red", TColor(0x0000FF)},
    {"Lime", TColor(0x00FF00)},
    {"Yellow", TColor(0x00FFFF)},
    {"Blue", TColor(0xFF0000)},
    {"Fuchsia", TColor(0xFF00FF)},
    {"Aqua", TColor(0xFFFF00)},
    {"White", TColor(0xFFFFFF)},
    {"Money Green", TColor(0xC0DCC0)},
    {"Sky Blue", TColor(0xF0CAA6)},
    {"Cream", TColor(0xF0FBFF)},
    {"Medium Gray", TColor(0xA4A0A0)},
    {"Info Background", clInfoBk},
    {"Info Text", clInfoText},
    {"Window", clWindow},
    {"Window Text", TColor(0xFF000008u)},
    {"Button Face", TColor(0xFF00000Fu)},
};

// Each list entry's icon is a 16 by 12 pixmap filled with that entry's colour.
QIcon Swatch(TColor Colour) {
  QPixmap Pixmap(16, 12);
  Pixmap.fill(ColorToQColor(Colour));
  return QIcon(Pixmap);
}

bool LooksFixedPitch(const QString& Name) {
  // A case-insensitive substring test, so "Courier New" matches through "courier".
  for (const char* Part : {"courier", "mono", "consol", "fixed", "terminal"})
    if (Name.contains(QLatin1String(Part), Qt::CaseInsensitive)) return true;
  return false;
}

}  // namespace

QString UsedFontFamily(const QString& Name) {
  // An installed name is returned exactly as passed, even if its letter case differs from the
  // installed family's.
  if (QFontDatabase::families().contains(Name, Qt::CaseInsensitive)) return Name;
  QFont Font(Name);
  // The style hint steers the font matcher, and QFontInfo reports the family it actually picked.
  Font.setStyleHint(LooksFixedPitch(Name) ? QFont::TypeWriter : QFont::SansSerif);
  return QFontInfo(Font).family();
}

TColor QColorToColor(const QColor& Colour) {
  // Red goes in the low byte and blue in the third byte: QColor(255, 0, 128) gives 0x8000FF.
  return TColor(Colour.red() | (Colour.green() << 8) | (Colour.blue() << 16));
}

// --- TColourCombo ------------------------------------------------------------

TColourCombo::TColourCombo(QWidget* Parent) : QComboBox(Parent) {
  // Each entry's data is its colour as a qint32, which Colour and IndexOf read back.
  for (const TNamedColour& C : NamedColours)
    addItem(Swatch(C.Colour), QString::fromLatin1(C.Name), QVariant::fromValue(qint32(C.Colour)));
  connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
    if (!FSetting && OnChange) OnChange(Colour());
  });
}

TColor TColourCombo::Colour() const {
  return TColor(currentData().value<qint32>());
}

int TColourCombo::IndexOf(TColor Value) const {
  // This is an exact match on the stored number, so a system colour is found only as its own
  // entry, never by the RGB it renders as.
  return findData(QVariant::fromValue(qint32(Value)));
}

void TColourCombo::SetColour(TColor Value) {
  // Set before any change so that the index signals raised by removeItem, addItem and
  // setCurrentIndex do not reach OnChange.
  FSetting = true;
  int Index = IndexOf(Value);
  if (Index < 0) {
    // One custom entry at the end, replaced by the next custom colour.
    const int Last = count() - 1;
    // The named entries fill indexes 0 to 24. An item at 25 or beyond is the earlier custom entry,
    // and it is removed so at most one custom entry exists.
    if (Last >= int(std::size(NamedColours))) removeItem(Last);
    addItem(Swatch(Value), QStringLiteral("Custom"), QVariant::fromValue(qint32(Value)));
    Index = count() - 1;
  }
  setCurrentIndex(Index);
  FSetting = false;
}

// --- TPrefSpinEdit -----------------------------------------------------------

TPrefSpinEdit::TPrefSpinEdit(QWidget* Parent) : QSpinBox(Parent) {
  setSingleStep(1);
  connect(this, &QSpinBox::editingFinished, this, [this] { Apply(); });
}

void TPrefSpinEdit::SetValueQuietly(int Value) {
  FSetting = true;
  setValue(Value);
  FSetting = false;
}

void TPrefSpinEdit::stepBy(int Steps) {
  QSpinBox::stepBy(Steps);
  // Arrow and page steps apply at once, without waiting for the field to be left. Leaving
  // afterwards fires editingFinished and applies the same value a second time.
  Apply();
}

void TPrefSpinEdit::Apply() {
  if (FSetting) return;
  if (OnApply) OnApply(value());
}
