/*
 * Renders one scene, either at a single time or over a range of frames, and writes a file for each
 * requested output. Arguments that can be judged alone are checked first; then the scene is
 * loaded, the options are laid over its render settings, and renderToFiles does the work, directly
 * or once for each frame that writeFrameSequence asks for. addTo has to run before run, because it
 * sets the option pointers that tell whether --time and --samples were given.
 */
#include "host/cli/RenderCommand.h"

#include "host/cli/AovFiles.h"
#include "host/cli/FrameFileName.h"
#include "host/cli/FrameSequence.h"
#include "host/cli/RenderPart.h"
#include "host/cli/SamplesOption.h"
#include "host/cli/SizeArgument.h"
#include "host/core/InputError.h"
#include "host/image/ImageFiles.h"
#include "host/render/SceneRender.h"
#include "host/render/SceneValidity.h"
#include "host/scene/SampleObject.h"
#include "host/scene/SceneFile.h"

namespace zelkan::host {
namespace {

// --save: the scene as rendered, written once every picture is, so that a failed or stopped
// render leaves none.
void saveWhenAsked(const Scene& loaded, const std::string& saveTo) {
  if (!saveTo.empty()) saveScene(loaded, saveTo);
}

}  // namespace

void RenderCommand::addTo(CLI::App& app, CLI::App*& sub) {
  sub = app.add_subcommand("render", "Render a scene's map on a sample object.");
  sub->add_option("scene", scene, "Scene file (JSON)")->required();
  sub->add_option("-o,--output", output, "Output image (.png, .exr, .jpg or .jpeg)")->required();
  sub->add_option("--object", object, "Sample object, overriding the scene's")
      ->check(CLI::IsMember(sampleObjectNames()));
  sub->add_option("--size", size, "Picture size WxH or N (square), overriding the scene's");
  // The option is kept because time alone cannot show whether it was given: 0 is both its initial
  // value and a frame one may ask for.
  timeOption = sub->add_option("--time", time, "Frame to render, at the scene's frame rate");
  sub->add_option("--frames", frames,
                  "Frames A..B, one numbered file each; a frame like the one before is copied")
      ->excludes(timeOption);
  addAovOption(*sub, aovs);
  samplesOption = addSamplesOption(*sub, samples, "Samples per pixel, overriding the scene's (4)");
  sub->add_option("--shade", shade, "Shading, overriding the scene's (lit): flat or lit")
      ->check(CLI::IsMember(shadingNames()));
  outputOptions.addTo(*sub);
  sub->add_option("--save", saveTo,
                  "Also write the loaded scene to this file, once the render has succeeded");
  part.addTo(*sub);
  sceneOverrides.addTo(*sub);
}

void RenderCommand::run(const CommandContext& context) const {
  // Every argument is checked before anything is read or written.
  const PassOutputs outputs = aovsFromNames(aovs, "--aov");
  const std::vector<std::filesystem::path> files = aovFiles(output, outputs);
  for (const std::filesystem::path& file : files) checkOutputPath(file);
  const OutputSettings settings = outputOptions.settingsFor(output, part.given());
  const NormalMapStyle normalMap = outputOptions.normalMap(writesNormals(outputs));
  if (!saveTo.empty()) checkWritablePath(saveTo);
  const bool resized = !size.empty(), sequence = !frames.empty(), timed = bool(*timeOption);
  const ImageSize picture = resized ? parseImageSize(size, "--size", true) : ImageSize();
  const FrameRange range = sequence ? parseFrameRange(frames, "--frames") : FrameRange();
  // A sequence writes to numbered names and not to the plain ones checked above, so each of them
  // is tested before the first frame is rendered. Without --frames the loop does not run.
  for (int f = range.first; sequence && f <= range.last; ++f) {
    for (const std::filesystem::path& file : files) checkOutputPath(frameFileName(file, f));
  }
  const double frame = timed ? checkedFrame(time, "--time") : 0.0;

  // The --set overrides take effect during loading and the dedicated options after it, so --size
  // 64 wins over a width given by --set.
  Scene loaded = loadScene(scene, sceneOverrides.overrides());
  if (!object.empty()) loaded.render.object = object;
  loaded.render.normalMap = normalMap;
  if (resized) {
    loaded.render.width = picture.width;
    loaded.render.height = picture.height;
  }
  if (timed) {
    // Called only for its check of the frame against the scene's timing, which is not known until
    // the scene is loaded; the resulting time is not used.
    frameTime(loaded.render.timing, frame, "--time");
    loaded.render.frame = frame;
  }
  if (*samplesOption) loaded.render.samples = samples;
  // The dereference relies on the membership check in addTo, which admits only the names of
  // shadingNames.
  if (!shade.empty()) loaded.render.shading = *shadingFromName(shade);

  if (!sequence) {
    // The time comes from the render settings, so it already reflects a --time stored above.
    renderToFiles(loaded, loaded.render.time(), outputs, context.tileOptions("rendering"), part,
                  files, settings);
    saveWhenAsked(loaded, saveTo);
    return;
  }
  // The callback renders one frame and returns how long the scene stays the same around t, which
  // lets the sequence copy a file for a following frame instead of rendering it again.
  writeFrameSequence(loaded, range, files, [&](TimeValue t, const FrameFiles& frameFiles) {
    renderToFiles(loaded, t, outputs, context.tileOptions("rendering"), part, frameFiles, settings);
    return sceneValidity(loaded, t);
  });
  saveWhenAsked(loaded, saveTo);
}

}  // namespace zelkan::host
