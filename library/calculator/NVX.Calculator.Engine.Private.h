#pragma once
// Helpers shared by the engine's source files.

#include <QChar>
#include <cmath>
#include <exception>
#include <new>

#include "NVX.Calculator.Engine.h"
#include "NVX.Exceptions.h"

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
