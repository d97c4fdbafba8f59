/*
 * Builds the paper comment's lines in order: the title, the author, then a date stamp of Now for
 * types 1 and 2, with type 2 also adding a 24-hour time.
 */
#include "General.Comments.h"

#include "NVX.Calendar.HMS.h"
#include "NVX.Calendar.YMD.h"
#include "NVX.Formatters.h"

QStringList PaperCommentLines(const TPaperComments& Comments, double Now,
                              const TFormatSettings& Settings) {
  QStringList Lines;
  if (Comments.UseTitle) Lines << Comments.Title;
  if (Comments.UseAuthor) Lines << Comments.Author;
  // Any other stamp type, such as 0, adds no stamp line.
  if (Comments.TimeStampType == 1 || Comments.TimeStampType == 2) {
    QString Stamp = DateToText(Now, Settings, TNVXDateStrings::Defaults(), false, false);
    if (Comments.TimeStampType == 2)
      Stamp += QLatin1Char(' ') + TimeToText(Now, Settings, TNVXTimeStrings::Defaults(), false,
                                             false, td24Hour, tlHourMinSec);
    Lines << Stamp;
  }
  return Lines;
}
