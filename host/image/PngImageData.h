#pragma once

#include <tbb/enumerable_thread_specific.h>
#include <tbb/task_arena.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "host/image/DeflatePiece.h"
#include "host/image/UnsetBytes.h"

namespace zelkan::host {

// Codes the image data of a PNG, the zlib stream its IDAT chunks hold, from rows as stored, top
// down. Each row is filtered (see filterPngRow), and the filtered rows are deflated in pieces of
// pngPieceRows rows (see PieceDeflater), the pieces of what has been handed over compressed at
// once on the threads of an arena. The pieces depend on the row size alone, so the stream
// is the same bytes for any number of threads and however the rows are handed over.
class PngImageData {
 public:
  // Takes the coded stream in order, a piece at a time.
  using Sink = std::function<void(std::span<const uint8_t>)>;

  // Filters and compresses in arena, which must outlive it.
  PngImageData(size_t rowBytes, size_t pixelBytes, long long height, int level,
               tbb::task_arena& arena, Sink sink);

  // The next count rows, rowBytes each, one after another at rows.
  void write(const uint8_t* rows, int count);
  // Once every row is written. Throws std::runtime_error when rows are missing.
  void finish() const;

 private:
  void filter(const uint8_t* rows, int count);
  void codePieces(long long pieces);

  size_t rowBytes_, pixelBytes_;
  long long height_;
  int level_;
  Sink sink_;
  tbb::task_arena& arena_;
  // The row before the next one handed over (zeros above the first row).
  std::vector<uint8_t> above_;
  // Filtered bytes: up to a window of those already coded (the next piece's history), then the
  // rows not yet coded.
  UnsetBytes filtered_;
  size_t historyBytes_ = 0;
  long long pendingRows_ = 0, rowsSeen_ = 0, piecesCoded_ = 0;
  uint32_t adler_;
  tbb::enumerable_thread_specific<PieceDeflater> deflaters_;
  std::vector<std::vector<uint8_t>> pieces_;
  std::vector<uint32_t> pieceAdlers_;
};

// Filtered bytes a piece holds at most, unless one row is more.
inline constexpr size_t kPngPieceBytes = size_t(1) << 17;
// Rows of a piece of image data of rows rowBytes long.
long long pngPieceRows(size_t rowBytes);

}  // namespace zelkan::host
