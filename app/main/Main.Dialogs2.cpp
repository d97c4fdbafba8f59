// The main window's commands of the statistics, time-between, expression,
// custom-constants, paper-comments and About dialogs: each shows its dialog
// and, when the user confirms, writes the paper-trail lines and enters the
// value the dialog returns.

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
