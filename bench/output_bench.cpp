// Time to write a 1024 x 1024 picture of fresh noise-like values to a file, for each format,
// depth, encoding and EXR compression the host writes (EXR without a suffix: the default PIZ),
// side by side in one run:
//
//   output_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
//
//   Write/<format>   writeImage of the picture into a temporary file, committed

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "host/image/ImageFiles.h"
#include "host/image/ImageWriteThreads.h"

namespace {

using namespace zelkan::host;

constexpr int kSide = 1024;

// Values of a smooth field with a little high-frequency grain, as a map gives; a new seed for
// each picture, so the coders never meet the same data twice.
Image picture(uint32_t seed) {
  Image image(kSide, kSide);
  uint32_t state = seed * 2654435761u + 1u;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      state = state * 1664525u + 1013904223u;
      const float grain = float(state >> 8) / float(1u << 24) * 0.05f;
      const float u = float(x) / kSide, v = float(y) / kSide;
      image.at(x, y) = {0.6f * u + grain, 0.4f * v + grain, 0.3f * (u + v) * 0.5f + grain, 1.0f};
    }
  }
  return image;
}

void write(benchmark::State& state, const char* extension, const OutputSettings& settings) {
  setImageWriteThreads(1);
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("zelkan-output-bench-" + std::to_string(getpid()) + extension);
  uint32_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    const Image image = picture(seed++);
    state.ResumeTiming();
    writeImage(image, file, settings);
  }
  std::filesystem::remove(file);
  state.SetItemsProcessed(state.iterations() * int64_t(kSide) * kSide);
}

OutputSettings settings(PngDepth png, ExrDepth exr, Encoding encoding,
                        ExrCompression compression = OutputSettings().exrCompression) {
  OutputSettings s;
  s.pngDepth = png;
  s.exrDepth = exr;
  s.encoding = encoding;
  s.exrCompression = compression;
  return s;
}

const auto kLinear = Encoding::Linear;
const auto kSrgb = Encoding::Srgb;

BENCHMARK_CAPTURE(write, png8_linear, ".png", settings(PngDepth::Eight, ExrDepth::Float, kLinear))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(write, png8_srgb, ".png", settings(PngDepth::Eight, ExrDepth::Float, kSrgb))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(write, png16_linear, ".png",
                  settings(PngDepth::Sixteen, ExrDepth::Float, kLinear))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(write, png16_srgb, ".png", settings(PngDepth::Sixteen, ExrDepth::Float, kSrgb))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(write, exr_float, ".exr", settings(PngDepth::Eight, ExrDepth::Float, kLinear))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(write, exr_half, ".exr", settings(PngDepth::Eight, ExrDepth::Half, kLinear))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(write, exr_float_zip, ".exr",
                  settings(PngDepth::Eight, ExrDepth::Float, kLinear, ExrCompression::Zip))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(write, exr_half_zip, ".exr",
                  settings(PngDepth::Eight, ExrDepth::Half, kLinear, ExrCompression::Zip))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(write, exr_float_rle, ".exr",
                  settings(PngDepth::Eight, ExrDepth::Float, kLinear, ExrCompression::Rle))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(write, exr_float_none, ".exr",
                  settings(PngDepth::Eight, ExrDepth::Float, kLinear, ExrCompression::None))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(write, jpeg_srgb, ".jpg", settings(PngDepth::Eight, ExrDepth::Float, kSrgb))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(write, jpeg_linear, ".jpg", settings(PngDepth::Eight, ExrDepth::Float, kLinear))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
