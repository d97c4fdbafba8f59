#include "NVX.Math.FPU.h"

#include <cfenv>

// noipa keeps these calls opaque, so the arithmetic between them is neither
// moved across them nor folded into a value computed earlier.
__attribute__((noipa)) void FPUClear() noexcept {
#if defined(__x86_64__)
  // The C library clears flags by saving and reloading the whole x87
  // environment, which costs more than the arithmetic it guards (a tenth
  // of the terminal front end's time). Clearing all of them takes one
  // fnclex; the SSE status register is rewritten only when it holds a flag.
  __asm__ volatile("fnclex");
  unsigned Csr;
  __asm__ volatile("stmxcsr %0" : "=m"(Csr));
  if (Csr & FE_ALL_EXCEPT) {
    Csr &= ~static_cast<unsigned>(FE_ALL_EXCEPT);
    __asm__ volatile("ldmxcsr %0" : : "m"(Csr));
  }
#else
  std::feclearexcept(FE_ALL_EXCEPT);
#endif
}

__attribute__((noipa)) void FPUCheckFlags() {
  const int flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  if (flags) std::feclearexcept(FE_ALL_EXCEPT);
  if (flags & FE_DIVBYZERO) throw EZeroDivide();
  if (flags & FE_INVALID) throw EInvalidOp();
  if (flags & FE_OVERFLOW) throw EOverflow();
}

__attribute__((noipa)) Extended FPUCheck(Extended Result) {
  FPUCheckFlags();
  if (std::isnan(Result)) throw EInvalidOp();
  if (std::isinf(Result)) throw EOverflow();
  return Result;
}

namespace {
// Opaque arithmetic: operands arrive through memory the optimiser cannot
// predict, so the operation really runs after the flags were cleared.
__attribute__((noipa)) Extended RawAdd(Extended A, Extended B) {
  return A + B;
}
__attribute__((noipa)) Extended RawSub(Extended A, Extended B) {
  return A - B;
}
__attribute__((noipa)) Extended RawMul(Extended A, Extended B) {
  return A * B;
}
__attribute__((noipa)) Extended RawDiv(Extended A, Extended B) {
  return A / B;
}
}  // namespace

Extended CheckedAdd(Extended A, Extended B) {
  return FPUChecked([&] { return RawAdd(A, B); });
}
Extended CheckedSub(Extended A, Extended B) {
  return FPUChecked([&] { return RawSub(A, B); });
}
Extended CheckedMul(Extended A, Extended B) {
  return FPUChecked([&] { return RawMul(A, B); });
}
Extended CheckedDiv(Extended A, Extended B) {
  return FPUChecked([&] { return RawDiv(A, B); });
}
