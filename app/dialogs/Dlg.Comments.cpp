/*
 * Edits the parts of a paper comment block: a title and an author, each a check box with its edit,
 * a three-choice time stamp group and a divider box. SetComments pushes a TPaperComments record
 * into the controls and Comments reads one back out of them. ShowCommentsDialog loads the caller's
 * record, runs the dialog and copies the choices back only when Execute succeeds. ApplyEnabling
 * keeps each edit enabled only while its box is ticked, both on load and on every toggle.
 * UpdateLayout stacks the controls in one column and sizes the client area to fit them.
 */
#include "Dlg.Comments.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "Dlg.ControlHints.h"
#include "Platform.Help.h"

namespace {
// The column width including the two 4-pixel margins; the controls get 8 less, or more when the
// title box's caption needs it.
constexpr int BodyWidth = 320;
}  // namespace

TCommentForm::TCommentForm(TGeneralDM& DM, QWidget* Parent)
    : TToolDialog(DM, QStringLiteral("Add Comment"), htPaperComments, Parent) {
  setObjectName(QStringLiteral("CommentForm"));
  // Nothing is computed here, so Update is both hidden and disabled; the exit button, captioned
  // Done, confirms the choices.
  UpdateBtn()->hide();
  UpdateBtn()->setEnabled(false);
  SetExitCaption(QStringLiteral("Done"));
  QWidget* P = MainPanel();
  const auto NewCheck = [P](const char* Name, const QString& Caption) {
    auto* Box = new QCheckBox(Caption, P);
    Box->setObjectName(QString::fromLatin1(Name));
    return Box;
  };
  const auto NewEdit = [P](const char* Name) {
    auto* Edit = new QLineEdit(P);
    Edit->setObjectName(QString::fromLatin1(Name));
    return Edit;
  };
  FTitleCB = NewCheck("TitleCB", QStringLiteral("Include Title / Comment?"));
  FTitle = NewEdit("Title");
  FAuthorCB = NewCheck("AuthorCB", QStringLiteral("Include Author?"));
  FAuthor = NewEdit("Author");
  FTimeStampRG = new QGroupBox(QStringLiteral("Time Stamp"), P);
  FTimeStampRG->setObjectName(QStringLiteral("TimeStampRG"));
  auto* StampLayout = new QVBoxLayout(FTimeStampRG);
  FTimeStampGroup = new QButtonGroup(FTimeStampRG);
  // The ids run 0, 1, 2 in the order of the captions, and they are the TimeStampType values that
  // SetComments and Comments use.
  int Id = 0;
  for (const QString& Item :
       {QStringLiteral("No Time Stamp"), QStringLiteral("Date Only Time Stamp"),
        QStringLiteral("Full Time Stamp")}) {
    auto* Button = new QRadioButton(Item, FTimeStampRG);
    StampLayout->addWidget(Button);
    FTimeStampGroup->addButton(Button, Id++);
  }
  FDividerCB = NewCheck("DividerCB", QStringLiteral("Include Divider?"));
  // Ticking or unticking either box enables or disables its edit at once.
  connect(FTitleCB, &QCheckBox::toggled, this, [this] { ApplyEnabling(); });
  connect(FAuthorCB, &QCheckBox::toggled, this, [this] { ApplyEnabling(); });
  // A default record gives every control a state from the start; ShowCommentsDialog then replaces
  // it with the caller's record.
  SetComments(TPaperComments());
  SetFirstField(FTitleCB);
}

void TCommentForm::SetComments(const TPaperComments& C) {
  FTitleCB->setChecked(C.UseTitle);
  FTitle->setText(C.Title);
  FAuthorCB->setChecked(C.UseAuthor);
  FAuthor->setText(C.Author);
  // QButtonGroup::button returns null for an id it does not hold, so a type outside 0..2 falls
  // back to 0, "No Time Stamp". For example, 5 becomes 0.
  const int Stamp = C.TimeStampType >= 0 && C.TimeStampType <= 2 ? C.TimeStampType : 0;
  FTimeStampGroup->button(Stamp)->setChecked(true);
  FDividerCB->setChecked(C.UseDivider);
  // setChecked emits toggled only when the state changes, so the edits are enabled here explicitly
  // rather than through the signal.
  ApplyEnabling();
}

TPaperComments TCommentForm::Comments() const {
  TPaperComments C;
  C.UseTitle = FTitleCB->isChecked();
  C.Title = FTitle->text();
  C.UseAuthor = FAuthorCB->isChecked();
  C.Author = FAuthor->text();
  // checkedId is -1 while no button is checked; std::max turns that into 0, the no-stamp choice.
  C.TimeStampType = std::max(0, FTimeStampGroup->checkedId());
  C.UseDivider = FDividerCB->isChecked();
  return C;
}

void TCommentForm::ApplyEnabling() {
  FTitle->setEnabled(FTitleCB->isChecked());
  FAuthor->setEnabled(FAuthorCB->isChecked());
}

void TCommentForm::ClearBtnClick() {
  TPaperComments Cleared;
  // Clearing gives the default record, except that the divider is left ticked.
  Cleared.UseDivider = true;
  SetComments(Cleared);
  // Alt+L leaves the focus on Clear, as a click does.
  ClearBtn()->setFocus(Qt::ShortcutFocusReason);
}

void TCommentForm::UpdatePreferences() {
  TToolDialog::UpdatePreferences();
  ApplyControlHints(
      {{FTitleCB, QStringLiteral("Include Title or Comment in the Log.")},
       {FTitle, QStringLiteral("Add a Title or a Comment to the Line.<br>Can be left blank to add "
                               "a blank line.")},
       {FAuthorCB, QStringLiteral("Include Author in the Comment being posted to the Log.")},
       {FAuthor, QStringLiteral("The Current Author (can be edited).")},
       {FTimeStampRG, QStringLiteral("Type of Time Stamp, if any, to include in the Log.")},
       {FDividerCB, QStringLiteral("When Checked a Divider Line is included.")}});
}

void TCommentForm::UpdateLayout() {
  for (QWidget* W : MainPanel()->findChildren<QWidget*>()) W->setFont(MainPanel()->font());
  // Example: a title box hint of 200 gives max(320, 208) - 8 = 312; a hint of 400 gives 408 - 8 =
  // 400.
  const int Width = std::max(BodyWidth, FTitleCB->sizeHint().width() + 8) - 8;
  const int EditHeight = FTitle->sizeHint().height();
  FTitleCB->setGeometry(4, 4, Width, EditHeight);
  // bottom() is the last pixel row, so the +1 starts on the row below; the gaps that follow are 2,
  // 4 or 8 pixels.
  FTitle->setGeometry(4, FTitleCB->geometry().bottom() + 1 + 2, Width, EditHeight);
  FAuthorCB->setGeometry(4, FTitle->geometry().bottom() + 1 + 4, Width, EditHeight);
  FAuthor->setGeometry(4, FAuthorCB->geometry().bottom() + 1 + 4, Width, EditHeight);
  FTimeStampRG->setGeometry(4, FAuthor->geometry().bottom() + 1 + 8, Width,
                            FTimeStampRG->sizeHint().height());
  FDividerCB->setGeometry(4, FTimeStampRG->geometry().bottom() + 1 + 4, Width, EditHeight);
  // The client is the column plus its 4-pixel margins on both sides, and reaches 8 pixels below
  // the divider box.
  FitClient(Width + 8, FDividerCB->geometry().bottom() + 1 + 8);
}

bool ShowCommentsDialog(TGeneralDM& DM, QWidget* Parent, TPaperComments& Comments) {
  // The unique_ptr frees the form on both returns.
  auto Form = std::make_unique<TCommentForm>(DM, Parent);
  Form->SetComments(Comments);
  if (!Form->Execute()) return false;
  Comments = Form->Comments();
  return true;
}
