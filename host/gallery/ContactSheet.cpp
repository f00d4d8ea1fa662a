/*
 * Lays captioned pictures out on one dark sheet in two passes over the entries. The first finds
 * the largest width and height, which size all the cells; the second composites each picture into
 * its cell and draws its caption below. The sheet is filled beforehand, so margins and caption
 * bands keep its colour.
 */
#include "host/gallery/ContactSheet.h"

#include <algorithm>
#include <cmath>

namespace zelkan::host {
namespace {

constexpr int kMargin = 8;
constexpr int kCaptionBand = 26;
constexpr int kCaptionBaseline = 18;
constexpr Rgba kSheetColor{0.12f, 0.12f, 0.12f, 1.0f};
constexpr Rgba kGroundColor{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Rgba kCaptionColor{0.92f, 0.92f, 0.92f, 1.0f};

}  // namespace

Image contactSheet(const std::vector<CaptionedImage>& entries, const CaptionFont& font,
                   int columns) {
  // At least 1, so that an empty list gives one blank cell and not a division by zero columns.
  // Both counts round up: 5 entries make ceil(2.24) = 3 columns and (5 + 2) / 3 = 2 rows.
  const int count = std::max<int>(1, int(entries.size()));
  if (columns < 1) columns = int(std::ceil(std::sqrt(double(count))));
  const int rows = (count + columns - 1) / columns;
  int cellWidth = 1, cellHeight = 1;
  for (const CaptionedImage& e : entries) {
    cellWidth = std::max(cellWidth, e.image.width());
    cellHeight = std::max(cellHeight, e.image.height());
  }
  const int strideX = cellWidth + kMargin, strideY = cellHeight + kCaptionBand + kMargin;
  Image sheet(columns * strideX + kMargin, rows * strideY + kMargin);
  for (int y = 0; y < sheet.height(); ++y) {
    for (int x = 0; x < sheet.width(); ++x) sheet.at(x, y) = kSheetColor;
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    const Image& image = entries[i].image;
    const int x0 = kMargin + int(i % size_t(columns)) * strideX;
    const int y0 = kMargin + int(i / size_t(columns)) * strideY;
    const int offsetX = (cellWidth - image.width()) / 2,
              offsetY = (cellHeight - image.height()) / 2;
    for (int y = 0; y < cellHeight; ++y) {
      for (int x = 0; x < cellWidth; ++x) {
        const int ix = x - offsetX, iy = y - offsetY;
        Rgba out = kGroundColor;
        if (ix >= 0 && iy >= 0 && ix < image.width() && iy < image.height()) {
          const Rgba& p = image.at(ix, iy);
          // The colour is not yet multiplied by alpha, so it is weighted here; clamping keeps the
          // two weights between 0 and 1.
          const float a = std::clamp(p.a, 0.0f, 1.0f);
          out = {p.r * a + out.r * (1.0f - a), p.g * a + out.g * (1.0f - a),
                 p.b * a + out.b * (1.0f - a), 1.0f};
        }
        sheet.at(x0 + x, y0 + y) = out;
      }
    }
    const std::string caption = font.fitted(entries[i].caption, cellWidth);
    const int captionX = x0 + (cellWidth - font.width(caption)) / 2;
    font.draw(sheet, captionX, y0 + cellHeight + kCaptionBaseline, caption, kCaptionColor);
  }
  return sheet;
}

}  // namespace zelkan::host
