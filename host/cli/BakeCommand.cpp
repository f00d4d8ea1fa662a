#include "host/cli/BakeCommand.h"

#include "host/cli/BakeOutput.h"
#include "host/cli/BakeSize.h"
#include "host/cli/FrameFileName.h"
#include "host/cli/FrameSequence.h"
#include "host/image/ImageFiles.h"
#include "host/render/BandedBake.h"
#include "host/render/SceneValidity.h"
#include "host/scene/SceneFile.h"

namespace zelkan::host {

void BakeCommand::addTo(CLI::App& app, CLI::App*& sub) {
  sub = app.add_subcommand("bake", "Bake a scene's map over UV channel 1 into a texture.");
  sub->add_option("scene", scene, "Scene file (JSON)")->required();
  sub->add_option("-o,--output", output, "Output texture (.png, .exr, .jpg or .jpeg)")->required();
  sub->add_option("--size", size, "Texture size N or WxH")->capture_default_str();
  sub->add_flag("--seamless", seamless, "Blend across the borders so the texture tiles");
  timeOption = sub->add_option("--time", time, "Frame to bake, at the scene's frame rate");
  sub->add_option("--frames", frames,
                  "Frames A..B, one numbered file each; a frame like the one before is copied")
      ->excludes(timeOption);
  sub->add_option("--aov", aov, "Output: color, mono, bump or normal")
      ->check(CLI::IsMember(aovNames()));
  outputOptions.addTo(*sub);
  part.addTo(*sub);
}

void BakeCommand::run(const CommandContext& context) const {
  checkOutputPath(output);
  const OutputSettings stored = outputOptions.settingsFor(output, part.given());
  const NormalMapStyle normalMap = outputOptions.normalMap(aov == "normal");
  const bool sequence = !frames.empty();
  const FrameRange range = sequence ? parseFrameRange(frames, "--frames") : FrameRange();
  for (int f = range.first; sequence && f <= range.last; ++f) {
    checkOutputPath(frameFileName(output, f));
  }
  const ImageSize s = parseBakeSize(size, outputFormatFor(output));
  BakeTarget target = bakeTargetFor(output, stored, s, part.rectOf(s));
  Scene loaded = loadScene(scene);
  BakeSettings settings;
  settings.width = s.width;
  settings.height = s.height;
  settings.filtering = loaded.render.filtering;
  settings.time = *timeOption
                      ? frameTime(loaded.render.timing, checkedFrame(time, "--time"), "--time")
                      : loaded.render.time();
  settings.aov = *aovFromName(aov);
  settings.normalMap = normalMap;
  settings.seamless = seamless;
  if (!sequence) {
    if (part.given()) target.part.fingerprint = bakeFingerprint(loaded, settings, target);
    bakeToFile(loaded, settings, context.tileOptions("baking"), target);
    return;
  }
  writeFrameSequence(loaded, range, output, [&](TimeValue t, const std::filesystem::path& file) {
    BakeSettings frame = settings;
    frame.time = t;
    BakeTarget frameTarget = bakeTargetFor(file.string(), stored, s, part.rectOf(s));
    if (part.given()) frameTarget.part.fingerprint = bakeFingerprint(loaded, frame, frameTarget);
    bakeToFile(loaded, frame, context.tileOptions("baking"), frameTarget);
    return mapTreeValidity(loaded, t);
  });
}

}  // namespace zelkan::host
