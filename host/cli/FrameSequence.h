#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/cli/SizeArgument.h"
#include "host/scene/Scene.h"

namespace zelkan::host {

// The time of frame by timing; refuses, naming option, a frame beyond the times a scene may
// name.
TimeValue frameTime(const FrameTiming& timing, double frame, const std::string& option);

// The files of one frame, one for each output of the sequence, in the outputs' order.
using FrameFiles = std::vector<std::filesystem::path>;

// Writes frames range.first to range.last of scene, one numbered file each for each of outputs
// (frameFileName of the output): writeFrame makes the files of the frame at time t and answers
// the span around t over which nothing those files show can change (see SceneValidity.h).
// Every frame's time is checked before anything is written. A frame within the span of the
// frame before is not made again: that frame's files are copied, byte for byte. Each file is
// whole or absent: a failure keeps the frames finished before it and says which they are.
void writeFrameSequence(
    const Scene& scene, const FrameRange& range, const std::vector<std::filesystem::path>& outputs,
    const std::function<Interval(TimeValue t, const FrameFiles& files)>& writeFrame);

}  // namespace zelkan::host
