/*
 * Implements an angle edit that shows and reads degrees, minutes and seconds. The value lives in
 * FSection's angle. The section's setters call Changed only on a real change, and OnChange then
 * leads to FollowSection. The edit's own setters copy the angle, change the copy, write it back
 * and call ShowWritten. Text is turned into an angle by TextToValue, and an angle into text by
 * ValueToText. Both use the float formatter when one exists, otherwise the angle's own format for
 * FAngleType.
 */
#include "NVX.VCL.Edits.DMS.h"

#include "NVX.Formatters.Numeric.h"
#include "NVX.Formatters.h"
#include "NVX.Math.Tools.h"

// --- Section ----------------------------------------------------------------------

void TNVXDMSSection::SetDegrees(std::int32_t Value) {
  // On a null section the value is always written and Changed always fires, even when the stored
  // part already equals Value.
  if (!IsNull() && FAngle.Degrees() == Value) return;
  FAngle.SetDegrees(Value);
  Changed();
}

void TNVXDMSSection::SetMinutes(std::int32_t Value) {
  if (!IsNull() && FAngle.Minutes() == Value) return;
  FAngle.SetMinutes(Value);
  Changed();
}

void TNVXDMSSection::SetSeconds(double Value) {
  if (!IsNull() && FAngle.Seconds() == Value) return;
  FAngle.SetSeconds(Value);
  Changed();
}

void TNVXDMSSection::SetSymbolDegree(const QString& Value) {
  // Compares the symbol the angle actually holds before and after the write, so Changed fires only
  // when the stored symbol differs.
  const QString Old = FAngle.DegreeSymbol();
  FAngle.SetDegreeSymbol(Value);
  if (Old != FAngle.DegreeSymbol()) Changed();
}

void TNVXDMSSection::SetSymbolMinute(const QString& Value) {
  const QString Old = FAngle.MinuteSymbol();
  FAngle.SetMinuteSymbol(Value);
  if (Old != FAngle.MinuteSymbol()) Changed();
}

void TNVXDMSSection::SetSymbolSecond(const QString& Value) {
  const QString Old = FAngle.SecondSymbol();
  FAngle.SetSecondSymbol(Value);
  if (Old != FAngle.SecondSymbol()) Changed();
}

// --- Edit ---------------------------------------------------------------------------

TNVXDMSAngleEdit::TNVXDMSAngleEdit(QWidget* Parent) : TNVXNumericEdit(Parent) {
  // The section reports its own changes here, so a change made through the section's setters
  // updates the edit.
  FSection.OnChange = [this] { SectionChanged(); };
  resize(120, sizeHint().height());
  DisplayText();
}

// FInSection is true while the edit itself writes the section's symbols. This stops those writes
// from calling FollowSection in the middle of SetAsDMSAngle.
void TNVXDMSAngleEdit::SectionChanged() {
  if (!FInSection) FollowSection(FSection.IsNull(), FSection.Angle().Sign());
}

void TNVXDMSAngleEdit::SetDMSAngleType(TNVXDMSAngleType Value) {
  if (FAngleType == Value) return;
  FAngleType = Value;
  DisplayText();
}

// Works on a copy of the angle and then writes it back whole. ShowWritten then gets the sign of
// the stored result.
void TNVXDMSAngleEdit::Change(const std::function<void(TNVXDMSAngle&)>& Fn) {
  TNVXDMSAngle A = FSection.Angle();
  Fn(A);
  FSection.Angle() = A;
  ShowWritten(FSection.Angle().Sign());
}

Extended TNVXDMSAngleEdit::AsFloat() const {
  // Returns 0 when either the edit or its section is null, so a null value cannot be told from 0°
  // here.
  return IsNull() || FSection.IsNull() ? 0 : FSection.Angle().AsDegrees();
}

void TNVXDMSAngleEdit::SetAsFloat(Extended Value) {
  Change([Value](TNVXDMSAngle& A) { A.SetAsDegrees(Value); });
}

Extended TNVXDMSAngleEdit::AsRadians() const {
  return IsNull() || FSection.IsNull() ? 0 : FSection.Angle().AsRadians();
}

void TNVXDMSAngleEdit::SetAsRadians(Extended Value) {
  Change([Value](TNVXDMSAngle& A) { A.SetAsRadians(Value); });
}

Extended TNVXDMSAngleEdit::AsMinutes() const {
  return IsNull() || FSection.IsNull() ? 0 : FSection.Angle().AsMinutes();
}

Extended TNVXDMSAngleEdit::AsSeconds() const {
  return IsNull() || FSection.IsNull() ? 0 : FSection.Angle().AsSeconds();
}

void TNVXDMSAngleEdit::SetAsSeconds(Extended Value) {
  Change([Value](TNVXDMSAngle& A) { A.SetAsSeconds(Value); });
}

Nullable<Extended> TNVXDMSAngleEdit::AsNullable() const {
  // Returns null only when the edit is null. A non-null edit whose section is null yields 0.
  return IsNull() ? Nullable<Extended>() : Nullable<Extended>(AsFloat());
}

void TNVXDMSAngleEdit::SetAsNullable(const Nullable<Extended>& Value) {
  if (Value.IsNull())
    SetNull(true);
  else
    SetAsFloat(Value.FValue);
}

TNVXDMSAngle TNVXDMSAngleEdit::AsDMSAngle() const {
  if (IsNull() || FSection.IsNull()) return {};
  return FSection.Angle();
}

// A null angle makes the whole edit null and leaves the section untouched.
void TNVXDMSAngleEdit::SetAsDMSAngle(const TNVXDMSAngle& Value) {
  if (Value.IsNull()) {
    SetNull(true);
    return;
  }
  // The symbols are copied before the value so the value is shown with them. The flag keeps each
  // symbol's Changed call from triggering FollowSection.
  FInSection = true;
  FSection.SetSymbolDegree(Value.DegreeSymbol());
  FSection.SetSymbolMinute(Value.MinuteSymbol());
  FSection.SetSymbolSecond(Value.SecondSymbol());
  FInSection = false;
  // The value is copied as total seconds. For example, 1°30'0" is written as 5400.
  Change([&Value](TNVXDMSAngle& A) { A.SetAsSeconds(Value.AsSeconds()); });
}

QString TNVXDMSAngleEdit::ValueToText() const {
  const TNVXDMSAngle& A = FSection.Angle();
  if (A.IsNull()) return NullText();
  // With BlankOverride set, a zero angle shows as empty text rather than as 0°.
  if (BlankOverride() && A.IsZero()) return QString();
  if (const TNVXFloatFormatter* F = FloatFormatter()) return A.ToString(F, FAngleType);
  return A.ToString(FAngleType, false);
}

void TNVXDMSAngleEdit::TextToValue(const QString& Text) {
  // A null edit ignores typed text and keeps its section unchanged.
  if (IsNull()) return;
  TNVXDMSAngle A = FSection.Angle();
  if (const TNVXFloatFormatter* F = FloatFormatter())
    A.Parse(Text, F, FAngleType);
  else
    A.Parse(Text, FAngleType);
  // The reader gives no angle for one too large to hold: say so and keep
  // the angle the edit had.
  if (A.IsNull()) RaiseMathError(emtAngleTooLarge);
  // When negatives are not allowed, the value is flipped rather than rejected. For example,
  // -12°30' is stored as 12°30'.
  if (!AllowNegatives() && A.Sign() < 0) A.SetAsSeconds(-A.AsSeconds());
  FSection.Angle() = A;
  UpdateSign();
}

bool TNVXDMSAngleEdit::IsValidChar(QChar Ch) const {
  // Accepts only ASCII digits, so digits from other scripts are refused.
  if (Ch.isDigit() && Ch.unicode() < 128) return true;
  // Space, double quote, apostrophe, plus and the degree sign are always accepted, whatever
  // symbols the angle uses.
  static const QString Plain = QStringLiteral(" \"'+\u00B0");
  if (Plain.contains(Ch) || Ch == DecimalSeparator()) return true;
  const TNVXDMSAngle& A = FSection.Angle();
  if (A.DegreeSymbol().contains(Ch) || A.MinuteSymbol().contains(Ch) ||
      A.SecondSymbol().contains(Ch))
    return true;
  // A minus sign is accepted only when the edit allows negatives.
  return Ch == QLatin1Char('-') && AllowNegatives();
}

bool TNVXDMSAngleEdit::NegateValue() {
  // Returns false for a null or zero angle, so pressing minus on 0° changes nothing.
  if (FSection.IsNull() || FSection.Angle().IsZero()) return false;
  TNVXDMSAngle A = FSection.Angle();
  A.SetAsSeconds(-A.AsSeconds());
  FSection.Angle() = A;
  UpdateSign();
  return true;
}

void TNVXDMSAngleEdit::DropNegative() {
  // Calls NegateValue only when the angle is negative, so a positive angle is never flipped here.
  if (!FSection.IsNull() && FSection.Angle().Sign() < 0) NegateValue();
}
