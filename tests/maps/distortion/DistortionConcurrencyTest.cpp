#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tests/maps/distortion/DistortionFixture.h"

namespace {

using namespace distortiontest;

// The three answers at one shading point.
struct Answers {
  AColor color;
  float mono = 0.0f;
  Point3 bump;
};

bool operator==(const Answers& a, const Answers& b) {
  return a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
         a.color.a == b.color.a && a.mono == b.mono && a.bump == b.bump;
}

// Shading points: channel 1 and 2 coordinates spread over and beyond 0..1.
std::vector<Point3> Points(int count) {
  std::vector<Point3> points;
  for (int i = 0; i < count; ++i) {
    const float f = static_cast<float>(i);
    points.emplace_back(f * 0.037f - 0.4f, 1.3f - f * 0.021f, f * 0.011f);
  }
  return points;
}

std::vector<Answers> Evaluate(ZelkanDistortion& map, const std::vector<Point3>& points) {
  TestShadeContext sc;
  std::vector<Answers> answers;
  answers.reserve(points.size());
  for (const Point3& p : points) {
    sc.SetUVW(1, p);
    sc.SetUVW(2, Point3(p.y, p.z, p.x));
    answers.push_back({map.EvalColor(sc), map.EvalMono(sc), map.EvalNormalPerturb(sc)});
  }
  return answers;
}

// Sub-maps whose answers follow the shading point, a varied mapping (drawn from each thread's
// own generator) and distortion on: every thread gets the single-threaded answers exactly.
class DistortionConcurrencyTest : public DistortionFixture {};

TEST_F(DistortionConcurrencyTest, ThreadsGetTheSingleThreadedAnswers) {
  Assign(kSlotDistortion, new EchoMap(Echo::UVW2));
  Assign(kSlotStrength, new EchoMap(Echo::UVW1));
  Assign(kSlotDistorted, new EchoMap(Echo::UVW1));
  Distort(0.5f);
  Coords()->SetValue(xyz_offset_x2, 0, 0.3f);
  Coords()->SetValue(xyz_angle_z2, 0, 40.0f);
  Coords()->SetValue(xyz_tile_x, 0, 2);
  Update();

  const std::vector<Point3> points = Points(500);
  const std::vector<Answers> expected = Evaluate(*map, points);
  constexpr int kThreads = 8;
  std::vector<std::vector<Answers>> results(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      for (int round = 0; round < 4; ++round) results[i] = Evaluate(*map, points);
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int i = 0; i < kThreads; ++i) EXPECT_TRUE(results[i] == expected) << "thread " << i;
  // The distortion reached the answers: some differ from the undistorted mapping.
  Main()->SetValue(p_useDistortion, 0, false);
  Update();
  EXPECT_FALSE(Evaluate(*map, points) == expected);
}

}  // namespace
