#pragma once
// The angle edit: holds an angle as degrees, minutes and seconds and shows
// it in one of four forms (12° 30' 15", 12° 30.25', 12.5042°, radians).
// AsFloat is always decimal degrees, whatever the form shown.

#include <functional>

#include "NVX.Math.DMS.h"
#include "NVX.Nullables.h"
#include "NVX.VCL.Edits.Labeled.h"
#include "NVX.VCL.Edits.Numeric.h"

// The angle an angle edit publishes. Getters give 0 while null; setters
// make the angle non-null and report a real change.
class TNVXDMSSection {
 public:
  TNVXDMSSection() : FAngle(0) {}

  const TNVXDMSAngle& Angle() const { return FAngle; }
  TNVXDMSAngle& Angle() { return FAngle; }
  bool IsNull() const { return FAngle.IsNull(); }

  std::int32_t Degrees() const { return IsNull() ? 0 : FAngle.Degrees(); }
  void SetDegrees(std::int32_t Value);
  std::int32_t Minutes() const { return IsNull() ? 0 : FAngle.Minutes(); }
  void SetMinutes(std::int32_t Value);
  double Seconds() const { return IsNull() ? 0 : FAngle.Seconds(); }
  void SetSeconds(double Value);
  const QString& SymbolDegree() const { return FAngle.DegreeSymbol(); }
  void SetSymbolDegree(const QString& Value);
  const QString& SymbolMinute() const { return FAngle.MinuteSymbol(); }
  void SetSymbolMinute(const QString& Value);
  const QString& SymbolSecond() const { return FAngle.SecondSymbol(); }
  void SetSymbolSecond(const QString& Value);

  std::function<void()> OnChange;

 private:
  void Changed() {
    if (OnChange) OnChange();
  }
  TNVXDMSAngle FAngle;
};

class TNVXDMSAngleEdit : public TNVXNumericEdit {
  Q_OBJECT
 public:
  explicit TNVXDMSAngleEdit(QWidget* Parent = nullptr);

  TNVXDMSSection& DMSAngle() { return FSection; }

  TNVXDMSAngleType DMSAngleType() const { return FAngleType; }
  void SetDMSAngleType(TNVXDMSAngleType Value);

  // Decimal degrees; 0 while null.
  Extended AsFloat() const;
  void SetAsFloat(Extended Value);
  Extended AsRadians() const;
  void SetAsRadians(Extended Value);
  Extended AsMinutes() const;
  Extended AsSeconds() const;
  void SetAsSeconds(Extended Value);
  Nullable<Extended> AsNullable() const;
  void SetAsNullable(const Nullable<Extended>& Value);
  TNVXDMSAngle AsDMSAngle() const;
  void SetAsDMSAngle(const TNVXDMSAngle& Value);

 protected:
  QString ValueToText() const override;
  void TextToValue(const QString& Text) override;
  bool IsValidChar(QChar Ch) const override;
  bool NegateValue() override;
  void DropNegative() override;

 private:
  void SectionChanged();
  // Runs a change of the angle on a copy, so that a refused change leaves
  // the angle as it was; then shows the result.
  void Change(const std::function<void(TNVXDMSAngle&)>& Fn);
  void UpdateSign() { SetSign(FSection.Angle().Sign()); }

  TNVXDMSSection FSection;
  TNVXDMSAngleType FAngleType = atDMS;
  bool FInSection = false;
};

using TNVXLabeledDMSAngleEdit = TNVXLabeled<TNVXDMSAngleEdit>;
