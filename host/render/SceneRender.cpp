/*
 * Turns a scene or a bare map into pictures, either through the camera or as a baked texture. Each
 * path announces the render, sets the time and updates the map, and only then shades pixels,
 * because the shading relies on a map already updated for that time. The camera renders all end in
 * renderMapTreeOutputs, which builds the camera, object and node for one call and lends them to
 * the view.
 */
#include "host/render/SceneRender.h"

#include <stdexcept>
#include <utility>

#include "host/render/ObjectRender.h"
#include "host/scene/ParticleSpheres.h"
#include "sdk/CoreInterface.h"
#include "sdk/Node.h"
#include "sdk/Texmap.h"

namespace zelkan::host {
namespace {

void updateMapTree(Texmap& map, TimeValue t) {
  // The time is set first, so that a map asking the interface for it during Update gets t as well.
  GetCOREInterface()->SetTime(t);
  // Update narrows the interval it is given, so it starts as FOREVER; the result is not kept, and
  // each render updates the map anew.
  Interval valid = FOREVER;
  map.Update(t, valid);
}

// A render outside the material editor, announced to the maps that listen (they leave their
// preview behaviour for it) from before their update until the picture is done.
class RenderAnnouncement {
 public:
  explicit RenderAnnouncement(TimeValue t) : t_(t) {
    GetCOREInterface()->BroadcastRenderBegin(t_, 0);
  }
  // Runs when an exception unwinds too, so that each begin is matched by an end.
  ~RenderAnnouncement() { GetCOREInterface()->BroadcastRenderEnd(t_); }
  RenderAnnouncement(const RenderAnnouncement&) = delete;
  RenderAnnouncement& operator=(const RenderAnnouncement&) = delete;

 private:
  TimeValue t_;
};

// Called ahead of the announcement, so a scene without a map throws before anything is broadcast.
Texmap& mapToBake(Scene& scene) {
  Texmap* map = scene.map();
  if (map == nullptr) throw std::logic_error("a scene without a map cannot bake");
  return *map;
}

}  // namespace

std::vector<Image> renderSceneOutputs(Scene& scene, TimeValue t, const PassOutputs& outputs,
                                      const TileRenderOptions& options) {
  Texmap* map = scene.map();
  if (map == nullptr) throw std::logic_error("a scene without a map cannot render");
  return renderMapTreeOutputs(*map, scene.render, t, outputs, options);
}

Image renderScene(Scene& scene, TimeValue t, Aov aov, const TileRenderOptions& options) {
  // front() is an lvalue even of a temporary vector, so without the move the picture would be
  // copied.
  return std::move(renderSceneOutputs(scene, t, {aov}, options).front());
}

Image renderMapTree(Texmap& map, const RenderSettings& settings, TimeValue t, Aov aov,
                    const TileRenderOptions& options) {
  return std::move(renderMapTreeOutputs(map, settings, t, {aov}, options).front());
}

std::vector<Image> renderMapTreeOutputs(Texmap& map, const RenderSettings& settings, TimeValue t,
                                        const PassOutputs& outputs,
                                        const TileRenderOptions& options) {
  const PinholeCamera camera(settings.camera.position, settings.camera.target, settings.camera.up,
                             settings.camera.fieldOfView, settings.width, settings.height);
  // The view holds plain pointers to the camera and the object, so both stay local here until the
  // render returns.
  const std::unique_ptr<SampleObject> object = makeSampleObject(settings.object, t);
  if (object == nullptr) throw std::logic_error("unknown sample object " + settings.object);
  auto* node = new SceneNode(settings.nodeHandle, settings.object);
  // Nothing here deletes the node: the holder takes it and, being declared before the view and the
  // announcement, is destroyed after both.
  const ReferenceHolder nodeHolder(node);
  // Placement and object must be set before the view is filled, since GetObjectTM and
  // EvalWorldState are asked for the results below.
  node->SetNodeTM(settings.placement.transform());
  if (settings.object == "particles") node->SetObject(ParticleSpheres::makeParticleSystem());

  RenderView view;
  view.camera = &camera;
  view.object = object.get();
  view.frames = SpaceFrames(node->GetObjectTM(t), camera.worldToCamera());
  view.light = settings.light;
  view.node = node;
  view.evalObject = node->EvalWorldState(t).obj;
  view.nodeId = int(settings.nodeHandle);
  view.time = t;
  view.filtering = settings.filtering;
  view.width = settings.width;
  view.height = settings.height;
  view.samples = settings.samples;
  view.shading = settings.shading;
  view.normalMap = settings.normalMap;
  const RenderAnnouncement announcement(t);
  updateMapTree(map, t);
  return renderOnObject(map, view, outputs, options);
}

Image bakeScene(Scene& scene, const BakeSettings& settings, Aov aov,
                const TileRenderOptions& options) {
  Texmap& map = mapToBake(scene);
  const RenderAnnouncement announcement(settings.time);
  updateMapTree(map, settings.time);
  return bakeTexture(map, settings, aov, options);
}

void bakeSceneBands(Scene& scene, const BakeSettings& settings, const PassOutputs& outputs,
                    const TileRenderOptions& options, int bandRows, const BandWriter& write) {
  Texmap& map = mapToBake(scene);
  const RenderAnnouncement announcement(settings.time);
  updateMapTree(map, settings.time);
  const PixelRect whole{0, 0, settings.width, settings.height};
  // An empty region stands for the whole texture: 4096 rows with bandRows 1024 then reach write in
  // four calls. The announcement spans the writing too, so its end is broadcast only after the
  // last band is handed over or a failure has stopped the pass.
  renderBands(options.region.empty() ? whole : options.region, bandRows, int(outputs.size()),
              bakeShaders(map, settings, outputs), options, write);
}

}  // namespace zelkan::host
