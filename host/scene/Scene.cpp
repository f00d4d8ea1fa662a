#include "host/scene/Scene.h"

#include <cmath>

#include "sdk/Reference.h"
#include "sdk/Texmap.h"

namespace zelkan::host {

TimeValue RenderSettings::time() const { return TimeValue(std::lround(frame * kTicksPerFrame)); }

Scene::Scene() = default;
Scene::~Scene() = default;
Scene::Scene(Scene&&) noexcept = default;
Scene& Scene::operator=(Scene&&) noexcept = default;

Texmap* Scene::map() const { return map_ != nullptr ? static_cast<Texmap*>(map_->Get()) : nullptr; }

void Scene::setMap(std::unique_ptr<ReferenceHolder> holder) { map_ = std::move(holder); }

}  // namespace zelkan::host
