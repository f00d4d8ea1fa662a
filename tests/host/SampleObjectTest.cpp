/*
 * Checks the sample objects' ray intersections in three ways: hits worked out by hand, rays that
 * must miss, and a sweep that tests the surface derivatives of every object against its own uv
 * mapping. Hits and misses are tables of named cases, each of which builds its object by name at
 * time 0 and shoots one ray. The sweep needs no table of expected values: it hits a surface, steps
 * a little along it, hits it again and compares the two results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/scene/ParticleSpheres.h"
#include "host/scene/SampleObject.h"

namespace {

using zelkan::host::Ray;
using zelkan::host::SurfaceHit;

// t counts multiples of the ray direction, not distance: the north pole case travels from z = 5 to
// z = 1 with direction (0, 0, -2), so t is 4 / 2 = 2. The normal points outward even when the ray
// starts inside, as the cube case from the centre shows.
struct HitCase {
  const char* name;
  const char* object;
  Ray ray;
  float t;
  Point3 point, normal, uv;
  int material;
};

void expectNear(const Point3& actual, const Point3& expected, const char* what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << what << "[" << i << "]";
}

class SampleObjectHit : public testing::TestWithParam<HitCase> {};

// Every expected value below is worked out by hand from the object's definition.
TEST_P(SampleObjectHit, MeetsTheRayWhereWorkedOutByHand) {
  const HitCase& c = GetParam();
  const auto object = zelkan::host::makeSampleObject(c.object, 0);
  // Fatal assertions here and on the hit, because the lines after them dereference both.
  ASSERT_NE(object, nullptr);
  const std::optional<SurfaceHit> hit = object->intersect(c.ray);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->t, c.t, 1e-5f);
  expectNear(hit->point, c.point, "point");
  expectNear(hit->normal, c.normal, "normal");
  expectNear(hit->uvw, c.uv, "uvw");
  EXPECT_EQ(hit->materialId, c.material);
}

// The cube spans -1 to 1 and maps each face by (1 + coordinate) / 2, so x = 0.2 at the front gives
// u = 0.6. On the back, left and bottom one coordinate is mirrored, which keeps dP/du x dP/dv
// pointing outward: x = 0.3 at the back gives u = (1 - 0.3) / 2 = 0.35. The cylinder's bottom cap
// mirrors v in the same way, while its side takes u from the turn about z and v from the height.
INSTANTIATE_TEST_SUITE_P(Cases, SampleObjectHit,
                         testing::Values(
                             // Sphere: u = turn about z from +x, v = 0.5 + asin(z) / pi.
                             HitCase{"SphereFront",
                                     "sphere",
                                     {{0, -5, 0}, {0, 1, 0}},
                                     4,
                                     {0, -1, 0},
                                     {0, -1, 0},
                                     {0.75f, 0.5f, 0},
                                     0},
                             HitCase{"SphereNorthPole",
                                     "sphere",
                                     {{0, 0, 5}, {0, 0, -2}},
                                     2,
                                     {0, 0, 1},
                                     {0, 0, 1},
                                     {0, 1, 0},
                                     0},
                             // asin(0.6) = 0.6435011, v = 0.5 + 0.6435011 / pi = 0.7048328.
                             HitCase{"SphereUpperRight",
                                     "sphere",
                                     {{5, 0, 0.6f}, {-1, 0, 0}},
                                     4.2f,
                                     {0.8f, 0, 0.6f},
                                     {0.8f, 0, 0.6f},
                                     {0, 0.7048328f, 0},
                                     0},
                             HitCase{"PlaneFromAbove",
                                     "plane",
                                     {{0.5f, -0.5f, 3}, {0, 0, -1}},
                                     3,
                                     {0.5f, -0.5f, 0},
                                     {0, 0, 1},
                                     {0.75f, 0.25f, 0},
                                     0},
                             HitCase{"CubeFront",
                                     "cube",
                                     {{0.2f, -5, 0.4f}, {0, 1, 0}},
                                     4,
                                     {0.2f, -1, 0.4f},
                                     {0, -1, 0},
                                     {0.6f, 0.7f, 0},
                                     2},
                             HitCase{"CubeRight",
                                     "cube",
                                     {{5, 0.5f, -0.5f}, {-1, 0, 0}},
                                     4,
                                     {1, 0.5f, -0.5f},
                                     {1, 0, 0},
                                     {0.75f, 0.25f, 0},
                                     3},
                             HitCase{"CubeTop",
                                     "cube",
                                     {{0.3f, 0.2f, 5}, {0, 0, -1}},
                                     4,
                                     {0.3f, 0.2f, 1},
                                     {0, 0, 1},
                                     {0.65f, 0.6f, 0},
                                     1},
                             HitCase{"CubeBottom",
                                     "cube",
                                     {{0.3f, 0.2f, -5}, {0, 0, 1}},
                                     4,
                                     {0.3f, 0.2f, -1},
                                     {0, 0, -1},
                                     {0.65f, 0.4f, 0},
                                     0},
                             HitCase{"CubeBack",
                                     "cube",
                                     {{0.3f, 5, 0}, {0, -1, 0}},
                                     4,
                                     {0.3f, 1, 0},
                                     {0, 1, 0},
                                     {0.35f, 0.5f, 0},
                                     4},
                             HitCase{"CubeLeft",
                                     "cube",
                                     {{-5, 0.3f, 0}, {1, 0, 0}},
                                     4,
                                     {-1, 0.3f, 0},
                                     {-1, 0, 0},
                                     {0.35f, 0.5f, 0},
                                     5},
                             HitCase{"CubeFromInside",
                                     "cube",
                                     {{0, 0, 0}, {0, 0, 1}},
                                     1,
                                     {0, 0, 1},
                                     {0, 0, 1},
                                     {0.5f, 0.5f, 0},
                                     1},
                             HitCase{"CylinderSide",
                                     "cylinder",
                                     {{0, -5, 0.5f}, {0, 1, 0}},
                                     4,
                                     {0, -1, 0.5f},
                                     {0, -1, 0},
                                     {0.75f, 0.75f, 0},
                                     2},
                             HitCase{"CylinderTopCap",
                                     "cylinder",
                                     {{0.5f, 0.5f, 5}, {0, 0, -1}},
                                     4,
                                     {0.5f, 0.5f, 1},
                                     {0, 0, 1},
                                     {0.75f, 0.75f, 0},
                                     1},
                             // Particle 4 sits at the origin at tick 0 with size
                             // 0.16 + 0.015 * 4 = 0.22; its material number is its index.
                             HitCase{"ParticleAtTheCentre",
                                     "particles",
                                     {{0, -5, 0}, {0, 1, 0}},
                                     4.78f,
                                     {0, -0.22f, 0},
                                     {0, -1, 0},
                                     {0.75f, 0.5f, 0},
                                     4},
                             HitCase{"CylinderBottomCap",
                                     "cylinder",
                                     {{0.5f, 0.5f, -5}, {0, 0, 1}},
                                     4,
                                     {0.5f, 0.5f, -1},
                                     {0, 0, -1},
                                     {0.75f, 0.25f, 0},
                                     0}),
                         [](const testing::TestParamInfo<HitCase>& info) {
                           // GoogleTest builds the test's name from this, so case names must be
                           // unique and free of spaces.
                           return info.param.name;
                         });

struct MissCase {
  const char* name;
  const char* object;
  Ray ray;
};

class SampleObjectMiss : public testing::TestWithParam<MissCase> {};

TEST_P(SampleObjectMiss, ReportsNoHit) {
  const MissCase& c = GetParam();
  EXPECT_FALSE(zelkan::host::makeSampleObject(c.object, 0)->intersect(c.ray).has_value());
}

// Each ray fails for its own reason. The one at x = 1.01 passes just outside the unit radius; the
// sphere behind the origin is met only at negative t, -4 and -6; the edge-on ray runs within the
// plane z = 0 and so has no single crossing point; and the cylinder corner (0.8, 0.8) is inside
// the square around the cap but at radius 1.13, outside the cap itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, SampleObjectMiss,
    testing::Values(MissCase{"SphereBeside", "sphere", {{1.01f, -5, 0}, {0, 1, 0}}},
                    MissCase{"SphereBehind", "sphere", {{0, -5, 0}, {0, -1, 0}}},
                    MissCase{"PlaneOutsideTheSquare", "plane", {{1.5f, 0, 3}, {0, 0, -1}}},
                    MissCase{"PlaneEdgeOn", "plane", {{0, -5, 0}, {0, 1, 0}}},
                    MissCase{"CubeBeside", "cube", {{1.5f, -5, 0}, {0, 1, 0}}},
                    MissCase{"CylinderCorner", "cylinder", {{0.8f, 0.8f, 5}, {0, 0, -1}}},
                    MissCase{"CylinderAbove", "cylinder", {{0, -5, 1.2f}, {0, 1, 0}}}),
    [](const testing::TestParamInfo<MissCase>& info) { return info.param.name; });

// The surface frame of every object: unit outward normal, and dP/du x dP/dv along it; moving
// the point by a small step along dP/du changes u by that step (finite difference).
TEST(SampleObject, SurfaceDerivativesAgreeWithTheUvMappingEverywhere) {
  for (const std::string& name : zelkan::host::sampleObjectNames()) {
    const auto object = zelkan::host::makeSampleObject(name, 0);
    for (int i = 0; i < 40; ++i) {
      const float a = 0.37f + 0.61f * float(i), b = 0.23f * float(i) - 4.0f;
      const float height = name == "plane" ? 0.0f : 0.8f * std::sin(b);  // inside the object
      // At radius 0.6 and a height of at most 0.8 the target is at most sqrt(0.36 + 0.64) = 1 from
      // the centre, so it lies within the sphere, the cylinder and the cube, and a ray towards it
      // must hit. For particles the target is one of the grid points 0 to 8 instead.
      Point3 target(0.6f * std::cos(a), 0.6f * std::sin(a), height);
      if (name == "particles") target = zelkan::host::ParticleSpheres::gridPoint(i % 9);
      // The origin keeps 4 units from the z axis, outside the unit-sized objects, and the
      // direction is left unnormalised, so the target lies at t = 1.
      const Point3 origin(4.0f * std::cos(b), 4.0f * std::sin(b), 3.0f * std::cos(a));
      const auto hit = object->intersect({origin, target - origin});
      ASSERT_TRUE(hit.has_value()) << name << " ray " << i;
      EXPECT_NEAR(hit->normal.Length(), 1.0f, 1e-5f) << name;
      const Point3 cross = CrossProd(hit->dPdu, hit->dPdv);
      // At a pole dP/du shrinks to zero, and normalising the cross product would divide by almost
      // nothing.
      if (cross.Length() < 1e-3f) continue;  // a pole
      // A cosine above 0.9999 allows about 0.8 degrees between the two directions.
      EXPECT_GT(DotProd(Normalize(cross), hit->normal), 0.9999f) << name << " ray " << i;
      // Re-hit the surface a little along dP/du, from outside along the normal.
      const float h = 1e-3f;
      const Point3 moved = hit->point + hit->dPdu * h;
      // The stepped point lies slightly off a curved surface, so a ray from half a unit outside,
      // along the inward normal, finds the surface point that belongs to it.
      const auto next = object->intersect({moved + hit->normal * 0.5f, -hit->normal});
      ASSERT_TRUE(next.has_value());
      // For particles the material number is the particle's index, so a ray that meets a
      // neighbouring particle is skipped here too.
      if (next->materialId != hit->materialId) continue;  // stepped over an edge
      float du = next->uvw.x - hit->uvw.x;
      // For example, u going from 0.9995 to 0.0005 gives du = -0.999, which becomes 0.001, the
      // step h.
      if (du < -0.5f) du += 1.0f;  // across the seam of a turn
      EXPECT_NEAR(du, h, 2e-5f) << name << " ray " << i;
      // Along a straight tangent v stays constant only to first order, hence a looser bound than
      // for u.
      EXPECT_NEAR(next->uvw.y, hit->uvw.y, 2e-4f) << name << " ray " << i;
    }
  }
}

TEST(SampleObject, UnknownNameMakesNoObject) {
  EXPECT_EQ(zelkan::host::makeSampleObject("teapot", 0), nullptr);
  // A sixth object makes this line fail; the sweep above would pick it up from the name list, but
  // the ray tables need new cases by hand.
  EXPECT_EQ(zelkan::host::sampleObjectNames().size(), 5u);
}

}  // namespace
