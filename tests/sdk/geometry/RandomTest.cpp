/*
 * Checks the seeded random sequence and the integer hashes: known first draws, repeatability after
 * reseeding, independence between threads, and wrapping at 32 bits.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "sdk/Random.h"

namespace {

// The platform runtime's well-known sequence after srand(1).
TEST(Random, FirstDrawsAfterSeedOneMatchTheKnownSequence) {
  zelkan::srand(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169};
  for (int value : expected) EXPECT_EQ(zelkan::rand(), value);
}

TEST(Random, ReseedingRestartsTheSequence) {
  zelkan::srand(12345);
  const int a = zelkan::rand(), b = zelkan::rand();
  zelkan::srand(12345);
  EXPECT_EQ(zelkan::rand(), a);
  EXPECT_EQ(zelkan::rand(), b);
}

TEST(Random, ThreadsDrawingAtOnceDoNotDisturbEachOther) {
  constexpr int kDraws = 20000;
  auto draw = [](std::vector<int>& out) {
    // Each thread seeds for itself, so the results match only if the generator's state is kept per
    // thread.
    zelkan::srand(7);
    for (int i = 0; i < kDraws; ++i) out.push_back(zelkan::rand());
  };
  std::vector<int> reference;
  draw(reference);
  std::vector<std::vector<int>> results(8);
  std::vector<std::thread> threads;
  // std::thread copies its arguments, so std::ref is needed for the draws to land in results.
  for (auto& r : results) threads.emplace_back(draw, std::ref(r));
  for (auto& t : threads) t.join();
  for (const auto& r : results) EXPECT_EQ(r, reference);
}

TEST(Random, KeyHashWrapsAroundIn32Bits) {
  // 3 * (9 * 15731 + 789221) = 3 * 930800 = 2792400 by hand; 100000^3 * 15731 overflows and must
  // wrap.
  EXPECT_EQ(zelkan::hashKey(3), 2792400u);
  const uint32_t k = 100000;
  // The inner sum is cut to 32 bits before the last product, as 32-bit arithmetic would do; the
  // 64-bit product cannot overflow.
  const uint64_t wide = uint64_t(k) * ((uint64_t(k) * k * 15731u + 789221u) & 0xffffffffu);
  EXPECT_EQ(zelkan::hashKey(k), uint32_t(wide));
  EXPECT_EQ(zelkan::hashParticleKey(2), 2u * (4u * 571u + 789221u));
}

}  // namespace
