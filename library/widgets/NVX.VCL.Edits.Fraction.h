#pragma once
// The fraction edit: holds a fraction of two 32-bit integers and shows it in
// improper (7/2) or mixed (3 1/2) form. Text with a decimal separator is
// read as a decimal number; other text as a fraction.

#include <functional>

#include "NVX.Math.Fractions.h"
#include "NVX.Nullables.h"
#include "NVX.VCL.Edits.Labeled.h"
#include "NVX.VCL.Edits.Numeric.h"

// The fraction a fraction edit publishes. Getters give 0 while null; each
// setter makes the fraction non-null and reports a real change.
class TNVXFractionSection {
 public:
  TNVXFractionSection() : FFraction(TNVXFraction::Create(0, 1)) {}

  const TNVXFraction& Fraction() const { return FFraction; }
  TNVXFraction& Fraction() { return FFraction; }
  bool IsNull() const { return FFraction.IsNull(); }
  void SetNull() { FFraction = TNVXFraction(); }

  std::int32_t Numerator() const { return IsNull() ? 0 : FFraction.Numerator(); }
  void SetNumerator(std::int32_t Value);
  std::int32_t Denominator() const { return IsNull() ? 0 : FFraction.Denominator(); }
  void SetDenominator(std::int32_t Value);
  std::int32_t NumeratorPart() const;
  std::int64_t WholePart() const;
  void SetWholePart(std::int32_t Value);

  std::function<void()> OnChange;

 private:
  void Changed() {
    if (OnChange) OnChange();
  }
  TNVXFraction FFraction;
};

class TNVXFractionEdit : public TNVXNumericEdit {
  Q_OBJECT
 public:
  explicit TNVXFractionEdit(QWidget* Parent = nullptr);

  TNVXFractionSection& Fraction() { return FSection; }

  TNVXFractionType FractionType() const { return FFractionType; }
  void SetFractionType(TNVXFractionType Value);
  // Reduces the fraction each time it is shown.
  bool AutoReduce() const { return FAutoReduce; }
  void SetAutoReduce(bool Value);

  // 0 while null; a zero denominator is a division by zero.
  Extended AsFloat() const;
  // Keeps the fraction when it already has this value (within 1e-17);
  // a value whose fraction does not fit 32 bits is an overflow error.
  void SetAsFloat(Extended Value);
  TNVXFraction AsFraction() const;
  void SetAsFraction(const TNVXFraction& Value);
  Nullable<Extended> AsNullable() const;
  void SetAsNullable(const Nullable<Extended>& Value);
  QVariant AsVariant() const;
  void SetAsVariant(const QVariant& Value);

  void Reduce();
  // n/d becomes d/n; 0/d becomes d/0.
  void Invert();

 protected:
  QString ValueToText() const override;
  void TextToValue(const QString& Text) override;
  bool IsValidChar(QChar Ch) const override;
  bool NegateValue() override;
  void DropNegative() override;

 private:
  void SectionChanged();
  void UpdateSign() { SetSign(FSection.Fraction().Sign()); }

  TNVXFractionSection FSection;
  TNVXFractionType FFractionType = ftImproperFraction;
  bool FAutoReduce = false;
  bool FInSection = false;
};

using TNVXLabeledFractionEdit = TNVXLabeled<TNVXFractionEdit>;
