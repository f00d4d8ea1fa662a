/*
 * Chooses and applies the PNG filter of one row. filterPngRow goes over the row once per filter
 * type to measure it, then once more to write the winner. Both passes run through forEachFiltered,
 * so the bytes measured are the bytes written. The type is a template argument, which keeps the
 * choice of filter out of the byte loop. Nothing is kept between calls.
 */
#include "host/image/PngRowFilter.h"

#include <cstdlib>

namespace zelkan::host {
namespace {

// These values are the type bytes PNG defines, and they also index magnitudes in filterPngRow, so
// neither values nor order can change.
enum FilterType : uint8_t { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

// Picks the neighbour nearest to left + up - upLeft. For 10, 20 and 15 the guess is 15 and the
// distances are 5, 5 and 0, so upLeft wins. Ties go to left, then up, as a PNG decoder resolves
// them; another order would decode to different pixels. The int arguments let the guess leave
// 0..255.
uint8_t paethPredictor(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up);
  const int toUpLeft = std::abs(guess - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return uint8_t(left);
  return uint8_t(toUp <= toUpLeft ? up : upLeft);
}

// The prediction of byte i from the byte a pixel to its left, the byte above and the byte above
// that left one (zero where the row or picture has none).
template <FilterType type>
uint8_t predict(uint8_t left, uint8_t up, uint8_t upLeft) {
  if constexpr (type == kNone) return 0;
  if constexpr (type == kSub) return left;
  if constexpr (type == kUp) return up;
  // The sum needs more than 8 bits: 200 and 100 make 300, halved to 150.
  if constexpr (type == kAverage) return uint8_t((unsigned(left) + up) >> 1);
  if constexpr (type == kPaeth) return paethPredictor(left, up, upLeft);
}

// Calls emit(i, filtered byte) for every byte of the row under filter type; the first pixel has
// nothing to its left.
template <FilterType type, typename Emit>
void forEachFiltered(const uint8_t* row, const uint8_t* above, size_t rowBytes, size_t pixelBytes,
                     Emit emit) {
  // Guards against a row shorter than one pixel.
  const size_t first = pixelBytes < rowBytes ? pixelBytes : rowBytes;
  // Differences wrap modulo 256: 3 - 5 is stored as 254, and the decoder's 254 + 5 wraps back to
  // 3. Predictions use the unfiltered bytes, so the output must not overlap row or above.
  for (size_t i = 0; i < first; ++i) emit(i, uint8_t(row[i] - predict<type>(0, above[i], 0)));
  for (size_t i = first; i < rowBytes; ++i) {
    emit(i, uint8_t(row[i] - predict<type>(row[i - pixelBytes], above[i], above[i - pixelBytes])));
  }
}

template <FilterType type>
uint64_t filteredMagnitude(const uint8_t* row, const uint8_t* above, size_t rowBytes,
                           size_t pixelBytes) {
  uint64_t sum = 0;
  forEachFiltered<type>(row, above, rowBytes, pixelBytes,
                        [&](size_t, uint8_t value) { sum += unsigned(std::abs(int8_t(value))); });
  return sum;
}

template <FilterType type>
void applyFilter(const uint8_t* row, const uint8_t* above, size_t rowBytes, size_t pixelBytes,
                 uint8_t* out) {
  out[0] = type;
  forEachFiltered<type>(row, above, rowBytes, pixelBytes,
                        [&](size_t i, uint8_t value) { out[1 + i] = value; });
}

}  // namespace

void filterPngRow(const uint8_t* row, const uint8_t* above, size_t rowBytes, size_t pixelBytes,
                  uint8_t* out) {
  const uint64_t magnitudes[] = {filteredMagnitude<kNone>(row, above, rowBytes, pixelBytes),
                                 filteredMagnitude<kSub>(row, above, rowBytes, pixelBytes),
                                 filteredMagnitude<kUp>(row, above, rowBytes, pixelBytes),
                                 filteredMagnitude<kAverage>(row, above, rowBytes, pixelBytes),
                                 filteredMagnitude<kPaeth>(row, above, rowBytes, pixelBytes)};
  int best = kNone;
  for (int type = kSub; type <= kPaeth; ++type) {
    // Strictly less, so a tie keeps the lower type: sums of 40, 12, 12, 30 and 15 choose kSub.
    if (magnitudes[type] < magnitudes[best]) best = type;
  }
  switch (best) {
    case kNone:
      return applyFilter<kNone>(row, above, rowBytes, pixelBytes, out);
    case kSub:
      return applyFilter<kSub>(row, above, rowBytes, pixelBytes, out);
    case kUp:
      return applyFilter<kUp>(row, above, rowBytes, pixelBytes, out);
    case kAverage:
      return applyFilter<kAverage>(row, above, rowBytes, pixelBytes, out);
    default:
      return applyFilter<kPaeth>(row, above, rowBytes, pixelBytes, out);
  }
}

}  // namespace zelkan::host
