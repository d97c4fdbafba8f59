#include "Platform.HelpWindow.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include "Platform.Help.h"
#include "Platform.Pictures.h"

THelpWindow::THelpWindow(QWidget* Parent) : QWidget(Parent, Qt::Window), FBrowser(nullptr) {
  setWindowTitle(QStringLiteral("Abacant Help"));
  setWindowIcon(AppIcon());
  resize(620, 640);

  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->setSpacing(0);
  auto* Bar = new QToolBar(this);
  Bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  FBrowser = new QTextBrowser(this);
  FBrowser->setOpenExternalLinks(true);
  FBrowser->setSearchPaths({ProgramDataFolder() + QStringLiteral("/help")});

  QAction* Contents =
      Bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("&Contents"));
  QAction* Back =
      Bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("&Back"));
  QAction* Forward =
      Bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("&Forward"));
  Back->setShortcut(QKeySequence::Back);
  Forward->setShortcut(QKeySequence::Forward);
  Back->setEnabled(false);
  Forward->setEnabled(false);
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
    return;
  }
  if (FBrowser->source() != Page) FBrowser->setSource(Page);
}

QUrl THelpWindow::CurrentPage() const {
  return FBrowser->source();
}
