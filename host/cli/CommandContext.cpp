/*
 * Turns the options given before a subcommand into tile options, and holds the checks that refuse
 * an output path or a frame number before work starts. The checks pass silently and throw on
 * refusal.
 */
#include "host/cli/CommandContext.h"

#include <cmath>

#include "host/core/InputError.h"
#include "host/image/AtomicFile.h"
#include "host/image/ImageFiles.h"
#include "host/render/ProgressBar.h"

namespace zelkan::host {

TileRenderOptions CommandContext::tileOptions(const char* label) const {
  TileRenderOptions options;
  options.threads = threads;
  options.showProgress = !quiet && ProgressBar::stderrIsTerminal();
  options.label = label;
  return options;
}

void checkOutputPath(const std::filesystem::path& output) {
  // The format is not used here; the call is made for its refusal of an extension that cannot be
  // written.
  outputFormatFor(output);
  checkWritablePath(output);
}

void checkWritablePath(const std::filesystem::path& output) {
  const std::filesystem::path directory = output.parent_path();
  // With an error code the filesystem calls answer false instead of throwing, so failures end in
  // the InputError below. An empty directory means a bare file name, which goes to the current
  // folder and needs no test.
  std::error_code error;
  if (!directory.empty() && !std::filesystem::is_directory(directory, error)) {
    const bool exists = std::filesystem::exists(directory, error);
    throw InputError(output.string(), "",
                     "its directory " + directory.string() +
                         (exists ? " is not a directory" : " does not exist"));
  }
  replaceableTarget(output);
}

double checkedFrame(double frame, const std::string& option) {
  // NaN compares false with everything, so the range test alone would let it through.
  if (!std::isfinite(frame) || std::fabs(frame) > 1.0e6) {
    throw InputError("", option, "the frame must be a finite number within -1000000 to 1000000");
  }
  return frame;
}

}  // namespace zelkan::host
