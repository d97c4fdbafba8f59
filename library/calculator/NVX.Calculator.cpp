/*
 * Builds the calculator component around an engine it owns. The constructor forwards each engine
 * event to the component's event of the same name and gives the engine its starting settings. The
 * destructor detaches the formatter and clears those forwarders. The formatter link runs both
 * ways: the component registers for the formatter's notifications, so ObjectFreed can drop the
 * engine's pointer into the formatter when the formatter is freed.
 */
#include "NVX.Calculator.h"

#include "NVX.Formatters.Numeric.h"

TNVXCalculator::TNVXCalculator(TNVXBaseComponent* AOwner)
    : TNVXBaseComponent(AOwner), FEngine(std::make_unique<TNVXCalcEngine>()) {
  // The engine's events reach whoever is assigned to the component's.
  FEngine->OnLanguageChange = [this](TNVXBaseClass* Sender, TNVXLanguage L) {
    if (OnLanguageChange) OnLanguageChange(Sender, L);
  };
  FEngine->OnError = [this](TNVXBaseClass* Sender) {
    if (OnError) OnError(Sender);
  };
  FEngine->OnHistoryChange = [this](TNVXBaseClass* Sender) {
    if (OnHistoryChange) OnHistoryChange(Sender);
  };
  FEngine->OnDisplayChange = [this](TNVXBaseClass* Sender) {
    if (OnDisplayChange) OnDisplayChange(Sender);
  };
  FEngine->OnMemoryChange = [this](TNVXBaseClass* Sender) {
    if (OnMemoryChange) OnMemoryChange(Sender);
  };
  FEngine->OnDecimalPlacesChange = [this](TNVXBaseClass* Sender) {
    if (OnDecimalPlacesChange) OnDecimalPlacesChange(Sender);
  };
  FEngine->OnAngleModeChange = [this](TNVXBaseClass* Sender) {
    if (OnAngleModeChange) OnAngleModeChange(Sender);
  };
  FEngine->OnSetToggles = [this](TNVXBaseClass* Sender) {
    if (OnSetToggles) OnSetToggles(Sender);
  };
  FEngine->OnClearToggles = [this](TNVXBaseClass* Sender) {
    if (OnClearToggles) OnClearToggles(Sender);
  };

  // Starting state: precedence on, four decimal places, radians, and zero for both the value and
  // memory.
  FEngine->SetPrecedence(true);
  FEngine->SetDecimalPlaces(4);
  FEngine->SetOperatorSameLine(false);
  FEngine->SetPrefixFunctions(true);
  FEngine->SetBinaryPercent(false);
  FEngine->SetAngleMode(amRadians);
  FEngine->InputValue(0);
  FEngine->SetMemory(0);
}

TNVXCalculator::~TNVXCalculator() {
  // Unregistering here stops the formatter from notifying a component that is being destroyed.
  SetFormatter(nullptr);
  // The engine's events point back here; the engine must not call them any more.
  FEngine->OnLanguageChange = nullptr;
  FEngine->OnError = nullptr;
  FEngine->OnHistoryChange = nullptr;
  FEngine->OnDisplayChange = nullptr;
  FEngine->OnMemoryChange = nullptr;
  FEngine->OnDecimalPlacesChange = nullptr;
  FEngine->OnAngleModeChange = nullptr;
  FEngine->OnSetToggles = nullptr;
  FEngine->OnClearToggles = nullptr;
}

void TNVXCalculator::SetFormatter(TNVXFormatter* Value) {
  // Passing the current formatter again returns early, so it is never registered twice.
  if (Value == FFormatter) return;
  if (FFormatter) FFormatter->UnregisterForNotification(this);
  FFormatter = Value;
  if (FFormatter) FFormatter->RegisterForNotification(this);
  FEngine->SetFormatter(FFormatter ? &FFormatter->FloatFormatter() : nullptr);
}

void TNVXCalculator::ObjectFreed(TNVXBaseClass* Sender) {
  if (Sender && Sender == FFormatter) {
    // The formatter component is going away: let go of it and of its float formatter.
    FFormatter = nullptr;
    FEngine->SetFormatter(nullptr);
  }
}
