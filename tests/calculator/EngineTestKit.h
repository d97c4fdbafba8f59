#pragma once
// A small key player for the engine tests: "2 + 3 * 4 =" plays the keys in
// order, numbers digit by digit, and collects the trail lines.

#include <QString>
#include <QStringList>
#include <memory>

#include "NVX.Calculator.Engine.h"
#include "NVX.Formatters.Numeric.h"

// Process-wide separators fixed for the duration of a test, put back after.
class TSettingsGuard {
 public:
  TSettingsGuard(QChar Decimal = QLatin1Char('.'), QChar Thousand = QLatin1Char(','))
      : FSaved(FormatSettings()) {
    FormatSettings().DecimalSeparator = Decimal;
    FormatSettings().ThousandSeparator = Thousand;
    FormatSettings().CurrencyString = QStringLiteral("$");
  }
  ~TSettingsGuard() { FormatSettings() = FSaved; }

 private:
  TFormatSettings FSaved;
};

class TEngineKit {
 public:
  TEngineKit() {
    E.OnHistoryChange = [this](TNVXBaseClass*) { Lines << E.GetLastHistoryEntry(); };
  }

  // Plays blank-separated keys: the tokens of the key table, numbers digit
  // by digit, and "round:N".
  void Play(const QString& Keys);
  void PlayKey(const QString& Key);
  // Uses the application's default formatter (grouping, trimming, exponent range).
  void UseDefaultFormatter();

  QString Display() const { return E.GetDisplayStr(); }
  Extended Value() const { return E.AsFloat(); }

  TSettingsGuard Guard;
  std::unique_ptr<TNVXFormatter> Formatter;
  TNVXCalcEngine E;
  QStringList Lines;
};
