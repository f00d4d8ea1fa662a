#pragma once

#include <optional>
#include <string>

#include "sdk/Interval.h"

namespace zelkan::host {

// Time runs at 4800 ticks a second: a frame at 30 frames a second is 160 ticks.
inline constexpr int kTicksPerSecond = 4800;
// The times a scene may name lie within this many ticks of zero, well inside a TimeValue.
inline constexpr double kMaxSceneTicks = 2.0e9;
// Frame 0 lies within this many ticks of zero.
inline constexpr double kMaxFrameZeroTicks = 1.0e9;
// Frames a second a scene may run at.
inline constexpr double kMinFrameRate = 1.0, kMaxFrameRate = 4800.0;

// How a scene's frames map to time: frame f lies at frameZeroTick + f x 4800 / frameRate
// ticks, to the nearest tick.
struct FrameTiming {
  double frameRate = 30.0;
  TimeValue frameZeroTick = 0;

  double ticksPerFrame() const { return kTicksPerSecond / frameRate; }
  // The time of frame; nothing for a frame beyond kMaxSceneTicks (or not a number).
  std::optional<TimeValue> tickOf(double frame) const;
  // The frame a time lies at (fractional where the time lies between frames).
  double frameOf(TimeValue t) const;
  // Why tickOf gave nothing for frame, for an error message.
  std::string beyondRule(double frame) const;
};

}  // namespace zelkan::host
