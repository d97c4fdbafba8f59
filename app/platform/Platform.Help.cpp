#include "Platform.Help.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "Platform.HelpWindow.h"

namespace {
constexpr const char* HelpTopicProperty = "abacantHelpTopic";

// Topics that show another topic's page while they have none of their own.
constexpr std::pair<int, int> SharedPages[] = {{htConfigureConstants, htCustomConstantsMenu}};

QString PagePath(int Topic) {
  return ProgramDataFolder() + QStringLiteral("/help/%1.html").arg(Topic);
}

// The topic whose page shows Topic; 0 when there is none.
int PageTopic(int Topic) {
  if (Topic <= 0) return 0;
  if (QFileInfo::exists(PagePath(Topic))) return Topic;
  for (const auto& [From, To] : SharedPages)
    if (From == Topic && QFileInfo::exists(PagePath(To))) return To;
  return 0;
}

QString FindProgramDataFolder() {
  // Relative to the program, never an absolute path of the build machine,
  // so that the build tree and a moved installation work alike.
  const QDir Beside(QCoreApplication::applicationDirPath() +
                    QStringLiteral("/" ABACANT_DATA_FROM_BIN));
  if (Beside.exists(QStringLiteral("help"))) return Beside.absolutePath();
  const QString Shared =
      QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("abacant/help"),
                             QStandardPaths::LocateDirectory);
  if (!Shared.isEmpty()) return QFileInfo(Shared).absolutePath();
  return Beside.absolutePath();
}
}  // namespace

QString ProgramDataFolder() {
  static const QString Folder = FindProgramDataFolder();
  return Folder;
}

void SetHelpTopic(QWidget* Widget, int Topic) {
  if (Widget) Widget->setProperty(HelpTopicProperty, Topic);
}

int HelpTopicOf(const QWidget* Widget) {
  for (const QWidget* W = Widget; W; W = W->parentWidget()) {
    const QVariant Topic = W->property(HelpTopicProperty);
    if (Topic.isValid()) return Topic.toInt();
  }
  return 0;
}

bool HasHelpTopic(int Topic) {
  return PageTopic(Topic) != 0;
}

QUrl HelpTopicUrl(int Topic) {
  const int Page = PageTopic(Topic);
  return QUrl::fromLocalFile(PagePath(Page ? Page : htMainWindow));
}

namespace {

THelpWindow& HelpWindow() {
  // One help window for the program: find it among the windows rather than
  // keeping a pointer of our own.
  for (QWidget* W : QApplication::topLevelWidgets())
    if (auto* Help = qobject_cast<THelpWindow*>(W)) return *Help;
  // A window of its own, not a child of the window that asked: a dialog
  // that asked must not take the help with it when it closes. It does not
  // keep the program running on its own, and goes when the program ends.
  auto* Window = new THelpWindow;
  Window->setAttribute(Qt::WA_DeleteOnClose);
  Window->setAttribute(Qt::WA_QuitOnClose, false);
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, Window, [Window] { delete Window; });
  return *Window;
}

void BringToFront(THelpWindow& Window, QWidget* Asker) {
  Window.show();
  // Standing above the window that asked keeps the help usable while that
  // window is modal; the tie ends by itself when that window goes.
  QWidget* Owner = Asker ? Asker->window() : nullptr;
  if (Owner && Owner->windowHandle() && Window.windowHandle())
    Window.windowHandle()->setTransientParent(Owner->windowHandle());
  Window.raise();
  Window.activateWindow();
}

}  // namespace

void ShowHelpTopic(int Topic, QWidget* Parent) {
  THelpWindow& Window = HelpWindow();
  Window.ShowPage(HelpTopicUrl(Topic));
  BringToFront(Window, Parent);
}

void ShowContextHelp(QWidget* Form) {
  if (!Form) return;
  QWidget* Focus = Form->window()->focusWidget();
  ShowHelpTopic(HelpTopicOf(Focus ? Focus : Form), Form);
}

bool ShowHelpFile(const QString& FilePath, QWidget* Parent) {
  QFile File(FilePath);
  if (!QFileInfo(FilePath).isFile() || !File.open(QIODevice::ReadOnly)) return false;
  File.close();
  THelpWindow& Window = HelpWindow();
  Window.ShowTextFile(FilePath);
  BringToFront(Window, Parent);
  return true;
}

namespace {
// The program's inserts by name; they live as long as the help does.
QHash<QString, std::function<QString()>>& Inserts() {
  static QHash<QString, std::function<QString()>> Map;
  return Map;
}
}  // namespace

void SetHelpPageInsert(const QString& Name, std::function<QString()> Fill) {
  Inserts().insert(Name, std::move(Fill));
}

QString HelpPageHtml(const QUrl& Page) {
  QString Path = Page.isLocalFile() ? Page.toLocalFile() : Page.path();
  if (Page.scheme() == QLatin1String("qrc")) Path.prepend(QLatin1Char(':'));
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly)) return QString();
  QString Html = QString::fromUtf8(File.readAll());
  for (auto It = Inserts().cbegin(); It != Inserts().cend(); ++It)
    if (It.value())
      Html.replace(QStringLiteral("<!--abacant:") + It.key() + QStringLiteral("-->"), It.value()());
  return Html;
}

QString ProgramFilePath(const QString& FileName) {
  return QDir(ProgramDataFolder()).filePath(FileName);
}

bool OpenWithDesktop(const QString& FilePath) {
  if (!QFileInfo::exists(FilePath)) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(FilePath));
}
