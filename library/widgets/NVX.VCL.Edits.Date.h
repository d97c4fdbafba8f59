#pragma once
// Date and time edits: a date edit holds whole days, a time edit a fraction
// of a day (days since 30 December 1899). Text is written and read by the
// formatter's date settings when they are active, else with the
// process-wide settings. Any character may be typed: the readers take words
// such as "Today" or "Noon". Text that is no date or time reads as 0.

#include "NVX.Classes.Bounds.h"
#include "NVX.VCL.Edits.Labeled.h"
#include "NVX.VCL.Edits.h"

class TNVXDateFormatter;

// What the date and time edits share: the value and its bounds.
class TNVXDateTimeEdit : public TNVXBaseEdit {
  Q_OBJECT
 public:
  TNVXDateTimeEdit(QWidget* Parent, double Lower, double Upper);

  // 0 while null.
  double AsDateTime() const { return IsNull() ? 0 : FValue; }
  virtual void SetAsDateTime(double Value);
  TNVXDateTimeBounds& BoundsChecking() { return FBounds; }

 protected:
  // The formatter's date formatter when its date settings are active.
  const TNVXDateFormatter* DateFormatter() const;
  // The kind's part of a date-time value.
  virtual double Part(double Value) const = 0;
  virtual QString WriteValue(double Value) const = 0;
  QString ValueToText() const override { return WriteValue(FValue); }
  bool BoundsActive() const override { return FBounds.Active(); }
  bool ApplyBounds() override;
  void Store(double Value) { FValue = Value; }
  double FValue = 0;

 private:
  TNVXDateTimeBounds FBounds;
};

class TNVXDateEdit : public TNVXDateTimeEdit {
  Q_OBJECT
 public:
  explicit TNVXDateEdit(QWidget* Parent = nullptr);

  // Keeps only the whole days; the same calendar day changes nothing.
  void SetAsDateTime(double Value) override;
  void Today();

 protected:
  double Part(double Value) const override;
  QString WriteValue(double Value) const override;
  void TextToValue(const QString& Text) override;
};

class TNVXTimeEdit : public TNVXDateTimeEdit {
  Q_OBJECT
 public:
  explicit TNVXTimeEdit(QWidget* Parent = nullptr);

  void Now();

 protected:
  double Part(double Value) const override;
  QString WriteValue(double Value) const override;
  void TextToValue(const QString& Text) override;
};

using TNVXLabeledDateEdit = TNVXLabeled<TNVXDateEdit>;
using TNVXLabeledTimeEdit = TNVXLabeled<TNVXTimeEdit>;
