#include "NVX.Classes.h"

#include <algorithm>

TNVXBaseClass::~TNVXBaseClass() {
  // Copy first: a listener may sign off while being told.
  const auto listeners = FNotificationList;
  for (TNVXBaseClass* listener : listeners) listener->ObjectFreed(this);
}

void TNVXBaseClass::RegisterForNotification(TNVXBaseClass* GivenClass) {
  if (!GivenClass) return;
  if (std::find(FNotificationList.begin(), FNotificationList.end(), GivenClass) ==
      FNotificationList.end())
    FNotificationList.push_back(GivenClass);
}

void TNVXBaseClass::UnregisterForNotification(TNVXBaseClass* GivenClass) {
  if (!GivenClass) return;
  auto it = std::find(FNotificationList.begin(), FNotificationList.end(), GivenClass);
  if (it != FNotificationList.end()) FNotificationList.erase(it);
}

void TNVXBaseClass::NotifyChanged() {
  const auto listeners = FNotificationList;
  for (TNVXBaseClass* listener : listeners) listener->ObjectChanged(this);
}

void TNVXBaseSection::SetActive(bool Value) {
  if (Value == FActive) return;
  FActive = Value;
  // Switching is itself a change, reported in both directions.
  if (OnChange) OnChange(this);
}

void TNVXBaseSection::SetAllDefaults(bool Value) {
  if (Value) Reset();
}

void TNVXBaseSection::Changed() {
  if (FActive && OnChange) OnChange(this);
}
