#pragma once

#include <cstdint>

#include "maps/gradient/pattern/GradientNormal.h"

class INode;
class ICurveCtl;
class Texmap;

namespace gradientmap {

// "type": what drives the gradient position.
enum GradientType : int {
  kTypeUVW = 0,
  kTypeNormal = 1,
  kTypeDistance = 2,
  kTypeLighting = 3,
  kTypeMap = 4,
  kTypeRandom = 5,
  kTypeParticleAge = 6,
  kTypeParticleSpeed = 7,
  kTypeParticleSize = 8,
};

// "normalType": the axis of the Normal and Distance types.
enum NormalAxis : int {
  kAxisView = 0,
  kAxisLocalX = 1,
  kAxisLocalY = 2,
  kAxisLocalZ = 3,
  kAxisWorldX = 4,
  kAxisWorldY = 5,
  kAxisWorldZ = 6,
  kAxisCameraX = 7,
  kAxisCameraY = 8,
  kAxisCameraZ = 9,
  kAxisToObject = 10,
  kAxisObjectZ = 11,
};

// What the gradient evaluation reads: the map's parameters as its update copied them (with
// rangeMax already raised to rangeMin where it was below), plus previewMode, which the
// render notifications set.
struct GradientSettings {
  int type = kTypeUVW;
  int uvwType = 0;
  int normalType = kAxisView;
  int normalFunction = kPerpendicularParallel;
  float ior = 1.6f;
  INode* node = nullptr;
  float rangeMin = 0.0f;
  float rangeMax = 1.0f;
  int rangeLoop = 0;
  bool reverse = false;
  int seed = 12345;
  bool randByMat = true;
  bool randByObj = true;
  bool randByPar = true;
  bool randByTile = true;
  // True but between the host's start and end of a render outside the material editor.
  bool previewMode = true;
  Texmap* mapTex = nullptr;
  bool disOn = false;
  float disStr = 0.0f;
  Texmap* disTex = nullptr;
  // The response curve, null when it is off.
  ICurveCtl* curve = nullptr;
};

// The host's render notifications: a render outside the material editor (flags 0) leaves
// preview mode until the render ends; other renders leave it as it is.
inline void noteRenderBegin(GradientSettings& settings, uint32_t flags) {
  if (flags == 0) settings.previewMode = false;
}
inline void noteRenderEnd(GradientSettings& settings) { settings.previewMode = true; }

}  // namespace gradientmap
