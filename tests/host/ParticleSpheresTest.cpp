#include <gtest/gtest.h>

#include "host/scene/ParticleSpheres.h"
#include "host/scene/SampleObject.h"

namespace {

using zelkan::host::makeSampleObject;

// Where particle i is at tick t, worked out by hand from its grid point at tick 0 and its
// velocity 0.00002 (i + 1) along +z, with its radius 0.16 + 0.015 i.
struct PlaceCase {
  const char* name;
  TimeValue t;
  int particle;
  Point3 centre;
  float radius;
};

class ParticlePlace : public testing::TestWithParam<PlaceCase> {};

// A ray along +y through the expected centre meets that particle's sphere head-on, and the face
// it meets carries the particle's index as face and material number.
TEST_P(ParticlePlace, SphereIsWhereItsVelocityTookIt) {
  const PlaceCase& c = GetParam();
  const auto object = makeSampleObject("particles", c.t);
  const Point3 origin(c.centre.x, -5.0f, c.centre.z);
  const auto hit = object->intersect({origin, {0, 1, 0}});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->t, 5.0f - c.radius, 1e-5f);
  EXPECT_NEAR(hit->point.x, c.centre.x, 1e-5f);
  EXPECT_NEAR(hit->point.y, -c.radius, 1e-5f);
  EXPECT_NEAR(hit->point.z, c.centre.z, 1e-5f);
  EXPECT_NEAR(hit->normal.y, -1.0f, 1e-5f);
  EXPECT_EQ(hit->materialId, c.particle);
  EXPECT_EQ(hit->face, c.particle);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParticlePlace,
    testing::Values(
        PlaceCase{"TopLeftAtTickZero", 0, 0, {-0.66f, 0, 0.66f}, 0.16f},
        // 0.66 + 0.00002 * 1600 = 0.692
        PlaceCase{"TopLeftTenFramesOn", 1600, 0, {-0.66f, 0, 0.692f}, 0.16f},
        // 0.0001 * 1600 = 0.16
        PlaceCase{"CentreTenFramesOn", 1600, 4, {0, 0, 0.16f}, 0.22f},
        // -0.66 + 0.00018 * 1600 = -0.372
        PlaceCase{"BottomRightTenFramesOn", 1600, 8, {0.66f, 0, -0.372f}, 0.28f},
        // Before tick 0: -0.66 + 0.00016 * -800 = -0.788
        PlaceCase{"BottomMiddleFiveFramesBefore", -800, 7, {0, 0, -0.788f}, 0.265f},
        // Its last tick, 15360 + 3840 = 19200 after its birth: -0.66 + 0.00018 * 3840 = 0.0312
        PlaceCase{"BottomRightOnItsLastTick", 3840, 8, {0.66f, 0, 0.0312f}, 0.28f}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

// Between two times every sphere has moved by its velocity times the time between them.
TEST(ParticleSpheres, MoveByVelocityTimesTheTimeBetween) {
  const TimeValue t0 = 300, t1 = 2700;
  const auto before = makeSampleObject("particles", t0);
  const auto after = makeSampleObject("particles", t1);
  for (int i = 0; i < zelkan::host::ParticleSpheres::kCount; ++i) {
    SCOPED_TRACE(testing::Message() << "particle " << i);
    const Point3 from = zelkan::host::ParticleSpheres::gridPoint(i) +
                        Point3(0, 0, 0.00002f * float(i + 1) * float(t0));
    const auto first = before->intersect({from - Point3(0, 5, 0), {0, 1, 0}});
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->materialId, i);
    const Point3 to = from + Point3(0, 0, 0.00002f * float(i + 1) * float(t1 - t0));
    const auto second = after->intersect({to - Point3(0, 5, 0), {0, 1, 0}});
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->materialId, i);
    EXPECT_NEAR(second->point.z, to.z, 1e-5f);
    EXPECT_NEAR(second->t, first->t, 1e-5f) << "the same sphere, head-on";
  }
}

// A particle is drawn only while it lives: particle 0 is born at tick 0 and particle 8, born
// 15360 ticks before, lives 19200; a ray through where each would be meets nothing else.
TEST(ParticleSpheres, ShowOnlyLivingParticles) {
  const Point3 youngest(-0.66f, -5.0f, 0.66f - 0.00002f);
  EXPECT_FALSE(makeSampleObject("particles", -1)->intersect({youngest, {0, 1, 0}}).has_value());
  EXPECT_TRUE(makeSampleObject("particles", 0)->intersect({youngest, {0, 1, 0}}).has_value());
  const Point3 oldest(0.66f, -5.0f, -0.66f + 0.00018f * 3841.0f);
  EXPECT_TRUE(makeSampleObject("particles", 3840)->intersect({oldest, {0, 1, 0}}).has_value());
  EXPECT_FALSE(makeSampleObject("particles", 3841)->intersect({oldest, {0, 1, 0}}).has_value());
}

// The sphere of a moving particle leaves the place it was: particle 8 has moved 0.288 by tick
// 1600, more than its radius 0.28, so a ray through its tick-0 centre now misses.
TEST(ParticleSpheres, LeaveTheirFormerPlace) {
  const zelkan::host::Ray throughGridPoint{{0.66f, -5.0f, -0.66f}, {0, 1, 0}};
  EXPECT_TRUE(makeSampleObject("particles", 0)->intersect(throughGridPoint).has_value());
  EXPECT_FALSE(makeSampleObject("particles", 1600)->intersect(throughGridPoint).has_value());
}

}  // namespace
