#include "host/image/ImageWriteThreads.h"

#include <OpenEXR/ImfThreading.h>

#include <algorithm>
#include <thread>

namespace zelkan::host {
namespace {

int writeThreads = 1;

}  // namespace

void setImageWriteThreads(int threads) {
  writeThreads = threads > 0 ? threads : int(std::max(1u, std::thread::hardware_concurrency()));
  Imf::setGlobalThreadCount(writeThreads);
}

int imageWriteThreads() { return writeThreads; }

int exrWriteThreads(long long width) {
  // OpenEXR's scan-line writer keeps two line buffers a thread, each of 16 rows of float RGBA
  // for ZIP, with the compressor's copy and its output beside it.
  const long long bufferBytes = 3 * 16 * width * 16;
  return int(
      std::clamp(kExrBufferBytes / (2 * std::max(bufferBytes, 1LL)), 1LL, (long long)writeThreads));
}

}  // namespace zelkan::host
