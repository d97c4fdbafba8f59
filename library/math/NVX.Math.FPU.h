#pragma once
// Checked floating-point operations.
//
// Invalid operation, division by zero and overflow must reach the caller as
// math errors; underflow, denormals and inexact results are fine. The compiler
// does not model the floating-point status flags, so the work runs between two
// calls it cannot see through, and the result itself is checked as well: a
// non-finite result is an error even if its flag was lost to optimisation.

#include <cmath>
#include <utility>

#include "NVX.Exceptions.h"
#include "NVX.Globals.h"

// Clears the sticky exception flags.
void FPUClear() noexcept;
// Throws EZeroDivide, EInvalidOp or EOverflow when the matching flag is set
// or Result is not finite; otherwise returns Result.
Extended FPUCheck(Extended Result);
// The same for a computation that produces no value.
void FPUCheckFlags();

// Runs F() as one checked computation.
template <class F>
Extended FPUChecked(F&& Fn) {
  FPUClear();
  const Extended Result = std::forward<F>(Fn)();
  return FPUCheck(Result);
}

// Checked basic arithmetic; the engine computes every result through these.
Extended CheckedAdd(Extended A, Extended B);
Extended CheckedSub(Extended A, Extended B);
Extended CheckedMul(Extended A, Extended B);
Extended CheckedDiv(Extended A, Extended B);
