/*
 * Names each math message with an id and declares the dictionary that turns ids into texts. An id
 * indexes the English table and is the offset within each language's block of 1000 keys.
 * Translations refer to the same ids. Code that reports a math error, such as the bounds check,
 * passes an id to GetMathText.
 */
#pragma once
// The math text dictionary: the messages of the math errors.

#include <QString>
#include <functional>
#include <unordered_map>

#include "NVX.Classes.h"
#include "NVX.Globals.h"

// Declaration order fixes each id from 0 upward. The English list must match that order, and every
// id must stay below 1000 to be found.
enum TNVXResMath : int {
  emtAngleTooLarge,
  emtAtLeastFour,
  emtAtLeastOne,
  emtAtLeastThree,
  emtAtLeastTwo,
  emtBaseInvalid,
  emtBaseRange,
  emtBinomDistInvalid,
  emtBinomInvalid,
  emtBinomOverflowed,
  emtCannot,
  emtCDivideByZero,
  emtDecimalPlaces,
  emtDF,
  emtDivideByZero,
  emtDoesNotConverge,
  emtExpDistInvalid,
  emtFactOverflow,
  emtHyperGeometricInvalid,
  emtInt64Overflow,
  emtIntegerOverflow,
  emtInvalidAngle,
  emtInvalidEquation,
  emtInvalidValue,
  emtInvalidXtoY,
  emtIPAddrComp,
  emtLowerBound,
  emtMedianNotFound,
  emtNotDefinedForOne,
  emtNotDefinedForValue,
  emtPermInvalid,
  emtPermOverflowed,
  emtPoissonInvalid,
  emtPowerInt64,
  emtQuartilesNotFound,
  emtSameValue,
  emtSqRootNeg,
  emtSSError,
  emtStdDev,
  emtUInt64Overflow,
  // Used with emtLowerBound by TNVXBaseBounds::RaiseBoundsError, which appends a space and the
  // bound's text.
  emtUpperBound,
  emtValue01,
  emtValue01Inc,
  emtValue2,
  emtValueGEZero,
  emtValueGZero,
  emtValueLEOne,
  emtValueLEZero,
  emtValueLZero,
  emtValueNotZero,
  emtZeroToNegPower,
  emtDenomNotZero,
  emtAngleNotLEPi,
  emtInvalidSides,
  emtLengthNotNeg,
  emtInvalidCol,
  emtInvalidRow,
  emtMagZero,
  emtMatrixIsEmpty,
  emtMatrixMult,
  emtMatrixNeg,
  emtMatrixNotPos,
  emtMatrixRect,
  emtMatrixSqr,
  emtMatrixZero,
  emtNoInvert,
  emtSameDimensions,
  emtVectorG1,
  emtVectorG2,
  emtVectorG3,
  emtVectorIsEmpty,
  emtVectorNeg,
  emtVectorNotPos,
  emtVectorZero,
  emtEast,
  emtEastAbbr,
  emtInvalidLatitude,
  emtInvalidLongitude,
  emtLatitude,
  emtLongitude,
  emtNorth,
  emtNorthAbbr,
  emtSouth,
  emtSouthAbbr,
  emtWest,
  emtWestAbbr,
  emtInvalidMean,
  emtInvalidShape,
  emtInvalidStdDev,
  emtShapeTooSmall,
  emtVectorEmpty,
  // Kept last because the English table's size is emtVectorTooSmall + 1.
  emtVectorTooSmall
};

// One instance is shared through MathStrings(). FStrings is filled once by the constructor and
// only read after that.
class TNVXMathStrings : public TNVXBaseClass {
 public:
  using TGetNameEvent = std::function<void(TNVXMathStrings* Sender, TNVXLanguage Language,
                                           TNVXResMath Id, QString& Value)>;

  TNVXMathStrings();
  // The text in Language; a missing translation falls back to English, and
  // OnGetName (when assigned) has the last word.
  QString GetName(TNVXLanguage Language, TNVXResMath Id) const;
  // Uses NVXDefaultLanguage.
  QString GetName(TNVXResMath Id) const { return GetName(NVXDefaultLanguage, Id); }

  // Unset by default. When assigned, it is called with the already-resolved text on every lookup.
  TGetNameEvent OnGetName;

 private:
  // Keyed by the bare id for English and by NVXTextKey(language, id) for translations.
  std::unordered_map<int, QString> FStrings;
};

// Process-wide dictionary, created on first use.
TNVXMathStrings& MathStrings();
QString GetMathTextIn(TNVXLanguage Language, TNVXResMath Id);
QString GetMathText(TNVXResMath Id);
