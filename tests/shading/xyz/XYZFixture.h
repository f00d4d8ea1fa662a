#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "sdk/ClassDesc.h"
#include "sdk/ParamBlock2.h"
#include "sdk/Texmap.h"
#include "shading/XYZBlock.h"
#include "shading/ZelkanXYZ.h"
#include "tests/support/TestShadeContext.h"

// A class descriptor that exists only to own the coordinate block description.
class MappingTestClassDesc : public ClassDesc2 {
 public:
  bool IsPublic() override { return false; }
  Animatable* Create(bool) override { return nullptr; }
  const char* ClassName() override { return "MappingTest"; }
  SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }
  Class_ID ClassID() override { return Class_ID(0x1234, 0x5678); }
  const char* Category() override { return ""; }
};

struct BlockDeleter {
  void operator()(IParamBlock2* block) const { block->DeleteThis(); }
};

constexpr float kDegToRad = 0.017453292f;

inline void ExpectNear(const Point3& a, const Point3& b, float tol = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// A coordinate block of a map whose default type is "Object XYZ", reset as a new map resets
// it, and a mapping updated from it at time 0.
class MappingTest : public ::testing::Test {
 protected:
  MappingTest() {
    Interval valid;
    xyz.Reset(block.get(), valid, kMapObjectXYZ, 0, 0, 0);
  }

  template <class V>
  void Set(ParamID id, V value) {
    ASSERT_TRUE(block->SetValue(id, 0, value));
  }
  void SetVector(ParamID x, const Point3& v) {
    Set(x, v.x);
    Set(static_cast<ParamID>(x + 1), v.y);
    Set(static_cast<ParamID>(x + 2), v.z);
  }
  void SetTiles(int x, int y, int z) {
    Set(xyz_tile_x, x);
    Set(xyz_tile_y, y);
    Set(xyz_tile_z, z);
  }
  void Update() {
    Interval valid = FOREVER;
    xyz.Update(block.get(), 0, valid);
  }

  MappingTestClassDesc classDesc;
  XYZ_Desc desc{&classDesc, 0, 0, kMapObjectXYZ, 0, 0, 0, RolloutState::Closed};
  std::unique_ptr<IParamBlock2, BlockDeleter> block{CreateParameterBlock2(&desc, nullptr)};
  ZelkanXYZ xyz;
  TestShadeContext sc;
};
