/*
 * Checks the one core object, its current time and its broadcasts of render begin and end.
 * Listeners append to a log owned by the test, so a single list shows who was told and in which
 * order. The core outlives each test, so a test puts the time back and takes its local listeners
 * off again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/CoreInterface.h"

namespace {

class RecordingListener : public RenderListener {
 public:
  explicit RecordingListener(std::vector<std::string>& log, std::string name)
      : log_(log), name_(std::move(name)) {}

  // When set, RenderBegin takes this listener off the core while the broadcast is still running.
  RenderListener* unregisterOnBegin = nullptr;

  void RenderBegin(TimeValue t, uint32_t flags) override {
    log_.push_back(name_ + " begin " + std::to_string(t) + " " + std::to_string(flags));
    if (unregisterOnBegin) GetCOREInterface()->UnregisterRenderListener(unregisterOnBegin);
  }
  void RenderEnd(TimeValue t) override { log_.push_back(name_ + " end " + std::to_string(t)); }

 private:
  // Held by reference, so the log has to be declared before the listeners and outlive them.
  std::vector<std::string>& log_;
  std::string name_;
};

TEST(CoreInterfaceTest, IsOneObjectWithACurrentTime) {
  CoreInterface* core = GetCOREInterface();
  EXPECT_EQ(core, GetCOREInterface());
  const TimeValue before = core->GetTime();
  core->SetTime(4800);
  EXPECT_EQ(GetCOREInterface()->GetTime(), 4800);
  core->SetTime(before);
}

TEST(CoreInterfaceTest, RenderNotificationsReachRegisteredListenersOnce) {
  std::vector<std::string> log;
  RecordingListener a(log, "a");
  RecordingListener b(log, "b");
  CoreInterface* core = GetCOREInterface();
  core->RegisterRenderListener(&a);
  // Registering the same listener again adds nothing: the log holds a single "a begin 160 0".
  core->RegisterRenderListener(&a);
  core->RegisterRenderListener(&b);

  core->BroadcastRenderBegin(160, 0);
  core->BroadcastRenderEnd(160);
  core->UnregisterRenderListener(&a);
  core->BroadcastRenderBegin(0, RENDER_FLAG_MTL_EDITOR);
  // With both listeners gone, the last broadcast reaches nobody and the log stops at "b begin 0
  // 1".
  core->UnregisterRenderListener(&b);
  core->BroadcastRenderEnd(0);

  EXPECT_EQ(log, (std::vector<std::string>{"a begin 160 0", "b begin 160 0", "a end 160",
                                           "b end 160", "b begin 0 1"}));
}

TEST(CoreInterfaceTest, ListenerUnregisteredDuringABroadcastIsNotToldAfterwards) {
  std::vector<std::string> log;
  RecordingListener first(log, "first");
  RecordingListener second(log, "second");
  first.unregisterOnBegin = &second;
  CoreInterface* core = GetCOREInterface();
  core->RegisterRenderListener(&first);
  core->RegisterRenderListener(&second);

  // The first listener is told first and removes the second before its turn, so only one line is
  // logged.
  core->BroadcastRenderBegin(0, 0);
  core->UnregisterRenderListener(&first);

  EXPECT_EQ(log, (std::vector<std::string>{"first begin 0 0"}));
}

}  // namespace
