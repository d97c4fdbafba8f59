#pragma once
// The record of regional conventions that steers every conversion between
// numbers, dates and text, the process-wide instance of it, and the two
// holders of a record: the object each formatter owns and the section the
// formatter component publishes.

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>

#include "NVX.Classes.h"
#include "NVX.Globals.h"

// Regional conventions. Date and time patterns use the letters of the
// library's date readers and writers: d/dd/ddd/dddd, m/mm/mmm/mmmm (months),
// yy/yyyy, h/hh, n/nn (minutes), s/ss, z/zzz, AM/PM and AMPM.
struct TFormatSettings {
  QString CurrencyString = QStringLiteral("$");
  std::uint8_t CurrencyFormat = cfSymbolValue;
  std::uint8_t CurrencyDecimals = 2;
  QChar DateSeparator = QLatin1Char('/');
  QChar TimeSeparator = QLatin1Char(':');
  QChar ListSeparator = QLatin1Char(',');
  QString ShortDateFormat = QStringLiteral("m/d/yyyy");
  QString LongDateFormat = QStringLiteral("dddd, mmmm d, yyyy");
  QString TimeAMString = QStringLiteral("AM");
  QString TimePMString = QStringLiteral("PM");
  QString ShortTimeFormat = QStringLiteral("h:nn AM/PM");
  QString LongTimeFormat = QStringLiteral("h:nn:ss AM/PM");
  std::array<QString, 12> ShortMonthNames = {
      QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
      QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
      QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
  std::array<QString, 12> LongMonthNames = {
      QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
      QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
      QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
      QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
  // Sunday first.
  std::array<QString, 7> ShortDayNames = {
      QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
      QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat")};
  std::array<QString, 7> LongDayNames = {QStringLiteral("Sunday"),   QStringLiteral("Monday"),
                                         QStringLiteral("Tuesday"),  QStringLiteral("Wednesday"),
                                         QStringLiteral("Thursday"), QStringLiteral("Friday"),
                                         QStringLiteral("Saturday")};
  QChar ThousandSeparator = QLatin1Char(',');
  QChar DecimalSeparator = QLatin1Char('.');
  std::uint16_t TwoDigitYearCenturyWindow = 50;
  std::uint8_t NegCurrFormat = ncfNegativeSymbolValue;
};

// The process-wide record, filled from the user's locale on first use.
// Front ends may change it (for example a decimal separator option).
TFormatSettings& FormatSettings();
// A record built from the named locale (as QLocale understands the name).
TFormatSettings FormatSettingsForLocale(const QString& LocaleName);
// Field-by-field comparison; texts compare exactly.
bool SameFormatSettings(const TFormatSettings& A, const TFormatSettings& B);

// The settings a formatter owns: a copy of the process-wide record while
// UseRegional is true, or a record of its own.
class TNVXFormatSettings : public TNVXBaseClass {
 public:
  TNVXFormatSettings();

  void Reset() override;

  const TFormatSettings& FormatSettings() const { return FFormatSettings; }
  void SetFormatSettings(const TFormatSettings& Value);
  bool UseRegional() const { return FUseRegional; }
  void SetUseRegional(bool Value);
  const QString& LocaleName() const { return FLocaleName; }
  void SetLocaleName(const QString& Value);

  // Field setters do nothing while UseRegional is true.
  virtual QString CurrencyString() const;
  virtual void SetCurrencyString(const QString& Value);
  virtual std::uint8_t CurrencyDecimals() const;
  virtual void SetCurrencyDecimals(std::uint8_t Value);
  virtual QString TimeAMString() const;
  virtual void SetTimeAMString(const QString& Value);
  virtual QString TimePMString() const;
  virtual void SetTimePMString(const QString& Value);
  virtual QString ShortDateFormat() const;
  virtual void SetShortDateFormat(const QString& Value);
  virtual QString LongDateFormat() const;
  virtual void SetLongDateFormat(const QString& Value);
  virtual QString ShortTimeFormat() const;
  virtual void SetShortTimeFormat(const QString& Value);
  virtual QString LongTimeFormat() const;
  virtual void SetLongTimeFormat(const QString& Value);
  virtual QChar ThousandSeparator() const;
  virtual void SetThousandSeparator(QChar Value);
  virtual QChar DecimalSeparator() const;
  virtual void SetDecimalSeparator(QChar Value);
  virtual QChar DateSeparator() const;
  virtual void SetDateSeparator(QChar Value);
  virtual QChar TimeSeparator() const;
  virtual void SetTimeSeparator(QChar Value);
  virtual QChar ListSeparator() const;
  virtual void SetListSeparator(QChar Value);
  // Stored values out of range read as cfUnknown / ncfUnknown.
  virtual TNVXCurrencyFormat CurrencyFormat() const;
  virtual void SetCurrencyFormat(TNVXCurrencyFormat Value);
  virtual TNegativeCurrencyFormat NegCurrencyFormat() const;
  virtual void SetNegCurrencyFormat(TNegativeCurrencyFormat Value);
  virtual std::uint16_t TwoDigitYearCenturyWindow() const;
  virtual void SetTwoDigitYearCenturyWindow(std::uint16_t Value);

 private:
  template <class T>
  void SetField(T TFormatSettings::*Field, const T& Value);

  TFormatSettings FFormatSettings;
  bool FUseRegional = true;
  QString FLocaleName;
};

// The published form of the settings; every change is reported via OnChange.
class TNVXFormatSettingsSection : public TNVXBaseSection {
 public:
  TNVXFormatSettingsSection();

  void Reset() override;
  bool GetAllDefaults() const override { return FUseRegional; }

  const TFormatSettings& FormatSettings() const { return FFormatSettings; }
  void SetFormatSettings(const TFormatSettings& Value);
  bool UseRegional() const { return FUseRegional; }
  void SetUseRegional(bool Value);
  // The name is not kept: reading gives empty text.
  QString LocaleName() const { return QString(); }
  void SetLocaleName(const QString& Value);

  QString CurrencyString() const;
  void SetCurrencyString(const QString& Value);
  std::uint8_t CurrencyDecimals() const;
  void SetCurrencyDecimals(std::uint8_t Value);
  QString TimeAMString() const;
  void SetTimeAMString(const QString& Value);
  QString TimePMString() const;
  void SetTimePMString(const QString& Value);
  QString ShortDateFormat() const;
  void SetShortDateFormat(const QString& Value);
  QString LongDateFormat() const;
  void SetLongDateFormat(const QString& Value);
  QString ShortTimeFormat() const;
  void SetShortTimeFormat(const QString& Value);
  QString LongTimeFormat() const;
  void SetLongTimeFormat(const QString& Value);
  QChar ThousandSeparator() const;
  void SetThousandSeparator(QChar Value);
  QChar DecimalSeparator() const;
  void SetDecimalSeparator(QChar Value);
  QChar DateSeparator() const;
  void SetDateSeparator(QChar Value);
  QChar TimeSeparator() const;
  void SetTimeSeparator(QChar Value);
  QChar ListSeparator() const;
  void SetListSeparator(QChar Value);
  TNVXCurrencyFormat CurrencyFormat() const;
  void SetCurrencyFormat(TNVXCurrencyFormat Value);
  TNegativeCurrencyFormat NegCurrencyFormat() const;
  void SetNegCurrencyFormat(TNegativeCurrencyFormat Value);
  std::uint16_t TwoDigitYearCenturyWindow() const;
  void SetTwoDigitYearCenturyWindow(std::uint16_t Value);

 private:
  template <class T>
  void SetField(T TFormatSettings::*Field, const T& Value);

  TFormatSettings FFormatSettings;
  bool FUseRegional = true;
};
