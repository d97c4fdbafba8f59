// The paper comments dialog and the Y key.

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "AppTest.h"
#include "Dlg.Comments.h"
#include "General.DS.h"
#include "NVX.Calendar.Globals.h"
#include "NVX.Calendar.YMD.h"
#include "NVX.Calculator.Engine.h"

namespace {

class CommentsDialog : public AppTest {
 protected:
  // Opens the dialog with Y; Script runs while it is open.
  void OpenWithY(const std::function<void(TCommentForm&)>& Script) {
    bool Opened = false;
    // Opened proves the Y key really brought up a TCommentForm.
    OnNextModal([&](QWidget* Modal) {
      auto* Form = qobject_cast<TCommentForm*>(Modal);
      ASSERT_NE(Form, nullptr);
      Opened = true;
      // Waits until the dialog is active, so the script's key clicks reach it.
      QTRY_VERIFY(Form->isActiveWindow());
      Script(*Form);
      // A script that did not close the dialog gets it rejected here, so the dialog never stays
      // open past the script.
      if (Form->isVisible()) Form->reject();
    });
    Type(QStringLiteral("y"));
    EXPECT_TRUE(Opened);
  }
  QString Divider() {
    // The calculator's own divider line, as All Clear writes it.
    Engine().PaperLine();
    return LastLine();
  }
};

TEST_F(CommentsDialog, StartsWithTheLoginNameAndOnlyTheTickedEditsEnabled) {
  OpenWithY([](TCommentForm& F) {
    EXPECT_EQ(F.windowTitle(), QStringLiteral("Add Comment"));
    EXPECT_EQ(F.ExitBtn()->text(), QStringLiteral("Done"));
    EXPECT_EQ(F.Author()->text(), QStringLiteral("tester"));
    EXPECT_FALSE(F.Title()->isEnabled());
    EXPECT_FALSE(F.Author()->isEnabled());
    // The first focus is on TitleCB, and ticking it with Space enables the Title edit it controls.
    EXPECT_EQ(F.focusWidget(), F.TitleCB());
    QTest::keyClick(F.TitleCB(), Qt::Key_Space);
    EXPECT_TRUE(F.Title()->isEnabled());
  });
}

TEST_F(CommentsDialog, DoneWritesTheChosenPartsInOrderThenTheDivider) {
  const QString Line = Divider();
  OpenWithY([](TCommentForm& F) {
    F.TitleCB()->setChecked(true);
    F.Title()->setText(QStringLiteral("Budget 2027"));
    F.AuthorCB()->setChecked(true);
    F.Author()->setText(QStringLiteral("Ann"));
    // The second time-stamp option; the expected lines and the stored TimeStampType of 1 show that
    // it writes today's date.
    F.TimeStampRG()->findChildren<QRadioButton*>().at(1)->setChecked(true);
    F.DividerCB()->setChecked(true);
    // Return inside the Title edit finishes the dialog as Done.
    QTest::keyClick(F.Title(), Qt::Key_Return);
  });
  const QString Today =
      DateToText(SystemClock().Now(), FormatSettings(), TNVXDateStrings::Defaults(), false, false);
  const QStringList L = Lines();
  // Title, author, date and divider must be the last four lines, in that order.
  EXPECT_EQ(L.mid(L.size() - 4),
            (QStringList{QStringLiteral("Budget 2027"), QStringLiteral("Ann"), Today, Line}));
  // The choices and the edited author are kept for the next time.
  const TPaperComments& Kept = GeneralData().PaperComments;
  EXPECT_EQ(Kept.Author, QStringLiteral("Ann"));
  EXPECT_EQ(Kept.TimeStampType, 1);
  // Reopening shows the stored author and ticks, and Title is enabled because its box is ticked.
  OpenWithY([](TCommentForm& F) {
    EXPECT_EQ(F.Author()->text(), QStringLiteral("Ann"));
    EXPECT_TRUE(F.AuthorCB()->isChecked());
    EXPECT_TRUE(F.Title()->isEnabled());
  });
}

TEST_F(CommentsDialog, ADividerAloneAddsJustTheDivider) {
  const QString Line = Divider();
  // The marker line makes it possible to prove that exactly one line, the divider, follows.
  Form().AddPaperLine(QStringLiteral("marker"));
  OpenWithY([](TCommentForm& F) {
    // Alt+L triggers clearing: only the divider stays ticked, the author is emptied, and focus
    // lands on ClearBtn.
    QTest::keyClick(&F, Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(F.DividerCB()->isChecked());
    EXPECT_FALSE(F.TitleCB()->isChecked());
    EXPECT_TRUE(F.Author()->text().isEmpty());
    EXPECT_EQ(F.focusWidget(), F.ClearBtn());
    // Return on the focused clear button still ends the dialog, and the lines checked below show
    // the divider was written.
    QTest::keyClick(F.focusWidget(), Qt::Key_Return);
  });
  const QStringList L = Lines();
  EXPECT_EQ(L.mid(L.size() - 2), (QStringList{QStringLiteral("marker"), Line}));
}

TEST_F(CommentsDialog, CancelAddsNothingAndKeepsThePreviousChoices) {
  const QStringList Before = Lines();
  OpenWithY([](TCommentForm& F) {
    F.TitleCB()->setChecked(true);
    F.Author()->setText(QStringLiteral("Someone"));
    QTest::keyClick(&F, Qt::Key_Escape);
  });
  EXPECT_EQ(Lines(), Before);
  // After Escape, neither the ticked title nor the typed author reaches the stored choices.
  EXPECT_FALSE(GeneralData().PaperComments.UseTitle);
  EXPECT_EQ(GeneralData().PaperComments.Author, QStringLiteral("tester"));
}

}  // namespace
