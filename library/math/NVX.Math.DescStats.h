#pragma once
// Descriptive statistics over a list of optional values: count, sums, mean,
// extremes, median, mode, variance, standard deviation, skew, kurtosis,
// quartiles (three methods) and outlier fences. Sums are compensated;
// results are computed on the first read and kept until the data or a
// setting changes.

#include <functional>
#include <vector>

#include "NVX.Classes.h"
#include "NVX.Globals.h"
#include "NVX.Nullables.h"

class TNVXFloatFormatter;

enum TNVXStatsType { stSample, stPopulation };
// The spreadsheet's inclusive and exclusive methods besides the default.
enum TNVXQuartileType { qtDefault, qtExcelInc, qtExcelExc };

class TNVXDescStats : public TNVXBaseClass {
 public:
  using TNullableExtended = Nullable<Extended>;
  // Virtual mode: asked for the value at Index (values in ascending order).
  using TSetItemEvent =
      std::function<void(TNVXDescStats* Sender, int Index, TNullableExtended& Value)>;

  TNVXDescStats();
  ~TNVXDescStats() override;

  // Settings back to sample statistics and the default quartile method.
  void Reset() override;
  void ObjectFreed(TNVXBaseClass* Sender) override;

  // Data. A null entry is kept in the list and ignored by every statistic.
  // Values that are not finite are refused (EInvalidOp, EOverflow).
  int Add(const TNullableExtended& Value);
  void Clear();
  // In virtual mode the number of values the event supplies. Writing a
  // negative count gives 0; growing the list adds null entries.
  int Count() const;
  void SetCount(int Value);
  // The entry at Index; an index outside the list throws.
  const TNullableExtended& Items(int Index) const;
  std::vector<TNullableExtended>::const_iterator begin() const { return FValues.begin(); }
  std::vector<TNullableExtended>::const_iterator end() const { return FValues.end(); }
  // Ascending, null entries first.
  void Sort();

  TNVXStatsType StatsType() const { return FStatsType; }
  void SetStatsType(TNVXStatsType Value);
  TNVXQuartileType QuartileType() const { return FQuartileType; }
  void SetQuartileType(TNVXQuartileType Value);
  // Not owned; dropped when the formatter goes away.
  TNVXFloatFormatter* Formatter() const { return FFormatter; }
  void SetFormatter(TNVXFloatFormatter* Value);

  bool Sorted() const { return FSorted; }
  bool Computed() const { return FComputed; }

  // Results. With no values: zeros and nulls. A computation that overflows
  // throws the floating-point error instead of giving inf or NaN.
  int NoValues() const;
  Extended Sum() const;
  Extended SumSq() const;
  Extended Mean() const;
  Extended Minimum() const;
  Extended Maximum() const;
  Extended Range() const;
  Extended Median() const;
  TNullableExtended Mode() const;
  int ModalFreq() const;
  // Null when the count leaves no degrees of freedom.
  TNullableExtended Variance() const;
  TNullableExtended StdDev() const;
  // Null below three (skew) or four (kurtosis) values, and when the variance
  // is zero.
  TNullableExtended Skew() const;
  TNullableExtended Kurtosis() const;
  Extended Quartile1() const;
  Extended Quartile3() const;
  Extended IQR() const;
  Extended FenceLower() const;
  Extended FenceUpper() const;

  // While assigned, the object uses no list: the values are asked from the
  // event (virtual mode), and every read computes afresh.
  TSetItemEvent OnSetItem;

 private:
  struct TResults {
    int NoValues = 0;
    Extended Sum = 0, SumSq = 0, SumDiffMean3 = 0, SumDiffMean4 = 0;
    Extended Mean = 0, Min = 0, Max = 0, Range = 0, Median = 0;
    TNullableExtended Mode;
    int ModalFreq = 0;
    TNullableExtended Variance, StdDev, Skew, Kurtosis;
    Extended Quartile1 = 0, Quartile3 = 0, IQR = 0, FenceLower = 0, FenceUpper = 0;
  };

  void Invalidate();
  void DataChanged();
  bool VirtualMode() const { return static_cast<bool>(OnSetItem); }
  // The results, computed first when needed.
  const TResults& Results() const;
  std::vector<Extended> CollectSorted() const;
  TResults Compute(const std::vector<Extended>& X) const;
  // The steps of Compute.
  static bool FirstPass(const std::vector<Extended>& X, TResults& r);
  Extended Quartile(const std::vector<Extended>& X, Extended p) const;
  void SecondPass(const std::vector<Extended>& X, TResults& r) const;
  static void CheckResults(const TResults& r);

  std::vector<TNullableExtended> FValues;
  bool FSorted = false;
  mutable bool FComputed = false;
  TNVXStatsType FStatsType = stSample;
  TNVXQuartileType FQuartileType = qtDefault;
  int FVirtualCount = 0;
  TNVXFloatFormatter* FFormatter = nullptr;
  mutable TResults FResults;
};
