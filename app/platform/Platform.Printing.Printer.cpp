// The printer half of printing the paper trail, built as the module
// libabacant-print.so (with the print support library it needs) and loaded
// on the first Print; the tests link it in.

#include "Platform.Printing.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "NVX.Exceptions.h"

namespace {

constexpr double MarginDpi = 96.0;

int Scaled(int Pixels, int Resolution) {
  return qRound(std::max(0, Pixels) * Resolution / MarginDpi);
}

// Splits a line into pieces no wider than Width, keeping every character.
QStringList WrapLine(const QString& Line, const QFontMetrics& Metrics, int Width) {
  QStringList Pieces;
  QString Rest = Line;
  while (Metrics.horizontalAdvance(Rest) > Width && Rest.size() > 1) {
    // The longest prefix that fits, at least one character.
    qsizetype Low = 1, High = Rest.size() - 1;
    while (Low < High) {
      const qsizetype Mid = (Low + High + 1) / 2;
      if (Metrics.horizontalAdvance(Rest.left(Mid)) <= Width)
        Low = Mid;
      else
        High = Mid - 1;
    }
    // Do not split a surrogate pair.
    if (Low < Rest.size() && Rest.at(Low).isLowSurrogate() && Low > 1) --Low;
    Pieces << Rest.left(Low);
    Rest = Rest.mid(Low);
  }
  Pieces << Rest;
  return Pieces;
}

QFont PrinterFont(const TPrintSettings& Settings) {
  QFont Font(Settings.FontName);
  Font.setPointSize(Settings.FontSize > 0 ? Settings.FontSize : 10);
  return Font;
}

}  // namespace

QList<TPrintedPage> LayoutPaperTrail(const QStringList& Lines, const TPrintSettings& Settings,
                                     const QFontMetrics& Metrics, const QSize& PageSize,
                                     int Resolution) {
  QList<TPrintedPage> Pages;
  const int LineHeight = std::max(1, Metrics.lineSpacing());
  // Margins that would leave too little of the page are cut back, so odd
  // settings still print every line readably.
  const int Left = std::min(Scaled(Settings.MarginLeft, Resolution), PageSize.width() / 4);
  const int Right = std::max(Left + 1, PageSize.width() - Left);
  const int Top = std::min(Scaled(Settings.MarginTop, Resolution), PageSize.height() / 3);
  const int BottomMargin =
      std::min(Scaled(Settings.MarginBottom, Resolution), PageSize.height() / 3);
  const int Bottom = std::max(Top + LineHeight, PageSize.height() - BottomMargin);

  qsizetype First = 0;
  while (First < Lines.size() && Lines.at(First).trimmed().isEmpty()) ++First;

  int Y = Top;
  for (qsizetype I = First; I < Lines.size(); ++I) {
    for (const QString& Piece : WrapLine(Lines.at(I), Metrics, Right - Left)) {
      if (Pages.isEmpty() || (Y + LineHeight > Bottom && !Pages.last().isEmpty())) {
        Pages.append(TPrintedPage());
        Y = Top;
      }
      Pages.last().append({Piece, QRect(Left, Y, Right - Left, LineHeight)});
      Y += LineHeight;
    }
  }
  return Pages;
}

int PrintPaperTrailTo(QPrinter& Printer, const QStringList& Lines, const TPrintSettings& Settings) {
  // The margins are measured from the paper's edges.
  Printer.setFullPage(true);
  if (Printer.docName().isEmpty()) Printer.setDocName(QStringLiteral("Abacant Paper Trail"));
  QPainter Painter;
  if (!Painter.begin(&Printer))
    throw Exception(QStringLiteral("The printer could not be started."));
  const QFont Font = PrinterFont(Settings);
  Painter.setFont(Font);
  const QFontMetrics Metrics(Painter.font(), &Printer);
  const QSize PageSize = Printer.pageLayout().fullRectPixels(Printer.resolution()).size();
  const QList<TPrintedPage> Pages =
      LayoutPaperTrail(Lines, Settings, Metrics, PageSize, Printer.resolution());
  for (qsizetype P = 0; P < Pages.size(); ++P) {
    if (P > 0 && !Printer.newPage()) {
      Painter.end();
      throw Exception(QStringLiteral("The printer could not start a new page."));
    }
    for (const TPrintedLine& Line : Pages.at(P))
      Painter.drawText(Line.Box, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, Line.Text);
  }
  if (!Painter.end()) throw Exception(QStringLiteral("Printing the paper trail failed."));
  return std::max<int>(1, Pages.size());
}

// Nothing escapes the module: a failure comes back as its text.
bool AbacantPrintPaperTrail(const QStringList& Lines, const TPrintSettings& Settings,
                            QWidget* Parent, QString& Error) {
  try {
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setDocName(QStringLiteral("Abacant Paper Trail"));
    QPrintDialog Dialog(&Printer, Parent);
    Dialog.setWindowTitle(QStringLiteral("Print Paper Trail"));
    if (Dialog.exec() != QDialog::Accepted) return false;
    PrintPaperTrailTo(Printer, Lines, Settings);
    return true;
  } catch (const Exception& E) {
    Error = E.Message();
  } catch (const std::exception& E) {
    Error = QString::fromLocal8Bit(E.what());
  }
  return false;
}
