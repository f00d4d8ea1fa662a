#pragma once

#include <span>

#include "maps/wood/pattern/WoodParams.h"

// Which field of the wood settings each per-parameter map scales.
namespace woodmap {

// A settings field and the per-parameter map (0 is "bmap1") that scales it.
struct ScaledField {
  int paramMap;
  float WoodParams::*field;
};

// "bmap2" to "bmap14" in the record's order: thresholds, skew, width and gain variation, trunk,
// radial and angular noise. ("bmap1" scales the size, "bmap15" and "bmap16" the grain.)
std::span<const ScaledField> ScaledFields();

// params with every field of ScaledFields replaced by scale(paramMap, value), in order.
template <class Scale>
WoodParams scaleWoodParams(WoodParams params, Scale&& scale) {
  for (const ScaledField& row : ScaledFields()) {
    params.*row.field = scale(row.paramMap, params.*row.field);
  }
  return params;
}

}  // namespace woodmap
