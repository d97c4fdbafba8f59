/*
 * Implements the two settings sections and the component that owns them. Every setter writes only
 * on a real change and then calls Changed. The constructor routes both sections' OnChange into
 * TNVXUICtrl::Changed. That method notifies at once, or inside BeginUpdate/EndUpdate records the
 * change for one report when the outermost EndUpdate runs.
 */
#include "NVX.VCL.UICtrls.h"

void TNVXInputSettings::Set(bool& Field, bool Value) {
  if (Field == Value) return;
  Field = Value;
  Changed();
}

void TNVXInputSettings::Reset() {
  FAllowKbdNull = true;
  FAllowThousandsSeparators = true;
  FEnterAsTab = false;
  FEnterDoesExit = false;
  FEscAsUndo = false;
  FArrowsAsTab = false;
  FAutoThousands = false;
  FNumPadDecimal = true;
  FNegativeToggle = false;
  // Reports a change every time, even when every field already held its default.
  Changed();
}

bool TNVXInputSettings::GetAllDefaults() const {
  // Must list the same values as Reset and the field initialisers; a default changed in only one
  // place makes this false right after Reset.
  return FAllowKbdNull && FAllowThousandsSeparators && !FEnterAsTab && !FEnterDoesExit &&
         !FEscAsUndo && !FArrowsAsTab && !FAutoThousands && FNumPadDecimal && !FNegativeToggle;
}

void TNVXColorSettings::Reset() {
  FShowSignDifference = false;
  FShowHotTracking = false;
  FNormalColor = clWindow;
  FNormalFontColor = clWindowText;
  FFocusColor = 0xE0FFFF;
  FHotColor = 0xD4FF7F;
  FDisabledColor = clBtnFace;
  FReadOnlyColor = 0xFFFFF0;
  FPosFontColor = 0x800000;
  FNegFontColor = 0x0000FF;
  Changed();
}

bool TNVXColorSettings::GetAllDefaults() const {
  return !FShowSignDifference && !FShowHotTracking && FNormalColor == clWindow &&
         FNormalFontColor == clWindowText && FFocusColor == 0xE0FFFF && FHotColor == 0xD4FF7F &&
         FDisabledColor == clBtnFace && FReadOnlyColor == 0xFFFFF0 && FPosFontColor == 0x800000 &&
         FNegFontColor == 0x0000FF;
}

TNVXUICtrl::TNVXUICtrl(TNVXBaseComponent* AOwner)
    : TNVXBaseComponent(AOwner),
      FInputSettings(std::make_unique<TNVXInputSettings>()),
      FColorSettings(std::make_unique<TNVXColorSettings>()) {
  // A change in either section counts as a change of this component.
  FInputSettings->OnChange = [this](TNVXBaseSection*) { Changed(); };
  FColorSettings->OnChange = [this](TNVXBaseSection*) { Changed(); };
  Reset();
}

TNVXUICtrl::~TNVXUICtrl() {
  // Handlers are cleared before the members are destroyed, so no section calls back into a
  // component that is going away.
  OnChange = nullptr;
  FInputSettings->OnChange = nullptr;
  FColorSettings->OnChange = nullptr;
}

void TNVXUICtrl::Reset() {
  // The bracket turns the several changes made by Reset into at most one report.
  BeginUpdate();
  FInputSettings->Reset();
  FColorSettings->Reset();
  SetHeaderFont(TNVXFontSpec{});
  SetCalculatorFont(TNVXFontSpec{});
  SetCalendarFont(TNVXFontSpec{});
  EndUpdate();
}

void TNVXUICtrl::SetHeaderFont(const TNVXFontSpec& Value) {
  if (Value == FHeaderFont) return;
  FHeaderFont = Value;
  Changed();
}

void TNVXUICtrl::SetCalculatorFont(const TNVXFontSpec& Value) {
  if (Value == FCalculatorFont) return;
  FCalculatorFont = Value;
  Changed();
}

void TNVXUICtrl::SetCalendarFont(const TNVXFontSpec& Value) {
  if (Value == FCalendarFont) return;
  FCalendarFont = Value;
  Changed();
}

void TNVXUICtrl::EndUpdate() {
  if (FUpdateCount == 0) return;
  // Only the outermost EndUpdate reports, and only if something changed: Begin, Begin, change, End
  // leaves the count at 1 and stays silent; the next End reaches 0 and reports once. An unmatched
  // EndUpdate at 0 is ignored.
  if (--FUpdateCount > 0 || !FChangedInUpdate) return;
  FChangedInUpdate = false;
  NotifyChanged();
  if (OnChange) OnChange(this);
}

void TNVXUICtrl::Changed() {
  if (FUpdateCount > 0) {
    FChangedInUpdate = true;
    return;
  }
  // Listeners are told first, then OnChange runs, in the same order as in EndUpdate.
  NotifyChanged();
  if (OnChange) OnChange(this);
}
