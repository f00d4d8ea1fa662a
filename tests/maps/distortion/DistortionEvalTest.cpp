#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/maps/distortion/DistortionFixture.h"
#include "tests/support/RecordingShadeContext.h"

namespace {

using namespace distortiontest;

void ExpectPoint(const Point3& actual, const Point3& expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.z, expected.z);
}

class DistortionEvalTest : public DistortionFixture {};

// Without "map3" every evaluation gives its neutral answer at once, even with distortion on;
// the distortion and strength maps are not asked.
TEST_F(DistortionEvalTest, NoDistortedMapGivesOpaqueBlackZeroAndNoBump) {
  auto* distortion = Assign(kSlotDistortion, new ProbeMap);
  auto* strength = Assign(kSlotStrength, new ProbeMap);
  Distort(0.5f);
  Update();
  const AColor c = map->EvalColor(sc);
  EXPECT_EQ(c.r, 0.0f);
  EXPECT_EQ(c.g, 0.0f);
  EXPECT_EQ(c.b, 0.0f);
  EXPECT_EQ(c.a, 1.0f);
  EXPECT_EQ(map->EvalMono(sc), 0.0f);
  EXPECT_EQ(map->EvalNormalPerturb(sc), Point3(0.0f, 0.0f, 0.0f));
  EXPECT_TRUE(distortion->seen.empty());
  EXPECT_TRUE(strength->seen.empty());
}

// Each evaluation passes its own question on: the mono value is "map3"'s, not the mean of
// its colour.
TEST_F(DistortionEvalTest, EachEvaluationAsksTheDistortedMapTheSameQuestion) {
  auto* distorted = Assign(kSlotDistorted, new ProbeMap(AColor(0.1f, 0.2f, 0.3f, 0.4f), 0.9f,
                                                        Point3(0.5f, -0.25f, 1.0f)));
  Update();
  const AColor c = map->EvalColor(sc);
  EXPECT_EQ(c.r, 0.1f);
  EXPECT_EQ(c.g, 0.2f);
  EXPECT_EQ(c.b, 0.3f);
  EXPECT_EQ(c.a, 0.4f);
  EXPECT_EQ(map->EvalMono(sc), 0.9f);
  EXPECT_EQ(map->EvalNormalPerturb(sc), Point3(0.5f, -0.25f, 1.0f));
  ASSERT_EQ(distorted->seen.size(), 3u);
  for (const Seen& seen : distorted->seen) EXPECT_NE(seen.context, &sc) << "a wrapped context";
}

// No maps switch, no result cache, no G-buffer id: "map3" answers even with maps off, and the
// map itself asks the host's context for none of these.
TEST_F(DistortionEvalTest, LeavesMapsSwitchCacheAndGBufferToTheDistortedMap) {
  auto* distorted = Assign(kSlotDistorted, new ProbeMap);
  map->SetGBufID(7);
  Update();
  RecordingShadeContext recording;
  recording.doMaps = false;
  const AColor c = map->EvalColor(recording);
  map->EvalMono(recording);
  map->EvalNormalPerturb(recording);
  EXPECT_EQ(c.r, distorted->Color().r);
  EXPECT_EQ(c.a, distorted->Color().a);
  EXPECT_EQ(distorted->seen.size(), 3u);
  EXPECT_EQ(map->Output(), nullptr) << "no output filter";
  for (const ShadeCall& call : recording.calls) {
    EXPECT_NE(call.op, ShadeOp::GetCacheColor);
    EXPECT_NE(call.op, ShadeOp::GetCacheFloat);
    EXPECT_NE(call.op, ShadeOp::GetCacheVector);
    EXPECT_NE(call.op, ShadeOp::PutCacheColor);
    EXPECT_NE(call.op, ShadeOp::PutCacheFloat);
    EXPECT_NE(call.op, ShadeOp::PutCacheVector);
    EXPECT_NE(call.op, ShadeOp::SetGBufferID);
  }
}

// With "useDistortion" off "map3" sees the coordinates after the mapping transform only: here
// channel 1 moved by (0.125, -0.25, 0.5) about the UV centre and divided by (2, 4, 1), and the
// distortion map is never asked.
TEST_F(DistortionEvalTest, DistortionOffPassesTheMappedCoordinatesOnly) {
  auto* distortion = Assign(kSlotDistortion, new ProbeMap);
  auto* distorted = Assign(kSlotDistorted, new ProbeMap);
  Main()->SetValue(p_distortionStr, 0, 0.5f);
  Coords()->SetValue(xyz_offset_x, 0, 0.125f);
  Coords()->SetValue(xyz_offset_y, 0, -0.25f);
  Coords()->SetValue(xyz_offset_z, 0, 0.5f);
  Coords()->SetValue(xyz_size_x, 0, 2.0f);
  Coords()->SetValue(xyz_size_y, 0, 4.0f);
  Update();
  sc.SetUVW(1, Point3(0.25f, 0.75f, 0.25f));
  map->EvalColor(sc);
  // x: (0.25 - 0.5 + 0.125) / 2 + 0.5; y: (0.75 - 0.5 - 0.25) / 4 + 0.5; z: 0.25 + 0.5.
  ExpectPoint(distorted->Last().uvw1, Point3(0.4375f, 0.5f, 0.75f));
  EXPECT_TRUE(distortion->seen.empty());
}

// The default coordinate block: channel 1, "Stretch" on every axis.
TEST_F(DistortionEvalTest, DefaultBlockClampsChannelOneToTheUnitRange) {
  struct Case {
    Point3 uvw;
    Point3 expected;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {{0.25f, 0.625f, 0.875f}, {0.25f, 0.625f, 0.875f}},
      {{-0.5f, 1.5f, 0.25f}, {0.0f, 1.0f, 0.25f}},
      {{0.375f, -3.0f, 2.0f}, {0.375f, 0.0f, 1.0f}},
      // A NaN spreads through the mapping matrix to every axis; each is stretched to 0.
      {{nan, 0.5f, 0.25f}, {0.0f, 0.0f, 0.0f}},
  };
  auto* distorted = Assign(kSlotDistorted, new ProbeMap);
  Update();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.uvw.x << ", " << c.uvw.y << ", " << c.uvw.z);
    sc.SetUVW(1, c.uvw);
    map->EvalColor(sc);
    EXPECT_EQ(distorted->Last().uvw1, c.expected);
  }
}

// The moved point replaces the coordinates the mapping type names, and always the UVW of the
// block's channel; everything else is the host's. The mapping offset (0.125, 0, 0) makes the
// mapped point differ from every host coordinate.
TEST_F(DistortionEvalTest, MappedPointReplacesTheCoordinatesOfTheMappingType) {
  enum Question { kUVW1, kUVW2, kP, kPObj, kScreen };
  struct Case {
    const char* what;
    int mapType;
    int channel;
    Question replaced[2];
  };
  const Case cases[] = {
      {"Explicit Map Channel 2D", 0, 1, {kUVW1, kUVW1}},
      {"Explicit Map Channel Real world", 1, 1, {kUVW1, kUVW1}},
      {"Object XYZ", 2, 1, {kPObj, kUVW1}},
      {"Object XYZ on channel 2", 2, 2, {kPObj, kUVW2}},
      {"World XYZ", 3, 1, {kP, kUVW1}},
      {"Screen", 4, 1, {kScreen, kUVW1}},
  };
  const Point3 uvw1(0.25f, 0.5f, 0.75f), uvw2(0.125f, 0.375f, 0.625f);
  const Point3 p(1.0f, 2.0f, 3.0f), pObj(7.0f, 8.0f, 9.0f);
  const Point2 screen(0.25f, 0.75f), duv(0.01f, 0.02f);
  sc.SetUVW(1, uvw1);
  sc.SetUVW(2, uvw2);
  sc.SetP(p);
  sc.SetPObj(pObj);
  sc.SetScreenUV(screen, duv);
  auto* distorted = Assign(kSlotDistorted, new ProbeMap);
  Coords()->SetValue(xyz_offset_x, 0, 0.125f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Coords()->SetValue(xyz_map, 0, c.mapType);
    Coords()->SetValue(xyz_chan, 0, c.channel);
    Update();
    map->EvalColor(sc);
    // The mapped point, by hand: channel coordinates about the UV centre (2D) or as they are,
    // the camera point seen through identity object and world frames, the screen position.
    Point3 mapped;
    switch (c.mapType) {
      case 0:
      case 1:
        mapped = (c.channel == 1 ? uvw1 : uvw2) + Point3(0.125f, 0.0f, 0.0f);
        break;
      case 2:
      case 3:
        mapped = p + Point3(0.125f, 0.0f, 0.0f);
        break;
      default:
        mapped = Point3(screen.x + 0.125f, screen.y, 0.0f);
        break;
    }
    const auto replaced = [&](Question q) { return q == c.replaced[0] || q == c.replaced[1]; };
    const Seen& seen = distorted->Last();
    ExpectPoint(seen.uvw1, replaced(kUVW1) ? mapped : uvw1);
    ExpectPoint(seen.uvw2, replaced(kUVW2) ? mapped : uvw2);
    EXPECT_EQ(seen.uvw3, Point3(0.0f, 0.0f, 0.0f));
    ExpectPoint(seen.p, replaced(kP) ? mapped : p);
    ExpectPoint(seen.pObj, replaced(kPObj) ? mapped : pObj);
    const Point2 expectedScreen = replaced(kScreen) ? Point2(mapped.x, mapped.y) : screen;
    EXPECT_FLOAT_EQ(seen.screenUV.x, expectedScreen.x);
    EXPECT_FLOAT_EQ(seen.screenUV.y, expectedScreen.y);
    EXPECT_EQ(seen.screenDUV.x, duv.x) << "derivatives stay the host's";
    EXPECT_EQ(seen.screenDUV.y, duv.y);
  }
}

// p += strength x bump of "map1" (x mono value of "map2"), added after the tile modes, so the
// moved point may leave 0..1. The mapped point is (0.25, 0.5, 0.75); "map1"'s bump is
// (0.5, -0.25, 1).
TEST_F(DistortionEvalTest, PointMovesAlongTheDistortionMapsBump) {
  struct Case {
    const char* what;
    bool use;
    float strength;
    bool distortionMap;
    bool strengthMap;
    float mono;
    Point3 expected;
  };
  const Point3 mapped(0.25f, 0.5f, 0.75f);
  const Case cases[] = {
      {"switch off", false, 0.5f, true, false, 0.0f, mapped},
      {"no distortion map", true, 0.5f, false, false, 0.0f, mapped},
      {"zero strength", true, 0.0f, true, false, 0.0f, mapped},
      {"strength map answering 0", true, 0.5f, true, true, 0.0f, mapped},
      {"strength 0.5", true, 0.5f, true, false, 0.0f, {0.5f, 0.375f, 1.25f}},
      {"strength 0.5, strength map 0.5", true, 0.5f, true, true, 0.5f, {0.375f, 0.4375f, 1.0f}},
      {"strength 2, strength map 4", true, 2.0f, true, true, 4.0f, {4.25f, -1.5f, 8.75f}},
  };
  sc.SetUVW(1, mapped);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* distortion =
        c.distortionMap ? new ProbeMap(AColor(), 0.0f, Point3(0.5f, -0.25f, 1.0f)) : nullptr;
    auto* strength = c.strengthMap ? new ProbeMap(AColor(), c.mono) : nullptr;
    map->SetSubTexmap(kSlotDistortion, distortion);
    map->SetSubTexmap(kSlotStrength, strength);
    auto* distorted = Assign(kSlotDistorted, new ProbeMap);
    Main()->SetValue(p_useDistortion, 0, c.use);
    Main()->SetValue(p_distortionStr, 0, c.strength);
    Update();
    map->EvalColor(sc);
    EXPECT_EQ(distorted->Last().uvw1, c.expected);
  }
}

// The distortion and strength maps are asked with the host's context; "map3" with another.
TEST_F(DistortionEvalTest, DistortionAndStrengthMapsSeeTheHostsContext) {
  auto* distortion = Assign(kSlotDistortion, new ProbeMap);
  auto* strength = Assign(kSlotStrength, new ProbeMap);
  auto* distorted = Assign(kSlotDistorted, new ProbeMap);
  Distort(0.5f);
  Update();
  sc.SetUVW(1, Point3(0.25f, 0.5f, 0.75f));
  map->EvalNormalPerturb(sc);
  ASSERT_EQ(distortion->seen.size(), 1u);
  ASSERT_EQ(strength->seen.size(), 1u);
  ASSERT_EQ(distorted->seen.size(), 1u);
  EXPECT_EQ(distortion->Last().context, &sc);
  EXPECT_EQ(strength->Last().context, &sc);
  EXPECT_NE(distorted->Last().context, &sc);
  EXPECT_EQ(distortion->Last().uvw1, Point3(0.25f, 0.5f, 0.75f)) << "unmoved coordinates";
}

// A "None" tile mode that rejects the point does not stop the evaluation: "map3" sees the
// point as far as it was folded.
TEST_F(DistortionEvalTest, RejectedPointIsStillPassedOn) {
  auto* distorted = Assign(kSlotDistorted, new ProbeMap);
  Coords()->SetValue(xyz_tile_x, 0, 4);
  Coords()->SetValue(xyz_tile_y, 0, 4);
  Update();
  sc.SetUVW(1, Point3(1.5f, 2.5f, 0.25f));
  EXPECT_EQ(map->EvalColor(sc).r, distorted->Color().r);
  EXPECT_EQ(distorted->Last().uvw1, Point3(1.5f, 2.5f, 0.25f));
}

}  // namespace
