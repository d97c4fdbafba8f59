#include "Platform.Help.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include "Platform.HelpWindow.h"
#include "Platform.Resources.h"

namespace {
constexpr const char* HelpTopicProperty = "abacantHelpTopic";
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
  InitPlatformResources();
  return Topic > 0 && QFile::exists(QStringLiteral(":/help/%1.html").arg(Topic));
}

QUrl HelpTopicUrl(int Topic) {
  return QUrl(QStringLiteral("qrc:/help/%1.html").arg(HasHelpTopic(Topic) ? Topic : htMainWindow));
}

namespace {

THelpWindow& HelpWindow(QWidget* Parent) {
  // One help window for the program: find it among the windows rather than
  // keeping a pointer of our own.
  for (QWidget* W : QApplication::topLevelWidgets())
    if (auto* Help = qobject_cast<THelpWindow*>(W)) return *Help;
  // Owned by the main window when there is one, so it goes with it.
  auto* Window = new THelpWindow(Parent ? Parent->window() : nullptr);
  Window->setAttribute(Qt::WA_DeleteOnClose);
  return *Window;
}

void BringToFront(THelpWindow& Window) {
  Window.show();
  Window.raise();
  Window.activateWindow();
}

}  // namespace

void ShowHelpTopic(int Topic, QWidget* Parent) {
  THelpWindow& Window = HelpWindow(Parent);
  Window.ShowPage(HelpTopicUrl(Topic));
  BringToFront(Window);
}

bool ShowHelpFile(const QString& FilePath, QWidget* Parent) {
  QFile File(FilePath);
  if (!QFileInfo(FilePath).isFile() || !File.open(QIODevice::ReadOnly)) return false;
  File.close();
  THelpWindow& Window = HelpWindow(Parent);
  Window.ShowTextFile(FilePath);
  BringToFront(Window);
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
  InitPlatformResources();
  QString Path = Page.path();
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
  return QDir(QCoreApplication::applicationDirPath()).filePath(FileName);
}

bool OpenWithDesktop(const QString& FilePath) {
  if (!QFileInfo::exists(FilePath)) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(FilePath));
}
