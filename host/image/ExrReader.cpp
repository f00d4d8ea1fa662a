#include <Imath/half.h>
#include <OpenEXR/ImfFrameBuffer.h>
#include <OpenEXR/ImfHeader.h>
#include <OpenEXR/ImfIO.h>
#include <OpenEXR/ImfInputFile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/image/ExrFile.h"
#include "host/image/ExrLayout.h"

namespace zelkan::host {
namespace {

const char* const kChannelNames[] = {"R", "G", "B", "A"};
float Rgba::*const kChannelMembers[] = {&Rgba::r, &Rgba::g, &Rgba::b, &Rgba::a};

// Where a channel goes within a pixel, or -1 for a channel the host does not read.
int channelIndex(const char* name) {
  for (int c = 0; c < 4; ++c) {
    if (std::strcmp(name, kChannelNames[c]) == 0) return c;
  }
  return -1;
}

// The compressions the core reader decodes correctly. It has no DWA decoder and decodes B44
// wrongly; those go through the library's older reader, whose decoders for them fill every
// pixel or fail (its lossless decoders do not: a damaged chunk leaves pixels unset).
bool coreDecodes(exr_compression_t compression) {
  switch (compression) {
    case EXR_COMPRESSION_NONE:
    case EXR_COMPRESSION_RLE:
    case EXR_COMPRESSION_ZIPS:
    case EXR_COMPRESSION_ZIP:
    case EXR_COMPRESSION_PIZ:
    case EXR_COMPRESSION_PXR24:
      return true;
    default:
      return false;
  }
}

float sampleValue(const uint8_t* sample, uint16_t type) {
  if (type == EXR_PIXEL_HALF) {
    uint16_t bits = 0;
    std::memcpy(&bits, sample, sizeof bits);
    Imath::half value;
    value.setBits(bits);
    return float(value);
  }
  if (type == EXR_PIXEL_FLOAT) {
    float value = 0.0f;
    std::memcpy(&value, sample, sizeof value);
    return value;
  }
  uint32_t value = 0;
  std::memcpy(&value, sample, sizeof value);
  return float(value);
}

// The core reader's pipeline, destroyed however the read ends.
struct CoreDecoder {
  explicit CoreDecoder(exr_context_t context) : context(context) {}
  ~CoreDecoder() { exr_decoding_destroy(context, &pipeline); }
  CoreDecoder(const CoreDecoder&) = delete;
  CoreDecoder& operator=(const CoreDecoder&) = delete;

  exr_context_t context;
  exr_decode_pipeline_t pipeline{};  // what EXR_DECODE_PIPELINE_INITIALIZER gives: all zero
  bool started = false;
};

// One chunk's R, G, B and A into the image at its place. Each channel is decoded in the file's
// own sample type into a plane of its own, then converted; the decoder refuses a chunk whose
// data does not unpack to the whole chunk.
void decodeChunk(const ExrReading& reading, CoreDecoder& decoder, const ExrChunk& chunk,
                 Image& image) {
  const exr_chunk_info_t& info = chunk.info;
  exr_decode_pipeline_t& pipeline = decoder.pipeline;
  reading.check(decoder.started ? exr_decoding_update(decoder.context, 0, &info, &pipeline)
                                : exr_decoding_initialize(decoder.context, 0, &info, &pipeline));
  decoder.started = true;
  std::vector<std::vector<uint8_t>> planes(size_t(std::max<int16_t>(pipeline.channel_count, 0)));
  bool wanted = false;
  for (int16_t k = 0; k < pipeline.channel_count; ++k) {
    exr_coding_channel_info_t& channel = pipeline.channels[k];
    channel.decode_to_ptr = nullptr;
    if (channelIndex(channel.channel_name) < 0 || channel.x_samples != 1 ||
        channel.y_samples != 1) {
      continue;
    }
    std::vector<uint8_t>& plane = planes[size_t(k)];
    plane.resize(size_t(info.width) * size_t(info.height) * size_t(channel.bytes_per_element));
    channel.decode_to_ptr = plane.data();
    channel.user_pixel_stride = channel.bytes_per_element;
    channel.user_line_stride = int32_t(channel.bytes_per_element) * info.width;
    channel.user_data_type = channel.data_type;
    channel.user_bytes_per_element = channel.bytes_per_element;
    wanted = true;
  }
  if (!wanted) return;
  reading.check(exr_decoding_choose_default_routines(decoder.context, 0, &pipeline));
  reading.check(exr_decoding_run(decoder.context, 0, &pipeline));
  for (int16_t k = 0; k < pipeline.channel_count; ++k) {
    const exr_coding_channel_info_t& channel = pipeline.channels[k];
    if (channel.decode_to_ptr == nullptr) continue;
    const int c = channelIndex(channel.channel_name);
    const uint8_t* sample = planes[size_t(k)].data();
    for (int y = 0; y < info.height; ++y) {
      for (int x = 0; x < info.width; ++x, sample += channel.bytes_per_element) {
        image.at(chunk.x + x, chunk.y + y).*kChannelMembers[c] =
            sampleValue(sample, channel.data_type);
      }
    }
  }
}

// The file as the older reader takes it.
class StdioInputStream : public Imf::IStream {
 public:
  explicit StdioInputStream(const ImageSource& source)
      : Imf::IStream(source.name.c_str()), file_(source.stream), size_(source.size) {
    std::rewind(file_);
  }
  // True while bytes are left after these.
  bool read(char c[], int n) override {
    if (n < 0 || std::fread(c, 1, size_t(n), file_) != size_t(n)) {
      throw std::runtime_error("the file ends early");
    }
    return tellg() < size_;
  }
  uint64_t tellg() override { return uint64_t(ftello(file_)); }
  void seekg(uint64_t position) override {
    if (fseeko(file_, off_t(position), SEEK_SET) != 0) throw std::runtime_error("cannot seek");
  }
  void clear() override { std::clearerr(file_); }

 private:
  FILE* file_;
  uint64_t size_;
};

void decodeWithOlderReader(const ImageSource& source, Image& image) {
  try {
    StdioInputStream stream(source);
    Imf::InputFile in(stream);
    const Imath::Box2i window = in.header().dataWindow();
    char* first = reinterpret_cast<char*>(&image.at(0, 0));
    const size_t xStride = sizeof(Rgba), yStride = sizeof(Rgba) * size_t(image.width());
    Imf::FrameBuffer frame;
    for (int c = 0; c < 4; ++c) {
      frame.insert(kChannelNames[c], Imf::Slice::Make(Imf::FLOAT, first + c * sizeof(float), window,
                                                      xStride, yStride, 1, 1, c == 3 ? 1.0 : 0.0));
    }
    in.setFrameBuffer(frame);
    in.readPixels(window.min.y, window.max.y);
  } catch (const std::exception& e) {
    throw InputError(source.name, "", std::string("not a readable EXR: ") + e.what());
  }
}

}  // namespace

Image readExr(const ImageSource& source) {
  const ExrReading reading(source);
  const ExrLayout layout = checkedLayout(reading);
  // Missing colour channels read as 0 and a missing alpha as 1.
  Image image{layout.width, layout.height};
  if (!layout.hasAlpha) {
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) image.at(x, y).a = 1.0f;
    }
  }
  if (!coreDecodes(layout.compression)) {
    decodeWithOlderReader(source, image);
    return image;
  }
  CoreDecoder decoder(reading.context());
  for (const ExrChunk& chunk : layout.chunks) decodeChunk(reading, decoder, chunk, image);
  return image;
}

}  // namespace zelkan::host
