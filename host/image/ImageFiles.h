#pragma once

#include <cstdio>
#include <filesystem>

#include "host/image/Image.h"
#include "host/image/ImageSource.h"
#include "host/image/OutputSettings.h"
#include "host/image/PicturePart.h"
#include "host/image/PngFile.h"

namespace zelkan::host {

// The format an output path asks for by its extension (.png, .exr, .jpg or .jpeg, any case);
// throws InputError naming the path otherwise.
OutputFormat outputFormatFor(const std::filesystem::path& path);

// Writes by the extension, as settings say (see PictureWriter).
void writeImage(const Image& image, const std::filesystem::path& path,
                const OutputSettings& settings);
// The same with every setting at its default but the PNG depth.
void writeImage(const Image& image, const std::filesystem::path& path, PngDepth depth);
// The same for image as that part of a picture, its place recorded in the file.
void writeImage(const Image& image, const std::filesystem::path& path,
                const OutputSettings& settings, const PicturePart& part);

enum class ImageKind { Png, Exr, Jpeg, Unknown };

// What an image file is, told by its first bytes; the stream is left at its start.
ImageKind imageKindOf(FILE* stream);

// Reads a PNG, JPEG or EXR file, told apart by its first bytes, not its name. Only a regular
// file is opened (see RegularFile); a picture the admission refuses is refused before it is
// held, and the decoders take no more memory for their own work than the picture itself. Every
// refusal, running out of memory included, is an InputError naming the file.
Image readImage(const std::filesystem::path& path, const ImageAdmission& admit = {});

}  // namespace zelkan::host
