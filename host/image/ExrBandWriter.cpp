/*
 * Streams a picture into an EXR file in bands of rows. The constructor builds the header and opens
 * the OpenEXR output on a stream over the atomic file. Calls to write() then add rows from the
 * top, with written_ marking the next one, and commit() closes the output before putting the file
 * in place. Library exceptions become InputErrors through fail(), while a wrong number of rows is
 * the caller's mistake and raises std::logic_error.
 */
#include "host/image/ExrBandWriter.h"

#include <OpenEXR/ImfChannelList.h>
#include <OpenEXR/ImfFrameBuffer.h>
#include <OpenEXR/ImfHeader.h>
#include <OpenEXR/ImfOutputFile.h>
#include <OpenEXR/ImfStandardAttributes.h>
#include <OpenEXR/ImfStringAttribute.h>

#include <exception>
#include <iterator>
#include <stdexcept>
#include <string>

#include "host/core/InputError.h"
#include "host/image/ImageWriteThreads.h"

namespace zelkan::host {
namespace {

const char* const kChannelNames[] = {"R", "G", "B", "A"};

// OpenEXR boxes include their maximum corner, hence the minus one: a rectangle with x 10 and
// right() 15 spans columns 10 to 14.
Imath::Box2i boxOf(const PixelRect& rect) {
  return {{rect.x, rect.y}, {int(rect.right() - 1), int(rect.bottom() - 1)}};
}

// Each compression as OpenEXR names it, and the rows it compresses together.
struct LibraryCompression {
  ExrCompression compression;
  Imf::Compression library;
  int linesPerChunk;
};

constexpr LibraryCompression kLibraryCompressions[] = {
    {ExrCompression::None, Imf::NO_COMPRESSION, 1},
    {ExrCompression::Rle, Imf::RLE_COMPRESSION, 1},
    {ExrCompression::Zip, Imf::ZIP_COMPRESSION, 16},
    {ExrCompression::Piz, Imf::PIZ_COMPRESSION, 32}};

const LibraryCompression& libraryCompression(ExrCompression compression) {
  for (const LibraryCompression& entry : kLibraryCompressions) {
    if (entry.compression == compression) return entry;
  }
  // A value that the table does not list falls back to its last entry, PIZ.
  return kLibraryCompressions[std::size(kLibraryCompressions) - 1];
}

Imf::Header headerFor(const PicturePart& part, ExrDepth depth, ExrCompression compression) {
  Imf::Header header =
      part.isPart() ? Imf::Header(boxOf({0, 0, part.fullWidth, part.fullHeight}), boxOf(part.rect))
                    : Imf::Header(part.rect.width, part.rect.height);
  header.compression() = libraryCompression(compression).library;
  const Imf::PixelType type = depth == ExrDepth::Half ? Imf::HALF : Imf::FLOAT;
  for (const char* name : kChannelNames) header.channels().insert(name, Imf::Channel(type));
  // OpenEXR's default chromaticities are those of Rec. 709 with a D65 white.
  Imf::addChromaticities(header, Imf::Chromaticities());
  if (part.isPart()) {
    header.insert(kExrFingerprintAttribute, Imf::StringAttribute(part.fingerprint));
  }
  return header;
}

}  // namespace

ExrBandWriter::ExrBandWriter(const std::filesystem::path& path, const PicturePart& part,
                             ExrDepth depth, ExrCompression compression)
    : path_(path),
      file_(path),
      stream_(file_.stream(), path.string()),
      rect_(part.rect),
      depth_(depth) {
  try {
    out_ = std::make_unique<Imf::OutputFile>(
        stream_, headerFor(part, depth, compression),
        exrWriteThreads(part.rect.width, libraryCompression(compression).linesPerChunk));
  } catch (const std::exception& e) {
    fail(e.what());
  }
}

// Defined here, where Imf::OutputFile is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
ExrBandWriter::~ExrBandWriter() = default;

void ExrBandWriter::write(const Rgba* rows, int count) {
  if (count <= 0) return;
  // Widened before adding, so that a huge count cannot overflow int and slip past the test.
  if ((long long)written_ + count > rect_.height) {
    throw std::logic_error("more rows written to " + path_.string() + " than its picture has");
  }
  try {
    const PixelRect band{rect_.x, rect_.y + written_, rect_.width, count};
    const char* base = reinterpret_cast<const char*>(rows);
    Imf::PixelType type = Imf::FLOAT;
    size_t sample = sizeof(float);
    if (depth_ == ExrDepth::Half) {
      const float* values = reinterpret_cast<const float*>(rows);
      halves_.resize(size_t(band.area()) * 4);
      for (size_t i = 0; i < halves_.size(); ++i) halves_[i] = Imath::half(values[i]);
      base = reinterpret_cast<const char*>(halves_.data());
      type = Imf::HALF;
      sample = sizeof(Imath::half);
    }
    Imf::FrameBuffer frame;
    for (int c = 0; c < 4; ++c) {
      // Slice::Make takes the address of the band's first sample and the band's place in the file,
      // and works out the shifted base itself. Samples are interleaved: for halves, 100 pixels
      // wide, a channel steps 4 * 2 = 8 bytes per pixel and 800 per row.
      frame.insert(kChannelNames[c], Imf::Slice::Make(type, base + c * sample, boxOf(band),
                                                      4 * sample, 4 * sample * size_t(band.width)));
    }
    out_->setFrameBuffer(frame);
    out_->writePixels(count);
  } catch (const std::exception& e) {
    fail(e.what());
  }
  written_ += count;
}

void ExrBandWriter::commit() {
  if (written_ != rect_.height) {
    throw std::logic_error("not every row of " + path_.string() + " was written");
  }
  // The line offset table is written as the output file is destroyed.
  out_.reset();
  // A destructor does not throw, so a write that failed while the output closed shows only in the
  // stream's recorded failure. It is checked before the rename, or a truncated file could replace
  // the target.
  if (!stream_.failure().empty()) fail(stream_.failure().c_str());
  file_.commit();
}

void ExrBandWriter::fail(const char* what) const {
  // A failed write reports its own reason, not the library's rewording of it.
  const std::string reason = stream_.failure().empty() ? what : stream_.failure();
  throw InputError(path_.string(), "", "cannot write EXR: " + reason);
}

}  // namespace zelkan::host
