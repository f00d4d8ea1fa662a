#pragma once

#include <filesystem>
#include <string>

#include "host/image/Image.h"
#include "host/image/ImageSource.h"
#include "host/image/OutputSettings.h"

namespace zelkan::host {

// Writes RGBA with each value clamped to 0..1, the colour through the sRGB curve for srgb, and
// rounded to the nearest level; the encoding is recorded in the file (see PngRowEncoder).
// Atomic: the target appears whole or not at all. Throws InputError naming the file and the
// reason.
void writePng(const Image& image, const std::filesystem::path& path, PngDepth depth,
              Encoding encoding = Encoding::Linear);

// The PNG of image for a page to show (the editor's previews and pictures): the pixels writePng
// writes linear, but no encoding recorded, so that a browser shows the values as they are, as
// it shows the page's own colours (a swatch beside the preview matches the preview). A file
// records its encoding, and a viewer that manages colour shows it as linear light.
std::string pngBytes(const Image& image, PngDepth depth);

// Reads any PNG (grey, palette, RGB, with or without alpha, 1 to 16 bits) as RGBA in 0..1.
// Throws InputError naming the file and the reason; refuses images too large to hold or that
// the source's admission refuses.
Image readPng(const ImageSource& source);

}  // namespace zelkan::host
