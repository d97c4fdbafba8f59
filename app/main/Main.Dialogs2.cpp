// The main window's commands of the statistics, time-between, expression,
// custom-constants, paper-comments and About dialogs: each shows its dialog
// and, when the user confirms, writes the paper-trail lines and enters the
// value the dialog returns.

#include "Dlg.About.h"
#include "Main.h"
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
