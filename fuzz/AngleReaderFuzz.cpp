// The angle reader: no crash, and the writer's texts read back to the angle
// within the places they are written with.

#include <cmath>

#include "FuzzCommon.h"
#include "NVX.Math.DMS.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  FormatSettings() = FuzzSettings(Data[0]);
  const QString Text = FuzzText(Data + 1, Size - 1);
  const TNVXDMSAngleType Types[] = {atDMS, atDM, atDegrees, atRadians};
  TNVXDMSAngle A;
  A.Parse(Text, Types[(Data[0] >> 2) % 4]);
  if (A.IsNull()) return 0;
  const double Degrees = double(A.AsDegrees());
  // Seconds with 4 places, minutes with 4 places.
  const struct {
    TNVXDMSAngleType Type;
    double Tolerance;
  } Forms[] = {{atDMS, 0.00005 / 3600}, {atDM, 0.00005 / 60}};
  for (const auto& F : Forms) {
    const QString Written = A.ToString(F.Type);
    TNVXDMSAngle B;
    B.Parse(Written, atDMS);
    FUZZ_CHECK(!B.IsNull(), Text + " -> " + Written);
    const double Back = double(B.AsDegrees());
    FUZZ_CHECK(std::fabs(Back - Degrees) <= F.Tolerance * 1.01 + std::fabs(Degrees) * 1E-13,
               Text + " -> " + Written);
  }
  return 0;
}
