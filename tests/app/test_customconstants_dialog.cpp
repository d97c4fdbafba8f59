// The custom constants dialog and the Custom submenu's "&Configure...".

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>

#include "AppTest.h"
#include "Dlg.CustomConstants.h"
#include "General.CustomConstants.h"
#include "General.DS.h"
#include "General.Dlg.Msg.h"
#include "NVX.Calculator.Engine.h"
#include "Platform.Help.h"
#include "Platform.HelpWindow.h"

namespace {

class CustomConstantsDialog : public AppTest {
 protected:
  // The constants file lives in the data folder, the same file LoadCustomConstants reads back
  // below.
  QString FileName() const { return FFolders.DataFolder() + QStringLiteral("customconsts.cfg"); }
  QStringList MenuCaptions() const {
    QStringList Captions;
    for (QAction* Item : FForm->CustomPM()->actions())
      if (!Item->isSeparator()) Captions << Item->text();
    return Captions;
  }
  // Chooses "&Configure..." and runs Script on the dialog while it is open.
  void Configure(const std::function<void(TCustomConstantsForm&)>& Script) {
    bool Opened = false;
    // Checks run inside the modal handler; Opened confirms the dialog appeared, and a dialog still
    // open afterwards is rejected.
    OnNextModal([&](QWidget* Modal) {
      auto* Form = qobject_cast<TCustomConstantsForm*>(Modal);
      ASSERT_NE(Form, nullptr);
      Opened = true;
      QTRY_VERIFY(Form->isActiveWindow());
      Script(*Form);
      if (Form->isVisible()) Form->reject();
    });
    Item("Configure1")->trigger();
    EXPECT_TRUE(Opened);
  }
  static void SetCell(TCustomConstantsForm& F, int Row, int Column, const QString& Text) {
    // Sets the cell's item text directly, bypassing the editor, so the cell must already hold an
    // item; the dialog fills its rows.
    F.ValueList()->item(Row, Column)->setText(Text);
  }
  // Answers the next message box and keeps its text.
  void AnswerBox(QString& Text) {
    // Text is captured by reference and must outlive the box. The handler also presses OK, so the
    // flow that raised the box can continue.
    OnNextModal([&Text](QWidget* Modal) {
      if (auto* Box = qobject_cast<TMsgFormBase*>(Modal)) {
        Text = Box->BodyLbl()->text();
        Box->OkBtn()->click();
      }
    });
  }
};

TEST_F(CustomConstantsDialog, DoneSavesTheFileAndListsTheNewConstant) {
  Configure([](TCustomConstantsForm& F) {
    EXPECT_EQ(F.windowTitle(), QStringLiteral("Define Custom Constants"));
    EXPECT_EQ(F.ExitBtn()->text(), QStringLiteral("Done"));
    EXPECT_EQ(F.focusWidget(), F.ValueList());
    // There are ten rows whether or not constants were defined, matching the ten stored entries.
    ASSERT_EQ(F.ValueList()->rowCount(), 10);
    SetCell(F, 1, 0, QStringLiteral("Speed"));
    SetCell(F, 1, 1, QStringLiteral("1,000.5"));
    // Return on the table itself, with no editor open, finishes the dialog as Done.
    QTest::keyClick(F.ValueList(), Qt::Key_Return);
  });
  // The value is stored as typed, thousands separator included, in "name=value" form.
  EXPECT_EQ(GeneralData().CustomConstants.at(1), QStringLiteral("Speed=1,000.5"));
  // The saved file reads back to exactly the stored list, so Done wrote every row.
  EXPECT_EQ(LoadCustomConstants(FileName()), GeneralData().CustomConstants);
  EXPECT_EQ(MenuCaptions(),
            (QStringList{QStringLiteral("Speed"), QStringLiteral("&Configure...")}));
  // The new constant is the first action and enters 1000.5 when triggered.
  FForm->CustomPM()->actions().at(0)->trigger();
  EXPECT_EQ(Engine().AsFloat(), 1000.5L);
}

TEST_F(CustomConstantsDialog, EnterInAnOpenCellKeepsWhatWasTyped) {
  Configure([](TCustomConstantsForm& F) {
    F.ValueList()->setCurrentCell(0, 1);
    // The first key opens the cell's editor, which then has the focus.
    for (const QChar Ch : QStringLiteral("42"))
      QTest::keyClick(QApplication::focusWidget(), Ch.toLatin1());
    // Focus has moved into the cell editor, which shows that typing opened the cell.
    EXPECT_NE(QApplication::focusWidget(), F.ValueList());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  // The typed 42 was committed before Done, and the row's placeholder name Constant 1 is kept.
  EXPECT_EQ(GeneralData().CustomConstants.at(0), QStringLiteral("Constant 1=42"));
  EXPECT_EQ(MenuCaptions(),
            (QStringList{QStringLiteral("Constant 1"), QStringLiteral("&Configure...")}));
}

TEST_F(CustomConstantsDialog, ClearThenDoneStoresTenPlaceholders) {
  GeneralData().CustomConstants[0] = QStringLiteral("Speed=3");
  // The menu is rebuilt first so Speed is listed, and the empty menu afterwards shows that Clear
  // took effect.
  FForm->BuildCustomConstantsMenu();
  Configure([](TCustomConstantsForm& F) {
    QTest::keyClick(&F, Qt::Key_L, Qt::AltModifier);
    F.ExitBtn()->click();
  });
  QStringList Expected;
  // Clear restores each row to "Constant N=0", for N from 1 to 10.
  for (int N = 1; N <= 10; ++N) Expected << QStringLiteral("Constant %1=0").arg(N);
  EXPECT_EQ(GeneralData().CustomConstants, Expected);
  EXPECT_EQ(LoadCustomConstants(FileName()), Expected);
  // Every entry is zero after Clear, so the menu holds only the Configure item.
  EXPECT_EQ(MenuCaptions(), QStringList{QStringLiteral("&Configure...")});
}

TEST_F(CustomConstantsDialog, CancelAfterEditingLeavesMenuAndFileAlone) {
  Configure([](TCustomConstantsForm& F) {
    SetCell(F, 0, 1, QStringLiteral("5"));
    F.CancelBtn()->click();
  });
  // Cancel leaves no file behind and keeps the stored placeholder and the menu as they were.
  EXPECT_FALSE(QFile::exists(FileName()));
  EXPECT_EQ(GeneralData().CustomConstants.at(0), QStringLiteral("Constant 1=0"));
  EXPECT_EQ(MenuCaptions(), QStringList{QStringLiteral("&Configure...")});
}

TEST_F(CustomConstantsDialog, ARenameToAUsedNameIsRefused) {
  QString Told;
  Configure([&](TCustomConstantsForm& F) {
    AnswerBox(Told);
    // "constant 1" differs only in case from row 0's name, and it is still refused.
    SetCell(F, 2, 0, QStringLiteral("constant 1"));
    // Waits until the message box has been answered and its text recorded.
    QTRY_VERIFY(!Told.isEmpty());
    // The row keeps its name.
    EXPECT_EQ(F.ValueList()->item(2, 0)->text(), QStringLiteral("Constant 3"));
    F.CancelBtn()->click();
  });
  EXPECT_TRUE(Told.contains(QStringLiteral("constant 1"))) << Told.toStdString();
}

TEST_F(CustomConstantsDialog, AFailedWriteIsReportedAndChangesNothing) {
  // A folder where the file should be: it cannot be replaced.
  ASSERT_TRUE(QDir().mkpath(FileName()));
  QString Told;
  Configure([&](TCustomConstantsForm& F) {
    SetCell(F, 0, 1, QStringLiteral("5"));
    AnswerBox(Told);
    F.ExitBtn()->click();
    QTRY_VERIFY(!Told.isEmpty());
    // The dialog stays open with what was typed.
    EXPECT_TRUE(F.isVisible());
    EXPECT_EQ(F.ValueList()->item(0, 1)->text(), QStringLiteral("5"));
    F.CancelBtn()->click();
  });
  // The message names the file that could not be written.
  EXPECT_TRUE(Told.contains(QStringLiteral("customconsts.cfg"))) << Told.toStdString();
  EXPECT_EQ(GeneralData().CustomConstants.at(0), QStringLiteral("Constant 1=0"));
  EXPECT_EQ(MenuCaptions(), QStringList{QStringLiteral("&Configure...")});
}

TEST_F(CustomConstantsDialog, OpensFromTheKeyboardThroughTheConstantsMenu) {
  QString Title;
  OnNextModal([&Title](QWidget* Modal) {
    Title = Modal->windowTitle();
    QTest::keyClick(Modal, Qt::Key_Escape);
  });
  Press(Qt::Key_K, Qt::AltModifier);
  QTRY_VERIFY(FForm->ConstantsPM()->isVisible());
  // Alt+K opens Constants, C opens its Custom submenu, and C again chooses Configure.
  QTest::keyClick(FForm->ConstantsPM(), Qt::Key_C);
  QTRY_VERIFY(FForm->CustomPM()->isVisible());
  QTest::keyClick(FForm->CustomPM(), Qt::Key_C);
  QTRY_COMPARE(Title, QStringLiteral("Define Custom Constants"));
}

TEST_F(CustomConstantsDialog, F1InTheCustomSubmenuOpensItsPages) {
  const auto HelpPage = []() -> QUrl {
    // Returns the page of the first visible help window, or an empty URL when none is open.
    for (QWidget* W : QApplication::topLevelWidgets())
      if (auto* Help = qobject_cast<THelpWindow*>(W); Help && Help->isVisible())
        return Help->CurrentPage();
    return QUrl();
  };
  QMenu* Menu = FForm->CustomPM();
  Menu->popup(QPoint(10, 10));
  QTRY_VERIFY(Menu->isVisible());
  QTest::keyClick(Menu, Qt::Key_F1);
  // F1 with no item active closes the menu and shows the help page for the submenu itself.
  EXPECT_FALSE(Menu->isVisible());
  EXPECT_EQ(HelpPage(), HelpTopicUrl(htCustomConstantsMenu));

  Menu->popup(QPoint(10, 10));
  QTRY_VERIFY(Menu->isVisible());
  // With Configure active, F1 shows that item's own page instead, and the last check confirms the
  // two pages differ.
  Menu->setActiveAction(Item("Configure1"));
  QTest::keyClick(Menu, Qt::Key_F1);
  EXPECT_EQ(HelpPage(), HelpTopicUrl(htConfigureConstants));
  EXPECT_NE(HelpTopicUrl(htConfigureConstants), HelpTopicUrl(htCustomConstantsMenu));
}

}  // namespace
