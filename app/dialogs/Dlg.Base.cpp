#include "Dlg.Base.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "General.Application.h"
#include "General.DM.h"
#include "General.Preferences.h"
#include "NVX.VCL.Edits.h"
#include "Platform.Help.h"
#include "Platform.Hints.h"

namespace {

bool IsEnter(int Key) {
  return Key == Qt::Key_Return || Key == Qt::Key_Enter;
}

}  // namespace

TToolDialog::TToolDialog(TGeneralDM& DM, const QString& Caption, int HelpTopic, QWidget* Parent)
    : QDialog(Parent), FDM(DM), FHelpTopic(HelpTopic) {
  setWindowTitle(Caption);
  SetHelpTopic(this, HelpTopic);
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->setSpacing(0);
  Layout->setSizeConstraint(QLayout::SetFixedSize);

  FToolBar = new QWidget(this);
  FToolBar->setObjectName(QStringLiteral("ToolBar"));
  FToolLayout = new QHBoxLayout(FToolBar);
  FToolLayout->setContentsMargins(6, 4, 6, 4);
  FToolLayout->setSpacing(2);
  Layout->addWidget(FToolBar);

  FMainPanel = new QFrame(this);
  FMainPanel->setObjectName(QStringLiteral("MainPanel"));
  FMainPanel->setFrameShape(QFrame::StyledPanel);
  Layout->addWidget(FMainPanel);

  FClearBtn = NewButton("ClearBtn", QStringLiteral("Clear"),
                        QStringLiteral("<b>Clears</b> all the fields.<br>ShortCut: [Alt-L]"));
  FUpdateBtn = NewButton("UpdateBtn", QStringLiteral("Update"),
                         QStringLiteral("<b>Updates</b> the Values.<br>ShortCut: [Alt-U]"));
  FHelpBtn = NewButton("HelpBtn", QStringLiteral("Help"), QStringLiteral("Open <b>Help.</b>"));
  FExitBtn = NewButton(
      "ExitBtn", QStringLiteral("Transfer"),
      QStringLiteral("<b>Compute</b> expression<br>and transfer value.<br>ShortCut: [Enter]"));
  FCancelBtn = NewButton(
      "CancelBtn", QStringLiteral("Cancel"),
      QStringLiteral("<b>Cancel</b> - no changes<br>applied - and exit.<br>ShortCut: [Esc]"));
  FToolLayout->addStretch(1);
  connect(FClearBtn, &QToolButton::clicked, this, [this] { Run([this] { ClearBtnClick(); }); });
  connect(FUpdateBtn, &QToolButton::clicked, this, [this] {
    Run([this] {
      CommitFocusedEdit();
      UpdateBtnClick();
    });
  });
  connect(FHelpBtn, &QToolButton::clicked, this, [this] { Run([this] { HelpBtnClick(); }); });
  connect(FExitBtn, &QToolButton::clicked, this, [this] { Run([this] { ExitBtnClick(); }); });
  connect(FCancelBtn, &QToolButton::clicked, this, [this] { Run([this] { CancelBtnClick(); }); });
  AddShortcut(Qt::Key_L, FClearBtn);
  AddShortcut(Qt::Key_U, FUpdateBtn);
  FormCreate();
}

TToolDialog::~TToolDialog() {
  FormDestroy();
}

QToolButton* TToolDialog::NewButton(const char* Name, const QString& Caption, const QString& Hint) {
  auto* Button = new QToolButton(FToolBar);
  Button->setObjectName(QString::fromLatin1(Name));
  Button->setText(Caption);
  Button->setAutoRaise(true);
  Button->setFocusPolicy(Qt::TabFocus);
  FToolLayout->addWidget(Button);
  FHints.emplace_back(Button, Hint);
  ApplyHint(Button, Hint);
  return Button;
}

void TToolDialog::AddShortcut(Qt::Key AltKey, QToolButton* Button) {
  auto* Shortcut = new QShortcut(QKeySequence(Qt::ALT | AltKey), this);
  Shortcut->setContext(Qt::WindowShortcut);
  connect(Shortcut, &QShortcut::activated, Button, [Button] {
    if (Button->isEnabled()) Button->click();
  });
}

QToolButton* TToolDialog::AddToolButton(const char* Name, const QString& Caption,
                                        const QString& Hint, Qt::Key AltKey,
                                        std::function<void()> Handler) {
  QToolButton* Button = NewButton(Name, Caption, Hint);
  // Extra buttons stand before Update.
  FToolLayout->removeWidget(Button);
  FToolLayout->insertWidget(FToolLayout->indexOf(FUpdateBtn), Button);
  connect(Button, &QToolButton::clicked, this, [this, Handler = std::move(Handler)] {
    Run([this, &Handler] {
      CommitFocusedEdit();
      Handler();
    });
  });
  AddShortcut(AltKey, Button);
  return Button;
}

void TToolDialog::BindEdit(TNVXBaseEdit* Edit) {
  Edit->SetFormatter(&FDM.DefFormatter());
  Edit->SetUICtrl(&FDM.DefUICtrl());
  Edit->SetStoreValue(false);
}

void TToolDialog::SetHint(QWidget* Widget, const QString& Hint) {
  FHints.emplace_back(Widget, Hint);
  ApplyHint(Widget, Hint);
}

void TToolDialog::SetExitCaption(const QString& Caption) {
  FExitBtn->setText(Caption);
}

QGroupBox* TToolDialog::NewReturnGroup(const QStringList& Items) {
  auto* Group = new QGroupBox(QStringLiteral("Return Value"), FMainPanel);
  Group->setObjectName(QStringLiteral("ReturnRG"));
  auto* Layout = new QVBoxLayout(Group);
  for (const QString& Item : Items) Layout->addWidget(new QRadioButton(Item, Group));
  SetItemIndex(Group, 0);
  SetHint(Group, QStringLiteral("Choose which Float to Return"));
  Group->adjustSize();
  return Group;
}

int TToolDialog::ItemIndex(const QGroupBox* Group) {
  const auto Buttons = Group->findChildren<QRadioButton*>();
  for (int I = 0; I < Buttons.size(); ++I)
    if (Buttons[I]->isChecked()) return I;
  return -1;
}

void TToolDialog::SetItemIndex(QGroupBox* Group, int Index) {
  const auto Buttons = Group->findChildren<QRadioButton*>();
  if (Index >= 0 && Index < Buttons.size()) Buttons[Index]->setChecked(true);
}

void TToolDialog::Run(const std::function<void()>& Handler) {
  Guard(Handler);
}

void TToolDialog::FitClient(int ClientWidth, int PanelHeight) {
  const int Width = std::max(ClientWidth, FToolBar->sizeHint().width());
  FMainPanel->setFixedSize(Width, PanelHeight);
}

void TToolDialog::FitField(QWidget* Field, int Width) {
  Field->resize(Width, Field->sizeHint().height());
}

int TToolDialog::CaptionWidth(const QWidget* Label) {
  return Label->sizeHint().width();
}

bool TToolDialog::Execute() {
  UpdateForm();
  // The window manager takes the stay-on-top state with the window; set it
  // before the window exists rather than re-creating it later.
  setWindowFlag(Qt::WindowStaysOnTopHint, Preferences().StayOnTop);
  return exec() == QDialog::Accepted;
}

// --- The pattern's form events ------------------------------------------------

void TToolDialog::FormCreate() {
  FFirst = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  FCursorBusy = true;
  // Enter anywhere in the dialog is Transfer; the main window's hook comes
  // back when the dialog goes.
  FSavedHook = AppMessageHook();
  SetAppMessageHook([this](QKeyEvent* Event) { return AppMessage(Event); });
}

void TToolDialog::FormActivate() {
  if (!FFirst) return;
  if (FCursorBusy) {
    QApplication::restoreOverrideCursor();
    FCursorBusy = false;
  }
  FFirst = false;
  SetWindowState();
  UpdateForm();
  SetTabOrder();
  if (FFirstField) {
    FFirstField->setFocus(Qt::TabFocusReason);
    if (auto* Edit = qobject_cast<QLineEdit*>(FFirstField)) Edit->selectAll();
  }
}

void TToolDialog::FormCloseQuery() {
  // Leaving the focused edit commits it and runs its exit handler before
  // the caller reads the controls.
  if (auto* Edit = qobject_cast<TNVXBaseEdit*>(focusWidget())) Edit->DoExit();
  FExitBtn->setFocus(Qt::OtherFocusReason);
}

void TToolDialog::FormDestroy() {
  if (FCursorBusy) {
    QApplication::restoreOverrideCursor();
    FCursorBusy = false;
  }
  SetAppMessageHook(std::move(FSavedHook));
}

void TToolDialog::SetWindowState() {
  if (!isVisible()) return;
  const bool OnTop = Preferences().StayOnTop;
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == OnTop) return;
  // Changing the flag re-creates the window, which would end the modal
  // loop: the state is given before showing (Execute); here it is only
  // brought in line for a dialog shown some other way.
  if (isModal()) return;
  setWindowFlag(Qt::WindowStaysOnTopHint, OnTop);
  show();
}

void TToolDialog::UpdatePreferences() {
  const bool ShowHints = Preferences().HintState != 0;
  for (const auto& [Widget, Hint] : FHints)
    Widget->setToolTip(ShowHints ? HintToolTip(Hint) : QString());
  QFont Font(Preferences().Font);
  Font.setPointSize(std::max(1, Preferences().FontSize));
  setFont(Font);
  FMainPanel->setFont(Font);
  UpdateLayout();
}

void TToolDialog::HelpBtnClick() {
  // The button does what F1 does.
  ShowContextHelp(this);
}

void TToolDialog::CommitFocusedEdit() {
  // A tool button takes no focus, so what was typed into the focused field
  // is committed here; without it the button would work on the old value
  // and the typing would be lost. An error (out of bounds) stops the button.
  if (auto* Edit = qobject_cast<TNVXBaseEdit*>(focusWidget())) Edit->CommitInPlace();
}

void TToolDialog::ExitBtnClick() {
  if (auto* Edit = qobject_cast<TNVXBaseEdit*>(focusWidget())) Edit->DoExit();
  ValidateTransfer();
  accept();
}

void TToolDialog::CancelBtnClick() {
  reject();
}

void TToolDialog::done(int Result) {
  // Closing is never refused; after Transfer the focused edit has already
  // committed (an error there keeps the dialog open before we get here).
  if (Result == QDialog::Accepted) Guard([this] { FormCloseQuery(); });
  QDialog::done(Result);
}

void TToolDialog::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  Run([this] { FormActivate(); });
}

void TToolDialog::keyPressEvent(QKeyEvent* Event) {
  const int Key = Event->key();
  const Qt::KeyboardModifiers Mods =
      Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  if (IsEnter(Key) && Mods == Qt::NoModifier) {
    FExitBtn->click();
  } else if (Key == Qt::Key_Escape && Mods == Qt::NoModifier) {
    FCancelBtn->click();
  } else if (Key == Qt::Key_F1 && Mods == Qt::NoModifier) {
    FHelpBtn->click();
  } else {
    QDialog::keyPressEvent(Event);
    return;
  }
  Event->accept();
}

bool TToolDialog::AppMessage(QKeyEvent* Event) {
  if (!IsEnter(Event->key()) || !isVisible()) return false;
  // Only while this dialog is the window in front: a message box or a
  // menu over it keeps its own Enter.
  if (QApplication::activePopupWidget()) return false;
  QWidget* Modal = QApplication::activeModalWidget();
  if (Modal && Modal != this) return false;
  QWidget* Active = QApplication::activeWindow();
  if (Active && Active != this) return false;
  if ((Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) !=
      Qt::NoModifier)
    return false;
  FExitBtn->click();
  return true;
}

void TToolDialog::SetTabOrder() {
  // The value fields top to bottom, then the panel's other controls (the
  // choice of what to return), then the toolbar from left to right.
  std::vector<QWidget*> Fields, Others;
  // Only widgets of this window: the list of a combo box is a window of
  // its own, and Qt refuses a tab order across windows.
  for (QWidget* W : FMainPanel->findChildren<QWidget*>())
    if ((W->focusPolicy() & Qt::TabFocus) && W->window() == this)
      (qobject_cast<TNVXBaseEdit*>(W) ? Fields : Others).push_back(W);
  auto ByPlace = [](QWidget* A, QWidget* B) {
    const QPoint PA = A->mapTo(A->window(), QPoint(0, 0));
    const QPoint PB = B->mapTo(B->window(), QPoint(0, 0));
    return PA.y() != PB.y() ? PA.y() < PB.y() : PA.x() < PB.x();
  };
  std::stable_sort(Fields.begin(), Fields.end(), ByPlace);
  std::stable_sort(Others.begin(), Others.end(), ByPlace);
  std::vector<QWidget*> Chain = Fields;
  Chain.insert(Chain.end(), Others.begin(), Others.end());
  for (int I = 0; I < FToolLayout->count(); ++I)
    if (QWidget* W = FToolLayout->itemAt(I)->widget()) Chain.push_back(W);
  for (std::size_t I = 1; I < Chain.size(); ++I) setTabOrder(Chain[I - 1], Chain[I]);
}
