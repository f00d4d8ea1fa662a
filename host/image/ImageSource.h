#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace zelkan::host {

// Answers "" when a picture of width x height may be read, else the reason it may not. Asked
// once the file's header has given the size, before any pixel is held.
using ImageAdmission = std::function<std::string(int width, int height)>;

// An image file as its format's reader gets it: open at its start, known to be a regular file
// of size bytes, with its name for messages and the admission its picture must pass (none:
// any size the host accepts).
struct ImageSource {
  FILE* stream;
  uint64_t size;
  std::string name;
  ImageAdmission admit;
};

// Refuses, with an InputError naming the file, a size outside the host's image limits or one
// the source's admission refuses.
void admitImageSize(const ImageSource& source, long long width, long long height);

// What a decoder may hold for its own work on a picture of width x height (beyond the picture):
// as much as the picture takes, and at least 16 MiB.
uint64_t decoderMemoryFor(long long width, long long height);

}  // namespace zelkan::host
