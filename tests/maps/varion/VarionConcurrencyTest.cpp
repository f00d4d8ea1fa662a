#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "sdk/Random.h"
#include "tests/maps/varion/VarionFixture.h"

namespace {

using namespace variontest;

struct Answers {
  AColor color;
  Point3 bump;
  bool operator==(const Answers&) const = default;
};

// Points of many materials and tiles, evaluated in order; each thread's generator is disturbed
// between points, which reseeding must undo.
std::vector<Answers> Evaluate(Varion& map, int count) {
  TestShadeContext sc;
  std::vector<Answers> answers;
  answers.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    sc.mtlNum = i % 37;
    sc.SetUVW(99, Point3(0.0f, 0.0f, static_cast<float>(i % 23)));
    zelkan::srand(static_cast<uint32_t>(i * 7919));
    answers.push_back({map.EvalColor(sc), map.EvalNormalPerturb(sc)});
  }
  return answers;
}

// Variation on, three pictures: every thread gets the single-threaded answers exactly.
class VarionConcurrencyTest : public VarionFixture {};

TEST_F(VarionConcurrencyTest, ThreadsGetTheSingleThreadedAnswers) {
  OpenPictures();
  Set({{p_rnd_gamma, 0.4f}, {p_rnd_hue, 40.0f}, {p_rnd_sat, 30.0f}, {p_occ_hue, 70.0f}});
  Update();
  constexpr int kPoints = 600;
  const std::vector<Answers> expected = Evaluate(*map, kPoints);
  constexpr int kThreads = 8;
  std::vector<std::vector<Answers>> results(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      for (int round = 0; round < 3; ++round) results[i] = Evaluate(*map, kPoints);
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int i = 0; i < kThreads; ++i) EXPECT_TRUE(results[i] == expected) << "thread " << i;
  // The answers vary with the material: more than one entry is picked.
  int firstEntry = 0;
  for (const Answers& a : expected) firstEntry += a.bump == kPictures[0].bump ? 1 : 0;
  EXPECT_GT(firstEntry, 0);
  EXPECT_LT(firstEntry, kPoints);
}

}  // namespace
