#include "host/image/DeflatePiece.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

namespace zelkan::host {
namespace {

constexpr int kWindowBits = 15;
constexpr int kMemoryLevel = 8;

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

PieceDeflater::PieceDeflater(int level) {
  // Negative window bits: raw deflate, the header and checksum written by the caller.
  if (deflateInit2(&stream_, level, Z_DEFLATED, -kWindowBits, kMemoryLevel, Z_FILTERED) != Z_OK) {
    throw std::bad_alloc();
  }
}

PieceDeflater::~PieceDeflater() { deflateEnd(&stream_); }

void PieceDeflater::check(int status) const {
  if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
    throw std::runtime_error(std::string("cannot deflate: ") +
                             (stream_.msg != nullptr ? stream_.msg : zError(status)));
  }
}

void PieceDeflater::deflate(std::span<const uint8_t> history, std::span<const uint8_t> data,
                            bool last, std::vector<uint8_t>& out) {
  check(deflateReset(&stream_));
  if (history.size() > kDeflateWindowBytes) history = history.last(kDeflateWindowBytes);
  if (!history.empty()) {
    check(deflateSetDictionary(&stream_, history.data(), uInt(history.size())));
  }
  const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
  // deflateBound and a sync flush's few bytes are room enough; zlib takes at most 4 GiB a call,
  // so a huge piece is handed over in steps.
  constexpr size_t kStep = size_t(1) << 30;
  scratch_.resize(std::max(scratch_.size(), deflateBound(&stream_, uLong(data.size())) + 16));
  size_t written = 0, offered = 0;
  do {
    const size_t step = std::min(data.size() - offered, kStep);
    stream_.next_in = const_cast<Bytef*>(data.data() + offered);
    stream_.avail_in = uInt(step);
    offered += step;
    const int mode = offered == data.size() ? flush : Z_NO_FLUSH;
    // Until zlib leaves output room unused: then it has taken all the input and done the flush.
    do {
      if (written == scratch_.size()) scratch_.resize(scratch_.size() + scratch_.size() / 2);
      stream_.next_out = scratch_.data() + written;
      stream_.avail_out = uInt(std::min(scratch_.size() - written, kStep));
      const uInt room = stream_.avail_out;
      const int status = ::deflate(&stream_, mode);
      check(status);
      written += room - stream_.avail_out;
      if (status == Z_STREAM_END) break;
    } while (stream_.avail_out == 0);
  } while (offered < data.size());
  out.insert(out.end(), scratch_.begin(), scratch_.begin() + std::ptrdiff_t(written));
}

}  // namespace zelkan::host
