// The custom constants file: no crash listing or entering constants, values
// are finite, and a list saved and loaded again is the same list.

#include <QTemporaryDir>
#include <cmath>

#include "FuzzCommon.h"
#include "General.CustomConstants.h"
#include "NVX.VCL.TextFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  static QTemporaryDir Dir;
  FormatSettings() = FuzzSettings(Data[0]);
  const QStringList List = NVXSplitLines(FuzzText(Data + 1, Size - 1));
  for (const TCustomConstantItem& Item : CustomConstantsMenuItems(List)) {
    Extended V = 0;
    FUZZ_CHECK(CustomConstantValue(List, Item.Tag, Item.Caption, V), Item.Caption);
    FUZZ_CHECK(std::isfinite(V), Item.Caption);
  }
  const QString File = Dir.filePath(QStringLiteral("customconsts.cfg"));
  SaveCustomConstants(File, List);
  const QStringList Back = LoadCustomConstants(File);
  FUZZ_CHECK(Back == List, List.join(QLatin1Char('|')) + " -> " + Back.join(QLatin1Char('|')));
  return 0;
}
