// The help: pages shipped with the program, opened at a topic number in the
// program's own help window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWidget>

#include "Platform.Help.h"
#include "Platform.HelpWindow.h"
#include "PlatformTestApp.h"

class PlatformHelp : public PlatformAppTest {};

namespace {

// Reads the file the topic's URL points at and parses it as HTML, so the checks see the visible
// text rather than the markup. A page that cannot be opened gives an empty string, which then
// fails the 300-character check below.
QString PageText(int Topic) {
  QFile File(HelpTopicUrl(Topic).toLocalFile());
  if (!File.open(QIODevice::ReadOnly)) return QString();
  QTextDocument Doc;
  Doc.setHtml(QString::fromUtf8(File.readAll()));
  return Doc.toPlainText();
}

// Returns the first visible help window among the top-level widgets, or nullptr if none is
// visible.
THelpWindow* OpenHelpWindow() {
  for (QWidget* W : QApplication::topLevelWidgets())
    if (auto* Help = qobject_cast<THelpWindow*>(W); Help && Help->isVisible()) return Help;
  return nullptr;
}

}  // namespace

TEST_F(PlatformHelp, MainTopicsHaveTheirOwnPages) {
  for (const int Topic :
       {htMainWindow, htPaperTrail, htPreferences, htKeyboardShortcuts, htCustomConstantsMenu,
        htConfigureConstants, htCustomConstants, htExpression, htPaperComments, htDescStats,
        htTimeBetween, htFractions, htHexadecimal, htDMS, htRound}) {
    EXPECT_TRUE(HasHelpTopic(Topic)) << Topic;
    // More than 300 characters of visible text tells a written page from a stub.
    EXPECT_GT(PageText(Topic).size(), 300) << Topic;
  }
  EXPECT_EQ(HelpTopicUrl(htPaperTrail),
            QUrl::fromLocalFile(ProgramDataFolder() + QStringLiteral("/help/100100.html")));
  // A topic without a page of its own opens the main window's page.
  for (const int Topic : {0, -1, 1311, 999999999})
    EXPECT_EQ(HelpTopicUrl(Topic), HelpTopicUrl(htMainWindow)) << Topic;
}

TEST_F(PlatformHelp, ShortcutsPageHasAPlaceForTheProgramsKeyTable) {
  const QUrl Page = HelpTopicUrl(htKeyboardShortcuts);
  // The shipped page carries a marker comment. HelpPageHtml puts the output of the provider
  // registered under "keys" at that marker.
  EXPECT_TRUE(HelpPageHtml(Page).contains(QStringLiteral("<!--abacant:keys-->")));
  SetHelpPageInsert(QStringLiteral("keys"), [] { return QStringLiteral("<p>KEY TABLE</p>"); });
  EXPECT_TRUE(HelpPageHtml(Page).contains(QStringLiteral("<p>KEY TABLE</p>")));
  // Removing the provider keeps it from reaching later tests. PageText reads the file directly, so
  // the key names checked next must be in the shipped page itself.
  SetHelpPageInsert(QStringLiteral("keys"), nullptr);
  for (const char* Key :
       {"Enter", "Delete", "Ctrl+Alt+M", "Ctrl+Alt+C", "Ctrl+F12", "Shift+Ctrl+F12"})
    EXPECT_TRUE(PageText(htKeyboardShortcuts).contains(QString::fromLatin1(Key))) << Key;
}

TEST_F(PlatformHelp, PagesLinkOnlyToPagesThatExist) {
  const QDir Help(ProgramDataFolder() + QStringLiteral("/help"));
  const QStringList Pages = Help.entryList({QStringLiteral("*.html")}, QDir::Files);
  EXPECT_TRUE(Pages.contains(QStringLiteral("index.html")));
  for (const QString& Name : Pages) {
    QFile File(Help.filePath(Name));
    // An unreadable page stops the test, because its links cannot be checked.
    ASSERT_TRUE(File.open(QIODevice::ReadOnly)) << Name.toStdString();
    const QString Html = QString::fromUtf8(File.readAll());
    qsizetype At = 0;
    while ((At = Html.indexOf(QStringLiteral("href=\""), At)) >= 0) {
      // Six skips the characters of href=" so that At lands on the target. For example,
      // href="index.html" yields the target index.html, which is checked relative to the help
      // folder.
      At += 6;
      const QString Target = Html.mid(At, Html.indexOf(QLatin1Char('"'), At) - At);
      EXPECT_TRUE(Help.exists(Target)) << Name.toStdString() << " -> " << Target.toStdString();
    }
  }
}

TEST_F(PlatformHelp, ShowHelpTopicOpensOneWindowAtTheTopic) {
  QWidget Owner;
  ShowHelpTopic(htPaperTrail, &Owner);
  // Owner is only the asker. The window is found among the top-level widgets.
  THelpWindow* Window = OpenHelpWindow();
  ASSERT_NE(Window, nullptr);
  EXPECT_EQ(Window->CurrentPage(), HelpTopicUrl(htPaperTrail));
  EXPECT_TRUE(Window->Browser()->toPlainText().contains(QStringLiteral("Copy All")));

  // Asking again reuses the window and moves it to the new topic.
  ShowHelpTopic(htKeyboardShortcuts, &Owner);
  // Hidden help windows count too, so a second window kept out of sight would still fail this
  // check.
  int Count = 0;
  for (QWidget* W : QApplication::topLevelWidgets())
    if (qobject_cast<THelpWindow*>(W)) ++Count;
  EXPECT_EQ(Count, 1);
  EXPECT_EQ(Window->CurrentPage(), HelpTopicUrl(htKeyboardShortcuts));

  // An unknown topic still shows a page.
  ShowHelpTopic(424242, &Owner);
  EXPECT_EQ(Window->CurrentPage(), HelpTopicUrl(htMainWindow));
  // The window is not a child of the one that asked, so it outlives it.
  EXPECT_EQ(Window->parentWidget(), nullptr);
}

TEST_F(PlatformHelp, TopicsOfWidgetsComeFromTheNearestParent) {
  QWidget Root;
  // Panel and Inner belong to Root and are deleted with it.
  auto* Panel = new QWidget(&Root);
  auto* Inner = new QLabel(Panel);
  // With no topic set on the widget or any ancestor, the result is 0.
  EXPECT_EQ(HelpTopicOf(Inner), 0);
  SetHelpTopic(&Root, htMainWindow);
  EXPECT_EQ(HelpTopicOf(Inner), htMainWindow);
  SetHelpTopic(Panel, htPaperTrail);
  // The nearest ancestor with a topic wins. Setting one on Panel leaves Root's topic unchanged, as
  // the next line shows.
  EXPECT_EQ(HelpTopicOf(Inner), htPaperTrail);
  EXPECT_EQ(HelpTopicOf(&Root), htMainWindow);
  EXPECT_EQ(HelpTopicOf(nullptr), 0);
}

// The build tree keeps the installed layout: the program's files are found
// in share/abacant beside the folder of the executable, by a relative path.
TEST_F(PlatformHelp, ProgramFilesAreFoundBesideTheBinFolder) {
  const QString Folder = ProgramDataFolder();
  EXPECT_EQ(QFileInfo(Folder).fileName(), QStringLiteral("abacant"));
  // absolutePath resolves the "/.." so that both sides are plain paths.
  EXPECT_EQ(QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/abacant"))
                .absolutePath(),
            Folder);
  for (const char* Name : {"Readme.txt", "whatsnew.txt", "help/index.html"}) {
    EXPECT_EQ(ProgramFilePath(QString::fromLatin1(Name)), Folder + QLatin1Char('/') + Name);
    EXPECT_TRUE(QFileInfo::exists(ProgramFilePath(QString::fromLatin1(Name)))) << Name;
  }
  // A file that does not exist is reported as not opened.
  EXPECT_FALSE(OpenWithDesktop(QStringLiteral("/nonexistent/folder/whatsnew.txt")));
}

TEST_F(PlatformHelp, AMissingPageSaysWhereItWasLookedFor) {
  THelpWindow Window;
  // The page sits in a folder that does not exist. The window shows a message naming that folder
  // instead of a blank page.
  Window.ShowPage(QUrl::fromLocalFile(QStringLiteral("/nonexistent/share/abacant/help/1.html")));
  const QString Text = Window.Browser()->toPlainText();
  EXPECT_TRUE(Text.contains(QStringLiteral("missing"))) << Text.toStdString();
  EXPECT_TRUE(Text.contains(QStringLiteral("/nonexistent/share/abacant/help")))
      << Text.toStdString();
}
