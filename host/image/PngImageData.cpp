/*
 * Builds a zlib stream in pieces that are compressed in parallel yet join into one. Rows handed to
 * write are filtered into filtered_ behind the history kept from earlier pieces; whole pieces are
 * then deflated and passed to the sink in order, and leftover rows wait for the next call. The
 * last row closes the stream, so finish only checks the count.
 */
#include "host/image/PngImageData.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "host/image/PngRowFilter.h"

namespace zelkan::host {

long long pngPieceRows(size_t rowBytes) {
  // The 1 added is the filter type byte before each row. Rows of 7680 bytes give 131072 / 7681, so
  // 17 rows; a row longer than a piece would give 0 and is raised to 1.
  return std::max<long long>(1, (long long)(kPngPieceBytes / (rowBytes + 1)));
}

PngImageData::PngImageData(size_t rowBytes, size_t pixelBytes, long long height, int level,
                           tbb::task_arena& arena, Sink sink)
    : rowBytes_(rowBytes),
      pixelBytes_(pixelBytes),
      height_(height),
      level_(level),
      sink_(std::move(sink)),
      arena_(arena),
      above_(rowBytes, 0),
      adler_(uint32_t(adler32(0, nullptr, 0))),
      deflaters_(level) {}

void PngImageData::write(const uint8_t* rows, int count) {
  if (count <= 0) return;
  if (rowsSeen_ + count > height_) {
    throw std::logic_error("more rows written to a PNG than its picture has");
  }
  filter(rows, count);
  rowsSeen_ += count;
  const long long pieceRows = pngPieceRows(rowBytes_);
  // At 17 rows a piece, 40 pending rows make 2 pieces and leave 6 rows waiting; if the picture
  // ends there, those 6 are a third piece.
  long long pieces = pendingRows_ / pieceRows;
  // The rows after the last whole piece are the last, shorter piece.
  if (rowsSeen_ == height_ && pendingRows_ % pieceRows != 0) ++pieces;
  if (pieces > 0) codePieces(pieces);
}

void PngImageData::finish() const {
  if (rowsSeen_ != height_) {
    throw std::runtime_error("only " + std::to_string(rowsSeen_) + " of its " +
                             std::to_string(height_) + " rows were written");
  }
}

void PngImageData::filter(const uint8_t* rows, int count) {
  const size_t stride = rowBytes_ + 1;
  const size_t start = historyBytes_ + size_t(pendingRows_) * stride;
  filtered_.resize(start + size_t(count) * stride);
  arena_.execute([&] {
    tbb::parallel_for(tbb::blocked_range<int>(0, count), [&](const tbb::blocked_range<int>& range) {
      for (int y = range.begin(); y < range.end(); ++y) {
        const uint8_t* row = rows + size_t(y) * rowBytes_;
        // The row above is taken from the unfiltered input, so no row waits for another to be
        // filtered.
        const uint8_t* above = y == 0 ? above_.data() : row - rowBytes_;
        filterPngRow(row, above, rowBytes_, pixelBytes_, filtered_.data() + start + y * stride);
      }
    });
  });
  // The next call gets its own buffer, so the last row is copied here. count is at least 1, as
  // write returns early otherwise.
  std::memcpy(above_.data(), rows + size_t(count - 1) * rowBytes_, rowBytes_);
  pendingRows_ += count;
}

void PngImageData::codePieces(long long pieces) {
  const size_t stride = rowBytes_ + 1;
  const size_t pieceBytes = size_t(pngPieceRows(rowBytes_)) * stride;
  const size_t pendingEnd = historyBytes_ + size_t(pendingRows_) * stride;
  const auto pieceAt = [&](long long p) {
    const size_t begin = historyBytes_ + size_t(p) * pieceBytes;
    return std::pair(begin, std::min(begin + pieceBytes, pendingEnd));
  };
  // Stays -1, matching no piece, until every row has been seen.
  const long long lastPiece = rowsSeen_ == height_ ? pieces - 1 : -1;
  if (pieces_.size() < size_t(pieces)) pieces_.resize(size_t(pieces));
  pieceAdlers_.resize(size_t(pieces));
  arena_.execute([&] {
    tbb::parallel_for(0LL, pieces, [&](long long p) {
      const auto [begin, end] = pieceAt(p);
      const std::span<const uint8_t> data(filtered_.data() + begin, end - begin);
      // The history is the filtered bytes just before the piece, even where they belong to a piece
      // being compressed at the same time; filtering is already done, so they no longer change.
      const size_t historyBegin = begin - std::min(begin, kDeflateWindowBytes);
      std::vector<uint8_t>& out = pieces_[size_t(p)];
      out.clear();
      // Counted over all calls, so only the first piece of the whole stream carries the zlib
      // header.
      if (piecesCoded_ + p == 0) {
        const auto header = zlibHeader(level_);
        out.assign(header.begin(), header.end());
      }
      deflaters_.local().deflate({filtered_.data() + historyBegin, begin - historyBegin}, data,
                                 p == lastPiece, out);
      pieceAdlers_[size_t(p)] = uint32_t(adler32_z(1, data.data(), data.size()));
    });
  });
  for (long long p = 0; p < pieces; ++p) {
    const auto [begin, end] = pieceAt(p);
    // Each piece's checksum was started afresh at 1; combining them in stream order, with each
    // length, gives the checksum of all the filtered bytes.
    adler_ = uint32_t(adler32_combine(adler_, pieceAdlers_[size_t(p)], z_off_t(end - begin)));
    std::vector<uint8_t>& out = pieces_[size_t(p)];
    if (p == lastPiece) {
      // A zlib stream ends with its Adler-32, highest byte first.
      for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(adler_ >> shift));
    }
    sink_(out);
  }
  piecesCoded_ += pieces;
  // Keep the window before the rows still pending, as the next piece's history.
  const size_t codedEnd = pieceAt(pieces - 1).second;
  const size_t keepFrom = codedEnd - std::min(codedEnd, kDeflateWindowBytes);
  filtered_.dropFront(keepFrom);
  historyBytes_ = codedEnd - keepFrom;
  // A short last piece counts as a full one here: 3 pieces of 17 rows are 51, more than the 40
  // pending, so the subtraction is capped to end at 0.
  pendingRows_ -= std::min(pendingRows_, pieces * pngPieceRows(rowBytes_));
}

}  // namespace zelkan::host
