#pragma once
// Numbers to display text and back: the free conversion functions, the
// formatter objects that hold the options, their published sections and the
// formatter component that bundles them.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "NVX.Classes.h"
#include "NVX.Formatters.h"
#include "NVX.Globals.h"

// ---------------------------------------------------------------------------
// Free functions. Each takes an explicit settings record; the overload
// without one uses the process-wide FormatSettings(). A value that has no
// text (not finite) gives empty text; readers never throw. Running out of
// memory is no conversion failure: it reaches the caller.

// How a number is written; every option is off unless set, so a call names
// only what it turns on: ExtendedToFixedStr(V, 2, {.TrimTrailingZeroes = true}).
struct TNVXNumberOptions {
  bool BlankWhenZero = false;
  bool TrimTrailingZeroes = false;
  bool BracketsForNegative = false;  // fixed and grouped texts
  bool ShowPlusSign = false;
  bool LakhFormatting = false;  // grouped texts
};

// One writer for both precisions: Extended and double keep their own digit
// limits (18 and 15 significant digits) and their own zero thresholds.
template <class T>
QString NumberToFixedStr(T Value, int Decimals, const TNVXNumberOptions& Options,
                         const TFormatSettings& Settings);
template <class T>
QString NumberToGroupedStr(T Value, int Decimals, const TNVXNumberOptions& Options,
                           const TFormatSettings& Settings);
template <class T>
QString NumberToExpStr(T Value, int Decimals, const TNVXNumberOptions& Options,
                       const TFormatSettings& Settings);
extern template QString NumberToFixedStr(Extended, int, const TNVXNumberOptions&,
                                         const TFormatSettings&);
extern template QString NumberToFixedStr(double, int, const TNVXNumberOptions&,
                                         const TFormatSettings&);
extern template QString NumberToGroupedStr(Extended, int, const TNVXNumberOptions&,
                                           const TFormatSettings&);
extern template QString NumberToGroupedStr(double, int, const TNVXNumberOptions&,
                                           const TFormatSettings&);
extern template QString NumberToExpStr(Extended, int, const TNVXNumberOptions&,
                                       const TFormatSettings&);
extern template QString NumberToExpStr(double, int, const TNVXNumberOptions&,
                                       const TFormatSettings&);

// The named writers; without settings they use the process-wide record.
inline QString ExtendedToFixedStr(Extended Value, int Decimals,
                                  const TNVXNumberOptions& Options = {},
                                  const TFormatSettings& Settings = FormatSettings()) {
  return NumberToFixedStr(Value, Decimals, Options, Settings);
}
inline QString ExtendedToGroupedStr(Extended Value, int Decimals,
                                    const TNVXNumberOptions& Options = {},
                                    const TFormatSettings& Settings = FormatSettings()) {
  return NumberToGroupedStr(Value, Decimals, Options, Settings);
}
inline QString ExtendedToExpStr(Extended Value, int Decimals, const TNVXNumberOptions& Options = {},
                                const TFormatSettings& Settings = FormatSettings()) {
  return NumberToExpStr(Value, Decimals, Options, Settings);
}
inline QString DoubleToFixedStr(double Value, int Decimals, const TNVXNumberOptions& Options = {},
                                const TFormatSettings& Settings = FormatSettings()) {
  return NumberToFixedStr(Value, Decimals, Options, Settings);
}
inline QString DoubleToGroupedStr(double Value, int Decimals, const TNVXNumberOptions& Options = {},
                                  const TFormatSettings& Settings = FormatSettings()) {
  return NumberToGroupedStr(Value, Decimals, Options, Settings);
}
inline QString DoubleToExpStr(double Value, int Decimals, const TNVXNumberOptions& Options = {},
                              const TFormatSettings& Settings = FormatSettings()) {
  return NumberToExpStr(Value, Decimals, Options, Settings);
}

// Lenient readers: thousands separators, "%", brackets and leading or
// trailing "-" are accepted; unreadable text fails.
bool TryTextToExtended(const QString& Text, const TFormatSettings& Settings, Extended& Value);
bool TryTextToExtended(const QString& Text, Extended& Value);
Extended TextToExtended(const QString& Text);
Extended TextToExtended(const QString& Text, const TFormatSettings& Settings);
Extended TextToExtendedDef(const QString& Text, Extended Default);
Extended TextToExtendedDef(const QString& Text, Extended Default, const TFormatSettings& Settings);
// True when Text is a number the lenient reader understands but whose
// magnitude lies beyond the Extended range (the readers then fail); a
// magnitude below the smallest one reads as 0 and is not beyond the range.
bool TextExceedsExtended(const QString& Text, const TFormatSettings& Settings);
bool TryTextToDouble(const QString& Text, const TFormatSettings& Settings, double& Value);
bool TryTextToDouble(const QString& Text, double& Value);
double TextToDouble(const QString& Text);
double TextToDouble(const QString& Text, const TFormatSettings& Settings);
double TextToDoubleDef(const QString& Text, double Default);
double TextToDoubleDef(const QString& Text, double Default, const TFormatSettings& Settings);

// Lenient integer reader: decimal, or hexadecimal after "$", "x" or "0x".
// Reads as far as the text allows; false when anything was left unread, the
// text was empty or the value had to be clamped (beyond 64 bits it saturates).
bool TryTextToInt64(const QString& Text, const TFormatSettings& Settings, std::int64_t& Value);
// The same, clamped to the signed 32-bit range.
bool TryTextToInt(const QString& Text, const TFormatSettings& Settings, std::int32_t& Value);

// Regroups a number text already in display form (process-wide settings).
QString InsertThousands(const QString& Text, bool LakhFormatting);
QString InsertThousands(const QString& Text, bool LakhFormatting, const TFormatSettings& Settings);
// Groups a bare digit string.
QString GroupDigits(const QString& Digits, const TFormatSettings& Settings, bool LakhFormatting);
// Removes every thousands separator and trims blanks.
QString StripThousands(const QString& Text, const TFormatSettings& Settings);

// ---------------------------------------------------------------------------
// Formatter objects.

class TNVXBaseDataFormatter : public TNVXBaseClass {
 public:
  using TCustomFormattingEvent =
      std::function<void(TNVXBaseDataFormatter* Sender, TFormatSettings& CustomSettings)>;

  TNVXBaseDataFormatter();
  ~TNVXBaseDataFormatter() override;

  void Reset() override;

  TNVXFormatSettings& CustomSettings() { return *FCustomSettings; }
  const TNVXFormatSettings& CustomSettings() const { return *FCustomSettings; }

  virtual bool BlankWhenZero() const { return FBlankWhenZero; }
  virtual void SetBlankWhenZero(bool Value);
  // Lakh grouping implies ShowThousands.
  virtual bool LakhFormatting() const { return FLakhFormatting; }
  virtual void SetLakhFormatting(bool Value);
  virtual bool ShowThousands() const { return FShowThousands; }
  virtual void SetShowThousands(bool Value);
  // The record every conversion uses: the handler's when assigned, else a
  // copy of CustomSettings.
  virtual TFormatSettings GetFormatSettings() const;
  // The same record without copying it where it is held somewhere: only a
  // handler of the caller's own fills Buffer, which then holds the result.
  const TFormatSettings& FormatSettingsRef(std::optional<TFormatSettings>& Buffer) const;
  // The record where it is held somewhere, or null when only a handler of
  // the caller's own can give it (then FormatSettingsRef is needed).
  const TFormatSettings* HeldFormatSettings() const;
  virtual bool UsingDefaults() const;

  // A handler that hands out a record kept elsewhere (the shared record of a
  // TNVXFormatter); conversions read that record in place.
  struct TSharedSettings {
    const TFormatSettings* Source = nullptr;
    void operator()(TNVXBaseDataFormatter*, TFormatSettings& Settings) const { Settings = *Source; }
  };

  TCustomFormattingEvent OnCustomFormatting;

 private:
  std::unique_ptr<TNVXFormatSettings> FCustomSettings;
  bool FBlankWhenZero = false;
  bool FLakhFormatting = false;
  bool FShowThousands = false;
};

class TNVXIntegerFormatter : public TNVXBaseDataFormatter {
 public:
  TNVXIntegerFormatter();

  void Reset() override;
  bool UsingDefaults() const override;

  virtual bool ShowPlusSign() const { return FShowPlusSign; }
  virtual void SetShowPlusSign(bool Value);
  virtual TNVXGrouping Grouping() const { return FGrouping; }
  virtual void SetGrouping(TNVXGrouping Value);

  QString IntToStr(std::int32_t Value) const;
  QString Int64ToStr(std::int64_t Value) const;
  // Lenient; clamps to the type's range, unreadable text gives 0.
  std::int32_t StrToInt(const QString& ValueStr) const;
  std::int64_t StrToInt64(const QString& ValueStr) const;
  // Hexadecimal and binary text of unsigned 32-bit values, with this
  // formatter's BlankWhenZero and Grouping (NVX.Strings.Tools).
  std::uint32_t HexToFixedUInt(const QString& ValueStr) const;
  QString FixedUIntToHex(std::uint32_t Value) const;
  QString FixedUIntToZeroHex(std::uint32_t Value, int Length) const;
  QString FixedUIntToBinary(std::uint32_t Value) const;

 private:
  bool FShowPlusSign = false;
  TNVXGrouping FGrouping = egNone;
};

class TNVXFloatFormatter : public TNVXIntegerFormatter {
 public:
  TNVXFloatFormatter();

  void Reset() override;
  bool UsingDefaults() const override;

  virtual std::uint8_t DecimalPlaces() const { return FDecimalPlaces; }
  virtual void SetDecimalPlaces(std::uint8_t Value);
  virtual bool TrimTrailingZeroes() const { return FTrimTrailingZeroes; }
  virtual void SetTrimTrailingZeroes(bool Value);
  virtual bool LeadingZeroes() const { return FLeadingZeroes; }
  virtual void SetLeadingZeroes(bool Value);
  virtual bool SciRange() const { return FSciRange; }
  virtual void SetSciRange(bool Value);
  // Both limits are stored as magnitudes.
  virtual double SciMax() const { return FSciMax; }
  virtual void SetSciMax(double Value);
  virtual double SciMin() const { return FSciMin; }
  virtual void SetSciMin(double Value);
  virtual bool BracketsForNegative() const { return FBracketsForNegative; }
  virtual void SetBracketsForNegative(bool Value);

  QString ExtendedToStr(Extended Value) const;
  QString ExtendedToStr(Extended Value, int vDecimalPlaces) const;
  // As ExtendedToStr, but never grouped into thousands.
  QString ExtendedToUngroupedStr(Extended Value, int vDecimalPlaces) const;
  // Whether ExtendedToUngroupedStr writes the whole number Value as its bare
  // digits, with a minus when negative: no exponent, no padding zeros, no
  // mark. Whoever holds those digits as text may use them as they are.
  bool WritesWholeAsDigits(Extended Value, int vDecimalPlaces) const;
  QString ExtendedToSciStr(Extended Value) const;
  QString ExtendedToSciStr(Extended Value, int vDecimalPlaces) const;
  QString DoubleToStr(double Value) const;
  QString DoubleToStr(double Value, int vDecimalPlaces) const;
  Extended StrToExtended(const QString& ValueStr) const;
  double StrToDouble(const QString& ValueStr) const;
  // Whole units and sub-units (degrees and minutes with Factor 60).
  void DoubleToStrings(double Value, double Factor, QString& Str1, QString& Str2) const;
  void DoubleToStrings(double Value, double Factor1, double Factor2, QString& Str1, QString& Str2,
                       QString& Str3) const;

 private:
  // The options every text of this formatter is written with.
  TNVXNumberOptions WriteOptions() const;
  // Extended and double text alike, each with its own precision; grouped
  // into thousands when Grouped.
  template <class T>
  QString NumberToStr(T Value, int vDecimalPlaces, bool Grouped) const;

  std::uint8_t FDecimalPlaces = 4;
  bool FTrimTrailingZeroes = false;
  bool FLeadingZeroes = false;
  bool FSciRange = false;
  double FSciMax = 1E9;
  double FSciMin = 1E-7;
  bool FBracketsForNegative = false;
};

class TNVXCurrencyFormatter : public TNVXIntegerFormatter {
 public:
  TNVXCurrencyFormatter();

  void Reset() override;
  bool UsingDefaults() const override;

  virtual bool ShowCurrencySymbol() const { return FShowCurrencySymbol; }
  virtual void SetShowCurrencySymbol(bool Value);

 private:
  bool FShowCurrencySymbol = true;
};

class TNVXPercentFormatter : public TNVXIntegerFormatter {
 public:
  TNVXPercentFormatter();

  void Reset() override;
  bool UsingDefaults() const override;

  virtual bool ShowPercentSymbol() const { return FShowPercentSymbol; }
  virtual void SetShowPercentSymbol(bool Value);
  virtual std::uint8_t DecimalPlaces() const { return FDecimalPlaces; }
  virtual void SetDecimalPlaces(std::uint8_t Value);

 private:
  bool FShowPercentSymbol = true;
  std::uint8_t FDecimalPlaces = 2;
};

class TNVXNullFormatter : public TNVXBaseClass {
 public:
  TNVXNullFormatter();

  void Reset() override;
  bool UsingDefaults() const;

  // Empty while BlankWhenNull is true.
  QString NullStr() const;
  void SetNullStr(const QString& Value);
  bool BlankWhenNull() const { return FBlankWhenNull; }
  void SetBlankWhenNull(bool Value);

 private:
  QString FNullStr;
  bool FBlankWhenNull = false;
};

// ---------------------------------------------------------------------------
// Sections: each owns its formatter, forwards its options and reports every
// change through OnChange (while Active).

class TNVXIntegerSection : public TNVXBaseSection {
 public:
  TNVXIntegerSection();
  ~TNVXIntegerSection() override;

  void Reset() override;
  bool GetAllDefaults() const override;

  TNVXIntegerFormatter& IntegerFormatter() { return *FFormatter; }
  const TNVXIntegerFormatter& IntegerFormatter() const { return *FFormatter; }

  TFormatSettings CustomSettings() const;
  void SetCustomSettings(const TFormatSettings& Value);
  // The formatter's own event.
  TNVXBaseDataFormatter::TCustomFormattingEvent& OnCustomFormatting() {
    return FFormatter->OnCustomFormatting;
  }

  bool BlankWhenZero() const { return FFormatter->BlankWhenZero(); }
  void SetBlankWhenZero(bool Value);
  bool LakhFormatting() const { return FFormatter->LakhFormatting(); }
  void SetLakhFormatting(bool Value);
  bool ShowThousands() const { return FFormatter->ShowThousands(); }
  void SetShowThousands(bool Value);
  bool ShowPlusSign() const { return FFormatter->ShowPlusSign(); }
  void SetShowPlusSign(bool Value);
  TNVXGrouping Grouping() const { return FFormatter->Grouping(); }
  void SetGrouping(TNVXGrouping Value);

  QString IntToStr(std::int32_t Value) const { return FFormatter->IntToStr(Value); }
  QString Int64ToStr(std::int64_t Value) const { return FFormatter->Int64ToStr(Value); }
  std::int32_t StrToInt(const QString& ValueStr) const { return FFormatter->StrToInt(ValueStr); }
  std::int64_t StrToInt64(const QString& ValueStr) const {
    return FFormatter->StrToInt64(ValueStr);
  }
  std::uint32_t HexToFixedUInt(const QString& ValueStr) const {
    return FFormatter->HexToFixedUInt(ValueStr);
  }
  QString FixedUIntToHex(std::uint32_t Value) const { return FFormatter->FixedUIntToHex(Value); }
  QString FixedUIntToZeroHex(std::uint32_t Value, int Length) const {
    return FFormatter->FixedUIntToZeroHex(Value, Length);
  }
  QString FixedUIntToBinary(std::uint32_t Value) const {
    return FFormatter->FixedUIntToBinary(Value);
  }

 protected:
  explicit TNVXIntegerSection(std::unique_ptr<TNVXIntegerFormatter> Formatter);

 private:
  std::unique_ptr<TNVXIntegerFormatter> FFormatter;
};

class TNVXFloatSection : public TNVXIntegerSection {
 public:
  TNVXFloatSection();

  TNVXFloatFormatter& FloatFormatter();
  const TNVXFloatFormatter& FloatFormatter() const;

  std::uint8_t DecimalPlaces() const { return FloatFormatter().DecimalPlaces(); }
  void SetDecimalPlaces(std::uint8_t Value);
  bool TrimTrailingZeroes() const { return FloatFormatter().TrimTrailingZeroes(); }
  void SetTrimTrailingZeroes(bool Value);
  bool LeadingZeroes() const { return FloatFormatter().LeadingZeroes(); }
  void SetLeadingZeroes(bool Value);
  bool SciRange() const { return FloatFormatter().SciRange(); }
  void SetSciRange(bool Value);
  double SciMax() const { return FloatFormatter().SciMax(); }
  void SetSciMax(double Value);
  double SciMin() const { return FloatFormatter().SciMin(); }
  void SetSciMin(double Value);
  bool BracketsForNegative() const { return FloatFormatter().BracketsForNegative(); }
  void SetBracketsForNegative(bool Value);

  QString ExtendedToStr(Extended Value) const { return FloatFormatter().ExtendedToStr(Value); }
  QString ExtendedToStr(Extended Value, int vDecimalPlaces) const {
    return FloatFormatter().ExtendedToStr(Value, vDecimalPlaces);
  }
  QString ExtendedToSciStr(Extended Value) const {
    return FloatFormatter().ExtendedToSciStr(Value);
  }
  QString ExtendedToSciStr(Extended Value, int vDecimalPlaces) const {
    return FloatFormatter().ExtendedToSciStr(Value, vDecimalPlaces);
  }
  QString DoubleToStr(double Value) const { return FloatFormatter().DoubleToStr(Value); }
  QString DoubleToStr(double Value, int vDecimalPlaces) const {
    return FloatFormatter().DoubleToStr(Value, vDecimalPlaces);
  }
  Extended StrToExtended(const QString& ValueStr) const {
    return FloatFormatter().StrToExtended(ValueStr);
  }
  double StrToDouble(const QString& ValueStr) const {
    return FloatFormatter().StrToDouble(ValueStr);
  }
  void DoubleToStrings(double Value, double Factor, QString& Str1, QString& Str2) const {
    FloatFormatter().DoubleToStrings(Value, Factor, Str1, Str2);
  }
  void DoubleToStrings(double Value, double Factor1, double Factor2, QString& Str1, QString& Str2,
                       QString& Str3) const {
    FloatFormatter().DoubleToStrings(Value, Factor1, Factor2, Str1, Str2, Str3);
  }
};

class TNVXCurrencySection : public TNVXIntegerSection {
 public:
  TNVXCurrencySection();

  TNVXCurrencyFormatter& CurrencyFormatter();
  const TNVXCurrencyFormatter& CurrencyFormatter() const;

  bool ShowCurrencySymbol() const { return CurrencyFormatter().ShowCurrencySymbol(); }
  void SetShowCurrencySymbol(bool Value);
};

class TNVXPercentSection : public TNVXIntegerSection {
 public:
  TNVXPercentSection();

  TNVXPercentFormatter& PercentFormatter();
  const TNVXPercentFormatter& PercentFormatter() const;

  bool ShowPercentSymbol() const { return PercentFormatter().ShowPercentSymbol(); }
  void SetShowPercentSymbol(bool Value);
  std::uint8_t DecimalPlaces() const { return PercentFormatter().DecimalPlaces(); }
  void SetDecimalPlaces(std::uint8_t Value);
};

class TNVXNullSection : public TNVXBaseSection {
 public:
  TNVXNullSection();
  ~TNVXNullSection() override;

  void Reset() override;
  bool GetAllDefaults() const override;

  TNVXNullFormatter& NullFormatter() { return *FFormatter; }
  const TNVXNullFormatter& NullFormatter() const { return *FFormatter; }

  QString NullStr() const { return FFormatter->NullStr(); }
  void SetNullStr(const QString& Value);
  bool BlankWhenNull() const { return FFormatter->BlankWhenNull(); }
  void SetBlankWhenNull(bool Value);

 private:
  std::unique_ptr<TNVXNullFormatter> FFormatter;
};

// ---------------------------------------------------------------------------
// The formatter component: the shared settings section and one section per
// data kind. A change of the settings section is copied into every data
// section; every change notifies the component's listeners.

class TNVXDateSection;  // NVX.Formatters.Date.h
class TNVXDateFormatter;

class TNVXFormatter : public TNVXBaseComponent {
 public:
  using TNotifyEvent = std::function<void(TNVXFormatter* Sender)>;

  explicit TNVXFormatter(TNVXBaseComponent* AOwner = nullptr);
  ~TNVXFormatter() override;

  TNVXFormatSettingsSection& FormatSettings() { return *FFormatSettings; }
  TNVXNullSection& NullSettings() { return *FNullSettings; }
  TNVXIntegerSection& IntegerSettings() { return *FIntegerSettings; }
  TNVXFloatSection& FloatSettings() { return *FFloatSettings; }
  TNVXCurrencySection& CurrencySettings() { return *FCurrencySettings; }
  TNVXPercentSection& PercentSettings() { return *FPercentSettings; }
  const TNVXFormatSettingsSection& FormatSettings() const { return *FFormatSettings; }
  const TNVXNullSection& NullSettings() const { return *FNullSettings; }
  const TNVXIntegerSection& IntegerSettings() const { return *FIntegerSettings; }
  const TNVXFloatSection& FloatSettings() const { return *FFloatSettings; }
  const TNVXCurrencySection& CurrencySettings() const { return *FCurrencySettings; }
  const TNVXPercentSection& PercentSettings() const { return *FPercentSettings; }
  TNVXDateSection& DateSettings() { return *FDateSettings; }
  const TNVXDateSection& DateSettings() const { return *FDateSettings; }

  TFormatSettings FormatSettingsRecord() const { return FFormatSettings->FormatSettings(); }
  TNVXNullFormatter& NullFormatter() { return FNullSettings->NullFormatter(); }
  TNVXIntegerFormatter& IntegerFormatter() { return FIntegerSettings->IntegerFormatter(); }
  TNVXFloatFormatter& FloatFormatter() { return FFloatSettings->FloatFormatter(); }
  TNVXCurrencyFormatter& CurrencyFormatter() { return FCurrencySettings->CurrencyFormatter(); }
  TNVXPercentFormatter& PercentFormatter() { return FPercentSettings->PercentFormatter(); }
  TNVXDateFormatter& DateFormatter();
  const TNVXDateFormatter& DateFormatter() const;
  const TNVXFloatFormatter& FloatFormatter() const { return FFloatSettings->FloatFormatter(); }
  const TNVXIntegerFormatter& IntegerFormatter() const {
    return FIntegerSettings->IntegerFormatter();
  }

  // While loading from a stored form, changes notify nobody; Loaded()
  // notifies the listeners once at the end.
  void BeginLoading() { FLoading = true; }
  void Loaded();
  bool Loading() const { return FLoading; }

  // Forwarded conversions.
  QString ExtendedToStr(Extended Value) const { return FloatFormatter().ExtendedToStr(Value); }
  QString ExtendedToStr(Extended Value, int vDecimalPlaces) const {
    return FloatFormatter().ExtendedToStr(Value, vDecimalPlaces);
  }
  QString ExtendedToSciStr(Extended Value) const {
    return FloatFormatter().ExtendedToSciStr(Value);
  }
  QString ExtendedToSciStr(Extended Value, int vDecimalPlaces) const {
    return FloatFormatter().ExtendedToSciStr(Value, vDecimalPlaces);
  }
  QString DoubleToStr(double Value) const { return FloatFormatter().DoubleToStr(Value); }
  QString DoubleToStr(double Value, int vDecimalPlaces) const {
    return FloatFormatter().DoubleToStr(Value, vDecimalPlaces);
  }
  Extended StrToExtended(const QString& ValueStr) const {
    return FloatFormatter().StrToExtended(ValueStr);
  }
  double StrToDouble(const QString& ValueStr) const {
    return FloatFormatter().StrToDouble(ValueStr);
  }
  void DoubleToStrings(double Value, double Factor, QString& Str1, QString& Str2) const {
    FloatFormatter().DoubleToStrings(Value, Factor, Str1, Str2);
  }
  void DoubleToStrings(double Value, double Factor1, double Factor2, QString& Str1, QString& Str2,
                       QString& Str3) const {
    FloatFormatter().DoubleToStrings(Value, Factor1, Factor2, Str1, Str2, Str3);
  }
  QString IntToStr(std::int32_t Value) const { return IntegerFormatter().IntToStr(Value); }
  QString Int64ToStr(std::int64_t Value) const { return IntegerFormatter().Int64ToStr(Value); }
  std::int32_t StrToInt(const QString& ValueStr) const {
    return IntegerFormatter().StrToInt(ValueStr);
  }
  std::int64_t StrToInt64(const QString& ValueStr) const {
    return IntegerFormatter().StrToInt64(ValueStr);
  }
  std::uint32_t HexToFixedUInt(const QString& ValueStr) const {
    return IntegerFormatter().HexToFixedUInt(ValueStr);
  }
  QString FixedUIntToHex(std::uint32_t Value) const {
    return IntegerFormatter().FixedUIntToHex(Value);
  }
  QString FixedUIntToZeroHex(std::uint32_t Value, int Length) const {
    return IntegerFormatter().FixedUIntToZeroHex(Value, Length);
  }
  QString FixedUIntToBinary(std::uint32_t Value) const {
    return IntegerFormatter().FixedUIntToBinary(Value);
  }

  TNotifyEvent OnFormatSettingsChange;
  TNotifyEvent OnNullSettingsChange;
  TNotifyEvent OnIntegerSettingsChange;
  TNotifyEvent OnFloatSettingsChange;
  TNotifyEvent OnCurrencySettingsChange;
  TNotifyEvent OnPercentSettingsChange;
  TNotifyEvent OnDateSettingsChange;
  TNotifyEvent OnChange;

 private:
  void FormatSettingsChanged();
  void SectionChanged(const TNotifyEvent& SectionEvent);

  // Declaration order is construction order; destruction runs in reverse.
  std::unique_ptr<TNVXFormatSettingsSection> FFormatSettings;
  std::unique_ptr<TNVXNullSection> FNullSettings;
  std::unique_ptr<TNVXIntegerSection> FIntegerSettings;
  std::unique_ptr<TNVXFloatSection> FFloatSettings;
  std::unique_ptr<TNVXCurrencySection> FCurrencySettings;
  std::unique_ptr<TNVXPercentSection> FPercentSettings;
  std::unique_ptr<TNVXDateSection> FDateSettings;
  bool FLoading = false;
};

// The application's default formatter options: grouping, trimming and the
// exponent range on for floats, two places for percentages.
void SetupDefaultFormatter(TNVXFormatter& F);
