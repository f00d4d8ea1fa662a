/*
 * Runs the process-wide core object: its class registry, its animate mode and its list of render
 * listeners.
 */
#include "sdk/CoreInterface.h"

#include <algorithm>

#include "sdk/CurveControl.h"
#include "sdk/TextureOutput.h"

CoreInterface::CoreInterface() {
  classes_.Register(GetTextureOutputDesc());
  classes_.Register(GetCurveControlDesc());
}

CoreInterface* GetCOREInterface() {
  // Built on the first call, during which the constructor registers the two built-in classes.
  // GetTextureOutputDesc and GetCurveControlDesc must therefore not call GetCOREInterface, which
  // would re-enter this initialisation.
  static CoreInterface core;
  return &core;
}

void AnimateOn() { GetCOREInterface()->SetAnimateMode(true); }

void AnimateOff() { GetCOREInterface()->SetAnimateMode(false); }

bool Animating() { return GetCOREInterface()->AnimateMode(); }

Animatable* CoreInterface::CreateInstance(SClass_ID superClass, const Class_ID& classId) {
  return classes_.CreateInstance(superClass, classId);
}

bool CoreInterface::isRegistered(const RenderListener* listener) const {
  return std::find(renderListeners_.begin(), renderListeners_.end(), listener) !=
         renderListeners_.end();
}

void CoreInterface::RegisterRenderListener(RenderListener* listener) {
  if (listener && !isRegistered(listener)) renderListeners_.push_back(listener);
}

void CoreInterface::UnregisterRenderListener(RenderListener* listener) {
  renderListeners_.erase(std::remove(renderListeners_.begin(), renderListeners_.end(), listener),
                         renderListeners_.end());
}

void CoreInterface::BroadcastRenderBegin(TimeValue t, uint32_t flags) {
  // Goes over a copy, because a listener may change renderListeners_ during its call and so
  // invalidate a loop over it. The check before each call skips a listener that an earlier one
  // removed and that may no longer exist; one added meanwhile is first told at the next broadcast.
  const std::vector<RenderListener*> listeners = renderListeners_;
  for (RenderListener* listener : listeners) {
    if (isRegistered(listener)) listener->RenderBegin(t, flags);
  }
}

void CoreInterface::BroadcastRenderEnd(TimeValue t) {
  const std::vector<RenderListener*> listeners = renderListeners_;
  for (RenderListener* listener : listeners) {
    if (isRegistered(listener)) listener->RenderEnd(t);
  }
}
