#pragma once
// The About box: the program's version, release date and copyright notice,
// the executable's folder and the application data folder, which it opens
// in the desktop's file manager on request.

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QKeyEvent;
class TAppMessageHookPause;

// The program's own texts, kept together so that a release changes only
// them.
QString AppVersionText();
QString AppReleaseDateText();
QString AppCopyrightText();

class TAboutForm : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutForm(QWidget* Parent = nullptr);
  ~TAboutForm() override;

  QLabel* HeaderLbl() const { return FHeaderLbl; }
  QLabel* AppDataLbl() const { return FAppDataLbl; }
  QLabel* ReleaseLbl() const { return FReleaseLbl; }
  QLabel* CopyrightLbl() const { return FCopyrightLbl; }
  QLabel* ExeLbl() const { return FExeLbl; }
  QLabel* DataLbl() const { return FDataLbl; }
  QPushButton* GotoBtn() const { return FGotoBtn; }
  QPushButton* OkBtn() const { return FOkBtn; }

  // Opens the application data folder with the desktop's file manager; a
  // desktop that does not answer is told to the user.
  void GotoBtnClick();
  // How a folder is shown; true when the desktop answered. The desktop's
  // file manager unless replaced.
  std::function<bool(const QString& Folder)> OpenFolder;

 protected:
  void keyPressEvent(QKeyEvent* Event) override;

 private:
  void FormCreate();
  void UpdatePreferences();
  void UpdateLayout();

  // Enter is not redirected while the box is open.
  std::unique_ptr<TAppMessageHookPause> FHookPause;
  QFrame* FHeaderPanel = nullptr;
  QLabel* FMsgImage = nullptr;
  QLabel* FHeaderLbl = nullptr;
  QFrame* FBodyPanel = nullptr;
  QLabel* FAppDataLbl = nullptr;
  QLabel* FReleaseLbl = nullptr;
  QLabel* FCopyrightLbl = nullptr;
  QLabel* FExeLbl = nullptr;
  QLabel* FDataLbl = nullptr;
  QPushButton* FGotoBtn = nullptr;
  QPushButton* FOkBtn = nullptr;
};

// Shows the About box modally with the application title as its caption.
void ShowAbout(QWidget* Parent);
