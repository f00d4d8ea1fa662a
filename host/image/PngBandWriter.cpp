/*
 * Joins a PNG row encoder to an atomic file and turns the encoder's runtime errors into
 * InputErrors that name the path.
 */
#include "host/image/PngBandWriter.h"

#include <stdexcept>
#include <string>

#include "host/core/InputError.h"

namespace zelkan::host {
namespace {

PngRowEncoder startEncoder(const std::filesystem::path& path, AtomicFile& file,
                           const PicturePart& part, PngDepth depth, Encoding encoding) {
  try {
    return PngRowEncoder(file.stream(), part, depth, encoding, true);
  } catch (const std::runtime_error& e) {
    throw InputError(path.string(), "", std::string("cannot write PNG: ") + e.what());
  }
}

}  // namespace

// The encoder writes to file_'s stream from its construction on, so file_ must stay declared
// before encoder_ in the class: members are built in that order.
PngBandWriter::PngBandWriter(const std::filesystem::path& path, const PicturePart& part,
                             PngDepth depth, Encoding encoding)
    : path_(path), file_(path), encoder_(startEncoder(path, file_, part, depth, encoding)) {}

template <typename Step>
void PngBandWriter::coded(Step step) {
  try {
    step();
  } catch (const std::runtime_error& e) {
    throw InputError(path_.string(), "", std::string("cannot write PNG: ") + e.what());
  }
}

void PngBandWriter::write(const Image& band) {
  coded([&] { encoder_.write(band); });
}

void PngBandWriter::writeStored(const png_byte* rows, int count) {
  coded([&] { encoder_.writeStored(rows, count); });
}

void PngBandWriter::commit() {
  // Finishing comes first because it can still throw, and then the file is never committed.
  coded([&] { encoder_.finish(); });
  file_.commit();
}

}  // namespace zelkan::host
