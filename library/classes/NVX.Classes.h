#pragma once
// Root classes of the library: a common reset entry point and a small
// observer mechanism (listeners hear about changes and destruction).
//
// C++ runs no overrides from a base constructor, so each class that has
// defaults calls its own Reset() at the end of its constructor; the base
// destructor tells the listeners that the object is going away.

#include <QString>
#include <functional>
#include <vector>

class TNVXBaseClass {
 public:
  TNVXBaseClass() = default;
  virtual ~TNVXBaseClass();
  TNVXBaseClass(const TNVXBaseClass&) = delete;
  TNVXBaseClass& operator=(const TNVXBaseClass&) = delete;

  static QString Version() { return QStringLiteral("1.0.0 (Beta 8)"); }

  // Called on a listener when an object it listens to goes away / changes.
  virtual void ObjectFreed(TNVXBaseClass* Sender) { (void)Sender; }
  virtual void ObjectChanged(TNVXBaseClass* Sender) { (void)Sender; }
  // Descendants set their defaults here.
  virtual void Reset() {}

  void RegisterForNotification(TNVXBaseClass* GivenClass);
  void UnregisterForNotification(TNVXBaseClass* GivenClass);
  // Tells every listener, in the order they signed up.
  void NotifyChanged();
  const std::vector<TNVXBaseClass*>& NotificationList() const { return FNotificationList; }

 private:
  std::vector<TNVXBaseClass*> FNotificationList;
  // The objects this one listens to: a listener that goes away first signs
  // off, so no notifier is left holding a dangling listener.
  std::vector<TNVXBaseClass*> FNotifiers;
};

// Root of the components placed on the data module (formatter, calculator,
// settings store). A component may have an owner that outlives it.
class TNVXBaseComponent : public TNVXBaseClass {
 public:
  explicit TNVXBaseComponent(TNVXBaseComponent* AOwner = nullptr) : FOwner(AOwner) {}
  TNVXBaseComponent* Owner() const { return FOwner; }

 private:
  TNVXBaseComponent* FOwner;
};

// Root of the property groups that components publish.
class TNVXBaseSection {
 public:
  using TNotifyEvent = std::function<void(TNVXBaseSection* Sender)>;

  TNVXBaseSection() = default;
  virtual ~TNVXBaseSection() = default;
  TNVXBaseSection(const TNVXBaseSection&) = delete;
  TNVXBaseSection& operator=(const TNVXBaseSection&) = delete;

  bool Active() const { return FActive; }
  virtual void SetActive(bool Value);
  // Whether every property holds its default; writing true resets them.
  virtual bool GetAllDefaults() const { return true; }
  virtual void SetAllDefaults(bool Value);
  virtual void Reset() {}

  TNotifyEvent OnChange;

 protected:
  // Reports a change of a property, unless the section is inactive.
  void Changed();

 private:
  bool FActive = true;
};
