/*
 * Builds the target of one output file, and the fingerprint by which parts of one texture are
 * matched. The fingerprint starts empty, since it depends on the scene and the final settings,
 * which bakeTargetFor does not get.
 */
#include "host/cli/BakeOutput.h"

#include "host/cli/PartFingerprint.h"
#include "host/image/DiskSpace.h"
#include "host/image/FormatLimits.h"

namespace zelkan::host {

BakeTarget bakeTargetFor(const std::string& output, const OutputSettings& settings, ImageSize size,
                         const PixelRect& rect, Aov aov) {
  BakeTarget target;
  target.aov = aov;
  target.path = output;
  target.output = settings;
  target.part = {size.width, size.height, rect, ""};
  // Room is asked for rect alone, not the whole texture: a 1024x64 part of a 1024x1024 texture is
  // checked as 1024x64.
  checkDiskSpace(output, largestFileBytes(outputFormatFor(output), rect.width, rect.height,
                                          settings.pngDepth));
  return target;
}

std::string bakeFingerprint(const Scene& scene, const BakeSettings& settings,
                            const BakeTarget& target) {
  // A new setting that changes the result must be added to this text, or parts baked with
  // different values of it would match.
  return partFingerprint(
      scene, "bake " + std::to_string(settings.width) + "x" + std::to_string(settings.height) +
                 " filtering " + std::to_string(settings.filtering) + " time " +
                 std::to_string(settings.time) + " aov " + aovName(target.aov) + " seamless " +
                 std::to_string(settings.seamless) + " samples " +
                 std::to_string(settings.samples) + normalMapDescription(settings.normalMap) +
                 " output " + outputDescription(target.path, target.output));
}

}  // namespace zelkan::host
