/*
 * varionKey picks a number for the shading point, and seedVarion mixes the user's seed into it
 * before seeding the generator.
 */
#include "maps/varion/VarionRandom.h"

#include <cmath>
#include <limits>

#include "maps/varion/VarionParams.h"
#include "sdk/Node.h"
#include "sdk/Random.h"
#include "sdk/ShadeContext.h"

namespace varionmap {

int32_t tileNumber(float w) {
  if (std::isnan(w)) return 0;
  constexpr float kLimit = 2147483648.0f;  // 2^31
  // Casting a float outside the int32_t range is undefined, so both ends are caught first: 3e9
  // gives 2147483647, while -3.7 goes on to the cast and gives -3.
  if (w >= kLimit) return std::numeric_limits<int32_t>::max();
  if (w <= -kLimit) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(w);
}

uint32_t varionKey(ShadeContext& sc, const VarionRandomKey& settings) {
  if (!settings.previewMode && settings.randomizeBy == kByObject) {
    INode* node = sc.Node();
    return node ? node->GetHandle() : 0u;
  }
  if (!settings.previewMode && settings.randomizeBy == kByTile) {
    return static_cast<uint32_t>(tileNumber(sc.UVW(kTileChannel).z));
  }
  return static_cast<uint32_t>(sc.mtlNum);
}

void seedVarion(ShadeContext& sc, const VarionRandomKey& settings) {
  // A key or seed of 0 makes the product 0, whatever the other factor is.
  const uint32_t key = varionKey(sc, settings) * static_cast<uint32_t>(settings.seed);
  zelkan::srand(zelkan::hashKey(key));
}

}  // namespace varionmap
