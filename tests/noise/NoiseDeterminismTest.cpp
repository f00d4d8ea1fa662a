/*
 * Turns one fixed-seed list of points and settings into bit patterns, then repeats the evaluation
 * on the same thread and on six threads at once. Shared state altered by a call could show up as a
 * difference from the first run. Comparing bits also distinguishes -0 from +0.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include "noise/NoiseLib.h"
#include "tests/noise/NoiseBits.h"

namespace {

using NoiseLib::NoiseSettings;

// One sample of every basis function under every layering.
struct Sample {
  Point3 p;
  NoiseSettings settings;
};

std::vector<Sample> samples() {
  std::mt19937 rng(77u);
  std::vector<Sample> out;
  for (int function = 0; function <= 6; ++function) {
    for (int type = 0; type <= 7; ++type) {
      for (int i = 0; i < 20; ++i) {
        Sample s;
        // Braced initialisers evaluate left to right, so the draws reach x, y and z in a fixed
        // order.
        s.p = {noisetest::uniform(rng, -30, 30), noisetest::uniform(rng, -30, 30),
               noisetest::uniform(rng, -30, 30)};
        s.settings.noiseFunction = function;
        s.settings.fractalType = type;
        s.settings.phase = noisetest::uniform(rng, -3, 3);
        s.settings.levels = noisetest::uniform(rng, 1, 6);
        s.settings.wF2 = 0.5f;
        out.push_back(s);
      }
    }
  }
  return out;
}

std::vector<std::uint32_t> evaluate(const std::vector<Sample>& in) {
  std::vector<std::uint32_t> out;
  for (const Sample& s : in) {
    out.push_back(noisetest::bits(NoiseLib::boundedNoise(s.p, s.settings)));
    out.push_back(noisetest::bits(
        NoiseLib::boundedNoiseFiltered(s.p, {0.7f, 0, 0}, {0, 1.9f, 0}, s.settings)));
  }
  return out;
}

TEST(NoiseDeterminism, SameBitsOnEveryCallAndEveryThread) {
  const std::vector<Sample> in = samples();
  const std::vector<std::uint32_t> expected = evaluate(in);
  EXPECT_EQ(evaluate(in), expected);

  constexpr int kThreads = 6;
  // Sized before the threads start, so each writes its own element and nothing reallocates.
  std::vector<std::vector<std::uint32_t>> results(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // Repeats lengthen the overlap between threads; only the last round is compared.
      for (int round = 0; round < 3; ++round) results[t] = evaluate(in);
    });
  }
  for (std::thread& t : threads) t.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(results[t], expected) << "thread " << t;
}

}  // namespace
