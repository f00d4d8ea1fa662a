/*
 * Turns the render member of a scene into RenderSettings and back. Reading starts from the default
 * settings, refuses unknown members, then overwrites a setting for each member present, handing
 * nested objects to the helpers with the JSON path grown by one step so that an error names the
 * exact spot. Refusals go through in.fail, which must not return, since the code after it relies
 * on the check having passed. A new member needs a place in the allowed names, the reader and the
 * writer.
 */
#include "host/scene/RenderSettingsJson.h"

#include <algorithm>
#include <cmath>

#include "host/cli/SizeArgument.h"
#include "host/core/InputError.h"
#include "host/render/PixelSamples.h"
#include "host/scene/NearestNames.h"
#include "host/scene/SampleObject.h"

namespace zelkan::host {
namespace {

constexpr double kMaxFrame = 1.0e6;
constexpr double kMaxCoordinate = 1.0e6;

// Both forms end in parseImageSize, so text and array obey the same limits: [640, 480] becomes
// "640x480" before it is parsed. An InputError from there is raised again through in.fail with its
// rule alone, under this value's JSON path.
ImageSize readSize(const Json& value, const std::string& path, const JsonInput& in) {
  if (value.is_string()) {
    try {
      return parseImageSize(value.get<std::string>(), path, false);
    } catch (const InputError& e) {
      in.fail(path, e.rule());
    }
  }
  if (!value.is_array() || value.size() != 2) in.fail(path, "must be [width, height] or \"WxH\"");
  const int width = in.integer(value[0], elementPath(path, 0));
  const int height = in.integer(value[1], elementPath(path, 1));
  try {
    return parseImageSize(std::to_string(width) + "x" + std::to_string(height), path, false);
  } catch (const InputError& e) {
    in.fail(path, e.rule());
  }
}

// in.point runs first, as the indexing below relies on the value having three elements. The loop
// then holds each component within kMaxCoordinate and names the one at fault, such as element 2
// for z.
Point3 readCoordinates(const Json& value, const std::string& path, const JsonInput& in) {
  const Point3 p = in.point(value, path);
  for (int i = 0; i < 3; ++i) {
    in.numberIn(value[size_t(i)], elementPath(path, size_t(i)), -kMaxCoordinate, kMaxCoordinate);
  }
  return p;
}

CameraSettings readCamera(const Json& value, const std::string& path, const JsonInput& in) {
  in.requireObject(value, path);
  in.allowOnly(value, path, {"position", "target", "up", "fov"});
  CameraSettings camera;
  if (value.contains("position")) {
    camera.position = readCoordinates(value["position"], memberPath(path, "position"), in);
  }
  if (value.contains("target")) {
    camera.target = readCoordinates(value["target"], memberPath(path, "target"), in);
  }
  if (value.contains("up")) camera.up = readCoordinates(value["up"], memberPath(path, "up"), in);
  if (value.contains("fov")) {
    camera.fieldOfView = float(in.numberIn(value["fov"], memberPath(path, "fov"), 1.0, 170.0));
  }
  // The checks run on the finished camera, defaults included, because a member given alone can
  // clash with a default: position [0, 0, 5] by itself looks straight down at the default target,
  // parallel to the default up, and is refused. Coinciding points are ruled out before the view is
  // normalised, which needs a length above zero.
  const Point3 view = camera.target - camera.position;
  if (view.LengthSquared() == 0.0f) in.fail(path, "the position and target are the same point");
  // With both vectors at unit length the cross product's length is the sine of their angle, so
  // 1e-4 refuses views within about 0.006 degrees of up or its opposite.
  if (CrossProd(Normalize(view), Normalize(camera.up)).Length() < 1e-4f) {
    in.fail(memberPath(path, "up"), "must not be parallel to the view");
  }
  return camera;
}

NodePlacement readPlacement(const Json& value, const std::string& path, const JsonInput& in) {
  in.requireObject(value, path);
  in.allowOnly(value, path, {"position", "rotation", "scale"});
  NodePlacement placement;
  if (value.contains("position")) {
    placement.position = readCoordinates(value["position"], memberPath(path, "position"), in);
  }
  if (value.contains("rotation")) {
    placement.rotationDegrees =
        readCoordinates(value["rotation"], memberPath(path, "rotation"), in);
  }
  if (value.contains("scale")) {
    const std::string scalePath = memberPath(path, "scale");
    placement.scale = readCoordinates(value["scale"], scalePath, in);
    for (int i = 0; i < 3; ++i) {
      // A zero factor would flatten the object and leave the node transform without an inverse.
      // The test is on the magnitude, so negative factors, which mirror, are accepted.
      if (std::fabs(placement.scale[i]) < 1e-6f) {
        in.fail(elementPath(scalePath, size_t(i)), "a scale must not be (nearly) zero");
      }
    }
  }
  return placement;
}

DirectionalLight readLight(const Json& value, const std::string& path, const JsonInput& in) {
  in.requireObject(value, path);
  in.allowOnly(value, path, {"direction", "color"});
  // Repeats the default light of RenderSettings, so that a light giving only its color keeps the
  // default direction. Change the two together.
  DirectionalLight light{{-0.4f, -1.0f, 0.8f}, {1.0f, 1.0f, 1.0f}};
  if (value.contains("direction")) {
    const std::string directionPath = memberPath(path, "direction");
    light.towardsLight = readCoordinates(value["direction"], directionPath, in);
    if (light.towardsLight.LengthSquared() == 0.0f) in.fail(directionPath, "must not be zero");
  }
  if (value.contains("color")) {
    const AColor c = in.color(value["color"], memberPath(path, "color"), false);
    light.color = Color(c.r, c.g, c.b);
  }
  return light;
}

FrameTiming readFrameTiming(const Json& render, const std::string& path, const JsonInput& in) {
  FrameTiming timing;
  if (render.contains("frameRate")) {
    timing.frameRate = in.numberIn(render["frameRate"], memberPath(path, "frameRate"),
                                   kMinFrameRate, kMaxFrameRate);
  }
  if (render.contains("frameZeroTick")) {
    const std::string zeroPath = memberPath(path, "frameZeroTick");
    // The range is checked before the value is read as an integer, so a number far too large is
    // refused for its range.
    in.numberIn(render["frameZeroTick"], zeroPath, -kMaxFrameZeroTicks, kMaxFrameZeroTicks);
    timing.frameZeroTick = in.integer(render["frameZeroTick"], zeroPath);
  }
  return timing;
}

}  // namespace

RenderSettings readRenderSettings(const Json& value, const std::string& path, const JsonInput& in) {
  in.requireObject(value, path);
  in.allowOnly(value, path,
               {"size", "object", "node", "placement", "camera", "light", "frameRate",
                "frameZeroTick", "frame", "filtering", "samples", "shade"});
  RenderSettings settings;
  if (value.contains("size")) {
    const ImageSize size = readSize(value["size"], memberPath(path, "size"), in);
    settings.width = size.width;
    settings.height = size.height;
  }
  if (value.contains("object")) {
    const std::string objectPath = memberPath(path, "object");
    settings.object = in.text(value["object"], objectPath);
    const auto& names = sampleObjectNames();
    if (std::find(names.begin(), names.end(), settings.object) == names.end()) {
      in.fail(objectPath, unknownNameRule("sample object", settings.object, names));
    }
  }
  if (value.contains("node")) {
    settings.nodeHandle =
        uint32_t(in.numberIn(value["node"], memberPath(path, "node"), 0.0, 4294967295.0));
    in.integer(value["node"], memberPath(path, "node"));
  }
  if (value.contains("placement")) {
    settings.placement = readPlacement(value["placement"], memberPath(path, "placement"), in);
  }
  if (value.contains("camera")) {
    settings.camera = readCamera(value["camera"], memberPath(path, "camera"), in);
  }
  if (value.contains("light")) {
    settings.light = readLight(value["light"], memberPath(path, "light"), in);
  }
  // Has to precede the frame, whose check uses the rate and zero tick read here. It is called even
  // when both members are absent and then yields the default timing.
  settings.timing = readFrameTiming(value, path, in);
  if (value.contains("frame")) {
    const std::string framePath = memberPath(path, "frame");
    settings.frame = in.numberIn(value["frame"], framePath, -kMaxFrame, kMaxFrame);
    // The limit on the frame number alone is not enough, as its time also depends on the timing:
    // at 30 frames a second, with 4800 ticks a second, frame 10 lies 1600 ticks after frame 0, but
    // at 1 frame a second it lies 48000 ticks after.
    if (!settings.timing.tickOf(settings.frame)) {
      in.fail(framePath, settings.timing.beyondRule(settings.frame));
    }
  }
  if (value.contains("filtering")) {
    settings.filtering = in.boolean(value["filtering"], memberPath(path, "filtering"));
  }
  if (value.contains("samples")) {
    const std::string samplesPath = memberPath(path, "samples");
    in.numberIn(value["samples"], samplesPath, 1.0, double(kMaxPixelSamples));
    settings.samples = in.integer(value["samples"], samplesPath);
  }
  if (value.contains("shade")) {
    const std::string shadePath = memberPath(path, "shade");
    const std::string shade = in.text(value["shade"], shadePath);
    const std::optional<Shading> shading = shadingFromName(shade);
    // The dereference below depends on this refusal for names that match no shading.
    if (!shading) in.fail(shadePath, unknownNameRule("shading", shade, shadingNames()));
    settings.shading = *shading;
  }
  return settings;
}

// Writes each member readRenderSettings accepts, even those at their defaults, so a saved scene
// keeps its look if a default changes. Sizes go out in the array form. The normal map style is
// left out, and the reader would refuse it as an unknown member.
Json writeRenderSettings(const RenderSettings& settings) {
  Json result = Json::object();
  result["size"] = Json::array({settings.width, settings.height});
  result["object"] = settings.object;
  result["node"] = settings.nodeHandle;
  result["placement"] = {{"position", pointJson(settings.placement.position)},
                         {"rotation", pointJson(settings.placement.rotationDegrees)},
                         {"scale", pointJson(settings.placement.scale)}};
  result["camera"] = {{"position", pointJson(settings.camera.position)},
                      {"target", pointJson(settings.camera.target)},
                      {"up", pointJson(settings.camera.up)},
                      {"fov", floatJson(settings.camera.fieldOfView)}};
  result["light"] = {{"direction", pointJson(settings.light.towardsLight)},
                     {"color", colorJson(settings.light.color)}};
  result["frameRate"] = settings.timing.frameRate;
  result["frameZeroTick"] = settings.timing.frameZeroTick;
  result["frame"] = settings.frame;
  result["filtering"] = settings.filtering;
  result["samples"] = settings.samples;
  result["shade"] = shadingName(settings.shading);
  return result;
}

}  // namespace zelkan::host
