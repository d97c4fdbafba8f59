#pragma once
// The calculator behind the keypad: typed entry, an operand and an operator
// stack with optional precedence, brackets, one-argument functions keyed
// before or after their argument, constants, angle modes, memory, the paper
// trail lines and the evaluation of an expression text.
//
// The engine has no user interface. A caller turns each key into one
// operation and reads back the display text, the memory text and the newest
// trail line; the engine reports back only through its events. Failures of
// its own operations are caught and turned into the error state ("Error!" on
// the display, the message in GetLastError(), an error line on the trail).

#include <QChar>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "NVX.Classes.h"
#include "NVX.Formatters.h"
#include "NVX.Globals.h"
#include "NVX.Math.Globals.h"
#include "NVX.Resources.Calculator.h"
#include "NVX.Resources.Math.h"

class TNVXFloatFormatter;
class Exception;

// A digit key, 0 to 9; larger values are ignored.
using TNVXZeroToNine = std::uint8_t;

using TNVXCalcNotifyEvent = std::function<void(TNVXBaseClass* Sender)>;
using TNVXLanguageChangeEvent = std::function<void(TNVXBaseClass* Sender, TNVXLanguage Language)>;

class TNVXCalcEngine : public TNVXBaseClass {
 public:
  static constexpr int VariableCount = 10;

  TNVXCalcEngine();
  ~TNVXCalcEngine() override;

  // Back to the starting state: cleared, default settings, variables 0.
  // Memory and OperatorSameLine are left as they are.
  void Reset() override;
  void ObjectFreed(TNVXBaseClass* Sender) override;

  // --- Entry and display ---------------------------------------------------
  void InputDigit(TNVXZeroToNine Digit);
  void InputDecimalSeparator();
  void InputThousandsSeparator();
  void DoExp();
  void DoChangeSign();
  void InputBackspace();
  // The C key: clears the entry, keeps pending operations.
  void ClearDisplay();
  // The AC key: clears everything but memory, variables and settings.
  void AllClear();
  // A finished number, written to the trail.
  void InputValue(Extended Value);
  // A number given as text (unreadable text is 0), without a trail line.
  void InputString(const QString& Value);
  // The display as shown: grouped with the formatter's separators when it
  // shows them.
  QString GetDisplayStr() const;
  QString GetLastError() const { return FLastError; }
  // Keeps the message of a failure the caller met on the engine's behalf
  // (such as pasted text it could not read), for "Last Error".
  void SetLastError(const QString& Message) { FLastError = Message; }
  // The engine's text for a key, in its language.
  QString GetName(TNVXResCalc ResCalc) const;
  // The engine's own dictionary (for its OnGetName hook).
  TNVXCalculatorStrings& Strings() { return *FStrings; }
  // The entry being typed (empty when none).
  const QString& Entry() const { return FValue; }

  // --- Operators, brackets, percent ---------------------------------------
  void DoAdd();
  void DoSubtract();
  void DoMultiply();
  void DoDivide();
  void DoRemainder();
  void DoModulus();
  void DoDiv();
  void DoIntDiv();
  void DoPower();
  void DoPercent();
  void InputLeftBracket();
  void InputRightBracket();
  // Evaluates everything pending and shows the result; no trail lines of its own.
  void DoResult();
  void DoEquals();

  // --- Functions, constants, angle mode -----------------------------------
  void DoSin();
  void DoCos();
  void DoTan();
  void DoLog();
  void DoLN();
  void DoLg2();
  void DoSqRoot();
  void DoSquare();
  void DoAbs();
  void DoFloor();
  void DoCeiling();
  void DoSign();
  void DoGamma();
  void DoLnGamma();
  void DoInvert();
  void DoRound(std::int32_t Places);
  void DoInv();
  void DoHyp();
  void InputPi();
  void InputNaturalConstant();
  void InputGamma();
  void InputGoldenRatio();
  void InputCatalansConstant();
  void InputSpeedOfLight();
  void InputGravity();
  void InputRandom();
  void ToggleAngleMode();
  QString GetAngleModeStr() const;
  // Pushes X, shows it and writes it to the trail.
  virtual void InputConstant(Extended X);

  // --- Paper trail ---------------------------------------------------------
  // A separator line.
  void PaperLine();
  // The newest trail line; empty when there is none.
  QString GetLastHistoryEntry() const;

  // --- Memory, line list, variables ---------------------------------------
  QString GetMemoryContents() const;
  void MemoryAdd();
  void MemorySubtract();
  void MemoryClear();
  void MemoryRecall();
  void ClearHistory();
  std::int32_t HistoryLength() const { return static_cast<std::int32_t>(FHistoryStack.size()); }
  // The trail lines written since the last All Clear, oldest first.
  const std::vector<QString>& History() const { return FHistoryStack; }
  std::int32_t HistoryPosition() const { return FLastHistoryAccess; }
  void SetHistoryPosition(std::int32_t Value) { FLastHistoryAccess = Value; }
  // 0 to 9; other indexes read 0 and are not stored.
  virtual Extended GetVariable(std::int32_t Index) const;
  virtual void SetVariable(std::int32_t Index, Extended Value);
  Extended Variable(std::int32_t Index) const { return GetVariable(Index); }

  // --- Expression evaluation ----------------------------------------------
  // Plays the text as keys on a cleared engine; never throws.
  Extended EvaluateStr(const QString& S);

  // --- Properties ----------------------------------------------------------
  TNVXLanguage Language() const { return GetLanguage(); }
  virtual TNVXLanguage GetLanguage() const { return FLanguage; }
  virtual void SetLanguage(TNVXLanguage Value);
  // Not owned; may be null. The display is not re-formatted on a change.
  TNVXFloatFormatter* Formatter() const { return FFormatter; }
  virtual void SetFormatter(TNVXFloatFormatter* Value);
  // The current value: the entry, else the top operand, else 0.
  Extended AsFloat() const { return GetAsFloat(); }
  virtual Extended GetAsFloat() const;
  void SetAsFloat(Extended Value) { InputValue(Value); }
  Extended Memory() const { return FMemory; }
  // Fires OnMemoryChange even for an unchanged value.
  virtual void SetMemory(Extended Value);
  bool BinaryPercent() const { return FBinaryPercent; }
  virtual void SetBinaryPercent(bool Value);
  bool Precedence() const { return FPrecedence; }
  virtual void SetPrecedence(bool Value);
  bool PrefixFunctions() const { return FPrefixFunctions; }
  virtual void SetPrefixFunctions(bool Value);
  bool OperatorSameLine() const { return FOperatorSameLine; }
  virtual void SetOperatorSameLine(bool Value);
  std::uint8_t MaxDisplayLength() const { return FMaxDisplayLength; }
  virtual void SetMaxDisplayLength(std::uint8_t Value);
  // Whether grads take part in ToggleAngleMode.
  bool GradMode() const { return FEnableGrads; }
  virtual void SetGradMode(bool Value);
  bool MemoryHistory() const { return FMemoryHistory; }
  virtual void SetMemoryHistory(bool Value);
  TNVXAngleMode AngleMode() const { return FAngleMode; }
  virtual void SetAngleMode(TNVXAngleMode Value);
  std::uint8_t DecimalPlaces() const { return FDecimalPlaces; }
  virtual void SetDecimalPlaces(std::uint8_t Value);
  bool IgnoreError() const { return FIgnoreError; }
  void SetIgnoreError(bool Value) { FIgnoreError = Value; }
  bool IsInv() const { return FInv; }
  bool IsHyp() const { return FHyp; }
  QChar LastCh() const { return FLastCh; }

  // --- Events (called only when assigned) ---------------------------------
  TNVXCalcNotifyEvent OnClearToggles;
  TNVXCalcNotifyEvent OnSetToggles;
  TNVXCalcNotifyEvent OnHistoryChange;
  TNVXCalcNotifyEvent OnDisplayChange;
  TNVXCalcNotifyEvent OnError;
  TNVXCalcNotifyEvent OnMemoryChange;
  TNVXCalcNotifyEvent OnDecimalPlacesChange;
  TNVXCalcNotifyEvent OnAngleModeChange;
  TNVXLanguageChangeEvent OnLanguageChange;

 protected:
  // Trail line writers.
  virtual void LogPaper();
  virtual void Log2Paper();
  virtual void LnPaper();
  virtual void SinPaper();
  virtual void CosPaper();
  virtual void TanPaper();
  // With Hold and OperatorSameLine on, S waits to start the next line.
  virtual void AddHistory(const QString& S, bool Hold);
  virtual void AddHistoryChar(QChar Ch, bool Hold);
  virtual void AddHistoryValue(Extended X);

  // One-argument computations; each ends by clearing the toggles.
  virtual Extended CalcSin(Extended X);
  virtual Extended CalcCos(Extended X);
  virtual Extended CalcTan(Extended X);
  virtual Extended CalcLog(Extended X);
  virtual Extended CalcLog2(Extended X);
  virtual Extended CalcLn(Extended X);
  virtual Extended CalcSqRoot(Extended X);
  virtual Extended CalcSquare(Extended X);
  virtual Extended CalcAbs(Extended X);
  virtual Extended CalcFloor(Extended X);
  virtual Extended CalcCeiling(Extended X);
  virtual Extended CalcSign(Extended X);
  virtual Extended CalcGamma(Extended X);
  virtual Extended CalcLnGamma(Extended X);

 private:
  enum class TFunctionKind { Trig, Log, Other };

  // Entry and display helpers.
  void AppendEntryChar(QChar Ch);
  void SetDisplay(const QString& S);
  QString FormatValue(Extended X) const;
  void ShowValue(Extended X);
  void ShowTop();
  void ClearToggles();
  void SetToggle(bool& Toggle, bool Value);
  QChar DecimalSeparatorChar() const;
  QChar ThousandSeparatorChar() const;
  Extended EntryAsNumber() const;
  // The settings of the formatter, or the process-wide ones without a
  // formatter. The formatter builds a fresh record on every request, so
  // within one key the record is fetched once (TSettingsScope).
  const TFormatSettings& Settings() const;
  struct TSettingsScope;
  [[noreturn]] void RaiseEngineError(TNVXResMath Id) const;
  void ReportError(const QString& Message);
  // Runs Fn; a library failure goes to the error procedure.
  template <class F>
  void Guarded(F&& Fn);

  // Stacks.
  void PushOperand(Extended X);
  void PushOperator(QChar C);
  bool HasOperands(int Count) const { return FOperandN + 1 >= Count; }
  Extended& TopOperand() { return FOperandStack[static_cast<std::size_t>(FOperandN)]; }
  QChar TopOperator() const { return FOperatorStack[static_cast<std::size_t>(FOperatorN)]; }
  void PushEntry();
  bool StopsReduction(QChar New, QChar Top) const;
  void ApplyTopOperator();
  void ApplyBinary(QChar C);
  void ApplyFunction(QChar C);
  void InputOperator(QChar Op);
  // The code sets are a dozen characters or so: a plain scan beats the
  // library's general search, and these run several times per key.
  static bool HasCode(const QString& Set, QChar C) {
    for (const QChar X : Set)
      if (X == C) return true;
    return false;
  }
  bool IsOperatorChar(QChar C) const { return HasCode(FOperatorStr, C); }
  bool IsFunctionChar(QChar C) const { return HasCode(FFunctionStr, C); }

  // Functions.
  QChar FunctionCode(QChar Plain, TFunctionKind Kind) const;
  void WriteFunctionPaper(QChar Code);
  QString FunctionPaperText(QChar Code) const;
  void PrefixFunction(QChar Plain, TFunctionKind Kind);
  void PostfixFunction(QChar Plain, TFunctionKind Kind);
  // Prefix or postfix application, as the engine is set.
  void ApplyFunction(QChar Code, TFunctionKind Kind);
  void DoOtherFunction(QChar Code);
  Extended Compute(QChar Code, Extended X);
  Extended ToRadians(Extended X) const;
  Extended FromRadians(Extended X) const;
  // A trigonometric key: plain, Inv, Hyp or Inv+Hyp flavour by the toggles.
  using TTrigFunction = Extended (*)(Extended);
  Extended CalcTrig(Extended X, TTrigFunction Plain, TTrigFunction Inverse,
                    TTrigFunction Hyperbolic, TTrigFunction InverseHyperbolic);

  // Memory.
  void MemoryAddSub(bool Add);
  void AddMemoryLine();

  // Expression evaluation.
  struct TExprContext;
  // An expression's codes; a usual line fits without a heap block.
  using TCodes = QVarLengthArray<char16_t, 256>;
  bool ExpressionToCodes(const QString& S, TCodes& Codes, QString& UnknownWord) const;
  void FlushWord(QString& Word, TCodes& Codes, QString& UnknownWord) const;
  static QChar WordToCode(const QString& Word, QString& UnknownWord);
  QString SubstituteVariables(const QString& S) const;
  void PlayCode(QChar Code);
  void PlayNumberRun(QStringView Codes, qsizetype& Pos, QChar DecimalSep);

  std::unique_ptr<TNVXCalculatorStrings> FStrings;
  TNVXFloatFormatter* FFormatter = nullptr;
  std::uint8_t FDecimalPlaces = 4;
  QString FValue;
  // The display as set, and its grouped form made when it is first read: a
  // display is set several times per key (every typed digit, every
  // intermediate result) and mostly read only at the end. A value shown is
  // kept as a number until then, so intermediate results nobody reads are
  // never written out.
  mutable QString FDisplayValue;
  mutable std::optional<Extended> FDisplayNumber;
  mutable QString FDisplayShown;
  mutable bool FDisplayStale = false;
  QString FLastError;
  QChar FLastCh = QLatin1Char(' ');
  TNVXAngleMode FAngleMode = amRadians;
  bool FInv = false;
  bool FHyp = false;
  std::int32_t FOperandN = -1;
  std::array<Extended, VariableCount> FVariables{};
  std::vector<Extended> FOperandStack;
  Extended FMemory = 0;
  std::int32_t FOperatorN = -1;
  std::vector<QChar> FOperatorStack;
  bool FBinaryPercent = false;
  bool FPrefixFunctions = true;
  bool FPrecedence = true;
  bool FMemoryHistory = false;
  std::vector<QString> FHistoryStack;
  std::int32_t FLastHistoryAccess = -1;
  std::uint8_t FMaxDisplayLength = 26;
  bool FEnableGrads = false;
  QString FHistoryHold;
  bool FOperatorSameLine = false;
  TNVXLanguage FLanguage = elEnglishInt;
  bool FIgnoreError = false;
  QString FOperatorStr;
  QString FFunctionStr;
  QString FUniaryStr;
  std::mt19937_64 FRandom;
  // The formatter's record for the current key: read in place where the
  // formatter holds it, else the copy in FSettingsMemo.
  mutable const TFormatSettings* FSettingsRef = nullptr;
  mutable std::optional<TFormatSettings> FSettingsMemo;
  // The last number formatted within the current key (a pushed entry is
  // written to the trail and then shown: one conversion serves both).
  mutable std::optional<std::pair<Extended, QString>> FFormatMemo;
  int FOperationDepth = 0;
};
