#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "host/cli/SizeArgument.h"
#include "host/scene/Scene.h"

namespace zelkan::host {

// The time of frame by timing; refuses, naming option, a frame beyond the times a scene may
// name.
TimeValue frameTime(const FrameTiming& timing, double frame, const std::string& option);

// Writes frames range.first to range.last of scene, one numbered file each (frameFileName of
// output), writeFrame making the file of the frame at time t. Every frame's time is checked
// before anything is written. A frame at which nothing of the scene can have changed since the
// frame before (sceneValidity) is not made again: the file of the frame before is copied, byte
// for byte. Each file is whole or absent: a failure keeps the frames finished before it and
// says which they are.
void writeFrameSequence(
    Scene& scene, const FrameRange& range, const std::filesystem::path& output,
    const std::function<void(TimeValue t, const std::filesystem::path& file)>& writeFrame);

}  // namespace zelkan::host
