// The Constants drop-down: built-in angle factors, mathematical and
// physical constants and conversions, and the user's custom constants.

#include <QMenu>
#include <numbers>

#include "General.Application.h"
#include "General.CustomConstants.h"
#include "General.DS.h"
#include "Main.h"
#include "NVX.Calculator.h"
#include "Platform.Help.h"

namespace {

// Nearest extended values of the decimal constants.
constexpr Extended PiX = 3.14159265358979323846264338327950288L;

}  // namespace

void TMainForm::CreateConstantsMenu() {
  FConstantsPM = new QMenu(this);
  FConstantsPM->setObjectName(QStringLiteral("ConstantsPM"));

  // An entry that enters a value with InputValue.
  const auto Value = [this](QMenu* Menu, const char* Name, const QString& Caption, Extended V) {
    QAction* Item = Menu->addAction(Caption);
    Item->setObjectName(QString::fromLatin1(Name));
    connect(Item, &QAction::triggered, this, [this, V] { Guard([&] { EnterValue(V); }); });
  };
  // An entry the engine enters with its own operation.
  const auto Engined = [this](QMenu* Menu, const char* Name, const QString& Caption,
                              void (TNVXCalcEngine::*Op)()) {
    QAction* Item = Menu->addAction(Caption);
    Item->setObjectName(QString::fromLatin1(Name));
    connect(Item, &QAction::triggered, this, [this, Op] {
      Guard([&] {
        (Engine().*Op)();
        Append(FixedText(Engine().AsFloat()));
      });
    });
  };

  QMenu* Angles = FConstantsPM->addMenu(QStringLiteral("&Angles"));
  Angles->setObjectName(QStringLiteral("AnglesItem"));
  // A full turn is 2·PiX radians, 360 degrees or 400 grads; each entry is one such ratio, e.g. PiX
  // / 180 ≈ 0.0174533.
  Value(Angles, "rad2degitem", QStringLiteral("radians / degree"), PiX / 180.0L);
  // 200 grads make pi radians.
  Value(Angles, "rad2graditem", QStringLiteral("radians / grad"),
        static_cast<Extended>(std::numbers::pi / 200.0));
  Value(Angles, "deg2raditem", QStringLiteral("degrees / radian"), 180.0L / PiX);
  // 360 degrees / 400 grads = 0.9; the next entry is its inverse, 400 / 360 = 10 / 9.
  Value(Angles, "deg2graditem", QStringLiteral("degrees / grad"), static_cast<Extended>(0.9));
  Value(Angles, "grad2degitem", QStringLiteral("grads / degree"),
        static_cast<Extended>(10.0 / 9.0));
  Value(Angles, "grad2raditem", QStringLiteral("grads / radian"),
        static_cast<Extended>(200.0 / std::numbers::pi));

  QMenu* Maths = FConstantsPM->addMenu(QStringLiteral("&Mathematical"));
  Maths->setObjectName(QStringLiteral("MathematicalItem"));
  Engined(Maths, "GammaCnstItem", QStringLiteral("&Gamma (Euler\u2013Mascheroni Constant)"),
          &TNVXCalcEngine::InputGamma);
  Engined(Maths, "GoldenRatio1", QStringLiteral("Golden &Ratio"),
          &TNVXCalcEngine::InputGoldenRatio);
  Engined(Maths, "CatalansConstant1", QStringLiteral("&Catalan's Constant"),
          &TNVXCalcEngine::InputCatalansConstant);

  QMenu* Phys = FConstantsPM->addMenu(QStringLiteral("&Physical"));
  Phys->setObjectName(QStringLiteral("PhysicalItem"));
  Engined(Phys, "GravAccelItem", QStringLiteral("Gra&vity Acceleration (m/s/s)"),
          &TNVXCalcEngine::InputGravity);
  Engined(Phys, "LightSpeedItem", QStringLiteral("&Speed of Light (m/s)"),
          &TNVXCalcEngine::InputSpeedOfLight);
  Phys->addSeparator();
  Value(Phys, "AvogadroItem", QStringLiteral("&Avogadro's Constant (1/mol)"), 6.022140857E23L);
  Value(Phys, "ElemChargeItem", QStringLiteral("&Elementary Charge (C)"), 1.6021766208E-19L);
  Value(Phys, "FaradayItem", QStringLiteral("&Faraday's Constant (C/mol)"), 96485.33289L);
  Value(Phys, "GravConstItem", QStringLiteral("&Gravitational Constant (m^3/kg/s/s)"),
        6.67408E-11L);
  Value(Phys, "PlanckItem", QStringLiteral("&Planck's Constant (j s)"), 6.62607004E-34L);
  Value(Phys, "BoltzmannItem", QStringLiteral("&Boltzmann's Constant (j / k)"), 1.38064852E-23L);
  Value(Phys, "JosephsonItem", QStringLiteral("&Josephson's Constant (Hz/V)"), 4.835978535E14L);
  Value(Phys, "RydbergItem", QStringLiteral("R&ydberg's Constant (1/m)"), 10973731.568508L);
  Phys->addSeparator();
  Value(Phys, "PMUItem", QStringLiteral("Proton &Mass Unit (kg)"), 1.672621898E-27L);
  Value(Phys, "EMUItem", QStringLiteral("Electron Mass &Unit (kg)"), 9.10938356E-31L);
  Value(Phys, "NMUItem", QStringLiteral("&Neutron Mass Unit (kg)"), 1.674927471E-27L);
  Value(Phys, "AMUItem", QStringLiteral("At&omic Mass Unit (kg)"), 1.66053904E-27L);
  Phys->addSeparator();
  Value(Phys, "EarthMassItem", QStringLiteral("Ea&rth Mass (Estimated) (kg)"), 5.9724E24L);
  Value(Phys, "EarthRadiusItem", QStringLiteral("Ear&th Radius (Ave) (m)"), 6371000.0L);
  Value(Phys, "EarthDensityItem", QStringLiteral("Eart&h Density (Ave) (kg/m^3)"), 5514.0L);
  Phys->addSeparator();
  Value(Phys, "PlanckLengthItem", QStringLiteral("Planck Length (m)"), 1.616229E-35L);
  Value(Phys, "PlanckMassItem", QStringLiteral("Planck Mass (kg)"), 2.17647E-8L);

  QMenu* Conv = FConstantsPM->addMenu(QStringLiteral("Con&versions"));
  Conv->setObjectName(QStringLiteral("ConversionsItem"));
  Value(Conv, "CmPerInchItem", QStringLiteral("Centimetres per Inch"), 2.54L);
  Value(Conv, "InchPerCmItem", QStringLiteral("Inches per Centimetre"), 1.0L / 2.54L);

  FConstantsPM->addSeparator();
  FCustomPM = FConstantsPM->addMenu(QStringLiteral("&Custom"));
  FCustomPM->setObjectName(QStringLiteral("CustomItem"));
  SetHelpTopic(FCustomPM, htCustomConstantsMenu);
  // The separator and the configure entry stay when the menu is rebuilt.
  FCustomPM->addSeparator()->setData(100);
  QAction* Configure = NewItem(FCustomPM, "Configure1", QStringLiteral("&Configure..."),
                               &TMainForm::Configure1Click);
  Configure->setData(100);
  // Gives the configure entry its own help topic and lets F1 open help inside the Custom submenu.
  InstallCustomMenuHelp(Configure);
}

namespace {
// The separator and the configure entry of the Custom submenu.
constexpr int FixedItemTag = 100;
}  // namespace

// The menu is made on first use. BuildCustomConstantsMenu has to follow CreateConstantsMenu,
// because it returns at once while FCustomPM is null.
QMenu* TMainForm::ConstantsPM() {
  if (!FConstantsPM) {
    CreateConstantsMenu();
    BuildCustomConstantsMenu();
  }
  return FConstantsPM;
}

QMenu* TMainForm::CustomPM() {
  // Called only so that FCustomPM exists before it is returned.
  ConstantsPM();
  return FCustomPM;
}

void TMainForm::BuildCustomConstantsMenu() {
  // Not made yet: it is built from the list when it is.
  if (!FCustomPM) return;
  const QList<QAction*> Items = FCustomPM->actions();
  // Every action without the fixed tag is removed. deleteLater defers the deletion to the event
  // loop, so an action whose triggered signal is still being handled is not destroyed under it.
  for (auto It = Items.crbegin(); It != Items.crend(); ++It) {
    if ((*It)->data().toInt() == FixedItemTag) continue;
    FCustomPM->removeAction(*It);
    (*It)->deleteLater();
  }
  // What is left is the separator and then the configure entry. Inserting before the first of them
  // keeps the constants above the separator in list order; with nothing left, a null position
  // appends.
  const QList<QAction*> Fixed = FCustomPM->actions();
  const QStringList& List = GeneralData().CustomConstants;
  for (const TCustomConstantItem& Entry : CustomConstantsMenuItems(List)) {
    // "&" in a name is shown as itself, not as an access key.
    auto* Item = new QAction(QString(Entry.Caption).replace(QLatin1Char('&'), QStringLiteral("&&")),
                             FCustomPM);
    // The tag and the unescaped caption are stored apart from the shown text, whose "&" is doubled
    // (a name "A&B" shows from the text "A&&B"). CCClick looks the constant up by both.
    Item->setData(Entry.Tag);
    Item->setProperty("ConstantName", Entry.Caption);
    connect(Item, &QAction::triggered, this, [this, Item] { Guard([&] { CCClick(Item); }); });
    // Listed constants come before the separator and the configure entry.
    FCustomPM->insertAction(Fixed.isEmpty() ? nullptr : Fixed.constFirst(), Item);
  }
}

// The value is looked up in the current list at click time. When CustomConstantValue returns
// false, nothing is entered.
void TMainForm::CCClick(QAction* Item) {
  Extended Value = 0;
  if (!CustomConstantValue(GeneralData().CustomConstants, Item->data().toInt(),
                           Item->property("ConstantName").toString(), Value))
    return;
  EnterValue(Value);
}
