// The pattern every tool dialog shares, on a small dialog of two edits.

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

#include "AppTest.h"
#include "Dlg.Base.h"
#include "General.AppMessage.h"
#include "General.Preferences.h"
#include "NVX.Exceptions.h"
#include "NVX.VCL.Edits.Labeled.h"
#include "NVX.VCL.Edits.h"
#include "Platform.Help.h"
#include "Platform.HelpWindow.h"

namespace {

// Minimal TToolDialog with two labelled edits, an exit handler that copies the first edit
// upper-cased into the second, and one extra toolbar button; the overrides and the Extras and
// Updates counters let the tests see which toolbar action ran.
class TTwoFieldForm : public TToolDialog {
 public:
  TTwoFieldForm(TGeneralDM& DM, QWidget* Parent)
      : TToolDialog(DM, QStringLiteral("Two Fields"), htFractions, Parent) {
    // Both edits are created with MainPanel() as their Qt parent, so the panel's widget tree holds
    // them rather than this class.
    First = new TNVXLabeled<TNVXBaseEdit>(MainPanel());
    First->setObjectName(QStringLiteral("FirstEdit"));
    First->SetCaption(QStringLiteral("First:"));
    Second = new TNVXLabeled<TNVXBaseEdit>(MainPanel());
    Second->setObjectName(QStringLiteral("SecondEdit"));
    Second->SetCaption(QStringLiteral("Second:"));
    BindEdit(First);
    BindEdit(Second);
    First->SetText(QStringLiteral("one"));
    Second->SetText(QStringLiteral("two"));
    // What leaving the first field does reaches the second.
    First->OnExit = [this](TNVXBaseEdit*) {
      // The text "fail" makes the handler throw, so AnErrorInAHandlerIsShownAndTheDialogStaysOpen
      // can check what the dialog does with an exception raised while a field is being left.
      if (First->Text() == QStringLiteral("fail"))
        throw Exception(QStringLiteral("handler failed"));
      // Enter commits the focused edit before the dialog closes, so typed "abc" ends up as "ABC"
      // in Second.
      Second->SetText(First->Text().toUpper());
    };
    AddToolButton("ExtraBtn", QStringLiteral("Extra"), QStringLiteral("<b>Extra</b>"), Qt::Key_I,
                  [this] { ++Extras; });
    // The tests expect this field to hold the focus with its whole text selected once the dialog
    // is in front.
    SetFirstField(First);
  }
  void ClearBtnClick() override { First->SetText(QString()); }
  void UpdateBtnClick() override { ++Updates; }
  void UpdateLayout() override {
    // Both edits start at the width of Second's label plus 12, so their left edges line up; e.g. a
    // 50-pixel label gives X = 62, and with 20-pixel edits Second goes to y = 8 + 20 + 4 = 32.
    const int X = Second->EditLabel()->width() + 12;
    First->move(X, 8);
    Second->move(X, First->y() + First->height() + 4);
    // The client area is the edits' right edge plus 12 wide and Second's bottom plus 8 high.
    FitClient(X + First->width() + 12, Second->y() + Second->height() + 8);
  }

  TNVXLabeled<TNVXBaseEdit>* First;
  TNVXLabeled<TNVXBaseEdit>* Second;
  // Counts clicks on ExtraBtn; only AltShortcutsClickTheirButtons reads it.
  int Extras = 0;
  int Updates = 0;
};

// Each test drives one dialog through Run, whose script runs inside the dialog's modal loop.
class DialogBaseTest : public AppTest {
 protected:
  // Opens the dialog; Script runs once it is in front; returns Execute's result.
  bool Run(const std::function<void(TTwoFieldForm&)>& Script) {
    // Every Run builds a fresh dialog, so a preference set before the call is seen by a new
    // window; the previous dialog is destroyed here.
    FDialog = std::make_unique<TTwoFieldForm>(*FDM, FForm.get());
    // Execute blocks in its modal loop, so the script has to be queued before the call, to run
    // once the dialog becomes the next modal widget.
    OnNextModal([this, Script](QWidget*) {
      // Keys and focus checks are only meaningful once the dialog is the active window; the wait
      // gives up after 3000 ms.
      EXPECT_TRUE(QTest::qWaitFor([this] { return FDialog->isActiveWindow(); }, 3000));
      Script(*FDialog);
      // A script that does not close the dialog gets it cancelled.
      if (FDialog->isVisible()) FDialog->reject();
    });
    // True when the dialog is accepted (Enter or Exit), false for Escape, Cancel or the close box.
    return FDialog->Execute();
  }
  static void Key(QWidget* W, Qt::Key K, Qt::KeyboardModifiers M = Qt::NoModifier) {
    // Sends the key to the focused child if there is one, as a real key press would, otherwise to
    // W itself.
    QTest::keyClick(W->focusWidget() ? W->focusWidget() : W, K, M);
  }
  // The dialog goes before the main window that is its parent.
  void TearDown() override {
    // Resetting first means the dialog is destroyed while its parent window still exists.
    FDialog.reset();
    AppTest::TearDown();
  }
  std::unique_ptr<TTwoFieldForm> FDialog;
};

TEST_F(DialogBaseTest, FirstFieldHasTheFocusWithItsTextSelected) {
  bool Checked = false;
  Run([&](TTwoFieldForm& D) {
    EXPECT_EQ(D.focusWidget(), D.First);
    EXPECT_EQ(D.First->selectedText(), QStringLiteral("one"));
    // Typing replaces the selection.
    QTest::keyClicks(D.First, QStringLiteral("new"));
    EXPECT_EQ(D.First->text(), QStringLiteral("new"));
    // Set only inside the script, so the test fails if the dialog never became modal and the
    // script never ran.
    Checked = true;
  });
  EXPECT_TRUE(Checked);
}

TEST_F(DialogBaseTest, EnterCommitsTheFocusedEditThenTransfers) {
  // "abc" replaces the selected "one"; Return then runs First's OnExit, which fills Second, before
  // the dialog accepts.
  const bool Ok = Run([](TTwoFieldForm& D) {
    QTest::keyClicks(D.First, QStringLiteral("abc"));
    Key(&D, Qt::Key_Return);
  });
  EXPECT_TRUE(Ok);
  EXPECT_EQ(FDialog->Second->Text(), QStringLiteral("ABC"));
  EXPECT_FALSE(FDialog->isVisible());
}

TEST_F(DialogBaseTest, EscCancelAndCloseBoxAllCancel) {
  // Each call is a separate Run with its own dialog, so the three ways out are checked
  // independently.
  EXPECT_FALSE(Run([](TTwoFieldForm& D) { Key(&D, Qt::Key_Escape); }));
  EXPECT_FALSE(Run([](TTwoFieldForm& D) { D.CancelBtn()->click(); }));
  EXPECT_FALSE(Run([](TTwoFieldForm& D) { D.close(); }));
}

TEST_F(DialogBaseTest, AltShortcutsClickTheirButtons) {
  Run([](TTwoFieldForm& D) {
    // Alt+I, Alt+U and Alt+L are the shortcuts of ExtraBtn, UpdateBtn and ClearBtn; Clear empties
    // First through ClearBtnClick.
    Key(&D, Qt::Key_I, Qt::AltModifier);
    Key(&D, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(D.Extras, 1);
    EXPECT_EQ(D.Updates, 1);
    Key(&D, Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(D.First->text(), QString());
  });
}

TEST_F(DialogBaseTest, ToolbarHoldsTheButtonsInOrderWithHintsAndTabComesAfterTheFields) {
  Run([](TTwoFieldForm& D) {
    QStringList Names;
    for (QToolButton* B : D.ToolBar()->findChildren<QToolButton*>()) Names << B->objectName();
    EXPECT_EQ(Names, QStringList({"ClearBtn", "UpdateBtn", "HelpBtn", "ExitBtn", "CancelBtn",
                                  "ExtraBtn"}));  // creation order; layout order below
    EXPECT_LT(D.ToolBar()->findChild<QToolButton*>("ExtraBtn")->x(), D.UpdateBtn()->x());
    EXPECT_LT(D.ClearBtn()->x(), D.ToolBar()->findChild<QToolButton*>("ExtraBtn")->x());
    EXPECT_TRUE(D.ExitBtn()->toolTip().contains(QStringLiteral("ShortCut: [Enter]")));
    // Two Tabs go from First to Second and then to ClearBtn, so the toolbar follows the fields in
    // the tab order.
    Key(&D, Qt::Key_Tab);
    EXPECT_EQ(D.focusWidget(), D.Second);
    Key(&D, Qt::Key_Tab);
    EXPECT_EQ(D.focusWidget(), D.ClearBtn());
  });
}

TEST_F(DialogBaseTest, HintsFollowThePreference) {
  // Set before Run so the dialog built there sees hints switched off.
  Preferences().HintState = 0;
  Run([](TTwoFieldForm& D) { EXPECT_TRUE(D.ExitBtn()->toolTip().isEmpty()); });
}

TEST_F(DialogBaseTest, FontComesFromThePreferences) {
  Preferences().FontSize = 14;
  Run([](TTwoFieldForm& D) {
    EXPECT_EQ(D.font().pointSize(), 14);
    EXPECT_EQ(D.First->font().pointSize(), 14);
  });
}

TEST_F(DialogBaseTest, StayOnTopPreferenceMakesATopmostWindow) {
  Preferences().StayOnTop = true;
  // The flag is checked on two separately built dialogs, one with the preference on and one with
  // it off.
  Run([](TTwoFieldForm& D) { EXPECT_TRUE(D.windowFlags() & Qt::WindowStaysOnTopHint); });
  Preferences().StayOnTop = false;
  Run([](TTwoFieldForm& D) { EXPECT_FALSE(D.windowFlags() & Qt::WindowStaysOnTopHint); });
}

TEST_F(DialogBaseTest, AnErrorInAHandlerIsShownAndTheDialogStaysOpen) {
  QString Shown;
  const bool Ok = Run([&](TTwoFieldForm& D) {
    D.First->selectAll();
    QTest::keyClicks(D.First, QStringLiteral("fail"));
    // The error box is the next modal widget after the dialog; Shown receives its title only when
    // the box contains a QLabel.
    OnNextModal([&](QWidget* Box) {
      Shown = Box->findChild<QLabel*>(QString(), Qt::FindChildrenRecursively) ? Box->windowTitle()
                                                                              : QString();
      Box->close();
    });
    Key(&D, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Shown.isEmpty(); }, 3000));
    // Typing again is only reliable once the error box has gone and the dialog is the active modal
    // widget again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == &D; }, 3000));
    EXPECT_TRUE(D.isVisible());
    EXPECT_EQ(D.First->text(), QStringLiteral("fail"));
    D.First->selectAll();
    // The second attempt succeeds, so Second becomes "OK" and Execute returns true.
    QTest::keyClicks(D.First, QStringLiteral("ok"));
    Key(&D, Qt::Key_Return);
  });
  EXPECT_TRUE(Ok);
  EXPECT_EQ(FDialog->Second->Text(), QStringLiteral("OK"));
}

TEST_F(DialogBaseTest, TheMainWindowGetsItsEnterBackWhenTheDialogGoes) {
  Run([](TTwoFieldForm& D) { Key(&D, Qt::Key_Escape); });
  // The dialog is destroyed here rather than in TearDown, so that Return typed into the main
  // window after it has gone evaluates "2+3" to 5.
  FDialog.reset();
  Type(QStringLiteral("2+3"));
  Press(Qt::Key_Return);
  EXPECT_EQ(Display().trimmed(), QStringLiteral("5"));
}

TEST_F(DialogBaseTest, HelpOpensTheDialogsTopic) {
  // No Run: the dialog is only constructed to read its topic, and the temporary is destroyed at
  // the end of the statement.
  EXPECT_EQ(HelpTopicOf(std::make_unique<TTwoFieldForm>(*FDM, FForm.get()).get()), htFractions);
}

// Returns the first visible THelpWindow among the top-level widgets, or nullptr when none is
// showing.
THelpWindow* OpenHelpWindow() {
  for (QWidget* W : QApplication::topLevelWidgets())
    if (auto* Help = qobject_cast<THelpWindow*>(W); Help && Help->isVisible()) return Help;
  return nullptr;
}

TEST_F(DialogBaseTest, HelpAndF1ShowTheTopicOfTheFocusedControl) {
  Run([](TTwoFieldForm& D) {
    // First has no topic of its own, so F1 on it shows the dialog's htFractions; Second's htRound
    // must win when Second has the focus.
    SetHelpTopic(D.Second, htRound);
    D.First->setFocus();
    Key(&D, Qt::Key_F1);
    ASSERT_NE(OpenHelpWindow(), nullptr);
    EXPECT_EQ(OpenHelpWindow()->CurrentPage(), HelpTopicUrl(htFractions));
    // Brings the dialog back in front after the help window opened, so the focus and the next key
    // go to the dialog.
    D.activateWindow();
    D.Second->setFocus();
    D.HelpBtn()->click();
    EXPECT_EQ(OpenHelpWindow()->CurrentPage(), HelpTopicUrl(htRound));
    D.activateWindow();
    D.Second->setFocus();
    Key(&D, Qt::Key_F1);
    EXPECT_EQ(OpenHelpWindow()->CurrentPage(), HelpTopicUrl(htRound));
  });
}

TEST_F(DialogBaseTest, HelpAnswersWhileTheDialogIsOpenAndStaysWhenItCloses) {
  // A QPointer becomes null if the help window is deleted, which lets the checks after the
  // dialog's destruction tell that the window survived.
  QPointer<THelpWindow> Help;
  Run([&Help](TTwoFieldForm& D) {
    D.HelpBtn()->click();
    Help = OpenHelpWindow();
    ASSERT_FALSE(Help.isNull());
    // The modal dialog does not shut the help off from the mouse.
    QToolButton* Contents = nullptr;
    for (auto* B : Help->findChildren<QToolButton*>())
      if (B->defaultAction() && B->defaultAction()->text() == QStringLiteral("&Contents"))
        Contents = B;
    // The click point is Contents' centre mapped into the help window's coordinates.
    ASSERT_NE(Contents, nullptr);
    // Through the window, as the desktop delivers it, so that a window the
    // dialog blocks would not see it.
    QTest::mouseClick(Help->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      Contents->mapTo(Help.data(), Contents->rect().center()));
    EXPECT_TRUE(Help->CurrentPage().path().endsWith(QStringLiteral("/index.html")))
        << Help->CurrentPage().toString().toStdString();
    D.reject();
  });
  FDialog.reset();
  // Lets pending events run after the dialog's destruction before the help window is checked.
  QApplication::processEvents();
  ASSERT_FALSE(Help.isNull());
  EXPECT_TRUE(Help->isVisible());
  // The help window outlives the dialog, so the test deletes it itself.
  delete Help.data();
}

}  // namespace
