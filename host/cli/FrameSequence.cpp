/*
 * Writes a numbered run of frames, making only those that differ from the frame before and copying
 * the rest. All frame times are converted first, so a frame out of range stops the run before any
 * file exists. The interval returned by writeFrame is then carried from frame to frame to choose
 * between copying and a new call.
 */
#include "host/cli/FrameSequence.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/cli/FrameFileName.h"
#include "host/core/InputError.h"
#include "host/core/RegularFile.h"
#include "host/image/AtomicFile.h"

namespace zelkan::host {
namespace {

// Needs failed to be greater than first. With first 1, a failure at 2 names frame 1, and a failure
// at 5 names frames 1 to 4.
std::string framesWrittenBefore(int first, int failed) {
  if (failed - 1 == first) return "frame " + std::to_string(first) + " before it was written";
  return "frames " + std::to_string(first) + " to " + std::to_string(failed - 1) +
         " before it were written";
}

// Writes the bytes of from to to, whole or not at all.
void copyFrameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  const RegularFile in(from, "a frame just written");
  AtomicFile out(to);
  char chunk[65536];
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, in.stream())) > 0;) {
    if (std::fwrite(chunk, 1, got, out.stream()) != got) {
      throw InputError(to.string(), "", std::string("cannot write: ") + std::strerror(errno));
    }
  }
  // fread returns 0 both at the end of the file and on an error, so the two are told apart here,
  // before commit puts a short copy in place.
  if (std::ferror(in.stream())) {
    throw InputError(from.string(), "", std::string("cannot read: ") + std::strerror(errno));
  }
  out.commit();
}

// The files of frame f of the outputs.
FrameFiles frameFiles(const std::vector<std::filesystem::path>& outputs, int frame) {
  FrameFiles files;
  for (const std::filesystem::path& output : outputs) files.push_back(frameFileName(output, frame));
  return files;
}

}  // namespace

TimeValue frameTime(const FrameTiming& timing, double frame, const std::string& option) {
  const std::optional<TimeValue> t = timing.tickOf(frame);
  if (!t) throw InputError("", option, timing.beyondRule(frame));
  return *t;
}

void writeFrameSequence(
    const Scene& scene, const FrameRange& range, const std::vector<std::filesystem::path>& outputs,
    const std::function<Interval(TimeValue t, const FrameFiles& files)>& writeFrame) {
  std::vector<TimeValue> times;
  for (int f = range.first; f <= range.last; ++f) {
    times.push_back(frameTime(scene.render.timing, f, "--frames"));
  }
  // NEVER contains no time, so the first frame is made, not copied, and a copied frame has a
  // predecessor within the range.
  Interval unchanged = NEVER;
  for (int f = range.first; f <= range.last; ++f) {
    // times starts at range.first: for frames 10 to 20, frame 12 is times[2].
    const TimeValue t = times[size_t(f - range.first)];
    const FrameFiles files = frameFiles(outputs, f);
    try {
      if (unchanged.InInterval(t)) {
        // The source may itself be a copy. The interval is left as it is, so a long still stretch
        // is copied frame by frame from a single bake.
        const FrameFiles before = frameFiles(outputs, f - 1);
        for (size_t k = 0; k < files.size(); ++k) copyFrameFile(before[k], files[k]);
        continue;
      }
      unchanged = writeFrame(t, files);
    } catch (const InputError& e) {
      // Nothing was finished before the first frame, so its error passes unchanged. Later ones
      // keep their file and place and gain the list of finished frames; exceptions other than
      // InputError pass through untouched.
      if (f == range.first) throw;
      throw InputError(e.file(), e.place(), e.rule() + "; " + framesWrittenBefore(range.first, f));
    }
  }
}

}  // namespace zelkan::host
