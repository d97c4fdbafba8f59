// The About box: its texts, its keys and opening the data folder.

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "AppTest.h"
#include "Dlg.About.h"
#include "General.DS.h"
#include "General.Dlg.Msg.h"

namespace {

class About : public AppTest {};

TEST_F(About, ShowsVersionFoldersAndClosesWithEnter) {
  // Seen records that the handler given to OnNextModal actually ran; without it, a box that never
  // opened would pass every check silently.
  bool Seen = false;
  OnNextModal([&](QWidget* Modal) {
    auto* Form = qobject_cast<TAboutForm*>(Modal);
    ASSERT_NE(Form, nullptr);
    Seen = true;
    EXPECT_EQ(Form->windowTitle(), ApplicationTitle());
    EXPECT_EQ(Form->AppDataLbl()->text(), QStringLiteral("Abacant v10.2"));
    EXPECT_TRUE(Form->ReleaseLbl()->text().startsWith(QStringLiteral("Release Date: ")));
    EXPECT_FALSE(Form->CopyrightLbl()->text().isEmpty());
    EXPECT_EQ(Form->ExeLbl()->text(), QStringLiteral("Executable Folder: ") +
                                          QDir::toNativeSeparators(FFolders.AppFolder()));
    EXPECT_EQ(Form->DataLbl()->text(), QStringLiteral("Application Data Folder: ") +
                                           QDir::toNativeSeparators(FFolders.DataFolder()));
    // Every text fits in the box.
    for (QLabel* Label : {Form->ExeLbl(), Form->DataLbl(), Form->CopyrightLbl()})
      EXPECT_LE(Label->geometry().right(), Form->width());
    QTest::keyClick(Form->GotoBtn(), Qt::Key_Return);
  });
  // Paper lines are snapshot before opening, so any line added by the Return key would show up as
  // a difference.
  const QStringList Before = Lines();
  Item("About1")->trigger();
  EXPECT_TRUE(Seen);
  // Enter closed the box and did not reach the calculator's Equals.
  EXPECT_EQ(Lines(), Before);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(About, OpensFromTheKeyboardThroughTheInfoMenu) {
  QString Title;
  OnNextModal([&Title](QWidget* Modal) {
    Title = Modal->objectName();
    QTest::keyClick(Modal, Qt::Key_Escape);
  });
  Press(Qt::Key_I, Qt::AltModifier);
  // QTRY_VERIFY polls, because the menu opens through the event loop rather than inside Press.
  QTRY_VERIFY(Form().InfoPM()->isVisible());
  QTest::keyClick(Form().InfoPM(), Qt::Key_A);
  // QTRY_COMPARE waits until the modal handler has stored the dialog's object name.
  QTRY_COMPARE(Title, QStringLiteral("AboutForm"));
}

TEST_F(About, OpensTheDataFolderOrSaysWhyNot) {
  TAboutForm Form(FForm.get());
  QString Opened;
  // OpenFolder is replaced, so no real file manager starts. It reports success by returning true.
  Form.OpenFolder = [&](const QString& Folder) {
    Opened = Folder;
    return true;
  };
  Form.GotoBtn()->click();
  EXPECT_EQ(Opened, GeneralData().DataFolder);

  // A desktop without a file manager: the user is told, with the folder.
  Form.OpenFolder = [](const QString&) { return false; };
  QString Told;
  OnNextModal([&](QWidget* Modal) {
    if (auto* Msg = qobject_cast<TMsgFormBase*>(Modal)) {
      Told = Msg->BodyLbl()->text();
      Msg->OkBtn()->click();
    }
  });
  Form.GotoBtn()->click();
  EXPECT_TRUE(Told.contains(QStringLiteral("file manager"))) << Told.toStdString();
  // The message must give the folder in native separators, the form the user would type it in.
  EXPECT_TRUE(Told.contains(QDir::toNativeSeparators(GeneralData().DataFolder)));
}

}  // namespace
