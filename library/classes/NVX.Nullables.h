#pragma once
// A value that may be absent. The marker text holds "N" while a value is
// present, so a default (zero-filled) record is null.

#include <QString>
#include <cstddef>
#include <type_traits>

#include "NVX.Exceptions.h"
#include "NVX.Globals.h"
#include "NVX.Resources.Globals.h"

bool SameFloat(Extended A, Extended B, Extended Eps, bool ExactZero);
bool SameDouble(double A, double B, double Eps, bool ExactZero);

template <class T>
struct Nullable {
  T FValue{};
  QString FNull;

  Nullable() = default;
  Nullable(std::nullptr_t) {}
  Nullable(const T& Value) : FValue(Value), FNull(QStringLiteral("N")) {}
  // Only the null pointer converts; any other pointer is a mistake. A pointer
  // that converts to T (a string literal for Nullable<QString>) is a value.
  template <class P>
  requires(!std::is_convertible_v<P*, T>) Nullable(P* Pointer) {
    if (Pointer) throw Exception(GetGlobalText(egtPointerMustBeNil));
  }

  static Nullable Create(const T& Value) { return Nullable(Value); }
  bool IsNotNull() const { return !FNull.isEmpty(); }
  bool IsNull() const { return FNull.isEmpty(); }
  const T& Value() const {
    if (IsNull()) throw Exception(GetGlobalText(egtFieldIsNull));
    return FValue;
  }
  T ValueOr(const T& Default) const { return IsNull() ? Default : FValue; }

  static bool SameValue(const T& A, const T& B) {
    if constexpr (std::is_same_v<T, double>)
      return SameDouble(A, B, 1E-13, false);
    else if constexpr (std::is_floating_point_v<T>)
      return SameFloat(A, B, 1E-17L, false);
    else
      return A == B;
  }

  friend bool operator==(const Nullable& A, const Nullable& B) {
    if (A.IsNull() || B.IsNull()) return A.IsNull() && B.IsNull();
    return SameValue(A.FValue, B.FValue);
  }
  friend bool operator!=(const Nullable& A, const Nullable& B) { return !(A == B); }
  // A null comes before any value.
  friend bool operator<(const Nullable& A, const Nullable& B) {
    if (A.IsNull()) return B.IsNotNull();
    if (B.IsNull()) return false;
    return !SameValue(A.FValue, B.FValue) && A.FValue < B.FValue;
  }
  friend bool operator>(const Nullable& A, const Nullable& B) { return B < A; }
  friend bool operator<=(const Nullable& A, const Nullable& B) { return !(B < A); }
  friend bool operator>=(const Nullable& A, const Nullable& B) { return !(A < B); }
};
