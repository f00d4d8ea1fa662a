#include "host/cli/RenderCommand.h"

#include "host/cli/DepthOption.h"
#include "host/cli/FrameFileName.h"
#include "host/cli/SizeArgument.h"
#include "host/core/InputError.h"
#include "host/image/ImageFiles.h"
#include "host/render/SceneRender.h"
#include "host/scene/SampleObject.h"
#include "host/scene/SceneFile.h"

namespace zelkan::host {
namespace {

std::string framesWrittenBefore(int first, int failed) {
  if (failed - 1 == first) return "frame " + std::to_string(first) + " before it was written";
  return "frames " + std::to_string(first) + " to " + std::to_string(failed - 1) +
         " before it were written";
}

// --save: the scene as rendered, written once every picture is, so that a failed or stopped
// render leaves none.
void saveWhenAsked(const Scene& loaded, const std::string& saveTo) {
  if (!saveTo.empty()) saveScene(loaded, saveTo);
}

}  // namespace

void RenderCommand::addTo(CLI::App& app, CLI::App*& sub) {
  sub = app.add_subcommand("render", "Render a scene's map on a sample object.");
  sub->add_option("scene", scene, "Scene file (JSON)")->required();
  sub->add_option("-o,--output", output, "Output image (.png or .exr)")->required();
  sub->add_option("--object", object, "Sample object, overriding the scene's")
      ->check(CLI::IsMember(sampleObjectNames()));
  sub->add_option("--size", size, "Picture size WxH, overriding the scene's");
  timeOption = sub->add_option("--time", time, "Frame to render (160 ticks each)");
  sub->add_option("--frames", frames, "Frames A..B, one numbered file each")->excludes(timeOption);
  sub->add_option("--aov", aov, "Output: color, mono, bump or normal")
      ->check(CLI::IsMember(aovNames()));
  addDepthOption(*sub, depth);
  sub->add_option("--save", saveTo,
                  "Also write the loaded scene to this file, once the render has succeeded");
}

void RenderCommand::run(const CommandContext& context) const {
  // Every argument is checked before anything is read or written.
  checkOutputPath(output);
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
  if (resized) {
    loaded.render.width = picture.width;
    loaded.render.height = picture.height;
  }
  if (timed) loaded.render.frame = frame;

  const Aov selected = *aovFromName(aov);
  const PngDepth pngDepth = depth == 16 ? PngDepth::Sixteen : PngDepth::Eight;
  if (!sequence) {
    const Image image =
        renderScene(loaded, loaded.render.time(), selected, context.tileOptions("rendering"));
    writeImage(image, output, pngDepth);
    saveWhenAsked(loaded, saveTo);
    return;
  }
  // Each frame's file is whole or absent: a failure keeps the frames finished before it.
  for (int f = range.first; f <= range.last; ++f) {
    const Image image =
        renderScene(loaded, f * kTicksPerFrame, selected, context.tileOptions("rendering"));
    try {
      writeImage(image, frameFileName(output, f), pngDepth);
    } catch (const InputError& e) {
      if (f == range.first) throw;
      throw InputError(e.file(), e.place(), e.rule() + "; " + framesWrittenBefore(range.first, f));
    }
  }
  saveWhenAsked(loaded, saveTo);
}

}  // namespace zelkan::host
