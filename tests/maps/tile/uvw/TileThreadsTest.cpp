/*
 * Checks that tile lookups give the same results on several threads at once as on one thread
 * alone. The expected results are computed first on the main thread; four threads then repeat the
 * lookups 20 times, disturbing their random generator before each one, and the results are
 * compared after all have finished.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "maps/tile/pattern/TileEval.h"
#include "sdk/Random.h"
#include "tests/maps/tile/TileTestParams.h"

namespace {

// Every per-tile draw reseeds the calling thread's generator, so threads looking up the same
// points at once, each drawing for other purposes in between, get what one thread gets alone.
TEST(TileThreads, ConcurrentLookupsMatchTheLookupsOfOneThread) {
  const tilemap::BondPattern pattern = patternOf("0,1,1/.5,.5,1");
  tilemap::TileParams params = bondParams(pattern, 4.0f, 2.0f, 0.1f);
  params.mapUV = true;
  params.autoScale = tilemap::kAutoScaleFit;
  // Rotation, flips, scale, offset and width variation are all on, so the coordinates depend on a
  // run of draws and a disturbed sequence would change them.
  params.rotation = tilemap::kRotationRandom;
  params.randRotation = 3.0f;
  params.flipX = params.flipY = true;
  params.randScaleOn = params.randOffsetOn = true;
  params.randScaleX = params.randScaleY = 0.5f;
  params.randOffsetX = params.randOffsetY = 0.25f;
  params.tileWidthVar = 0.3f;

  std::vector<Point3> points;
  for (float x = -20.0f; x < 20.0f; x += 0.77f) {
    for (float y = -10.0f; y < 10.0f; y += 0.53f) points.emplace_back(x, y, 0.0f);
  }
  std::vector<tilemap::TilePoint> expected;
  for (const Point3& p : points) expected.push_back(tilemap::tileAt(p, params));

  constexpr int kThreads = 4;
  // Sized before any thread starts: each thread appends to its own element, so no lock is needed
  // as long as the outer vector does not grow.
  std::vector<std::vector<tilemap::TilePoint>> found(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop goes on changing it; the rest is shared by reference
    // and must live until the joins.
    threads.emplace_back([&, t] {
      zelkan::srand(static_cast<uint32_t>(t) * 7919u);
      for (int round = 0; round < 20; ++round) {
        for (const Point3& p : points) {
          zelkan::rand();
          found[static_cast<std::size_t>(t)].push_back(tilemap::tileAt(p, params));
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();

  for (const std::vector<tilemap::TilePoint>& results : found) {
    ASSERT_EQ(results.size(), points.size() * 20);
    for (std::size_t i = 0; i < results.size(); ++i) {
      const tilemap::TilePoint& a = results[i];
      // Each thread stored the whole point list once per round, so the index wraps around to find
      // the matching point.
      const tilemap::TilePoint& b = expected[i % points.size()];
      ASSERT_EQ(a.edge, b.edge) << i;
      if (a.edge < 0.0f) continue;
      ASSERT_EQ(a.id, b.id) << i;
      ASSERT_EQ(a.uvw, b.uvw) << i;
    }
  }
}

}  // namespace
