/*
 * Measures, shortens and draws one line of UTF-8 text with a FreeType face. width and draw both
 * decode the text with codePoints, skip glyphs that fail to load and add up the same kind of
 * advance, so a measured width matches the drawn pen movement. Loading a glyph overwrites the
 * face's single glyph slot, even in these const methods, so one font must not be used by two
 * threads at once.
 */
#include "host/gallery/CaptionFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <vector>

#include "host/core/InputError.h"

namespace zelkan::host {
namespace {

// Code points of UTF-8 text; a malformed byte stands for itself.
std::vector<char32_t> codePoints(const std::string& text) {
  std::vector<char32_t> points;
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80         ? 1
                       : (lead >> 5) == 6  ? 2
                       : (lead >> 4) == 14 ? 3
                       : (lead >> 3) == 30 ? 4
                                           : 1;
    if (length == 1 || i + size_t(length) > text.size()) {
      points.push_back(lead);
      ++i;
      continue;
    }
    // The mask strips the length bits from the lead byte. For the bytes C3 A9, length 2 leaves 3,
    // and 3 * 64 + 41 gives 233, the code point of é.
    char32_t point = lead & (0x7f >> length);
    for (int k = 1; k < length; ++k) point = (point << 6) | (text[i + size_t(k)] & 0x3f);
    points.push_back(point);
    i += size_t(length);
  }
  return points;
}

}  // namespace

CaptionFont::CaptionFont(const std::filesystem::path& path, int pixelHeight) {
  if (FT_Init_FreeType(&library_) != 0) {
    throw InputError(path.string(), "", "FreeType cannot start");
  }
  if (FT_New_Face(library_, path.c_str(), 0, &face_) != 0 ||
      FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixelHeight)) != 0) {
    // The destructor does not run when a constructor throws, so the library is released here,
    // which also frees a face already opened.
    FT_Done_FreeType(library_);
    throw InputError(path.string(), "", "cannot load the caption font");
  }
}

CaptionFont::~CaptionFont() {
  // The face goes first, because closing the library would free it too.
  FT_Done_Face(face_);
  FT_Done_FreeType(library_);
}

int CaptionFont::width(const std::string& text) const {
  long advance = 0;
  for (char32_t point : codePoints(text)) {
    if (FT_Load_Char(face_, point, FT_LOAD_DEFAULT) == 0) advance += face_->glyph->advance.x;
  }
  // Advances are in 64ths of a pixel: 1920 becomes 30.
  return int(advance >> 6);
}

std::string CaptionFont::fitted(const std::string& text, int maxWidth) const {
  if (width(text) <= maxWidth) return text;
  std::string shortened = text;
  while (!shortened.empty() && width(shortened + "...") > maxWidth) {
    shortened.pop_back();
    while (!shortened.empty() && (static_cast<unsigned char>(shortened.back()) & 0xc0) == 0x80) {
      shortened.pop_back();
    }
  }
  // When even the dots are wider than maxWidth, they are returned alone.
  return shortened + "...";
}

void CaptionFont::draw(Image& image, int x, int baselineY, const std::string& text,
                       const Rgba& color) const {
  long penX = long(x) << 6;
  for (char32_t point : codePoints(text)) {
    if (FT_Load_Char(face_, point, FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot glyph = face_->glyph;
    const FT_Bitmap& bitmap = glyph->bitmap;
    // Rows count downwards while bitmap_top counts up from the baseline: baseline 20 and top 9
    // start at row 11.
    const int left = int(penX >> 6) + glyph->bitmap_left, top = baselineY - glyph->bitmap_top;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
      for (unsigned column = 0; column < bitmap.width; ++column) {
        const int px = left + int(column), py = top + int(row);
        if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) continue;
        const float coverage = bitmap.buffer[row * unsigned(bitmap.pitch) + column] / 255.0f;
        Rgba& p = image.at(px, py);
        // Coverage 0.5 moves a channel halfway, from 0.2 to 0.6 for color 1; alpha keeps its
        // value.
        p.r += (color.r - p.r) * coverage;
        p.g += (color.g - p.g) * coverage;
        p.b += (color.b - p.b) * coverage;
      }
    }
    penX += glyph->advance.x;
  }
}

}  // namespace zelkan::host
