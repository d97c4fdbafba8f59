#include "NVX.Classes.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<TNVXBaseClass*>& list, const TNVXBaseClass* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

void Remove(std::vector<TNVXBaseClass*>& list, const TNVXBaseClass* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

}  // namespace

TNVXBaseClass::~TNVXBaseClass() {
  // Sign off from everything this object listens to.
  for (TNVXBaseClass* notifier : FNotifiers) Remove(notifier->FNotificationList, this);
  FNotifiers.clear();
  // Copy first: a listener may sign off (or go away) while being told, and
  // one that has left the list meanwhile is not told.
  const auto listeners = FNotificationList;
  for (TNVXBaseClass* listener : listeners) {
    if (!Contains(FNotificationList, listener)) continue;
    Remove(listener->FNotifiers, this);
    listener->ObjectFreed(this);
  }
  for (TNVXBaseClass* listener : FNotificationList) Remove(listener->FNotifiers, this);
}

void TNVXBaseClass::RegisterForNotification(TNVXBaseClass* GivenClass) {
  if (!GivenClass || Contains(FNotificationList, GivenClass)) return;
  FNotificationList.push_back(GivenClass);
  GivenClass->FNotifiers.push_back(this);
}

void TNVXBaseClass::UnregisterForNotification(TNVXBaseClass* GivenClass) {
  if (!GivenClass || !Contains(FNotificationList, GivenClass)) return;
  Remove(FNotificationList, GivenClass);
  Remove(GivenClass->FNotifiers, this);
}

void TNVXBaseClass::NotifyChanged() {
  const auto listeners = FNotificationList;
  for (TNVXBaseClass* listener : listeners)
    if (Contains(FNotificationList, listener)) listener->ObjectChanged(this);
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
