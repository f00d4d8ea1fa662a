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
// output): writeFrame makes the file of the frame at time t and answers the span around t over
// which nothing that file shows can change (see SceneValidity.h). Every frame's time is checked
// before anything is written. A frame within the span of the frame before is not made again:
// that frame's file is copied, byte for byte. Each file is whole or absent: a failure keeps the
// frames finished before it and says which they are.
void writeFrameSequence(
    const Scene& scene, const FrameRange& range, const std::filesystem::path& output,
    const std::function<Interval(TimeValue t, const std::filesystem::path& file)>& writeFrame);

}  // namespace zelkan::host
