/*
 * Reads a picture part back from a scan-line EXR as rows of float RGBA. The constructor checks the
 * channels, the windows, the fingerprint and the chunk table before any pixel is decoded. After
 * that, read() hands out rows from the top in order, with next_ marking how far it has come: a
 * chunk that fits the request is decoded in place, and one that reaches past it is kept in chunk_
 * for the following call. One decode pipeline serves all the chunks and lives as long as the
 * reader.
 */
#include "host/image/ExrPartReader.h"

#include <Imath/half.h>

#include <cstring>
#include <string>

#include "host/image/ExrBandWriter.h"

namespace zelkan::host {
namespace {

const char* const kChannelNames[] = {"R", "G", "B", "A"};

// The index is the channel's place in an Rgba and also its plane in halves_. The match is exact,
// so a layered name such as "left.R" gives -1.
int channelIndex(const char* name) {
  for (int c = 0; c < 4; ++c) {
    if (std::strcmp(name, kChannelNames[c]) == 0) return c;
  }
  return -1;
}

// Refuses, naming the rule, a file laid out otherwise than a part is written; gives the depth
// of its channels.
ExrDepth checkPartLayout(const ExrReading& reading) {
  const exr_context_t c = reading.context();
  exr_storage_t storage{};
  reading.check(exr_get_storage(c, 0, &storage));
  if (storage != EXR_STORAGE_SCANLINE) throw reading.refusal("not a part file: not scan lines");
  const exr_attr_chlist_t* channels = nullptr;
  reading.check(exr_get_channels(c, 0, &channels));
  const auto refuse = [&] {
    return reading.refusal(
        "not a part file: its channels are not R, G, B and A, all float or all half");
  };
  if (channels->num_channels != 4) throw refuse();
  const exr_pixel_type_t type = channels->entries[0].pixel_type;
  bool seen[4] = {};
  // Four entries, each with a known name and none seen twice, can only be R, G, B and A. Their
  // order in the file does not matter.
  for (int i = 0; i < channels->num_channels; ++i) {
    const exr_attr_chlist_entry_t& entry = channels->entries[i];
    const int index = channelIndex(entry.name.str);
    if (index < 0 || seen[index] || (type != EXR_PIXEL_FLOAT && type != EXR_PIXEL_HALF) ||
        entry.pixel_type != type || entry.x_sampling != 1 || entry.y_sampling != 1) {
      throw refuse();
    }
    seen[index] = true;
  }
  return type == EXR_PIXEL_HALF ? ExrDepth::Half : ExrDepth::Float;
}

// The merge writes the compression the parts were written with; one of another tool's kinds
// is written as the default.
ExrCompression compressionOf(const ExrReading& reading) {
  exr_compression_t compression = EXR_COMPRESSION_NONE;
  reading.check(exr_get_compression(reading.context(), 0, &compression));
  switch (compression) {
    case EXR_COMPRESSION_NONE:
      return ExrCompression::None;
    case EXR_COMPRESSION_RLE:
      return ExrCompression::Rle;
    case EXR_COMPRESSION_ZIP:
      return ExrCompression::Zip;
    default:
      return OutputSettings().exrCompression;
  }
}

PicturePart placeOf(const ExrReading& reading) {
  const exr_context_t c = reading.context();
  exr_attr_box2i_t data{}, display{};
  reading.check(exr_get_data_window(c, 0, &data));
  reading.check(exr_get_display_window(c, 0, &display));
  int32_t length = 0;
  const char* fingerprint = nullptr;
  // The result is compared here and not given to check(), so that a file without the attribute is
  // refused with this rule and not with the library's message.
  if (exr_attr_get_string(c, 0, kExrFingerprintAttribute, &length, &fingerprint) !=
          EXR_ERR_SUCCESS ||
      length < 1) {
    throw reading.refusal(
        "not a part file: it records no fingerprint (parts are baked or rendered with --region "
        "or --tile)");
  }
  if (display.min.x != 0 || display.min.y != 0 || data.min.x < 0 || data.min.y < 0 ||
      data.max.x > display.max.x || data.max.y > display.max.y) {
    throw reading.refusal(
        "not a part file: its data window is not inside a display window "
        "from 0,0");
  }
  // EXR windows include their max corner, hence the + 1: a display window to 1023,1023 is a
  // picture of 1024 x 1024, and data from 0,256 to 1023,511 is a rect 1024 wide and 256 high at
  // 0,256.
  return {display.max.x + 1,
          display.max.y + 1,
          {data.min.x, data.min.y, data.max.x - data.min.x + 1, data.max.y - data.min.y + 1},
          std::string(fingerprint, size_t(length))};
}

// Every chunk's table entry, read and found inside the file, before any pixel is read.
void checkChunks(const ExrReading& reading, int top, int height, int lines) {
  // One look-up for each chunk: 40 rows at 16 lines a chunk are asked for at 0, 16 and 32 below
  // top.
  for (long long y = 0; y < height; y += lines) {
    exr_chunk_info_t info{};
    try {
      reading.check(exr_read_scanline_chunk_info(reading.context(), 0, int(top + y), &info));
    } catch (const InputError& e) {
      throw reading.refusal("is damaged or cut short: " + e.rule());
    }
    // Testing the offset first keeps the subtraction from wrapping. In a file of 1000 bytes, a
    // chunk at 900 may take 100 bytes and is refused at 101.
    if (info.data_offset > reading.source().size ||
        info.packed_size > reading.source().size - info.data_offset) {
      throw reading.refusal("is damaged or cut short: the chunk of row " + std::to_string(top + y) +
                            " reaches past the end of the file");
    }
  }
}

}  // namespace

// The order of the members matters: source_ borrows the stream that stream_ owns, and reading_
// keeps a reference to source_.
ExrPartReader::ExrPartReader(const std::filesystem::path& path, std::unique_ptr<RegularFile> file)
    : stream_(std::move(file)),
      source_{stream_->stream(), stream_->size(), path.string(), {}},
      reading_(source_) {
  file_.output.exrDepth = checkPartLayout(reading_);
  file_.output.exrCompression = compressionOf(reading_);
  file_.path = path;
  file_.format = OutputFormat::Exr;
  file_.part = placeOf(reading_);
  reading_.check(exr_get_scanlines_per_chunk(reading_.context(), 0, &linesPerChunk_));
  // checkChunks steps by this number, so a zero would keep it looping for ever.
  if (linesPerChunk_ < 1) throw reading_.refusal("not a readable EXR: no lines per chunk");
  const PixelRect& rect = file_.part.rect;
  checkChunks(reading_, rect.y, rect.height, linesPerChunk_);
}

// The body runs before the members are destroyed, so the context in reading_ is still there when
// the pipeline is released.
ExrPartReader::~ExrPartReader() { exr_decoding_destroy(reading_.context(), &pipeline_); }

exr_chunk_info_t ExrPartReader::nextChunk() const {
  const PixelRect& rect = file_.part.rect;
  exr_chunk_info_t info{};
  reading_.check(exr_read_scanline_chunk_info(reading_.context(), 0, rect.y + next_, &info));
  // next_ must stand on the first row of a chunk. The height limits keep decode() within chunk_
  // and within the part; the last chunk may be short, as with 40 rows at 16 lines, where row 32
  // leaves at most 8.
  if (info.start_y != rect.y + next_ || info.width != rect.width || info.height < 1 ||
      info.height > linesPerChunk_ || info.height > rect.height - next_) {
    throw reading_.refusal("not a readable EXR: the chunk of row " +
                           std::to_string(rect.y + next_) + " is not where its table says");
  }
  return info;
}

void ExrPartReader::decode(const exr_chunk_info_t& info, unsigned char* rows, size_t rowStride) {
  // The first chunk sets the pipeline up and later ones update it. decoding_ changes only after
  // the check, so a failed set-up does not count as done.
  reading_.check(decoding_ ? exr_decoding_update(reading_.context(), 0, &info, &pipeline_)
                           : exr_decoding_initialize(reading_.context(), 0, &info, &pipeline_));
  decoding_ = true;
  // Halves are decoded as they are, each channel into a plane of its own, and converted here:
  // the library's own conversion of four interleaved halves to floats mixes the channels up.
  const bool halves = file_.output.exrDepth == ExrDepth::Half;
  const size_t plane = size_t(info.width) * size_t(info.height);
  // Four planes lie end to end, counted in samples: for a chunk of 100 x 16, plane is 1600 and
  // blue starts at 3200.
  if (halves) halves_.resize(plane * 4);
  for (int16_t k = 0; k < pipeline_.channel_count; ++k) {
    exr_coding_channel_info_t& channel = pipeline_.channels[k];
    // The library's channel order need not be R, G, B, A, so the target is found by name.
    // checkPartLayout has refused other names, so c is not -1.
    const int c = channelIndex(channel.channel_name);
    if (halves) {
      channel.decode_to_ptr = reinterpret_cast<uint8_t*>(halves_.data() + size_t(c) * plane);
      channel.user_pixel_stride = int32_t(sizeof(uint16_t));
      channel.user_line_stride = int32_t(sizeof(uint16_t)) * info.width;
      channel.user_data_type = EXR_PIXEL_HALF;
      channel.user_bytes_per_element = sizeof(uint16_t);
      continue;
    }
    // Offsets and strides are in bytes: green starts at byte 4 of a row and comes again 16 bytes
    // on, at the next pixel.
    channel.decode_to_ptr = rows + c * sizeof(float);
    channel.user_pixel_stride = int32_t(sizeof(Rgba));
    channel.user_line_stride = int32_t(rowStride);
    channel.user_data_type = EXR_PIXEL_FLOAT;
    channel.user_bytes_per_element = sizeof(float);
  }
  // The routines are picked to suit the targets, strides and types set above, so this has to
  // follow the loop.
  reading_.check(exr_decoding_choose_default_routines(reading_.context(), 0, &pipeline_));
  reading_.check(exr_decoding_run(reading_.context(), 0, &pipeline_));
  if (!halves) return;
  for (int y = 0; y < info.height; ++y) {
    float* row = reinterpret_cast<float*>(rows + size_t(y) * rowStride);
    for (int x = 0; x < info.width; ++x) {
      for (int c = 0; c < 4; ++c) {
        Imath::half value;
        value.setBits(halves_[size_t(c) * plane + size_t(y) * size_t(info.width) + size_t(x)]);
        row[size_t(x) * 4 + size_t(c)] = float(value);
      }
    }
  }
}

// With 40 rows in chunks of 16, read(20) decodes the first chunk in place, keeps the second and
// copies 4 of its rows; the next read(20) copies the 12 left and decodes the last 8 in place.
void ExrPartReader::read(int count, unsigned char* rows, size_t rowStride) {
  const int width = file_.part.rect.width;
  const int end = next_ + count;
  while (next_ < end) {
    // next_ is never below chunkTop_, so one comparison is enough. Before any chunk is kept both
    // numbers are 0 and it fails.
    if (next_ < chunkTop_ + chunkRows_) {
      // Rows left over from a chunk that reached past the rows asked for before.
      std::memcpy(rows, chunk_.data() + size_t(next_ - chunkTop_) * width, sizeof(Rgba) * width);
      rows += rowStride;
      ++next_;
      continue;
    }
    const exr_chunk_info_t info = nextChunk();
    if (next_ + info.height <= end) {
      // A chunk wholly within the rows asked for goes straight to its place.
      decode(info, rows, rowStride);
      rows += size_t(info.height) * rowStride;
      next_ += info.height;
      continue;
    }
    chunk_.resize(size_t(width) * size_t(linesPerChunk_));
    decode(info, reinterpret_cast<unsigned char*>(chunk_.data()), sizeof(Rgba) * width);
    // next_ stays where it is: the next pass finds it inside the kept chunk and copies from there.
    chunkTop_ = next_;
    chunkRows_ = info.height;
  }
}

}  // namespace zelkan::host
