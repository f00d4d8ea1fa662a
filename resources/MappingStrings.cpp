/*
 * Pairs the coordinate block's ids with the texts for its mapping types, tiling modes and random
 * options.
 */
#include "resources/MappingStrings.h"

namespace {

// Rows run in ascending id order, from 50 to 222. "Tile" and "None" are tiling modes, next to
// "Stretch", "Mirror" and "Continue".
constexpr StringResource kTable[] = {
    {kStrRandomSeed, "Random seed"},
    {kStrRandomByMaterial, "Random by material id"},
    {kStrRandomByObject, "Random by object"},
    {kStrRandomByParticle, "Random by particle"},
    {kStrTileStretch, "Stretch"},
    {kStrTileTile, "Tile"},
    {kStrTileMirror, "Mirror"},
    {kStrTileNone, "None"},
    {kStrMapping, "Mapping"},
    {kStrMapChannel2D, "Explicit Map Channel 2D"},
    {kStrMapObjectXYZ, "Object XYZ"},
    {kStrMapWorldXYZ, "World XYZ"},
    {kStrMapScreen, "Screen"},
    {kStrTileContinue, "Continue"},
    {kStrMapChannelRealWorld, "Explicit Map Channel Real world"},
};

}  // namespace

std::span<const StringResource> MappingStrings() { return kTable; }
