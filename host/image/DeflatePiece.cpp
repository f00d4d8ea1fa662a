#include "host/image/DeflatePiece.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zelkan::host {
namespace {

constexpr int kWindowBits = 15;
constexpr int kMemoryLevel = 8;

// zlib's stream, ended however the piece ends.
class Deflater {
 public:
  explicit Deflater(int level) {
    // Negative window bits: raw deflate, the header and checksum written by the caller.
    check(deflateInit2(&stream_, level, Z_DEFLATED, -kWindowBits, kMemoryLevel, Z_FILTERED));
    started_ = true;
  }
  ~Deflater() {
    if (started_) deflateEnd(&stream_);
  }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  z_stream& stream() { return stream_; }

  void check(int status) const {
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
      throw std::runtime_error(std::string("cannot deflate: ") +
                               (stream_.msg != nullptr ? stream_.msg : zError(status)));
    }
  }

 private:
  z_stream stream_{};
  bool started_ = false;
};

}  // namespace

std::array<uint8_t, 2> zlibHeader(int level) {
  // The method (deflate) and window (2^(8 + 7) bytes); then the level in the top two bits of the
  // flags, and check bits that make the pair a multiple of 31, as zlib writes them.
  const unsigned method = 0x78;
  const unsigned levelFlags = level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
  unsigned flags = levelFlags << 6;
  flags += 31 - (method * 256 + flags) % 31;
  return {uint8_t(method), uint8_t(flags)};
}

void deflatePiece(std::span<const uint8_t> history, std::span<const uint8_t> data, int level,
                  bool last, std::vector<uint8_t>& out) {
  Deflater deflater(level);
  z_stream& stream = deflater.stream();
  if (history.size() > kDeflateWindowBytes) history = history.last(kDeflateWindowBytes);
  if (!history.empty()) {
    deflater.check(deflateSetDictionary(&stream, history.data(), uInt(history.size())));
  }
  const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
  // deflateBound and a sync flush's few bytes are room enough; zlib takes at most 4 GiB a call,
  // so a huge piece is handed over in steps.
  constexpr size_t kStep = size_t(1) << 30;
  size_t written = out.size();
  out.resize(written + deflateBound(&stream, uLong(data.size())) + 16);
  size_t offered = 0;
  do {
    const size_t step = std::min(data.size() - offered, kStep);
    stream.next_in = const_cast<Bytef*>(data.data() + offered);
    stream.avail_in = uInt(step);
    offered += step;
    const int mode = offered == data.size() ? flush : Z_NO_FLUSH;
    // Until zlib leaves output room unused: then it has taken all the input and done the flush.
    do {
      if (written == out.size()) out.resize(out.size() + out.size() / 2 + 64);
      stream.next_out = out.data() + written;
      stream.avail_out = uInt(std::min(out.size() - written, kStep));
      const uInt room = stream.avail_out;
      const int status = deflate(&stream, mode);
      deflater.check(status);
      written += room - stream.avail_out;
      if (status == Z_STREAM_END) break;
    } while (stream.avail_out == 0);
  } while (offered < data.size());
  out.resize(written);
}

}  // namespace zelkan::host
