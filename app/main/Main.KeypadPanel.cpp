/*
 * Builds the keypad panel: the value display, the memory display, the decimal-places box and one
 * key button for every key cell of a static row table. Rows() drives both the constructor, which
 * creates the buttons, and Arrange, which scales and places them, so a cell added to the table is
 * created and laid out without further code. Key clicks leave the panel as KeyClicked with the
 * key's id, while presses on keys and displays pull the focus to the panel. The remaining methods
 * update captions, pictures, hints and display texts on keys that already exist.
 */
#include "Main.KeypadPanel.h"

#include <QEvent>
#include <algorithm>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSpinBox>

#include "General.Application.h"
#include "Main.KeyButton.h"
#include "Platform.Hints.h"

namespace {

using K = TNVXKey;

// One place in a row: a key, the decimal-places box, or an empty place kept
// for a key to come.
enum class TSlot { Key, Spin, Empty };

// Widths and gaps are unscaled pixels; Arrange scales the width but adds the gap as it stands.
struct TCell {
  TSlot Slot;
  K Key;
  int Width;
  int Gap = 0;  // space before the cell
};

// Cells are laid out left to right from the panel's left margin.
struct TRow {
  int Gap;  // space above the row
  std::vector<TCell> Cells;
};

constexpr TCell Key(K Id, int Width, int Gap = 0) {
  return {TSlot::Key, Id, Width, Gap};
}
// The key field of an empty cell is never read: only Key slots look it up.
constexpr TCell Empty(int Width) {
  return {TSlot::Empty, K::Escape, Width};
}

const std::vector<TRow>& Rows() {
  using namespace KeySize;
  // Example: the second row is seven 35-pixel keys plus one 37-pixel key, 282 pixels, which fits
  // the 288 of ClientWidth after the 4-pixel left margin. Equals spans two digit keys and a large
  // key, 127 pixels.
  static const std::vector<TRow> Table = {
      {0,
       {Key(K::Copy, FunctionW),
        Key(K::Paste, FunctionW),
        {TSlot::Spin, K::Escape, FunctionW * 2 - 4, 2},
        Key(K::Help, FunctionW, 2),
        Key(K::About, FunctionW),
        Key(K::Print, FunctionW),
        Key(K::History, FunctionW)}},
      {0,
       {Key(K::Sin, FunctionW), Key(K::Cos, FunctionW), Key(K::Tan, FunctionW),
        Key(K::Percent, FunctionW), Key(K::AngleMode, FunctionW), Key(K::Inv, FunctionW),
        Key(K::Hyp, WideFunctionW), Key(K::Expression, FunctionW)}},
      {0,
       {Key(K::Power, FunctionW), Key(K::Square, FunctionW), Key(K::SqRoot, FunctionW),
        Key(K::Invert, FunctionW), Key(K::Log, FunctionW), Key(K::Ln, FunctionW),
        Key(K::Lg2, WideFunctionW), Key(K::Options, FunctionW)}},
      {2,
       {Key(K::Digit7, DigitW), Key(K::Digit8, DigitW), Key(K::Digit9, DigitW),
        Key(K::Multiply, DigitW, 2), Key(K::Pi, FunctionW), Key(K::AllClear, LargeW),
        Key(K::MemoryClear, FunctionW, 2)}},
      {0,
       {Key(K::Digit4, DigitW), Key(K::Digit5, DigitW), Key(K::Digit6, DigitW),
        Key(K::Divide, DigitW, 2), Key(K::NaturalConstant, FunctionW), Key(K::Clear, LargeW),
        Key(K::MemoryAdd, FunctionW, 2)}},
      {0,
       {Key(K::Digit1, DigitW), Key(K::Digit2, DigitW), Key(K::Digit3, DigitW),
        Key(K::Add, DigitW, 2), Key(K::Constants, FunctionW), Key(K::Backspace, LargeW),
        Key(K::MemorySubtract, FunctionW, 2)}},
      {0,
       {Key(K::Digit0, DigitW), Key(K::Point, DigitW), Key(K::ChangeSign, DigitW),
        Key(K::Subtract, DigitW, 2), Key(K::DMS, FunctionW), Key(K::Functions, LargeW),
        Key(K::MemoryRecall, FunctionW, 2)}},
      {0,
       {Key(K::LeftBracket, DigitW), Key(K::RightBracket, DigitW), Key(K::Exp, FunctionW),
        Key(K::Equals, DigitW * 2 + LargeW, 2), Key(K::CopyMemory, FunctionW, 2)}},
  };
  return Table;
}

}  // namespace

TKeypadPanel::TKeypadPanel(QWidget* Parent) : QFrame(Parent) {
  setObjectName(QStringLiteral("MainPanel"));
  // The panel itself takes the focus so key strokes are not left with a button or the box.
  setFocusPolicy(Qt::StrongFocus);

  FValueDisplay = new TDisplayLabel(this);
  FValueDisplay->setObjectName(QStringLiteral("ValueDisplay"));
  ApplyHint(FValueDisplay, QStringLiteral("Current <b>Value</b>."));
  connect(FValueDisplay, &TDisplayLabel::Pressed, this, &TKeypadPanel::TakeFocus);
  FMemoryDisplay = new TDisplayLabel(this);
  FMemoryDisplay->setObjectName(QStringLiteral("MemoryDisplay"));
  ApplyHint(FMemoryDisplay, QStringLiteral("Contents of <b>Memory</b>."));
  connect(FMemoryDisplay, &TDisplayLabel::Pressed, this, &TKeypadPanel::TakeFocus);

  FDPSpin = new QSpinBox(this);
  FDPSpin->setObjectName(QStringLiteral("DPSpin"));
  FDPSpin->setRange(0, 18);
  ApplyHint(FDPSpin, QStringLiteral("Decimal Places"));
  FDPSpin->setAlignment(Qt::AlignRight);
  // The arrows change the places; typing is disabled.
  if (auto* Edit = FDPSpin->findChild<QLineEdit*>()) Edit->setReadOnly(true);
  FDPSpin->setFocusPolicy(Qt::ClickFocus);
  // A wheel turned over the keypad must not change the places by accident.
  FDPSpin->installEventFilter(this);
  connect(FDPSpin, &QSpinBox::valueChanged, this, &TKeypadPanel::DecimalPlacesEdited);

  // Only Key slots create buttons; the box was created above and empty slots create nothing.
  for (const TRow& Row : Rows())
    for (const TCell& Cell : Row.Cells)
      if (Cell.Slot == TSlot::Key) NewKey(Cell.Key);
}

int TKeypadPanel::ClientWidth() const {
  // Eight function-key widths plus 8 pixels of margin, scaled with FScale.
  return Scaled(KeySize::FunctionW) * 8 + 8;
}

int TKeypadPanel::ValueDisplayHeight() const {
  // At least the scaled design height, but taller when the display's font needs it plus 8 pixels.
  return qMax(Scaled(KeySize::DisplayH), QFontMetrics(FValueDisplay->font()).height() + 8);
}

int TKeypadPanel::MemoryDisplayHeight() const {
  return qMax(Scaled(KeySize::DisplayH), QFontMetrics(FMemoryDisplay->font()).height() + 8);
}

int TKeypadPanel::ReservedHeight() const {
  // The keypad's total height; together with ClientWidth it limits how far Arrange may scale.
  return Scaled(KeySize::H) * 8 + ValueDisplayHeight() + MemoryDisplayHeight() + 14;
}

TKeyButton* TKeypadPanel::NewKey(TNVXKey Id) {
  const TNVXKeyDef& Def = KeyDef(Id);
  auto* Button = new TKeyButton(this);
  Button->setObjectName(QString::fromLatin1(Def.Name));
  // Starts with the picture and hint for the untoggled state; ShowToggles swaps them later.
  Button->SetPicture(Def.Picture(tsPlain));
  if (Def.Caption) Button->SetCaption(QString::fromLatin1(Def.Caption));
  if (const QString Hint = Def.Hint(tsPlain); !Hint.isEmpty()) Button->SetHint(Hint);
  Button->setCheckable(Def.Checkable);
  connect(Button, &TKeyButton::Pressed, this, &TKeypadPanel::TakeFocus);
  connect(Button, &QToolButton::clicked, this, [this, Id] { emit KeyClicked(Id); });
  // FKeys is indexed by the key's id, so Key(Id) finds the button in one step.
  FKeys[static_cast<std::size_t>(Id)] = Button;
  return Button;
}

bool TKeypadPanel::eventFilter(QObject* Watched, QEvent* Event) {
  // A wheel over the box is swallowed unless the box has the focus, so scrolling over the keypad
  // leaves the places alone.
  if (Watched == FDPSpin && Event->type() == QEvent::Wheel && !FDPSpin->hasFocus()) {
    Event->ignore();
    return true;
  }
  return QFrame::eventFilter(Watched, Event);
}

void TKeypadPanel::TakeFocus() {
  setFocus(Qt::MouseFocusReason);
}

void TKeypadPanel::ShowValue(const QString& Text) {
  // The trailing space keeps a gap between the right-aligned text and the bevel.
  FValueDisplay->setText(Text + QLatin1Char(' '));
}

void TKeypadPanel::ShowMemory(const QString& Text) {
  FMemoryDisplay->setText(Text + QLatin1Char(' '));
}

void TKeypadPanel::SetDisplayBackground(const QColor& Colour) {
  FValueDisplay->SetBackground(Colour);
  FMemoryDisplay->SetBackground(Colour);
}

void TKeypadPanel::ShowToggles(bool Inv, bool Hyp) {
  Key(K::Inv)->setChecked(Inv);
  Key(K::Hyp)->setChecked(Hyp);
  const auto State =
      static_cast<TNVXToggleState>((Hyp ? tsHyp : tsPlain) | (Inv ? tsInv : tsPlain));
  for (const TNVXKeyDef& Def : CalculatorKeys()) {
    TKeyButton* Button = Key(Def.Id);
    // Keys whose pictures do not change with the toggles keep the picture and hint they were
    // given.
    const bool Changes = Def.Pictures[tsInv] || Def.Pictures[tsHyp] || Def.Pictures[tsHypInv];
    if (!Button || !Changes) continue;
    Button->SetPicture(Def.Picture(State));
    Button->SetHint(Def.Hint(State));
  }
}

void TKeypadPanel::ShowAngleMode(const QString& Picture) {
  Key(K::AngleMode)->SetPicture(Picture);
}

void TKeypadPanel::ShowSpecialColour(const QString& Colour) {
  const QString Suffix = QLatin1Char('-') + Colour;
  // For a colour name "Red" the pictures looked up are "Equals-Red", "AllClear-Red" and
  // "Clear-Red".
  Key(K::Equals)->SetPicture(QStringLiteral("Equals") + Suffix);
  Key(K::AllClear)->SetPicture(QStringLiteral("AllClear") + Suffix);
  Key(K::Clear)->SetPicture(QStringLiteral("Clear") + Suffix);
}

void TKeypadPanel::SetDecimalSeparator(QChar Separator) {
  // Shown only while the key has no picture name, as SetCaption keeps it.
  Key(K::Point)->SetCaption(QString(Separator));
}

int TKeypadPanel::Arrange(QSize Room) {
  using namespace KeySize;
  // The value display gets a font 1.5 times the panel's, scaled in whichever unit the font was set
  // in.
  QFont ValueFont = font();
  if (ValueFont.pointSizeF() > 0)
    ValueFont.setPointSizeF(ValueFont.pointSizeF() * 1.5);
  else
    ValueFont.setPixelSize(qMax(1, qRound(ValueFont.pixelSize() * 1.5)));
  FValueDisplay->setFont(ValueFont);
  // The keys grow with the font: a caption or the box's digits need the
  // font's height and some room around it. The sizes the keypad was drawn for are the least.
  const QFontMetrics Metrics(font());
  const int BoxHeight = FDPSpin->sizeHint().height();
  // Example: with H 30, a font height of 24 gives (24 + 12) / 30 = 1.2; a box taller than the row
  // can raise the scale further, and the scale never drops below 1.
  FScale = std::max({1.0, (Metrics.height() + 12.0) / H, (BoxHeight + 2.0) / H});
  // Never larger than the screen has room for.
  while (FScale > 1 && (ClientWidth() > Room.width() || ReservedHeight() > Room.height()))
    FScale = qMax(1.0, FScale - 0.05);
  const int RowH = Scaled(H);
  const int IconSide = Scaled(26);
  for (TKeyButton* Button : FKeys)
    if (Button) Button->setIconSize(QSize(IconSide, IconSide));

  const int Left = 4;
  const int ValueH = ValueDisplayHeight();
  FValueDisplay->setGeometry(Left, 2, ClientWidth() - 8, ValueH);
  // Starts one row above the first, since the loop adds the row height before placing each row.
  int Top = FValueDisplay->y() + ValueH + 4 - RowH;
  for (const TRow& Row : Rows()) {
    Top += RowH + Row.Gap;
    int X = Left;
    for (const TCell& Cell : Row.Cells) {
      X += Cell.Gap;
      const int Width = Scaled(Cell.Width);
      if (Cell.Slot == TSlot::Key) {
        Key(Cell.Key)->setGeometry(X, Top, Width, RowH);
      } else if (Cell.Slot == TSlot::Spin) {
        // The box height is at least the scaled design height or its own hint, at most a row, and
        // it is centred vertically in the row.
        const int SpinHeight = qMin(RowH, qMax(Scaled(SpinH), BoxHeight));
        FDPSpin->setGeometry(X, Top + (RowH - SpinHeight) / 2, Width, SpinHeight);
      }
      // Empty slots still advance X by their width, keeping their place free.
      X += Width;
    }
  }
  const int MemoryH = MemoryDisplayHeight();
  FMemoryDisplay->setGeometry(Left, Top + RowH + 4, FValueDisplay->width(), MemoryH);
  // Returns the height the keypad uses, down to 4 pixels below the memory display.
  return FMemoryDisplay->y() + MemoryH + 4;
}
