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
  // The animation range; a value that starts animating gets its first key at its start.
  Interval GetAnimRange() const { return animRange_; }
  void SetAnimRange(const Interval& range) { animRange_ = range; }
  // Animate mode (see Animating).
  bool AnimateMode() const { return animateMode_; }
  void SetAnimateMode(bool on) { animateMode_ = on; }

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
  // 100 frames of 160 ticks.
  Interval animRange_{0, 16000};
  bool animateMode_ = false;
  ClassFactory classes_;
  std::vector<RenderListener*> renderListeners_;
};

// The one core interface of the process.
CoreInterface* GetCOREInterface();

// The host's animate mode, as its keyframing button sets it. While it is on, a change of an
// animatable value at time t sets or makes the value's key at t; while it is off, a change of
// an animated value moves its keys (IParamBlock2::SetValue, ICurve::SetPoint).
void AnimateOn();
void AnimateOff();
bool Animating();
