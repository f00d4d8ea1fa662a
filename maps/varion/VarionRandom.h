#pragma once

#include <cstdint>

class ShadeContext;

// The multi-texture map's random key: which material number, object or tile a shading point
// belongs to, so that all of its points pick the same entry and the same shifts.
namespace varionmap {

// The UVW channel on which a tile map publishes the number of the tile being shaded (in w).
inline constexpr int kTileChannel = 99;

// What the pick is keyed by, as the map's update read it.
struct VarionRandomKey {
  int randomizeBy = 0;  // RandomizeBy; other values key by the material number
  int seed = 12345;
  bool previewMode = true;  // material-editor samples key by the material number
};

// The whole part of a tile number, toward zero; numbers beyond 32 bits saturate and one that
// is not a number gives 0.
int32_t tileNumber(float w);

// The key at sc before the seed: the material number in preview mode or by material, the
// shaded node's handle by object (0 without a node), the tile number by tile.
uint32_t varionKey(ShadeContext& sc, const VarionRandomKey& settings);

// Seeds this thread's generator for sc with hashKey(key * seed), 32-bit wrap-around.
void seedVarion(ShadeContext& sc, const VarionRandomKey& settings);

}  // namespace varionmap
