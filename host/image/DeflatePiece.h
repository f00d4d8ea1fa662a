#pragma once

#include <zlib.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zelkan::host {

// A zlib stream deflated in pieces that threads compress apart, as parallel gzip tools do: each
// piece is raw deflate primed with the 32 KiB of data before it (so matches reach back across
// the seam and the ratio stays that of one stream), and each but the last ends byte-aligned on an
// empty stored block (a sync flush), so the pieces join by concatenation. The stream is the
// zlib header, the pieces in order, and the Adler-32 of all the data, big-endian.

// The history a piece is primed with: up to this many bytes that come just before it.
inline constexpr size_t kDeflateWindowBytes = 32768;

// The two header bytes of a zlib stream of a 32 KiB window deflated at level (0 to 9).
std::array<uint8_t, 2> zlibHeader(int level);

// One thread's deflater, reset for each piece it codes (which gives the bytes a fresh one would),
// so that its tables and buffers are made once rather than for every piece.
class PieceDeflater {
 public:
  // Throws std::bad_alloc when zlib cannot have its memory.
  explicit PieceDeflater(int level);
  ~PieceDeflater();
  PieceDeflater(const PieceDeflater&) = delete;
  PieceDeflater& operator=(const PieceDeflater&) = delete;

  // Appends the raw deflate of data, primed with history, to out; last ends the stream.
  // Throws std::runtime_error when zlib fails.
  void deflate(std::span<const uint8_t> history, std::span<const uint8_t> data, bool last,
               std::vector<uint8_t>& out);

 private:
  void check(int status) const;

  z_stream stream_{};
  // Room for a piece's output, kept between pieces.
  std::vector<uint8_t> scratch_;
};

}  // namespace zelkan::host
