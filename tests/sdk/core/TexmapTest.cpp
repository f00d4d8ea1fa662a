/*
 * Checks how a texture map renders its viewport picture, names its sub-map slots and copies its
 * base settings. UVMap turns coordinates into colour, so each expected pixel shows where the map
 * was sampled, and SizedMaker supplies the picture's size. GetVPDisplayDIB ties them together: it
 * takes the size from the maker, updates the map and narrows the caller's interval.
 */
#include <gtest/gtest.h>

#include "sdk/ShadeContext.h"
#include "sdk/Texmap.h"
#include "tests/sdk/core/CoreTestObjects.h"

namespace {

// Shows its texture coordinates as red and green; valid over 0..10; records its updates.
class UVMap : public Texmap {
 public:
  AColor EvalColor(ShadeContext& sc) override {
    const Point3 uvw = sc.UVW(1);
    return AColor(uvw.x, uvw.y, 0.0f, 1.0f);
  }
  Point3 EvalNormalPerturb(ShadeContext&) override { return Point3(); }
  // Intersects with the caller's interval instead of assigning to it, so that limits set earlier
  // survive.
  void Update(TimeValue t, Interval& valid) override {
    updatedAt = t;
    valid &= Interval(0, 10);
  }
  void Reset() override {}
  Interval Validity(TimeValue) override { return Interval(0, 10); }

  int NumSubTexmaps() override { return 2; }
  // The pointer is borrowed from the test. Slot 1 is always empty, which gives the naming test a
  // slot without a map.
  Texmap* GetSubTexmap(int i) override { return i == 0 ? sub : nullptr; }
  std::string GetSubTexmapSlotName(int i) override { return i == 0 ? "Color 1" : "Color 2"; }

  TimeValue updatedAt = -1;
  Texmap* sub = nullptr;
};

class SizedMaker : public TexHandleMaker {
 public:
  explicit SizedMaker(int size) : size_(size) {}
  int Size() override { return size_; }
  TexHandle* CreateHandle(const ViewportImage&) override { return nullptr; }

 private:
  int size_;
};

TEST(TexmapTest, MonoIsTheMeanOfRedGreenAndBlue) {
  TestMap grey(AColor(0.3f, 0.6f, 0.9f, 0.5f));
  SizedMaker maker(1);
  Interval valid = FOREVER;
  const ViewportImage mono = grey.GetVPDisplayDIB(0, maker, valid, true);
  ASSERT_EQ(mono.pixels.size(), 1u);
  // (0.3 + 0.6 + 0.9) / 3 = 0.6 in all three channels. The map's alpha of 0.5 is not carried over:
  // the mono pixel has alpha 1.
  const float expected = (0.3f + 0.6f + 0.9f) * 0.33333334f;
  EXPECT_EQ(mono.pixels[0], AColor(expected, expected, expected, 1.0f));
}

// A 2 x 2 picture samples pixel centres: u 0.25 and 0.75 along a row, v from 0.75 at the top.
TEST(TexmapTest, ViewportPictureEvaluatesTheMapAtPixelCentres) {
  UVMap map;
  SizedMaker maker(2);
  Interval valid = FOREVER;
  const ViewportImage image = map.GetVPDisplayDIB(4, maker, valid);
  ASSERT_EQ(image.width, 2);
  ASSERT_EQ(image.height, 2);
  ASSERT_EQ(image.pixels.size(), 4u);
  EXPECT_EQ(image.pixels[0], AColor(0.25f, 0.75f, 0, 1));
  EXPECT_EQ(image.pixels[1], AColor(0.75f, 0.75f, 0, 1));
  EXPECT_EQ(image.pixels[2], AColor(0.25f, 0.25f, 0, 1));
  EXPECT_EQ(image.pixels[3], AColor(0.75f, 0.25f, 0, 1));
  // The map was updated at the time given to GetVPDisplayDIB, without a separate Update call.
  EXPECT_EQ(map.updatedAt, 4);
  EXPECT_EQ(valid, Interval(0, 10));
}

TEST(TexmapTest, ViewportPictureTakesAForcedSize) {
  UVMap map;
  SizedMaker maker(64);
  Interval valid = FOREVER;
  const ViewportImage image = map.GetVPDisplayDIB(0, maker, valid, false, 4, 2);
  EXPECT_EQ(image.width, 4);
  EXPECT_EQ(image.height, 2);
  EXPECT_EQ(image.pixels.size(), 8u);
  // u = 0.5 / 4 = 0.125 and v = 1 - 0.5 / 2 = 0.75, so the forced size also sets the sampling
  // step.
  EXPECT_EQ(image.pixels[0], AColor(0.125f, 0.75f, 0, 1));
}

TEST(TexmapTest, TrackViewNameIsTheSlotNameAndTheMapsName) {
  UVMap map;
  TestMap sub;
  map.sub = &sub;
  // While the sub-map has no name, the separator is left out too.
  EXPECT_EQ(map.GetSubTexmapTVName(0), "Color 1");
  sub.SetName("Bricks");
  EXPECT_EQ(map.GetSubTexmapTVName(0), "Color 1: Bricks");
  EXPECT_EQ(map.GetSubTexmapTVName(1), "Color 2");
  EXPECT_TRUE(map.SubTexmapOn(1));
}

TEST(TexmapTest, BaseSettingsCopyToAnotherMap) {
  TestMap from;
  from.SetName("Wood");
  from.SetGBufID(5);
  from.SetMtlFlag(MTL_TEX_DISPLAY_ENABLED);
  TestMap to;
  to.CopyBaseFrom(from);
  EXPECT_EQ(to.GetName(), "Wood");
  EXPECT_EQ(to.GetGBufID(), 5);
  EXPECT_TRUE(to.TestMtlFlag(MTL_TEX_DISPLAY_ENABLED));
  to.SetMtlFlag(MTL_TEX_DISPLAY_ENABLED, false);
  EXPECT_FALSE(to.TestMtlFlag(MTL_TEX_DISPLAY_ENABLED));
  EXPECT_EQ(to.SuperClassID(), TEXMAP_CLASS_ID);
}

}  // namespace
