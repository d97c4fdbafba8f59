/*
 * Reads, pads, checks and writes the custom constants, each a "name=value" line. Splitting on the
 * first "=" gives the name and the value text. These decide which lines the Custom menu shows and
 * what a chosen entry enters.
 */
#include "General.CustomConstants.h"

#include <cmath>

#include "NVX.Formatters.Numeric.h"
#include "NVX.VCL.TextFiles.h"

namespace {

// Magnitudes below this count as zero.
constexpr Extended ZeroThreshold = 5E-3240L;

}  // namespace

QStringList LoadCustomConstants(const QString& FileName) {
  QString Text;
  // A file that cannot be read gives an empty list, just as a missing one does.
  if (!NVXReadTextFile(FileName, Text)) return {};
  return NVXSplitLines(Text);
}

void PadCustomConstants(QStringList& List, int Count) {
  while (List.size() < Count) List.append(QStringLiteral("Constant %1=0").arg(List.size() + 1));
}

void SaveCustomConstants(const QString& FileName, const QStringList& List) {
  QString Text;
  for (QString Line : List) {
    // "\r\n" goes first, so a Windows line break becomes one blank rather than two.
    Line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    Line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Every line ends in "\n", the last one too.
    Text += Line + QLatin1Char('\n');
  }
  NVXWriteFileAtomic(FileName, Text.toUtf8(), NVXPublicRead);
}

QString CustomConstantsProblem(const QStringList& Names) {
  QStringList Seen;
  for (const QString& Given : Names) {
    // Trimmed names are compared without case, so " Pi" and "pi" clash; the first problem found is
    // returned.
    const QString Name = Given.trimmed();
    if (Name.isEmpty()) return QStringLiteral("Every constant needs a name.");
    if (Name.contains(QLatin1Char('=')))
      return QStringLiteral("The name \"%1\" holds \"=\", which a name may not.")
          .arg(Name.toHtmlEscaped());
    if (Seen.contains(Name, Qt::CaseInsensitive))
      return QStringLiteral(
                 "The name \"%1\" is used more than once.<br>Each constant needs a "
                 "name of its own.")
          .arg(Name.toHtmlEscaped());
    Seen << Name;
  }
  return QString();
}

QString CustomConstantName(const QString& Line) {
  const qsizetype Eq = Line.indexOf(QLatin1Char('='));
  // Example: "a=b=c" gives name "a" and value text "b=c".
  return Eq < 0 ? Line : Line.left(Eq);
}

QString CustomConstantValueText(const QString& Line) {
  const qsizetype Eq = Line.indexOf(QLatin1Char('='));
  return Eq < 0 ? QString() : Line.mid(Eq + 1);
}

std::vector<TCustomConstantItem> CustomConstantsMenuItems(const QStringList& List) {
  std::vector<TCustomConstantItem> Items;
  for (qsizetype i = 0; i < List.size(); ++i) {
    const Extended Value = TextToExtended(CustomConstantValueText(List.at(i)));
    // Values that are not finite or whose magnitude is below ZeroThreshold are skipped. The tag is
    // the index in the full list, so skipped lines leave gaps, for example tags 0 and 2.
    if (!std::isfinite(Value) || std::fabs(Value) < ZeroThreshold) continue;
    Items.push_back({CustomConstantName(List.at(i)), int(i)});
  }
  return Items;
}

bool CustomConstantValue(const QStringList& List, int Tag, const QString& Caption,
                         Extended& Value) {
  if (Tag < 0 || Tag >= List.size()) return false;
  // The lookup matches the name exactly, case included, and the first matching line wins.
  for (const QString& Line : List) {
    if (CustomConstantName(Line) != Caption) continue;
    Value = TextToExtended(CustomConstantValueText(Line));
    // An infinite or NaN reading enters 0.
    if (!std::isfinite(Value)) Value = 0;
    return true;
  }
  return false;
}
