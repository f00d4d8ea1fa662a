#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <utility>

#include "host/render/PixelSamples.h"
#include "host/render/SampleAverage.h"

namespace {

using zelkan::host::Rgba;
using zelkan::host::SampleAverage;
using zelkan::host::SampleGrid;
using zelkan::host::sampleGridFor;
using zelkan::host::SubSample;
using zelkan::host::subSampleOf;

TEST(SampleGrid, IsTheSquarestSplitOfTheCount) {
  struct Case {
    int samples, columns, rows;
  };
  for (const Case c : {Case{1, 1, 1}, Case{2, 2, 1}, Case{4, 2, 2}, Case{6, 3, 2}, Case{7, 7, 1},
                       Case{9, 3, 3}, Case{12, 4, 3}, Case{16, 4, 4}, Case{1024, 32, 32}}) {
    const SampleGrid grid = sampleGridFor(c.samples);
    EXPECT_EQ(grid.columns, c.columns) << c.samples;
    EXPECT_EQ(grid.rows, c.rows) << c.samples;
  }
  for (const int bad : {0, -1, 1025}) EXPECT_THROW(sampleGridFor(bad), std::invalid_argument);
}

TEST(SubSample, OneSampleIsThePixelCentreWithTheWholePixel) {
  const SubSample s = subSampleOf(sampleGridFor(1), 17, 5, 0);
  EXPECT_EQ(s.x, 0.5f);
  EXPECT_EQ(s.y, 0.5f);
  EXPECT_EQ(s.width, 1.0f);
  EXPECT_EQ(s.height, 1.0f);
}

// Each sample lies in its own cell of the grid and spans that cell; the places depend on the
// pixel and the index alone, and differ from pixel to pixel.
TEST(SubSample, EachSampleLiesInItsOwnCell) {
  for (const int samples : {4, 6, 9}) {
    const SampleGrid grid = sampleGridFor(samples);
    std::set<std::pair<float, float>> places;
    for (int x = 0; x < 3; ++x) {
      for (int y = 0; y < 3; ++y) {
        for (int i = 0; i < samples; ++i) {
          const SubSample s = subSampleOf(grid, x, y, i);
          const int column = i % grid.columns, row = i / grid.columns;
          EXPECT_EQ(s.width, 1.0f / float(grid.columns));
          EXPECT_EQ(s.height, 1.0f / float(grid.rows));
          EXPECT_GE(s.x, float(column) * s.width) << samples << " " << i;
          EXPECT_LT(s.x, float(column + 1) * s.width) << samples << " " << i;
          EXPECT_GE(s.y, float(row) * s.height) << samples << " " << i;
          EXPECT_LT(s.y, float(row + 1) * s.height) << samples << " " << i;
          const SubSample again = subSampleOf(grid, x, y, i);
          EXPECT_EQ(again.x, s.x);
          EXPECT_EQ(again.y, s.y);
          places.insert({s.x, s.y});
        }
      }
    }
    EXPECT_EQ(places.size(), size_t(9 * samples)) << samples;
  }
}

// Sample places far out in a large picture are drawn as near the origin: the hash takes the
// whole coordinate.
TEST(SubSample, PixelsFarApartDrawDifferentPlaces) {
  const SampleGrid grid = sampleGridFor(4);
  const SubSample a = subSampleOf(grid, 0, 0, 0), b = subSampleOf(grid, 1 << 20, 0, 0);
  const SubSample c = subSampleOf(grid, 0, 1 << 20, 0);
  EXPECT_TRUE(a.x != b.x || a.y != b.y);
  EXPECT_TRUE(a.x != c.x || a.y != c.y);
}

Rgba averageOf(std::initializer_list<Rgba> hits, int misses) {
  SampleAverage average;
  for (const Rgba& hit : hits) average.add(hit);
  for (int i = 0; i < misses; ++i) average.addMiss();
  return average.pixel();
}

TEST(SampleAverage, CombinesSamplesWithStraightAlpha) {
  struct Case {
    const char* name;
    std::initializer_list<Rgba> hits;
    int misses;
    Rgba expected;
  };
  const float third = 1.0f / 3.0f;
  const Case cases[] = {
      // One sample passes through bit for bit, whatever its alpha.
      {"one opaque", {{0.1f, 0.7f, third, 1.0f}}, 0, {0.1f, 0.7f, third, 1.0f}},
      {"one translucent", {{0.1f, 0.7f, third, 0.3f}}, 0, {0.1f, 0.7f, third, 0.3f}},
      {"one transparent", {{0.1f, 0.7f, third, 0.0f}}, 0, {0.1f, 0.7f, third, 0.0f}},
      {"one above 1", {{0.1f, -2.0f, 5.0f, 1.5f}}, 0, {0.1f, -2.0f, 5.0f, 1.5f}},
      {"one missed", {}, 1, {0.0f, 0.0f, 0.0f, 0.0f}},
      // A covered pixel of one colour keeps it exactly.
      {"four equal",
       {{0.1f, 0.7f, third, 1.0f},
        {0.1f, 0.7f, third, 1.0f},
        {0.1f, 0.7f, third, 1.0f},
        {0.1f, 0.7f, third, 1.0f}},
       0,
       {0.1f, 0.7f, third, 1.0f}},
      // On a silhouette the colour stays, the alpha is the coverage.
      {"half covered",
       {{0.1f, 0.7f, third, 1.0f}, {0.1f, 0.7f, third, 1.0f}},
       2,
       {0.1f, 0.7f, third, 0.5f}},
      {"one of four", {{0.6f, 0.2f, 0.4f, 1.0f}}, 3, {0.6f, 0.2f, 0.4f, 0.25f}},
      // A transparent sample neither darkens nor tints: colours weigh by alpha.
      {"opaque red and transparent green", {{1, 0, 0, 1}, {0, 1, 0, 0}}, 0, {1, 0, 0, 0.5f}},
      {"alpha weights", {{1, 0, 0, 0.75f}, {0, 1, 0, 0.25f}}, 0, {0.75f, 0.25f, 0, 0.5f}},
      {"colours mixed", {{1, 0, 0, 1}, {0, 1, 0, 1}}, 2, {0.5f, 0.5f, 0, 0.5f}},
      // All transparent: their plain mean.
      {"all transparent", {{1, 0, 0, 0}, {0, 1, 0, 0}}, 0, {0.5f, 0.5f, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(averageOf(c.hits, c.misses), c.expected) << c.name;
  }
  // -0 stays -0, as a single sample written unchanged would.
  EXPECT_TRUE(std::signbit(averageOf({{-0.0f, 0.5f, 0.5f, 1.0f}}, 0).r));
}

}  // namespace
