#pragma once
// Printing the paper trail.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QFontMetrics;
class QPrinter;
class QWidget;

struct TPrintSettings {
  QString FontName = QStringLiteral("Courier New");
  int FontSize = 10;  // points
  // Margins in pixels of 96 to the inch, measured from the edges of the
  // paper, so a margin means the same on every printer and in a PDF file.
  // The right margin equals the left one.
  int MarginTop = 50;
  int MarginBottom = 50;
  int MarginLeft = 50;
};

// One printed line: its text and the box it is drawn right-aligned in.
struct TPrintedLine {
  QString Text;
  QRect Box;
};
using TPrintedPage = QList<TPrintedLine>;

// Lays the lines out on pages of the given size (device pixels at the given
// resolution): right-aligned between the margins, as on screen; a line too
// wide for the page is wrapped; the blank filler lines at the top of the
// trail are left out. No lines give no pages.
QList<TPrintedPage> LayoutPaperTrail(const QStringList& Lines, const TPrintSettings& Settings,
                                     const QFontMetrics& Metrics, const QSize& PageSize,
                                     int Resolution);
// Prints the lines on the printer as it is set up; returns the number of
// pages printed (an empty trail prints one empty page). Throws Exception
// when the printer cannot be started.
int PrintPaperTrailTo(QPrinter& Printer, const QStringList& Lines, const TPrintSettings& Settings);
// Asks for a printer (the dialog also offers a PDF file) and prints the
// lines. False when the user cancelled. The printer half is a module loaded
// on the first call; a module that is missing or cannot be loaded, like a
// printer that cannot be started, throws Exception.
bool PrintPaperTrail(const QStringList& Lines, const TPrintSettings& Settings, QWidget* Parent);

// The printer module's entry: the print dialog, then printing. False when
// the user cancelled or printing failed; Error then says why (empty when
// cancelled).
extern "C" bool AbacantPrintPaperTrail(const QStringList& Lines, const TPrintSettings& Settings,
                                       QWidget* Parent, QString& Error);
