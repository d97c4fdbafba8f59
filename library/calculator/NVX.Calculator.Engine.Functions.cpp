// One-argument functions, the Inv and Hyp toggles, constants and angle modes.

#include <chrono>
#include <cmath>
#include <limits>

#include "NVX.Calculator.Engine.Private.h"
#include "NVX.Math.FPU.h"
#include "NVX.Math.Hyperbolics.h"
#include "NVX.Math.Special.h"
#include "NVX.Math.Tools.h"

namespace {

// An 80-bit value from its exponent word and its 64-bit significand.
Extended FromBits(std::uint16_t ExponentWord, std::uint64_t Significand) {
  const int Exponent = (ExponentWord & 0x7FFF) - 16383 - 63;
  const Extended Magnitude = std::ldexp(static_cast<Extended>(Significand), Exponent);
  return (ExponentWord & 0x8000) ? -Magnitude : Magnitude;
}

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
  FInv = !FInv;
  if (!FInv) {
    if (OnClearToggles) OnClearToggles(this);
  } else if (OnSetToggles) {
    OnSetToggles(this);
  }
}

void TNVXCalcEngine::DoHyp() {
  FHyp = !FHyp;
  if (!FHyp) {
    if (OnClearToggles) OnClearToggles(this);
  } else if (OnSetToggles) {
    OnSetToggles(this);
  }
}

// --- Codes and their trail texts ---------------------------------------------

QChar TNVXCalcEngine::FunctionCode(QChar Plain, TFunctionKind Kind) const {
  if (Kind == TFunctionKind::Trig) {
    static constexpr char16_t Hyp[] = {u'R', u'D', u'U'};
    const int I = Plain == QLatin1Char('S') ? 0 : Plain == QLatin1Char('C') ? 1 : 2;
    const QChar Upper = FHyp ? QChar(Hyp[I]) : Plain;
    return FInv ? Upper.toLower() : Upper;
  }
  if (Kind == TFunctionKind::Log) return FInv ? Plain.toLower() : Plain;
  if (Plain == QLatin1Char('Q')) return FInv ? QLatin1Char('q') : QLatin1Char('Q');
  return Plain;
}

QString TNVXCalcEngine::FunctionPaperText(QChar Code) const {
  switch (Code.unicode()) {
    case u'S':
      return GetName(ectSinPaper);
    case u's':
      return GetName(ectArcsinPaper);
    case u'R':
      return GetName(ectSinhPaper);
    case u'r':
      return GetName(ectArsinhPaper);
    case u'C':
      return GetName(ectCosPaper);
    case u'c':
      return GetName(ectArccosPaper);
    case u'D':
      return GetName(ectCoshPaper);
    case u'd':
      return GetName(ectArcoshPaper);
    case u'T':
      return GetName(ectTanPaper);
    case u't':
      return GetName(ectArctanPaper);
    case u'U':
      return GetName(ectTanhPaper);
    case u'u':
      return GetName(ectArtanhPaper);
    case u'L':
      return GetName(ectLogPaper);
    case u'l':
      return GetName(ect10toXPaper);
    case u'N':
      return GetName(ectLnPaper);
    case u'n':
      return GetName(ectEtoXPaper);
    case u'W':
      return GetName(ectLog2Paper);
    case u'w':
      return GetName(ectInvLog2Paper);
    case u'Q':
      return GetName(ectSqrtPaper);
    case u'q':
      return GetName(ectSquarePaper);
    case u'a':
      return GetName(ectAbsPaper);
    case u'f':
      return GetName(ectFloorPaper);
    case u'i':
      return GetName(ectCeilingPaper);
    case u'g':
      return GetName(ectSignPaper);
    case u'G':
      return GetName(ectGammaPaper);
    case u'A':
      return GetName(ectLnGammaPaper);
    default:
      return QString();
  }
}

void TNVXCalcEngine::WriteFunctionPaper(QChar Code) {
  AddHistory(FunctionPaperText(Code), false);
}

void TNVXCalcEngine::LogPaper() {
  WriteFunctionPaper(FunctionCode(QLatin1Char('L'), TFunctionKind::Log));
}
void TNVXCalcEngine::Log2Paper() {
  WriteFunctionPaper(FunctionCode(QLatin1Char('W'), TFunctionKind::Log));
}
void TNVXCalcEngine::LnPaper() {
  WriteFunctionPaper(FunctionCode(QLatin1Char('N'), TFunctionKind::Log));
}
void TNVXCalcEngine::SinPaper() {
  WriteFunctionPaper(FunctionCode(QLatin1Char('S'), TFunctionKind::Trig));
}
void TNVXCalcEngine::CosPaper() {
  WriteFunctionPaper(FunctionCode(QLatin1Char('C'), TFunctionKind::Trig));
}
void TNVXCalcEngine::TanPaper() {
  WriteFunctionPaper(FunctionCode(QLatin1Char('T'), TFunctionKind::Trig));
}

// --- Computations ------------------------------------------------------------

Extended TNVXCalcEngine::ToRadians(Extended X) const {
  switch (FAngleMode) {
    case amDegrees:
      return CheckedMul(X, NVXRadPerDeg);
    case amGradiants:
      return FPUChecked([&] { return static_cast<Extended>(GradToRad(static_cast<double>(X))); });
    default:
      return X;
  }
}

Extended TNVXCalcEngine::FromRadians(Extended X) const {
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
  Extended R;
  if (FInv && FHyp)
    R = FPUChecked([&] { return InverseHyperbolic(X); });
  else if (FInv)
    R = FromRadians(FPUChecked([&] { return Inverse(X); }));
  else if (FHyp)
    R = FPUChecked([&] { return Hyperbolic(X); });
  else {
    const Extended A = ToRadians(X);
    R = FPUChecked([&] { return Plain(A); });
  }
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
  const Extended R = FInv ? FPUChecked([&] { return PowerFloat(10, X); })
                          : FPUChecked([&] { return Log10Float(X, NVXZeroExtended); });
  ClearToggles();
  return R;
}

Extended TNVXCalcEngine::CalcLog2(Extended X) {
  const Extended R = FInv ? FPUChecked([&] { return TwoToPower(X); })
                          : FPUChecked([&] { return Log2Float(X, NVXZeroExtended); });
  ClearToggles();
  return R;
}

Extended TNVXCalcEngine::CalcLn(Extended X) {
  const Extended R =
      FInv ? FPUChecked([&] { return std::exp(X); }) : FPUChecked([&] { return std::log(X); });
  ClearToggles();
  return R;
}

Extended TNVXCalcEngine::CalcSqRoot(Extended X) {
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
  if (X < 0) return -1;
  if (X == 0) return 0;
  return 1;
}

Extended TNVXCalcEngine::CalcGamma(Extended X) {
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
  switch (Code.unicode()) {
    case u'S':
    case u's':
    case u'R':
    case u'r':
      return CalcSin(X);
    case u'C':
    case u'c':
    case u'D':
    case u'd':
      return CalcCos(X);
    case u'T':
    case u't':
    case u'U':
    case u'u':
      return CalcTan(X);
    case u'L':
    case u'l':
      return CalcLog(X);
    case u'N':
    case u'n':
      return CalcLn(X);
    case u'W':
    case u'w':
      return CalcLog2(X);
    case u'Q':
      return CalcSqRoot(X);
    case u'q':
      return CalcSquare(X);
    case u'a':
      return CalcAbs(X);
    case u'f':
      return CalcFloor(X);
    case u'i':
      return CalcCeiling(X);
    case u'g':
      return CalcSign(X);
    case u'G':
      return CalcGamma(X);
    case u'A':
      return CalcLnGamma(X);
    default:
      return X;
  }
}

void TNVXCalcEngine::ApplyFunction(QChar C) {
  if (!HasOperands(1)) {
    // A function keyed with nothing to work on.
    if (!FIgnoreError) RaiseEngineError(emtInvalidEquation);
    return;
  }
  // The code says which variant was keyed; the computation reads the toggles.
  if (QStringView(u"srclntwudr").contains(C)) FInv = true;
  if (QStringView(u"RDUrdu").contains(C)) FHyp = true;
  TopOperand() = Compute(C, TopOperand());
}

// --- Function keys -----------------------------------------------------------

void TNVXCalcEngine::PrefixFunction(QChar Plain, TFunctionKind Kind) {
  const TSettingsScope Scope(*this);
  const QChar Code = FunctionCode(Plain, Kind);
  FValue.clear();
  PushOperator(Code);
  WriteFunctionPaper(Code);
  if (Kind == TFunctionKind::Other) ClearToggles();
  ShowTop();
  // The pending code, not blank: a minus keyed next signs the argument
  // (2 + sin -30) instead of subtracting from what came before the function.
  FLastCh = Code;
}

void TNVXCalcEngine::PostfixFunction(QChar Plain, TFunctionKind Kind) {
  const TSettingsScope Scope(*this);
  const QChar Code = FunctionCode(Plain, Kind);
  const bool WritesFirst = Kind != TFunctionKind::Other || Code == QLatin1Char('Q');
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
    if (WritesFirst) WriteFunctionPaper(Code);
    Extended R = 0;
    if (HasArgument || Kind == TFunctionKind::Trig) R = Compute(Code, X);
    FValue.clear();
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
  if (FPrefixFunctions)
    PrefixFunction(Code, Kind);
  else
    PostfixFunction(Code, Kind);
}

void TNVXCalcEngine::DoOtherFunction(QChar Code) {
  ApplyFunction(Code, TFunctionKind::Other);
}

void TNVXCalcEngine::DoSin() {
  ApplyFunction(QLatin1Char('S'), TFunctionKind::Trig);
}

void TNVXCalcEngine::DoCos() {
  ApplyFunction(QLatin1Char('C'), TFunctionKind::Trig);
}

void TNVXCalcEngine::DoTan() {
  ApplyFunction(QLatin1Char('T'), TFunctionKind::Trig);
}

void TNVXCalcEngine::DoLog() {
  ApplyFunction(QLatin1Char('L'), TFunctionKind::Log);
}

void TNVXCalcEngine::DoLN() {
  ApplyFunction(QLatin1Char('N'), TFunctionKind::Log);
}

void TNVXCalcEngine::DoLg2() {
  ApplyFunction(QLatin1Char('W'), TFunctionKind::Log);
}

void TNVXCalcEngine::DoSqRoot() {
  if (!FPrefixFunctions && FInv) {
    ClearToggles();
    DoSquare();
    return;
  }
  DoOtherFunction(QLatin1Char('Q'));
}

void TNVXCalcEngine::DoSquare() {
  if (FInv) {
    ClearToggles();
    DoSqRoot();
    return;
  }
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
  DoOtherFunction(QLatin1Char('a'));
}
void TNVXCalcEngine::DoFloor() {
  DoOtherFunction(QLatin1Char('f'));
}
void TNVXCalcEngine::DoCeiling() {
  DoOtherFunction(QLatin1Char('i'));
}
void TNVXCalcEngine::DoSign() {
  DoOtherFunction(QLatin1Char('g'));
}
void TNVXCalcEngine::DoGamma() {
  DoOtherFunction(QLatin1Char('G'));
}
void TNVXCalcEngine::DoLnGamma() {
  DoOtherFunction(QLatin1Char('A'));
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
    const Extended R = HasArgument ? FPUChecked([&] { return RoundToDecimals(X, Places); }) : 0;
    FValue.clear();
    if (HasArgument && !FromEntry)
      TopOperand() = R;
    else
      PushOperand(R);
    ShowValue(R);
  });
  QString Line = GetName(ectRoundPaper);
  if (Places != 0) Line += QLatin1Char(' ') + QString::number(Places);
  AddHistory(Line, false);
  FLastCh = NVXBlank;
}

// --- Constants ---------------------------------------------------------------

void TNVXCalcEngine::InputConstant(Extended X) {
  const TSettingsScope Scope(*this);
  PushOperand(X);
  ShowValue(X);
  AddHistory(FDisplayValue, false);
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
  AddHistory(GetAngleModeStr(), false);
  if (OnAngleModeChange) OnAngleModeChange(this);
}

QString TNVXCalcEngine::GetAngleModeStr() const {
  switch (FAngleMode) {
    case amRadians:
      return GetName(ectRadAbbrev);
    case amGradiants:
      return GetName(ectGraAbbrev);
    default:
      return GetName(ectDegAbbrev);
  }
}
