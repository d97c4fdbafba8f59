#pragma once
// The choosers of the Preferences dialog: a colour list with a swatch per
// entry, a spin edit that applies on leaving and on each step, and the font
// a font name really gives on this desktop.

#include <QComboBox>
#include <QSpinBox>
#include <QString>
#include <functional>

#include "NVX.VCL.UICtrls.h"

// The family the desktop uses for a font name: the name itself when it is
// installed, else the family that stands in for it (a fixed-pitch one for
// a fixed-pitch name such as "Courier New").
QString UsedFontFamily(const QString& Name);

// A stored colour ($00BBGGRR) from a Qt colour, and back (system colours by
// their meaning on this desktop).
TColor QColorToColor(const QColor& Colour);

// A list of named colours (the basic ones and the system colours the
// preferences use); a colour not in the list shows as "Custom".
class TColourCombo : public QComboBox {
  Q_OBJECT
 public:
  explicit TColourCombo(QWidget* Parent = nullptr);
  TColor Colour() const;
  // Selects the colour, adding it as "Custom" when it has no name; no
  // OnChange.
  void SetColour(TColor Value);
  // Called when the user picks another entry.
  std::function<void(TColor)> OnChange;

 private:
  int IndexOf(TColor Value) const;
  bool FSetting = false;
};

// A spin edit whose value counts when it is left or stepped (arrows, page
// keys), not at every typed digit.
class TPrefSpinEdit : public QSpinBox {
  Q_OBJECT
 public:
  explicit TPrefSpinEdit(QWidget* Parent = nullptr);
  // Sets the value without OnApply.
  void SetValueQuietly(int Value);
  void stepBy(int Steps) override;
  std::function<void(int)> OnApply;

 private:
  void Apply();
  bool FSetting = false;
};
