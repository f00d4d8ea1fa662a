#pragma once

#include "sdk/Point3.h"

// Where the coordinate mapping takes its source coordinates ("xyz_map").
enum MappingType : int {
  kMapChannel2D = 0,         // "Explicit Map Channel 2D": UVW turned about (0.5, 0.5)
  kMapChannelRealWorld = 1,  // "Explicit Map Channel Real world": UVW as they are
  kMapObjectXYZ = 2,
  kMapWorldXYZ = 3,
  kMapScreen = 4,
};

// True for the two mapping types that read a map channel.
constexpr bool IsChannelMapping(int type) {
  return type == kMapChannel2D || type == kMapChannelRealWorld;
}

// The coordinate block's values as the queries use them, read at update. Angles in radians.
struct XYZSettings {
  int mapType = kMapObjectXYZ;
  int channel = 1;
  Point3 offset;
  Point3 size{1.0f, 1.0f, 1.0f};
  Point3 angle;
  int tile[3] = {0, 0, 0};
  Point3 offsetVariance;
  Point3 sizeVariance;
  Point3 angleVariance;
  int seed = 12345;
  bool byObject = true;
  bool byMaterial = false;
  bool byParticle = false;
  float filtering = 1.0f;
  bool lock = true;
};
