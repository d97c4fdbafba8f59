/*
 * Builds the live options window: four tab pages of controls, each made by a New* helper that
 * wires the control to a lambda writing one setting into the preferences, the colour settings, the
 * number formatter or the calculator. Every such write goes through Change, which does nothing
 * while FFilling is set and otherwise runs the write and then OnPreferencesChanged. UpdateChanges
 * fills all controls from the settings under FFilling. UpdatePreferences reapplies hints, fonts
 * and layout, and UpdateProxyDisplay enables the proxy fields. Save, Restore and Factory act on
 * the whole set of settings at once.
 */
#include "Dlg.Preferences.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "Dlg.Preferences.Controls.h"
#include "General.Application.h"
#include "General.Colours.h"
#include "General.DM.h"
#include "General.DS.h"
#include "General.Dlg.Msg.h"
#include "General.PaperJournal.h"
#include "General.Preferences.h"
#include "General.UpdateCheck.h"
#include "NVX.Calculator.h"
#include "NVX.Exceptions.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.VCL.Edits.Numeric.h"
#include "Platform.Help.h"
#include "Platform.Hints.h"
#include "Platform.Styles.h"

namespace {

// Used both when the button is created and by ShowCheckResult, which puts this caption back after
// a check.
const QString CheckCaption = QStringLiteral("Check Website");

QFont DialogFont() {
  QFont Font(Preferences().Font);
  // setPointSize needs a positive size, so a stored size of 0 or less becomes 1 point.
  Font.setPointSize(std::max(1, Preferences().FontSize));
  return Font;
}

}  // namespace

TPrefForm::TPrefForm(TGeneralDM& DM, QWidget* Parent)
    : TToolDialog(DM, QStringLiteral("Abacant Options"), htPreferences, Parent) {
  setObjectName(QStringLiteral("PrefForm"));
  // No Clear, Update or Cancel here: every change is live.
  for (QToolButton* B : {ClearBtn(), UpdateBtn(), CancelBtn()}) {
    B->setEnabled(false);
    B->hide();
  }
  SetExitCaption(QStringLiteral("Done"));
  FSaveBtn = AddToolButton("SaveBtn", QStringLiteral("Save"),
                           QStringLiteral("Save Preferences to File<br>This also happens when the "
                                          "Application exits.<br>ShortCut: [Alt-S]"),
                           Qt::Key_S, [this] { SaveBtnClick(); });
  FFactoryBtn = AddToolButton(
      "FactoryBtn", QStringLiteral("Factory"),
      QStringLiteral("Change to <b>Factory</b> Settings.<br>These are the recommended "
                     "settings.<br>ShortCut: [Alt-F]"),
      Qt::Key_F, [this] { FactoryBtnClick(); });
  FRestoreBtn = AddToolButton("RestoreBtn", QStringLiteral("Restore"),
                              QStringLiteral("Restore Preferences from File.<br>ShortCut: [Alt-R]"),
                              Qt::Key_R, [this] { RestoreBtnClick(); });
  // Stored with the page hints, so this tooltip also follows the Show Tool Tips setting.
  Hint(ExitBtn(), QStringLiteral("Exit Options"));

  // UpdateLayout relies on this layout to size the window around the tab widget.
  auto* Layout = new QVBoxLayout(MainPanel());
  Layout->setContentsMargins(6, 6, 6, 6);
  FPC = new QTabWidget(MainPanel());
  FPC->setObjectName(QStringLiteral("PC"));
  Layout->addWidget(FPC);
  // The pages are built in tab order; each Create* call fills the member pointers that
  // UpdateChanges later reads.
  FPC->addTab(CreateGeneralPage(), QStringLiteral("General UI"));
  FPC->addTab(CreateCalcPage(), QStringLiteral("Calc UI"));
  FPC->addTab(CreatePaperPage(), QStringLiteral("Paper Trail"));
  FPC->addTab(CreateUpdatesPage(), QStringLiteral("Updates"));
  FPC->setCurrentIndex(0);
  // The label exists only once CreateUpdatesPage has run, so this line must come after the tabs
  // are added.
  FVersionCheckLbl->clear();
}

TPrefForm::~TPrefForm() = default;

// --- Building the pages ----------------------------------------------------------

void TPrefForm::Hint(QWidget* Widget, const QString& Text) {
  // Only records the pair; UpdatePreferences later sets or removes the tooltip. A widget hinted
  // twice gets two entries and ends up with the later text when hints are on.
  FPageHints.emplace_back(Widget, Text);
}

void TPrefForm::Change(const std::function<void()>& Fn) {
  // Programmatic changes made by UpdateChanges raise the same signals as user edits; this guard
  // keeps them from writing settings back or notifying the owner.
  if (FFilling) return;
  // Fn runs before Changed inside one call to Run, so when Fn throws, Changed is not reached.
  Run([&] {
    Fn();
    Changed();
  });
}

void TPrefForm::Changed() {
  // An unset callback is allowed; nothing is notified in that case.
  if (OnPreferencesChanged) OnPreferencesChanged();
}

QCheckBox* TPrefForm::NewCheck(QWidget* Parent, const char* Name, const QString& Caption,
                               const QString& HintText, std::function<void(bool)> Apply) {
  auto* Box = new QCheckBox(Caption, Parent);
  Box->setObjectName(QString::fromLatin1(Name));
  if (!HintText.isEmpty()) Hint(Box, HintText);
  // toggled also fires when setChecked is called from code, which is why Change checks FFilling.
  connect(Box, &QCheckBox::toggled, this,
          [this, Apply = std::move(Apply)](bool On) { Change([&] { Apply(On); }); });
  return Box;
}

TColourCombo* TPrefForm::NewColourRow(QFormLayout* Form, QWidget* Page, const QString& Caption,
                                      const char* Name, const char* PickName,
                                      const QString& HintText, std::function<void(TColor)> Apply) {
  TColourCombo* Combo = NewColour(Page, Name, PickName, HintText, std::move(Apply));
  auto* Row = new QHBoxLayout;
  Row->addWidget(Combo, 1);
  // The pick button is found by object name among Page's children. PickName must therefore be
  // unique on the page, and NewColour must have given the button Page as its parent.
  Row->addWidget(Page->findChild<QToolButton*>(QString::fromLatin1(PickName)));
  Form->addRow(Caption, Row);
  return Combo;
}

QGroupBox* TPrefForm::NewRadioGroup(QWidget* Parent, const char* Name, const QString& Caption,
                                    const QStringList& Items, int Columns, const QString& HintText,
                                    QButtonGroup*& Group, std::function<void(int)> Apply) {
  auto* Box = new QGroupBox(Caption, Parent);
  Box->setObjectName(QString::fromLatin1(Name));
  auto* Grid = new QGridLayout(Box);
  Group = new QButtonGroup(Box);
  Group->setObjectName(QString::fromLatin1(Name));
  // Rows is the item count divided by Columns, rounded up, and items fill each column from the
  // top. With four items in two columns, items 0 and 1 go in column 0 and items 2 and 3 in column
  // 1.
  const int Rows = int((Items.size() + Columns - 1) / Columns);
  for (int i = 0; i < Items.size(); ++i) {
    auto* Radio = new QRadioButton(Items[i], Box);
    Radio->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(Name)).arg(i));
    // The button id is the item index, which Apply receives and which UpdateChanges' Select uses
    // to check the button again.
    Group->addButton(Radio, i);
    Grid->addWidget(Radio, i % Rows, i / Rows);
  }
  if (!HintText.isEmpty()) Hint(Box, HintText);
  // In an exclusive group one switch toggles two buttons. Only the button turned on applies, so
  // each switch causes one Apply.
  connect(Group, &QButtonGroup::idToggled, this, [this, Apply = std::move(Apply)](int Id, bool On) {
    if (On) Change([&] { Apply(Id); });
  });
  return Box;
}

TColourCombo* TPrefForm::NewColour(QWidget* Parent, const char* Name, const char* PickName,
                                   const QString& HintText, std::function<void(TColor)> Apply) {
  auto* Combo = new TColourCombo(Parent);
  Combo->setObjectName(QString::fromLatin1(Name));
  Hint(Combo, HintText);
  // Apply is copied rather than moved because the pick button's lambda needs it as well.
  Combo->OnChange = [this, Apply](TColor C) { Change([&] { Apply(C); }); };
  auto* Pick = new QToolButton(Parent);
  Pick->setObjectName(QString::fromLatin1(PickName));
  Pick->setText(QStringLiteral("..."));
  Hint(Pick, QStringLiteral("Choose Colour from Dialog"));
  connect(Pick, &QToolButton::clicked, this, [this, Combo, Apply] {
    const QColor Chosen =
        QColorDialog::getColor(ColorToQColor(Combo->Colour()), this, QStringLiteral("Colour"));
    // An invalid colour means the colour dialog was cancelled, so nothing changes.
    if (!Chosen.isValid()) return;
    // SetColour is silent, so Change is called explicitly here. Combo->Colour() then returns the
    // picked colour, whether it matched a named entry or became Custom.
    Combo->SetColour(QColorToColor(Chosen));
    Change([&] { Apply(Combo->Colour()); });
  });
  return Combo;
}

QFontComboBox* TPrefForm::NewFont(QWidget* Parent, const char* Name, const QString& HintText,
                                  std::function<void(const QString&)> Apply) {
  auto* Combo = new QFontComboBox(Parent);
  Combo->setObjectName(QString::fromLatin1(Name));
  Hint(Combo, HintText);
  // Only the family name is stored; the font size has its own spin edit.
  connect(Combo, &QFontComboBox::currentFontChanged, this,
          [this, Apply = std::move(Apply)](const QFont& F) { Change([&] { Apply(F.family()); }); });
  return Combo;
}

TPrefSpinEdit* TPrefForm::NewSpin(QWidget* Parent, const char* Name, int Lo, int Hi,
                                  const QString& HintText, std::function<void(int)> Apply) {
  auto* Spin = new TPrefSpinEdit(Parent);
  Spin->setObjectName(QString::fromLatin1(Name));
  // The spin's value stays within this range, so Apply only ever sees values from Lo to Hi.
  Spin->setRange(Lo, Hi);
  if (!HintText.isEmpty()) Hint(Spin, HintText);
  // OnApply runs when the field is left and on each step, going through Change every time.
  Spin->OnApply = [this, Apply = std::move(Apply)](int V) { Change([&] { Apply(V); }); };
  return Spin;
}

TNVXFloatEdit* TPrefForm::NewRange(QWidget* Parent, const char* Name, int Decimals,
                                   const QString& HintText, std::function<void(Extended)> Apply) {
  auto* Edit = new TNVXFloatEdit(Parent);
  Edit->setObjectName(QString::fromLatin1(Name));
  BindEdit(Edit);
  Edit->SetDecimalOverride(true);
  Edit->SetDecimalPlaces(Decimals);
  Edit->SetAllowNegatives(false);
  Hint(Edit, HintText);
  Edit->OnExit = [this, Apply = std::move(Apply)](TNVXBaseEdit* Sender) {
    auto* Field = static_cast<TNVXFloatEdit*>(Sender);
    // An emptied field means nothing: it shows the value again.
    if (!Field->IsNull()) Change([&] { Apply(Field->AsFloat()); });
    // Both range fields are then rewritten from the formatter, so they show what it actually
    // holds, even after a null field or a failed write. FMinValue and FMaxValue are set only after
    // both NewRange calls return, which is before any field can be left.
    const TNVXFloatSection& Float = DM().DefFormatter().FloatSettings();
    FMinValue->SetAsFloat(Float.SciMin());
    FMaxValue->SetAsFloat(Float.SciMax());
  };
  return Edit;
}

QLineEdit* TPrefForm::NewLine(QWidget* Parent, const char* Name, const QString& HintText,
                              std::function<void(const QString&)> Apply) {
  auto* Edit = new QLineEdit(Parent);
  Edit->setObjectName(QString::fromLatin1(Name));
  if (!HintText.isEmpty()) Hint(Edit, HintText);
  // editingFinished comes on Return or on focus loss, not on each keystroke; setText from
  // UpdateChanges does not raise it.
  connect(Edit, &QLineEdit::editingFinished, this,
          [this, Edit, Apply = std::move(Apply)] { Change([&] { Apply(Edit->text()); }); });
  return Edit;
}

QWidget* TPrefForm::CreateGeneralPage() {
  auto* Page = new QWidget;
  auto* Grid = new QGridLayout(Page);
  TPreferences& P = Preferences();
  TNVXColorSettings& Colors = DM().DefUICtrl().ColorSettings();
  TNVXFloatSection& Float = DM().DefFormatter().FloatSettings();

  // The style group spans two rows of column 0, and the form of fonts, colours and hint options
  // takes column 1.
  Grid->addWidget(
      NewRadioGroup(Page, "StyleRG", QStringLiteral("Choose Display Style"), WindowStyleCaptions(),
                    2, QStringLiteral("Choose Visual Style"), FStyleRG,
                    [this, &P](int Style) {
                      P.WindowStyle = Style;
                      // After the style is stored and applied, UpdatePreferences sets hints, fonts
                      // and layout again under it.
                      ApplyWindowStyle(Style);
                      UpdatePreferences();
                    }),
      0, 0, 2, 1);

  auto* Right = new QFormLayout;
  FDefaultFCB = NewFont(
      Page, "DefaultFCB",
      QStringLiteral(
          "Font to used as the base for Display.<br>Not all Fonts will look as equally good."),
      [this, &P](const QString& Name) {
        P.Font = Name;
        // UpdatePreferences gives the dialog and the shared header font the new family.
        UpdatePreferences();
      });
  FDefSizeSE = NewSpin(
      Page, "DefSizeSE", TPreferenceBounds::FontSizeMin, TPreferenceBounds::FontSizeMax,
      QStringLiteral(
          "Font Size to use for Display.<br>If set too large then display anomalies will occur."),
      [this, &P](int Size) {
        P.FontSize = Size;
        // A new size reaches the dialog's fonts and layout at once through UpdatePreferences.
        UpdatePreferences();
      });
  auto* FontRow = new QHBoxLayout;
  FontRow->addWidget(FDefaultFCB, 1);
  FontRow->addWidget(FDefSizeSE);
  Right->addRow(QStringLiteral("Default Font"), FontRow);
  // Colour choices go straight into the shared colour settings; the dialog's own fonts are not
  // redone.
  FROCCB = NewColourRow(Right, Page, QStringLiteral("Read Only Colour"), "ROCCB", "PickROColourBtn",
                        QStringLiteral("Colour of Editable Control when <b>Read Only</b>."),
                        [&Colors](TColor C) { Colors.SetReadOnlyColor(C); });
  FFocusCCB =
      NewColourRow(Right, Page, QStringLiteral("Focus Colour"), "FocusCCB", "PickFocusColourBtn",
                   QStringLiteral("Colour of Editable Control when it has the <b>Focus</b>."),
                   [&Colors](TColor C) { Colors.SetFocusColor(C); });
  FHotCCB = NewColourRow(
      Right, Page, QStringLiteral("Hot Colour"), "HotCCB", "PickHotColourBtn",
      QStringLiteral("Colour of Editable Control when the <b>Mouse Passes</b> over it, and "
                     "it is not Read Only nor has the Focus."),
      [&Colors](TColor C) { Colors.SetHotColor(C); });
  FHotTrackingCB =
      NewCheck(Page, "HotTrackingCB", QStringLiteral("Hot Tracking on Edit Controls?"),
               QStringLiteral("When Checked then controls indicate when the Mouse is Over them."),
               [&Colors](bool On) { Colors.SetShowHotTracking(On); });
  Right->addRow(FHotTrackingCB);
  FShowHintCB = NewCheck(Page, "ShowHintCB", QStringLiteral("Show Tool Tips (Hints)?"),
                         QStringLiteral("When Checked <b>Tool Tips</b> or Hints are shown when the "
                                        "Mouse passes over Controls that have Hints."),
                         [this, &P](bool On) {
                           // HintState is kept as 1 or 0, and UpdatePreferences then sets or
                           // clears every recorded tooltip.
                           P.HintState = On ? 1 : 0;
                           UpdatePreferences();
                         });
  Right->addRow(FShowHintCB);
  Grid->addLayout(Right, 0, 1);

  auto* Lower = new QGridLayout;
  Lower->addWidget(NewRadioGroup(Page, "ThousandsRG", QStringLiteral("Thousands Separators"),
                                 {QStringLiteral("Do not Show"), QStringLiteral("Show Standard"),
                                  QStringLiteral("Show using Lakh Format")},
                                 1,
                                 QStringLiteral("Choose how Thousands Separators should be "
                                                "displayed."),
                                 FThousandsRG,
                                 [&Float](int Item) {
                                   // Item 0 turns separators off, 1 shows standard ones and 2
                                   // shows them in lakh grouping. UpdateChanges maps the two flags
                                   // back to the item the same way.
                                   Float.SetShowThousands(Item > 0);
                                   Float.SetLakhFormatting(Item == 2);
                                 }),
                   0, 0, 3, 1);
  FTrimTrailingCB = NewCheck(
      Page, "TrimTrailingCB", QStringLiteral("Trim Trailing Zeroes?"),
      QStringLiteral("Trim Trailing Zeroes after the Decimal Point.<br>If Decimal Places is set "
                     "sufficiently high then when this is checked it will act like a "
                     "<em>floating decimal point</em>."),
      [&Float](bool On) { Float.SetTrimTrailingZeroes(On); });
  FLeadingZeroesCB = NewCheck(
      Page, "LeadingZeroesCB", QStringLiteral("Show Leading Zeroes on Secondary Units?"),
      QStringLiteral("When displaying mixed units, like degrees and minutes, then when checked "
                     "secondary (and following) units will show leading zeroes."),
      [&Float](bool On) { Float.SetLeadingZeroes(On); });
  Lower->addWidget(FTrimTrailingCB, 0, 1, 1, 2);
  Lower->addWidget(FLeadingZeroesCB, 1, 1, 1, 2);

  FSciLbl = new QLabel(QStringLiteral("Scientific Notation"), Page);
  FSciLbl->setObjectName(QStringLiteral("SciLbl"));
  auto* Sci = new QFormLayout;
  Sci->addRow(FSciLbl);
  FMinValue = NewRange(Page, "MinValue", 17,
                       QStringLiteral("Any value with a Magnitude less than this will be "
                                      "displayed in Scientific Notation."),
                       [&Float](Extended V) { Float.SetSciMin(double(V)); });
  FMaxValue = NewRange(Page, "MaxValue", 2,
                       QStringLiteral("Any value with a Magnitude greater than this will be "
                                      "displayed in Scientific Notation."),
                       [&Float](Extended V) { Float.SetSciMax(double(V)); });
  Sci->addRow(QStringLiteral("Min Value:"), FMinValue);
  Sci->addRow(QStringLiteral("Max Value:"), FMaxValue);
  Lower->addLayout(Sci, 2, 1);

  FSampleLbl = new QLabel(QStringLiteral("Sample Controls"), Page);
  FSampleLbl->setObjectName(QStringLiteral("SampleLbl"));
  auto* Samples = new QGridLayout;
  Samples->addWidget(FSampleLbl, 0, 0, 1, 2);
  FNormalEdit = new TNVXBaseEdit(Page);
  FNormalEdit->setObjectName(QStringLiteral("NormalEdit"));
  BindEdit(FNormalEdit);
  Hint(FNormalEdit, QStringLiteral("This is a Normal Edit"));
  FReadOnlyEdit = new TNVXFloatEdit(Page);
  FReadOnlyEdit->setObjectName(QStringLiteral("ReadOnlyEdit"));
  BindEdit(FReadOnlyEdit);
  FReadOnlyEdit->SetAsFloat(123.45L);
  FReadOnlyEdit->SetReadOnly(true);
  Hint(FReadOnlyEdit, QStringLiteral("This is a Read Only Numeric Edit with a Positive Value"));
  Samples->addWidget(new QLabel(QStringLiteral("Normal Edit:"), Page), 1, 0);
  Samples->addWidget(FNormalEdit, 1, 1);
  Samples->addWidget(new QLabel(QStringLiteral("Read Only Edit:"), Page), 2, 0);
  Samples->addWidget(FReadOnlyEdit, 2, 1);
  Lower->addLayout(Samples, 2, 2);
  Grid->addLayout(Lower, 1, 1);
  return Page;
}

QWidget* TPrefForm::CreateCalcPage() {
  auto* Page = new QWidget;
  auto* Grid = new QGridLayout(Page);
  TPreferences& P = Preferences();
  // Calculator options are set on the calculator object and read back from it in UpdateChanges;
  // the rest are plain preference fields.
  TNVXCalculator& Calc = DM().NVXCalculator();

  auto* Checks = new QVBoxLayout;
  FPrefixFnCB = NewCheck(
      Page, "PrefixFnCB", QStringLiteral("Prefix Operation for Functions?"),
      QStringLiteral("If checked then many of the functions (in Calculator and Expressions) will "
                     "work as prefix functions - thus 5 + log 10 would be used instead of 5 + 10 "
                     "log."),
      [&Calc](bool On) { Calc.SetPrefixFunctions(On); });
  FPrecedenceCB = NewCheck(
      Page, "PrecedenceCB", QStringLiteral("Normal Precedence for Operators?"),
      QStringLiteral("If checked then 5 + 2 x 3 = 11.<br>If unchecked then 5 + 2 x 3 = 21."),
      [&Calc](bool On) { Calc.SetPrecedence(On); });
  FLoadMemoryCB = NewCheck(
      Page, "LoadMemoryCB", QStringLiteral("Load Memory at Calculator Start?"),
      QStringLiteral("If checked, then the <b>Memory</b><br>is retained between calculator "
                     "usages."),
      [&P](bool On) { P.ReloadMemory = On; });
  FACMemCB =
      NewCheck(Page, "ACMemCB", QStringLiteral("\"All Clear\" (AC) to clear Memory as well?"),
               QStringLiteral("If checked, then the <b>AC (All Clear)</b> Button<br>and "
                              "the <b>Paper Clear Button</b><br>would also clear the "
                              "<b>Memory</b><br>when pressed."),
               [&P](bool On) { P.ACMemory = On; });
  FUseTrayCB = NewCheck(Page, "UseTrayCB", QStringLiteral("Use Tray Icon?"),
                        QStringLiteral("If checked, then the Calculator<br>when minimized or "
                                       "closed<br>will go to the <b>tray</b>."),
                        [&P](bool On) { P.UseTrayIcon = On; });
  FEscExitCB = NewCheck(Page, "EscExitCB", QStringLiteral("Use <Esc> to close calculator?"),
                        QStringLiteral("If checked, then pressing <b>&lt;Esc&gt;</b><br>will "
                                       "close the Calculator Window."),
                        [&P](bool On) { P.EscAsExit = On; });
  FBinaryPercentCB =
      NewCheck(Page, "BinaryPercentCB", QStringLiteral("Binary Percent? ie 5 %10 =0.5"), {},
               [&Calc](bool On) { Calc.SetBinaryPercent(On); });
  FStayOnTopCB =
      NewCheck(Page, "StayOnTopCB", QStringLiteral("Calculator to Stay on Top?"),
               QStringLiteral("If checked, then Calculator will Stay on Top of other Windows."),
               [&P](bool On) { P.StayOnTop = On; });
  FDivisionCB = NewCheck(Page, "DivisionCB", QStringLiteral("Show Division Options?"), {},
                         [&P](bool On) { P.DivisionOptions = On; });
  for (QCheckBox* B : {FPrefixFnCB, FPrecedenceCB, FLoadMemoryCB, FACMemCB, FUseTrayCB, FEscExitCB,
                       FBinaryPercentCB, FStayOnTopCB, FDivisionCB})
    Checks->addWidget(B);
  Checks->addStretch(1);
  // The check boxes span both rows of column 0, and the two radio groups stack in column 1.
  Grid->addLayout(Checks, 0, 0, 2, 1);

  // Both radio groups store the item index as it is, and UpdateChanges selects it again by that
  // index.
  Grid->addWidget(
      NewRadioGroup(Page, "SpecialColoursRG", QStringLiteral("Special Colours AC / C / ="),
                    {QStringLiteral("Black"), QStringLiteral("Blue"), QStringLiteral("Green"),
                     QStringLiteral("Red")},
                    2, QStringLiteral("What Foreground Colour to use in Icons for AC / C / ="),
                    FSpecialColoursRG, [&P](int Item) { P.SpecialColours = Item; }),
      0, 1);
  Grid->addWidget(
      NewRadioGroup(Page, "ShowCalcRG", QStringLiteral("Show Calculator"),
                    {QStringLiteral("Ctrl-Alt-M"), QStringLiteral("Ctrl-Alt-C"),
                     QStringLiteral("Ctrl-F12"), QStringLiteral("Shift-Ctrl-F12")},
                    2,
                    QStringLiteral("When Calculator is in the <b>Tray</b>,<br>, Minimised, or "
                                   "Hidden<br>then this <b>key</b> will bring it to the front."),
                    FShowCalcRG, [&P](int Item) { P.ShowCalcKey = Item; }),
      1, 1);
  return Page;
}

QWidget* TPrefForm::CreatePaperPage() {
  auto* Page = new QWidget;
  auto* Grid = new QGridLayout(Page);
  TPreferences& P = Preferences();
  TNVXCalculator& Calc = DM().NVXCalculator();
  using Bounds = TPreferenceBounds;

  auto* Form = new QFormLayout;
  // Fields keep their natural width instead of stretching across the page.
  Form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  FPaperCCB =
      NewColourRow(Form, Page, QStringLiteral("Paper Trail Colour"), "PaperCCB",
                   "PickPaperColourBtn", QStringLiteral("Background Colour of the Paper Trail."),
                   [&P](TColor C) { P.PaperColour = C; });
  FPaperFontCCB =
      NewColourRow(Form, Page, QStringLiteral("Paper Trail Font Colour"), "PaperFontCCB",
                   "PickPaperFontColourBtn", QStringLiteral("Font Colour of the Paper Trail"),
                   [&P](TColor C) { P.PaperFontColour = C; });
  // Puts a font combo and its size spin on one form row, with the combo taking the spare width.
  const auto FontRow = [&](const QString& Caption, QWidget* Font, QWidget* Size) {
    auto* Row = new QHBoxLayout;
    Row->addWidget(Font, 1);
    Row->addWidget(Size);
    Form->addRow(Caption, Row);
  };
  FPaperFCB =
      NewFont(Page, "PaperFCB",
              QStringLiteral(
                  "Font to used in the Paper Trail.<br>Not all Fonts will look as equally good."),
              [&P](const QString& Name) { P.PaperFont = Name; });
  FPaperFontSizeSE =
      NewSpin(Page, "PaperFontSizeSE", Bounds::FontSizeMin, Bounds::FontSizeMax,
              QStringLiteral("Font Size to use for Paper Trail.<br>If set too large then display "
                             "anomalies will occur."),
              [&P](int Size) { P.PaperFontSize = Size; });
  FontRow(QStringLiteral("Paper Trail Font"), FPaperFCB, FPaperFontSizeSE);
  FPaperHeightSE = NewSpin(Page, "PaperHeightSE", Bounds::PaperLinesMin, Bounds::PaperLinesMax,
                           QStringLiteral("Number of Lines displayed in Paper Trail.<br>A good "
                                          "choice will depend on Screen Size."),
                           [&P](int Lines) { P.PaperLines = Lines; });
  Form->addRow(QStringLiteral("Paper Height (Lines):"), FPaperHeightSE);
  FPrinterFCB =
      NewFont(Page, "PrinterFCB", QStringLiteral("Font to used when printing the Paper Trail."),
              [&P](const QString& Name) { P.PrinterFont = Name; });
  FPrinterFontSizeSE = NewSpin(Page, "PrinterFontSizeSE", Bounds::FontSizeMin, Bounds::FontSizeMax,
                               QStringLiteral("Font Size to use for printing the Paper Trail."),
                               [&P](int Size) { P.PrinterFontSize = Size; });
  FontRow(QStringLiteral("Printer Font"), FPrinterFCB, FPrinterFontSizeSE);
  // Field points to the TPreferences member this margin writes, so one helper serves top, bottom
  // and left.
  const auto Margin = [&](const char* Name, const QString& Caption, const QString& HintText,
                          int TPreferences::*Field) {
    TPrefSpinEdit* Edit = NewSpin(Page, Name, Bounds::MarginMin, Bounds::MarginMax, HintText,
                                  [&P, Field](int V) { P.*Field = V; });
    Edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    Form->addRow(Caption, Edit);
    return Edit;
  };
  FMarginTop = Margin("MarginTop", QStringLiteral("Print Margin Top:"),
                      QStringLiteral("<b>Margin</b> at the <b>Top</b><br>of the printed page in "
                                     "pixels."),
                      &TPreferences::MarginTop);
  FMarginBottom = Margin("MarginBottom", QStringLiteral("Print Margin Bottom:"),
                         QStringLiteral("<b>Margin</b> at the <b>Bottom</b><br>of the printed "
                                        "page in pixels."),
                         &TPreferences::MarginBottom);
  FMarginLeft = Margin("MarginLeft", QStringLiteral("Print Margin Left:"),
                       QStringLiteral("<b>Margin</b> at the <b>Left</b><br>of the printed page "
                                      "in pixels."),
                       &TPreferences::MarginLeft);
  Grid->addLayout(Form, 0, 0, 2, 1);

  auto* Checks = new QVBoxLayout;
  FPaperCB =
      NewCheck(Page, "PaperCB", QStringLiteral("Paper Trail Visible?"),
               QStringLiteral("If checked, then the <b>Paper Trail</b> appears<br>.Otherwise "
                              "you get a smaller calculator."),
               [&P](bool On) { P.PaperVisible = On; });
  FOperatorSameLineCB = NewCheck(
      Page, "OperatorSameLineCB", QStringLiteral("Operators on the Same Line?"),
      QStringLiteral("If checked, then <b>Operators</b><br>appear on the Same Line as the "
                     "<br><b>Operand</b> following it.<br>This allows more to fit on the <b>Paper "
                     "Trail</b>."),
      [&Calc](bool On) { Calc.SetOperatorSameLine(On); });
  FMemoryPaperCB = NewCheck(
      Page, "MemoryPaperCB", QStringLiteral("Show Memory in Paper Trail?"),
      QStringLiteral("If checked, then when <b>Memory</b><br>buttons are pushed the contents of "
                     "<br>the <b>Memory</b> will be displayed<br>with a <b>M:</b> prefix."),
      [&Calc](bool On) { Calc.CalcEngine()->SetMemoryHistory(On); });
  // Switched off, the kept copy is emptied now, not at the next line.
  FKeepPaperCB = NewCheck(
      Page, "KeepPaperCB", QStringLiteral("Keep Paper Trail?"),
      QStringLiteral("If checked, then the <b>Paper Trail</b><br>is kept when the Calculator "
                     "closes<br>and shown again at the next start."),
      [&P, this](bool On) {
        P.KeepPaperTrail = On;
        DM().PaperJournal().SetEnabled(On);
      });
  for (QCheckBox* Box : {FPaperCB, FOperatorSameLineCB, FMemoryPaperCB, FKeepPaperCB})
    Checks->addWidget(Box);

  auto* Startup = new QGroupBox(QStringLiteral("Display on Start Up"), Page);
  Startup->setObjectName(QStringLiteral("StartupCG"));
  auto* StartupLayout = new QVBoxLayout(Startup);
  const QStringList Items = {QStringLiteral("Precedence State"), QStringLiteral("Prefix Functions"),
                             QStringLiteral("Angle Mode"), QStringLiteral("Binary Percent")};
  for (int Bit = 0; Bit < Items.size(); ++Bit) {
    // Each box owns one bit of StartDisplay, with Bit captured by value. Checking sets the bit
    // with OR, and unchecking clears it with AND NOT. A StartDisplay of 5 checks Precedence State
    // and Angle Mode.
    QCheckBox* Box = NewCheck(Startup, "", Items[Bit], {}, [&P, Bit](bool On) {
      P.StartDisplay = On ? (P.StartDisplay | (1 << Bit)) : (P.StartDisplay & ~(1 << Bit));
    });
    // The empty name passed to NewCheck is replaced here by an indexed one.
    Box->setObjectName(QStringLiteral("StartupCG_%1").arg(Bit));
    StartupLayout->addWidget(Box);
    // Kept in bit order, which UpdateChanges relies on to put bit N into box N.
    FStartupCG.push_back(Box);
  }
  Checks->addWidget(Startup);
  Checks->addStretch(1);
  Grid->addLayout(Checks, 0, 1);
  return Page;
}

QWidget* TPrefForm::CreateUpdatesPage() {
  auto* Page = new QWidget;
  auto* Layout = new QVBoxLayout(Page);
  TPreferences& P = Preferences();

  FUpdateCheckCB = NewCheck(
      Page, "UpdateCheckCB",
      QStringLiteral("Use the Internet to check for Newer Version each Week?"),
      QStringLiteral("If checked, once a week<br>the program will check to see<br>if there is a "
                     "<b>new version</b>."),
      [&P](bool On) { P.UpdateCheck = On; });
  FUseBrowserCB = NewCheck(
      Page, "UseBrowserCB", QStringLiteral("Use Browser Settings (Default Behaviour)"),
      QStringLiteral("Use the <b>Proxy Settings</b><br>as set in your <b>default browser</b>."),
      [this, &P](bool On) {
        P.BrowserDefault = On;
        // The proxy fields' enabled state depends on this box, so it is recomputed at once.
        UpdateProxyDisplay();
      });
  FUseProxyCB =
      NewCheck(Page, "UseProxyCB", QStringLiteral("Use Proxy"),
               QStringLiteral("hen Checked will use the <b>Proxy</b><br>settings below.<br>"
                              "Otherwise will assume <b>direct connection</b>."),
               [this, &P](bool On) {
                 P.UseProxy = On;
                 UpdateProxyDisplay();
               });
  for (QCheckBox* Box : {FUpdateCheckCB, FUseBrowserCB, FUseProxyCB}) Layout->addWidget(Box);

  auto* Proxy = new QFormLayout;
  Proxy->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  FProxyName =
      NewLine(Page, "ProxyName",
              QStringLiteral("Name of the <b>Proxy Server</b><br>or the <b>IP Address</b>."),
              [&P](const QString& Text) { P.ProxyName = Text; });
  // 0 to 65535 is the full range of a TCP port number.
  FProxyPort = NewSpin(Page, "ProxyPort", 0, 65535,
                       QStringLiteral("<b>Port</b> to use for the <b>Proxy Server</b>.<br>Must be "
                                      "able to get through<br>your Firewall."),
                       [&P](int Port) { P.ProxyPort = Port; });
  FProxyPort->setButtonSymbols(QAbstractSpinBox::NoButtons);
  FProxyUser = NewLine(Page, "ProxyUser",
                       QStringLiteral("<b>User Name</b> to use<br>for the <b>Proxy Server</b>."),
                       [&P](const QString& Text) { P.ProxyUser = Text; });
  FProxyPassword = NewLine(Page, "ProxyPassword",
                           QStringLiteral("<b>Password</b> to use<br>for the <b>Proxy Server</b>."),
                           [&P](const QString& Text) { P.ProxyPassword = Text; });
  FProxyPassword->setEchoMode(QLineEdit::Password);
  FProxyPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
  Proxy->addRow(QStringLiteral("Proxy Name:"), FProxyName);
  Proxy->addRow(QStringLiteral("Port:"), FProxyPort);
  Proxy->addRow(QStringLiteral("Username:"), FProxyUser);
  Proxy->addRow(QStringLiteral("Password:"), FProxyPassword);

  // These read-only fields are filled by UpdateChanges with the program's version and the last
  // fetched web version.
  FCurrentVersion = new QLineEdit(Page);
  FCurrentVersion->setObjectName(QStringLiteral("CurrentVersion"));
  FCurrentVersion->setReadOnly(true);
  FWebSiteVersion = new QLineEdit(Page);
  FWebSiteVersion->setObjectName(QStringLiteral("WebSiteVersion"));
  FWebSiteVersion->setReadOnly(true);
  Proxy->addRow(QStringLiteral("Current Version:"), FCurrentVersion);
  Proxy->addRow(QStringLiteral("WebSite Version:"), FWebSiteVersion);
  Layout->addLayout(Proxy);

  FCheckWebsiteBtn = new QPushButton(CheckCaption, Page);
  FCheckWebsiteBtn->setObjectName(QStringLiteral("CheckWebsiteBtn"));
  // Not auto-default, so pressing Return in a field does not start a website check.
  FCheckWebsiteBtn->setAutoDefault(false);
  Hint(FCheckWebsiteBtn, QStringLiteral("Visits the <b>Abacant</b> web site and fetches the "
                                        "information<br>about the latest version."));
  // The click goes through Run, like the settings writes do.
  connect(FCheckWebsiteBtn, &QPushButton::clicked, this,
          [this] { Run([this] { CheckWebsiteBtnClick(); }); });
  FVersionCheckLbl = new QLabel(Page);
  FVersionCheckLbl->setObjectName(QStringLiteral("VersionCheckLbl"));
  auto* Row = new QHBoxLayout;
  Row->addWidget(FCheckWebsiteBtn);
  Row->addWidget(FVersionCheckLbl, 1);
  Layout->addLayout(Row);
  Layout->addStretch(1);
  return Page;
}

// --- The pattern's operations ------------------------------------------------------

void TPrefForm::UpdateForm() {
  // UpdatePreferences comes first, then the controls are filled. UpdateProxyDisplay must follow
  // UpdateChanges because it reads the browser and proxy boxes that were just set.
  UpdatePreferences();
  UpdateChanges();
  UpdateProxyDisplay();
  // The window opens with the focus on the chosen style.
  SetFirstField(FStyleRG->checkedButton());
}

void TPrefForm::UpdatePreferences() {
  TToolDialog::UpdatePreferences();
  const bool ShowHints = Preferences().HintState != 0;
  // With hints off, each recorded tooltip is cleared rather than left over from an earlier pass.
  for (const auto& [Widget, Text] : FPageHints) {
    if (ShowHints)
      ApplyHint(Widget, Text);
    else
      Widget->setToolTip({});
  }
  const QFont Font = DialogFont();
  // The shared header font takes the chosen family and size, with the size marked as points.
  TNVXFontSpec Header = DM().DefUICtrl().HeaderFont();
  Header.Name = Preferences().Font;
  Header.Size = Preferences().FontSize;
  Header.SizeInPixels = false;
  DM().DefUICtrl().SetHeaderFont(Header);
  FPC->setFont(Font);
  FPC->tabBar()->setFont(Font);
  QFont Label = Font;
  Label.setBold(true);
  // The version label is bold and 2 points larger: a 9-point font gives 11.
  Label.setPointSize(Font.pointSize() + 2);
  FVersionCheckLbl->setFont(Label);
  QFont Caption = Font;
  Caption.setBold(true);
  Caption.setUnderline(true);
  FSampleLbl->setFont(Caption);
  FSciLbl->setFont(Caption);
  // Refits the window, since a new font can change the size of every page.
  UpdateLayout();
}

void TPrefForm::UpdateLayout() {
  // The pages are laid out by their layouts; the window follows their size.
  if (QLayout* L = MainPanel()->layout()) L->activate();
  // activate above computes the layout now, so sizeHint reflects the current fonts. The minimum
  // size keeps the pages from being squeezed, and adjustSize fits the window to them.
  MainPanel()->setMinimumSize(MainPanel()->sizeHint());
  adjustSize();
}

void TPrefForm::SetFont(QFontComboBox* Combo, const QString& Name) {
  // The combo lists the fonts of this desktop: a name it does not have
  // shows as the font that stands in for it.
  Combo->setCurrentFont(QFont(UsedFontFamily(Name)));
}

void TPrefForm::UpdateChanges() {
  // Every signal raised while filling reaches Change and stops there, so nothing is written back
  // or notified until FFilling is cleared at the end.
  FFilling = true;
  const TPreferences& P = Preferences();
  const TNVXColorSettings& Colors = DM().DefUICtrl().ColorSettings();
  const TNVXFloatSection& Float = DM().DefFormatter().FloatSettings();
  TNVXCalculator& Calc = DM().NVXCalculator();
  const auto Select = [](QButtonGroup* Group, int Id) {
    // An id with no button leaves the group as it was, for example a stored ShowCalcKey of 9.
    if (QAbstractButton* B = Group->button(Id)) B->setChecked(true);
  };

  Select(FStyleRG, TGeneralDM::MorvaneStyle2TMSStyle(P.WindowStyle));
  SetFont(FDefaultFCB, P.Font);
  FDefSizeSE->SetValueQuietly(P.FontSize);
  FROCCB->SetColour(Colors.ReadOnlyColor());
  FFocusCCB->SetColour(Colors.FocusColor());
  FHotCCB->SetColour(Colors.HotColor());
  FHotTrackingCB->setChecked(Colors.ShowHotTracking());
  FShowHintCB->setChecked(P.HintState != 0);
  // The inverse of the thousands mapping: separators off gives 0, lakh gives 2, and anything else
  // gives 1.
  Select(FThousandsRG, !Float.ShowThousands() ? 0 : Float.LakhFormatting() ? 2 : 1);
  FTrimTrailingCB->setChecked(Float.TrimTrailingZeroes());
  FLeadingZeroesCB->setChecked(Float.LeadingZeroes());
  FMinValue->SetAsFloat(Float.SciMin());
  FMaxValue->SetAsFloat(Float.SciMax());

  FPrefixFnCB->setChecked(Calc.PrefixFunctions());
  FPrecedenceCB->setChecked(Calc.Precedence());
  Select(FSpecialColoursRG, P.SpecialColours);
  Select(FShowCalcRG, P.ShowCalcKey);
  FLoadMemoryCB->setChecked(P.ReloadMemory);
  FACMemCB->setChecked(P.ACMemory);
  FUseTrayCB->setChecked(P.UseTrayIcon);
  FEscExitCB->setChecked(P.EscAsExit);
  FBinaryPercentCB->setChecked(Calc.BinaryPercent());
  FStayOnTopCB->setChecked(P.StayOnTop);
  FDivisionCB->setChecked(P.DivisionOptions);

  FPaperCCB->SetColour(P.PaperColour);
  FPaperFontCCB->SetColour(P.PaperFontColour);
  SetFont(FPaperFCB, P.PaperFont);
  FPaperFontSizeSE->SetValueQuietly(P.PaperFontSize);
  FPaperHeightSE->SetValueQuietly(P.PaperLines);
  SetFont(FPrinterFCB, P.PrinterFont);
  FPrinterFontSizeSE->SetValueQuietly(P.PrinterFontSize);
  FMarginTop->SetValueQuietly(P.MarginTop);
  FMarginBottom->SetValueQuietly(P.MarginBottom);
  FMarginLeft->SetValueQuietly(P.MarginLeft);
  FPaperCB->setChecked(P.PaperVisible);
  FOperatorSameLineCB->setChecked(Calc.OperatorSameLine());
  FMemoryPaperCB->setChecked(Calc.CalcEngine()->MemoryHistory());
  FKeepPaperCB->setChecked(P.KeepPaperTrail);
  // Bit N of StartDisplay checks box N.
  for (std::size_t Bit = 0; Bit < FStartupCG.size(); ++Bit)
    FStartupCG[Bit]->setChecked((P.StartDisplay >> Bit) & 1);

  FUpdateCheckCB->setChecked(P.UpdateCheck);
  FUseBrowserCB->setChecked(P.BrowserDefault);
  FUseProxyCB->setChecked(P.UseProxy);
  FProxyName->setText(P.ProxyName);
  FProxyPort->SetValueQuietly(P.ProxyPort);
  FProxyUser->setText(P.ProxyUser);
  FProxyPassword->setText(P.ProxyPassword);
  FCurrentVersion->setText(ProgramVersionText());
  FWebSiteVersion->setText(GeneralData().WebVersion);
  // A message from an earlier check is dropped, so Restore and Factory do not show a stale result.
  FVersionCheckLbl->clear();
  FFilling = false;
}

void TPrefForm::UpdateProxyDisplay() {
  const bool Browser = FUseBrowserCB->isChecked();
  // With browser settings on, the proxy box and all proxy fields are disabled. With them off, the
  // box is enabled, and the fields are enabled only when Use Proxy is checked.
  FUseProxyCB->setEnabled(!Browser);
  const bool Fields = !Browser && FUseProxyCB->isChecked();
  for (QWidget* W :
       std::initializer_list<QWidget*>{FProxyName, FProxyPort, FProxyUser, FProxyPassword})
    W->setEnabled(Fields);
}

// --- Toolbar -------------------------------------------------------------------------

void TPrefForm::SaveBtnClick() {
  // The file gets the window's present place, not one from an earlier run
  // (or none at all), in case the program does not end normally.
  if (QWidget* Owner = parentWidget()) {
    Preferences().WindowLeft = Owner->window()->pos().x();
    Preferences().WindowTop = Owner->window()->pos().y();
  }
  // A failure names the file and escapes to the error display; nothing is
  // reported as saved then.
  SavePreferences(DM());
  WarningMsgHeader(QStringLiteral("Information"), QStringLiteral("Preferences have been saved!"));
}

void TPrefForm::RestoreBtnClick() {
  // The loaded file replaces the settings. The style is applied, the controls refilled, fonts and
  // hints redone and the proxy fields re-enabled before a single Changed notifies the owner.
  LoadPreferences(DM());
  ApplyWindowStyle(Preferences().WindowStyle);
  UpdateChanges();
  UpdatePreferences();
  UpdateProxyDisplay();
  Changed();
}

void TPrefForm::FactoryBtnClick() {
  // The same refresh as Restore but with factory values. Changed is called directly because the
  // refill under FFilling notified nothing.
  SetFactoryPreferences(DM(), Preferences());
  UpdateChanges();
  ApplyWindowStyle(Preferences().WindowStyle);
  UpdatePreferences();
  UpdateProxyDisplay();
  Changed();
}

void TPrefForm::CheckWebsiteBtnClick() {
  // The check runs in the background: the window shows that it waits, and
  // the program stays usable.
  FCheckWebsiteBtn->setText(QStringLiteral("Checking Website"));
  // Stays disabled until the result arrives, so a second check cannot start in the meantime.
  FCheckWebsiteBtn->setEnabled(false);
  setCursor(Qt::BusyCursor);
  // Paints the new caption now rather than at the next pass of the event loop.
  FCheckWebsiteBtn->repaint();
  DM().CheckForUpdates(this, [this](const TUpdateCheckResult& Result) {
    // The button, cursor and version fields are restored before any error is raised, so a failed
    // check still leaves the window usable.
    ShowCheckResult();
    // The error is thrown inside Run, the same path the dialog's other errors take.
    if (!Result.Ok) Run([&] { throw Exception(Result.Error); });
  });
}

void TPrefForm::ShowCheckResult() {
  FCheckWebsiteBtn->setText(CheckCaption);
  FCheckWebsiteBtn->setEnabled(true);
  FWebSiteVersion->setText(GeneralData().WebVersion);
  // The web version is shown whether or not the check succeeded, and the label gets the message
  // built from it.
  FVersionCheckLbl->setText(VersionCheckMessage(GeneralData().WebVersion));
  unsetCursor();
}

// --- Keys and closing --------------------------------------------------------------

void TPrefForm::keyPressEvent(QKeyEvent* Event) {
  // Esc does not close the options; Done and the close box do.
  if (Event->key() == Qt::Key_Escape) {
    // Accepted here so the base dialog never sees Escape.
    Event->accept();
    return;
  }
  TToolDialog::keyPressEvent(Event);
}

void TPrefForm::done(int Result) {
  // Leaving the focused field applies it, whichever way the window closes.
  if (QWidget* Focused = focusWidget(); Focused && Focused != ExitBtn())
    ExitBtn()->setFocus(Qt::OtherFocusReason);
  // Moving the focus makes the edited field raise editingFinished or OnExit now, while the dialog
  // still exists. When the exit button already has the focus, there is nothing left to apply.
  TToolDialog::done(Result);
}

void ShowPreferences(TGeneralDM& DM, QWidget* Parent, std::function<void()> Changed) {
  auto Form = std::make_unique<TPrefForm>(DM, Parent);
  // Assigned before Execute so that changes made in the window reach the caller.
  Form->OnPreferencesChanged = std::move(Changed);
  // Execute's result is not used: every change is already live, so there is nothing to accept or
  // cancel.
  Form->Execute();
}
