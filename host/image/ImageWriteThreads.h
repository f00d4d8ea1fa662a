#pragma once

namespace zelkan::host {

// Threads the image writers compress with (EXR through OpenEXR's thread pool); 0: every core
// this process may run on.
// Set once, on the main thread, before any image is written. The files are the same bytes for
// any number of threads.
void setImageWriteThreads(int threads);
int imageWriteThreads();

// Threads an EXR writer of rows width pixels wide, compressing linesPerChunk rows at a time,
// compresses with: imageWriteThreads(), or fewer when the buffers OpenEXR keeps for them would
// take more than kExrBufferBytes.
int exrWriteThreads(long long width, int linesPerChunk);
inline constexpr long long kExrBufferBytes = 192LL << 20;

}  // namespace zelkan::host
