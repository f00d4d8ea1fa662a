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

}  // namespace zelkan::host
