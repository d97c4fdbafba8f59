/*
 * Throws an EMathError whose message is the upper- or lower-limit text, then a space, then
 * BoundText.
 */
#include "NVX.Classes.Bounds.h"

#include "NVX.Exceptions.h"
#include "NVX.Resources.Math.h"

void TNVXBaseBounds::RaiseBoundsError(bool Above, const QString& BoundText) {
  throw EMathError(GetMathText(Above ? emtUpperBound : emtLowerBound) + QLatin1Char(' ') +
                   BoundText);
}
