/*
 * Supplies the node transform, the clamped scene time and ownership of the map tree.
 */
#include "host/scene/Scene.h"

#include <cmath>

#include "sdk/Reference.h"
#include "sdk/Texmap.h"

namespace zelkan::host {

Matrix3 NodePlacement::transform() const {
  constexpr float kRadians = 0.017453292f;
  // Scaling comes first and the move last, so position is not scaled: with scale 2 and position x
  // = 1, x = 1 lands at 3.
  Matrix3 m = ScaleMatrix(scale);
  m.RotateX(rotationDegrees.x * kRadians);
  m.RotateY(rotationDegrees.y * kRadians);
  m.RotateZ(rotationDegrees.z * kRadians);
  m.Translate(position);
  return m;
}

TimeValue RenderSettings::time() const {
  if (const std::optional<TimeValue> t = timing.tickOf(frame)) return *t;
  return frame * timing.ticksPerFrame() + timing.frameZeroTick > 0 ? TimeValue(kMaxSceneTicks)
                                                                   : TimeValue(-kMaxSceneTicks);
}

// Defined here, where ReferenceHolder is complete, as destroying the unique_ptr requires.
Scene::Scene() = default;
Scene::~Scene() = default;
Scene::Scene(Scene&&) noexcept = default;
Scene& Scene::operator=(Scene&&) noexcept = default;

// The cast is unchecked, so setMap must receive a holder of a Texmap.
Texmap* Scene::map() const { return map_ != nullptr ? static_cast<Texmap*>(map_->Get()) : nullptr; }

void Scene::setMap(std::unique_ptr<ReferenceHolder> holder) { map_ = std::move(holder); }

}  // namespace zelkan::host
