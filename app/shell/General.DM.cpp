#include "General.DM.h"

#include <QDir>
#include <QFileInfo>

#include "General.CustomConstants.h"
#include "General.DS.h"
#include "General.StartTrace.h"
#include "NVX.Calculator.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.VCL.Folders.h"
#include "NVX.VCL.StoreCtrls.h"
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
      FStoreCtrl(std::make_unique<TNVXStoreCtrl>()) {
  StartTrace("library objects (dictionaries)");
  SetupDefaultFormatter(*FDefFormatter);
  SetupDefaultUICtrl(*FDefUICtrl);
  FNVXCalculator->SetFormatter(FDefFormatter.get());
  FStoreCtrl->SetStorageType(stBufferedIniFile);
  FStoreCtrl->SetStoreValue(false);
  DataModuleCreate(Environment);
  StartTrace("data folder, custom constants");
}

TGeneralDM::~TGeneralDM() = default;

void TGeneralDM::DataModuleCreate(const TGeneralDMEnvironment& Environment) {
  TGeneralData& Data = GeneralData();
  QString AppFolder = Environment.AppFolder.isEmpty() ? NVXAppFolder() : Environment.AppFolder;
  if (!AppFolder.endsWith(QLatin1Char('/'))) AppFolder += QLatin1Char('/');
  Data.AppFolder = AppFolder;
  Data.DataFolder = DataFolderFor(Environment.AppDataFolder, AppFolder);
  // A folder that cannot be made shows up when the preferences are written.
  QDir().mkpath(Data.DataFolder);
  Data.UserName = UserNameOrDefault(Environment.UserName);
  FStoreCtrl->SetIniFile(PreferenceFileNameFor(Data.DataFolder, Data.UserName));

  const QString ConstantsFile = CustomConstantsFileName();
  if (QFileInfo::exists(ConstantsFile)) Data.CustomConstants = LoadCustomConstants(ConstantsFile);
  PadCustomConstants(Data.CustomConstants, CustomConstantsMin);
  Data.PaperComments.Author = Data.UserName;
}

QString TGeneralDM::PreferenceFileName() const {
  return PreferenceFileNameFor(GeneralData().DataFolder, GeneralData().UserName);
}

QString TGeneralDM::CustomConstantsFileName() const {
  return CustomConstantsFileNameFor(GeneralData().DataFolder);
}

void TGeneralDM::SaveCustomConstants() {
  ::SaveCustomConstants(CustomConstantsFileName(), GeneralData().CustomConstants);
}

void TGeneralDM::Close() {
  FStoreCtrl->ForceCloseStorage();
}

TTMSStyle TGeneralDM::MorvaneStyle2TMSStyle(int Style) {
  if (Style < tsWindowsVista || Style > tsWindowsXP) return tsWindowsVista;
  return static_cast<TTMSStyle>(Style);
}
