/*
 * Builds the process-wide dictionary of math error messages, following the same pattern as the
 * global texts. The English list is indexed by TNVXResMath and filled into FStrings with the math
 * translations at construction. GetName returns the text in the requested language, falling back
 * to English, and then lets OnGetName change it. MathStrings() builds a single instance on first
 * use, and GetMathText and GetMathTextIn are shortcuts to it. Some entries are fragments that
 * callers join with other text. For example, the bounds error adds a space and the bound to
 * "…lower limit of", giving "…lower limit of 5".
 */
#include "NVX.Resources.Math.h"

#include <algorithm>
#include <array>

#include "NVX.Resources.Translations.h"

namespace {

// One text per enum value, in enum order. Entry i is stored under key i. "Cannot have more than "
// and " Decimal Places" carry their own edge spaces, so a number can go between them. The
// matrix-size message holds a carriage return between its two parts.
constexpr std::array<const char16_t*, emtVectorTooSmall + 1> English = {
    u"Angle Magnitude Too Large",
    u"Must have at Least 4 Values",
    u"Must have at Least 1 Value",
    u"Must have at Least 3 Values",
    u"Must have at Least 2 Values",
    u"Invalid character found during Base Conversion",
    u"Base must be in the range of 2 to 36",
    u"Invalid Binomial Distribution",
    u"Invalid Binomial Coefficient",
    u"Binomial Coefficient Overflowed",
    u"Cannot have more than ",
    u"Complex Division by Zero",
    u" Decimal Places",
    u"Degrees of Freedom must be > 0",
    u"Division by Zero",
    u"Does Not Converge",
    u"Invalid Exponential Distribution",
    u"Factorial Calculation cannot exceed 1754",
    u"Invalid HyperGeometric Distribution",
    u"Operation would cause an Int64 overflow",
    u"Operation would cause an Integer overflow",
    u"Invalid Angle",
    u"Invalid Equation",
    u"Invalid Value",
    u"Invalid XtoY",
    u"IP Address Components must be between 0 and 255",
    u"Your entered Value is below the lower limit of",
    u"Median Not Found",
    u"Not Defined for 1",
    u"Not Defined for that Value",
    u"Invalid Permutation",
    u"Permutation Overflowed",
    u"Invalid Poisson Distribution",
    u"Power would cause Int64 overflow",
    u"Quartiles Not Found",
    u"Cannot have Same Value",
    u"Square Root of Negative",
    u"Error with Social Security No",
    u"Standard Deviation must be > 0",
    u"Operation would cause an UInt64 overflow",
    u"Your entered Value is above the upper limit of",
    u"Value must be strictly between 0 and 1",
    u"Value must be between 0 and 1 inclusive",
    u"Value must be strictly between 0.000002 and 0.999998",
    u"Value must be >= 0",
    u"Value must be > 0",
    u"Value must be <= 1",
    u"Value must be <= 0",
    u"Value must be < 0",
    u"Value must not be 0",
    u"Cannot Raise 0 to a Negative Power",
    u"Denominator cannot be 0",
    u"Angle must be less than or equal to Pi",
    u"Invalid Sides",
    u"Length must not be Negative",
    u"Invalid Column Number",
    u"Invalid Row Number",
    u"Cannot find Angle when Magnitude is Zero",
    u"Matrix is Empty",
    u"Number of Columns in X does not equal\rthe Number of Rows in Y",
    u"Matrix contains Negatives",
    u"Matrix contains values <= 0",
    u"Rectangular Matrix Required",
    u"Square Matrix Required",
    u"Matrix contains Zeroes",
    u"Unable to Invert the Matrix",
    u"Must have the Same Dimensions",
    u"Vector must have more than 1 Element",
    u"Vector must have more than 2 Elements",
    u"Vector must have more than 3 Elements",
    u"Vector is Empty",
    u"Vector contains Negatives",
    u"Vector contains values <= 0",
    u"Vector contains Zeroes",
    u"East",
    u"E",
    u"Invalid Latitude",
    u"Invalid Longitude",
    u"Latitude",
    u"Longitude",
    u"North",
    u"N",
    u"South",
    u"S",
    u"West",
    u"W",
    u"Mean must be Positive",
    u"Invalid Shape",
    u"Standard Deviation must be Positive",
    u"Shape Too Small",
    u"Vector Empty",
    u"Vector Too Small",
};
// Trailing slots that the list leaves unset are nullptr. This check rejects a list shorter than
// the enum at compile time.
static_assert(std::ranges::none_of(English, [](const char16_t* t) { return t == nullptr; }),
              "every math text needs its English text");

}  // namespace

TNVXMathStrings::TNVXMathStrings() {
  // English is stored first and translations second, each under its own key, so neither overwrites
  // the other.
  NVXFillTexts(FStrings, English, NVXMathTranslations());
}

QString TNVXMathStrings::GetName(TNVXLanguage Language, TNVXResMath Id) const {
  QString value = NVXLookupText(FStrings, Language, Id);
  // The handler gets a non-const Sender and the value by reference. Any change it makes is what
  // GetName returns.
  if (OnGetName) OnGetName(const_cast<TNVXMathStrings*>(this), Language, Id, value);
  return value;
}

TNVXMathStrings& MathStrings() {
  // The instance is constructed on the first call only. That construction is safe against
  // concurrent first calls.
  static TNVXMathStrings instance;
  return instance;
}

QString GetMathTextIn(TNVXLanguage Language, TNVXResMath Id) {
  // Returns the text in Language, falling back to English when no translation exists.
  return MathStrings().GetName(Language, Id);
}

QString GetMathText(TNVXResMath Id) {
  // Looks the text up in NVXDefaultLanguage.
  return MathStrings().GetName(Id);
}
