// Paper trail lines, the line list, memory and variables.

#include "NVX.Calculator.Engine.Private.h"
#include "NVX.Math.FPU.h"

// --- Trail lines -------------------------------------------------------------

void TNVXCalcEngine::AddHistory(const QString& S, bool Hold) {
  // With Hold set and OperatorSameLine on, S is parked in FHistoryHold and no line or event is
  // produced. A second held text replaces the first, so only the latest one survives. For example,
  // a held "+" followed by AddHistory("5", false) becomes the single line "+ 5".
  if (Hold && FOperatorSameLine) {
    // Waits to start the next line; a later held text replaces it.
    FHistoryHold = S;
    return;
  }
  if (FHistoryHold.isEmpty()) {
    FHistoryStack.push_back(S);
  } else {
    // The held text starts this line, joined by one space, and is then cleared so that it prefixes
    // only one line.
    FHistoryStack.push_back(FHistoryHold + QLatin1Char(' ') + S);
    FHistoryHold.clear();
  }
  // Fires once per line pushed, never for text that is only held.
  if (OnHistoryChange) OnHistoryChange(this);
}

namespace {

// The marks of the trail as texts that need no allocation: one is added for
// nearly every key.
QString MarkText(QChar Ch) {
  // The usual marks come from literals; any other character is built from Ch.
  switch (Ch.unicode()) {
    case u'+':
      return QStringLiteral("+");
    case u'-':
      return QStringLiteral("-");
    case u'*':
      return QStringLiteral("*");
    case u'/':
      return QStringLiteral("/");
    case u'=':
      return QStringLiteral("=");
    case u'(':
      return QStringLiteral("(");
    case u')':
      return QStringLiteral(")");
    case u'%':
      return QStringLiteral("%");
    default:
      return QString(Ch);
  }
}

}  // namespace

void TNVXCalcEngine::AddHistoryChar(QChar Ch, bool Hold) {
  AddHistory(MarkText(Ch), Hold);
}

void TNVXCalcEngine::AddHistoryValue(Extended X) {
  AddHistory(FormatValue(X), false);
}

void TNVXCalcEngine::PaperLine() {
  AddHistory(GetName(ectPaperLine), false);
}

QString TNVXCalcEngine::GetLastHistoryEntry() const {
  // An empty trail gives an empty string, never a failure.
  return FHistoryStack.empty() ? QString() : FHistoryStack.back();
}

void TNVXCalcEngine::ClearHistory() {
  FHistoryStack.clear();
  // The position is reset to -1 as well, because no line remains to point at.
  FLastHistoryAccess = -1;
}

// --- Memory ------------------------------------------------------------------

QString TNVXCalcEngine::GetMemoryContents() const {
  return FormatValue(FMemory);
}

void TNVXCalcEngine::AddMemoryLine() {
  AddHistory(QLatin1Char('[') + QStringLiteral("M: ") + FormatValue(FMemory) + QStringLiteral(" ]"),
             false);
}

void TNVXCalcEngine::MemoryAddSub(bool Add) {
  const TSettingsScope Scope(*this);
  // When the last key was not an operator, pending work is evaluated first, so memory takes the
  // result rather than a half-typed operand.
  if (!IsOperatorChar(FLastCh)) DoResult();
  // An overflow of the register is a failure like any other: error procedure,
  // memory unchanged.
  Guarded([&] {
    // A typed entry wins and is written to the trail. Otherwise the top operand is used without a
    // trail value. With neither, memory stays as it is but the memory line is still written.
    if (!FValue.isEmpty()) {
      const Extended X = EntryAsNumber();
      AddHistoryValue(X);
      FMemory = Add ? CheckedAdd(FMemory, X) : CheckedSub(FMemory, X);
    } else if (FOperandN >= 0) {
      FMemory = Add ? CheckedAdd(FMemory, TopOperand()) : CheckedSub(FMemory, TopOperand());
    }
    ClearToggles();
    AddHistory(GetName(Add ? ectMemAddPaper : ectMemSubPaper), false);
    if (FMemoryHistory) AddMemoryLine();
    if (OnMemoryChange) OnMemoryChange(this);
  });
}

void TNVXCalcEngine::MemoryAdd() {
  MemoryAddSub(true);
}
void TNVXCalcEngine::MemorySubtract() {
  MemoryAddSub(false);
}

void TNVXCalcEngine::MemoryClear() {
  const TSettingsScope Scope(*this);
  FMemory = 0;
  ClearToggles();
  AddHistory(GetName(ectMemClrPaper), false);
  if (FMemoryHistory) AddMemoryLine();
  if (OnMemoryChange) OnMemoryChange(this);
}

void TNVXCalcEngine::MemoryRecall() {
  const TSettingsScope Scope(*this);
  // The recalled value becomes a finished operand: the entry is emptied and FLastCh is blank, so
  // the next digit starts a new number. OnMemoryChange does not fire because memory is unchanged.
  PushOperand(FMemory);
  ShowValue(FMemory);
  FValue.clear();
  ClearToggles();
  AddHistory(GetName(ectMemRecPaper), false);
  if (FMemoryHistory) AddMemoryLine();
  FLastCh = NVXBlank;
}

// --- Variables ---------------------------------------------------------------

Extended TNVXCalcEngine::GetVariable(std::int32_t Index) const {
  // An index outside 0 to VariableCount-1 reads as 0.
  if (Index < 0 || Index >= VariableCount) return 0;
  return FVariables[static_cast<std::size_t>(Index)];
}

void TNVXCalcEngine::SetVariable(std::int32_t Index, Extended Value) {
  // Out-of-range indexes and NaN or infinite values are dropped without notice, so a variable only
  // ever holds a finite number.
  if (Index < 0 || Index >= VariableCount || !std::isfinite(Value)) return;
  FVariables[static_cast<std::size_t>(Index)] = Value;
}
