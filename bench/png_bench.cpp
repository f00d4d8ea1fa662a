// PNG writing alone, on a 2048² bake of an example scene, into memory:
//
//   PngWrite/libpng/<depth>          libpng coding the rows on one thread at its default
//                                    settings (what the host wrote with before parallel output)
//   PngWrite/zelkan/<depth>/threads:N  the host's writer (pngBytes) on N threads
//
// Each reports the bytes of the file it makes. Compare side by side in one run:
//
//   png_bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//             --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "host/bitmap/HostClasses.h"
#include "host/image/ImageWriteThreads.h"
#include "host/image/PngFile.h"
#include "host/render/SceneRender.h"
#include "host/scene/SceneFile.h"

namespace {

using zelkan::host::Image;
using zelkan::host::PngDepth;

constexpr int kSide = 2048;
constexpr const char* kExample = "noise_fbm.json";

// A texture a user would bake: the fBm noise example, whose detail is what PNG compression has
// to work at (a map at its defaults is smooth enough to compress to almost nothing).
Image exampleBake() {
  zelkan::host::Scene scene =
      zelkan::host::loadScene(std::filesystem::path(ZELKAN_SOURCE_DIR) / "examples" / kExample);
  zelkan::host::BakeSettings bake;
  bake.width = bake.height = kSide;
  bake.time = scene.render.time();
  bake.filtering = scene.render.filtering;
  return zelkan::host::bakeScene(scene, bake, zelkan::host::Aov::Color,
                                 zelkan::host::TileRenderOptions{});
}

// The samples as the host stores them: each value clamped to 0..1 and rounded to a level.
std::vector<png_byte> packed(const Image& image, PngDepth depth) {
  const bool wide = depth == PngDepth::Sixteen;
  const float levels = wide ? 65535.0f : 255.0f;
  std::vector<png_byte> bytes;
  for (const zelkan::host::Rgba& p : image.pixels()) {
    for (float value : {p.r, p.g, p.b, p.a}) {
      const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
      const unsigned level = unsigned(std::lround(clamped * levels));
      if (wide) bytes.push_back(png_byte(level >> 8));
      bytes.push_back(png_byte(level & 0xff));
    }
  }
  return bytes;
}

// libpng's own coding of the rows at its defaults, into memory.
size_t libpngBytes(const Image& image, PngDepth depth) {
  const std::vector<png_byte> rows = packed(image, depth);
  const size_t rowBytes = rows.size() / size_t(image.height());
  char* buffer = nullptr;
  size_t size = 0;
  FILE* out = open_memstream(&buffer, &size);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) std::abort();
  png_init_io(png, out);
  png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), int(depth),
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height(); ++y) png_write_row(png, rows.data() + size_t(y) * rowBytes);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(out);
  std::free(buffer);
  return size;
}

void report(benchmark::State& state, const Image& image, size_t fileBytes) {
  state.SetItemsProcessed(state.iterations() * (long long)image.pixels().size());
  state.counters["file bytes"] = double(fileBytes);
}

void measureLibpng(benchmark::State& state, const Image& image, PngDepth depth) {
  size_t bytes = 0;
  for (auto _ : state) bytes = libpngBytes(image, depth);
  report(state, image, bytes);
}

void measureHost(benchmark::State& state, const Image& image, PngDepth depth) {
  zelkan::host::setImageWriteThreads(int(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) bytes = zelkan::host::pngBytes(image, depth).size();
  report(state, image, bytes);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  zelkan::host::registerHostClasses();
  static const Image image = exampleBake();
  const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
  for (PngDepth depth : {PngDepth::Eight, PngDepth::Sixteen}) {
    const std::string bits = depth == PngDepth::Eight ? "8" : "16";
    benchmark::RegisterBenchmark(
        ("PngWrite/libpng/" + bits).c_str(),
        [depth](benchmark::State& state) { measureLibpng(state, image, depth); })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(
        ("PngWrite/zelkan/" + bits).c_str(),
        [depth](benchmark::State& state) { measureHost(state, image, depth); })
        ->Arg(1)
        ->Arg(cores)
        ->ArgName("threads")
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
