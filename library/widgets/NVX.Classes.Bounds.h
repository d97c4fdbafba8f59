#pragma once
// Bounds of an edit's value: applied when the user leaves the control. A
// value outside is handed to OnBoundsError first (which may replace it),
// then forced to the nearer bound, or reported as a math error, or left.

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "NVX.Globals.h"

class TNVXBaseBounds {
 public:
  using TBoundsErrorEvent = std::function<void(TNVXBaseBounds* Sender, QVariant& Value)>;

  virtual ~TNVXBaseBounds() = default;

  bool Active() const { return FActive; }
  void SetActive(bool Value) { FActive = Value; }
  bool ForceBounds() const { return FForceBounds; }
  void SetForceBounds(bool Value) { FForceBounds = Value; }
  bool UseException() const { return FUseException; }
  void SetUseException(bool Value) { FUseException = Value; }

  TBoundsErrorEvent OnBoundsError;

 protected:
  // The math error for a value above (or below) the bound, whose text is
  // given already written.
  [[noreturn]] static void RaiseBoundsError(bool Above, const QString& BoundText);

 private:
  bool FActive = false;
  bool FForceBounds = true;
  bool FUseException = false;
};

// Bounds of one value kind. Check returns true when it changed the value.
template <class T>
class TNVXBounds : public TNVXBaseBounds {
 public:
  using TBoundText = std::function<QString(T Bound)>;

  TNVXBounds(T ALower, T AUpper) : FLower(ALower), FUpper(AUpper) {}

  T Lower() const { return FLower; }
  void SetLower(T Value) { FLower = Value; }
  T Upper() const { return FUpper; }
  void SetUpper(T Value) { FUpper = Value; }

  virtual bool InRange(T Value) const { return Value >= FLower && Value <= FUpper; }

  // Applies the rules to Value; BoundText writes a bound for the error text.
  bool Check(T& Value, const TBoundText& BoundText) {
    if (!Active() || InRange(Value)) return false;
    const T Original = Value;
    if (OnBoundsError) {
      // Floating-point values travel as double: that is what a variant holds.
      using V_t = std::conditional_t<std::is_floating_point_v<T>, double, T>;
      QVariant V = QVariant::fromValue(static_cast<V_t>(Value));
      OnBoundsError(this, V);
      if (V.canConvert<V_t>()) Value = static_cast<T>(V.value<V_t>());
      if (InRange(Value)) return Value != Original;
    }
    const bool Above = Value > FUpper;
    if (ForceBounds()) {
      Value = Above ? FUpper : FLower;
      return Value != Original;
    }
    if (UseException()) RaiseBoundsError(Above, BoundText(Above ? FUpper : FLower));
    return Value != Original;
  }

 private:
  T FLower;
  T FUpper;
};

using TNVXIntegerBounds = TNVXBounds<std::int32_t>;
using TNVXInt64Bounds = TNVXBounds<std::int64_t>;

// Float bounds allow a small tolerance at either end.
class TNVXFloatBounds : public TNVXBounds<Extended> {
 public:
  TNVXFloatBounds() : TNVXBounds<Extended>(0, 100) {}
  double Precision() const { return FPrecision; }
  void SetPrecision(double Value) { FPrecision = Value; }
  bool InRange(Extended Value) const override {
    return Value >= Lower() - FPrecision && Value <= Upper() + FPrecision;
  }

 private:
  double FPrecision = 1e-13;
};

// Date-time bounds (days since 30 December 1899).
class TNVXDateTimeBounds : public TNVXBounds<double> {
 public:
  TNVXDateTimeBounds(double ALower, double AUpper) : TNVXBounds<double>(ALower, AUpper) {}
};
