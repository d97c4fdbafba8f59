#include "NVX.Math.DescStats.h"

#include <algorithm>
#include <cmath>

#include "NVX.Formatters.Numeric.h"
#include "NVX.Math.Tools.h"

namespace {

// Kahan summation: the running compensation keeps the low-order bits that
// plain addition would drop.
struct TCompensatedSum {
  Extended Sum = 0;
  Extended Compensation = 0;
  void Add(Extended X) {
    const Extended y = X - Compensation;
    const Extended t = Sum + y;
    // Past this point the compensation would turn the overflow into NaN.
    if (std::isinf(t)) throw EOverflow();
    Compensation = (t - Sum) - y;
    Sum = t;
  }
};

void CheckFinite(Extended X) {
  if (std::isnan(X)) throw EInvalidOp();
  if (std::isinf(X)) throw EOverflow();
}

bool SameValue(Extended A, Extended B) {
  return SameFloat(A, B, 1E-17L, false);
}

}  // namespace

TNVXDescStats::TNVXDescStats() {
  Reset();
}

TNVXDescStats::~TNVXDescStats() {
  if (FFormatter) FFormatter->UnregisterForNotification(this);
}

void TNVXDescStats::Reset() {
  FStatsType = stSample;
  FQuartileType = qtDefault;
  Invalidate();
}

void TNVXDescStats::ObjectFreed(TNVXBaseClass* Sender) {
  if (FFormatter && Sender == static_cast<TNVXBaseClass*>(FFormatter)) FFormatter = nullptr;
}

void TNVXDescStats::Invalidate() {
  FComputed = false;
  FResults = TResults();
}

void TNVXDescStats::DataChanged() {
  FSorted = false;
  Invalidate();
}

int TNVXDescStats::Add(const TNullableExtended& Value) {
  if (Value.IsNotNull()) CheckFinite(Value.FValue);
  FValues.push_back(Value);
  DataChanged();
  return static_cast<int>(FValues.size()) - 1;
}

void TNVXDescStats::Clear() {
  FValues.clear();
  DataChanged();
}

int TNVXDescStats::Count() const {
  return VirtualMode() ? FVirtualCount : static_cast<int>(FValues.size());
}

void TNVXDescStats::SetCount(int Value) {
  Value = std::max(Value, 0);
  if (VirtualMode())
    FVirtualCount = Value;
  else
    FValues.resize(static_cast<std::size_t>(Value));
  DataChanged();
}

const TNVXDescStats::TNullableExtended& TNVXDescStats::Items(int Index) const {
  if (Index < 0 || Index >= static_cast<int>(FValues.size()))
    throw Exception(QStringLiteral("List index out of bounds (%1)").arg(Index));
  return FValues[static_cast<std::size_t>(Index)];
}

void TNVXDescStats::Sort() {
  // A strict order (nulls first, then by value) as the sort requires; the
  // values are finite, so plain comparison is one.
  std::stable_sort(FValues.begin(), FValues.end(),
                   [](const TNullableExtended& A, const TNullableExtended& B) {
                     if (A.IsNull()) return B.IsNotNull();
                     if (B.IsNull()) return false;
                     return A.FValue < B.FValue;
                   });
  FSorted = true;
}

void TNVXDescStats::SetStatsType(TNVXStatsType Value) {
  if (Value == FStatsType) return;
  FStatsType = Value;
  Invalidate();
}

void TNVXDescStats::SetQuartileType(TNVXQuartileType Value) {
  if (Value == FQuartileType) return;
  FQuartileType = Value;
  Invalidate();
}

void TNVXDescStats::SetFormatter(TNVXFloatFormatter* Value) {
  if (Value == FFormatter) return;
  if (FFormatter) FFormatter->UnregisterForNotification(this);
  FFormatter = Value;
  if (FFormatter) FFormatter->RegisterForNotification(this);
}

std::vector<Extended> TNVXDescStats::CollectSorted() const {
  std::vector<Extended> x;
  if (VirtualMode()) {
    x.reserve(static_cast<std::size_t>(FVirtualCount));
    for (int i = 0; i < FVirtualCount; ++i) {
      TNullableExtended v;
      OnSetItem(const_cast<TNVXDescStats*>(this), i, v);
      if (v.IsNull()) continue;
      CheckFinite(v.FValue);
      x.push_back(v.FValue);
    }
  } else {
    x.reserve(FValues.size());
    for (const auto& v : FValues)
      if (v.IsNotNull()) x.push_back(v.FValue);
  }
  // The supplier's order is not trusted: an unordered supply would give a
  // wrong median, mode and quartiles. Sorted input costs one pass here.
  if (!(FSorted && !VirtualMode()) && !std::is_sorted(x.begin(), x.end()))
    std::sort(x.begin(), x.end());
  return x;
}

// Sums, extremes and the mode over runs of equal values (the values are
// sorted); true when two runs tie for the mode.
bool TNVXDescStats::FirstPass(const std::vector<Extended>& X, TResults& r) {
  const int n = static_cast<int>(X.size());
  TCompensatedSum sum, sumSq;
  int run = 1;
  bool tie = false;
  for (int i = 0; i < n; ++i) {
    const Extended x = X[i];
    sum.Add(x);
    sumSq.Add(x * x);
    if (i == 0) {
      r.Min = r.Max = x;
      if (n == 1) {
        r.Mode = x;
        r.ModalFreq = 1;
      }
      continue;
    }
    r.Max = std::max(r.Max, x);
    r.Min = std::min(r.Min, x);
    if (SameValue(x, X[i - 1])) {
      ++run;
    } else {
      if (run > 1) {
        if (run == r.ModalFreq) {
          tie = true;
        } else if (run > r.ModalFreq) {
          r.Mode = X[i - 1];
          r.ModalFreq = run;
          tie = false;
        }
      }
      run = 1;
    }
    if (i == n - 1 && run > 1) {
      if (run == r.ModalFreq) {
        tie = true;
      } else if (run > r.ModalFreq) {
        r.Mode = x;
        r.ModalFreq = run;
        tie = false;
      }
    }
  }
  r.NoValues = n;
  r.Sum = sum.Sum;
  r.SumSq = sumSq.Sum;
  return tie;
}

// The quartile at P by position h = k + f, interpolating between two
// neighbours.
Extended TNVXDescStats::Quartile(const std::vector<Extended>& X, Extended p) const {
  const int n = static_cast<int>(X.size());
  const Extended N = n;
  Extended h;
  switch (FQuartileType) {
    case qtExcelInc:
      h = (N - 1) * p;
      break;
    case qtExcelExc:
      h = (N + 1) * p;
      break;
    default:
      h = N * p + 0.5L;
  }
  const Extended kf = std::floor(h);
  const Extended f = h - kf;
  const int k = static_cast<int>(kf);
  int lower, upper;
  if (FQuartileType == qtExcelInc) {
    lower = k;
    upper = k < n ? k + 1 : k;
  } else {
    lower = k - 1;
    upper = k < n ? k : k - 1;
  }
  lower = std::clamp(lower, 0, n - 1);
  upper = std::clamp(upper, 0, n - 1);
  return X[lower] + f * (X[upper] - X[lower]);
}

// Deviations from the mean. The variance is taken from the squared
// deviations rather than from sum(x^2) - sum(x)^2 / n, whose cancellation
// gives nonsense (even negative values) for data such as 1E10 + 1, 1E10 + 2,
// 1E10 + 3. It can therefore never be negative. The third and fourth powers
// only where skew and kurtosis use them, so that they cannot overflow for
// data that has neither.
void TNVXDescStats::SecondPass(const std::vector<Extended>& X, TResults& r) const {
  const int n = static_cast<int>(X.size());
  const Extended N = n;
  TCompensatedSum s2, s3, s4;
  for (const Extended x : X) {
    const Extended d = x - r.Mean;
    const Extended d2 = d * d;
    s2.Add(d2);
    if (n > 2) s3.Add(d2 * d);
    if (n > 3) s4.Add(d2 * d2);
  }
  r.SumDiffMean3 = s3.Sum;
  r.SumDiffMean4 = s4.Sum;

  const Extended d = FStatsType == stSample ? N - 1 : N;
  if (d > 0) {
    const Extended variance = std::max<Extended>(s2.Sum / d, 0);
    r.Variance = variance;
    r.StdDev = std::sqrt(variance);
  }
  r.Range = r.Max - r.Min;
  r.IQR = r.Quartile3 - r.Quartile1;
  r.FenceLower = r.Quartile1 - 1.5L * r.IQR;
  r.FenceUpper = r.Quartile3 + 1.5L * r.IQR;

  r.Range = r.Max - r.Min;
  r.IQR = r.Quartile3 - r.Quartile1;
  r.FenceLower = r.Quartile1 - 1.5L * r.IQR;
  r.FenceUpper = r.Quartile3 + 1.5L * r.IQR;

  // Skew and kurtosis divide by the variance: with all values equal they
  // are undefined and stay null.
  if (r.Variance.IsNotNull() && r.Variance.FValue > 0) {
    const Extended var = r.Variance.FValue;
    const Extended sd = r.StdDev.FValue;
    if (n > 2) {
      if (FStatsType == stPopulation)
        r.Skew = r.SumDiffMean3 / (N * var * sd);
      else
        r.Skew = N * r.SumDiffMean3 / (var * (N - 1) * (N - 2) * sd);
    }
    if (n > 3) {
      if (FStatsType == stPopulation)
        r.Kurtosis = r.SumDiffMean4 / (N * var * var) - 3;
      else
        r.Kurtosis = N * (N + 1) * r.SumDiffMean4 / (var * var * (N - 1) * (N - 2) * (N - 3)) -
                     3 * (N - 1) * (N - 1) / ((N - 2) * (N - 3));
    }
  }
}

// Whatever overflowed on the way surfaces as an error, never as inf/NaN: an
// overflow always ends in an infinite result, an invalid operation in NaN.
void TNVXDescStats::CheckResults(const TResults& r) {
  for (const Extended v : {r.Sum, r.SumSq, r.SumDiffMean3, r.SumDiffMean4, r.Mean, r.Range,
                           r.Median, r.Quartile1, r.Quartile3, r.IQR, r.FenceLower, r.FenceUpper})
    CheckFinite(v);
  for (const TNullableExtended* v : {&r.Variance, &r.StdDev, &r.Skew, &r.Kurtosis})
    if (v->IsNotNull()) CheckFinite(v->FValue);
}

TNVXDescStats::TResults TNVXDescStats::Compute(const std::vector<Extended>& X) const {
  TResults r;
  const int n = static_cast<int>(X.size());
  if (n == 0) return r;
  const bool tie = FirstPass(X, r);

  // Median; halves added separately so that two huge values do not overflow.
  if (n % 2 == 1)
    r.Median = X[n / 2];
  else
    r.Median = X[n / 2 - 1] / 2 + X[n / 2] / 2;

  if (!(FQuartileType == qtExcelExc && n < 3)) {
    if (n == 1) {
      r.Quartile1 = r.Quartile3 = X[0];
    } else {
      r.Quartile1 = Quartile(X, 0.25L);
      r.Quartile3 = Quartile(X, 0.75L);
    }
  }

  // Identical values have exactly their value as the mean (the division
  // could otherwise be one unit in the last place off, and the deviations
  // below would not be zero).
  r.Mean = r.Min == r.Max ? r.Min : r.Sum / Extended(n);
  if (tie || (n > 1 && r.ModalFreq < 2)) r.Mode = nullptr;

  SecondPass(X, r);
  CheckResults(r);
  return r;
}

const TNVXDescStats::TResults& TNVXDescStats::Results() const {
  if (FComputed && !VirtualMode()) return FResults;
  TResults r = Compute(CollectSorted());
  FResults = r;
  // Nothing is cached in virtual mode, and nothing with no values.
  FComputed = r.NoValues > 0 && !VirtualMode();
  return FResults;
}

int TNVXDescStats::NoValues() const {
  return Results().NoValues;
}
Extended TNVXDescStats::Sum() const {
  return Results().Sum;
}
Extended TNVXDescStats::SumSq() const {
  return Results().SumSq;
}
Extended TNVXDescStats::Mean() const {
  return Results().Mean;
}
Extended TNVXDescStats::Minimum() const {
  return Results().Min;
}
Extended TNVXDescStats::Maximum() const {
  return Results().Max;
}
Extended TNVXDescStats::Range() const {
  return Results().Range;
}
Extended TNVXDescStats::Median() const {
  return Results().Median;
}
TNVXDescStats::TNullableExtended TNVXDescStats::Mode() const {
  return Results().Mode;
}
int TNVXDescStats::ModalFreq() const {
  return Results().ModalFreq;
}
TNVXDescStats::TNullableExtended TNVXDescStats::Variance() const {
  return Results().Variance;
}
TNVXDescStats::TNullableExtended TNVXDescStats::StdDev() const {
  return Results().StdDev;
}
TNVXDescStats::TNullableExtended TNVXDescStats::Skew() const {
  return Results().Skew;
}
TNVXDescStats::TNullableExtended TNVXDescStats::Kurtosis() const {
  return Results().Kurtosis;
}
Extended TNVXDescStats::Quartile1() const {
  return Results().Quartile1;
}
Extended TNVXDescStats::Quartile3() const {
  return Results().Quartile3;
}
Extended TNVXDescStats::IQR() const {
  return Results().IQR;
}
Extended TNVXDescStats::FenceLower() const {
  return Results().FenceLower;
}
Extended TNVXDescStats::FenceUpper() const {
  return Results().FenceUpper;
}
