#pragma once
// The keypad panel of the main window: the value display, the decimal-places
// box, the memory display and the key buttons, laid out in rows described as
// data. The keys come from the calculator's key table; a click is reported as
// the key's id, so the panel knows nothing of the engine.

#include <QFrame>
#include <QSize>
#include <array>

#include "NVX.Calculator.Keys.h"

class QSpinBox;
class TKeyButton;
class TDisplayLabel;

class TKeypadPanel : public QFrame {
  Q_OBJECT
 public:
  explicit TKeypadPanel(QWidget* Parent = nullptr);

  // Width of the window's client area, set by the keypad's key sizes.
  int ClientWidth() const;
  // Height the window keeps for the keypad whatever its rows need.
  int ReservedHeight() const;
  // How much larger than the sizes they were drawn for (the least they get) keys,
  // displays and the box are drawn, so that the font fits in them.
  double Scale() const { return FScale; }

  // The button of a key; null for keys that are not on the keypad.
  TKeyButton* Key(TNVXKey Id) const { return FKeys[static_cast<std::size_t>(Id)]; }
  TDisplayLabel* ValueDisplay() const { return FValueDisplay; }
  TDisplayLabel* MemoryDisplay() const { return FMemoryDisplay; }
  QSpinBox* DPSpin() const { return FDPSpin; }

  void ShowValue(const QString& Text);
  void ShowMemory(const QString& Text);
  void SetDisplayBackground(const QColor& Colour);
  // Latches of Inv and Hyp, and the pictures and hints that follow them.
  void ShowToggles(bool Inv, bool Hyp);
  // The angle key's picture: "Deg", "Rad" or "Grad".
  void ShowAngleMode(const QString& Picture);
  // The colour suffix of the Equals, All Clear and Clear pictures.
  void ShowSpecialColour(const QString& Colour);
  void SetDecimalSeparator(QChar Separator);
  // Sizes everything for the panel's font, never larger than Room (the
  // window's room on the screen), then places displays and keys; gives the
  // height they take. The value display's font is one and a half times the
  // keypad's: the number is what the eye looks for.
  int Arrange(QSize Room = QSize(1 << 20, 1 << 20));

 signals:
  void KeyClicked(TNVXKey Id);
  void DecimalPlacesEdited(int Value);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  TKeyButton* NewKey(TNVXKey Id);
  void TakeFocus();

  int Scaled(int Size) const { return qRound(Size * FScale); }
  int ValueDisplayHeight() const;
  int MemoryDisplayHeight() const;

  double FScale = 1;
  TDisplayLabel* FValueDisplay = nullptr;
  TDisplayLabel* FMemoryDisplay = nullptr;
  QSpinBox* FDPSpin = nullptr;
  std::array<TKeyButton*, NVXKeyCount> FKeys{};
};
