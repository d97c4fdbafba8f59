// The message boxes, the default error display and closing rules.

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

#include "AppTest.h"
#include "General.Application.h"
#include "General.Dlg.ConfirmMsg.h"
#include "General.Preferences.h"
#include "Main.HelpKeys.h"
#include "NVX.Calculator.Keys.h"
#include "NVX.Exceptions.h"
#include "Platform.Help.h"
#include "Platform.HelpWindow.h"

namespace {

class Messages : public AppTest {};

// Each case queues its answer with OnNextModal before ConfirmMsg runs, because ConfirmMsg returns
// only after the box is answered. Only Enter and the OkBtn button give true; Esc, CancelBtn and
// closing the window frame all give false.
TEST_F(Messages, ConfirmAnswers) {
  const struct {
    const char* How;
    std::function<void(QWidget*)> Answer;
    bool Expected;
  } Cases[] = {
      {"Enter", [](QWidget* Box) { QTest::keyClick(Box, Qt::Key_Return); }, true},
      {"Yes", [](QWidget* Box) { Box->findChild<QPushButton*>(QStringLiteral("OkBtn"))->click(); },
       true},
      {"Esc", [](QWidget* Box) { QTest::keyClick(Box, Qt::Key_Escape); }, false},
      {"No",
       [](QWidget* Box) { Box->findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click(); },
       false},
      {"frame", [](QWidget* Box) { Box->close(); }, false},
  };
  for (const auto& C : Cases) {
    // The answer must be queued again on every pass, because each handler is used for the next
    // modal box only; the case name goes into any failure message.
    OnNextModal(C.Answer);
    EXPECT_EQ(ConfirmMsg(QStringLiteral("Sure?")), C.Expected) << C.How;
  }
}

// With FontSize 9 the expected sizes are 11 points for the body and 13 points for the header, so
// the body is two points above the preference and the header four.
TEST_F(Messages, CaptionsHeadersAndFonts) {
  Preferences().FontSize = 9;
  struct TSeen {
    QString Caption, Header, Body;
    int HeaderPoints = 0, BodyPoints = 0;
    bool HeaderBold = false;
  };
  // Look returns a handler that writes into the TSeen it was given, by reference. Info, Warning
  // and Confirm are declared before the calls so they are still alive when the handlers fill them.
  const auto Look = [](TSeen& Seen) {
    return [&Seen](QWidget* Box) {
      auto* Header = Box->findChild<QLabel*>(QStringLiteral("HeaderLbl"));
      auto* Body = Box->findChild<QLabel*>(QStringLiteral("BodyLbl"));
      // The braced values follow TSeen's field order: caption, header, body, header points, body
      // points, then header bold. The box is closed afterwards so that the message call can
      // return.
      Seen = {Box->windowTitle(),         Header->text(),           Body->text(),
              Header->font().pointSize(), Body->font().pointSize(), Header->font().bold()};
      Box->close();
    };
  };
  TSeen Info, Warning, Confirm;
  OnNextModal(Look(Info));
  // InfoMsg takes no header, yet the header expected is "Information". The body is expected
  // wrapped in a centred paragraph, with its own markup kept.
  InfoMsg(QStringLiteral("Some <b>bold</b> text"));
  OnNextModal(Look(Warning));
  // The header passed here is "Information", but the caption must still read Warning. The caption
  // follows the function called, and the header follows its argument.
  WarningMsgHeader(QStringLiteral("Information"), QStringLiteral("Preferences have been saved!"));
  OnNextModal(Look(Confirm));
  ConfirmMsgHeader(QStringLiteral("Really"), QStringLiteral("x"));

  // The exact captions are pinned, spacing included, and the spacing differs between kinds of box.
  EXPECT_EQ(Info.Caption, QStringLiteral("Abacant- Information"));
  EXPECT_EQ(Info.Header, QStringLiteral("Information"));
  EXPECT_EQ(Info.Body, QStringLiteral("<P align=\"center\">Some <b>bold</b> text</P>"));
  EXPECT_EQ(Info.BodyPoints, 11);
  EXPECT_EQ(Info.HeaderPoints, 13);
  EXPECT_TRUE(Info.HeaderBold);
  EXPECT_EQ(Warning.Caption, QStringLiteral("Abacant- Warning"));
  EXPECT_EQ(Warning.Header, QStringLiteral("Information"));
  EXPECT_EQ(Confirm.Caption, QStringLiteral("Abacant - Confirmation"));
  EXPECT_EQ(Confirm.Header, QStringLiteral("Really"));
}

// "1+1" is left as an unfinished equation. The Enter that answers the box must not evaluate it,
// and a later Enter on the form must.
TEST_F(Messages, TheKeyHookIsPausedWhileABoxIsOpenAndComesBack) {
  Type(QStringLiteral("1+1"));
  OnNextModal([](QWidget* Box) { QTest::keyClick(Box, Qt::Key_Return); });
  InfoMsg(QStringLiteral("x"));
  // Enter closed the box and did not reach Equals.
  EXPECT_EQ(Form().Equation(), QStringLiteral("1+1"));
  QTest::keyClick(&Form(), Qt::Key_Return);
  // "2 " is the expected display, with its trailing space, once Return reaches the form again.
  EXPECT_EQ(Display(), QStringLiteral("2 "));
}

// An object whose event handler fails, as a faulty handler would.
class TFailing : public QObject {
 public:
  bool event(QEvent* Event) override {
    // Only QEvent::User throws; every other event goes on to the normal QObject handling.
    if (Event->type() == QEvent::User) throw Exception(QStringLiteral("Something failed"));
    return QObject::event(Event);
  }
};

TEST_F(Messages, AnEscapingErrorIsShownAndTheProgramGoesOn) {
  TFailing Failing;
  QString Header, Body;
  OnNextModal([&](QWidget* Box) {
    Header = Box->findChild<QLabel*>(QStringLiteral("HeaderLbl"))->text();
    Body = Box->findChild<QLabel*>(QStringLiteral("BodyLbl"))->text();
    Box->close();
  });
  QEvent Event(QEvent::User);
  // sendEvent delivers the event at once, so the error box is opened and read by the queued
  // handler before this call returns. The sum typed afterwards shows the calculator still works.
  QCoreApplication::sendEvent(&Failing, &Event);
  EXPECT_EQ(Header, QStringLiteral("Error"));
  EXPECT_TRUE(Body.contains(QStringLiteral("Something failed")));
  Type(QStringLiteral("3*3="));
  EXPECT_EQ(Display(), QStringLiteral("9 "));
}

TEST_F(Messages, WithoutANotificationAreaClosingReallyCloses) {
  // The tray icon preference is switched on and applied, yet Ctrl+X must still leave the form
  // hidden.
  Preferences().UseTrayIcon = true;
  Form().UpdatePreferences();
  Press(Qt::Key_X, Qt::ControlModifier);
  EXPECT_FALSE(Form().isVisible());
}

TEST_F(Messages, HintsCanBeSwitchedOff) {
  QWidget* Key = Form().findChild<QWidget*>(QStringLiteral("SinBtn"));
  ASSERT_NE(Key, nullptr);
  // A tooltip request aimed at the SinBtn key is built once and sent straight to the form's filter
  // in both states.
  QHelpEvent Tip(QEvent::ToolTip, QPoint(2, 2), Key->mapToGlobal(QPoint(2, 2)));
  Preferences().HintState = 0;
  Form().UpdatePreferences();
  // A true result means the filter swallowed the tooltip. Setting HintState to 1 with no
  // UpdatePreferences call must be enough to make it pass, so the filter has to read the
  // preference when the event arrives.
  EXPECT_TRUE(static_cast<QObject&>(Form()).eventFilter(Key, &Tip));
  Preferences().HintState = 1;
  EXPECT_FALSE(static_cast<QObject&>(Form()).eventFilter(Key, &Tip));
}

}  // namespace

namespace {

// Returns the first visible help window among the top-level widgets, or nullptr when none is
// shown.
THelpWindow* OpenHelpWindow() {
  for (QWidget* W : QApplication::topLevelWidgets())
    if (auto* Help = qobject_cast<THelpWindow*>(W); Help && Help->isVisible()) return Help;
  return nullptr;
}

// Readme and What's New are the program's own files: they show in its help
// window whether or not the desktop has a program for text files.
TEST_F(Messages, ReadmeAndWhatsNewShowInTheHelpWindow) {
  const struct {
    const char* Item;
    const char* File;
  } Cases[] = {{"ReadmeItem", "Readme.txt"}, {"WhatsNewItem", "whatsnew.txt"}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.File);
    QFile File(ProgramFilePath(QString::fromLatin1(C.File)));
    // GTEST_SKIP ends the whole test, so a missing first file also skips the second case.
    if (!File.open(QIODevice::ReadOnly)) GTEST_SKIP() << "no " << C.File << " beside the program";
    // Carriage returns are dropped so that a file with CRLF endings still matches the browser's
    // plain text.
    const QString Text = QString::fromUtf8(File.readAll()).remove(QLatin1Char('\r'));
    bool Boxed = false;
    // Polls every 10 ms for any modal box, for example a failure message. Any box found is
    // recorded and closed so it cannot block the test, and none is expected. The timer is deleted
    // inside the loop because its handler holds this pass's Boxed by reference.
    auto* Watch = new QTimer(qApp);
    QObject::connect(Watch, &QTimer::timeout, [&Boxed] {
      if (QWidget* Box = QApplication::activeModalWidget()) {
        Boxed = true;
        Box->close();
      }
    });
    Watch->start(10);
    Item(C.Item)->trigger();
    QApplication::processEvents();
    delete Watch;
    EXPECT_FALSE(Boxed);
    THelpWindow* Help = OpenHelpWindow();
    ASSERT_NE(Help, nullptr);
    EXPECT_EQ(Help->Browser()->toPlainText().trimmed(), Text.trimmed());
    Help->close();
    // Lets the close take effect before the next case searches for an open help window.
    QApplication::processEvents();
  }
}

// A text file shows as it is, markup and all; the help pages are reached
// from there again; a file that cannot be read is reported.
TEST_F(Messages, TextFilesShowAsPlainTextInTheHelpWindow) {
  const QString Path = FFolders.Root.path() + QStringLiteral("/notes.txt");
  // The markup must come back as literal characters, which proves the file was shown as plain text
  // and not as HTML.
  const QString Text = QStringLiteral("Abacant notes\n<b>not markup</b> & more\n");
  QFile File(Path);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  File.write(Text.toUtf8());
  File.close();
  ASSERT_TRUE(ShowHelpFile(Path, &Form()));
  THelpWindow* Help = OpenHelpWindow();
  ASSERT_NE(Help, nullptr);
  EXPECT_EQ(Help->Browser()->toPlainText().trimmed(), Text.trimmed());
  // Opening a topic reuses the same window: its page becomes the topic URL and the file's text is
  // gone.
  ShowHelpTopic(htMainWindow, &Form());
  EXPECT_EQ(Help->CurrentPage(), HelpTopicUrl(htMainWindow));
  EXPECT_FALSE(Help->Browser()->toPlainText().contains(QStringLiteral("not markup")));
  Help->close();
  QApplication::processEvents();
  // An unreadable path makes ShowHelpFile return false, and no help window is opened for it.
  EXPECT_FALSE(ShowHelpFile(FFolders.Root.path() + QStringLiteral("/missing.txt"), &Form()));
  EXPECT_EQ(OpenHelpWindow(), nullptr);
}

}  // namespace

namespace {

class HelpPages : public AppTest {};

// The help's key table comes from the key table: every key the keyboard can
// press is named, and nothing else.
TEST_F(HelpPages, TheShortcutsPageNamesExactlyTheKeysThatExist) {
  ShowHelpTopic(htKeyboardShortcuts, &Form());
  THelpWindow* Help = OpenHelpWindow();
  ASSERT_NE(Help, nullptr);
  const QString Text = Help->Browser()->toPlainText();
  // The literal text "abacant:" must not appear anywhere in what the reader sees.
  EXPECT_FALSE(Text.contains(QStringLiteral("abacant:")));
  // Every row says what its keys do.
  EXPECT_FALSE(KeyboardShortcutsHtml().contains(QStringLiteral("<td></td>")));
  // Every stroke with a non-zero key is named the way QKeySequence prints it. The Alt+D and F10
  // check below expects each name on the page exactly when KeyOfStroke finds a key for that
  // stroke.
  for (const TNVXKeyDef& Def : CalculatorKeys())
    for (const TNVXKeyStroke& Stroke : Def.Strokes)
      if (Stroke.Key != 0) {
        // A stroke whose modifiers equal the full modifier mask is named by its key alone.
        const auto Mods =
            Stroke.Modifiers == Qt::KeyboardModifierMask ? Qt::NoModifier : Stroke.Modifiers;
        const QString Name = QKeySequence(QKeyCombination(Mods, Qt::Key(Stroke.Key))).toString();
        EXPECT_TRUE(Text.contains(Name)) << Name.toStdString();
      }
  // Keys that this version does not have are not offered.
  for (const char* Missing : {"Alt+D", "F10"})
    EXPECT_EQ(Text.contains(QString::fromLatin1(Missing)),
              KeyOfStroke(
                  QKeySequence::fromString(QString::fromLatin1(Missing))[0].key(),
                  QKeySequence::fromString(QString::fromLatin1(Missing))[0].keyboardModifiers()) !=
                  nullptr)
        << Missing;
  Help->close();
}

TEST_F(HelpPages, TheMainPageDescribesPrefixAndPostfixAndTheKeysAsTheyLook) {
  ShowHelpTopic(htMainWindow, &Form());
  THelpWindow* Help = OpenHelpWindow();
  ASSERT_NE(Help, nullptr);
  const QString Text = Help->Browser()->toPlainText();
  EXPECT_TRUE(Text.contains(QStringLiteral("Prefix")));
  EXPECT_TRUE(Text.contains(QStringLiteral("Postfix")));
  EXPECT_FALSE(Text.contains(QStringLiteral("Fn key")));
  EXPECT_FALSE(Text.contains(QStringLiteral("function keys work on the displayed value")));
  Help->close();
}

}  // namespace
