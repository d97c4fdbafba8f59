#pragma once
// The keypad panel of the main window: the value display, the decimal-places
// box, the memory display and the key buttons, laid out in rows described as
// data. The keys come from the calculator's key table; a click is reported as
// the key's id, so the panel knows nothing of the engine.

#include <QFrame>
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
  static int ClientWidth();
  // Height the window keeps for the keypad whatever its rows need.
  static int ReservedHeight();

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
  // Places displays and keys; gives the height they take.
  int Arrange();

 signals:
  void KeyClicked(TNVXKey Id);
  void DecimalPlacesEdited(int Value);

 private:
  TKeyButton* NewKey(TNVXKey Id);
  void TakeFocus();

  TDisplayLabel* FValueDisplay = nullptr;
  TDisplayLabel* FMemoryDisplay = nullptr;
  QSpinBox* FDPSpin = nullptr;
  std::array<TKeyButton*, NVXKeyCount> FKeys{};
};
