/*
 * Builds the shared data module. The constructor makes the formatter, UI settings, calculator,
 * store and update checker, and links the calculator to the formatter. DataModuleCreate then fills
 * the shared data with folders, user name, preference file, paper journal and custom constants. A
 * constants read error is kept, so StartupMessage can report it and SaveCustomConstants can refuse
 * to overwrite that file. CheckForUpdates passes the proxy preferences to the checker and records
 * a good result. Close writes the store out before destruction, where a failure can still be
 * reported.
 */
#include "General.DM.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include "General.CustomConstants.h"
#include "General.DS.h"
#include "General.Preferences.h"
#include "General.PaperJournal.h"
#include "General.StartTrace.h"
#include "NVX.Calculator.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.VCL.Folders.h"
#include "NVX.Exceptions.h"
#include "NVX.VCL.StoreCtrls.h"
#include "NVX.VCL.TextFiles.h"
#include "NVX.VCL.UICtrls.h"

TGeneralDMEnvironment PlatformEnvironment() {
  return {NVXAppFolder(), NVXConfigFolder(), NVXLoginName()};
}

void SetupDefaultUICtrl(TNVXUICtrl& UICtrl) {
  UICtrl.BeginUpdate();
  UICtrl.InputSettings().SetEnterDoesExit(true);
  UICtrl.ColorSettings().SetShowHotTracking(true);
  UICtrl.SetHeaderFont({QStringLiteral("Arial"), 12, true, true});
  UICtrl.SetCalculatorFont({QStringLiteral("Tahoma"), 11, true, false});
  UICtrl.SetCalendarFont({QStringLiteral("Tahoma"), 11, true, false});
  UICtrl.EndUpdate();
}

TGeneralDM::TGeneralDM() : TGeneralDM(PlatformEnvironment()) {}

TGeneralDM::TGeneralDM(const TGeneralDMEnvironment& Environment)
    : FDefFormatter(std::make_unique<TNVXFormatter>()),
      FDefUICtrl(std::make_unique<TNVXUICtrl>()),
      FNVXCalculator(std::make_unique<TNVXCalculator>()),
      FStoreCtrl(std::make_unique<TNVXStoreCtrl>()),
      FHttpGet(std::make_unique<TUpdateCheck>()) {
  StartTrace("library objects (dictionaries)");
  SetupDefaultFormatter(*FDefFormatter);
  SetupDefaultUICtrl(*FDefUICtrl);
  // The formatter stays owned by this module; the calculator only refers to it.
  FNVXCalculator->SetFormatter(FDefFormatter.get());
  FStoreCtrl->SetStorageType(stBufferedIniFile);
  FStoreCtrl->SetStoreValue(false);
  // Runs after the store exists, since it sets the store's file.
  DataModuleCreate(Environment);
  StartTrace("data folder, custom constants");
}

TGeneralDM::~TGeneralDM() = default;

void TGeneralDM::DataModuleCreate(const TGeneralDMEnvironment& Environment) {
  TGeneralData& Data = GeneralData();
  // An empty folder from the environment falls back to the executable's folder. The trailing slash
  // lets file names be appended directly.
  QString AppFolder = Environment.AppFolder.isEmpty() ? NVXAppFolder() : Environment.AppFolder;
  if (!AppFolder.endsWith(QLatin1Char('/'))) AppFolder += QLatin1Char('/');
  Data.AppFolder = AppFolder;
  Data.DataFolder = DataFolderFor(Environment.AppDataFolder, AppFolder);
  // A folder that cannot be made shows up when the preferences are written.
  QDir().mkpath(Data.DataFolder);
  Data.UserName = UserNameOrDefault(Environment.UserName);
  FStoreCtrl->SetIniFile(PreferenceFileNameFor(Data.DataFolder, Data.UserName));
  FPaperJournal =
      std::make_unique<TPaperJournal>(Data.DataFolder + QStringLiteral("papertrail.journal"));

  const QString ConstantsFile = CustomConstantsFileName();
  QString Text;
  // Read replaces the list with the file's lines. Failed wraps the reason with the file's native
  // path. Missing leaves the list as it was.
  switch (NVXReadTextFileChecked(ConstantsFile, Text, FConstantsReadError)) {
    case TNVXReadResult::Read:
      Data.CustomConstants = NVXSplitLines(Text);
      break;
    case TNVXReadResult::Failed:
      FConstantsReadError = QStringLiteral("The file \"%1\" could not be read: %2")
                                .arg(QDir::toNativeSeparators(ConstantsFile), FConstantsReadError);
      break;
    case TNVXReadResult::Missing:
      break;
  }
  // Padding runs in every case, so even after a failed read the list holds at least
  // CustomConstantsMin lines.
  PadCustomConstants(Data.CustomConstants, CustomConstantsMin);
  // The paper comment's author starts as the user name.
  Data.PaperComments.Author = Data.UserName;
}

QString TGeneralDM::PreferenceFileName() const {
  return PreferenceFileNameFor(GeneralData().DataFolder, GeneralData().UserName);
}

QString TGeneralDM::CustomConstantsFileName() const {
  return CustomConstantsFileNameFor(GeneralData().DataFolder);
}

void TGeneralDM::SaveCustomConstants() {
  // The refusal stops a file that could not be read from being replaced by the padded defaults.
  if (!FConstantsReadError.isEmpty())
    throw Exception(FConstantsReadError +
                    QStringLiteral(". It holds constants this program could not read, so it is "
                                   "not overwritten."));
  ::SaveCustomConstants(CustomConstantsFileName(), GeneralData().CustomConstants);
}

QString TGeneralDM::StartupMessage() const {
  QStringList Parts;
  const QString Preferences = FStoreCtrl->ReadError();
  if (!Preferences.isEmpty())
    Parts << Preferences + QStringLiteral(
                               ". The program runs with the default settings and will not "
                               "overwrite that file; mend it and start again to use it.");
  if (!FConstantsReadError.isEmpty())
    Parts << FConstantsReadError +
                 QStringLiteral(
                     ". The custom constants start empty and that file will not be "
                     "overwritten.");
  // Both problems are separated by a blank line; with neither, the empty text means nothing to
  // show.
  return Parts.join(QStringLiteral("\n\n"));
}

QString TGeneralDM::VersionFileName() const {
  return GeneralData().DataFolder + ::VersionFileName();
}

void TGeneralDM::CheckForUpdates(QObject* Context,
                                 std::function<void(const TUpdateCheckResult&)> Done) {
  const TPreferences& P = Preferences();
  TUpdateCheckSettings Settings;
  Settings.Url = QUrl(UpdateUrl());
  Settings.LocalFile = VersionFileName();
  Settings.BrowserDefault = P.BrowserDefault;
  Settings.UseProxy = P.UseProxy;
  Settings.ProxyName = P.ProxyName;
  Settings.ProxyPort = P.ProxyPort;
  Settings.ProxyUser = P.ProxyUser;
  Settings.ProxyPassword = P.ProxyPassword;
  // The result is recorded even when the asker is gone by then.
  const bool HasContext = Context != nullptr;
  FHttpGet->Start(Settings, nullptr,
                  [HasContext, Asker = QPointer<QObject>(Context),
                   Done = std::move(Done)](const TUpdateCheckResult& Result) {
                    if (Result.Ok) {
                      GeneralData().WebVersion = Result.Version;
                      // Days since 30 December 1899, the fraction being the time of day.
                      const QDateTime Now = QDateTime::currentDateTime();
                      // Example: at noon the fraction is 43200000 / 86400000 = 0.5, added to the
                      // whole days.
                      Preferences().LastUpdate = double(QDate(1899, 12, 30).daysTo(Now.date())) +
                                                 Now.time().msecsSinceStartOfDay() / 86400000.0;
                    }
                    if (Done && (!HasContext || Asker)) Done(Result);
                  });
}

void TGeneralDM::Close() {
  // Writing here lets a failure throw to the caller, which the destructor could not report.
  FStoreCtrl->ForceCloseStorage();
}

TTMSStyle TGeneralDM::MorvaneStyle2TMSStyle(int Style) {
  // With tsWindowsVista as 0 and tsWindowsXP as 13, a value such as -1 or 14 gives tsWindowsVista,
  // while 5 gives tsOffice2003Olive.
  if (Style < tsWindowsVista || Style > tsWindowsXP) return tsWindowsVista;
  return static_cast<TTMSStyle>(Style);
}
