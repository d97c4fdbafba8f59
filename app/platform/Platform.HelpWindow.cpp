/*
 * Builds the help window: a toolbar with Contents, Back and Forward above a text browser whose
 * page loads go through HelpPageHtml, so the program's inserts are filled into each help page.
 * ShowPage and ShowTextFile share the FShowingFile flag. A text file or the missing-pages notice
 * replaces what the browser shows without changing its source, and the flag tells the next
 * ShowPage to reload even when that source already names the asked-for page.
 */
#include "Platform.HelpWindow.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include "Platform.Help.h"
#include "Platform.Pictures.h"

namespace {

// A browser that shows the help pages with the program's inserts filled in.
class THelpBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  // Only HTML from a local file or a qrc resource goes through HelpPageHtml; when that gives an
  // empty string, and for every other kind of resource, the stock loader reads it.
  QVariant loadResource(int Type, const QUrl& Name) override {
    if (Type == QTextDocument::HtmlResource &&
        (Name.isLocalFile() || Name.scheme() == QLatin1String("qrc"))) {
      const QString Html = HelpPageHtml(Name);
      if (!Html.isEmpty()) return Html;
    }
    return QTextBrowser::loadResource(Type, Name);
  }
};

}  // namespace

THelpWindow::THelpWindow(QWidget* Parent) : QWidget(Parent, Qt::Window), FBrowser(nullptr) {
  setWindowTitle(QStringLiteral("Abacant Help"));
  setWindowIcon(AppIcon());
  resize(620, 640);

  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->setSpacing(0);
  auto* Bar = new QToolBar(this);
  Bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  FBrowser = new THelpBrowser(this);
  FBrowser->setOpenExternalLinks(true);
  // Relative resource names in the pages are looked up in the help folder of the program's data
  // folder.
  FBrowser->setSearchPaths({ProgramDataFolder() + QStringLiteral("/help")});

  QAction* Contents =
      Bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("&Contents"));
  QAction* Back =
      Bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("&Back"));
  QAction* Forward =
      Bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("&Forward"));
  Back->setShortcut(QKeySequence::Back);
  Forward->setShortcut(QKeySequence::Forward);
  // Both start disabled; the browser's backwardAvailable and forwardAvailable signals connected
  // below switch them as the history changes.
  Back->setEnabled(false);
  Forward->setEnabled(false);
  // Escape closes the window: the action has no button, but once it is added to the window its
  // shortcut works anywhere in it.
  auto* Close = new QAction(this);
  Close->setShortcut(QKeySequence(Qt::Key_Escape));
  addAction(Close);

  connect(Contents, &QAction::triggered, this, [this] {
    ShowPage(QUrl::fromLocalFile(ProgramFilePath(QStringLiteral("help/index.html"))));
  });
  connect(Back, &QAction::triggered, FBrowser, &QTextBrowser::backward);
  connect(Forward, &QAction::triggered, FBrowser, &QTextBrowser::forward);
  connect(FBrowser, &QTextBrowser::backwardAvailable, Back, &QAction::setEnabled);
  connect(FBrowser, &QTextBrowser::forwardAvailable, Forward, &QAction::setEnabled);
  connect(Close, &QAction::triggered, this, &QWidget::close);

  Layout->addWidget(Bar);
  Layout->addWidget(FBrowser);
}

void THelpWindow::ShowPage(const QUrl& Page) {
  if (Page.isLocalFile() && !QFileInfo::exists(Page.toLocalFile())) {
    // A broken installation: say where the pages were looked for rather
    // than show an empty window.
    FBrowser->setHtml(
        QStringLiteral("<h3>The help pages are missing</h3><p>They belong in the folder "
                       "<em>%1</em>, which is part of the installation of Abacant. "
                       "Installing the program again brings them back.</p>")
            .arg(QFileInfo(Page.toLocalFile()).absolutePath().toHtmlEscaped()));
    // Marks what is shown as not matching the browser's source, so a later ShowPage of that same
    // page still replaces the notice.
    FShowingFile = true;
    return;
  }
  if (FShowingFile) {
    // The browser still names the page it showed before the file.
    FShowingFile = false;
    // The step below leaves an equal source alone and would keep the file on screen, so the page
    // is reloaded here instead.
    if (FBrowser->source() == Page) {
      FBrowser->reload();
      return;
    }
  }
  // An equal source is left alone, so asking again for the page already shown changes nothing.
  if (FBrowser->source() != Page) FBrowser->setSource(Page);
}

void THelpWindow::ShowTextFile(const QString& FilePath) {
  QFile File(FilePath);
  // An unreadable file changes nothing, and FShowingFile keeps its value.
  if (!File.open(QIODevice::ReadOnly)) return;
  // As plain text: a text file may hold anything that looks like markup.
  FBrowser->setPlainText(QString::fromUtf8(File.readAll()));
  // Tells the next ShowPage that the browser's source no longer matches what is shown.
  FShowingFile = true;
}

QUrl THelpWindow::CurrentPage() const {
  // After a text file this still gives the page shown before it, since only the shown text was
  // replaced.
  return FBrowser->source();
}
