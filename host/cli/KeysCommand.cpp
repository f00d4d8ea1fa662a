/*
 * Opens the scene's gradient map in a material editor, captures the key editor control from its
 * rollout and saves the capture as an 8-bit PNG. The output name is checked before the scene is
 * loaded, and the map's class before any editor is opened. The captured bytes are then converted
 * to the float image that writeImage takes.
 */
#include "host/cli/KeysCommand.h"

#include <cstddef>

#include "host/core/InputError.h"
#include "host/image/ImageFiles.h"
#include "host/scene/SceneFile.h"
#include "maps/gradient/GradientParams.h"
#include "maps/gradient/GradientPicture.h"
#include "maps/gradient/ZelkanGradientClassDesc.h"
#include "resources/GradientDialog.h"
#include "sdk/CoreInterface.h"
#include "sdk/MaterialEditor.h"
#include "sdk/ParamMap2.h"
#include "sdk/Texmap.h"
#include "sdk/Window.h"

namespace zelkan::host {
namespace {

// The bytes are RGBA rows from the top of the image with no padding between them, so one running
// index serves the whole picture. Every pixel is assigned, which is why the image can start out
// unset. A byte of 255 becomes 1.0.
Image imageOf(const gradientmap::ControlPicture& picture) {
  Image image(picture.width, picture.height, Image::Unset{});
  std::size_t byte = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x, byte += 4) {
      image.at(x, y) = {picture.rgba[byte] / 255.0f, picture.rgba[byte + 1] / 255.0f,
                        picture.rgba[byte + 2] / 255.0f, picture.rgba[byte + 3] / 255.0f};
    }
  }
  return image;
}

// The time is set and the map updated to it before the editor opens, so the rollout shows the map
// at t. The picture has to be taken before Close, while the control still belongs to an open
// editor.
gradientmap::ControlPicture keyEditorPicture(Texmap& map, TimeValue t) {
  GetCOREInterface()->SetTime(t);
  Interval valid = FOREVER;
  map.Update(t, valid);
  InstallParamMapUI();
  MaterialEditor editor;
  editor.Edit(&map);
  HWND rollout = editor.FindRollout(gradientmap::kGradientDialog);
  HWND control = rollout != nullptr ? GetDlgItem(rollout, kGradientEditorControl) : nullptr;
  gradientmap::ControlPicture picture = gradientmap::gradientControlPicture(control);
  editor.Close();
  return picture;
}

}  // namespace

void KeysCommand::addTo(CLI::App& app, CLI::App*& sub) {
  sub = app.add_subcommand("keys", "Save the gradient map's key editor control as a picture.");
  sub->add_option("scene", scene, "Scene file (JSON) whose map is a gradient map")->required();
  sub->add_option("-o,--output", output, "Output image (.png)")->required();
  sceneOverrides.addTo(*sub);
}

void KeysCommand::run(const CommandContext&) const {
  checkOutputPath(output);
  if (outputFormatFor(output) != OutputFormat::Png) {
    throw InputError(output, "", "the key editor picture is written as PNG; end the name in .png");
  }
  const Scene loaded = loadScene(scene, sceneOverrides.overrides());
  Texmap* map = loaded.map();
  // The null test comes first because ClassID is called on the map itself.
  if (map == nullptr || map->ClassID() != ZelkanGradientClassDesc::kClassID) {
    throw InputError(scene, "$.map",
                     "the scene's map is not a gradient map (class \"ZelkanGradient\")");
  }
  const gradientmap::ControlPicture picture = keyEditorPicture(*map, loaded.render.time());
  // A capture without width or height means that no control was found to draw, so it is refused
  // before an image is made of it.
  if (picture.width <= 0 || picture.height <= 0) {
    throw InputError(scene, "$.map", "the gradient map's rollout shows no key editor control");
  }
  writeImage(imageOf(picture), output, PngDepth::Eight);
}

}  // namespace zelkan::host
