#pragma once

#include <string>

#include "host/scene/JsonInput.h"
#include "host/scene/Scene.h"

namespace zelkan::host {

// The "render" member of a scene: every member optional, defaults as in RenderSettings.
//   size      [W, H] or "WxH"
//   object    "sphere" | "plane" | "cube" | "cylinder"
//   node      whole number 0..2^32-1, the sample object's node handle
//   placement {"position": [x,y,z], "rotation": [x,y,z] degrees, "scale": [x,y,z]} of the node
//   camera    {"position": [x,y,z], "target": [x,y,z], "up": [x,y,z], "fov": degrees}
//   light     {"direction": [x,y,z] towards the light, "color": [r,g,b]}
//   frameRate frames a second, 1 to 4800 (time runs at 4800 ticks a second)
//   frameZeroTick  whole number of ticks within +-1e9, the time of frame 0
//   frame     the frame shown, a number
//   filtering true | false
//   samples   whole number 1..kMaxPixelSamples, samples per pixel
//   shade     "flat" | "lit"
RenderSettings readRenderSettings(const Json& value, const std::string& path, const JsonInput& in);

Json writeRenderSettings(const RenderSettings& settings);

}  // namespace zelkan::host
