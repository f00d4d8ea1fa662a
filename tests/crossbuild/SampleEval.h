#pragma once

#include "sdk/Color.h"
#include "sdk/Point3.h"
#include "tests/crossbuild/SamplePoints.h"

class Texmap;

// What a map answers at one shading point.
struct Sample {
  AColor color;
  float mono = 0.0f;
  Point3 bump;
};

// Evaluates colour, mono value and bump, in that order, in a fresh context set to the point.
Sample EvaluateSample(Texmap& map, const SamplePoint& point);
