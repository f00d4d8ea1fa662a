/*
 * Converts between frame numbers and ticks, and words the error for frames out of reach.
 */
#include "host/scene/FrameTiming.h"

#include <cmath>
#include <sstream>

namespace zelkan::host {

std::optional<TimeValue> FrameTiming::tickOf(double frame) const {
  // At 30 frames a second from tick 0, frame 2.5 gives 400.
  const double ticks = std::round(frameZeroTick + frame * ticksPerFrame());
  // The negated comparison also catches NaN, before the cast to TimeValue.
  if (!(std::fabs(ticks) <= kMaxSceneTicks)) return std::nullopt;
  return TimeValue(ticks);
}

double FrameTiming::frameOf(TimeValue t) const {
  return (double(t) - frameZeroTick) / ticksPerFrame();
}

std::string FrameTiming::beyondRule(double frame) const {
  std::ostringstream text;
  text << "frame " << frame << " at " << frameRate << " frames a second (frame 0 at tick "
       << frameZeroTick << ") lies beyond the " << kMaxSceneTicks << " ticks a time may reach";
  return text.str();
}

}  // namespace zelkan::host
