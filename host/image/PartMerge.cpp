/*
 * Joins part files into one picture band by band, with buffers for two bands of rows. The headers
 * are read and checked against each other and against the output before the writer is made. After
 * that PartRows opens the parts as the bands reach them and lays their rows side by side in a
 * buffer, while a two-stage pipeline reads one band and writes another. The output is committed
 * only after the last band has passed through.
 */
#include "host/image/PartMerge.h"

#include <tbb/parallel_pipeline.h>

#include <algorithm>
#include <memory>

#include "host/core/InputError.h"
#include "host/core/StopRequest.h"
#include "host/image/DiskSpace.h"
#include "host/image/FormatLimits.h"
#include "host/image/PartCover.h"
#include "host/image/PictureWriter.h"
#include "host/render/BandedRender.h"
#include "host/render/ProgressBar.h"

namespace zelkan::host {
namespace {

// Each reader is destroyed at the end of its statement and only the header's facts are kept;
// PartRows opens the file again when its rows are due.
std::vector<PartFile> readHeaders(const std::vector<std::filesystem::path>& paths) {
  std::vector<PartFile> parts;
  for (const std::filesystem::path& path : paths) parts.push_back(openPart(path)->file());
  return parts;
}

void checkOutput(const std::filesystem::path& output, const std::vector<PartFile>& parts) {
  const PartFile& first = parts.front();
  if (outputFormatFor(output) != first.format) {
    throw InputError(output.string(), "",
                     std::string("the parts are ") + formatLimit(first.format).name +
                         " files: the output must be one too");
  }
  for (const PartFile& part : parts) {
    std::error_code error;
    // An output that does not exist yet gives false here, with the error ignored, and so passes.
    if (std::filesystem::equivalent(output, part.path, error)) {
      throw InputError(output.string(), "", "is one of the parts; give another output file");
    }
  }
  checkDiskSpace(output, largestFileBytes(first.format, first.part.fullWidth, first.part.fullHeight,
                                          first.output.pngDepth));
}

// The rows of the whole picture, read from the parts band after band from the top: a part is
// opened when the bands reach it and closed after its last row.
class PartRows {
 public:
  // The size comes from parts_, which is declared before open_ and so is initialised first; the
  // argument has been moved from by then.
  explicit PartRows(std::vector<PartFile> parts) : parts_(std::move(parts)), open_(parts_.size()) {
    // Sorted by top row, the parts a band has reached are the first opened_ entries, and read need
    // not look past them.
    std::stable_sort(parts_.begin(), parts_.end(), [](const PartFile& a, const PartFile& b) {
      return a.part.rect.y < b.part.rect.y;
    });
    pixel_ = pixelBytes(parts_.front());
    rowStride_ = pixel_ * size_t(parts_.front().part.fullWidth);
  }

  size_t rowStride() const { return rowStride_; }

  // Rows top to bottom - 1 of the picture into rows, rowStride() bytes a row; the rows above
  // have been read before.
  void read(int top, int bottom, unsigned char* rows) {
    for (; opened_ < parts_.size() && parts_[opened_].part.rect.y < bottom; ++opened_) {
      open_[opened_] = openPart(parts_[opened_].path);
      // The file was closed after its header was checked, so its place and fingerprint are
      // compared again before its rows go where the earlier header put them.
      const PicturePart& now = open_[opened_]->file().part;
      if (now.rect != parts_[opened_].part.rect ||
          now.fingerprint != parts_[opened_].part.fingerprint) {
        throw InputError(parts_[opened_].path.string(), "", "changed while it was merged");
      }
    }
    for (size_t i = 0; i < opened_; ++i) {
      if (!open_[i]) continue;
      const PixelRect& rect = parts_[i].part.rect;
      // The rows the part shares with this band. For a part of rows 100 to 300 and a band of 64 to
      // 128, from is 100 and to is 128: 28 rows, placed 36 rows down the buffer and rect.x pixels
      // in.
      const int from = std::max(top, rect.y);
      const int to = int(std::min<long long>(bottom, rect.bottom()));
      open_[i]->read(to - from, rows + size_t(from - top) * rowStride_ + size_t(rect.x) * pixel_,
                     rowStride_);
      if (to == rect.bottom()) {
        open_[i]->finish();
        open_[i].reset();
      }
    }
  }

 private:
  std::vector<PartFile> parts_;
  std::vector<std::unique_ptr<PartReader>> open_;
  size_t opened_ = 0;
  size_t pixel_ = 0, rowStride_ = 0;
};

}  // namespace

void mergeParts(const std::vector<std::filesystem::path>& paths,
                const std::filesystem::path& output, bool showProgress) {
  std::vector<PartFile> parts = readHeaders(paths);
  checkPartsCover(parts);
  checkOutput(output, parts);
  // A copy, because parts is moved into PartRows below while these values are still needed.
  const PartFile first = parts.front();
  const int height = first.part.fullHeight;
  const int bandRows = bandRowsFor(first.part.fullWidth);
  PartRows rows(std::move(parts));
  PictureWriter merged(output, PicturePart::whole(first.part.fullWidth, height), first.output);
  ProgressBar progress("merging", height, showProgress);
  // Two bands of float pixels, whose bytes hold a PNG's samples just as well: one is read while
  // the other is written.
  std::vector<Rgba> bands[2];
  for (auto& band : bands) band.resize(size_t(std::min(bandRows, height)) * first.part.fullWidth);
  const auto bytesOf = [&](int band) {
    return reinterpret_cast<unsigned char*>(bands[band % 2].data());
  };
  const auto bottomOf = [&](int band) {
    // The last band may be short: 1000 rows in bands of 300 end at 300, 600, 900 and 1000.
    return int(std::min<long long>((long long)(band + 1) * bandRows, height));
  };
  int next = 0;
  // At most two bands are in flight, so band k + 2 is read only once band k is written.
  tbb::parallel_pipeline(
      2, tbb::make_filter<void, int>(tbb::filter_mode::serial_in_order,
                                     [&](tbb::flow_control& control) {
                                       if ((long long)next * bandRows >= height) {
                                         // Ends the input; the value returned after it is ignored.
                                         control.stop();
                                         return 0;
                                       }
                                       // An exception thrown in a filter cancels the pipeline and
                                       // is rethrown to the caller of parallel_pipeline.
                                       throwIfStopRequested();
                                       rows.read(next * bandRows, bottomOf(next), bytesOf(next));
                                       return next++;
                                     }) &
             tbb::make_filter<int, void>(tbb::filter_mode::serial_in_order, [&](int band) {
               const int count = bottomOf(band) - band * bandRows;
               merged.writeStored(bytesOf(band), count);
               progress.advance(count);
             }));
  // Catches a stop requested after the last band was read, before the output is committed.
  throwIfStopRequested();
  merged.commit();
}

}  // namespace zelkan::host
