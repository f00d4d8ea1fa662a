/*
 * Opens an EXR through the OpenEXR core library and works out where its chunks lie before any
 * pixel is decoded. ExrReading owns the library context and serves as the callbacks' user data:
 * they read from its source and leave error text in it, which check() turns into an InputError.
 * checkedLayout() tests the header's claims in rising order of cost, from storage and picture size
 * to chunk count, tile size and unpacked size, and only then builds the chunk list.
 */
#include "host/image/ExrLayout.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace zelkan::host {
namespace {

// The library reports an error's text here and its code as the call's result; the text is kept for
// check() to throw with.
void keepFirstMessage(exr_const_context_t context, exr_result_t, const char* message) {
  void* user = nullptr;
  if (exr_get_user_data(context, &user) == EXR_ERR_SUCCESS && user != nullptr) {
    static_cast<ExrReading*>(user)->keepMessage(message);
  }
}

// pread takes its own offset and leaves the stream's position alone, so reads do not depend on one
// another's order. An interrupted call is retried, the end of the file gives a short count, and
// another error gives -1.
int64_t readAt(exr_const_context_t, void* user, void* buffer, uint64_t size, uint64_t offset,
               exr_stream_error_func_ptr_t) {
  const int fd = fileno(static_cast<ExrReading*>(user)->source().stream);
  auto* out = static_cast<char*>(buffer);
  uint64_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, out + done, size - done, off_t(offset + done));
    if (n == 0) break;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    done += uint64_t(n);
  }
  return int64_t(done);
}

int64_t sizeOf(exr_const_context_t, void* user) {
  return int64_t(static_cast<ExrReading*>(user)->source().size);
}

std::vector<ExrChunk> scanlineChunks(const ExrReading& reading, int firstLine, int height) {
  int32_t lines = 0;
  reading.check(exr_get_scanlines_per_chunk(reading.context(), 0, &lines));
  if (lines < 1) throw reading.refusal("not a readable EXR: no lines per chunk");
  std::vector<ExrChunk> chunks;
  for (int y = 0; y < height; y += lines) {
    ExrChunk chunk{{}, 0, y};
    reading.check(exr_read_scanline_chunk_info(reading.context(), 0, firstLine + y, &chunk.info));
    chunks.push_back(chunk);
  }
  return chunks;
}

// The tile size, refused when a tile is larger than the picture and than any tile a writer
// picks: such a tile only costs memory.
std::pair<uint32_t, uint32_t> checkedTileSize(const ExrReading& reading, int width, int height) {
  uint32_t tileWidth = 0, tileHeight = 0;
  exr_tile_level_mode_t levels{};
  exr_tile_round_mode_t rounding{};
  reading.check(
      exr_get_tile_descriptor(reading.context(), 0, &tileWidth, &tileHeight, &levels, &rounding));
  const auto tooLarge = [](uint32_t tile, int side) {
    // The limit is the picture's side or 256, whichever is larger: for a side of 200, a tile of
    // 256 passes and one of 300 is refused.
    return tile < 1 || tile > uint32_t(std::max(side, 256));
  };
  if (tooLarge(tileWidth, width) || tooLarge(tileHeight, height)) {
    throw reading.refusal("not a readable EXR: its tiles of " + std::to_string(tileWidth) + "x" +
                          std::to_string(tileHeight) + " pixels are larger than the picture of " +
                          std::to_string(width) + "x" + std::to_string(height));
  }
  return {tileWidth, tileHeight};
}

std::vector<ExrChunk> tiles(const ExrReading& reading, int width, int height) {
  const auto [tileWidth, tileHeight] = checkedTileSize(reading, width, height);
  std::vector<ExrChunk> chunks;
  // The products are taken in 64 bits so that they cannot wrap near the largest sizes. A width of
  // 1000 with tiles of 256 gives columns at 0, 256, 512 and 768. The two zeros after tx and ty
  // select the full-resolution level.
  for (int ty = 0; int64_t(ty) * tileHeight < height; ++ty) {
    for (int tx = 0; int64_t(tx) * tileWidth < width; ++tx) {
      ExrChunk chunk{{}, int(uint32_t(tx) * tileWidth), int(uint32_t(ty) * tileHeight)};
      reading.check(exr_read_tile_chunk_info(reading.context(), 0, tx, ty, 0, 0, &chunk.info));
      chunks.push_back(chunk);
    }
  }
  return chunks;
}

bool hasFullAlpha(const ExrReading& reading) {
  const exr_attr_chlist_t* channels = nullptr;
  reading.check(exr_get_channels(reading.context(), 0, &channels));
  for (int i = 0; i < channels->num_channels; ++i) {
    const exr_attr_chlist_entry_t& entry = channels->entries[i];
    // A subsampled A channel does not count as alpha, since it lacks a value for each pixel.
    if (std::strcmp(entry.name.str, "A") == 0 && entry.x_sampling == 1 && entry.y_sampling == 1) {
      return true;
    }
  }
  return false;
}

}  // namespace

ExrReading::ExrReading(const ImageSource& source) : source_(source) {
  exr_context_initializer_t init = EXR_DEFAULT_CONTEXT_INITIALIZER;
  // Set before exr_start_read, which already calls back to read the header and needs the reading
  // object then.
  init.user_data = this;
  init.read_fn = readAt;
  init.size_fn = sizeOf;
  init.error_handler_fn = keepFirstMessage;
  // A damaged chunk table is an error, not a search through the file for what may be chunks.
  init.flags = EXR_CONTEXT_FLAG_DISABLE_CHUNK_RECONSTRUCTION;
  check(exr_start_read(&context_, source.name.c_str(), &init));
}

ExrReading::~ExrReading() { exr_finish(&context_); }

void ExrReading::check(exr_result_t result) const {
  if (result == EXR_ERR_SUCCESS) return;
  throw refusal("not a readable EXR: " +
                (failure_.empty() ? std::string(exr_get_default_error_message(result)) : failure_));
}

InputError ExrReading::refusal(const std::string& rule) const {
  return InputError(source_.name, "", rule);
}

void ExrReading::keepMessage(const char* message) {
  // The first message wins, so that later errors that follow from it do not hide the cause.
  if (failure_.empty() && message != nullptr) failure_ = message;
}

ExrLayout checkedLayout(const ExrReading& reading) {
  const exr_context_t c = reading.context();
  exr_storage_t storage{};
  reading.check(exr_get_storage(c, 0, &storage));
  if (storage != EXR_STORAGE_SCANLINE && storage != EXR_STORAGE_TILED) {
    throw reading.refusal("deep EXR files are not supported");
  }
  exr_attr_box2i_t window{};
  reading.check(exr_get_data_window(c, 0, &window));
  // The window's corners are inclusive, so 0 to 99 is 100 pixels. The sum is done in long long
  // because extreme corners would overflow int, and the size is admitted before it is narrowed
  // below.
  const long long width = (long long)window.max.x - window.min.x + 1;
  const long long height = (long long)window.max.y - window.min.y + 1;
  admitImageSize(reading.source(), width, height);
  ExrLayout layout;
  layout.width = int(width);
  layout.height = int(height);
  reading.check(exr_get_compression(c, 0, &layout.compression));
  layout.hasAlpha = hasFullAlpha(reading);
  const bool tiled = storage == EXR_STORAGE_TILED;
  int32_t count = 0;
  reading.check(exr_get_chunk_count(c, 0, &count));
  // Each chunk takes its offset and its header in the file: a file too short for them all cannot
  // hold the picture, and the library would make a table for them all.
  const uint64_t leastChunkBytes = tiled ? 8 + 20 : 8 + 8;
  // A scan-line chunk needs at least 16 bytes, so a file of 1600 bytes can hold at most 100.
  // Testing for less than 1 first keeps a negative count from turning into a huge unsigned one.
  if (count < 1 || uint64_t(count) > reading.source().size / leastChunkBytes) {
    throw reading.refusal("not a readable EXR: the file is too short for the " +
                          std::to_string(count) + " chunks its header declares");
  }
  // Checked ahead of the unpacked size, so that an oversized tile is refused with a message giving
  // its dimensions.
  if (tiled) checkedTileSize(reading, layout.width, layout.height);
  uint64_t unpacked = 0;
  reading.check(exr_get_chunk_unpacked_size(c, 0, &unpacked));
  if (unpacked > decoderMemoryFor(width, height)) {
    throw reading.refusal("not a readable EXR: its chunks unpack to " + std::to_string(unpacked) +
                          " bytes each, more than the picture takes");
  }
  layout.chunks = tiled ? tiles(reading, layout.width, layout.height)
                        : scanlineChunks(reading, window.min.y, layout.height);
  for (const ExrChunk& chunk : layout.chunks) {
    const exr_chunk_info_t& info = chunk.info;
    // The last chunk may be shorter than the rest: in 70 rows of 32-line chunks, the one at y 64
    // may have 6 rows, as 64 + 6 = 70, but not 32.
    if (info.width < 0 || info.height < 0 || chunk.x + info.width > layout.width ||
        chunk.y + info.height > layout.height) {
      throw reading.refusal("not a readable EXR: a chunk reaches past the picture");
    }
  }
  return layout;
}

}  // namespace zelkan::host
