#pragma once
// The base of every tool dialog: a modal window made for one use, with a
// toolbar above a main panel that holds the value controls.
//
// How to write a dialog on it:
//
//   class TMyForm : public TToolDialog {
//    public:
//     TMyForm(TGeneralDM& DM, QWidget* Parent)
//         : TToolDialog(DM, QStringLiteral("My Caption"), htMyTopic, Parent) {
//       // Extra buttons go before Update, in the order they are added:
//       AddToolButton("InvertBtn", QStringLiteral("Invert"), Hint, Qt::Key_I,
//                     [this] { InvertBtnClick(); });
//       // Value controls are children of MainPanel(), bound to the shared
//       // formatter and UI settings with BindEdit(); the one given to
//       // SetFirstField gets the focus (text selected) when the dialog opens.
//       // Tab runs through the panel's fields top to bottom, then the toolbar.
//       FValue = new TNVXLabeledFloatEdit(MainPanel());
//       FValue->SetCaption(QStringLiteral("Value:"));
//       BindEdit(FValue);
//       FValue->OnExit = [this](TNVXBaseEdit*) { UpdateViews(); };
//       SetFirstField(FValue);
//     }
//    protected:
//     void ClearBtnClick() override;    // Alt+L
//     void UpdateBtnClick() override;   // Alt+U
//     void UpdateLayout() override;     // place the controls, then FitClient
//   };
//
//   // The entry operation: the unique_ptr frees the dialog in every case,
//   // also when an error escapes.
//   auto Form = std::make_unique<TMyForm>(DM, Parent);
//   if (!Form->Execute()) return false;
//
// What the base does: the toolbar (Clear, extra buttons, Update, Help,
// Transfer or Done, Cancel) with its hints and Alt shortcuts; Enter,
// wherever the focus is, clicks Transfer, and Transfer first commits the
// focused edit (its bounds and exit handler run), so a value typed and
// confirmed with Enter reaches the caller; Esc and the close box cancel;
// F1 and Help open the dialog's help topic; the window stays on top when the
// "StayOnTop" preference is on; hints and fonts follow the preferences; the
// busy cursor shows until the first activation. An error raised by a
// handler goes to the application's error display and the dialog stays
// open with what it held.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "General.AppMessage.h"

class QGroupBox;
class QHBoxLayout;
class QFrame;
class QToolButton;
class QKeyEvent;
class TGeneralDM;
class TNVXBaseEdit;

class TToolDialog : public QDialog {
  Q_OBJECT
 public:
  TToolDialog(TGeneralDM& DM, const QString& Caption, int HelpTopic, QWidget* Parent = nullptr);
  ~TToolDialog() override;

  TGeneralDM& DM() const { return FDM; }
  int HelpTopic() const { return FHelpTopic; }

  // Shows the dialog modally; true when it was closed with Transfer.
  bool Execute();

  QWidget* ToolBar() const { return FToolBar; }
  QFrame* MainPanel() const { return FMainPanel; }
  QToolButton* ClearBtn() const { return FClearBtn; }
  QToolButton* UpdateBtn() const { return FUpdateBtn; }
  QToolButton* HelpBtn() const { return FHelpBtn; }
  QToolButton* ExitBtn() const { return FExitBtn; }
  QToolButton* CancelBtn() const { return FCancelBtn; }
  // True from creation until the first activation.
  bool First() const { return FFirst; }

  // --- The pattern's operations (each dialog has all of them) -------------
  // Makes the window topmost or not by the "StayOnTop" preference.
  void SetWindowState();
  // Applies the preferences; some dialogs do more.
  virtual void UpdateForm() { UpdatePreferences(); }
  // Hints, the form and main panel fonts, then UpdateLayout.
  virtual void UpdatePreferences();
  // Places the controls for the current font.
  virtual void UpdateLayout() {}
  virtual void ClearBtnClick() {}
  virtual void UpdateBtnClick() {}
  // Runs after the focused edit committed and before the dialog closes
  // with OK: an error raised here keeps the dialog open (a value the caller
  // could not read, say).
  virtual void ValidateTransfer() {}
  void HelpBtnClick();
  // Commits the focused edit, then closes with OK.
  void ExitBtnClick();
  void CancelBtnClick();
  // Commits what was typed into the focused field before a toolbar button
  // acts.
  void CommitFocusedEdit();

 protected:
  // A toolbar button placed before Update; Alt+Key clicks it.
  QToolButton* AddToolButton(const char* Name, const QString& Caption, const QString& Hint,
                             Qt::Key AltKey, std::function<void()> Handler);
  // Gives a value control the shared formatter and UI settings and, for a
  // labeled edit, its caption.
  void BindEdit(TNVXBaseEdit* Edit);
  void SetFirstField(QWidget* Field) { FFirstField = Field; }
  // A hint of the dialog's own controls; shown while the "Hint State"
  // preference allows hints.
  void SetHint(QWidget* Widget, const QString& Hint);
  void SetExitCaption(const QString& Caption);
  // A "Return Value" group of radio buttons in the main panel; the first
  // item is chosen.
  QGroupBox* NewReturnGroup(const QStringList& Items);
  // The chosen item of a group made by NewReturnGroup.
  static int ItemIndex(const QGroupBox* Group);
  static void SetItemIndex(QGroupBox* Group, int Index);
  // Runs a handler: an escaping error goes to the application's error
  // display and the dialog goes on.
  void Run(const std::function<void()>& Handler);
  // The layout rule shared by the dialogs: client size from the main panel's
  // content, the toolbar at least as wide as the window.
  void FitClient(int ClientWidth, int PanelHeight);
  // A field's size for the current font.
  static void FitField(QWidget* Field, int Width);
  // The width a caption label needs with the current font.
  static int CaptionWidth(const QWidget* Label);

  void FormCreate();
  void FormActivate();
  void FormCloseQuery();
  void FormDestroy();

  void showEvent(QShowEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void done(int Result) override;

 private:
  QToolButton* NewButton(const char* Name, const QString& Caption, const QString& Hint);
  void AddShortcut(Qt::Key AltKey, QToolButton* Button);
  bool AppMessage(QKeyEvent* Event);
  void SetTabOrder();

  TGeneralDM& FDM;
  int FHelpTopic;
  bool FFirst = true;
  bool FCursorBusy = false;
  TAppMessageEvent FSavedHook;
  QWidget* FFirstField = nullptr;
  QWidget* FToolBar = nullptr;
  QHBoxLayout* FToolLayout = nullptr;
  QFrame* FMainPanel = nullptr;
  QToolButton* FClearBtn = nullptr;
  QToolButton* FUpdateBtn = nullptr;
  QToolButton* FHelpBtn = nullptr;
  QToolButton* FExitBtn = nullptr;
  QToolButton* FCancelBtn = nullptr;
  std::vector<std::pair<QWidget*, QString>> FHints;
};
