#pragma once
// The preference set: the application's own preference variables, plus the
// settings held by the data module's formatter, UI settings and calculator,
// moved between memory and the preference file by LoadPreferences and
// SavePreferences.

#include <QString>
#include <QStringList>
#include <vector>

#include "NVX.Globals.h"
#include "NVX.VCL.UICtrls.h"

class TGeneralDM;
class TNVXStoreCtrl;

// The preference variables with their initial values. How each is stored
// (key, type, bounds, factory value) is one table in General.Preferences.cpp;
// the comments name the key.
struct TPreferences {
  bool FirstRun = true;                                 // "Initial"
  int HintState = 1;                                    // "Hint State": 0 hides tool tips
  bool StayOnTop = false;                               // "StayOnTop"
  bool WindowPosStored = false;                         // the file holds "Window Left"
  int WindowLeft = 0;                                   // "Window Left"
  int WindowTop = 0;                                    // "Window Top"
  int WindowStyle = 0;                                  // "Window Style", 0..13
  QString Font = QStringLiteral("Segoe UI");            // "Font"
  int FontSize = 9;                                     // "FontSize", points
  int SpecialColours = 0;                               // "Special Colours", 0..3
  bool DivisionOptions = false;                         // "Division Options"
  QString PrinterFont = QStringLiteral("Courier New");  // "Printer Font"
  int PrinterFontSize = 10;                             // "Printer FontSize"
  bool UpdateCheck = false;                             // "Update Check"
  double LastUpdate = 0;                                // "Last Update": days since 30 Dec 1899
  bool BrowserDefault = true;                           // "Browser Default"
  bool UseProxy = false;                                // "UseProxy"
  QString ProxyName;                                    // "Proxy Name"
  QString ProxyUser;                                    // "Proxy User"
  QString ProxyPassword;                                // "Proxy Password", stored scrambled
  int ProxyPort = 8080;                                 // "Proxy Port"
  bool ReloadMemory = true;                             // "Reload Memory"
  bool PaperVisible = true;                             // "Paper Visible"
  TColor PaperColour = clInfoBk;                        // "PaperColour"
  TColor PaperFontColour = clInfoText;                  // "PaperFontColour"
  QString PaperFont = QStringLiteral("Segoe UI");       // "PaperFont"
  int PaperFontSize = 9;                                // "PaperFontSize"
  int PaperLines = 12;                                  // "PaperLines"
  int MarginTop = 50;                                   // "Margin Top", pixels
  int MarginBottom = 50;                                // "Margin Bottom"
  int MarginLeft = 50;                                  // "Margin Left"
  int StartDisplay = 3;                                 // "Start Display", bits 0..3
  bool UseTrayIcon = false;                             // "Use Tray Icon"
  bool EscAsExit = true;                                // "Esc as Exit"
  bool ACMemory = false;                                // "AC Memory"
  int ShowCalcKey = 0;                                  // "Show Calc Key", 0..3
  bool KeepPaperTrail = true;                           // "Keep Paper Trail": tape kept across runs
};

// The preference variables of this process.
TPreferences& Preferences();

// Bounds applied when reading; a value outside them is brought to the
// nearest bound.
struct TPreferenceBounds {
  static constexpr int DecimalPlacesMax = 18;
  static constexpr int FontSizeMin = 4, FontSizeMax = 96;
  static constexpr int PaperLinesMin = 1, PaperLinesMax = 100;
  static constexpr int MarginMin = 0, MarginMax = 1000;
  static constexpr int HistoryMax = 10;
};

// Reads the whole set from the data module's store (the file is read on
// the first access) into Prefs, the data module's objects and History.
// Unreadable or unusable values keep their current value; sizes and counts
// are bounded (TPreferenceBounds). Never throws for bad file content.
void LoadPreferences(TGeneralDM& DM, TPreferences& Prefs, std::vector<Extended>& History);
// The same for this process's preference variables and shared history.
void LoadPreferences(TGeneralDM& DM);

// The paper panel at the first activation: on the first run (the flag is
// then cleared) shown when the screen is at least 500 pixels high, without
// reading the file; otherwise "Paper Visible" from the file.
void LoadPaperVisible(TGeneralDM& DM, TPreferences& Prefs, int ScreenHeight);

// Writes the whole set to the store and then the store to its file, so that
// what is reported as saved is on disk. Throws Exception naming the file
// when it cannot be written.
void SavePreferences(TGeneralDM& DM, const TPreferences& Prefs,
                     const std::vector<Extended>& History);
void SavePreferences(TGeneralDM& DM);

// The Preferences dialog's Factory: the factory value of every preference
// except "Decimal Places", "Radians", the window position, "UseProxy", the
// proxy name, user and password and "Last Update". The UI settings change
// in one batch.
void SetFactoryPreferences(TGeneralDM& DM, TPreferences& Prefs);

// The password as stored and back. Characters are combined with a fixed key;
// a result that a line of the file could not carry is written in a marked
// hexadecimal form, so every password comes back unchanged.
QString ScramblePassword(const QString& Password);
QString UnscramblePassword(const QString& Stored);

// "Last Update" texts: YYYYMMDD of a date (18991230 for 0), and back (0
// when the text is not a valid date).
QString DateToYYYYMMDD(double Date);
double YYYYMMDDToDate(const QString& Text);

// The captions of the fourteen window styles, in "Window Style" order.
const QStringList& WindowStyleCaptions();
