/*
 * Declares the options of the bake subcommand and turns the parsed values into one bake, or into a
 * bake per frame that needs one. addTo must come before run, which reads timeOption, set there, to
 * tell a given --time from none. run settles paths, encoding, size and targets from the options
 * before it loads the scene, so a bad option fails without the cost of that load. After it, the
 * settings go either to a single bakeToFiles or into a callback that writeFrameSequence calls for
 * the frames it cannot copy.
 */
#include "host/cli/BakeCommand.h"

#include "host/cli/AovFiles.h"
#include "host/cli/BakeOutput.h"
#include "host/cli/BakeSize.h"
#include "host/cli/FrameFileName.h"
#include "host/cli/FrameSequence.h"
#include "host/cli/SamplesOption.h"
#include "host/image/ImageFiles.h"
#include "host/render/BandedBake.h"
#include "host/render/SceneValidity.h"
#include "host/scene/SceneFile.h"

namespace zelkan::host {
namespace {

// The targets of one bake: a file for each output.
std::vector<BakeTarget> bakeTargetsFor(const std::vector<std::filesystem::path>& files,
                                       const PassOutputs& outputs,
                                       const OutputSettings& stored, ImageSize size,
                                       const PixelRect& rect) {
  // files[k] is paired with outputs[k], so both lists must have the same length and order.
  std::vector<BakeTarget> targets;
  for (size_t k = 0; k < files.size(); ++k) {
    targets.push_back(bakeTargetFor(files[k].string(), stored, size, rect, outputs[k]));
  }
  return targets;
}

// Fills in the fingerprint that bakeTargetFor leaves empty. Call it once the settings are final,
// as the time, the samples and the rest go into the fingerprint.
void fingerprintParts(std::vector<BakeTarget>& targets, const Scene& scene,
                      const BakeSettings& settings) {
  for (BakeTarget& target : targets)
    target.part.fingerprint = bakeFingerprint(scene, settings, target);
}

}  // namespace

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
  addAovOption(*sub, aovs);
  addSamplesOption(*sub, samples, "Samples per texel, to supersample maps that do not filter")
      ->capture_default_str();
  outputOptions.addTo(*sub);
  part.addTo(*sub);
  sceneOverrides.addTo(*sub);
}

void BakeCommand::run(const CommandContext& context) const {
  const PassOutputs outputs = aovsFromNames(aovs, "--aov");
  const std::vector<std::filesystem::path> files = aovFiles(output, outputs);
  for (const std::filesystem::path& file : files) checkOutputPath(file);
  const OutputSettings stored = outputOptions.settingsFor(output, part.given());
  const NormalMapStyle normalMap = outputOptions.normalMap(writesNormals(outputs));
  const bool sequence = !frames.empty();
  const FrameRange range = sequence ? parseFrameRange(frames, "--frames") : FrameRange();
  // A sequence writes numbered files, so their names are checked as well: out.png with frames 1 to
  // 3 checks out.0001.png to out.0003.png. For a single bake the loop ends at once, whatever range
  // holds.
  for (int f = range.first; sequence && f <= range.last; ++f) {
    for (const std::filesystem::path& file : files) checkOutputPath(frameFileName(file, f));
  }
  const ImageSize s = parseBakeSize(size, outputFormatFor(output));
  // A sequence builds its own targets for each frame; making these here still runs the disk-space
  // check of bakeTargetFor before the scene is loaded.
  std::vector<BakeTarget> targets = bakeTargetsFor(files, outputs, stored, s, part.rectOf(s));
  Scene loaded = loadScene(scene, sceneOverrides.overrides());
  BakeSettings settings;
  settings.width = s.width;
  settings.height = s.height;
  settings.filtering = loaded.render.filtering;
  // The option tests true when it was given, so --time 0 bakes frame 0 while leaving it out bakes
  // at the scene's own time.
  settings.time = *timeOption
                      ? frameTime(loaded.render.timing, checkedFrame(time, "--time"), "--time")
                      : loaded.render.time();
  settings.normalMap = normalMap;
  settings.seamless = seamless;
  settings.samples = samples;
  if (!sequence) {
    if (part.given()) fingerprintParts(targets, loaded, settings);
    bakeToFiles(loaded, settings, context.tileOptions("baking"), targets);
    return;
  }
  writeFrameSequence(loaded, range, files, [&](TimeValue t, const FrameFiles& frameFiles) {
    // Frames differ only in their time, so each call changes a copy and leaves the shared settings
    // alone. The interval returned tells writeFrameSequence which following frames may be copied
    // from this one.
    BakeSettings frame = settings;
    frame.time = t;
    std::vector<BakeTarget> frameTargets =
        bakeTargetsFor(frameFiles, outputs, stored, s, part.rectOf(s));
    if (part.given()) fingerprintParts(frameTargets, loaded, frame);
    bakeToFiles(loaded, frame, context.tileOptions("baking"), frameTargets);
    return mapTreeValidity(loaded, t);
  });
}

}  // namespace zelkan::host
