/*
 * Checks that one gradient map can be evaluated from several threads at once. The map is set up
 * and updated once, evaluated serially for reference, and then by four threads whose results must
 * equal that reference exactly.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "maps/gradient/GradientParams.h"
#include "tests/maps/gradient/map/GradientMapFixture.h"

namespace {

using namespace gradienttest;

// Colours of the random type for material numbers 0..count-1, one shading context per call.
std::vector<AColor> RandomColours(ZelkanGradient& map, int count) {
  // Each call gets its own context, so the map is the only object the threads share.
  std::vector<AColor> out;
  for (int i = 0; i < count; ++i) {
    TestShadeContext sc;
    sc.mtlNum = i;
    sc.SetUVW(1, Point3(0.01f * static_cast<float>(i), 0.5f, 0.0f));
    out.push_back(map.EvalColor(sc));
  }
  return out;
}

TEST_F(GradientMapTest, ThreadsEvaluatingAtOnceGetTheSerialResults) {
  Main()->SetValue(p_type, 0, static_cast<int>(kTypeRandom));
  Main()->SetValue(p_interpolation, 0, static_cast<int>(kSmooth));
  Main()->Append(kKeyMaps, static_cast<Texmap*>(nullptr));
  Main()->Append(kKeyColors, AColor(1, 0, 0, 1));
  Main()->Append(kKeyPositions, 0.4f);
  Update();
  constexpr int kCount = 200;
  const std::vector<AColor> serial = RandomColours(*map, kCount);
  // Sized before the threads start, because each one keeps a reference to its own element and a
  // later resize would invalidate it.
  std::vector<std::vector<AColor>> results(4);
  std::vector<std::thread> threads;
  for (auto& result : results) {
    threads.emplace_back([&] { result = RandomColours(*map, kCount); });
  }
  // The results may be read only after all threads have been joined.
  for (std::thread& thread : threads) thread.join();
  for (const auto& result : results) EXPECT_EQ(result, serial);
  // Different material numbers draw different values.
  EXPECT_NE(serial[1], serial[2]);
}

}  // namespace
