/*
 * Plays key strings on the kit's engine and sets up the formatter. Play splits on blanks and
 * passes each token to PlayKey. PlayKey types a token made only of digits, '.' and ',' one
 * character at a time; otherwise it looks the token up in the key table or reads the "round:N"
 * form.
 */
#include "EngineTestKit.h"

#include <stdexcept>

#include "NVX.Calculator.Keys.h"

void TEngineKit::UseDefaultFormatter() {
  Formatter = std::make_unique<TNVXFormatter>();
  SetupDefaultFormatter(*Formatter);
  TFormatSettings S = Formatter->FormatSettingsRecord();
  // The separators are fixed so that the expected texts do not depend on the machine's locale.
  S.DecimalSeparator = QLatin1Char('.');
  S.ThousandSeparator = QLatin1Char(',');
  Formatter->FormatSettings().SetFormatSettings(S);
  E.SetFormatter(&Formatter->FloatFormatter());
}

void TEngineKit::Play(const QString& Keys) {
  for (const QString& Key : Keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) PlayKey(Key);
}

void TEngineKit::PlayKey(const QString& K) {
  bool Number = true;
  for (const QChar C : K)
    if (!C.isDigit() && C != QLatin1Char('.') && C != QLatin1Char(',')) Number = false;
  if (Number) {
    for (const QChar C : K) {
      if (C == QLatin1Char('.'))
        E.InputDecimalSeparator();
      else if (C == QLatin1Char(','))
        E.InputThousandsSeparator();
      else
        E.InputDigit(static_cast<TNVXZeroToNine>(C.digitValue()));
    }
    return;
  }
  // An unknown token throws invalid_argument, which fails the test that played it.
  if (const TNVXKeyDef* Key = KeyOfToken(K))
    Key->Play(E);
  else if (K.startsWith("round:"))
    E.DoRound(K.mid(6).toInt());
  else
    throw std::invalid_argument(K.toStdString());
}
