// The published sections of the formatters and the formatter component.

#include "NVX.Formatters.Numeric.h"

#include "NVX.Formatters.Date.h"

// A forwarded setter: compare, set the formatter's option, then signal.
#define NVX_FORWARD(Section, Formatter, Name, Type) \
  void Section::Set##Name(Type Value) {             \
    if (Value == Name()) return;                    \
    Formatter.Set##Name(Value);                     \
    Changed();                                      \
  }

// ---------------------------------------------------------------------------
// TNVXIntegerSection

TNVXIntegerSection::TNVXIntegerSection() : FFormatter(std::make_unique<TNVXIntegerFormatter>()) {}

// Takes an already built formatter. The float, currency and percent sections pass their own
// formatter subclass here, which is what makes their later static_casts of IntegerFormatter()
// valid.
TNVXIntegerSection::TNVXIntegerSection(std::unique_ptr<TNVXIntegerFormatter> Formatter)
    : FFormatter(std::move(Formatter)) {}

TNVXIntegerSection::~TNVXIntegerSection() = default;

// Signals Changed on every call, even when the formatter already held its defaults. The forwarded
// setters below compare first and stay silent on an equal value.
void TNVXIntegerSection::Reset() {
  FFormatter->Reset();
  Changed();
}

// True while the formatter reports that every option still has its default.
bool TNVXIntegerSection::GetAllDefaults() const {
  return FFormatter->UsingDefaults();
}

TFormatSettings TNVXIntegerSection::CustomSettings() const {
  return FFormatter->CustomSettings().FormatSettings();
}

void TNVXIntegerSection::SetCustomSettings(const TFormatSettings& Value) {
  // Uses SameFormatSettings rather than ==, and returns before Changed on an equal record.
  // Re-pushing an unchanged shared record from FormatSettingsChanged therefore raises no section
  // signal.
  if (SameFormatSettings(Value, FFormatter->CustomSettings().FormatSettings())) return;
  FFormatter->CustomSettings().SetFormatSettings(Value);
  Changed();
}

// Each NVX_FORWARD line expands to a setter that returns early when the value equals the section's
// own getter of the same name. Otherwise it sets the option on the formatter and then calls
// Changed.
NVX_FORWARD(TNVXIntegerSection, (*FFormatter), BlankWhenZero, bool)
NVX_FORWARD(TNVXIntegerSection, (*FFormatter), LakhFormatting, bool)
NVX_FORWARD(TNVXIntegerSection, (*FFormatter), ShowThousands, bool)
NVX_FORWARD(TNVXIntegerSection, (*FFormatter), ShowPlusSign, bool)
NVX_FORWARD(TNVXIntegerSection, (*FFormatter), Grouping, TNVXGrouping)

// ---------------------------------------------------------------------------
// TNVXFloatSection

TNVXFloatSection::TNVXFloatSection() : TNVXIntegerSection(std::make_unique<TNVXFloatFormatter>()) {}

TNVXFloatFormatter& TNVXFloatSection::FloatFormatter() {
  // Valid only because TNVXFloatSection's constructor gives the base a TNVXFloatFormatter. A
  // section built with another formatter would make this cast undefined.
  return static_cast<TNVXFloatFormatter&>(IntegerFormatter());
}

const TNVXFloatFormatter& TNVXFloatSection::FloatFormatter() const {
  return static_cast<const TNVXFloatFormatter&>(IntegerFormatter());
}

NVX_FORWARD(TNVXFloatSection, FloatFormatter(), DecimalPlaces, std::uint8_t)
NVX_FORWARD(TNVXFloatSection, FloatFormatter(), TrimTrailingZeroes, bool)
NVX_FORWARD(TNVXFloatSection, FloatFormatter(), LeadingZeroes, bool)
NVX_FORWARD(TNVXFloatSection, FloatFormatter(), SciRange, bool)
NVX_FORWARD(TNVXFloatSection, FloatFormatter(), BracketsForNegative, bool)

// The limits are compared by the formatter (magnitude, with a tolerance).
void TNVXFloatSection::SetSciMax(double Value) {
  // The value is read back after the formatter's own setter, because the formatter may keep
  // something other than the argument. Comparing old with new after the set signals only a real
  // change.
  const double Old = SciMax();
  FloatFormatter().SetSciMax(Value);
  if (SciMax() != Old) Changed();
}

void TNVXFloatSection::SetSciMin(double Value) {
  const double Old = SciMin();
  FloatFormatter().SetSciMin(Value);
  if (SciMin() != Old) Changed();
}

// ---------------------------------------------------------------------------
// Currency and percent sections

TNVXCurrencySection::TNVXCurrencySection()
    : TNVXIntegerSection(std::make_unique<TNVXCurrencyFormatter>()) {}

// Valid because TNVXCurrencySection's constructor passes a TNVXCurrencyFormatter to the base
// section.
TNVXCurrencyFormatter& TNVXCurrencySection::CurrencyFormatter() {
  return static_cast<TNVXCurrencyFormatter&>(IntegerFormatter());
}

const TNVXCurrencyFormatter& TNVXCurrencySection::CurrencyFormatter() const {
  return static_cast<const TNVXCurrencyFormatter&>(IntegerFormatter());
}

NVX_FORWARD(TNVXCurrencySection, CurrencyFormatter(), ShowCurrencySymbol, bool)

TNVXPercentSection::TNVXPercentSection()
    : TNVXIntegerSection(std::make_unique<TNVXPercentFormatter>()) {}

// Valid because TNVXPercentSection's constructor passes a TNVXPercentFormatter to the base
// section.
TNVXPercentFormatter& TNVXPercentSection::PercentFormatter() {
  return static_cast<TNVXPercentFormatter&>(IntegerFormatter());
}

const TNVXPercentFormatter& TNVXPercentSection::PercentFormatter() const {
  return static_cast<const TNVXPercentFormatter&>(IntegerFormatter());
}

NVX_FORWARD(TNVXPercentSection, PercentFormatter(), ShowPercentSymbol, bool)
NVX_FORWARD(TNVXPercentSection, PercentFormatter(), DecimalPlaces, std::uint8_t)

// ---------------------------------------------------------------------------
// TNVXNullSection

TNVXNullSection::TNVXNullSection() : FFormatter(std::make_unique<TNVXNullFormatter>()) {}

TNVXNullSection::~TNVXNullSection() = default;

// Like the integer section's Reset, this signals even when nothing changed.
void TNVXNullSection::Reset() {
  FFormatter->Reset();
  Changed();
}

bool TNVXNullSection::GetAllDefaults() const {
  return FFormatter->UsingDefaults();
}

// Compared with the stored text, not with what BlankWhenNull shows.
void TNVXNullSection::SetNullStr(const QString& Value) {
  // BlankWhenNull is switched off on the formatter just long enough to read the stored text, then
  // restored to its earlier value. These calls go straight to the formatter, so they raise no
  // section signal.
  const bool Blank = FFormatter->BlankWhenNull();
  FFormatter->SetBlankWhenNull(false);
  const QString Old = FFormatter->NullStr();
  FFormatter->SetBlankWhenNull(Blank);
  if (Value == Old) return;
  FFormatter->SetNullStr(Value);
  Changed();
}

NVX_FORWARD(TNVXNullSection, (*FFormatter), BlankWhenNull, bool)

// ---------------------------------------------------------------------------
// TNVXFormatter

TNVXFormatter::TNVXFormatter(TNVXBaseComponent* AOwner)
    : TNVXBaseComponent(AOwner),
      FFormatSettings(std::make_unique<TNVXFormatSettingsSection>()),
      FNullSettings(std::make_unique<TNVXNullSection>()),
      FIntegerSettings(std::make_unique<TNVXIntegerSection>()),
      FFloatSettings(std::make_unique<TNVXFloatSection>()),
      FCurrencySettings(std::make_unique<TNVXCurrencySection>()),
      FPercentSettings(std::make_unique<TNVXPercentSection>()),
      FDateSettings(std::make_unique<TNVXDateSection>()) {
  // Every data formatter reads the shared record in place.
  const TNVXBaseDataFormatter::TSharedSettings Provide{&FFormatSettings->FormatSettings()};
  // All five data sections get the same provider, pointing at the record held by FFormatSettings.
  // The null section gets none.
  FIntegerSettings->OnCustomFormatting() = Provide;
  FFloatSettings->OnCustomFormatting() = Provide;
  FCurrencySettings->OnCustomFormatting() = Provide;
  FPercentSettings->OnCustomFormatting() = Provide;
  FDateSettings->OnCustomFormatting() = Provide;

  // A change to the format settings goes to FormatSettingsChanged, which also pushes the record
  // into each data section. Every other section goes through SectionChanged with its own event.
  FFormatSettings->OnChange = [this](TNVXBaseSection*) { FormatSettingsChanged(); };
  FNullSettings->OnChange = [this](TNVXBaseSection*) { SectionChanged(OnNullSettingsChange); };
  FIntegerSettings->OnChange = [this](TNVXBaseSection*) {
    SectionChanged(OnIntegerSettingsChange);
  };
  FFloatSettings->OnChange = [this](TNVXBaseSection*) { SectionChanged(OnFloatSettingsChange); };
  FCurrencySettings->OnChange = [this](TNVXBaseSection*) {
    SectionChanged(OnCurrencySettingsChange);
  };
  FPercentSettings->OnChange = [this](TNVXBaseSection*) {
    SectionChanged(OnPercentSettingsChange);
  };
  FDateSettings->OnChange = [this](TNVXBaseSection*) { SectionChanged(OnDateSettingsChange); };
}

TNVXFormatter::~TNVXFormatter() {
  // The component's OnChange is cleared first. After that each section's providers and OnChange
  // lambdas are cleared, since the lambdas capture this and the providers point into
  // FFormatSettings' record.
  OnChange = nullptr;
  FDateSettings->OnCustomFormatting() = nullptr;
  FDateSettings->OnChange = nullptr;
  // The sections must not call back into a component that is going away.
  for (TNVXIntegerSection* S : {static_cast<TNVXIntegerSection*>(FIntegerSettings.get()),
                                static_cast<TNVXIntegerSection*>(FFloatSettings.get()),
                                static_cast<TNVXIntegerSection*>(FCurrencySettings.get()),
                                static_cast<TNVXIntegerSection*>(FPercentSettings.get())}) {
    S->OnCustomFormatting() = nullptr;
    S->OnChange = nullptr;
  }
  FNullSettings->OnChange = nullptr;
  FFormatSettings->OnChange = nullptr;
}

// The date formatter belongs to the date section; the reference stays valid as long as
// FDateSettings does.
TNVXDateFormatter& TNVXFormatter::DateFormatter() {
  return FDateSettings->DateFormatter();
}

const TNVXDateFormatter& TNVXFormatter::DateFormatter() const {
  return FDateSettings->DateFormatter();
}

// While FLoading is set, the record is still pushed into the sections, but NotifyChanged and both
// events are skipped.
void TNVXFormatter::FormatSettingsChanged() {
  if (!FLoading) NotifyChanged();
  // Kept in step so that a section read on its own shows the shared record.
  const TFormatSettings R = FormatSettingsRecord();
  FIntegerSettings->SetCustomSettings(R);
  FFloatSettings->SetCustomSettings(R);
  FCurrencySettings->SetCustomSettings(R);
  FPercentSettings->SetCustomSettings(R);
  FDateSettings->SetCustomSettings(R);
  if (FLoading) return;
  if (OnFormatSettingsChange) OnFormatSettingsChange(this);
  if (OnChange) OnChange(this);
}

// Raises the section's own event before the general OnChange, and does nothing while loading.
void TNVXFormatter::SectionChanged(const TNotifyEvent& SectionEvent) {
  if (FLoading) return;
  NotifyChanged();
  if (SectionEvent) SectionEvent(this);
  if (OnChange) OnChange(this);
}

// Sends one NotifyChanged to cover everything held back while loading. The per-section events and
// OnChange are not replayed.
void TNVXFormatter::Loaded() {
  FLoading = false;
  NotifyChanged();
}

// Each call goes through a forwarding setter, so it signals only when the value differs. On a
// formatter already set this way, nothing fires.
void SetupDefaultFormatter(TNVXFormatter& F) {
  F.FloatSettings().SetShowThousands(true);
  F.FloatSettings().SetTrimTrailingZeroes(true);
  F.FloatSettings().SetSciRange(true);
  F.PercentSettings().SetDecimalPlaces(2);
}
