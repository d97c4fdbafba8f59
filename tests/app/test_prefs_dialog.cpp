// The Preferences dialog: each control changes its preference at once, the
// main window follows, Save, Restore and Factory, and the update check.

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "AppTest.h"
#include "Dlg.Preferences.Controls.h"
#include "Dlg.Preferences.h"
#include "General.DS.h"
#include "General.Dlg.Msg.h"
#include "General.PaperJournal.h"
#include "General.Preferences.h"
#include "General.UpdateCheck.h"
#include "Main.KeyButton.h"
#include "NVX.Calculator.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.VCL.StoreCtrls.h"
#include "TestHttpServer.h"

namespace {

// Every test gets a fresh TPrefForm built over the application's data module and main window.
// FChanges counts OnPreferencesChanged calls, which is how the tests prove a control applied its
// change at once rather than on Done.
class PrefDialog : public AppTest {
 protected:
  void SetUp() override {
    // The base setup must come first: FDM and Form() are only usable after it.
    AppTest::SetUp();
    FDlg = std::make_unique<TPrefForm>(*FDM, &Form());
    FDlg->OnPreferencesChanged = [this] { ++FChanges; };
    // Showing the dialog and processing events lays out its controls, so visibility, enabled state
    // and focus checks mean what they say.
    FDlg->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    // The dialog is destroyed before the base teardown, so it never outlives the data module and
    // window it was built with. Clearing the update URL keeps one test's server address from
    // reaching the next test.
    FDlg.reset();
    qunsetenv("ABACANT_UPDATE_URL");
    AppTest::TearDown();
  }
  template <class T>
  T* Get(const char* Name) {
    // A missing child records a failure that names it, but null is still returned; a caller that
    // dereferences the result must ASSERT on it first, as the check-box loop does.
    auto* Found = FDlg->findChild<T*>(QString::fromLatin1(Name));
    EXPECT_NE(Found, nullptr) << Name;
    return Found;
  }
  // Types into a field and leaves it, as the user does with Tab.
  void TypeAndLeave(QWidget* Field, const QString& Text) {
    Field->setFocus();
    if (auto* Line = qobject_cast<QLineEdit*>(Field)) Line->selectAll();
    if (auto* Spin = qobject_cast<QSpinBox*>(Field)) Spin->selectAll();
    QTest::keyClicks(Field, Text);
    // Moving focus to the Done button is the "leave": fields commit when they lose focus, and
    // processEvents lets those focus-out handlers run before the caller reads the preference.
    FDlg->ExitBtn()->setFocus();
    QApplication::processEvents();
  }
  // The text of the next message box, which is then closed.
  QString NextBoxText(const std::function<void()>& Open) {
    QString Text;
    // The handler is installed before Open runs so it is waiting when the box appears. Header and
    // body are joined with '|', giving texts such as "Error|..." that tests match by prefix. A box
    // that is not a TMsgFormBase is closed but leaves Text empty, so the wait below times out and
    // the expectation fails.
    OnNextModal([&Text](QWidget* Box) {
      if (auto* Msg = qobject_cast<TMsgFormBase*>(Box))
        Text = Msg->HeaderLbl()->text() + QLatin1Char('|') + Msg->BodyLbl()->text();
      Box->close();
    });
    Open();
    // The long wait covers boxes that appear only after a network reply, as in the failed update
    // check.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Text.isEmpty(); }, 30000));
    return Text;
  }
  // Returned by reference, so each read after a click sees the live formatter setting, not a copy
  // taken before it.
  TNVXFloatSection& Float() { return FDM->DefFormatter().FloatSettings(); }

  std::unique_ptr<TPrefForm> FDlg;
  int FChanges = 0;
};

TEST_F(PrefDialog, FourPagesUnderItsTitleAndTheFirstIsShown) {
  EXPECT_EQ(FDlg->windowTitle(), QStringLiteral("Abacant Options"));
  QTabWidget* PC = FDlg->PC();
  ASSERT_EQ(PC->count(), 4);
  EXPECT_EQ(PC->tabText(0), QStringLiteral("General UI"));
  EXPECT_EQ(PC->tabText(1), QStringLiteral("Calc UI"));
  EXPECT_EQ(PC->tabText(2), QStringLiteral("Paper Trail"));
  EXPECT_EQ(PC->tabText(3), QStringLiteral("Updates"));
  EXPECT_EQ(PC->currentIndex(), 0);
  EXPECT_EQ(FDlg->ExitBtn()->text(), QStringLiteral("Done"));
  EXPECT_FALSE(FDlg->CancelBtn()->isVisible());
  EXPECT_EQ(Get<QLineEdit>("CurrentVersion")->text(), QStringLiteral("Abacant v10.2"));
  EXPECT_TRUE(Get<QLabel>("VersionCheckLbl")->text().isEmpty());
}

TEST_F(PrefDialog, EachCheckBoxChangesItsPreferenceAtOnce) {
  TPreferences& P = Preferences();
  TNVXCalculator& Calc = FDM->NVXCalculator();
  // Each case pairs a control's object name with a getter that captures by reference, so every
  // call reads the model's current value.
  struct TCase {
    const char* Name;
    std::function<bool()> Value;
  };
  const TCase Cases[] = {
      {"HotTrackingCB", [&] { return FDM->DefUICtrl().ColorSettings().ShowHotTracking(); }},
      {"ShowHintCB", [&] { return P.HintState != 0; }},
      {"TrimTrailingCB", [&] { return Float().TrimTrailingZeroes(); }},
      {"LeadingZeroesCB", [&] { return Float().LeadingZeroes(); }},
      {"PrefixFnCB", [&] { return Calc.PrefixFunctions(); }},
      {"PrecedenceCB", [&] { return Calc.Precedence(); }},
      {"LoadMemoryCB", [&] { return P.ReloadMemory; }},
      {"ACMemCB", [&] { return P.ACMemory; }},
      {"UseTrayCB", [&] { return P.UseTrayIcon; }},
      {"EscExitCB", [&] { return P.EscAsExit; }},
      {"BinaryPercentCB", [&] { return Calc.BinaryPercent(); }},
      {"StayOnTopCB", [&] { return P.StayOnTop; }},
      {"DivisionCB", [&] { return P.DivisionOptions; }},
      {"PaperCB", [&] { return P.PaperVisible; }},
      {"OperatorSameLineCB", [&] { return Calc.OperatorSameLine(); }},
      {"MemoryPaperCB", [&] { return Calc.CalcEngine()->MemoryHistory(); }},
      {"KeepPaperCB", [&] { return P.KeepPaperTrail; }},
      {"UpdateCheckCB", [&] { return P.UpdateCheck; }},
      {"UseBrowserCB", [&] { return P.BrowserDefault; }},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    QCheckBox* Box = Get<QCheckBox>(C.Name);
    ASSERT_NE(Box, nullptr);
    // Before any click the box must already agree with the model, which proves the dialog loads
    // its values when it is built.
    EXPECT_EQ(Box->isChecked(), C.Value());
    const int Before = FChanges;
    Box->click();
    EXPECT_EQ(Box->isChecked(), C.Value());
    // Only the first click is counted: exactly one notification per change.
    EXPECT_EQ(FChanges, Before + 1);
    // The second click puts the original value back, so later cases and tests start from the
    // defaults.
    Box->click();
    EXPECT_EQ(Box->isChecked(), C.Value());
  }
}

TEST_F(PrefDialog, UntickingKeepPaperTrailEmptiesTheKeptTapeAtOnce) {
  TPaperJournal& Journal = FDM->PaperJournal();
  // Loading and appending one entry gives the journal file a non-zero size; unticking the box must
  // truncate it to 0 bytes straight away.
  Journal.Load();
  Journal.Append(QStringLiteral("42"));
  ASSERT_GT(QFileInfo(Journal.FileName()).size(), 0);
  QCheckBox* Box = Get<QCheckBox>("KeepPaperCB");
  ASSERT_TRUE(Box->isChecked());
  Box->click();
  EXPECT_FALSE(Journal.Enabled());
  EXPECT_EQ(QFileInfo(Journal.FileName()).size(), 0);
  Box->click();
  EXPECT_TRUE(Journal.Enabled());
}

TEST_F(PrefDialog, ChoicesAndStartUpBitsChangeTheirPreferences) {
  TPreferences& P = Preferences();
  // Radio buttons are named after their group plus "_" and an index, and the index is the value
  // stored. For example, StyleRG_12 gives WindowStyle 12.
  Get<QRadioButton>("StyleRG_12")->click();
  EXPECT_EQ(P.WindowStyle, 12);
  Get<QRadioButton>("ThousandsRG_2")->click();
  EXPECT_TRUE(Float().ShowThousands());
  EXPECT_TRUE(Float().LakhFormatting());
  Get<QRadioButton>("ThousandsRG_0")->click();
  EXPECT_FALSE(Float().ShowThousands());
  EXPECT_FALSE(Float().LakhFormatting());
  Get<QRadioButton>("SpecialColoursRG_3")->click();
  EXPECT_EQ(P.SpecialColours, 3);
  Get<QRadioButton>("ShowCalcRG_2")->click();
  EXPECT_EQ(P.ShowCalcKey, 2);
  // StartDisplay is a bit set that starts at 3, which is bits 1 and 2. StartupCG_0 toggles bit 1
  // off and StartupCG_3 toggles bit 8 on: 3 - 1 + 8 = 10, which is 2|8.
  ASSERT_EQ(P.StartDisplay, 3);
  Get<QCheckBox>("StartupCG_0")->click();
  Get<QCheckBox>("StartupCG_3")->click();
  EXPECT_EQ(P.StartDisplay, 2 | 8);
}

TEST_F(PrefDialog, HintsFollowTheirSwitchAtOnce) {
  QWidget* Trim = Get<QWidget>("TrimTrailingCB");
  EXPECT_TRUE(Trim->toolTip().contains(QStringLiteral("floating decimal point")));
  EXPECT_TRUE(Get<QWidget>("ExitBtn")->toolTip().contains(QStringLiteral("Exit Options")));
  // With HintState 0 every tooltip is emptied at once, including those of buttons such as Save.
  // Setting it back to 1 refills them.
  Get<QCheckBox>("ShowHintCB")->click();
  EXPECT_EQ(Preferences().HintState, 0);
  EXPECT_TRUE(Trim->toolTip().isEmpty());
  EXPECT_TRUE(Get<QWidget>("SaveBtn")->toolTip().isEmpty());
  Get<QCheckBox>("ShowHintCB")->click();
  EXPECT_EQ(Preferences().HintState, 1);
  EXPECT_FALSE(Trim->toolTip().isEmpty());
}

TEST_F(PrefDialog, TheMainWindowFollowsEachChange) {
  // Division options give the divide key its drop-down at once.
  FDlg->OnPreferencesChanged = [this] { Form().UpdatePreferences(); };
  Get<QCheckBox>("DivisionCB")->click();
  EXPECT_NE(Key("DivideBtn")->menu(), nullptr);
  // Thousands off: the display writes 1234567 without separators.
  Get<QRadioButton>("ThousandsRG_0")->click();
  Type(QStringLiteral("1234567="));
  // With separators off, 1234567 is shown ungrouped; the expected text includes the trailing space
  // the display writes.
  EXPECT_EQ(Display(), QStringLiteral("1234567 "));
}

TEST_F(PrefDialog, SpinEditsApplyOnArrowsAndOnLeavingNotOnEachDigit) {
  TPrefSpinEdit* Size = Get<TPrefSpinEdit>("DefSizeSE");
  ASSERT_EQ(Preferences().FontSize, 9);
  // The old size is kept so the test can check that the dialog grows when its font grows.
  const QSize Before = FDlg->size();
  // The arrows apply at once: 9 + 5 = 14 without leaving the field.
  Size->stepBy(5);
  EXPECT_EQ(Preferences().FontSize, 14);
  // The dialog is drawn in the new size at once.
  EXPECT_EQ(FDlg->font().pointSize(), 14);
  EXPECT_GT(FDlg->size().height(), Before.height());

  TPrefSpinEdit* Lines = Get<TPrefSpinEdit>("PaperHeightSE");
  Lines->setFocus();
  Lines->selectAll();
  QTest::keyClicks(Lines, QStringLiteral("20"));
  // While focus stays in the field, digits do not apply. Otherwise the first "2" alone would
  // already have set 2 lines; the value stays at the earlier 12 until focus moves.
  EXPECT_EQ(Preferences().PaperLines, 12);
  FDlg->ExitBtn()->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(Preferences().PaperLines, 20);

  TypeAndLeave(Get<TPrefSpinEdit>("MarginLeft"), QStringLiteral("75"));
  EXPECT_EQ(Preferences().MarginLeft, 75);
  // A size the display cannot use is not taken: the last good one stays.
  TypeAndLeave(Size, QStringLiteral("1"));
  // A size of 1 is refused. Both the preference and the field keep 14, the last size taken.
  EXPECT_EQ(Preferences().FontSize, 14);
  EXPECT_EQ(Size->value(), 14);
}

TEST_F(PrefDialog, ScientificRangeFieldsTakeMagnitudesOnLeaving) {
  TypeAndLeave(Get<QLineEdit>("MinValue"), QStringLiteral("0.001"));
  EXPECT_DOUBLE_EQ(Float().SciMin(), 0.001);
  TypeAndLeave(Get<QLineEdit>("MaxValue"), QStringLiteral("5000000"));
  EXPECT_DOUBLE_EQ(Float().SciMax(), 5e6);
  // No negatives: the sign cannot be typed.
  TypeAndLeave(Get<QLineEdit>("MaxValue"), QStringLiteral("-3"));
  // Only "3" reaches the field, because the minus key is not accepted, so the magnitude 3 is
  // stored.
  EXPECT_DOUBLE_EQ(Float().SciMax(), 3);
  // An emptied field shows the value again.
  TypeAndLeave(Get<QLineEdit>("MinValue"), QStringLiteral(""));
  EXPECT_DOUBLE_EQ(Float().SciMin(), 0.001);
  EXPECT_FALSE(Get<QLineEdit>("MinValue")->text().isEmpty());
}

TEST_F(PrefDialog, ColoursComeFromTheListOrTheColourDialog) {
  TColourCombo* RO = Get<TColourCombo>("ROCCB");
  RO->setCurrentIndex(RO->findText(QStringLiteral("Red")));
  // TColor keeps red in the low byte, so the list's Red is 0x0000FF.
  EXPECT_EQ(FDM->DefUICtrl().ColorSettings().ReadOnlyColor(), TColor(0x0000FF));
  // The read-only sample shows it.
  EXPECT_EQ(Get<TNVXBaseEdit>("ReadOnlyEdit")->palette().color(QPalette::Base), QColor(Qt::red));

  // The colour dialog is modal, so its answer is scripted before the click that opens it.
  OnNextModal([](QWidget* Box) {
    auto* Colours = qobject_cast<QColorDialog*>(Box);
    ASSERT_NE(Colours, nullptr);
    Colours->setCurrentColor(QColor(0x12, 0x34, 0x56));
    Colours->accept();
  });
  Get<QToolButton>("PickPaperColourBtn")->click();
  // The picked colour R=0x12, G=0x34, B=0x56 is stored as 0x563412 in the same low-byte-red order.
  // A colour not in the list shows as "Custom".
  EXPECT_EQ(Preferences().PaperColour, TColor(0x563412));
  EXPECT_EQ(Get<TColourCombo>("PaperCCB")->currentText(), QStringLiteral("Custom"));
  // The paper colour starts as a system colour, shown by its name.
  Preferences().PaperFontColour = clInfoText;
  // After writing a preference directly, UpdateChanges reloads the controls from the preferences;
  // without it the combo would still show its old choice.
  FDlg->UpdateChanges();
  EXPECT_EQ(Get<TColourCombo>("PaperFontCCB")->currentText(), QStringLiteral("Info Text"));
}

TEST_F(PrefDialog, FontsNotInstalledShowTheFontActuallyUsed) {
  Preferences().Font = QStringLiteral("No Such Font Abacant");
  FDlg->UpdateChanges();
  const QString Shown = Get<QFontComboBox>("DefaultFCB")->currentFont().family();
  // The combo can only show an installed family, so for an unknown name it shows the family the
  // program actually falls back to.
  EXPECT_TRUE(QFontDatabase::families().contains(Shown)) << Shown.toStdString();
  EXPECT_EQ(Shown, UsedFontFamily(Preferences().Font));
  // Showing it changes nothing; choosing a font does.
  EXPECT_EQ(Preferences().Font, QStringLiteral("No Such Font Abacant"));
  const QString Other = QFontDatabase::families().constLast();
  // Setting the current font alone writes the preference; no focus change is needed.
  Get<QFontComboBox>("PaperFCB")->setCurrentFont(QFont(Other));
  EXPECT_EQ(Preferences().PaperFont, Other);
}

TEST_F(PrefDialog, ProxyFieldsAreUsableOnlyWithUseProxyAndWithoutBrowserSettings) {
  QCheckBox* Browser = Get<QCheckBox>("UseBrowserCB");
  QCheckBox* Proxy = Get<QCheckBox>("UseProxyCB");
  QLineEdit* Name = Get<QLineEdit>("ProxyName");
  ASSERT_TRUE(Browser->isChecked());
  // The proxy tick box works only while browser settings are off, and the proxy fields need both
  // that and the tick.
  EXPECT_FALSE(Proxy->isEnabled());
  EXPECT_FALSE(Name->isEnabled());
  Browser->click();
  EXPECT_TRUE(Proxy->isEnabled());
  EXPECT_FALSE(Name->isEnabled());
  Proxy->click();
  for (const char* Field : {"ProxyName", "ProxyPort", "ProxyUser", "ProxyPassword"})
    EXPECT_TRUE(Get<QWidget>(Field)->isEnabled()) << Field;
  TypeAndLeave(Name, QStringLiteral("proxy.example"));
  TypeAndLeave(Get<QWidget>("ProxyPort"), QStringLiteral("3128"));
  TypeAndLeave(Get<QLineEdit>("ProxyPassword"), QStringLiteral("pw"));
  EXPECT_EQ(Preferences().ProxyName, QStringLiteral("proxy.example"));
  EXPECT_EQ(Preferences().ProxyPort, 3128);
  EXPECT_EQ(Preferences().ProxyPassword, QStringLiteral("pw"));
  // The password is kept in the preferences as typed, while its field echoes it masked.
  EXPECT_EQ(Get<QLineEdit>("ProxyPassword")->echoMode(), QLineEdit::Password);
  Browser->click();
  EXPECT_FALSE(Proxy->isEnabled());
  EXPECT_FALSE(Name->isEnabled());
}

TEST_F(PrefDialog, FactoryKeepsTheProxyIdentityAndSetsThePortTo8080) {
  TPreferences& P = Preferences();
  P.ProxyName = QStringLiteral("proxy.example");
  P.ProxyUser = QStringLiteral("walter");
  P.ProxyPassword = QStringLiteral("secret");
  P.ProxyPort = 3128;
  P.UseProxy = true;
  P.FontSize = 14;
  P.PaperLines = 30;
  FDM->NVXCalculator().SetPrecedence(false);
  Float().SetDecimalPlaces(7);
  // The controls are first loaded with the non-default values, so the checks after Factory show
  // that the controls were refreshed.
  FDlg->UpdateChanges();
  FDlg->FactoryBtn()->click();
  // Factory does not reset everything. The proxy name, user, password and UseProxy survive and the
  // port becomes 8080, while font size, paper lines and precedence return to 9, 12 and on. The
  // decimal places stay at 7.
  EXPECT_EQ(P.ProxyName, QStringLiteral("proxy.example"));
  EXPECT_EQ(P.ProxyUser, QStringLiteral("walter"));
  EXPECT_EQ(P.ProxyPassword, QStringLiteral("secret"));
  EXPECT_TRUE(P.UseProxy);
  EXPECT_EQ(P.ProxyPort, 8080);
  EXPECT_EQ(P.FontSize, 9);
  EXPECT_EQ(P.PaperLines, 12);
  EXPECT_TRUE(FDM->NVXCalculator().Precedence());
  EXPECT_EQ(Float().DecimalPlaces(), 7);
  // The controls show the factory values.
  EXPECT_EQ(Get<TPrefSpinEdit>("ProxyPort")->value(), 8080);
  EXPECT_EQ(Get<TPrefSpinEdit>("DefSizeSE")->value(), 9);
  EXPECT_TRUE(Get<QCheckBox>("PrecedenceCB")->isChecked());
}

TEST_F(PrefDialog, SaveWritesTheFileAndSaysSoAndRestoreReadsItBack) {
  Preferences().PaperLines = 21;
  FDlg->UpdateChanges();
  // The main window is moved to (123, 45) so its position can be looked for in the saved file.
  Form().move(123, 45);
  const QString Told = NextBoxText([this] { FDlg->SaveBtn()->click(); });
  EXPECT_EQ(Told, QStringLiteral("Information|<P align=\"center\">Preferences have been "
                                 "saved!</P>"));
  QFile File(FFolders.PreferenceFile());
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  const QByteArray Saved = File.readAll();
  EXPECT_TRUE(Saved.contains("PaperLines=21"));
  // The window's present place, in case the program does not end normally.
  EXPECT_TRUE(Saved.contains("Window Left=123")) << Saved.toStdString();
  EXPECT_TRUE(Saved.contains("Window Top=45"));

  // 21 + 4 = 25 in memory, then Restore reads the file back, and both the preference and its
  // control return to 21.
  Get<TPrefSpinEdit>("PaperHeightSE")->stepBy(4);
  EXPECT_EQ(Preferences().PaperLines, 25);
  FDlg->RestoreBtn()->click();
  EXPECT_EQ(Preferences().PaperLines, 21);
  EXPECT_EQ(Get<TPrefSpinEdit>("PaperHeightSE")->value(), 21);
}

TEST_F(PrefDialog, ASaveThatFailsNamesTheFileAndDoesNotClaimSuccess) {
  // A folder where the preference file should be: no one can write it.
  QFile::remove(FFolders.PreferenceFile());
  // With a directory at the file's path, opening the file for writing fails, which drives the
  // error path.
  ASSERT_TRUE(QDir().mkpath(FFolders.PreferenceFile()));
  const QString Told = NextBoxText([this] { FDlg->SaveBtn()->click(); });
  EXPECT_TRUE(Told.startsWith(QStringLiteral("Error|"))) << Told.toStdString();
  EXPECT_TRUE(Told.contains(FFolders.PreferenceFile())) << Told.toStdString();
  EXPECT_FALSE(Told.contains(QStringLiteral("have been saved")));
  // Nothing else is on the way: no second box follows.
  QTest::qWait(50);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // The directory is removed so later tests can write the preference file again.
  QDir(FFolders.PreferenceFile()).removeRecursively();
}

TEST_F(PrefDialog, CheckWebsiteShowsTheVersionFoundAndTheVerdict) {
  Preferences().BrowserDefault = false;
  QTcpSocket* Waiting = nullptr;
  // The handler only keeps the socket and does not answer, so the request stays pending while the
  // button shows its busy caption.
  TTestHttpServer Server([&](const TTestHttpRequest&, QTcpSocket& S) { Waiting = &S; });
  // The environment variable points the update check at the local test server.
  qputenv("ABACANT_UPDATE_URL", Server.Url("/abacant/abacantver.txt"));
  auto* Check = Get<QPushButton>("CheckWebsiteBtn");
  Check->click();
  QTRY_VERIFY(Waiting != nullptr);
  EXPECT_EQ(Check->text(), QStringLiteral("Checking Website"));
  // The reply differs in case from the shown current version "Abacant v10.2", yet the verdict is
  // "most current". The field shows the line without its CRLF.
  TTestHttpServer::Answer(*Waiting, 200, "abacant V10.2\r\n");
  QTRY_COMPARE(Check->text(), QStringLiteral("Check Website"));
  EXPECT_EQ(Get<QLineEdit>("WebSiteVersion")->text(), QStringLiteral("abacant V10.2"));
  EXPECT_EQ(Get<QLabel>("VersionCheckLbl")->text(),
            QStringLiteral("You have the most current version."));
  EXPECT_TRUE(Get<QLabel>("VersionCheckLbl")->font().bold());
}

TEST_F(PrefDialog, AFailedCheckRestoresTheButtonAndSaysWhy) {
  Preferences().BrowserDefault = false;
  // Clearing the stored web version keeps a version found earlier from deciding the label.
  GeneralData().WebVersion.clear();
  TTestHttpServer Server(
      [](const TTestHttpRequest&, QTcpSocket& S) { TTestHttpServer::Answer(S, 500, {}); });
  qputenv("ABACANT_UPDATE_URL", Server.Url("/abacant/abacantver.txt"));
  auto* Check = Get<QPushButton>("CheckWebsiteBtn");
  const QString Told = NextBoxText([&] { Check->click(); });
  // The server's 500 answer must be named in the box, and the button must be restored and usable
  // again.
  EXPECT_TRUE(Told.contains(QStringLiteral("HTTP status 500"))) << Told.toStdString();
  EXPECT_EQ(Check->text(), QStringLiteral("Check Website"));
  EXPECT_TRUE(Check->isEnabled());
  EXPECT_EQ(Get<QLabel>("VersionCheckLbl")->text(), QStringLiteral("Website Info not found."));
}

// The Options command of the main window.
class OptionsCommand : public AppTest {};

TEST_F(OptionsCommand, F10OpensTheOptionsEscKeepsThemDoneClosesAndTheWindowFollows) {
  QString Title, Focused;
  bool StayedAfterEsc = false;
  // All the dialog work happens in the handler, because F10 opens the options modally. Esc must
  // leave them open, and only Done closes them.
  OnNextModal([&](QWidget* Box) {
    Title = Box->windowTitle();
    Focused = Box->focusWidget() ? Box->focusWidget()->objectName() : QString();
    QTest::keyClick(Box, Qt::Key_Escape);
    StayedAfterEsc = Box->isVisible();
    Box->findChild<QCheckBox*>(QStringLiteral("StayOnTopCB"))->click();
    Box->findChild<QToolButton*>(QStringLiteral("ExitBtn"))->click();
  });
  Press(Qt::Key_F10);
  EXPECT_EQ(Title, QStringLiteral("Abacant Options"));
  // The first control of the first page has the focus when the options open.
  EXPECT_EQ(Focused, QStringLiteral("StyleRG_0"));
  EXPECT_TRUE(StayedAfterEsc);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(Preferences().StayOnTop);
  // Closing with Done applies StayOnTop to the main window's flags straight away.
  EXPECT_TRUE(Form().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(OptionsCommand, AFieldBeingTypedCountsWhenEnterClosesTheOptions) {
  OnNextModal([](QWidget* Box) {
    // Browser settings must be turned off first, or the proxy tick box and the name field stay
    // disabled.
    Box->findChild<QCheckBox*>(QStringLiteral("UseBrowserCB"))->click();
    Box->findChild<QCheckBox*>(QStringLiteral("UseProxyCB"))->click();
    auto* Name = Box->findChild<QLineEdit*>(QStringLiteral("ProxyName"));
    Name->setFocus();
    QTest::keyClicks(Name, QStringLiteral("proxy.example"));
    // Return closes the dialog while the name is still being typed; the text must still be
    // committed.
    QTest::keyClick(Name, Qt::Key_Return);
  });
  Press(Qt::Key_F10);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(Preferences().ProxyName, QStringLiteral("proxy.example"));
  EXPECT_TRUE(Preferences().UseProxy);
  EXPECT_FALSE(Preferences().BrowserDefault);
}

TEST_F(OptionsCommand, TheOptionsKeyOpensThemToo) {
  bool Opened = false;
  OnNextModal([&](QWidget* Box) {
    Opened = qobject_cast<TPrefForm*>(Box) != nullptr;
    Box->close();  // the close box closes them as Done does
  });
  Click("OptionsBtn");
  EXPECT_TRUE(Opened);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
