#pragma once

#include <span>

#include "sdk/Point3.h"

// One shading point of the sample run.
struct SamplePoint {
  Point3 p;         // the camera-space and the object-space point
  Point3 uvw;       // on map channel 1; mostly within the unit square, where 2D maps vary
  Point3 normal;    // unit length
  float footprint;  // the point's derivatives along x and y; 0 shades unfiltered
  int material;     // the sub-material number
  float tile;       // the tile number published on channel 99
};

// A fixed list: near the origin and on lattice points, negative coordinates, and a few far
// out where a float keeps few or no fraction bits.
std::span<const SamplePoint> SamplePoints();
