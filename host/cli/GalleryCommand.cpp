/*
 * Renders each scene file of a directory to its own PNG and then places the pictures that
 * succeeded on one captioned contact sheet. The run parses its arguments and loads the caption
 * font first, then takes the scenes one at a time in sorted order. Two lists carry the results
 * through the loop: finished pictures with their captions, and the file names of scenes that
 * failed. A failing scene does not end the loop, but a stop request does, and then no sheet is
 * written. Failures become a single error after the sheet is on disk.
 */
#include "host/cli/GalleryCommand.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "host/cli/FrameSequence.h"
#include "host/cli/SizeArgument.h"
#include "host/core/InputError.h"
#include "host/core/PrintableText.h"
#include "host/core/StopRequest.h"
#include "host/gallery/ContactSheet.h"
#include "host/gallery/FrameStrip.h"
#include "host/image/ImageFiles.h"
#include "host/render/SceneRender.h"
#include "host/scene/NearestNames.h"
#include "host/scene/SceneFile.h"

namespace zelkan::host {
namespace {

constexpr int kCaptionPixels = 15;

std::vector<std::filesystem::path> sceneFiles(const std::filesystem::path& directory) {
  std::error_code error;
  // With the error_code overload a path that does not exist or cannot be examined simply counts as
  // no directory, so the user gets the InputError and not a filesystem_error.
  if (!std::filesystem::is_directory(directory, error)) {
    throw InputError(directory.string(), "", "is not a directory of example scenes");
  }
  std::vector<std::filesystem::path> scenes;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    if (entry.path().extension() == ".json" && !entry.is_directory())
      scenes.push_back(entry.path());
  }
  // directory_iterator promises no order; sorting fixes the order of rendering, of the messages
  // and of the pictures on the sheet.
  std::sort(scenes.begin(), scenes.end());
  if (scenes.empty()) throw InputError(directory.string(), "", "holds no scene files (*.json)");
  return scenes;
}

// The frames of a strip of scene, each time checked.
std::vector<StripFrame> stripFrames(const Scene& scene, const FrameRange& range, int step) {
  std::vector<StripFrame> frames;
  // The last frame is included only when the step lands on it: 0 to 10 with a step of 4 gives
  // frames 0, 4 and 8.
  for (int f = range.first; f <= range.last; f += step) {
    frames.push_back({f, frameTime(scene.render.timing, f, "--frames")});
  }
  return frames;
}

}  // namespace

void GalleryCommand::addTo(CLI::App& app, CLI::App*& sub) {
  sub = app.add_subcommand("gallery", "Render every example scene and a captioned contact sheet.");
  sub->add_option("--out", out, "Directory for the pictures and gallery.png")->required();
  sub->add_option("--examples", examples, "Directory of example scenes")
      ->default_str(ZELKAN_EXAMPLES_DIR);
  sub->add_option("--size", size, "Size of every picture, WxH or N (default: each scene's own)");
  CLI::Option* framesOption =
      sub->add_option("--frames", frames, "Frames A..B: a strip of frames for each scene");
  // The lower bound of 1 matters to stripFrames, whose loop would never get past its first frame
  // with a step of 0.
  sub->add_option("--step", step, "With --frames, every N-th frame")
      ->check(CLI::Range(1, 1000000))
      ->needs(framesOption)
      ->capture_default_str();
  sceneOverrides.addTo(*sub);
}

void GalleryCommand::run(const CommandContext& context) const {
  const bool resized = !size.empty(), strips = !frames.empty();
  const ImageSize cell = resized ? parseImageSize(size, "--size", true) : ImageSize();
  const FrameRange range = strips ? parseFrameRange(frames, "--frames") : FrameRange();
  const std::vector<SceneOverride> overrides = sceneOverrides.overrides();
  // default_str only sets the text shown in the help, so examples stays empty when the option is
  // not given and the built-in directory is chosen here.
  const std::vector<std::filesystem::path> scenes =
      sceneFiles(examples.empty() ? std::filesystem::path(ZELKAN_EXAMPLES_DIR)
                                  : std::filesystem::path(examples));
  std::error_code error;
  std::filesystem::create_directories(out, error);
  if (!std::filesystem::is_directory(out, error)) {
    throw InputError(out, "", "cannot be made a directory: " + error.message());
  }
  const CaptionFont font(kCaptionFontPath, kCaptionPixels);
  std::vector<CaptionedImage> pictures;
  std::vector<std::string> failed;
  for (const std::filesystem::path& path : scenes) {
    const std::string name = path.stem().string();
    // A scene that cannot be loaded or rendered is reported and left out; the others still
    // make their pictures and the sheet.
    try {
      Scene scene = loadScene(path, overrides);
      // Applied after loading, so --size wins over both the size in the file and one given by
      // --set.
      if (resized) {
        scene.render.width = cell.width;
        scene.render.height = cell.height;
      }
      Image image = strips ? frameStrip(scene, stripFrames(scene, range, step), font,
                                        context.tileOptions("gallery"))
                           : renderScene(scene, scene.render.time(), Aov::Color,
                                         context.tileOptions("gallery"));
      writeImage(image, std::filesystem::path(out) / (name + ".png"), PngDepth::Eight);
      if (!context.quiet) context.out << "rendered " << printableText(name) << "\n";
      // The image is moved away here, so this has to follow writeImage, which still needs the
      // pixels.
      pictures.push_back({name, std::move(image)});
    } catch (const Interrupted&) {
      throw;
    } catch (const InputError& e) {
      context.err << "zelkan: error: " << e.what() << "\n";
      failed.push_back(path.filename().string());
    } catch (const std::exception& e) {
      context.err << "zelkan: error: " << printableText(path.string()) << ": "
                  << printableText(e.what()) << "\n";
      failed.push_back(path.filename().string());
    }
  }
  // When every scene failed there is nothing to lay out, and the command goes straight to the
  // error below.
  if (!pictures.empty()) {
    const std::filesystem::path sheet = std::filesystem::path(out) / "gallery.png";
    // The last argument is 1 for strips, giving each strip a row of its own, and 0 for single
    // pictures.
    writeImage(contactSheet(pictures, font, strips ? 1 : 0), sheet, PngDepth::Eight);
    context.out << "wrote " << printableText(sheet.string()) << "\n";
  }
  // Thrown only now, so the pictures and the sheet of the good scenes are kept. With 2 failures
  // among 5 scenes the message begins "2 of 5 scenes failed: ".
  if (!failed.empty()) {
    throw InputError("", "gallery",
                     std::to_string(failed.size()) + " of " + std::to_string(scenes.size()) +
                         " scenes failed: " + joinNames(failed));
  }
}

}  // namespace zelkan::host
