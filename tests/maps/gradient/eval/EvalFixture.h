/*
 * Sets up the state that the gradient's colour and bump tests share: a parameter block, the
 * mapping read from it, settings, keys and a shading point. A test changes these members, then
 * calls Color or Perturb, which pass them all to the evaluation functions. A change to the block
 * reaches the mapping through UpdateMapping, so that call has to come before the evaluation.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "maps/gradient/GradientEval.h"
#include "maps/gradient/GradientKeys.h"
#include "maps/gradient/GradientSettings.h"
#include "sdk/ClassDesc.h"
#include "sdk/ParamBlock2.h"
#include "shading/XYZBlock.h"
#include "shading/ZelkanXYZ.h"
#include "tests/support/TestShadeContext.h"

namespace gradienttest {

// A class descriptor that only owns the coordinate block description.
class MappingOwnerDesc : public ClassDesc2 {
 public:
  bool IsPublic() override { return false; }
  Animatable* Create(bool) override { return nullptr; }
  const char* ClassName() override { return "GradientMappingTest"; }
  SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }
  Class_ID ClassID() override { return Class_ID(0x6a7d1, 0x10); }
  const char* Category() override { return ""; }
};

// The block is released through its own DeleteThis, so unique_ptr must not apply plain delete to
// it.
struct BlockDeleter {
  void operator()(IParamBlock2* block) const { block->DeleteThis(); }
};

// The gradient's evaluation with a "Real world" channel mapping (channel 1's UVW as they are,
// continued outside 0..1, bumping along the channel's own derivatives), new keys, default
// settings, and a shading point whose channel 1 the test sets.
class GradientEvalTest : public ::testing::Test {
 protected:
  GradientEvalTest() {
    mapping.uvBasis = true;
    Interval valid;
    mapping.Reset(block.get(), valid, kMapChannelRealWorld, 0, 0, 0);
    UpdateMapping();
    // The three derivatives differ in axis and length, so a swapped or unscaled basis vector
    // changes the bump result.
    sc.SetDPdUVW(1, Point3(2.0f, 0.0f, 0.0f), Point3(0.0f, 3.0f, 0.0f), Point3(0.0f, 0.0f, 4.0f));
  }

  void UpdateMapping() {
    Interval valid = FOREVER;
    mapping.Update(block.get(), 0, valid);
  }
  void SetUVW(float u, float v = 0.5f, float w = 0.5f) { sc.SetUVW(1, Point3(u, v, w)); }

  bool Color(AColor& c) { return gradientmap::gradientColor(sc, settings, keys, mapping, c); }
  AColor Color() {
    // Starts outside the colours the tests expect, so a result that was never written cannot pass
    // as black.
    AColor c(-1.0f, -1.0f, -1.0f, -1.0f);
    EXPECT_TRUE(Color(c));
    return c;
  }
  bool Perturb(Point3& n) { return gradientmap::gradientPerturb(sc, settings, keys, mapping, n); }

  // Declaration order matters: desc points to classDesc and block is created from desc.
  // Destruction runs in reverse, so the block goes first, while its description still exists.
  MappingOwnerDesc classDesc;
  XYZ_Desc desc{&classDesc, 0, 0, kMapChannelRealWorld, 0, 0, 0, RolloutState::Closed};
  std::unique_ptr<IParamBlock2, BlockDeleter> block{CreateParameterBlock2(&desc, nullptr)};
  ZelkanXYZ mapping;
  gradientmap::GradientSettings settings;
  gradientmap::GradientKeys keys;
  TestShadeContext sc;
};

inline AColor Grey(float v) { return AColor(v, v, v, 1.0f); }

inline void ExpectColorNear(const AColor& actual, const AColor& expected, float tol = 1e-6f) {
  EXPECT_NEAR(actual.r, expected.r, tol);
  EXPECT_NEAR(actual.g, expected.g, tol);
  EXPECT_NEAR(actual.b, expected.b, tol);
  EXPECT_NEAR(actual.a, expected.a, tol);
}

inline void ExpectNear(const Point3& actual, const Point3& expected, float tol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

}  // namespace gradienttest
