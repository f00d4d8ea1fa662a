#include "host/cli/RenderCommand.h"

#include "host/cli/FrameFileName.h"
#include "host/cli/FrameSequence.h"
#include "host/cli/RenderPart.h"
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
  sub->add_option("--size", size, "Picture size WxH, overriding the scene's");
  timeOption = sub->add_option("--time", time, "Frame to render, at the scene's frame rate");
  sub->add_option("--frames", frames,
                  "Frames A..B, one numbered file each; a frame like the one before is copied")
      ->excludes(timeOption);
  sub->add_option("--aov", aov, "Output: color, mono, bump or normal")
      ->check(CLI::IsMember(aovNames()));
  outputOptions.addTo(*sub);
  sub->add_option("--save", saveTo,
                  "Also write the loaded scene to this file, once the render has succeeded");
  part.addTo(*sub);
}

void RenderCommand::run(const CommandContext& context) const {
  // Every argument is checked before anything is read or written.
  checkOutputPath(output);
  const OutputSettings settings = outputOptions.settingsFor(output, part.given());
  const NormalMapStyle normalMap = outputOptions.normalMap(aov == "normal");
  if (!saveTo.empty()) checkWritablePath(saveTo);
  const bool resized = !size.empty(), sequence = !frames.empty(), timed = bool(*timeOption);
  const ImageSize picture = resized ? parseImageSize(size, "--size", false) : ImageSize();
  const FrameRange range = sequence ? parseFrameRange(frames, "--frames") : FrameRange();
  for (int f = range.first; sequence && f <= range.last; ++f) {
    checkOutputPath(frameFileName(output, f));
  }
  const double frame = timed ? checkedFrame(time, "--time") : 0.0;

  Scene loaded = loadScene(scene);
  if (!object.empty()) loaded.render.object = object;
  loaded.render.normalMap = normalMap;
  if (resized) {
    loaded.render.width = picture.width;
    loaded.render.height = picture.height;
  }
  if (timed) {
    frameTime(loaded.render.timing, frame, "--time");
    loaded.render.frame = frame;
  }

  const Aov selected = *aovFromName(aov);
  if (!sequence) {
    renderToFile(loaded, loaded.render.time(), selected, context.tileOptions("rendering"), part,
                 output, settings);
    saveWhenAsked(loaded, saveTo);
    return;
  }
  writeFrameSequence(loaded, range, output, [&](TimeValue t, const std::filesystem::path& file) {
    renderToFile(loaded, t, selected, context.tileOptions("rendering"), part, file, settings);
    return sceneValidity(loaded, t);
  });
  saveWhenAsked(loaded, saveTo);
}

}  // namespace zelkan::host
