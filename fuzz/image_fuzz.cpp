// Image files as the host's bitmap map reads them: the input is written to a file of this
// process and read back, the format told apart by its first bytes (PNG, JPEG or EXR), admitting
// pictures of up to 64 MiB as a bitmap budget would. A file the host cannot take must end in an
// InputError; anything else escaping, and every crash, is a finding, and so is an allocation
// beyond what scripts/fuzz.sh allows (the readers keep their own memory to the picture's). The
// file goes when the run ends.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/core/InputError.h"
#include "host/image/ImageFiles.h"

namespace {

constexpr uint64_t kAdmittedBytes = uint64_t(64) << 20;

const std::filesystem::path& inputPath() {
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("zelkan-image-fuzz-" + std::to_string(getpid()));
  return path;
}

void removeInput() {
  std::error_code error;
  std::filesystem::remove(inputPath(), error);
}

void writeInput(const uint8_t* data, size_t size) {
  FILE* file = std::fopen(inputPath().c_str(), "wb");
  if (file == nullptr) __builtin_trap();
  const bool written = std::fwrite(data, 1, size, file) == size;
  if (std::fclose(file) != 0 || !written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  inputPath();  // made before the exit handler is registered, so it outlives the handler
  std::atexit(removeInput);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  writeInput(data, size);
  try {
    zelkan::host::readImage(inputPath(), [](int width, int height) {
      const bool admitted = uint64_t(width) * uint64_t(height) * 16 <= kAdmittedBytes;
      return std::string(admitted ? "" : "over the fuzzing budget");
    });
  } catch (const zelkan::host::InputError&) {
  }
  return 0;
}
