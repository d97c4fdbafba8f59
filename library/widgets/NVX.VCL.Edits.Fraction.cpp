/*
 * Implements the fraction section and the fraction edit. The section wraps a TNVXFraction and
 * calls OnChange after each setter. The edit hooks that callback to FollowSection, except while
 * FInSection is set during its own writes. The edit's setters change the section, then call
 * ShowWritten with the new sign so a null edit becomes non-null. Text is read as a decimal number
 * when it holds the decimal separator, and as a fraction otherwise. Sign flips refuse the 32-bit
 * minimum numerator, which has no positive counterpart.
 */
#include "NVX.VCL.Edits.Fraction.h"

#include <limits>

#include "NVX.Formatters.Numeric.h"
#include "NVX.Formatters.h"
#include "NVX.Math.Tools.h"

// --- Section ----------------------------------------------------------------------

void TNVXFractionSection::SetNumerator(std::int32_t Value) {
  // While the section is null the comparison is skipped, so the value is always written and
  // Changed always fires.
  if (!IsNull() && FFraction.Numerator() == Value) return;
  FFraction.SetNumerator(Value);
  Changed();
}

void TNVXFractionSection::SetDenominator(std::int32_t Value) {
  if (!IsNull() && FFraction.Denominator() == Value) return;
  FFraction.SetDenominator(Value);
  Changed();
}

std::int32_t TNVXFractionSection::NumeratorPart() const {
  // A null section or a zero denominator gives 0 without asking the fraction for its parts.
  return IsNull() || FFraction.Denominator() == 0 ? 0 : FFraction.NumeratorPart();
}

std::int64_t TNVXFractionSection::WholePart() const {
  return IsNull() || FFraction.Denominator() == 0 ? 0 : FFraction.WholePart();
}

void TNVXFractionSection::SetWholePart(std::int32_t Value) {
  if (!IsNull() && FFraction.Denominator() != 0 && FFraction.WholePart() == Value) return;
  FFraction.SetWholePart(Value);
  Changed();
}

// --- Edit ---------------------------------------------------------------------------

TNVXFractionEdit::TNVXFractionEdit(QWidget* Parent) : TNVXNumericEdit(Parent) {
  // The callback is installed before the first DisplayText, so every later section change reaches
  // the edit.
  FSection.OnChange = [this] { SectionChanged(); };
  resize(100, sizeHint().height());
  DisplayText();
}

void TNVXFractionEdit::SectionChanged() {
  // SetAsFraction sets FInSection around its two writes, so the edit redraws once at the end and
  // not after each write.
  if (!FInSection) FollowSection(FSection.IsNull(), FSection.Fraction().Sign());
}

void TNVXFractionEdit::SetFractionType(TNVXFractionType Value) {
  if (FFractionType == Value) return;
  FFractionType = Value;
  DisplayText();
}

void TNVXFractionEdit::SetAutoReduce(bool Value) {
  if (FAutoReduce == Value) return;
  FAutoReduce = Value;
  DisplayText();
}

Extended TNVXFractionEdit::AsFloat() const {
  if (IsNull() || FSection.IsNull()) return 0;
  return FSection.Fraction().AsFloat();
}

void TNVXFractionEdit::SetAsFloat(Extended Value) {
  // The copy is assigned back directly, which bypasses the section's Changed; ShowWritten does the
  // redraw instead.
  TNVXFraction F = FSection.Fraction();
  F.SetAsFloat(Value);  // may refuse: nothing has changed then
  FSection.Fraction() = F;
  ShowWritten(FSection.Fraction().Sign());
}

TNVXFraction TNVXFractionEdit::AsFraction() const {
  if (IsNull() || FSection.IsNull()) return {};
  return TNVXFraction::Create(FSection.Numerator(), FSection.Denominator());
}

void TNVXFractionEdit::SetAsFraction(const TNVXFraction& Value) {
  // A null fraction makes the edit null but leaves the section's fraction untouched.
  if (Value.IsNull()) {
    SetNull(true);
    return;
  }
  FInSection = true;
  // Both writes fire OnChange, which FInSection mutes.
  FSection.SetDenominator(Value.Denominator());
  FSection.SetNumerator(Value.Numerator());
  FInSection = false;
  ShowWritten(FSection.Fraction().Sign());
}

Nullable<Extended> TNVXFractionEdit::AsNullable() const {
  return IsNull() ? Nullable<Extended>() : Nullable<Extended>(AsFloat());
}

void TNVXFractionEdit::SetAsNullable(const Nullable<Extended>& Value) {
  if (Value.IsNull())
    SetNull(true);
  else
    SetAsFloat(Value.FValue);
}

QVariant TNVXFractionEdit::AsVariant() const {
  return IsNull() ? QVariant() : QVariant::fromValue(double(AsFloat()));
}

void TNVXFractionEdit::SetAsVariant(const QVariant& Value) {
  if (Value.isNull() || !Value.isValid())
    SetNull(true);
  else
    SetAsFloat(Value.toDouble());
}

void TNVXFractionEdit::Reduce() {
  // Reduce and Invert change the fraction directly, without OnChange, so they redraw themselves;
  // Invert also refreshes the sign.
  FSection.Fraction().Reduce();
  DisplayText();
}

void TNVXFractionEdit::Invert() {
  FSection.Fraction().Invert();
  UpdateSign();
  DisplayText();
}

QString TNVXFractionEdit::ValueToText() const {
  TNVXFraction F = FSection.Fraction();
  if (F.IsNull()) return NullText();
  // With BlankOverride, a zero numerator shows as empty text whatever the denominator.
  if (BlankOverride() && F.Numerator() == 0) return QString();
  // Reduces only the copy that is shown: a stored 4/8 displays as 1/2 while Numerator stays 4.
  if (FAutoReduce) F.Reduce();
  if (const TNVXIntegerFormatter* I = IntegerFormatter()) return F.ToString(I, FFractionType);
  return F.ToString(FFractionType, false);
}

void TNVXFractionEdit::TextToValue(const QString& Text) {
  if (IsNull()) return;
  // "3.5" takes this branch and becomes a fraction through SetAsFloat; "7/2" or "3 1/2" go to
  // Parse.
  if (Text.contains(DecimalSeparator())) {
    Extended V = 0;
    if (const TNVXFloatFormatter* F = FloatFormatter())
      V = F->StrToExtended(Text);
    else
      V = TextToExtendedDef(Text, 0);
    // Without negatives, a negative decimal entry is folded to its positive value.
    if (!AllowNegatives() && V < 0) V = -V;
    TNVXFraction F = FSection.Fraction();
    F.SetAsFloat(V);
    FSection.Fraction() = F;
  } else {
    const TNVXIntegerFormatter* I = IntegerFormatter();
    TNVXFraction F = I ? TNVXFraction::Parse(Text, I) : TNVXFraction::Parse(Text);
    // A mixed text whose numerator leaves 32 bits has no fraction.
    if (F.IsNull()) RaiseMathError(emtIntegerOverflow);
    if (!AllowNegatives() && F.Numerator() < 0) {
      // The 32-bit minimum has no positive counterpart, so folding it raises an overflow error
      // instead.
      if (F.Numerator() == std::numeric_limits<std::int32_t>::min())
        RaiseMathError(emtIntegerOverflow);
      F.SetNumerator(-F.Numerator());
    }
    if (FAutoReduce) F.Reduce();
    FSection.Fraction() = F;
  }
  // Both branches replace the fraction without OnChange, so the sign is refreshed here.
  UpdateSign();
}

bool TNVXFractionEdit::IsValidChar(QChar Ch) const {
  // Only ASCII digits pass; other Unicode digits are refused.
  if (Ch.isDigit() && Ch.unicode() < 128) return true;
  if (Ch == QLatin1Char(' ') || Ch == QLatin1Char('+') || Ch == QLatin1Char('/')) return true;
  if (Ch == DecimalSeparator()) return true;
  return Ch == QLatin1Char('-') && AllowNegatives();
}

bool TNVXFractionEdit::NegateValue() {
  // A null section or a zero numerator has no sign to flip, so the method reports false.
  if (FSection.IsNull() || FSection.Numerator() == 0) return false;
  if (FSection.Numerator() == std::numeric_limits<std::int32_t>::min())
    RaiseMathError(emtIntegerOverflow);
  FSection.Fraction().SetNumerator(-FSection.Numerator());
  UpdateSign();
  return true;
}

void TNVXFractionEdit::DropNegative() {
  // The 32-bit minimum numerator is left negative; the sign is refreshed in every case.
  if (!FSection.IsNull() && FSection.Numerator() < 0 &&
      FSection.Numerator() != std::numeric_limits<std::int32_t>::min())
    FSection.Fraction().SetNumerator(-FSection.Numerator());
  UpdateSign();
}
