#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/render/RenderView.h"
#include "host/scene/FrameTiming.h"
#include "sdk/Interval.h"
#include "sdk/Matrix3.h"

class ReferenceHolder;
class Texmap;

namespace zelkan::host {

struct CameraSettings {
  Point3 position{0.0f, -4.0f, 1.5f};
  Point3 target{0.0f, 0.0f, 0.0f};
  Point3 up{0.0f, 0.0f, 1.0f};
  float fieldOfView = 40.0f;  // horizontal, degrees
};

// Where the sample object's node sits: scaled, then turned about x, y and z (degrees), then
// moved.
struct NodePlacement {
  Point3 position;
  Point3 rotationDegrees;
  Point3 scale{1.0f, 1.0f, 1.0f};

  Matrix3 transform() const;
};

// How a scene is shown: picture size, sample object and its node, camera, light, time (a frame
// and how frames map to ticks), whether maps filter, samples per pixel and the shading of the
// picture (a render's defaults: four samples, lit).
struct RenderSettings {
  int width = 256, height = 256;
  std::string object = "sphere";
  uint32_t nodeHandle = 1;
  NodePlacement placement;
  CameraSettings camera;
  DirectionalLight light{{-0.4f, -1.0f, 0.8f}, {1.0f, 1.0f, 1.0f}};
  FrameTiming timing;
  double frame = 0.0;
  bool filtering = true;
  int samples = 4;
  Shading shading = Shading::Lit;
  // How a normal output is written; set from the command line, not saved with the scene.
  NormalMapStyle normalMap;

  // The time of frame; a frame beyond the times a scene may name (which loading refuses) is
  // held at the nearest one.
  TimeValue time() const;
};

// A loaded scene: its render settings and the map tree it shows.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(Scene&&) noexcept;
  Scene& operator=(Scene&&) noexcept;

  RenderSettings render;

  Texmap* map() const;
  // Takes over the tree another holder keeps alive.
  void setMap(std::unique_ptr<ReferenceHolder> holder);

 private:
  std::unique_ptr<ReferenceHolder> map_;
};

}  // namespace zelkan::host
