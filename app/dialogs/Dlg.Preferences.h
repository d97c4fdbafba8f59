#pragma once
// The Preferences dialog: every preference on four pages, changed in memory
// the moment its control changes (there is no Cancel). Save writes the
// preference file, Restore reads it back, Factory resets to the
// recommended values; Done and the close box close it, Esc does not.

#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "Dlg.Base.h"
#include "NVX.Globals.h"
#include "NVX.VCL.Edits.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QFontComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TColourCombo;
class TPrefSpinEdit;
class TNVXFloatEdit;

class TPrefForm : public TToolDialog {
  Q_OBJECT
 public:
  explicit TPrefForm(TGeneralDM& DM, QWidget* Parent = nullptr);
  ~TPrefForm() override;

  // Called after each change of a preference, so that the windows behind
  // follow at once.
  std::function<void()> OnPreferencesChanged;

  // --- The pattern's operations ---------------------------------------------
  void UpdateForm() override;
  void UpdatePreferences() override;
  void UpdateLayout() override;
  // Fills every control from the preferences.
  void UpdateChanges();
  // The proxy fields are usable only without the browser settings and with
  // "Use Proxy".
  void UpdateProxyDisplay();

  void SaveBtnClick();
  void RestoreBtnClick();
  void FactoryBtnClick();
  void CheckWebsiteBtnClick();

  QTabWidget* PC() const { return FPC; }
  QToolButton* SaveBtn() const { return FSaveBtn; }
  QToolButton* FactoryBtn() const { return FFactoryBtn; }
  QToolButton* RestoreBtn() const { return FRestoreBtn; }

 protected:
  void keyPressEvent(QKeyEvent* Event) override;
  void done(int Result) override;

 private:
  QWidget* CreateGeneralPage();
  QWidget* CreateCalcPage();
  QWidget* CreatePaperPage();
  QWidget* CreateUpdatesPage();
  QCheckBox* NewCheck(QWidget* Parent, const char* Name, const QString& Caption,
                      const QString& Hint, std::function<void(bool)> Apply);
  QGroupBox* NewRadioGroup(QWidget* Parent, const char* Name, const QString& Caption,
                           const QStringList& Items, int Columns, const QString& Hint,
                           QButtonGroup*& Group, std::function<void(int)> Apply);
  TColourCombo* NewColour(QWidget* Parent, const char* Name, const char* PickName,
                          const QString& Hint, std::function<void(TColor)> Apply);
  // A colour list with its "..." button beside it, as one row of Form.
  TColourCombo* NewColourRow(QFormLayout* Form, QWidget* Page, const QString& Caption,
                             const char* Name, const char* PickName, const QString& Hint,
                             std::function<void(TColor)> Apply);
  QFontComboBox* NewFont(QWidget* Parent, const char* Name, const QString& Hint,
                         std::function<void(const QString&)> Apply);
  TPrefSpinEdit* NewSpin(QWidget* Parent, const char* Name, int Lo, int Hi, const QString& Hint,
                         std::function<void(int)> Apply);
  TNVXFloatEdit* NewRange(QWidget* Parent, const char* Name, int Decimals, const QString& Hint,
                          std::function<void(Extended)> Apply);
  QLineEdit* NewLine(QWidget* Parent, const char* Name, const QString& Hint,
                     std::function<void(const QString&)> Apply);
  void Hint(QWidget* Widget, const QString& Text);
  // Runs a change of the preferences (not while the controls are filled),
  // then lets the windows behind follow.
  void Change(const std::function<void()>& Fn);
  void Changed();
  void ShowCheckResult();
  static void SetFont(QFontComboBox* Combo, const QString& Name);

  bool FFilling = false;
  std::vector<std::pair<QWidget*, QString>> FPageHints;

  QToolButton* FSaveBtn = nullptr;
  QToolButton* FFactoryBtn = nullptr;
  QToolButton* FRestoreBtn = nullptr;
  QTabWidget* FPC = nullptr;
  // General UI
  QButtonGroup* FStyleRG = nullptr;
  QFontComboBox* FDefaultFCB = nullptr;
  TPrefSpinEdit* FDefSizeSE = nullptr;
  TColourCombo *FROCCB = nullptr, *FFocusCCB = nullptr, *FHotCCB = nullptr;
  QCheckBox *FHotTrackingCB = nullptr, *FShowHintCB = nullptr;
  QButtonGroup* FThousandsRG = nullptr;
  QCheckBox *FTrimTrailingCB = nullptr, *FLeadingZeroesCB = nullptr;
  TNVXFloatEdit *FMinValue = nullptr, *FMaxValue = nullptr;
  TNVXBaseEdit* FNormalEdit = nullptr;
  TNVXFloatEdit* FReadOnlyEdit = nullptr;
  QLabel *FSampleLbl = nullptr, *FSciLbl = nullptr;
  // Calc UI
  QCheckBox *FPrefixFnCB = nullptr, *FPrecedenceCB = nullptr;
  QButtonGroup *FSpecialColoursRG = nullptr, *FShowCalcRG = nullptr;
  QCheckBox *FLoadMemoryCB = nullptr, *FACMemCB = nullptr, *FUseTrayCB = nullptr,
            *FEscExitCB = nullptr, *FBinaryPercentCB = nullptr, *FStayOnTopCB = nullptr,
            *FDivisionCB = nullptr;
  // Paper Trail
  TColourCombo *FPaperCCB = nullptr, *FPaperFontCCB = nullptr;
  QFontComboBox *FPaperFCB = nullptr, *FPrinterFCB = nullptr;
  TPrefSpinEdit *FPaperFontSizeSE = nullptr, *FPaperHeightSE = nullptr,
                *FPrinterFontSizeSE = nullptr;
  TPrefSpinEdit *FMarginTop = nullptr, *FMarginBottom = nullptr, *FMarginLeft = nullptr;
  QCheckBox *FPaperCB = nullptr, *FOperatorSameLineCB = nullptr, *FMemoryPaperCB = nullptr,
            *FKeepPaperCB = nullptr;
  std::vector<QCheckBox*> FStartupCG;
  // Updates
  QCheckBox *FUpdateCheckCB = nullptr, *FUseBrowserCB = nullptr, *FUseProxyCB = nullptr;
  QLineEdit *FProxyName = nullptr, *FProxyUser = nullptr, *FProxyPassword = nullptr;
  TPrefSpinEdit* FProxyPort = nullptr;
  QLineEdit *FCurrentVersion = nullptr, *FWebSiteVersion = nullptr;
  QPushButton* FCheckWebsiteBtn = nullptr;
  QLabel* FVersionCheckLbl = nullptr;
};

// The main window's Options command: shows the dialog modally; Changed runs
// after each change it makes.
void ShowPreferences(TGeneralDM& DM, QWidget* Parent, std::function<void()> Changed);
