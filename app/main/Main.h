#pragma once
// The main window: a keypad over the calculator engine of the data module,
// the value and memory displays and the paper trail panel. Every key,
// clicked or typed, becomes one engine operation; the engine reports back
// through its events. Besides the engine the window keeps the expression
// text of what was keyed since the last All Clear.

#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "NVX.Calculator.Keys.h"
#include "NVX.Globals.h"

class QKeyEvent;
class QMenu;
class QAction;
class QSpinBox;
class QFrame;
class QFileDialog;
class TGeneralDM;
class TNVXCalcEngine;
class TNVXCalculator;
class TKeyButton;
class TKeypadPanel;
class TPaperPanel;
class TDisplayLabel;
class TPaperTrailList;
class TGlobalHotKey;
class TTrayIcon;
class TSessionSignals;
class TNVXDescStats;

class TMainForm : public QWidget {
  Q_OBJECT
 public:
  explicit TMainForm(TGeneralDM& DM, QWidget* Parent = nullptr);
  ~TMainForm() override;

  TGeneralDM& DM() const { return FDM; }
  TNVXCalculator& Calculator() const;
  TNVXCalcEngine& Engine() const;

  // --- Expression text ----------------------------------------------------
  const QString& Equation() const { return FEquation; }
  void SetEquation(const QString& Value) { FEquation = Value; }
  // The fixed text of a value: the decimal-places box's places, no options.
  QString FixedText(Extended Value) const;
  // Enters a finished value (constant, history, paste, transfer, dialog
  // result) and appends its fixed text to the expression text.
  void EnterValue(Extended Value);
  bool PauseTrail() const { return FPauseTrail; }
  void SetPauseTrail(bool Value) { FPauseTrail = Value; }

  // --- Start-up and shutdown ------------------------------------------------
  void FormActivate();
  bool FirstActivationDone() const { return FFirstActivation; }
  // The session-end step: the program leaves the notification area and the
  // preferences are saved at once.
  void EndSession();

  // --- Keys -----------------------------------------------------------------
  // Key-down rules; true when the key was consumed.
  bool FormKeyDown(QKeyEvent* Event);
  void FormKeyPress(QKeyEvent* Event);
  // The application hook: Enter anywhere clicks Equals.
  bool AppMessage(QKeyEvent* Event);

  // Presses a key of the calculator's key table: the engine operation and
  // its expression text, or the window's command.
  void PressKey(TNVXKey Key);
  TKeyButton* KeyButton(TNVXKey Key) const;
  void EnterThousandsSeparator();
  void FunctionBtnClick();
  void ConstantsBtnClick();
  void AboutBtnClick();
  void HelpBtnClick();
  void PrintBtnClick();
  void LastErrorItemClick();
  void ReadmeItemClick();
  void KeyboardShortcutsItemClick();
  void WhatsNewItemClick();
  void DPSpinChange(int Value);
  void ShowItemClick();
  void Exit2Click();

  // --- Options and the update check (Main.Options.cpp) ------------------------
  // Options (F10): the Preferences dialog; the window follows each change
  // at once and is refreshed again when the dialog closes.
  void Options1Click();
  // Runs the update check in the background and tells the result; keys keep
  // working meanwhile.
  void CheckForUpdatesItemClick();
  // --- end of Options and the update check --------------------------------------

  // --- Displays and layout ----------------------------------------------------
  void DisplayChanged();
  void MemoryChanged();
  void DecimalPlacesChanged();
  void UpdateToggles();
  void UpdateAngleButton();
  void UpdateSpecialColours();
  void UpdateHints();
  void SetWindowState();
  void UpdateForm();
  void UpdatePreferences();
  void UpdateLayout();
  void UpdateHotKey();
  void UpdateStyle();
  QStringList StartupStatusLines() const;

  // --- Paper trail -------------------------------------------------------------
  void AddPaperLine(const QString& Text);
  void HistoryChanged();
  void UpdatePaperFont();
  void ClearPaperBtnClick();
  void CopySelBtnClick();
  void CopyAllBtnClick();
  void TransferBtnClick();
  void SaveBtnClick();
  void PaperBtnClick();
  // Writes the lines to the file, each followed by the platform's line end;
  // throws on failure.
  static void SavePaperTrail(const QString& FileName, const QStringList& Lines);
  TPaperTrailList* PaperTrailLB() const;
  // The paper trail's Save dialog, built on first use.
  QFileDialog& SaveDialog();

  // --- Constants -------------------------------------------------------------
  void BuildCustomConstantsMenu();
  void CCClick(QAction* Item);
  // The drop-down menus are made when first needed: most starts open none,
  // and Qt's menu code and the menus' entries then take no memory.
  QMenu* ConstantsPM();
  QMenu* CustomPM();

  // --- History and clipboard ----------------------------------------------------
  void AddToResultHistory(Extended Value);
  void BuildHistoryMenu();
  void HistoryBtnClick();
  void MRUClick(QAction* Item);
  void MRUClearClick();
  void CopyBtnClick();
  void CopyMemoryBtnClick();
  void PasteBtnClick();
  QMenu* HistoryPM();

  // --- Tool dialogs 2: statistics, time between, expression, custom
  // constants, paper comments, About (Main.Dialogs2.cpp) -------------------
  void DescStatsItemClick();
  void TimeBetweenItemClick();
  void ExpressionBtnClick();
  void PaperCommentsBtnClick();
  void Configure1Click();
  void AboutItemClick();
  // F1 in the Custom submenu opens its page, or that of "&Configure...".
  void InstallCustomMenuHelp(QAction* ConfigureItem);
  // The statistics kept from one opening of their dialog to the next.
  TNVXDescStats& DescStats();
  // --- end of tool dialogs 2 ----------------------------------------------

  // --- Tool dialogs: fractions, hexadecimal, rounding, DMS (Main.Dialogs) ---
  void FractionsItemClick();
  void HexadecimalItemClick();
  void RoundItemClick();
  void DMSBtnClick();
  // The places the Round dialog returned last.
  int RoundDP() const { return FRoundDP; }
  // --- end of the tool dialogs ---------------------------------------------

  QMenu* FnsPM();
  QMenu* DivPM();
  QMenu* InfoPM();
  QMenu* TrayPM();
  TDisplayLabel* ValueDisplay() const;
  TDisplayLabel* MemoryDisplay() const;
  QSpinBox* DPSpin() const;
  QWidget* MainPanel() const;
  QWidget* PaperPanel() const;
  // Where a drop-down opened last (tests and the help look here).
  QMenu* LastDropDown() const { return FLastDropDown; }

 protected:
  bool event(QEvent* Event) override;
  void showEvent(QShowEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void FormCreate();
  void FormDestroy();
  void WirePanels();
  void CreateConstantsMenu();
  QAction* NewItem(QMenu* Menu, const char* Name, const QString& Caption,
                   void (TMainForm::*Handler)());
  QAction* NewItem(QMenu* Menu, TNVXKey Id, const char* Name = nullptr);
  void RunCommand(TNVXKey Id);
  // Whether the key would make the typed number longer than the engine shows.
  bool EntryFull(TNVXKey Id) const;
  void DropLastDigit();
  void DropEntry();
  void Append(const QString& Token) { FEquation += Token; }
  void OpenDropDown(TKeyButton* Key, QMenu* Menu);
  void ShowFromHotKey();
  // Evaluates pasted text as an expression without touching the keypad's
  // calculation; false with the reason when it is none.
  bool EvaluatePasted(const QString& Text, Extended& Value, QString& Error) const;
  void WriteStartupLines();
  void PlaceWindow();
  // "Window Left" and "Window Top" := where the window's content is.
  void RememberPosition();
  // The steps of Clear Paper that leave the kept journal alone.
  void ClearPaper();
  void ApplyPaperVisibleRule();
  bool KeyFromThisWindow(QObject* Watched, QEvent* Event);

  TGeneralDM& FDM;
  QString FEquation;
  bool FFirstActivation = false;
  bool FPauseTrail = false;
  int FRoundDP = 4;
  bool FSkipThousands = false;
  bool FDestroyed = false;
  // Where the window's content goes at the start (centred when unset), and
  // whether that is to be done again once the desktop has drawn the frame.
  std::optional<QPoint> FPlaceAt;
  bool FPlacePending = false;
  // The key event last taken from the application, so that its propagation
  // to the parents of its first receiver is not handled again.
  const QEvent* FLastKeyEvent = nullptr;
  QPointer<QObject> FLastKeyReceiver;

  // The window's parts; the form wires their signals to the engine.
  TKeypadPanel* FKeypad = nullptr;
  TPaperPanel* FPaper = nullptr;

  QMenu* FFnsPM = nullptr;
  QMenu* FDivPM = nullptr;
  QMenu* FInfoPM = nullptr;
  QMenu* FTrayPM = nullptr;
  QMenu* FConstantsPM = nullptr;
  QMenu* FCustomPM = nullptr;
  QMenu* FHistoryPM = nullptr;
  QPointer<QMenu> FLastDropDown;
  std::unique_ptr<QFileDialog> FSaveDialog;
  std::unique_ptr<TGlobalHotKey> FHotKey;
  std::unique_ptr<TTrayIcon> FTrayIcon;
  std::unique_ptr<TSessionSignals> FSessionSignals;
  // Tool dialogs 2: shared, so that this header needs no statistics header.
  std::shared_ptr<TNVXDescStats> FDescStats;
};
