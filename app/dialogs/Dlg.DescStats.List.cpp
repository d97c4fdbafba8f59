/*
 * Converts between the statistics dialog's text lines and a TNVXDescStats object. Reading turns
 * each line into one value, with 0 for any line that does not read as a number. Writing chooses
 * enough decimal places for each value to read back unchanged.
 */
#include "Dlg.DescStats.List.h"

#include "NVX.Formatters.Numeric.h"
#include "NVX.Math.DescStats.h"
#include "NVX.VCL.TextFiles.h"

namespace {

// The most places the writer is asked for.
constexpr int MaxPlaces = 18;

QString ValueText(Extended Value, const TNVXFloatFormatter& Writer,
                  const TFormatSettings& Settings) {
  QString Text;
  // The places rise from the writer's own until the text reads back equal to the value. If none up
  // to 18 does, the 18-place text is kept. Example: 1.2345 with 2 places gives "1.23", which does
  // not match; 4 places gives "1.2345", which does.
  for (int Places = Writer.DecimalPlaces(); Places <= MaxPlaces; ++Places) {
    Text = Writer.ExtendedToStr(Value, Places);
    Extended Back = 0;
    if (TryTextToExtended(Text, Settings, Back) && Back == Value) break;
  }
  return Text;
}

}  // namespace

QStringList StatsListLines(const QString& Text) {
  return NVXSplitLines(Text);
}

int ReadStatsList(const QStringList& Lines, const TNVXFloatFormatter& Reader,
                  TNVXDescStats& Stats) {
  const TFormatSettings Settings = Reader.GetFormatSettings();
  int Unreadable = 0;
  Stats.Clear();
  for (const QString& Line : Lines) {
    Extended Value = 0;
    if (!TryTextToExtended(Line, Settings, Value)) {
      Value = 0;
      ++Unreadable;
    }
    // The 0 is still added, so the value count equals the line count.
    Stats.Add(Nullable<Extended>::Create(Value));
  }
  Stats.Sort();
  return Unreadable;
}

QStringList WriteStatsList(const TNVXDescStats& Stats, const TNVXFloatFormatter& Writer) {
  const TFormatSettings Settings = Writer.GetFormatSettings();
  QStringList Lines;
  for (const Nullable<Extended>& Value : Stats)
    if (Value.IsNotNull()) Lines << ValueText(Value.Value(), Writer, Settings);
  return Lines;
}
