/*
 * Checks that one wood map shared by eight threads gives exactly the colour, mono and bump values
 * it gives on a single thread. The map is set up and updated once, then Evaluate runs over 512
 * points on one thread to collect the expected results, and again with the points divided among
 * the threads. The threads share the map, while each has its own shading context and writes its
 * own elements of the result vector.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "shading/CurveBlock.h"
#include "shading/XYZBlock.h"
#include "tests/maps/wood/SubMap.h"
#include "tests/maps/wood/WoodFixture.h"

namespace {

using namespace woodtest;

struct Result {
  AColor color;
  float mono;
  Point3 bump;
};

// One evaluation of each kind at p, on a context of the calling thread's own; every other
// point takes the filtered path.
Result Evaluate(ZelkanWood& map, TestShadeContext& sc, const Point3& p, int i) {
  sc.SetP(p);
  // The x derivative cycles with i from 0 to 0.3 in steps of 0.05, so i = 9 gives 0.1.
  sc.SetDP(Point3(0.05f * static_cast<float>(i % 7), 0, 0), Point3(0, 0.03f, 0));
  sc.filterMaps = i % 2 == 0;
  Result r;
  r.color = map.EvalColor(sc);
  sc.ResetCache();
  r.mono = map.EvalMono(sc);
  r.bump = map.EvalNormalPerturb(sc);
  return r;
}

// Every path in use at once: Perlin wood, the grain, the curve, sub-maps in the colour,
// distortion and per-parameter slots, and a per-object random mapping.
TEST(WoodConcurrency, ThreadsSharingOneMapGetTheSingleThreadedResults) {
  AttachLibrary();
  auto* map = dynamic_cast<ZelkanWood*>(GetZelkanWoodDesc()->Create(false));
  ReferenceHolder holder(map);
  IParamBlock2* main = map->Block(kMainBlock);
  main->SetValue(p_woodType, 0, kPerlinWood);
  main->SetValue(p_samples, 0, 3);
  main->SetValue(p_grainStr, 0, 0.4f);
  main->SetValue(p_useDistortion, 0, true);
  map->SetSubTexmap(kSlotMap1, new FixedSubMap(0.3f, AColor(0.1f, 0.7f, 0.2f, 1.0f)));
  map->SetSubTexmap(kSlotMap3, new FixedSubMap(0.6f, AColor(), Point3(0.1f, 0.2f, 0.3f)));
  map->SetSubTexmap(kSlotDistortion, new FixedSubMap(0.5f, AColor(), Point3(2.0f, -1.0f, 0.5f)));
  map->SetSubTexmap(kSlotFirstParamMap + kSizeMap, new FixedSubMap(0.8f));
  map->SetSubTexmap(kSlotFirstParamMap + 11, new FixedSubMap(3.0f));
  map->SetSubTexmap(kSlotFirstParamMap + kGrainFrequencyMap, new FixedSubMap(1.5f));
  map->Block(kCurveBlock)->SetValue(curve_enable, 0, true);
  map->Block(kCoordBlock)->SetValue(xyz_offset_x2, 0, 3.0f);
  map->Block(kCoordBlock)->SetValue(xyz_size_x2, 0, 0.5f);
  Interval valid = FOREVER;
  map->Update(0, valid);

  constexpr int kThreads = 8;
  constexpr int kPerThread = 64;
  std::vector<Point3> points;
  for (int i = 0; i < kThreads * kPerThread; ++i) {
    const float f = static_cast<float>(i);
    points.emplace_back(f * 0.73f - 90.0f, 40.0f - f * 0.41f, f * 0.17f);
  }
  std::vector<Result> expected;
  TestShadeContext single;
  for (size_t i = 0; i < points.size(); ++i) {
    expected.push_back(Evaluate(*map, single, points[i], static_cast<int>(i)));
  }

  // Sized in advance, so no thread makes the vector grow while others write to it.
  std::vector<Result> got(points.size());
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop goes on changing it; the locals captured by
    // reference outlive the threads, which are joined below.
    threads.emplace_back([&, t] {
      TestShadeContext sc;
      // Interleaved, so neighbouring points run on different threads.
      for (int k = 0; k < kPerThread; ++k) {
        // Thread 3 at k = 2 takes point 19. Each index belongs to one thread only, so the writes
        // need no lock.
        const size_t i = static_cast<size_t>(k * kThreads + t);
        got[i] = Evaluate(*map, sc, points[i], static_cast<int>(i));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();

  int distinct = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].color, expected[i].color);
    EXPECT_EQ(got[i].mono, expected[i].mono);
    EXPECT_EQ(got[i].bump, expected[i].bump);
    // A map that answered one constant colour would pass the comparisons above, but would leave
    // this count at zero.
    if (i > 0 && !(expected[i].color == expected[i - 1].color)) ++distinct;
  }
  EXPECT_GT(distinct, 0);
}

}  // namespace
