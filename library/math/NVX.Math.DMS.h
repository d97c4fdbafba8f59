#pragma once
// A nullable angle held as whole degrees, whole minutes and fractional
// seconds, with the symbols used to write it: conversions to and from
// decimal degrees, radians, minutes and seconds, four text forms, and a
// forgiving reader for texts such as 12°30'15", "12 deg 30 min" or "12 30 15".
//
// The sign is carried by the first non-zero component (-0° 30' is minutes
// -30); the others are non-negative. Whole degrees are a 32-bit integer: an
// angle beyond that range is a math error ("Angle Magnitude Too Large").

#include <QString>
#include <cstddef>
#include <cstdint>

#include "NVX.Exceptions.h"
#include "NVX.Globals.h"
#include "NVX.Resources.Globals.h"

class TNVXFloatFormatter;

enum TNVXDMSAngleType { atDMS, atDM, atDegrees, atRadians };

class TNVXDMSAngle {
 public:
  static QString DefaultDegreeSymbol() { return QStringLiteral("\u00B0"); }
  static QString DefaultMinuteSymbol() { return QStringLiteral("'"); }
  static QString DefaultSecondSymbol() { return QStringLiteral("\""); }

  // The null angle.
  TNVXDMSAngle() = default;
  TNVXDMSAngle(std::nullptr_t) {}
  // n degrees.
  TNVXDMSAngle(std::int32_t N) { SetFromComponents(N, 0, 0); }
  // Only the null pointer converts; any other pointer is a mistake.
  template <class P>
  TNVXDMSAngle(P* Pointer) {
    if (Pointer) throw Exception(GetGlobalText(egtPointerMustBeNil));
  }

  // From components, which may be fractional (12.5, 0, 0 is 12° 30').
  static TNVXDMSAngle Create(Extended vDegrees, Extended vMinutes, Extended vSeconds);

  bool IsNull() const { return !FHasValue; }
  // 0 for the null angle.
  int Sign() const;
  bool IsZero() const;

  // Reading any of these from a null angle throws ("Field is Null").
  std::int32_t Degrees() const;
  void SetDegrees(std::int32_t Value);
  std::int32_t Minutes() const;
  void SetMinutes(std::int32_t Value);
  double Seconds() const;
  void SetSeconds(double Value);

  Extended AsDegrees() const;
  void SetAsDegrees(Extended Value);
  Extended AsMinutes() const;
  void SetAsMinutes(Extended Value);
  Extended AsSeconds() const;
  void SetAsSeconds(Extended Value);
  Extended AsRadians() const;
  void SetAsRadians(Extended Value);

  // Empty text restores the default symbol.
  const QString& DegreeSymbol() const { return FDegreeSymbol; }
  void SetDegreeSymbol(const QString& Value);
  const QString& MinuteSymbol() const { return FMinuteSymbol; }
  void SetMinuteSymbol(const QString& Value);
  const QString& SecondSymbol() const { return FSecondSymbol; }
  void SetSecondSymbol(const QString& Value);

  // Four decimals, no trimming, no leading zeros: 12° 30' 15.0000",
  // 12° 30.2500', 12.5042°, 0.2182. "<empty>" for the null angle. Never
  // throws.
  QString ToString(TNVXDMSAngleType DMSAngleType, bool BlankWhenZero = false) const;
  // With the formatter's decimals, trimming, leading zeros and settings.
  QString ToString(const TNVXFloatFormatter* Formatter, TNVXDMSAngleType DMSAngleType) const;

  // Sets the angle from text. Unreadable numbers read as 0; an angle too
  // large to hold makes the angle null. Never throws.
  void Parse(const QString& Value, TNVXDMSAngleType DMSAngleType);
  void Parse(const QString& Value, const TNVXFloatFormatter* Formatter,
             TNVXDMSAngleType DMSAngleType);

  // Compares AsDegrees; a null operand throws ("Field is Null").
  friend bool operator<(const TNVXDMSAngle& Left, const TNVXDMSAngle& Right);

 private:
  void CheckNotNull() const;
  void SetFromComponents(Extended D, Extended M, Extended S);
  void SetFromTotalSeconds(Extended T);

  std::int32_t FDegrees = 0;
  std::int32_t FMinutes = 0;
  double FSeconds = 0;
  bool FHasValue = false;
  QString FDegreeSymbol = DefaultDegreeSymbol();
  QString FMinuteSymbol = DefaultMinuteSymbol();
  QString FSecondSymbol = DefaultSecondSymbol();
};
