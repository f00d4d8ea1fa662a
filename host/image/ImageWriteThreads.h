#pragma once

namespace zelkan::host {

// Threads the image writers compress with (EXR through OpenEXR's thread pool); 0: every core.
// Set once, on the main thread, before any image is written. The files are the same bytes for
// any number of threads.
void setImageWriteThreads(int threads);
int imageWriteThreads();

}  // namespace zelkan::host
