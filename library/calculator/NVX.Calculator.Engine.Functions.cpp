// One-argument functions, the Inv and Hyp toggles, constants and angle modes.

#include <chrono>
#include <cmath>
#include <limits>

#include <algorithm>
#include <iterator>

#include "NVX.Calculator.Engine.Private.h"
#include "NVX.Math.FPU.h"
#include "NVX.Math.Hyperbolics.h"
#include "NVX.Math.Special.h"
#include "NVX.Math.Tools.h"

namespace {

// An 80-bit value from its exponent word and its 64-bit significand.
Extended FromBits(std::uint16_t ExponentWord, std::uint64_t Significand) {
  // The exponent word holds a sign bit (0x8000) and a 15-bit exponent biased by 16383. The
  // significand keeps its integer bit at bit 63, so 63 more is subtracted. For example, exponent
  // word 0x3FFF with significand 0x8000000000000000 gives 2^63 · 2^(0 − 63) = 1.
  const int Exponent = (ExponentWord & 0x7FFF) - 16383 - 63;
  const Extended Magnitude = std::ldexp(static_cast<Extended>(Significand), Exponent);
  return (ExponentWord & 0x8000) ? -Magnitude : Magnitude;
}

// These are built once during namespace-scope initialization, in the order written, so every
// engine method sees them already set.
const Extended ConstPi = FromBits(0x4000, 0xC90FDAA22168C234ULL);
const Extended ConstE = FromBits(0x4000, 0xADF85458A2BB4A9BULL);
const Extended ConstEuler = FromBits(0x3FFE, 0x93C467E37DB0C7A5ULL);
const Extended ConstGolden = FromBits(0x3FFF, 0xCF1BBCDCBFA53E0BULL);
const Extended ConstCatalan = FromBits(0x3FFE, 0xEA7CB89F409AE846ULL);
const Extended ConstLight = FromBits(0x401B, 0x8EF3C25000000000ULL);
const Extended ConstGravity = FromBits(0x4002, 0x9CE809D495182A99ULL);

}  // namespace

// --- Toggles -----------------------------------------------------------------

void TNVXCalcEngine::DoInv() {
  // Turning the toggle off fires OnClearToggles and turning it on fires OnSetToggles, each only
  // when a handler is assigned.
  FInv = !FInv;
  if (!FInv) {
    if (OnClearToggles) OnClearToggles(this);
  } else if (OnSetToggles) {
    OnSetToggles(this);
  }
}

void TNVXCalcEngine::DoHyp() {
  // This follows the same scheme as DoInv. The two toggles are independent, so both may be on at
  // once.
  FHyp = !FHyp;
  if (!FHyp) {
    if (OnClearToggles) OnClearToggles(this);
  } else if (OnSetToggles) {
    OnSetToggles(this);
  }
}

// --- Codes and their trail texts ---------------------------------------------

QChar TNVXCalcEngine::FunctionCode(QChar Plain, TFunctionKind Kind) const {
  // For trig codes, Hyp swaps in the hyperbolic code. Any Plain other than Sin or Cos takes index
  // 2, the Tanh slot.
  if (Kind == TFunctionKind::Trig) {
    static constexpr char16_t Hyp[] = {NVXCode::Sinh, NVXCode::Cosh, NVXCode::Tanh};
    const int I = Plain == QChar(NVXCode::Sin) ? 0 : Plain == QChar(NVXCode::Cos) ? 1 : 2;
    const QChar Upper = FHyp ? QChar(Hyp[I]) : Plain;
    // Inv is expressed by lower-casing the chosen code, so FunctionPaperText and Compute recognize
    // an inverse only if its lower-cased form is one of their cases. For example, Sin with both
    // toggles on becomes Sinh lowered.
    return FInv ? Upper.toLower() : Upper;
  }
  // Log kinds ignore Hyp; only Inv changes them, again through lower case.
  if (Kind == TFunctionKind::Log) return FInv ? Plain.toLower() : Plain;
  // Of the other functions, only the square root reacts to Inv, which turns it into Square. Every
  // other code is returned unchanged, whatever the toggles.
  if (Plain == QChar(NVXCode::SqRoot))
    return FInv ? QChar(NVXCode::Square) : QChar(NVXCode::SqRoot);
  return Plain;
}

QString TNVXCalcEngine::FunctionPaperText(QChar Code) const {
  // Codes outside this list give an empty string, which WriteFunctionPaper still passes on to
  // AddHistory.
  switch (Code.unicode()) {
    case NVXCode::Sin:
      return GetName(ectSinPaper);
    case NVXCode::ArcSin:
      return GetName(ectArcsinPaper);
    case NVXCode::Sinh:
      return GetName(ectSinhPaper);
    case NVXCode::ArSinh:
      return GetName(ectArsinhPaper);
    case NVXCode::Cos:
      return GetName(ectCosPaper);
    case NVXCode::ArcCos:
      return GetName(ectArccosPaper);
    case NVXCode::Cosh:
      return GetName(ectCoshPaper);
    case NVXCode::ArCosh:
      return GetName(ectArcoshPaper);
    case NVXCode::Tan:
      return GetName(ectTanPaper);
    case NVXCode::ArcTan:
      return GetName(ectArctanPaper);
    case NVXCode::Tanh:
      return GetName(ectTanhPaper);
    case NVXCode::ArTanh:
      return GetName(ectArtanhPaper);
    case NVXCode::Log:
      return GetName(ectLogPaper);
    case NVXCode::TenToX:
      return GetName(ect10toXPaper);
    case NVXCode::Ln:
      return GetName(ectLnPaper);
    case NVXCode::EToX:
      return GetName(ectEtoXPaper);
    case NVXCode::Lg2:
      return GetName(ectLog2Paper);
    case NVXCode::TwoToX:
      return GetName(ectInvLog2Paper);
    case NVXCode::SqRoot:
      return GetName(ectSqrtPaper);
    case NVXCode::Square:
      return GetName(ectSquarePaper);
    case NVXCode::Abs:
      return GetName(ectAbsPaper);
    case NVXCode::Floor:
      return GetName(ectFloorPaper);
    case NVXCode::Ceiling:
      return GetName(ectCeilingPaper);
    case NVXCode::Sign:
      return GetName(ectSignPaper);
    case NVXCode::Gamma:
      return GetName(ectGammaPaper);
    case NVXCode::LnGamma:
      return GetName(ectLnGammaPaper);
    default:
      return QString();
  }
}

void TNVXCalcEngine::WriteFunctionPaper(QChar Code) {
  // Function texts go to the trail with false as the second argument, while operator texts in
  // InputOperator use true.
  AddHistory(FunctionPaperText(Code), false);
}

void TNVXCalcEngine::LogPaper() {
  // These write only the trail text for the code the current toggles select. Nothing is computed
  // and the toggles are left as they are.
  WriteFunctionPaper(FunctionCode(QChar(NVXCode::Log), TFunctionKind::Log));
}
void TNVXCalcEngine::Log2Paper() {
  WriteFunctionPaper(FunctionCode(QChar(NVXCode::Lg2), TFunctionKind::Log));
}
void TNVXCalcEngine::LnPaper() {
  WriteFunctionPaper(FunctionCode(QChar(NVXCode::Ln), TFunctionKind::Log));
}
void TNVXCalcEngine::SinPaper() {
  WriteFunctionPaper(FunctionCode(QChar(NVXCode::Sin), TFunctionKind::Trig));
}
void TNVXCalcEngine::CosPaper() {
  WriteFunctionPaper(FunctionCode(QChar(NVXCode::Cos), TFunctionKind::Trig));
}
void TNVXCalcEngine::TanPaper() {
  WriteFunctionPaper(FunctionCode(QChar(NVXCode::Tan), TFunctionKind::Trig));
}

// --- Computations ------------------------------------------------------------

Extended TNVXCalcEngine::ToRadians(Extended X) const {
  // This converts an argument from the current angle mode into radians for the plain circular
  // functions. Radians, and any mode not listed, pass through unchanged.
  switch (FAngleMode) {
    case amDegrees:
      return CheckedMul(X, NVXRadPerDeg);
    case amGradiants:
      // The grad path goes through double, so the argument is rounded to double precision first,
      // unlike the degree path.
      return FPUChecked([&] { return static_cast<Extended>(GradToRad(static_cast<double>(X))); });
    default:
      return X;
  }
}

Extended TNVXCalcEngine::FromRadians(Extended X) const {
  // This is the reverse of ToRadians and is applied to the results of the inverse circular
  // functions.
  switch (FAngleMode) {
    case amDegrees:
      return CheckedMul(X, NVXDegPerRad);
    case amGradiants:
      return FPUChecked([&] { return static_cast<Extended>(RadToGrad(static_cast<double>(X))); });
    default:
      return X;
  }
}

Extended TNVXCalcEngine::CalcTrig(Extended X, TTrigFunction Plain, TTrigFunction Inverse,
                                  TTrigFunction Hyperbolic, TTrigFunction InverseHyperbolic) {
  // The toggles choose the variant, not the key: Inv and Hyp together select the inverse
  // hyperbolic function. Only the circular variants touch the angle mode, because the hyperbolic
  // ones take and return plain numbers.
  Extended R;
  if (FInv && FHyp)
    R = FPUChecked([&] { return InverseHyperbolic(X); });
  else if (FInv)
    R = FromRadians(FPUChecked([&] { return Inverse(X); }));
  else if (FHyp)
    R = FPUChecked([&] { return Hyperbolic(X); });
  else {
    // In degrees, sin 30 converts 30 to about 0.5236 radians and yields 0.5. With Inv, arcsin 0.5
    // gives about 0.5236, which FromRadians turns back into 30.
    const Extended A = ToRadians(X);
    R = FPUChecked([&] { return Plain(A); });
  }
  // Each Calc method clears the toggles after use, so the next function starts plain.
  ClearToggles();
  return R;
}

Extended TNVXCalcEngine::CalcSin(Extended X) {
  return CalcTrig(X, SinFloat, ArcSinFloat, SinhFloat, ArcSinhFloat);
}

Extended TNVXCalcEngine::CalcCos(Extended X) {
  return CalcTrig(X, CosFloat, ArcCosFloat, CoshFloat, ArcCoshFloat);
}

Extended TNVXCalcEngine::CalcTan(Extended X) {
  return CalcTrig(X, TanFloat, ArcTanFloat, TanhFloat, ArcTanhFloat);
}

Extended TNVXCalcEngine::CalcLog(Extended X) {
  // Inv gives ten to the power X; otherwise the result is the common logarithm. For example, 2
  // gives 100 with Inv, or about 0.301 without.
  const Extended R = FInv ? FPUChecked([&] { return PowerFloat(10, X); })
                          : FPUChecked([&] { return Log10Float(X, NVXZeroExtended); });
  ClearToggles();
  return R;
}

// This is the same scheme in base 2: 3 gives 8 with Inv, and 8 gives 3 without.
Extended TNVXCalcEngine::CalcLog2(Extended X) {
  const Extended R = FInv ? FPUChecked([&] { return TwoToPower(X); })
                          : FPUChecked([&] { return Log2Float(X, NVXZeroExtended); });
  ClearToggles();
  return R;
}

Extended TNVXCalcEngine::CalcLn(Extended X) {
  // Inv gives e to the power X; otherwise the result is the natural logarithm. Hyp plays no part
  // in any of the three logarithm methods.
  const Extended R =
      FInv ? FPUChecked([&] { return std::exp(X); }) : FPUChecked([&] { return std::log(X); });
  ClearToggles();
  return R;
}

Extended TNVXCalcEngine::CalcSqRoot(Extended X) {
  // A negative argument yields 0 plus the negative-root error, unless errors are ignored. Inv is
  // not read here, because FunctionCode and DoSqRoot already route an inverted root to Square.
  Extended R = 0;
  if (X >= 0)
    R = FPUChecked([&] { return std::sqrt(X); });
  else if (!FIgnoreError)
    RaiseEngineError(emtSqRootNeg);
  ClearToggles();
  return R;
}

Extended TNVXCalcEngine::CalcSquare(Extended X) {
  const Extended R = CheckedMul(X, X);
  ClearToggles();
  return R;
}

Extended TNVXCalcEngine::CalcAbs(Extended X) {
  ClearToggles();
  return std::fabs(X);
}

Extended TNVXCalcEngine::CalcFloor(Extended X) {
  const Extended R = FloorExtended(X);
  ClearToggles();
  return R;
}

Extended TNVXCalcEngine::CalcCeiling(Extended X) {
  const Extended R = CeilExtended(X);
  ClearToggles();
  return R;
}

Extended TNVXCalcEngine::CalcSign(Extended X) {
  ClearToggles();
  // Minus zero compares equal to 0 and yields 0. A NaN fails both tests and yields 1.
  if (X < 0) return -1;
  if (X == 0) return 0;
  return 1;
}

Extended TNVXCalcEngine::CalcGamma(Extended X) {
  // Gamma and LnGamma run in double, so both the argument and the result lose Extended's extra
  // precision.
  const Extended R =
      FPUChecked([&] { return static_cast<Extended>(Gamma(static_cast<double>(X))); });
  ClearToggles();
  return R;
}

Extended TNVXCalcEngine::CalcLnGamma(Extended X) {
  const Extended R =
      FPUChecked([&] { return static_cast<Extended>(LnGamma(static_cast<double>(X))); });
  ClearToggles();
  return R;
}

Extended TNVXCalcEngine::Compute(QChar Code, Extended X) {
  // All four variants of a family go to one Calc method, which reads FInv and FHyp to choose, so
  // the caller must set the toggles to match the code. An unknown code returns X unchanged and
  // leaves the toggles on.
  switch (Code.unicode()) {
    case NVXCode::Sin:
    case NVXCode::ArcSin:
    case NVXCode::Sinh:
    case NVXCode::ArSinh:
      return CalcSin(X);
    case NVXCode::Cos:
    case NVXCode::ArcCos:
    case NVXCode::Cosh:
    case NVXCode::ArCosh:
      return CalcCos(X);
    case NVXCode::Tan:
    case NVXCode::ArcTan:
    case NVXCode::Tanh:
    case NVXCode::ArTanh:
      return CalcTan(X);
    case NVXCode::Log:
    case NVXCode::TenToX:
      return CalcLog(X);
    case NVXCode::Ln:
    case NVXCode::EToX:
      return CalcLn(X);
    case NVXCode::Lg2:
    case NVXCode::TwoToX:
      return CalcLog2(X);
    case NVXCode::SqRoot:
      return CalcSqRoot(X);
    case NVXCode::Square:
      return CalcSquare(X);
    case NVXCode::Abs:
      return CalcAbs(X);
    case NVXCode::Floor:
      return CalcFloor(X);
    case NVXCode::Ceiling:
      return CalcCeiling(X);
    case NVXCode::Sign:
      return CalcSign(X);
    case NVXCode::Gamma:
      return CalcGamma(X);
    case NVXCode::LnGamma:
      return CalcLnGamma(X);
    default:
      return X;
  }
}

void TNVXCalcEngine::ApplyFunction(QChar C) {
  // This reduces a pending prefix function from the operator stack. It needs one operand, which is
  // replaced in place by the result.
  if (!HasOperands(1)) {
    // A function keyed with nothing to work on.
    if (!FIgnoreError) RaiseEngineError(emtInvalidEquation);
    return;
  }
  // The code says which variant was keyed; the computation reads the toggles.
  using namespace NVXCode;
  static constexpr char16_t Inverse[] = {ArcSin, ArSinh, ArcCos, TenToX, EToX,
                                         ArcTan, TwoToX, ArTanh, ArCosh};
  static constexpr char16_t Hyperbolic[] = {Sinh, Cosh, Tanh, ArSinh, ArCosh, ArTanh};
  // Matching codes switch the toggles on here, and the Calc method that Compute reaches clears
  // them again afterwards.
  if (std::ranges::find(Inverse, C.unicode()) != std::end(Inverse)) FInv = true;
  if (std::ranges::find(Hyperbolic, C.unicode()) != std::end(Hyperbolic)) FHyp = true;
  TopOperand() = Compute(C, TopOperand());
}

// --- Function keys -----------------------------------------------------------

void TNVXCalcEngine::PrefixFunction(QChar Plain, TFunctionKind Kind) {
  const TSettingsScope Scope(*this);
  const QChar Code = FunctionCode(Plain, Kind);
  // Any half-typed entry is dropped, not pushed. The function code waits on the operator stack
  // until ApplyTopOperator reduces it.
  FValue.clear();
  PushOperator(Code);
  WriteFunctionPaper(Code);
  // Only Other functions clear the toggles here; for Trig and Log kinds the toggles stay on until
  // a later key clears them.
  if (Kind == TFunctionKind::Other) ClearToggles();
  ShowTop();
  // The pending code, not blank: a minus keyed next signs the argument
  // (2 + sin -30) instead of subtracting from what came before the function.
  FLastCh = Code;
}

void TNVXCalcEngine::PostfixFunction(QChar Plain, TFunctionKind Kind) {
  const TSettingsScope Scope(*this);
  const QChar Code = FunctionCode(Plain, Kind);
  // Trig, Log and square-root texts go to the trail after the argument value and before the
  // computation. The other functions' texts follow once Guarded returns.
  const bool WritesFirst = Kind != TFunctionKind::Other || Code == QChar(NVXCode::SqRoot);
  Guarded([&] {
    const bool FromEntry = !FValue.isEmpty();
    // FOperandN is the top index, so −1 means the operand stack is empty. Without an entry or an
    // operand, there is no argument.
    const bool HasArgument = FromEntry || FOperandN >= 0;
    Extended X = 0;
    if (FromEntry) {
      X = EntryAsNumber();
      AddHistoryValue(X);
    } else if (HasArgument) {
      X = TopOperand();
    }
    if (WritesFirst) WriteFunctionPaper(Code);
    Extended R = 0;
    // Trig functions run even without an argument, on 0, which also clears the toggles; cos then
    // yields 1. Other functions without an argument yield 0 and leave the toggles on.
    if (HasArgument || Kind == TFunctionKind::Trig) R = Compute(Code, X);
    FValue.clear();
    // A stack argument is replaced in place. An entry's result, or the 0 from no argument, is
    // pushed as a new operand.
    if (HasArgument && !FromEntry)
      TopOperand() = R;
    else
      PushOperand(R);
    ShowValue(R);
  });
  if (!WritesFirst) WriteFunctionPaper(Code);
  FLastCh = NVXBlank;
}

void TNVXCalcEngine::ApplyFunction(QChar Code, TFunctionKind Kind) {
  // FPrefixFunctions decides whether a function waits on the operator stack for its argument or
  // applies at once to the entry or the top operand.
  if (FPrefixFunctions)
    PrefixFunction(Code, Kind);
  else
    PostfixFunction(Code, Kind);
}

void TNVXCalcEngine::DoOtherFunction(QChar Code) {
  ApplyFunction(Code, TFunctionKind::Other);
}

void TNVXCalcEngine::DoSin() {
  ApplyFunction(QChar(NVXCode::Sin), TFunctionKind::Trig);
}

void TNVXCalcEngine::DoCos() {
  ApplyFunction(QChar(NVXCode::Cos), TFunctionKind::Trig);
}

void TNVXCalcEngine::DoTan() {
  ApplyFunction(QChar(NVXCode::Tan), TFunctionKind::Trig);
}

void TNVXCalcEngine::DoLog() {
  ApplyFunction(QChar(NVXCode::Log), TFunctionKind::Log);
}

void TNVXCalcEngine::DoLN() {
  ApplyFunction(QChar(NVXCode::Ln), TFunctionKind::Log);
}

void TNVXCalcEngine::DoLg2() {
  ApplyFunction(QChar(NVXCode::Lg2), TFunctionKind::Log);
}

void TNVXCalcEngine::DoSqRoot() {
  // In postfix mode Inv turns this key into Square. The toggles are cleared first so DoSquare
  // takes its plain path instead of calling back here.
  if (!FPrefixFunctions && FInv) {
    ClearToggles();
    DoSquare();
    return;
  }
  // In prefix mode, an Inv square root reaches FunctionCode with Inv still on and becomes the
  // Square code there.
  DoOtherFunction(QChar(NVXCode::SqRoot));
}

void TNVXCalcEngine::DoSquare() {
  // Inv makes this a square root. Clearing the toggles first stops DoSqRoot from calling back into
  // DoSquare.
  if (FInv) {
    ClearToggles();
    DoSqRoot();
    return;
  }
  // This always applies at once, as a postfix function, whatever FPrefixFunctions says, and its
  // trail text comes after the value.
  Guarded([&] {
    const bool FromEntry = !FValue.isEmpty();
    const bool HasArgument = FromEntry || FOperandN >= 0;
    Extended X = 0;
    if (FromEntry) {
      X = EntryAsNumber();
      AddHistoryValue(X);
    } else if (HasArgument) {
      X = TopOperand();
    }
    // Computed here, not by CalcSquare, so a Hyp toggle stays on.
    const Extended R = HasArgument ? CheckedMul(X, X) : 0;
    FValue.clear();
    if (HasArgument && !FromEntry)
      TopOperand() = R;
    else
      PushOperand(R);
    ShowValue(R);
  });
  AddHistory(GetName(ectSquarePaper), false);
  FLastCh = NVXBlank;
}

void TNVXCalcEngine::DoAbs() {
  DoOtherFunction(QChar(NVXCode::Abs));
}
void TNVXCalcEngine::DoFloor() {
  DoOtherFunction(QChar(NVXCode::Floor));
}
void TNVXCalcEngine::DoCeiling() {
  DoOtherFunction(QChar(NVXCode::Ceiling));
}
void TNVXCalcEngine::DoSign() {
  DoOtherFunction(QChar(NVXCode::Sign));
}
void TNVXCalcEngine::DoGamma() {
  DoOtherFunction(QChar(NVXCode::Gamma));
}
void TNVXCalcEngine::DoLnGamma() {
  DoOtherFunction(QChar(NVXCode::LnGamma));
}

void TNVXCalcEngine::DoInvert() {
  ClearToggles();
  Guarded([&] {
    const bool FromEntry = !FValue.isEmpty();
    const bool OnStack = !FromEntry && FOperandN >= 0;
    Extended X = 0;
    if (FromEntry) {
      X = EntryAsNumber();
      AddHistoryValue(X);
    } else if (OnStack) {
      X = TopOperand();
    }
    Extended R = 0;
    // With no entry and no operand, X stays 0, so this key on an empty calculator raises
    // divide-by-zero (unless ignored) and pushes 0. An entry of 4 pushes 0.25 instead.
    if (X == 0) {
      if (!FIgnoreError) RaiseEngineError(emtDivideByZero);
    } else {
      R = CheckedDiv(1, X);
    }
    FValue.clear();
    if (OnStack)
      TopOperand() = R;
    else
      PushOperand(R);
    ShowValue(R);
  });
  AddHistory(GetName(ectInvertPaper), false);
  FLastCh = NVXBlank;
}

void TNVXCalcEngine::DoRound(std::int32_t Places) {
  ClearToggles();
  Guarded([&] {
    const bool FromEntry = !FValue.isEmpty();
    const bool HasArgument = FromEntry || FOperandN >= 0;
    Extended X = 0;
    if (FromEntry) {
      X = EntryAsNumber();
      AddHistoryValue(X);
    } else if (HasArgument) {
      X = TopOperand();
    }
    // With no argument the result is 0 and RoundToDecimals is not called.
    const Extended R = HasArgument ? FPUChecked([&] { return RoundToDecimals(X, Places); }) : 0;
    FValue.clear();
    if (HasArgument && !FromEntry)
      TopOperand() = R;
    else
      PushOperand(R);
    ShowValue(R);
  });
  QString Line = GetName(ectRoundPaper);
  // Places of 0 leaves the text bare; with 2, the trail reads the round text, a space, then 2.
  if (Places != 0) Line += QLatin1Char(' ') + QString::number(Places);
  AddHistory(Line, false);
  FLastCh = NVXBlank;
}

// --- Constants ---------------------------------------------------------------

void TNVXCalcEngine::InputConstant(Extended X) {
  const TSettingsScope Scope(*this);
  // The constant becomes a new operand. An entry still being typed is not pushed; it is cleared
  // below. The trail records the display string, so it matches what is shown.
  PushOperand(X);
  ShowValue(X);
  AddHistory(GetDisplayStr(), false);
  FValue.clear();
  FLastCh = NVXBlank;
}

void TNVXCalcEngine::InputPi() {
  InputConstant(ConstPi);
}
void TNVXCalcEngine::InputNaturalConstant() {
  InputConstant(ConstE);
}
void TNVXCalcEngine::InputGamma() {
  InputConstant(ConstEuler);
}
void TNVXCalcEngine::InputGoldenRatio() {
  InputConstant(ConstGolden);
}
void TNVXCalcEngine::InputCatalansConstant() {
  InputConstant(ConstCatalan);
}
void TNVXCalcEngine::InputSpeedOfLight() {
  InputConstant(ConstLight);
}
void TNVXCalcEngine::InputGravity() {
  InputConstant(ConstGravity);
}

void TNVXCalcEngine::InputRandom() {
  // Re-seeded from the clock at each use, mixed with the running state so
  // that two keys within one clock tick still differ.
  const auto Ticks = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  FRandom.seed(Ticks ^ FRandom());
  // 64 random bits scaled by 2^-64 are exact in Extended and below 1.
  InputConstant(std::ldexp(static_cast<Extended>(FRandom()), -64));
}

// --- Angle mode --------------------------------------------------------------

void TNVXCalcEngine::ToggleAngleMode() {
  // The mode cycles from degrees to radians, then to grads only when FEnableGrads is set,
  // otherwise back to degrees. Grads, or any other mode, returns to degrees.
  switch (FAngleMode) {
    case amDegrees:
      FAngleMode = amRadians;
      break;
    case amRadians:
      FAngleMode = FEnableGrads ? amGradiants : amDegrees;
      break;
    default:
      FAngleMode = amDegrees;
  }
  // The new mode's abbreviation goes to the trail before the handler, if any, is told.
  AddHistory(GetAngleModeStr(), false);
  if (OnAngleModeChange) OnAngleModeChange(this);
}

QString TNVXCalcEngine::GetAngleModeStr() const {
  // Any mode other than radians or grads, degrees included, reads as the degree abbreviation.
  switch (FAngleMode) {
    case amRadians:
      return GetName(ectRadAbbrev);
    case amGradiants:
      return GetName(ectGraAbbrev);
    default:
      return GetName(ectDegAbbrev);
  }
}
