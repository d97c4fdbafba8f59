// The main window's commands of the statistics, time-between, expression,
// custom-constants, paper-comments and About dialogs: each shows its dialog
// and, when the user confirms, writes the paper-trail lines and enters the
// value the dialog returns.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include "Dlg.About.h"
#include "Dlg.Comments.h"
#include "Dlg.BetweenDates.h"
#include "Dlg.CustomConstants.h"
#include "Dlg.DescStats.h"
#include "Dlg.Expressions.h"
#include "General.Comments.h"
#include "General.DS.h"
#include "Main.h"
#include "NVX.Calendar.Globals.h"
#include "NVX.Calculator.Engine.h"
#include "NVX.Formatters.h"
#include "NVX.Calculator.h"
#include "NVX.Math.DescStats.h"
#include "Platform.Help.h"
#include "General.Application.h"

namespace {

// The help topic of a menu entry that has a page of its own.
constexpr const char* ItemHelpTopic = "abacantItemHelpTopic";

// F1 in the Custom submenu opens the page of the entry under the mouse or
// keyboard, or the submenu's own page.
class TMenuHelp : public QObject {
 public:
  TMenuHelp(QMenu* Menu, QWidget* Owner) : QObject(Menu), FMenu(Menu), FOwner(Owner) {}

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Watched != FMenu || Event->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(Event)->key() != Qt::Key_F1)
      return false;
    const QAction* Item = FMenu->activeAction();
    const QVariant ItemTopic = Item ? Item->property(ItemHelpTopic) : QVariant();
    const int Topic = ItemTopic.isValid() ? ItemTopic.toInt() : HelpTopicOf(FMenu);
    // The menus close first, so the help window comes to the front.
    for (QWidget* Popup = QApplication::activePopupWidget(); Popup;
         Popup = QApplication::activePopupWidget())
      Popup->close();
    Guard([&] { ShowHelpTopic(Topic, FOwner); });
    return true;
  }

 private:
  QMenu* FMenu;
  QWidget* FOwner;
};

}  // namespace

void TMainForm::InstallCustomMenuHelp(QAction* ConfigureItem) {
  ConfigureItem->setProperty(ItemHelpTopic, htConfigureConstants);
  FCustomPM->installEventFilter(new TMenuHelp(FCustomPM, this));
}

TNVXDescStats& TMainForm::DescStats() {
  if (!FDescStats) {
    FDescStats = std::make_shared<TNVXDescStats>();
    FDescStats->SetQuartileType(qtDefault);
  }
  return *FDescStats;
}

void TMainForm::AboutItemClick() {
  ShowAbout(this);
}

void TMainForm::ExpressionBtnClick() {
  FEquation = TrimExpressionText(FEquation);
  QString Text = FEquation;
  if (!ShowExpressionDialog(FDM, this, Text)) return;
  FEquation = TrimExpressionText(Text);
  // The evaluation's own steps stay off the paper trail: the expression
  // is written as one line instead.
  FPauseTrail = true;
  Extended Result = 0;
  try {
    Result = Calculator().EvaluateStr(FEquation);
  } catch (...) {
    FPauseTrail = false;
    throw;
  }
  FPauseTrail = false;
  AddPaperLine(FEquation);
  Calculator().SetValue(Result);
}

void TMainForm::Configure1Click() {
  if (ShowCustomConstantsDialog(FDM, this)) BuildCustomConstantsMenu();
}

void TMainForm::TimeBetweenItemClick() {
  Extended Value = 0;
  QString UnitText;
  if (!ShowTimeBetweenDialog(FDM, this, Value, UnitText)) return;
  AddPaperLine(UnitText + QStringLiteral(": "));
  EnterValue(Value);
}

void TMainForm::DescStatsItemClick() {
  Extended Value = 0;
  QString StatText;
  if (!ShowDescStatsDialog(FDM, this, DescStats(), Value, StatText)) return;
  AddPaperLine(StatText);
  EnterValue(Value);
}

void TMainForm::PaperCommentsBtnClick() {
  TPaperComments& Comments = GeneralData().PaperComments;
  if (!ShowCommentsDialog(FDM, this, Comments)) return;
  for (const QString& Line : PaperCommentLines(Comments, SystemClock().Now(), FormatSettings()))
    AddPaperLine(Line);
  if (Comments.UseDivider) Engine().PaperLine();
}
