#pragma once
// A nullable fraction of two 32-bit integers: conversion to and from floating
// point, improper (7/2) and mixed (3 1/2) text, reduction and inversion.
//
// A result whose numerator would leave the 32-bit range is a math error
// ("Operation would cause an Integer overflow"), never a wrapped value.

#include <QString>
#include <cstddef>
#include <cstdint>

#include "NVX.Exceptions.h"
#include "NVX.Globals.h"
#include "NVX.Resources.Globals.h"

class TNVXIntegerFormatter;

enum TNVXFractionType { ftImproperFraction, ftMixedFraction };

class TNVXFraction {
 public:
  // The null fraction.
  TNVXFraction() = default;
  TNVXFraction(std::nullptr_t) {}
  // n/1.
  TNVXFraction(std::int32_t N) : FNumerator(N), FDenominator(1), FHasValue(true) {}
  // Only the null pointer converts; any other pointer is a mistake.
  template <class P>
  TNVXFraction(P* Pointer) {
    if (Pointer) throw Exception(GetGlobalText(egtPointerMustBeNil));
  }

  // Exactly these fields: no reduction, no sign normalisation.
  static TNVXFraction Create(std::int32_t vNumerator, std::int32_t vDenominator);
  // Whole part and a proper fraction: (-3, 1, 2) is -7/2, (3, 1, 2) is 7/2.
  static TNVXFraction CreateMixed(std::int32_t vWholePart, std::int32_t vNumerator,
                                  std::int32_t vDenominator);

  bool IsNull() const { return !FHasValue; }

  // Reading any of these from a null fraction throws ("Field is Null").
  std::int32_t Numerator() const;
  void SetNumerator(std::int32_t Value);
  std::int32_t Denominator() const;
  void SetDenominator(std::int32_t Value);
  // Numerator / denominator truncated toward zero (-7/2 gives -3); a zero
  // denominator is a division by zero.
  std::int64_t WholePart() const;
  void SetWholePart(std::int32_t Value);
  // |numerator mod denominator| (-7/2 gives 1).
  std::int32_t NumeratorPart() const;
  // The value in extended precision; a zero denominator is a division by zero.
  Extended AsFloat() const;
  // Keeps the fraction when it already has this value; otherwise at most
  // eight decimal places of the fractional part survive, reduced.
  void SetAsFloat(Extended Value);

  void Reduce();
  // n/d becomes d/n, the sign staying on the numerator; 0/d becomes d/0.
  void Invert();
  // -1, 0 or 1; 0 for the null fraction.
  int Sign() const;

  // "<empty>" for the null fraction; never throws.
  QString ToString(TNVXFractionType FractionType, bool BlankWhenZero = false) const;
  // Integers written by the formatter (which may group thousands); blank
  // when zero as the formatter says. No formatter: ToString(type, false).
  QString ToString(const TNVXIntegerFormatter* Formatter, TNVXFractionType FractionType) const;

  // Reads "7/2", "-7/2", "3 1/2", "-3 1/2", "5" or "3 4" leniently: empty
  // text gives 0/1, unreadable integers read as 0 and integers beyond the
  // 32-bit range are clamped. A mixed text whose numerator would leave the
  // range gives the null fraction. Never throws.
  static TNVXFraction Parse(const QString& Value);
  static TNVXFraction Parse(const QString& Value, const TNVXIntegerFormatter* Formatter);

  // Compares the values; a null operand throws ("Field is Null").
  friend bool operator<(const TNVXFraction& Left, const TNVXFraction& Right);

 private:
  void CheckNotNull() const;

  std::int32_t FNumerator = 0;
  std::int32_t FDenominator = 0;
  bool FHasValue = false;
};
