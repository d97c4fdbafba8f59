#pragma once
// Helpers shared by the engine's source files.

#include <QChar>
#include <QString>
#include <initializer_list>
#include <cmath>
#include <exception>
#include <new>

#include "NVX.Calculator.Engine.h"
#include "NVX.Exceptions.h"

// The engine's one-character codes: operators on the operator stack,
// functions (a lower-case letter is the inverse of its upper-case one) and
// the codes an expression text becomes before it is played.
namespace NVXCode {
// Operators and brackets; also the characters typed for them.
inline constexpr char16_t Add = u'+', Subtract = u'-', Multiply = u'*', Divide = u'/', Power = u'^',
                          InversePower = u'@', Percent = u'%', Remainder = u'&', Modulus = u'#',
                          Div = u'\\', IntDiv = u'|', LeftBracket = u'(', RightBracket = u')',
                          Equals = u'=';
// Functions.
inline constexpr char16_t Sin = u'S', ArcSin = u's', Sinh = u'R', ArSinh = u'r', Cos = u'C',
                          ArcCos = u'c', Cosh = u'D', ArCosh = u'd', Tan = u'T', ArcTan = u't',
                          Tanh = u'U', ArTanh = u'u', Log = u'L', TenToX = u'l', Ln = u'N',
                          EToX = u'n', Lg2 = u'W', TwoToX = u'w', SqRoot = u'Q', Square = u'q',
                          Abs = u'a', Floor = u'f', Ceiling = u'i', Sign = u'g', Gamma = u'G',
                          LnGamma = u'A';
// Codes of an expression text only: the exponent mark, "exp", pi, the
// memory keys and the random number.
inline constexpr char16_t Exponent = u'e', Exp = u'E', Pi = u'P', MemoryClear = u'K',
                          MemoryRecall = u'k', MemoryAdd = u'M', MemorySubtract = u'm',
                          Random = u'Z';
}  // namespace NVXCode

inline QString CodeString(std::initializer_list<char16_t> Codes) {
  return QString(reinterpret_cast<const QChar*>(std::data(Codes)), qsizetype(Codes.size()));
}

// FLastCh after an operation that leaves a finished value.
inline constexpr QChar NVXBlank = QChar(u' ');

// A value that is not finite never enters the engine.
inline void CheckFinite(Extended X) {
  if (std::isnan(X)) throw EInvalidOp();
  if (std::isinf(X)) throw EOverflow();
}

// Marks one key: the formatter's settings are fetched at most once inside it.
struct TNVXCalcEngine::TSettingsScope {
  explicit TSettingsScope(TNVXCalcEngine& E) : Engine(E) { ++Engine.FOperationDepth; }
  ~TSettingsScope() {
    if (--Engine.FOperationDepth == 0) {
      Engine.FSettingsMemo.reset();
      Engine.FSettingsRef = nullptr;
      Engine.FFormatMemo.reset();
    }
  }
  TSettingsScope(const TSettingsScope&) = delete;
  TSettingsScope& operator=(const TSettingsScope&) = delete;
  TNVXCalcEngine& Engine;
};

template <class F>
void TNVXCalcEngine::Guarded(F&& Fn) {
  const TSettingsScope Scope(*this);
  try {
    Fn();
  } catch (const Exception& E) {
    ReportError(E.Message());
  }
}
