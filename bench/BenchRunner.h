#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchPoints.h"

// One benchmark iteration is one sample, so the reported time is the time per sample.
namespace BenchRunner {

template <class Eval>
void perSample(benchmark::State& state, const std::vector<BenchPoints::Sample>& samples,
               const Eval& eval) {
  const std::size_t mask = samples.size() - 1;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(eval(samples[i]));
    i = (i + 1) & mask;
  }
  state.SetItemsProcessed(state.iterations());
}

// Registers a case evaluating eval(sample) at every sample in turn; samples must outlive the run.
template <class Eval>
benchmark::internal::Benchmark* add(const std::string& name,
                                    const std::vector<BenchPoints::Sample>& samples, Eval eval) {
  return benchmark::RegisterBenchmark(name.c_str(),
                                      [&samples, eval = std::move(eval)](benchmark::State& state) {
                                        perSample(state, samples, eval);
                                      });
}

}  // namespace BenchRunner
