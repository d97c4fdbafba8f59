// Binary operators, precedence, brackets, percent and the result.

#include <algorithm>

#include "NVX.Calculator.Engine.Private.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.Math.FPU.h"
#include "NVX.Math.Tools.h"

namespace {

// The Extended nearest to 0.01.
constexpr Extended OnePercent = 0.01L;

// The set ends at a zero char16_t, so every table passed in must end with 0, and a code of 0 can
// never match.
bool IsOneOf(QChar C, const char16_t* Set) {
  for (; *Set; ++Set)
    if (C == QChar(*Set)) return true;
  return false;
}

}  // namespace

void TNVXCalcEngine::DoAdd() {
  InputOperator(QChar(NVXCode::Add));
}
void TNVXCalcEngine::DoSubtract() {
  InputOperator(QChar(NVXCode::Subtract));
}
void TNVXCalcEngine::DoMultiply() {
  InputOperator(QChar(NVXCode::Multiply));
}
void TNVXCalcEngine::DoDivide() {
  InputOperator(QChar(NVXCode::Divide));
}
void TNVXCalcEngine::DoRemainder() {
  InputOperator(QChar(NVXCode::Remainder));
}
void TNVXCalcEngine::DoModulus() {
  InputOperator(QChar(NVXCode::Modulus));
}
void TNVXCalcEngine::DoDiv() {
  InputOperator(QChar(NVXCode::Div));
}
void TNVXCalcEngine::DoIntDiv() {
  InputOperator(QChar(NVXCode::IntDiv));
}

void TNVXCalcEngine::DoPower() {
  // With Inv, the key enters the inverse power, X to the 1/Y, instead of X to the Y.
  InputOperator(QChar(FInv ? NVXCode::InversePower : NVXCode::Power));
  ClearToggles();
}

namespace {

// An entry of bare digits with no leading zero, after an optional minus.
bool IsPlainWholeEntry(const QString& Entry) {
  const qsizetype First = Entry.startsWith(QLatin1Char('-')) ? 1 : 0;
  if (Entry.size() <= First || Entry.at(First) == QLatin1Char('0')) return false;
  return std::all_of(Entry.cbegin() + First, Entry.cend(),
                     [](QChar C) { return C.unicode() >= u'0' && C.unicode() <= u'9'; });
}

}  // namespace

void TNVXCalcEngine::PushEntry() {
  // An empty entry pushes nothing. The entry is cleared after a push, so a second call in a row
  // also does nothing.
  if (FValue.isEmpty()) return;
  const Extended X = EntryAsNumber();
  PushOperand(X);
  // Most entries are whole numbers that the formatter would write exactly
  // as they were typed: the typed text goes to the trail unconverted.
  if (FFormatter && IsPlainWholeEntry(FValue) && FFormatter->WritesWholeAsDigits(X, FDecimalPlaces))
    AddHistory(FValue, false);
  else
    AddHistoryValue(X);
  FValue.clear();
}

// This answers whether the pending Top operator must stay on the stack when New arrives. With
// FPrecedence, 2 + 3 × keeps the + pending, so 3 × 4 is done first. Without it, everything reduces
// left to right and 2 + 3 × 4 gives 20. Equal ranks reduce, so 2 ^ 3 ^ 2 gives 64.
bool TNVXCalcEngine::StopsReduction(QChar New, QChar Top) const {
  using namespace NVXCode;
  static constexpr char16_t Products[] = {Multiply, Divide, Remainder, Modulus, Div, IntDiv, 0};
  static constexpr char16_t Sums[] = {Add, Subtract, 0};
  static constexpr char16_t Powers[] = {Power, InversePower, Percent, 0};
  static constexpr char16_t ProductsAndSums[] = {Multiply, Divide, Add, Subtract, 0};
  if (FPrecedence && IsOneOf(New, Products) && IsOneOf(Top, Sums)) return true;
  if (FPrecedence && IsOneOf(New, Powers) && IsOneOf(Top, ProductsAndSums)) return true;
  // An open bracket always stops reduction, so nothing reduces past it. A function code as New
  // never reduces anything.
  if (Top == LeftBracket) return true;
  return IsFunctionChar(New);
}

void TNVXCalcEngine::InputOperator(QChar Op) {
  const TSettingsScope Scope(*this);
  // Plus or minus becomes the sign of the next number when nothing has been entered yet, or when
  // it follows an operator or a function code, as in 3 × −2.
  const bool SignKey = Op == NVXCode::Add || Op == NVXCode::Subtract;
  if (SignKey &&
      ((FValue.isEmpty() && FOperandN < 0) || IsOperatorChar(FLastCh) || IsFunctionChar(FLastCh))) {
    // A sign of the next number, not an operator.
    AppendEntryChar(Op);
    return;
  }
  Guarded([&] {
    // The entry is pushed before reducing, so it becomes the right operand of the pending
    // operators.
    PushEntry();
    while (FOperatorN >= 0 && !StopsReduction(Op, TopOperator())) ApplyTopOperator();
    PushOperator(Op);
    ShowTop();
  });
  switch (Op.unicode()) {
    case NVXCode::Power:
      AddHistory(GetName(ectXpwrYPaper), true);
      break;
    case NVXCode::InversePower:
      AddHistory(GetName(ectXpwrInvYPaper), true);
      break;
    case NVXCode::Remainder:
      AddHistory(GetName(ectFPRemPaper), true);
      break;
    case NVXCode::Modulus:
      AddHistory(GetName(ectFPModPaper), true);
      break;
    case NVXCode::Div:
      AddHistory(GetName(ectFPDivPaper), true);
      break;
    case NVXCode::IntDiv:
      AddHistory(GetName(ectFPIntDivPaper), true);
      break;
    default:
      AddHistoryChar(Op, true);
  }
  // FLastCh holds the operator so that a minus keyed next counts as a sign.
  ClearToggles();
  FLastCh = Op;
}

void TNVXCalcEngine::ApplyBinary(QChar C) {
  if (!HasOperands(2)) {
    if (!FIgnoreError) RaiseEngineError(emtInvalidEquation);
    return;
  }
  // Y is the top operand and X the one below it, so the stack [7, 2] with subtract gives 5. The
  // result overwrites X's slot after FOperandN drops by one.
  const Extended Y = TopOperand();
  const Extended X = FOperandStack[static_cast<std::size_t>(FOperandN - 1)];
  Extended R = 0;
  switch (C.unicode()) {
    case NVXCode::Add:
      R = CheckedAdd(X, Y);
      break;
    case NVXCode::Subtract:
      R = CheckedSub(X, Y);
      break;
    case NVXCode::Multiply:
      R = CheckedMul(X, Y);
      break;
    case NVXCode::Divide:
      if (Y == 0) RaiseEngineError(emtDivideByZero);
      R = CheckedDiv(X, Y);
      break;
    case NVXCode::Remainder:
    case NVXCode::Modulus:
    case NVXCode::Div:
    case NVXCode::IntDiv:
      if (Y == 0) RaiseEngineError(emtDivideByZero);
      R = FPUChecked([&] {
        switch (C.unicode()) {
          case NVXCode::Remainder:
            return ModTrunc(X, Y, NVXZeroExtended);
          case NVXCode::Modulus:
            return ModFloor(X, Y, NVXZeroExtended);
          case NVXCode::Div:
            return DivFloor(X, Y, NVXZeroExtended);
          default:
            return DivTrunc(X, Y, NVXZeroExtended);
        }
      });
      break;
    case NVXCode::Power:
      R = FPUChecked([&] { return PowerFloat(X, Y); });
      break;
    case NVXCode::InversePower: {
      // For example, 8 and 3 give 8^(1/3) = 2; the reciprocal comes from CheckedDiv first.
      const Extended InvY = CheckedDiv(1, Y);
      R = FPUChecked([&] { return PowerFloat(X, InvY); });
      break;
    }
    case NVXCode::Percent:
      // This is X percent of Y: 200 and 15 give 200 × 0.01 × 15 = 30.
      R = CheckedMul(CheckedMul(X, OnePercent), Y);
      break;
    default:
      // An unknown operator leaves both operands on the stack, but ApplyTopOperator still pops the
      // operator.
      return;
  }
  --FOperandN;
  TopOperand() = R;
}

void TNVXCalcEngine::ApplyTopOperator() {
  Guarded([&] {
    const QChar C = TopOperator();
    // The operator is popped at the end of every branch, so an unmatched left bracket is simply
    // discarded when DoResult reduces the stack.
    if (C == NVXCode::LeftBracket) {
      // An unclosed bracket: nothing to compute.
    } else if (C == NVXCode::Percent && !FBinaryPercent) {
      // A binary percent left pending when the option was switched off.
      if (HasOperands(2)) {
        // The top operand becomes X percent of itself, while X stays on the stack below it.
        const Extended X = FOperandStack[static_cast<std::size_t>(FOperandN - 1)];
        TopOperand() = CheckedMul(CheckedMul(X, OnePercent), TopOperand());
        ShowTop();
      } else if (!FIgnoreError) {
        RaiseEngineError(emtInvalidEquation);
      }
    } else if (IsFunctionChar(C)) {
      ApplyFunction(C);
    } else {
      ApplyBinary(C);
    }
    --FOperatorN;
  });
}

void TNVXCalcEngine::DoResult() {
  Guarded([&] {
    PushEntry();
    while (FOperatorN >= 0) ApplyTopOperator();
    if (FOperandN > 0) {
      FOperandStack[0] = TopOperand();
      FOperandN = 0;
    }
    if (FOperandN < 0) {
      // An empty stack shows 0, unless an error message is already on the display, which is kept.
      if (!GetDisplayStr().contains(GetName(ectErrorMsg))) SetDisplay(QStringLiteral("0"));
    } else {
      ShowTop();
    }
  });
  ClearToggles();
}

void TNVXCalcEngine::DoEquals() {
  const TSettingsScope Scope(*this);
  DoResult();
  // The trail gets = and then the displayed result, and FLastCh marks Equals for later keys.
  AddHistoryChar(QLatin1Char('='), true);
  AddHistory(GetDisplayStr(), false);
  FLastCh = NVXCode::Equals;
}

void TNVXCalcEngine::InputLeftBracket() {
  const TSettingsScope Scope(*this);
  if (FValue == QLatin1String("-")) {
    // A lone minus before a bracket means -1 times the bracket.
    InputDigit(1);
    DoMultiply();
  }
  // Any other typed entry is dropped, not pushed, before the bracket goes onto the operator stack.
  FValue.clear();
  PushOperator(QChar(NVXCode::LeftBracket));
  ShowTop();
  AddHistoryChar(QLatin1Char('('), true);
  FLastCh = NVXCode::LeftBracket;
}

void TNVXCalcEngine::InputRightBracket() {
  const TSettingsScope Scope(*this);
  // An entry beyond the range fails here like under any operator.
  bool Pushed = false;
  Guarded([&] {
    PushEntry();
    Pushed = true;
  });
  // If pushing the entry failed, the bracket key does nothing more.
  if (!Pushed) return;
  while (FOperatorN >= 0 && TopOperator() != NVXCode::LeftBracket) ApplyTopOperator();
  // This pops the matching bracket. With no open bracket, everything pending has already been
  // reduced and nothing more is popped.
  if (FOperatorN >= 0) --FOperatorN;
  ShowTop();
  AddHistoryChar(QLatin1Char(')'), false);
  FLastCh = NVXCode::RightBracket;
}

void TNVXCalcEngine::DoPercent() {
  // With FBinaryPercent set, the key is a binary operator, X percent of Y, ranked with the powers
  // under precedence.
  if (FBinaryPercent) {
    InputOperator(QChar(NVXCode::Percent));
    ClearToggles();
    FLastCh = NVXBlank;
    return;
  }
  // An overflow here is a failure like any other: it goes to the error procedure.
  Guarded([&] {
    Extended R = 0;
    if (!FValue.isEmpty()) {
      const Extended P = EntryAsNumber();
      if (FOperatorSameLine) {
        AddHistory(FValue + QLatin1Char('%'), false);
      } else {
        AddHistory(FValue, false);
        AddHistoryChar(QLatin1Char('%'), false);
      }
      // With an entry, the percent is taken of the top operand and pushed as a new operand. A top
      // of 200 with entry 15 pushes 30, so a pending + then gives 230. With no operand, the result
      // is 0.
      if (FOperandN >= 0) R = CheckedMul(CheckedMul(TopOperand(), P), OnePercent);
      PushOperand(R);
    } else {
      // Without an entry, the top becomes top × the operand below × 0.01. With fewer than two
      // operands, a 0 is pushed instead.
      if (HasOperands(2)) {
        const Extended X = FOperandStack[static_cast<std::size_t>(FOperandN - 1)];
        R = CheckedMul(CheckedMul(TopOperand(), X), OnePercent);
        TopOperand() = R;
      } else {
        PushOperand(R);
      }
      AddHistoryChar(QLatin1Char('%'), false);
    }
    FValue.clear();
    ShowValue(R);
  });
}
