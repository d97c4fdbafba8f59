// Listener lists of the root classes and the Active / AllDefaults rules of
// sections.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NVX.Classes.h"

namespace {

// Records every notification it receives in a shared log.
class TRecorder : public TNVXBaseClass {
 public:
  // FLog is a reference, so the vector passed in must outlive the recorder. Every recorder in a
  // test appends to the same log, which lets the order across listeners be checked.
  TRecorder(std::string Name, std::vector<std::string>& Log) : FName(std::move(Name)), FLog(Log) {}
  void ObjectFreed(TNVXBaseClass*) override { FLog.push_back(FName + " freed"); }
  void ObjectChanged(TNVXBaseClass*) override { FLog.push_back(FName + " changed"); }

 private:
  std::string FName;
  std::vector<std::string>& FLog;
};

// A minimal section with a single property: GetAllDefaults is true exactly when FWidth equals 10,
// and Reset restores that value.
class TSection : public TNVXBaseSection {
 public:
  // FWidth is initialised to 0, so Reset must run here for a new section to report all defaults.
  TSection() { Reset(); }
  int Width() const { return FWidth; }
  void SetWidth(int Value) {
    // Returning early keeps an unchanged value from calling Changed; ActiveGatesOnChange counts on
    // this when it sets 12 twice.
    if (Value == FWidth) return;
    FWidth = Value;
    // As the section tests show, Changed reaches OnChange only while the section is Active.
    Changed();
  }
  bool GetAllDefaults() const override { return FWidth == 10; }
  void Reset() override { FWidth = 10; }

 private:
  int FWidth = 0;
};

}  // namespace

TEST(BaseClass, VersionText) {
  EXPECT_EQ(TNVXBaseClass::Version(), u"1.0.0 (Beta 8)");
}

// Registration ignores a repeated listener and a null pointer, and keeps first-registration order.
// NotifyChanged then calls ObjectChanged on each listener in that order.
TEST(BaseClass, ListenerListKeepsOrderWithoutDuplicates) {
  std::vector<std::string> log;
  TNVXBaseClass notifier;
  TRecorder a("a", log), b("b", log);
  notifier.RegisterForNotification(&a);
  notifier.RegisterForNotification(&b);
  notifier.RegisterForNotification(&a);
  notifier.RegisterForNotification(nullptr);
  ASSERT_EQ(notifier.NotificationList(), (std::vector<TNVXBaseClass*>{&a, &b}));

  notifier.NotifyChanged();
  EXPECT_EQ(log, (std::vector<std::string>{"a changed", "b changed"}));

  // One removal takes the single entry away.
  notifier.UnregisterForNotification(&a);
  EXPECT_EQ(notifier.NotificationList(), (std::vector<TNVXBaseClass*>{&b}));
  notifier.UnregisterForNotification(&b);
  // Removing an entry that is already gone does nothing, and the list stays empty.
  notifier.UnregisterForNotification(&b);
  EXPECT_TRUE(notifier.NotificationList().empty());
}

TEST(BaseClass, UnregisterOfUnknownChangesNothing) {
  std::vector<std::string> log;
  TNVXBaseClass notifier;
  TRecorder a("a", log), stranger("stranger", log);
  notifier.RegisterForNotification(&a);
  notifier.UnregisterForNotification(&stranger);
  notifier.UnregisterForNotification(nullptr);
  EXPECT_EQ(notifier.NotificationList(), (std::vector<TNVXBaseClass*>{&a}));
}

// Destroying the notifier calls ObjectFreed once per listener, in registration order. The second
// registration of a adds no second call.
TEST(BaseClass, DestructionTellsEachListenerOnceInOrder) {
  std::vector<std::string> log;
  TRecorder a("a", log), b("b", log), c("c", log);
  {
    TNVXBaseClass notifier;
    notifier.RegisterForNotification(&c);
    notifier.RegisterForNotification(&a);
    notifier.RegisterForNotification(&b);
    notifier.RegisterForNotification(&a);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"c freed", "a freed", "b freed"}));
}

TEST(BaseClass, ListenerThatGoesFirstSignsOff) {
  // A listener destroyed before its notifier must not be told anything later.
  std::vector<std::string> log;
  TNVXBaseClass notifier;
  TRecorder keep("keep", log);
  auto gone = std::make_unique<TRecorder>("gone", log);
  notifier.RegisterForNotification(gone.get());
  notifier.RegisterForNotification(&keep);
  // Destroying the listener takes it off the notifier's list before the NotifyChanged below, so
  // only keep is called.
  gone.reset();
  EXPECT_EQ(notifier.NotificationList(), (std::vector<TNVXBaseClass*>{&keep}));
  notifier.NotifyChanged();
  EXPECT_EQ(log, (std::vector<std::string>{"keep changed"}));
}

// Each listener unregisters itself from inside ObjectFreed while the notifier is being destroyed.
// Each must still be told exactly once, so the list shrinking during the loop must neither skip
// nor repeat anyone.
TEST(BaseClass, ListenerMaySignOffWhileBeingTold) {
  struct TLeaver : TNVXBaseClass {
    int Freed = 0;
    void ObjectFreed(TNVXBaseClass* Sender) override {
      ++Freed;
      Sender->UnregisterForNotification(this);
    }
  };
  TLeaver a, b;
  {
    TNVXBaseClass notifier;
    notifier.RegisterForNotification(&a);
    notifier.RegisterForNotification(&b);
  }
  EXPECT_EQ(a.Freed, 1);
  EXPECT_EQ(b.Freed, 1);
}

// killer is told first and destroys second during the same NotifyChanged. second must then be
// skipped and removed from the list, so the log stays empty.
TEST(BaseClass, ListenerDestroyedDuringNotificationIsSkipped) {
  std::vector<std::string> log;
  TNVXBaseClass notifier;
  auto second = std::make_unique<TRecorder>("second", log);
  struct TKiller : TNVXBaseClass {
    std::unique_ptr<TRecorder>* Victim = nullptr;
    void ObjectChanged(TNVXBaseClass*) override { Victim->reset(); }
  } killer;
  killer.Victim = &second;
  notifier.RegisterForNotification(&killer);
  notifier.RegisterForNotification(second.get());
  notifier.NotifyChanged();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(notifier.NotificationList(), (std::vector<TNVXBaseClass*>{&killer}));
}

TEST(BaseComponent, KeepsItsOwner) {
  TNVXBaseComponent owner;
  TNVXBaseComponent child(&owner);
  EXPECT_EQ(child.Owner(), &owner);
  EXPECT_EQ(owner.Owner(), nullptr);
}

TEST(BaseSection, ActiveGatesOnChange) {
  TSection section;
  int calls = 0;
  section.OnChange = [&](TNVXBaseSection* Sender) {
    EXPECT_EQ(Sender, &section);
    ++calls;
  };
  // A new section starts Active, which is why the first SetWidth already reaches OnChange.
  EXPECT_TRUE(section.Active());

  section.SetWidth(12);
  EXPECT_EQ(calls, 1);
  section.SetWidth(12);  // unchanged: no call
  EXPECT_EQ(calls, 1);

  // Switching Active is a change in either direction; while inactive the
  // properties still change but nobody is told.
  section.SetActive(false);
  EXPECT_EQ(calls, 2);
  section.SetActive(false);
  EXPECT_EQ(calls, 2);
  section.SetWidth(14);
  EXPECT_EQ(section.Width(), 14);
  EXPECT_EQ(calls, 2);
  section.SetActive(true);
  EXPECT_EQ(calls, 3);
  section.SetWidth(15);
  EXPECT_EQ(calls, 4);
}

TEST(BaseSection, OnChangeUnassignedIsSafe) {
  TSection section;
  section.SetWidth(3);
  section.SetActive(false);
  EXPECT_EQ(section.Width(), 3);
}

// SetAllDefaults(false) leaves the properties alone, while SetAllDefaults(true) calls Reset and
// puts Width back to 10. A plain TNVXBaseSection reports all defaults.
TEST(BaseSection, AllDefaultsWriteTrueResets) {
  TSection section;
  EXPECT_TRUE(section.GetAllDefaults());
  section.SetWidth(20);
  EXPECT_FALSE(section.GetAllDefaults());
  section.SetAllDefaults(false);
  EXPECT_EQ(section.Width(), 20);
  section.SetAllDefaults(true);
  EXPECT_EQ(section.Width(), 10);
  EXPECT_TRUE(section.GetAllDefaults());

  TNVXBaseSection plain;
  EXPECT_TRUE(plain.GetAllDefaults());
}
