#pragma once

#include <cstdint>
#include <vector>

#include "sdk/Animatable.h"
#include "sdk/ClassDesc.h"
#include "sdk/Interval.h"

// Bits of the flags word of a render-begin notification. A render outside the material
// editor sends 0.
inline constexpr uint32_t RENDER_FLAG_MTL_EDITOR = 0x1;  // rendering material-editor samples

// Told when the host starts and ends a render.
class RenderListener {
 public:
  virtual ~RenderListener() = default;
  virtual void RenderBegin(TimeValue t, uint32_t flags) = 0;
  virtual void RenderEnd(TimeValue t) = 0;
};

// The host's core services as plug-ins see them. Used on the host's main thread only.
class CoreInterface {
 public:
  CoreInterface();
  CoreInterface(const CoreInterface&) = delete;
  CoreInterface& operator=(const CoreInterface&) = delete;

  // The scene's current time.
  TimeValue GetTime() const { return time_; }
  void SetTime(TimeValue t) { time_ = t; }

  // The registry of creatable classes; it starts with the host's own (the texture output).
  ClassFactory& GetClassFactory() { return classes_; }
  // A new instance of a registered class, or null.
  Animatable* CreateInstance(SClass_ID superClass, const Class_ID& classId);

  // Render notifications. A listener registered twice is told once; one may unregister
  // itself (or another) while being told.
  void RegisterRenderListener(RenderListener* listener);
  void UnregisterRenderListener(RenderListener* listener);
  void BroadcastRenderBegin(TimeValue t, uint32_t flags);
  void BroadcastRenderEnd(TimeValue t);

 private:
  bool isRegistered(const RenderListener* listener) const;

  TimeValue time_ = 0;
  ClassFactory classes_;
  std::vector<RenderListener*> renderListeners_;
};

// The one core interface of the process.
CoreInterface* GetCOREInterface();
