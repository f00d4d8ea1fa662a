/*
 * Checks that a set of part files makes up exactly one picture, and throws at the first thing that
 * does not fit. The checks build on each other: the parts must first agree on format and full
 * size, then share no pixels, and only then are they scanned for missing ones. The full size and
 * the properties to match are taken from the front part, so an empty list is refused before
 * anything else.
 */
#include "host/image/PartCover.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "host/core/InputError.h"

namespace zelkan::host {
namespace {

std::string sizeText(long long width, long long height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

// Also the key checkSamePicture compares by: two parts match when these texts are equal, so a
// property left out here is not checked. EXR compression is left out, and parts may differ in it.
std::string formatText(const PartFile& file) {
  if (file.format == OutputFormat::Exr) {
    return file.output.exrDepth == ExrDepth::Half ? "an EXR part of halves"
                                                  : "an EXR part of floats";
  }
  return "a PNG part of " + std::to_string(int(file.output.pngDepth)) + " bits (" +
         encodingName(encodingFor(file.format, file.output)) + ")";
}

// Each part matches the first in all but its place.
void checkSamePicture(const std::vector<PartFile>& parts) {
  const PartFile& first = parts.front();
  for (const PartFile& part : parts) {
    const auto refuse = [&](const std::string& rule) {
      throw InputError(part.path.string(), "", rule);
    };
    if (formatText(part) != formatText(first)) {
      refuse("is " + formatText(part) + ", but " + first.path.string() + " is " +
             formatText(first));
    }
    if (part.part.fullWidth != first.part.fullWidth ||
        part.part.fullHeight != first.part.fullHeight) {
      refuse("is a part of a " + sizeText(part.part.fullWidth, part.part.fullHeight) +
             " picture, but " + first.path.string() + " of a " +
             sizeText(first.part.fullWidth, first.part.fullHeight) + " one");
    }
    if (part.part.fingerprint != first.part.fingerprint) {
      refuse("was made from another scene or with other settings than " + first.path.string() +
             " (fingerprint " + part.part.fingerprint.substr(0, 12) + "... against " +
             first.part.fingerprint.substr(0, 12) + "...)");
    }
  }
}

void checkNoOverlap(const std::vector<PartFile>& parts) {
  for (size_t i = 0; i < parts.size(); ++i) {
    for (size_t j = i + 1; j < parts.size(); ++j) {
      const PixelRect &a = parts[i].part.rect, &b = parts[j].part.rect;
      // The shared rectangle, its right and bottom exclusive. Columns 0 to 100 and 90 to 200 give
      // left 90 and right 100, so 10 shared columns; parts that only touch give left equal to
      // right and pass.
      const long long left = std::max(a.x, b.x), right = std::min(a.right(), b.right());
      const long long top = std::max(a.y, b.y), bottom = std::min(a.bottom(), b.bottom());
      if (left >= right || top >= bottom) continue;
      std::error_code error;
      // With an error code this does not throw: if the files cannot be compared it returns false,
      // and the overlap is reported instead.
      if (std::filesystem::equivalent(parts[i].path, parts[j].path, error)) {
        throw InputError(parts[j].path.string(), "", "is given twice");
      }
      throw InputError(parts[j].path.string(), "",
                       "overlaps " + parts[i].path.string() + " in the " +
                           sizeText(right - left, bottom - top) + " pixels from column " +
                           std::to_string(left) + ", row " + std::to_string(top));
    }
  }
}

// With no overlaps, the first pixels no part holds, scanning strips of rows between the parts'
// edges: none when the parts hold the whole picture.
void checkNoGap(const std::vector<PartFile>& parts) {
  const long long width = parts.front().part.fullWidth, height = parts.front().part.fullHeight;
  // No part begins or ends between two neighbouring edges, so a part holds a strip over its full
  // height or not at all. Parts of rows 0 to 50 and 50 to 100 give edges 0, 50 and 100, thus two
  // strips.
  std::vector<long long> edges = {0, height};
  for (const PartFile& part : parts) {
    edges.push_back(part.part.rect.y);
    edges.push_back(part.part.rect.bottom());
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  for (size_t e = 0; e + 1 < edges.size(); ++e) {
    const long long top = edges[e], bottom = edges[e + 1];
    std::vector<const PixelRect*> across;
    for (const PartFile& part : parts) {
      if (part.part.rect.y <= top && part.part.rect.bottom() >= bottom) {
        across.push_back(&part.part.rect);
      }
    }
    std::sort(across.begin(), across.end(),
              [](const PixelRect* a, const PixelRect* b) { return a->x < b->x; });
    // Columns before covered are held. In a picture 100 wide with parts over columns 0 to 40 and
    // 60 to 100, covered is 40 when the second part is found to start at 60, so columns 40 to 59
    // are reported. With no part further right, the gap runs to the picture's edge.
    long long covered = 0;
    long long gapEnd = width;
    for (const PixelRect* rect : across) {
      if (rect->x > covered) {
        gapEnd = rect->x;
        break;
      }
      covered = std::max(covered, rect->right());
    }
    if (covered >= width) continue;
    throw InputError("", "",
                     "no part holds columns " + std::to_string(covered) + " to " +
                         std::to_string(gapEnd - 1) + " of rows " + std::to_string(top) + " to " +
                         std::to_string(bottom - 1) + " of the " + sizeText(width, height) +
                         " picture");
  }
}

}  // namespace

void checkPartsCover(const std::vector<PartFile>& parts) {
  if (parts.empty()) throw InputError("", "", "no parts to merge");
  checkSamePicture(parts);
  checkNoOverlap(parts);
  checkNoGap(parts);
}

}  // namespace zelkan::host
