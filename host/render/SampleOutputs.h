#pragma once

#include <vector>

#include "host/render/Aov.h"
#include "host/render/Shading.h"

namespace zelkan::host {

// The outputs one pass writes, each to a picture of its own, in order. Each output appears at
// most once, so a pass has at most kMaxPassOutputs.
using PassOutputs = std::vector<Aov>;
inline constexpr size_t kMaxPassOutputs = 4;

// Throws std::invalid_argument for a list that is empty or names an output twice.
void checkPassOutputs(const PassOutputs& outputs);

// Evaluates every output at the context's current point, values[k] for outputs[k], color and
// mono shown as shading says. Each output sees the point as the context's move left it: the
// result cache is emptied and the normal and view restored before every output but the first,
// so that each value is, bit for bit, the one a pass of that output alone computes. A normal
// output is written as normalMap says.
void evaluateOutputs(Texmap& map, ShadeContext& sc, const PassOutputs& outputs, Shading shading,
                     const TangentFrame& frame, const NormalMapStyle& normalMap, Rgba* values);

}  // namespace zelkan::host
