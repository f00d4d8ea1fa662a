#include "host/image/PartMerge.h"

#include <algorithm>
#include <memory>

#include "host/core/InputError.h"
#include "host/core/StopRequest.h"
#include "host/image/DiskSpace.h"
#include "host/image/ExrBandWriter.h"
#include "host/image/FormatLimits.h"
#include "host/image/PartCover.h"
#include "host/image/PngBandWriter.h"
#include "host/render/BandedRender.h"
#include "host/render/ProgressBar.h"

namespace zelkan::host {
namespace {

std::vector<PartFile> readHeaders(const std::vector<std::filesystem::path>& paths) {
  std::vector<PartFile> parts;
  for (const std::filesystem::path& path : paths) parts.push_back(openPart(path)->file());
  return parts;
}

void checkOutput(const std::filesystem::path& output, const std::vector<PartFile>& parts) {
  const PartFile& first = parts.front();
  if (outputFormatFor(output) != first.format) {
    throw InputError(output.string(), "",
                     std::string("the parts are ") +
                         (first.format == OutputFormat::Exr ? "EXR" : "PNG") +
                         " files: the output must be one too");
  }
  for (const PartFile& part : parts) {
    std::error_code error;
    if (std::filesystem::equivalent(output, part.path, error)) {
      throw InputError(output.string(), "", "is one of the parts; give another output file");
    }
  }
  checkDiskSpace(output, largestFileBytes(first.format, first.part.fullWidth, first.part.fullHeight,
                                          first.depth));
}

// The merged picture's rows as they go to the file, in the format of the parts.
class MergedRows {
 public:
  MergedRows(const std::filesystem::path& output, const PartFile& first) {
    const PicturePart whole = PicturePart::whole(first.part.fullWidth, first.part.fullHeight);
    if (first.format == OutputFormat::Exr) {
      exr_ = std::make_unique<ExrBandWriter>(output, whole);
    } else {
      png_ = std::make_unique<PngBandWriter>(output, whole, first.depth);
    }
  }
  void write(const unsigned char* rows, int count) {
    if (exr_) {
      exr_->write(reinterpret_cast<const Rgba*>(rows), count);
    } else {
      png_->writeStored(rows, count);
    }
  }
  void commit() {
    if (exr_) {
      exr_->commit();
    } else {
      png_->commit();
    }
  }

 private:
  std::unique_ptr<ExrBandWriter> exr_;
  std::unique_ptr<PngBandWriter> png_;
};

}  // namespace

void mergeParts(const std::vector<std::filesystem::path>& paths,
                const std::filesystem::path& output, bool showProgress) {
  std::vector<PartFile> parts = readHeaders(paths);
  checkPartsCover(parts);
  checkOutput(output, parts);
  // Parts in the order the bands reach them.
  std::stable_sort(parts.begin(), parts.end(), [](const PartFile& a, const PartFile& b) {
    return a.part.rect.y < b.part.rect.y;
  });
  const PartFile& first = parts.front();
  const int width = first.part.fullWidth, height = first.part.fullHeight;
  const size_t pixel = pixelBytes(first), rowStride = pixel * size_t(width);
  const int bandRows = bandRowsFor(width);
  // Float pixels, whose bytes hold a PNG's samples just as well.
  std::vector<Rgba> band(size_t(std::min(bandRows, height)) * size_t(width));
  auto* bytes = reinterpret_cast<unsigned char*>(band.data());

  MergedRows merged(output, first);
  ProgressBar progress("merging", height, showProgress);
  std::vector<std::unique_ptr<PartReader>> open(parts.size());
  size_t opened = 0;
  for (int top = 0; top < height; top += bandRows) {
    throwIfStopRequested();
    const int bottom = int(std::min<long long>((long long)top + bandRows, height));
    for (; opened < parts.size() && parts[opened].part.rect.y < bottom; ++opened) {
      open[opened] = openPart(parts[opened].path);
      if (open[opened]->file().part.rect != parts[opened].part.rect ||
          open[opened]->file().part.fingerprint != parts[opened].part.fingerprint) {
        throw InputError(parts[opened].path.string(), "", "changed while it was merged");
      }
    }
    for (size_t i = 0; i < opened; ++i) {
      if (!open[i]) continue;
      const PixelRect& rect = parts[i].part.rect;
      const int from = std::max(top, rect.y);
      const int to = int(std::min<long long>(bottom, rect.bottom()));
      open[i]->read(to - from, bytes + size_t(from - top) * rowStride + size_t(rect.x) * pixel,
                    rowStride);
      if (to == rect.bottom()) {
        open[i]->finish();
        open[i].reset();
      }
    }
    merged.write(bytes, bottom - top);
    progress.advance(bottom - top);
  }
  throwIfStopRequested();
  merged.commit();
}

}  // namespace zelkan::host
