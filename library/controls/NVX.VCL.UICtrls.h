/*
 * Declares the shared UI settings: two sections and three fonts, all owned by one TNVXUICtrl. Each
 * section hides its fields behind getter and setter pairs. The setters go through a Set helper
 * that ignores an unchanged value and otherwise calls Changed. The component links the sections'
 * OnChange to its own Changed and adds BeginUpdate/EndUpdate batching on top. Colours are plain
 * TColor integers, and system colours are marked by the top byte.
 */
#pragma once
// The shared UI settings of the input controls: how keys are handled
// (input settings), how controls colour themselves (colour settings), and
// the fonts of headers and of the drop-down calculator and calendar.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "NVX.Classes.h"

// A colour: $00BBGGRR, or a system colour by index when the top byte is $FF.
using TColor = std::int32_t;

constexpr TColor clNone = 0x1FFFFFFF;     // skip the rule
constexpr TColor clDefault = 0x20000000;  // use the rule's default colour
// Built from unsigned constants and cast, so the top byte 0xFF makes these values negative as
// TColor.
constexpr TColor clBtnFace = TColor(0xFF00000Fu);
constexpr TColor clWindow = TColor(0xFF000005u);
constexpr TColor clWindowText = TColor(0xFF000008u);
constexpr TColor clInfoText = TColor(0xFF000017u);
constexpr TColor clInfoBk = TColor(0xFF000018u);
constexpr TColor clGrayText = TColor(0xFF000011u);

class TNVXInputSettings : public TNVXBaseSection {
 public:
  // Calls Reset, whose values match the field initialisers below.
  TNVXInputSettings() { Reset(); }

  void Reset() override;
  bool GetAllDefaults() const override;

  bool AllowKbdNull() const { return FAllowKbdNull; }
  void SetAllowKbdNull(bool Value) { Set(FAllowKbdNull, Value); }
  bool AllowThousandsSeparators() const { return FAllowThousandsSeparators; }
  void SetAllowThousandsSeparators(bool Value) { Set(FAllowThousandsSeparators, Value); }
  bool EnterAsTab() const { return FEnterAsTab; }
  void SetEnterAsTab(bool Value) { Set(FEnterAsTab, Value); }
  bool EnterDoesExit() const { return FEnterDoesExit; }
  void SetEnterDoesExit(bool Value) { Set(FEnterDoesExit, Value); }
  bool EscAsUndo() const { return FEscAsUndo; }
  void SetEscAsUndo(bool Value) { Set(FEscAsUndo, Value); }
  bool ArrowsAsTab() const { return FArrowsAsTab; }
  void SetArrowsAsTab(bool Value) { Set(FArrowsAsTab, Value); }
  bool AutoThousands() const { return FAutoThousands; }
  void SetAutoThousands(bool Value) { Set(FAutoThousands, Value); }
  bool NumPadDecimal() const { return FNumPadDecimal; }
  void SetNumPadDecimal(bool Value) { Set(FNumPadDecimal, Value); }
  bool NegativeToggle() const { return FNegativeToggle; }
  void SetNegativeToggle(bool Value) { Set(FNegativeToggle, Value); }

 private:
  // Handles only bool fields; the colour section uses a template instead.
  void Set(bool& Field, bool Value);

  // Defaults must match Reset and GetAllDefaults in the source file.
  bool FAllowKbdNull = true;
  bool FAllowThousandsSeparators = true;
  bool FEnterAsTab = false;
  bool FEnterDoesExit = false;
  bool FEscAsUndo = false;
  bool FArrowsAsTab = false;
  bool FAutoThousands = false;
  bool FNumPadDecimal = true;
  bool FNegativeToggle = false;
};

class TNVXColorSettings : public TNVXBaseSection {
 public:
  TNVXColorSettings() { Reset(); }

  void Reset() override;
  bool GetAllDefaults() const override;

  bool ShowSignDifference() const { return FShowSignDifference; }
  void SetShowSignDifference(bool Value) { Set(FShowSignDifference, Value); }
  bool ShowHotTracking() const { return FShowHotTracking; }
  void SetShowHotTracking(bool Value) { Set(FShowHotTracking, Value); }
  TColor NormalColor() const { return FNormalColor; }
  void SetNormalColor(TColor Value) { Set(FNormalColor, Value); }
  TColor NormalFontColor() const { return FNormalFontColor; }
  void SetNormalFontColor(TColor Value) { Set(FNormalFontColor, Value); }
  TColor FocusColor() const { return FFocusColor; }
  void SetFocusColor(TColor Value) { Set(FFocusColor, Value); }
  TColor HotColor() const { return FHotColor; }
  void SetHotColor(TColor Value) { Set(FHotColor, Value); }
  TColor DisabledColor() const { return FDisabledColor; }
  void SetDisabledColor(TColor Value) { Set(FDisabledColor, Value); }
  TColor ReadOnlyColor() const { return FReadOnlyColor; }
  void SetReadOnlyColor(TColor Value) { Set(FReadOnlyColor, Value); }
  TColor PosFontColor() const { return FPosFontColor; }
  void SetPosFontColor(TColor Value) { Set(FPosFontColor, Value); }
  TColor NegFontColor() const { return FNegFontColor; }
  void SetNegFontColor(TColor Value) { Set(FNegFontColor, Value); }

 private:
  // Deduces T from both arguments, so each setter must pass a value of exactly the field's type,
  // bool or TColor.
  template <class T>
  void Set(T& Field, T Value) {
    if (Field == Value) return;
    Field = Value;
    Changed();
  }

  bool FShowSignDifference = false;
  bool FShowHotTracking = false;
  TColor FNormalColor = clWindow;
  TColor FNormalFontColor = clWindowText;
  // The fixed colours have a zero top byte, so they are never read as system colours.
  TColor FFocusColor = 0xE0FFFF;
  TColor FHotColor = 0xD4FF7F;
  TColor FDisabledColor = clBtnFace;
  TColor FReadOnlyColor = 0xFFFFF0;
  TColor FPosFontColor = 0x800000;
  TColor FNegFontColor = 0x0000FF;
};

// A font as the settings describe it; the window layer makes a real font.
struct TNVXFontSpec {
  QString Name = QStringLiteral("Tahoma");
  int Size = 8;
  bool SizeInPixels = false;  // else points
  bool Bold = false;
  // The defaulted comparison checks all four fields, which lets the font setters skip a font equal
  // to the current one.
  friend bool operator==(const TNVXFontSpec&, const TNVXFontSpec&) = default;
};

// The shared UI settings component. A change of a section or a font tells
// the listeners and fires OnChange, unless inside BeginUpdate/EndUpdate,
// which reports one change at the end.
class TNVXUICtrl : public TNVXBaseComponent {
 public:
  using TNotifyEvent = std::function<void(TNVXUICtrl* Sender)>;

  explicit TNVXUICtrl(TNVXBaseComponent* AOwner = nullptr);
  ~TNVXUICtrl() override;

  void Reset() override;

  // The references stay valid while the component lives, since both sections are created once in
  // the constructor.
  TNVXInputSettings& InputSettings() { return *FInputSettings; }
  const TNVXInputSettings& InputSettings() const { return *FInputSettings; }
  TNVXColorSettings& ColorSettings() { return *FColorSettings; }
  const TNVXColorSettings& ColorSettings() const { return *FColorSettings; }

  const TNVXFontSpec& HeaderFont() const { return FHeaderFont; }
  void SetHeaderFont(const TNVXFontSpec& Value);
  const TNVXFontSpec& CalculatorFont() const { return FCalculatorFont; }
  void SetCalculatorFont(const TNVXFontSpec& Value);
  const TNVXFontSpec& CalendarFont() const { return FCalendarFont; }
  void SetCalendarFont(const TNVXFontSpec& Value);

  // Each call needs a matching EndUpdate; no report is made until the count is back at zero.
  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate();

  // Receives this component after NotifyChanged has run.
  TNotifyEvent OnChange;

 private:
  void Changed();

  std::unique_ptr<TNVXInputSettings> FInputSettings;
  std::unique_ptr<TNVXColorSettings> FColorSettings;
  TNVXFontSpec FHeaderFont;
  TNVXFontSpec FCalculatorFont;
  TNVXFontSpec FCalendarFont;
  // Depth of nested BeginUpdate calls.
  int FUpdateCount = 0;
  // Set by a change made while FUpdateCount is above zero, and cleared when the outermost
  // EndUpdate reports.
  bool FChangedInUpdate = false;
};
