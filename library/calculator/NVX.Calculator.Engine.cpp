// Engine state, settings, typed entry, the display and the error procedure.

#include "NVX.Calculator.Engine.h"

#include <chrono>
#include <cmath>

#include "NVX.Calculator.Engine.Private.h"
#include "NVX.Exceptions.h"
#include "NVX.Formatters.Numeric.h"

TNVXCalcEngine::TNVXCalcEngine()
    : FStrings(std::make_unique<TNVXCalculatorStrings>()),
      FRandom(
          static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {
  FOperandStack.resize(20);
  FOperatorStack.resize(20);
  using namespace NVXCode;
  // After these a + or - is the sign of the next number; "E" is the entry's
  // exponent mark.
  FOperatorStr = CodeString({Add, Subtract, Multiply, Divide, Power, InversePower, Remainder,
                             Modulus, Div, IntDiv, u'E', LeftBracket});
  // Percent is a function until binary percent makes it an operator.
  FFunctionStr =
      CodeString({Log,    Ln,     Lg2,  Sin,    Cos,     Tan,    Cosh,   Sinh,    Tanh,
                  SqRoot, TenToX, EToX, TwoToX, ArcSin,  ArcCos, ArcTan, ArCosh,  ArSinh,
                  ArTanh, Square, Abs,  Floor,  Ceiling, Sign,   Gamma,  LnGamma, Percent});
  FUniaryStr = QStringLiteral("+-");
  Reset();
}

TNVXCalcEngine::~TNVXCalcEngine() {
  if (FFormatter) FFormatter->UnregisterForNotification(this);
}

void TNVXCalcEngine::Reset() {
  AllClear();
  FLanguage = NVXDefaultLanguage;
  FMaxDisplayLength = 26;
  FEnableGrads = false;
  if (FBinaryPercent) SetBinaryPercent(false);
  FPrefixFunctions = true;
  FPrecedence = true;
  FMemoryHistory = false;
  FAngleMode = amRadians;
  FDecimalPlaces = 4;
  FIgnoreError = false;
  FVariables.fill(0);
}

void TNVXCalcEngine::ObjectFreed(TNVXBaseClass* Sender) {
  // A formatter going away must not leave a dangling reference behind.
  if (Sender && Sender == FFormatter) {
    FFormatter = nullptr;
    FFormatMemo.reset();
    FSettingsMemo.reset();
    FSettingsRef = nullptr;
  }
}

// --- Settings ----------------------------------------------------------------

void TNVXCalcEngine::SetLanguage(TNVXLanguage Value) {
  if (Value == FLanguage) return;
  FLanguage = Value;
  if (OnLanguageChange) OnLanguageChange(this, Value);
}

void TNVXCalcEngine::SetFormatter(TNVXFloatFormatter* Value) {
  if (Value == FFormatter) return;
  if (FFormatter) FFormatter->UnregisterForNotification(this);
  FFormatter = Value;
  FFormatMemo.reset();
  FSettingsMemo.reset();
  FSettingsRef = nullptr;
  if (FFormatter) FFormatter->RegisterForNotification(this);
}

void TNVXCalcEngine::SetMemory(Extended Value) {
  FMemory = Value;
  if (OnMemoryChange) OnMemoryChange(this);
}

void TNVXCalcEngine::SetBinaryPercent(bool Value) {
  if (Value == FBinaryPercent) return;
  FBinaryPercent = Value;
  // With binary percent on, "%" is an ordinary operator, not a function code.
  if (FFunctionStr.endsWith(NVXCode::Percent))
    FFunctionStr.chop(1);
  else
    FFunctionStr += QChar(NVXCode::Percent);
}

void TNVXCalcEngine::SetPrecedence(bool Value) {
  if (Value != FPrecedence) FPrecedence = Value;
}

void TNVXCalcEngine::SetPrefixFunctions(bool Value) {
  if (Value != FPrefixFunctions) FPrefixFunctions = Value;
}

void TNVXCalcEngine::SetOperatorSameLine(bool Value) {
  if (Value != FOperatorSameLine) FOperatorSameLine = Value;
}

void TNVXCalcEngine::SetMaxDisplayLength(std::uint8_t Value) {
  if (Value != FMaxDisplayLength) FMaxDisplayLength = Value;
}

void TNVXCalcEngine::SetGradMode(bool Value) {
  if (Value != FEnableGrads) FEnableGrads = Value;
}

void TNVXCalcEngine::SetMemoryHistory(bool Value) {
  if (Value != FMemoryHistory) FMemoryHistory = Value;
}

void TNVXCalcEngine::SetAngleMode(TNVXAngleMode Value) {
  if (Value == FAngleMode) return;
  FAngleMode = Value;
  if (OnAngleModeChange) OnAngleModeChange(this);
}

void TNVXCalcEngine::SetDecimalPlaces(std::uint8_t Value) {
  if (Value == FDecimalPlaces) return;
  FDecimalPlaces = Value;
  FFormatMemo.reset();
  const TSettingsScope Scope(*this);
  ShowValue(AsFloat());
  if (OnDecimalPlacesChange) OnDecimalPlacesChange(this);
}

QString TNVXCalcEngine::GetName(TNVXResCalc ResCalc) const {
  return FStrings->GetName(Language(), ResCalc);
}

// --- Display helpers ---------------------------------------------------------

const TFormatSettings& TNVXCalcEngine::Settings() const {
  if (!FFormatter) return FormatSettings();
  if (FOperationDepth == 0 || !FSettingsRef)
    FSettingsRef = &FFormatter->FormatSettingsRef(FSettingsMemo);
  return *FSettingsRef;
}

QChar TNVXCalcEngine::DecimalSeparatorChar() const {
  return Settings().DecimalSeparator;
}

QChar TNVXCalcEngine::ThousandSeparatorChar() const {
  return Settings().ThousandSeparator;
}

namespace {

// The usual entry while typing, an optional minus and up to 18 plain digits,
// read without the number reader: such a whole number is exact, so the
// reader would give the same value. False for any other entry.
bool ReadPlainEntry(const QString& Entry, const TFormatSettings& Settings, Extended& X) {
  const auto IsDigit = [](QChar C) { return C.unicode() >= u'0' && C.unicode() <= u'9'; };
  const qsizetype First = Entry.startsWith(QLatin1Char('-')) ? 1 : 0;
  if (Entry.size() <= First || Entry.size() - First > 18 || IsDigit(Settings.DecimalSeparator) ||
      IsDigit(Settings.ThousandSeparator))
    return false;
  std::uint64_t U = 0;
  for (qsizetype I = First; I < Entry.size(); ++I) {
    if (!IsDigit(Entry[I])) return false;
    U = U * 10 + (Entry[I].unicode() - u'0');
  }
  X = First ? -static_cast<Extended>(U) : static_cast<Extended>(U);
  return true;
}

// Whether an entry reads as zero, without failing on one beyond the range
// (which is not zero).
bool ReadsAsZero(const QString& Entry, const TFormatSettings& Settings) {
  if (Extended X = 0; ReadPlainEntry(Entry, Settings, X)) return X == 0;
  return TextToExtended(Entry, Settings) == 0 && !TextExceedsExtended(Entry, Settings);
}

}  // namespace

Extended TNVXCalcEngine::EntryAsNumber() const {
  if (FValue.isEmpty()) return 0;
  // A zero keeps the reader's own sign rules.
  if (Extended Plain = 0; ReadPlainEntry(FValue, Settings(), Plain) && Plain != 0) return Plain;
  // The entry is typed with the formatter's separators, so it is read with them.
  const Extended X = TextToExtended(FValue, Settings());
  // A number beyond the range of the type is an overflow, as a result
  // beyond it would be; never a silent 0.
  if (!std::isfinite(X) || (X == 0 && TextExceedsExtended(FValue, Settings()))) throw EOverflow();
  return X;
}

void TNVXCalcEngine::SetDisplay(const QString& S) {
  FDisplayNumber.reset();
  FDisplayValue = S;
  FDisplayStale = true;
  if (OnDisplayChange) OnDisplayChange(this);
}

QString TNVXCalcEngine::GetDisplayStr() const {
  if (FDisplayNumber) {
    FDisplayValue = FormatValue(*FDisplayNumber);
    FDisplayNumber.reset();
  }
  if (FDisplayStale) {
    if (FFormatter && FFormatter->ShowThousands())
      FDisplayShown = InsertThousands(FDisplayValue, FFormatter->LakhFormatting(), Settings());
    else
      FDisplayShown = FDisplayValue;
    FDisplayStale = false;
  }
  return FDisplayShown;
}

QString TNVXCalcEngine::FormatValue(Extended X) const {
  const bool Memo = FOperationDepth > 0;
  if (Memo && FFormatMemo && FFormatMemo->first == X &&
      std::signbit(FFormatMemo->first) == std::signbit(X))
    return FFormatMemo->second;
  QString S;
  if (FFormatter) {
    // Number texts are never grouped here: the display step groups them, and
    // trail number lines and the memory text stay plain.
    S = FFormatter->ExtendedToUngroupedStr(X, FDecimalPlaces);
  } else {
    S = ExtendedToFixedStr(X, FDecimalPlaces);
  }
  if (Memo) FFormatMemo.emplace(X, S);
  return S;
}

void TNVXCalcEngine::ShowValue(Extended X) {
  // Written out when the display is first read (GetDisplayStr), which a
  // window does at once; a run of keys with nobody watching writes only the
  // last value shown.
  FDisplayNumber = X;
  // The text shown until now is mostly the entry just pushed, held only
  // here: its block goes back to the empty entry for the next number
  // instead of being freed and allocated again.
  if (FValue.isEmpty() && FDisplayValue.isDetached() && FDisplayValue.capacity() > 0) {
    FValue.swap(FDisplayValue);
    FValue.truncate(0);
  }
  FDisplayValue.clear();
  FDisplayStale = true;
  if (OnDisplayChange) OnDisplayChange(this);
}

void TNVXCalcEngine::ShowTop() {
  if (FOperandN >= 0)
    ShowValue(TopOperand());
  else
    SetDisplay(QStringLiteral("0"));
}

void TNVXCalcEngine::ClearToggles() {
  if (!FInv && !FHyp) return;
  FInv = false;
  FHyp = false;
  if (OnClearToggles) OnClearToggles(this);
}

// --- Errors ------------------------------------------------------------------

void TNVXCalcEngine::RaiseEngineError(TNVXResMath Id) const {
  throw EMathError(GetMathTextIn(Language(), Id));
}

void TNVXCalcEngine::ReportError(const QString& Message) {
  AllClear();
  SetDisplay(GetName(ectErrorMsg));
  FLastError = Message;
  AddHistory(GetName(ectPaperErrLine), false);
  if (OnError) OnError(this);
}

// --- Typed entry -------------------------------------------------------------

void TNVXCalcEngine::AppendEntryChar(QChar Ch) {
  if (FLastCh == NVXCode::Equals) {
    // A new number after a result starts a new calculation.
    ClearToggles();
    FOperandN = -1;
    FOperatorN = -1;
    FValue.clear();
    FLastCh = NVXBlank;
  }
  // The display shares the entry's text after every key; letting go of it
  // here lets the entry grow in place instead of being copied per digit. The
  // display is set again below.
  if (FDisplayValue.isSharedWith(FValue)) FDisplayValue.clear();
  if (FDisplayShown.isSharedWith(FValue)) {
    FDisplayShown.clear();
    FDisplayStale = true;
  }
  const bool Digit = Ch.unicode() >= u'0' && Ch.unicode() <= u'9';
  if (!Digit && HasCode(FUniaryStr, Ch) && FLastCh != QLatin1Char('E'))
    FValue.prepend(Ch);
  else
    FValue.append(Ch);
  // Only a sign can make a pair of signs.
  if (!Digit && FValue.size() == 2) {
    if (FValue == QLatin1String("--") || FValue == QLatin1String("-+"))
      FValue.clear();
    else if (FValue == QLatin1String("+-"))
      FValue = QStringLiteral("-");
  }
  SetDisplay(FValue);
  ClearToggles();
  FLastCh = Ch;
}

void TNVXCalcEngine::InputDigit(TNVXZeroToNine Digit) {
  if (Digit > 9) return;
  const TSettingsScope Scope(*this);
  const QChar Sep = DecimalSeparatorChar();
  if (FValue.size() == 1 && FValue.at(0) == QLatin1Char('0')) FValue.clear();
  AppendEntryChar(QChar(u'0' + Digit));
  // One look at the entry: one with a separator is left as typed, and one
  // with a digit other than 0 and no exponent cannot read as zero.
  bool HasSep = false, HasE = false, NonZero = false;
  for (const QChar C : std::as_const(FValue)) {
    HasSep = HasSep || C == Sep;
    HasE = HasE || C == QLatin1Char('E');
    NonZero = NonZero || (C.unicode() >= u'1' && C.unicode() <= u'9');
  }
  if (HasSep || (NonZero && !HasE)) return;
  if (!ReadsAsZero(FValue, Settings())) return;
  // Runs of zeros collapse; the display keeps what was typed until the next key.
  FValue = FValue.startsWith(QLatin1Char('-')) ? QStringLiteral("-0") : QStringLiteral("0");
}

void TNVXCalcEngine::InputDecimalSeparator() {
  const TSettingsScope Scope(*this);
  const QChar Sep = DecimalSeparatorChar();
  FLastCh = QLatin1Char('.');
  if (!FValue.contains(Sep)) {
    if (FValue.isEmpty()) FValue = QStringLiteral("0");
    FValue.append(Sep);
  }
  ClearToggles();
  SetDisplay(FValue);
}

void TNVXCalcEngine::InputThousandsSeparator() {
  const TSettingsScope Scope(*this);
  FLastCh = QLatin1Char(',');
  if (!FValue.isEmpty()) FValue.append(ThousandSeparatorChar());
  ClearToggles();
  SetDisplay(FValue);
}

void TNVXCalcEngine::DoExp() {
  if (FValue.contains(QLatin1Char('E'))) return;
  FValue.append(QLatin1Char('E'));
  SetDisplay(FValue);
  ClearToggles();
  FLastCh = QLatin1Char('E');
}

void TNVXCalcEngine::DoChangeSign() {
  const TSettingsScope Scope(*this);
  if (!FValue.isEmpty()) {
    const qsizetype P = FValue.indexOf(QLatin1Char('E'));
    if (P < 0) {
      if (!ReadsAsZero(FValue, Settings())) {
        if (FValue.startsWith(QLatin1Char('-')))
          FValue.remove(0, 1);
        else
          FValue.prepend(QLatin1Char('-'));
      } else {
        FValue = QStringLiteral("-");
      }
    } else {
      bool Ok = false;
      const qint64 E = FValue.mid(P + 1).toLongLong(&Ok);
      const QString Head = FValue.left(P + 1);
      if (Ok && E != 0 && E != std::numeric_limits<qint64>::min())
        FValue = Head + QString::number(-E);
      else
        FValue = Head + QLatin1Char('-');
    }
    SetDisplay(FValue);
  } else {
    if (FOperandN < 0) PushOperand(0);
    TopOperand() = -TopOperand();
    ShowTop();
    AddHistory(QStringLiteral("+/-"), false);
  }
  FLastCh = NVXBlank;
}

void TNVXCalcEngine::InputBackspace() {
  if (!FValue.isEmpty()) {
    FValue.chop(1);
    SetDisplay(FValue);
  }
  ClearToggles();
}

void TNVXCalcEngine::ClearDisplay() {
  const TSettingsScope Scope(*this);
  ClearToggles();
  FLastCh = NVXBlank;
  FValue.clear();
  SetDisplay(QStringLiteral("0"));
}

void TNVXCalcEngine::AllClear() {
  FOperandN = -1;
  FOperatorN = -1;
  FLastError.clear();
  ClearHistory();
  ClearDisplay();
}

void TNVXCalcEngine::InputValue(Extended Value) {
  Guarded([&] {
    CheckFinite(Value);
    PushOperand(Value);
    ShowValue(Value);
    FValue.clear();
    FLastCh = NVXBlank;
    AddHistory(GetDisplayStr(), false);
  });
}

void TNVXCalcEngine::InputString(const QString& Value) {
  Guarded([&] {
    const Extended X = TextToExtended(Value, Settings());
    if (!std::isfinite(X) || (X == 0 && TextExceedsExtended(Value, Settings()))) throw EOverflow();
    FValue.clear();
    PushOperand(X);
    ShowValue(X);
    FLastCh = NVXBlank;
  });
}

Extended TNVXCalcEngine::GetAsFloat() const {
  if (!FValue.isEmpty()) {
    // Asking for the value never fails; using such an entry is the overflow.
    try {
      return EntryAsNumber();
    } catch (const EOverflow&) {
      return 0;
    }
  }
  if (FOperandN >= 0) return FOperandStack[static_cast<std::size_t>(FOperandN)];
  return 0;
}

// --- Stacks ------------------------------------------------------------------

void TNVXCalcEngine::PushOperand(Extended X) {
  if (static_cast<std::size_t>(FOperandN + 1) >= FOperandStack.size())
    FOperandStack.resize(FOperandStack.size() * 2 + 5);
  ++FOperandN;
  TopOperand() = X;
}

void TNVXCalcEngine::PushOperator(QChar C) {
  if (static_cast<std::size_t>(FOperatorN + 1) >= FOperatorStack.size())
    FOperatorStack.resize(FOperatorStack.size() * 2 + 5);
  ++FOperatorN;
  FOperatorStack[static_cast<std::size_t>(FOperatorN)] = C;
}
