#pragma once
// Help topics and the read-only files shipped with the program.

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

// Help topic numbers.
constexpr int htMainWindow = 100050;
constexpr int htPaperTrail = 100100;
constexpr int htPreferences = 100130;
constexpr int htCustomConstants = 100155;
constexpr int htDMS = 100160;
constexpr int htRound = 100165;
constexpr int htHexadecimal = 100215;
constexpr int htFractions = 100220;
constexpr int htExpression = 100225;
constexpr int htKeyboardShortcuts = 100235;
constexpr int htPaperComments = 100240;
constexpr int htDescStats = 100255;
constexpr int htTimeBetween = 100260;
constexpr int htCustomConstantsMenu = 1310;
constexpr int htConfigureConstants = 1320;

// Gives a widget (and everything inside it) a help topic.
void SetHelpTopic(QWidget* Widget, int Topic);
// The topic of the widget or of its nearest parent that has one; 0 when none.
int HelpTopicOf(const QWidget* Widget);
// Whether the help has a page of its own for the topic.
bool HasHelpTopic(int Topic);
// The page of a topic; a topic without a page gives the main window's page.
QUrl HelpTopicUrl(int Topic);
// Shows the help window of the program at a topic number. The window is
// one per program and comes to the front when it is already open; it stays
// above Parent's window while that is open and outlives it.
void ShowHelpTopic(int Topic, QWidget* Parent = nullptr);
// What F1 does in a window: the topic of its focused control (or of that
// control's nearest parent with one), else of the window itself.
void ShowContextHelp(QWidget* Form);
// Shows a text file of the program ("Readme.txt", "whatsnew.txt") in the
// help window, so it reads the same on every desktop; false when the file
// cannot be read.
bool ShowHelpFile(const QString& FilePath, QWidget* Parent = nullptr);
// Help pages may hold "<!--abacant:NAME-->" where the program fills in text
// of its own (such as the table of its keys); Fill gives that HTML.
void SetHelpPageInsert(const QString& Name, std::function<QString()> Fill);
// A help page's HTML as shown, inserts filled in; empty when there is none.
QString HelpPageHtml(const QUrl& Page);
// Opens a file with the desktop's default program; false when that failed.
bool OpenWithDesktop(const QString& FilePath);
// The folder of the program's read-only files (the help pages in "help",
// "Readme.txt", "whatsnew.txt"): share/abacant beside the program's bin
// folder, which holds in the build tree as in any installed tree; else the
// first "abacant" folder of the desktop's data folders. No trailing separator.
QString ProgramDataFolder();
// The path of a file in that folder ("Readme.txt", "whatsnew.txt").
QString ProgramFilePath(const QString& FileName);
