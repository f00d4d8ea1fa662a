/*
 * Produces a repeatable random position: a key is built from the enabled sources, multiplied by
 * the seed, hashed, and used to seed the generator just before a single draw. Equal keys and seeds
 * therefore give equal positions, whatever was drawn before.
 */
#include "maps/gradient/GradientRandom.h"

#include <cmath>
#include <limits>

#include "sdk/Random.h"
#include "sdk/ShadeContext.h"
#include "shading/XYZRandom.h"

namespace gradientmap {

int32_t tileNumber(float w) {
  if (std::isnan(w)) return 0;
  constexpr float kLimit = 2147483648.0f;  // 2^31
  // Casting a float outside the int32 range is undefined, so both ends are caught first; -2.7
  // becomes -2.
  if (w >= kLimit) return std::numeric_limits<int32_t>::max();
  if (w <= -kLimit) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(w);
}

uint32_t gradientRandomKey(ShadeContext& sc, const GradientSettings& settings) {
  const auto material = static_cast<uint32_t>(sc.mtlNum);
  if (settings.previewMode) return material;
  // Starting at 1 keeps the seed effective when all four switches are off; with randByMat,
  // material 4 gives 5.
  uint32_t key = settings.randByMat ? material + 1u : 1u;
  if (settings.randByObj) key += ObjectRandomKey(sc);
  if (settings.randByPar) key += ParticleRandomKey(sc);
  if (settings.randByTile) key += static_cast<uint32_t>(tileNumber(sc.UVW(kTileChannel).z));
  return key;
}

void seedGradientRandom(ShadeContext& sc, const GradientSettings& settings) {
  const uint32_t key = gradientRandomKey(sc, settings) * static_cast<uint32_t>(settings.seed);
  zelkan::srand(zelkan::hashKey(key));
}

float randomPosition(ShadeContext& sc, const GradientSettings& settings) {
  seedGradientRandom(sc, settings);
  return static_cast<float>(zelkan::rand() * 3.0518509475997192e-05);
}

}  // namespace gradientmap
