/*
 * Implements the shared date-time edit and its date and time kinds. The shared base cuts each
 * incoming value down to the kind's part, whole days or the fraction of a day. It then stores the
 * value and either leaves the null state or redraws the text. Bounds are checked on a copy, which
 * is written back only when the check reports a change. Each kind writes and reads text with the
 * formatter's date formatter when one is active, and falls back to the process-wide format
 * settings otherwise.
 */
#include "NVX.VCL.Edits.Date.h"

#include <cmath>

#include "NVX.Calendar.Globals.h"
#include "NVX.Calendar.HMS.h"
#include "NVX.Calendar.Tools.h"
#include "NVX.Calendar.YMD.h"
#include "NVX.Formatters.Date.h"
#include "NVX.Formatters.h"

namespace {

// The result of TryEncodeDate is not checked; V starts at 0 and holds whatever the call leaves in
// it.
double EncodeOr(int Year, int Month, int Day) {
  double V = 0;
  TryEncodeDate(Year, Month, Day, V);
  return V;
}

}  // namespace

// --- Shared ---------------------------------------------------------------------

TNVXDateTimeEdit::TNVXDateTimeEdit(QWidget* Parent, double Lower, double Upper)
    : TNVXBaseEdit(Parent), FBounds(Lower, Upper) {
  resize(80, sizeHint().height());
}

const TNVXDateFormatter* TNVXDateTimeEdit::DateFormatter() const {
  if (Formatter() && Formatter()->DateSettings().Active()) return &Formatter()->DateFormatter();
  return nullptr;
}

void TNVXDateTimeEdit::SetAsDateTime(double Value) {
  // NaN and infinities become 0 before Part runs, so no kind ever stores them.
  if (!std::isfinite(Value)) Value = 0;
  Value = Part(Value);
  // While the edit is null an equal value still passes, so writing the same value takes the edit
  // out of null.
  if (!IsNull() && Value == FValue) return;
  FValue = Value;
  if (IsNull())
    SetNull(false);
  else
    DisplayText();
}

bool TNVXDateTimeEdit::ApplyBounds() {
  double V = FValue;
  // Check works on the copy V and gets WriteValue to turn a bound into text; FValue is replaced
  // only when Check reports a change.
  const bool Changed = FBounds.Check(V, [this](double Bound) { return WriteValue(Bound); });
  if (Changed) FValue = V;
  return Changed;
}

// --- Date ---------------------------------------------------------------------------

TNVXDateEdit::TNVXDateEdit(QWidget* Parent)
    : TNVXDateTimeEdit(Parent, EncodeOr(2000, 1, 1), EncodeOr(2049, 12, 31)) {
  // Runs after the base has set the bounds from the two encoded dates.
  Today();
}

double TNVXDateEdit::Part(double Value) const {
  // Truncates toward zero: 45000.75 gives 45000, -1.5 gives -1.
  return std::trunc(Value);
}

void TNVXDateEdit::SetAsDateTime(double Value) {
  // Non-finite values skip this early exit, so the base can turn them into 0. Example: with FValue
  // 45000, the value 45000.9 is the same day and changes nothing.
  if (std::isfinite(Value) && !IsNull() && std::trunc(Value) == FValue) return;
  TNVXDateTimeEdit::SetAsDateTime(Value);
}

void TNVXDateEdit::Today() {
  // SetAsDateTime returns without redrawing when the day is unchanged, so DisplayText is called
  // again to always refresh the text.
  const double Now = DateFormatter() ? DateFormatter()->Clock().Now() : SystemClock().Now();
  SetAsDateTime(Now);
  DisplayText();
}

QString TNVXDateEdit::WriteValue(double Value) const {
  if (const TNVXDateFormatter* F = DateFormatter()) return F->DateToStr(Value);
  return DateToText(Value, FormatSettings(), TNVXDateStrings::Defaults(), false, false);
}

void TNVXDateEdit::TextToValue(const QString& Text) {
  if (IsNull()) return;
  // The formatter's result is cut to whole days here; the fallback result from TextToDate is
  // stored as it is.
  if (const TNVXDateFormatter* F = DateFormatter())
    Store(std::trunc(F->StrToDate(Text)));
  else
    Store(TextToDate(Text, FormatSettings(), TNVXDateStrings::Defaults(), yiCutOff));
}

// --- Time -----------------------------------------------------------------------------

TNVXTimeEdit::TNVXTimeEdit(QWidget* Parent) : TNVXDateTimeEdit(Parent, 0, 0.5) {
  Now();
}

double TNVXTimeEdit::Part(double Value) const {
  // Keeps only the distance from the whole day: 45000.25 gives 0.25, and -1.25 gives |-1.25 -
  // (-1)| = 0.25.
  return std::fabs(Value - std::trunc(Value));
}

void TNVXTimeEdit::Now() {
  const double Now = DateFormatter() ? DateFormatter()->Clock().Now() : SystemClock().Now();
  SetAsDateTime(Now);
  DisplayText();
}

QString TNVXTimeEdit::WriteValue(double Value) const {
  if (const TNVXDateFormatter* F = DateFormatter()) return F->TimeToStr(Value);
  return TimeToText(Value, FormatSettings(), TNVXTimeStrings::Defaults(), false, false, td24Hour,
                    tlHourMinSec);
}

void TNVXTimeEdit::TextToValue(const QString& Text) {
  if (IsNull()) return;
  // Only the formatter's result is passed through Part; the TextToTime result is stored unchanged.
  if (const TNVXDateFormatter* F = DateFormatter())
    Store(Part(F->StrToTime(Text)));
  else
    Store(TextToTime(Text, FormatSettings(), TNVXTimeStrings::Defaults(), false));
}
