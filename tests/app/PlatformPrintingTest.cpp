// Printing the paper trail: to a PDF file, with page breaks, right-aligned
// lines inside the margins.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "NVX.Exceptions.h"
#include "Platform.Printing.h"
#include "PlatformTestApp.h"

class PlatformPrinting : public PlatformAppTest {};

namespace {

// QString::arg formats the doubles in their shortest form, so the lines read "0 +", "1.5 +", "3 +"
// and so on.
QStringList Trail(int Count) {
  QStringList Lines;
  for (int I = 0; I < Count; ++I) Lines << QStringLiteral("%1 +").arg(I * 1.5);
  return Lines;
}

// Number of pages in a PDF file written by Qt.
int PdfPages(const QString& Path) {
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly)) return -1;
  const QByteArray Data = File.readAll();
  if (!Data.startsWith("%PDF")) return -1;
  // Counts page objects. The character after "/Page" must not be 's', so the "/Type /Pages" node
  // of the page tree is left out. The function returns -1 for a file that is missing or is not a
  // PDF.
  return static_cast<int>(
      QString::fromLatin1(Data).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// Path is initialised after Dir because Dir is declared first, so the folder exists when the name
// is made. Each instance writes to its own temporary folder, which is removed with it.
struct TPdf {
  QTemporaryDir Dir;
  QString Path = Dir.filePath(QStringLiteral("trail.pdf"));
  QPrinter Printer{QPrinter::HighResolution};
  TPdf() {
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setOutputFileName(Path);
    Printer.setPageSize(QPageSize(QPageSize::A4));
  }
};

}  // namespace

TEST_F(PlatformPrinting, PrintsToPdfWithPageBreaks) {
  TPrintSettings Settings;
  struct {
    int Lines;
    int Pages;
  } Cases[] = {{1, 1}, {40, 1}, {400, 0}};
  for (const auto& Case : Cases) {
    TPdf Pdf;
    const int Printed = PrintPaperTrailTo(Pdf.Printer, Trail(Case.Lines), Settings);
    // The count returned must match the pages actually written to the file.
    EXPECT_EQ(PdfPages(Pdf.Path), Printed) << Case.Lines;
    if (Case.Pages)
      EXPECT_EQ(Printed, Case.Pages) << Case.Lines;
    else
      EXPECT_GT(Printed, 3) << Case.Lines;
  }
}

TEST_F(PlatformPrinting, BiggerFontOrMarginsNeedMorePages) {
  const QStringList Lines = Trail(300);
  TPrintSettings Small;
  TPrintSettings Big = Small;
  Big.FontSize = 20;
  TPrintSettings Wide = Small;
  Wide.MarginTop = 300;
  Wide.MarginBottom = 300;
  TPdf A, B, C;
  const int PagesSmall = PrintPaperTrailTo(A.Printer, Lines, Small);
  EXPECT_GT(PrintPaperTrailTo(B.Printer, Lines, Big), PagesSmall);
  EXPECT_GT(PrintPaperTrailTo(C.Printer, Lines, Wide), PagesSmall);
}

TEST_F(PlatformPrinting, LayoutIsRightAlignedInsideTheMargins) {
  TPrintSettings Settings;
  // Margins are given at 96 dpi and scaled to the printer's resolution. At 600 dpi, 96 becomes
  // 600, 48 becomes 300 and 24 becomes 150.
  Settings.MarginTop = 96;     // one inch
  Settings.MarginBottom = 48;  // half an inch
  Settings.MarginLeft = 24;
  QFont Font(Settings.FontName);
  Font.setPixelSize(50);
  const QFontMetrics Metrics(Font);
  const int Dpi = 600;
  const QSize Page(5000, 7000);
  // Blank lines before the first text are dropped. A blank line later in the trail is kept, which
  // is why the total below is two less than the input.
  QStringList Lines = {QString(), QString(), QStringLiteral("12")};  // two fillers first
  Lines << Trail(200) << QString() << QStringLiteral("= 3");
  const QList<TPrintedPage> Pages = LayoutPaperTrail(Lines, Settings, Metrics, Page, Dpi);
  ASSERT_GT(Pages.size(), 1);
  EXPECT_EQ(Pages.first().first().Text, QStringLiteral("12"));  // fillers left out
  EXPECT_EQ(Pages.last().last().Text, QStringLiteral("= 3"));
  qsizetype Count = 0;
  for (const TPrintedPage& P : Pages) {
    ASSERT_FALSE(P.isEmpty());
    EXPECT_EQ(P.first().Box.top(), 600);  // 96 px at 600 dpi
    for (const TPrintedLine& L : P) {
      EXPECT_EQ(L.Box.left(), 150);
      // QRect's right edge is inclusive, hence the +1. The right margin mirrors the left one: 5000
      // - 150 = 4850.
      EXPECT_EQ(L.Box.right() + 1, Page.width() - 150);  // right margin = left margin
      EXPECT_LE(L.Box.bottom() + 1, Page.height() - 300);
    }
    Count += P.size();
  }
  EXPECT_EQ(Count, Lines.size() - 2);  // the blank line in the middle is kept
}

TEST_F(PlatformPrinting, LongLinesWrapAndKeepEveryCharacter) {
  TPrintSettings Settings;
  QFont Font(Settings.FontName);
  Font.setPixelSize(20);
  const QFontMetrics Metrics(Font);
  // After 500 sevens comes a character outside the Basic Multilingual Plane, taking two UTF-16
  // units. Joining the pieces back into the exact string shows that wrapping neither splits, drops
  // nor adds anything.
  const QString Long = QString(500, QLatin1Char('7')) + QStringLiteral("\U0001D70B end");
  const QList<TPrintedPage> Pages =
      LayoutPaperTrail({Long}, Settings, Metrics, QSize(1000, 1400), 96);
  ASSERT_EQ(Pages.size(), 1);
  ASSERT_GT(Pages.first().size(), 1);
  QString Joined;
  for (const TPrintedLine& L : Pages.first()) {
    // Each wrapped piece fits the width of its own box.
    EXPECT_LE(Metrics.horizontalAdvance(L.Text), L.Box.width());
    Joined += L.Text;
  }
  EXPECT_EQ(Joined, Long);
}

TEST_F(PlatformPrinting, OddSettingsAndInputsNeverCrash) {
  QFont Font;
  Font.setPixelSize(12);
  const QFontMetrics Metrics(Font);
  TPrintSettings Bad;
  Bad.MarginTop = -50;
  Bad.MarginLeft = 100000;  // wider than the page
  Bad.MarginBottom = 100000;
  Bad.FontSize = 0;
  Bad.FontName = QString();
  const QList<TPrintedPage> Pages = LayoutPaperTrail(Trail(5), Bad, Metrics, QSize(800, 1000), 96);
  // Margins that leave no room are cut back: a quarter of the width each side,
  // a third of the height at top and bottom.
  ASSERT_EQ(Pages.size(), 1);
  ASSERT_EQ(Pages.first().size(), 5);
  EXPECT_EQ(Pages.first().first().Box.top(), 0);
  // A left margin of 100000 is cut back to a quarter of the 800-pixel width, which is 200, leaving
  // 400 for the text. The negative top margin becomes 0.
  EXPECT_EQ(Pages.first().first().Box.left(), 200);
  EXPECT_EQ(Pages.first().first().Box.width(), 400);
  // Input with no printable lines, whether empty or only blanks, lays out to no pages.
  EXPECT_TRUE(LayoutPaperTrail({}, Bad, Metrics, QSize(800, 1000), 96).isEmpty());
  EXPECT_TRUE(
      LayoutPaperTrail({QString(), QStringLiteral("  ")}, Bad, Metrics, QSize(800, 1000), 96)
          .isEmpty());

  // An empty trail prints one empty page; a bad font prints with the default.
  TPdf Pdf;
  // Even with nothing to print, one page is written, using the default font in place of the empty
  // font name and zero size.
  EXPECT_EQ(PrintPaperTrailTo(Pdf.Printer, {QString(), QString()}, Bad), 1);
  EXPECT_EQ(PdfPages(Pdf.Path), 1);
}

TEST_F(PlatformPrinting, UnwritableFileIsAnError) {
  QPrinter Printer(QPrinter::HighResolution);
  Printer.setOutputFormat(QPrinter::PdfFormat);
  Printer.setOutputFileName(QStringLiteral("/nonexistent/folder/trail.pdf"));
  // A PDF that cannot be created raises the program's Exception rather than returning a page
  // count.
  EXPECT_THROW(PrintPaperTrailTo(Printer, Trail(3), TPrintSettings()), Exception);
}
