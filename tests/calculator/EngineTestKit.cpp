#include "EngineTestKit.h"

#include <stdexcept>

void TEngineKit::UseDefaultFormatter() {
  Formatter = std::make_unique<TNVXFormatter>();
  SetupDefaultFormatter(*Formatter);
  TFormatSettings S = Formatter->FormatSettingsRecord();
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
  if (K == "+")
    E.DoAdd();
  else if (K == "-")
    E.DoSubtract();
  else if (K == "*")
    E.DoMultiply();
  else if (K == "/")
    E.DoDivide();
  else if (K == "^")
    E.DoPower();
  else if (K == "%")
    E.DoPercent();
  else if (K == "(")
    E.InputLeftBracket();
  else if (K == ")")
    E.InputRightBracket();
  else if (K == "=")
    E.DoEquals();
  else if (K == "E")
    E.DoExp();
  else if (K == "+/-")
    E.DoChangeSign();
  else if (K == "BS")
    E.InputBackspace();
  else if (K == "C")
    E.ClearDisplay();
  else if (K == "AC")
    E.AllClear();
  else if (K == "mod")
    E.DoModulus();
  else if (K == "rem")
    E.DoRemainder();
  else if (K == "div")
    E.DoDiv();
  else if (K == "intdiv")
    E.DoIntDiv();
  else if (K == "inv")
    E.DoInv();
  else if (K == "hyp")
    E.DoHyp();
  else if (K == "sin")
    E.DoSin();
  else if (K == "cos")
    E.DoCos();
  else if (K == "tan")
    E.DoTan();
  else if (K == "log")
    E.DoLog();
  else if (K == "ln")
    E.DoLN();
  else if (K == "lg2")
    E.DoLg2();
  else if (K == "sqrt")
    E.DoSqRoot();
  else if (K == "sqr")
    E.DoSquare();
  else if (K == "1/x")
    E.DoInvert();
  else if (K == "abs")
    E.DoAbs();
  else if (K == "floor")
    E.DoFloor();
  else if (K == "ceil")
    E.DoCeiling();
  else if (K == "sign")
    E.DoSign();
  else if (K == "gamma")
    E.DoGamma();
  else if (K == "lngamma")
    E.DoLnGamma();
  else if (K == "pi")
    E.InputPi();
  else if (K == "M+")
    E.MemoryAdd();
  else if (K == "M-")
    E.MemorySubtract();
  else if (K == "MC")
    E.MemoryClear();
  else if (K == "MR")
    E.MemoryRecall();
  else if (K == "angle")
    E.ToggleAngleMode();
  else if (K == "line")
    E.PaperLine();
  else if (K.startsWith("round:"))
    E.DoRound(K.mid(6).toInt());
  else
    throw std::invalid_argument(K.toStdString());
}
