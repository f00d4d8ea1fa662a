#include "host/image/ImageWriteThreads.h"

#include <OpenEXR/ImfThreading.h>
#include <oneapi/tbb/info.h>

#include <algorithm>

namespace zelkan::host {
namespace {

int writeThreads = 1;

}  // namespace

void setImageWriteThreads(int threads) {
  // The cores the process may use, as the renderer's task arenas count them: a process limited
  // to some of the machine's cores asks for no more.
  writeThreads = threads > 0 ? threads : std::max(1, tbb::info::default_concurrency());
  Imf::setGlobalThreadCount(writeThreads);
}

int imageWriteThreads() { return writeThreads; }

int exrWriteThreads(long long width, int linesPerChunk) {
  // OpenEXR's scan-line writer keeps two line buffers a thread, each of a chunk's rows of float
  // RGBA, with the compressor's copy and its output beside it.
  const long long bufferBytes = 3 * std::max(linesPerChunk, 1) * width * 16;
  return int(
      std::clamp(kExrBufferBytes / (2 * std::max(bufferBytes, 1LL)), 1LL, (long long)writeThreads));
}

}  // namespace zelkan::host
