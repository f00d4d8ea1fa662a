#pragma once

#include "host/render/Aov.h"
#include "host/render/Shading.h"
#include "host/render/SpaceFrames.h"
#include "host/scene/PinholeCamera.h"
#include "host/scene/SampleObject.h"
#include "sdk/Color.h"
#include "sdk/Interval.h"

class INode;
class Object;

namespace zelkan::host {

// A light infinitely far away: the world-space direction towards it, and its colour.
struct DirectionalLight {
  Point3 towardsLight{0.0f, 0.0f, 1.0f};
  Color color{1.0f, 1.0f, 1.0f};
};

// What every render shading context of one frame shares: read-only while the frame renders.
struct RenderView {
  const PinholeCamera* camera = nullptr;
  const SampleObject* object = nullptr;
  SpaceFrames frames;
  DirectionalLight light;
  INode* node = nullptr;
  Object* evalObject = nullptr;  // what the node evaluates to: a particle system, or none
  int nodeId = 0;
  TimeValue time = 0;
  bool filtering = true;
  int width = 1, height = 1;
  int samples = 1;  // per pixel, 1 to kMaxPixelSamples
  Shading shading = Shading::Flat;
  NormalMapStyle normalMap;
};

}  // namespace zelkan::host
