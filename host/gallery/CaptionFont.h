#pragma once

#include <filesystem>
#include <string>

#include "host/image/Image.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace zelkan::host {

// The face captions are set in.
inline constexpr const char* kCaptionFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A TrueType face at one pixel size, drawing UTF-8 text into images with FreeType.
class CaptionFont {
 public:
  // Throws InputError naming the font file when FreeType cannot open it.
  CaptionFont(const std::filesystem::path& path, int pixelHeight);
  ~CaptionFont();
  CaptionFont(const CaptionFont&) = delete;
  CaptionFont& operator=(const CaptionFont&) = delete;

  // Advance width of text in pixels.
  int width(const std::string& text) const;
  // text shortened with "..." to fit maxWidth pixels.
  std::string fitted(const std::string& text, int maxWidth) const;
  // Draws text with its baseline at y starting at x, blending color by the glyphs' coverage.
  void draw(Image& image, int x, int baselineY, const std::string& text, const Rgba& color) const;

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

}  // namespace zelkan::host
