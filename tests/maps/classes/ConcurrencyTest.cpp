#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tests/maps/classes/MapClassTest.h"

namespace {

using namespace mapclasses;

using ConcurrencyTest = MapClassTest;

bool operator==(const Answers& a, const Answers& b) {
  return a.color == b.color && a.mono == b.mono && a.bump == b.bump;
}

// Every point in order from first on, round after round, on a context of the calling thread's
// own.
std::vector<Answers> EvaluateAll(const MapRow& row, Texmap& map, int first, int rounds) {
  std::vector<Answers> answers(static_cast<size_t>(row.busyPoints));
  TestShadeContext sc;
  for (int round = 0; round < rounds; ++round) {
    for (int k = 0; k < row.busyPoints; ++k) {
      const int i = (first + k) % row.busyPoints;
      answers[static_cast<size_t>(i)] = row.evaluate(map, sc, i);
    }
  }
  return answers;
}

// Every path in use at once: threads sharing one map get the single-threaded answers, each
// starting at another point so that neighbouring points run on different threads.
TEST_P(ConcurrencyTest, ThreadsSharingOneMapGetTheSingleThreadedAnswers) {
  row.busyScene(*map);
  Update(*map);
  const std::vector<Answers> expected = EvaluateAll(row, *map, 0, 1);
  constexpr int kThreads = 8;
  std::vector<std::vector<Answers>> results(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back(
        [&, t] { results[t] = EvaluateAll(row, *map, t * row.busyPoints / kThreads, 3); });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    for (size_t i = 0; i < expected.size(); ++i) {
      if (results[t][i] == expected[i]) continue;
      ADD_FAILURE() << "thread " << t << " point " << i;
      break;
    }
  }
  if (row.checkBusyAnswers) row.checkBusyAnswers(*map, expected);
}

INSTANTIATE_FOR_EVERY_MAP_CLASS(ConcurrencyTest);

}  // namespace
