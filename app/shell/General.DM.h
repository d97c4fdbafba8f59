#pragma once
// The application data module (its non-visual part): created before the
// main window and destroyed after it, it owns the library objects every
// window shares and fills the shared data at creation.

#include <QString>
#include <functional>
#include <memory>

#include "General.UpdateCheck.h"

class TNVXStoreCtrl;
class TNVXFormatter;
class TNVXUICtrl;
class TNVXCalculator;
class TPaperJournal;

// What the platform tells the data module at creation.
struct TGeneralDMEnvironment {
  QString AppFolder;      // the executable's folder
  QString AppDataFolder;  // the user's configuration folder; empty when unknown
  QString UserName;       // the login name; empty when unknown
};

// The values of this process and user.
TGeneralDMEnvironment PlatformEnvironment();

// The window styles of the application's style manager.
enum TTMSStyle {
  tsWindowsVista,
  tsOffice2003Blue,
  tsWindows7,
  tsOffice2010Blue,
  tsOffice2007Luna,
  tsOffice2003Olive,
  tsWindows8,
  tsOffice2016White,
  tsOffice2019White,
  tsOffice2013LightGray,
  tsOffice2003Silver,
  tsOffice2007Obsidian,
  tsOffice2010Black,
  tsWindowsXP
};

class TGeneralDM {
 public:
  // Runs DataModuleCreate with the platform's values or the given ones.
  TGeneralDM();
  explicit TGeneralDM(const TGeneralDMEnvironment& Environment);
  // Writes the buffered preference file when it still holds changes; an
  // error cannot be reported from here, so call Close() first.
  ~TGeneralDM();
  TGeneralDM(const TGeneralDM&) = delete;
  TGeneralDM& operator=(const TGeneralDM&) = delete;

  TNVXStoreCtrl& StoreCtrl() { return *FStoreCtrl; }
  TNVXFormatter& DefFormatter() { return *FDefFormatter; }
  TNVXUICtrl& DefUICtrl() { return *FDefUICtrl; }
  TNVXCalculator& NVXCalculator() { return *FNVXCalculator; }
  // The kept paper trail of this user, in the data folder.
  TPaperJournal& PaperJournal() { return *FPaperJournal; }

  // The preference file of this user, and the custom constants file.
  QString PreferenceFileName() const;
  QString CustomConstantsFileName() const;
  // Writes the shared custom constants list to its file (replacing it).
  // Throws Exception naming the file when that fails, and when the file was
  // there at start but could not be read: it is then never overwritten.
  void SaveCustomConstants();

  // What the user must be told once the window is up: a preference or
  // constants file that exists but could not be read (the program then runs
  // with defaults and leaves that file alone). Empty when all is well. Read
  // it after the preferences have been loaded.
  QString StartupMessage() const;

  // Writes the preference file to disk and closes the store. Throws
  // Exception naming the file when the write fails.
  void Close();

  // The update check with the proxy preferences, into the data folder; on
  // success the version text found goes to the shared data and "Last
  // Update" is set. Done is called from the event loop when the check has
  // ended (not when Context is gone by then); a check started while one runs
  // joins it.
  void CheckForUpdates(QObject* Context, std::function<void(const TUpdateCheckResult&)> Done);
  bool CheckingForUpdates() const { return FHttpGet->Running(); }
  // The version file of the update check in the data folder.
  QString VersionFileName() const;

  // "Window Style" to the style manager's style; any other value gives
  // tsWindowsVista.
  static TTMSStyle MorvaneStyle2TMSStyle(int Style);

 private:
  void DataModuleCreate(const TGeneralDMEnvironment& Environment);

  // Declaration order is creation order: the calculator refers to the
  // formatter and the UI settings, so it goes first at destruction.
  std::unique_ptr<TNVXFormatter> FDefFormatter;
  std::unique_ptr<TNVXUICtrl> FDefUICtrl;
  std::unique_ptr<TNVXCalculator> FNVXCalculator;
  std::unique_ptr<TNVXStoreCtrl> FStoreCtrl;
  // Why the custom constants file could not be read at start.
  QString FConstantsReadError;
  std::unique_ptr<TUpdateCheck> FHttpGet;
  std::unique_ptr<TPaperJournal> FPaperJournal;
};

// The application's settings of the shared UI settings object.
void SetupDefaultUICtrl(TNVXUICtrl& UICtrl);
