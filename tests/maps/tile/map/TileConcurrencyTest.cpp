#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tests/maps/tile/map/TestMaps.h"
#include "tests/maps/tile/map/TileMapFixture.h"

namespace {

using namespace tiletest;

struct Result {
  AColor color;
  float mono;
  Point3 bump;
};

// One evaluation of each kind at p, on a context of the calling thread's own.
Result Evaluate(ZelkanTile& map, TestShadeContext& sc, const Point3& p) {
  sc.SetUVW(1, p);
  Result r;
  r.color = map.EvalColor(sc);
  sc.ResetCache();
  r.mono = map.EvalMono(sc);
  r.bump = map.EvalNormalPerturb(sc);
  return r;
}

// Every path in use at once: a varied custom bond, per-tile coordinates with all random
// draws, the tile number and centre published, sub-maps reading them, distortion and both
// radius maps.
TEST(TileConcurrency, ThreadsSharingOneMapGetTheSingleThreadedResults) {
  AttachLibrary();
  auto* map = dynamic_cast<ZelkanTile*>(GetZelkanTileDesc()->Create(false));
  ReferenceHolder holder(map);
  IParamBlock2* main = map->Block(kMainBlock);
  main->SetValue(p_style, 0, 0);
  main->SetValue(p_pattern, 0, "-.25,1,1,.5/0.5,0.5,1,1.5");
  main->SetValue(p_tileWidth2, 0, 40.0f);
  main->SetValue(p_edgeheight2, 0, 50.0f);
  main->SetValue(p_mapUV, 0, true);
  main->SetValue(p_rotUV, 0, kRotationRandom);
  main->SetValue(p_randX, 0, 0.3f);
  main->SetValue(p_randSX, 0, 0.5f);
  main->SetValue(p_lock, 0, false);
  main->SetValue(p_randSY, 0, 0.25f);
  main->SetValue(p_center, 0, true);
  main->SetValue(p_lockEdge, 0, false);
  main->SetValue(p_useDistortion, 0, true);
  map->SetSubTexmap(kSlotMap1, new ChannelMap(1));
  map->SetSubTexmap(kSlotMap3, new ChannelMap(2));
  map->SetSubTexmap(kSlotMap2, new ChannelMap(99));
  map->SetSubTexmap(kSlotDistortion, new FixedMap(AColor(), 0.5f, Point3(2.0f, -1.0f, 0.5f)));
  map->SetSubTexmap(kSlotSoftenMap, new FixedMap(AColor(), 1.5f));
  map->SetSubTexmap(kSlotRoundMap, new FixedMap(AColor(), 0.5f));
  Interval valid = FOREVER;
  map->Update(0, valid);

  constexpr int kThreads = 8;
  constexpr int kPerThread = 128;
  std::vector<Point3> points;
  for (int i = 0; i < kThreads * kPerThread; ++i) {
    const float f = static_cast<float>(i);
    points.emplace_back(f * 0.073f - 30.0f, 20.0f - f * 0.041f, f * 0.017f);
  }
  std::vector<Result> expected;
  TestShadeContext single;
  for (const Point3& p : points) expected.push_back(Evaluate(*map, single, p));

  std::vector<Result> got(points.size());
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      TestShadeContext sc;
      // Interleaved, so that neighbouring points run on different threads.
      for (int k = 0; k < kPerThread; ++k) {
        const size_t i = static_cast<size_t>(k * kThreads + t);
        got[i] = Evaluate(*map, sc, points[i]);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();

  int tiles = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].color, expected[i].color);
    EXPECT_EQ(got[i].mono, expected[i].mono);
    EXPECT_EQ(got[i].bump, expected[i].bump);
    // The gaps show the host's channel 99, which is zero; the tiles their own coordinates.
    if (expected[i].color.r != 0.0f) ++tiles;
  }
  EXPECT_GT(tiles, static_cast<int>(points.size()) / 2);
}

}  // namespace
