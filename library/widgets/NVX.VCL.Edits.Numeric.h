#pragma once
// The numeric edits: 32- and 64-bit integers, extended floats, unsigned
// 32-bit hexadecimal values and a spin edit, each with optional bounds and a
// labeled variant. Numeric edits take only the characters of their kind,
// may colour their font by the sign, and read their text leniently
// (unreadable text is 0).

#include <QToolButton>
#include <QVariant>
#include <cstdint>
#include <limits>

#include "NVX.Classes.Bounds.h"
#include "NVX.Globals.h"
#include "NVX.Nullables.h"
#include "NVX.VCL.Edits.Labeled.h"
#include "NVX.VCL.Edits.h"

// What the numeric kinds share: negatives allowed or not, blank for zero,
// and the digit filter.
class TNVXNumericEdit : public TNVXBaseEdit {
  Q_OBJECT
 public:
  explicit TNVXNumericEdit(QWidget* Parent = nullptr);

  bool AllowNegatives() const { return FAllowNegatives; }
  void SetAllowNegatives(bool Value);
  // A zero value shows empty text.
  bool BlankOverride() const { return FBlankOverride; }
  void SetBlankOverride(bool Value);

 protected:
  bool IsValidChar(QChar Ch) const override;
  bool AllowsNegatives() const override { return FAllowNegatives; }
  // Switching negatives off: a negative value becomes its magnitude.
  virtual void DropNegative() {}
  // The integer formatter when the formatter's integer settings are active.
  const class TNVXIntegerFormatter* IntegerFormatter() const;
  const class TNVXFloatFormatter* FloatFormatter() const;
  // For the edits whose value lives in a section that others may change
  // (fraction, angle). FollowSection: the section changed from outside;
  // ShowWritten: the edit itself has just written a value there. Sign is
  // the sign of the value now held.
  void FollowSection(bool SectionNull, int Sign);
  void ShowWritten(int Sign);

 private:
  bool FAllowNegatives = true;
  bool FBlankOverride = false;
};

// A signed integer of type T (32 or 64 bits).
template <class T>
class TNVXIntegerKindEdit : public TNVXNumericEdit {
 public:
  explicit TNVXIntegerKindEdit(QWidget* Parent = nullptr) : TNVXNumericEdit(Parent) {
    resize(80, sizeHint().height());
    DisplayText();
  }

  // 0 while null. Writing stores, clears null and redisplays.
  T Value() const { return IsNull() ? 0 : FValue; }
  void SetValue(T Value);
  QVariant AsVariant() const { return IsNull() ? QVariant() : QVariant::fromValue(FValue); }
  void SetAsVariant(const QVariant& Value) {
    if (Value.isNull() || !Value.isValid())
      SetNull(true);
    else
      SetValue(Value.value<T>());
  }
  Nullable<T> AsNullable() const { return IsNull() ? Nullable<T>() : Nullable<T>(FValue); }
  void SetAsNullable(const Nullable<T>& Value) {
    if (Value.IsNull())
      SetNull(true);
    else
      SetValue(Value.FValue);
  }
  TNVXBounds<T>& BoundsChecking() { return FBounds; }

 protected:
  QString ValueToText() const override;
  void TextToValue(const QString& Text) override;
  bool BoundsActive() const override { return FBounds.Active(); }
  bool ApplyBounds() override;
  bool NegateValue() override;
  void DropNegative() override;
  // Keeps the value in range for the kind (the spin edit's limits).
  virtual T Limit(T Value) const { return Value; }
  void Store(T Value) {
    FValue = Limit(Value);
    SetSign(FValue < 0 ? -1 : FValue > 0 ? 1 : 0);
  }

 private:
  T FValue = 0;
  TNVXBounds<T> FBounds{0, 100};
};

class TNVXIntEdit : public TNVXIntegerKindEdit<std::int32_t> {
  Q_OBJECT
 public:
  explicit TNVXIntEdit(QWidget* Parent = nullptr) : TNVXIntegerKindEdit(Parent) {}
  std::int32_t AsInteger() const { return Value(); }
  void SetAsInteger(std::int32_t V) { SetValue(V); }
};

class TNVXInt64Edit : public TNVXIntegerKindEdit<std::int64_t> {
  Q_OBJECT
 public:
  explicit TNVXInt64Edit(QWidget* Parent = nullptr) : TNVXIntegerKindEdit(Parent) {}
  std::int64_t AsInt64() const { return Value(); }
  void SetAsInt64(std::int64_t V) { SetValue(V); }
};

class TNVXFloatEdit : public TNVXNumericEdit {
  Q_OBJECT
 public:
  explicit TNVXFloatEdit(QWidget* Parent = nullptr);

  Extended AsFloat() const { return IsNull() ? 0 : FValue; }
  void SetAsFloat(Extended Value);
  QVariant AsVariant() const { return IsNull() ? QVariant() : QVariant::fromValue(double(FValue)); }
  void SetAsVariant(const QVariant& Value);
  Nullable<Extended> AsNullable() const {
    return IsNull() ? Nullable<Extended>() : Nullable<Extended>(FValue);
  }
  void SetAsNullable(const Nullable<Extended>& Value);

  // Own decimal places instead of the formatter's.
  bool DecimalOverride() const { return FDecimalOverride; }
  void SetDecimalOverride(bool Value);
  int DecimalPlaces() const { return FDecimalPlaces; }
  void SetDecimalPlaces(int Value);
  // Scientific text, and "E" may be typed.
  bool AllowSciNotation() const { return FAllowSciNotation; }
  void SetAllowSciNotation(bool Value);
  // An unedited field keeps every digit of its value.
  bool FullAccuracy() const { return FFullAccuracy; }
  void SetFullAccuracy(bool Value) { FFullAccuracy = Value; }
  // The text shows the value times ScaleFactor while DisplayScaled is set.
  Extended ScaleFactor() const { return FScaleFactor; }
  void SetScaleFactor(Extended Value);
  bool DisplayScaled() const { return FDisplayScaled; }
  void SetDisplayScaled(bool Value);
  TNVXFloatBounds& BoundsChecking() { return FBounds; }

 protected:
  QString ValueToText() const override;
  void TextToValue(const QString& Text) override;
  bool IsValidChar(QChar Ch) const override;
  bool BoundsActive() const override { return FBounds.Active(); }
  bool ApplyBounds() override;
  bool NegateValue() override;
  void DropNegative() override;

 private:
  void Store(Extended Value);
  bool Scaled() const;

  Extended FValue = 0;
  bool FDecimalOverride = false;
  int FDecimalPlaces = 4;
  bool FAllowSciNotation = false;
  bool FFullAccuracy = true;
  Extended FScaleFactor = 1;
  bool FDisplayScaled = false;
  TNVXFloatBounds FBounds;
};

// An unsigned 32-bit value as hexadecimal text: eight upper-case digits
// with ZeroPad, else the shortest form.
class TNVXHexEdit : public TNVXNumericEdit {
  Q_OBJECT
 public:
  explicit TNVXHexEdit(QWidget* Parent = nullptr);

  std::uint32_t AsFixedUInt() const { return IsNull() ? 0 : FValue; }
  void SetAsFixedUInt(std::uint32_t Value);
  bool ZeroPad() const { return FZeroPad; }
  void SetZeroPad(bool Value);
  TNVXBounds<std::uint32_t>& BoundsChecking() { return FBounds; }

 protected:
  QString ValueToText() const override;
  void TextToValue(const QString& Text) override;
  bool IsValidChar(QChar Ch) const override;
  bool BoundsActive() const override { return FBounds.Active(); }
  bool ApplyBounds() override;

 private:
  std::uint32_t FValue = 0;
  bool FZeroPad = true;
  TNVXBounds<std::uint32_t> FBounds{0, 100};
};

// A 32-bit integer edit with up and down arrows (also the Up and Down keys,
// Page Up and Page Down, and the wheel), kept within MinValue..MaxValue
// unless both are 0.
class TNVXSpinEdit : public TNVXIntEdit {
  Q_OBJECT
 public:
  explicit TNVXSpinEdit(QWidget* Parent = nullptr);

  int Increment() const { return FIncrement; }
  void SetIncrement(int Value) { FIncrement = Value; }
  int PageIncrement() const { return FPageIncrement; }
  void SetPageIncrement(int Value) { FPageIncrement = Value; }
  int MinValue() const { return FMinValue; }
  void SetMinValue(int Value);
  int MaxValue() const { return FMaxValue; }
  void SetMaxValue(int Value);
  // Commits the text and steps the value by Steps increments.
  void Step(int Steps);
  QToolButton* UpButton() const { return FUp; }
  QToolButton* DownButton() const { return FDown; }

  // After each step of the arrows or keys.
  TNotifyEvent OnArrowClick;

 protected:
  std::int32_t Limit(std::int32_t Value) const override;
  void keyPressEvent(QKeyEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void StepBy(int Delta);

  QToolButton* FUp;
  QToolButton* FDown;
  int FIncrement = 1;
  int FPageIncrement = 10;
  int FMinValue = 0;
  int FMaxValue = 0;
};

using TNVXLabeledIntEdit = TNVXLabeled<TNVXIntEdit>;
using TNVXLabeledInt64Edit = TNVXLabeled<TNVXInt64Edit>;
using TNVXLabeledFloatEdit = TNVXLabeled<TNVXFloatEdit>;
using TNVXLabeledHexEdit = TNVXLabeled<TNVXHexEdit>;
using TNVXLabeledSpinEdit = TNVXLabeled<TNVXSpinEdit>;

extern template class TNVXIntegerKindEdit<std::int32_t>;
extern template class TNVXIntegerKindEdit<std::int64_t>;
