/*
 * Holds one table of coordinate-block settings and joins it to the case list of whichever map
 * asks. MappingVariants gives bare variants, and AddMappingVariants builds that table on each call
 * and puts the caller's base settings in front of each one. A new variant therefore reaches every
 * caller without a change to its own cases.
 */
#include "tests/crossbuild/MappingCases.h"

#include <string>

#include "shading/XYZBlock.h"
#include "shading/XYZSettings.h"
#include "shading/XYZTile.h"

namespace {

constexpr BlockID kCoordBlock = 0;

ParamSetting coord(ParamID id, ParamValue value) { return {kCoordBlock, id, std::move(value)}; }

}  // namespace

std::vector<SampleCase> MappingVariants() {
  return {
      {"uv2d-mirror-tile",
       {coord(xyz_map, kMapChannel2D), coord(xyz_tile_x, kTileMirror), coord(xyz_tile_y, kTileTile),
        coord(xyz_angle_z, 30.0f)}},
      // "None" rejects the points outside the unit square on x or on y.
      {"realworld-none-stretch",
       {coord(xyz_map, kMapChannelRealWorld), coord(xyz_tile_x, kTileNone),
        coord(xyz_tile_y, kTileStretch), coord(xyz_size_x, 0.5f)}},
      {"world-turned",
       {coord(xyz_map, kMapWorldXYZ), coord(xyz_offset_x, 0.25f), coord(xyz_angle_y, 40.0f),
        coord(xyz_size_z, 2.0f)}},
      {"screen", {coord(xyz_map, kMapScreen)}},
      {"object-varied",
       {coord(xyz_offset_x2, 0.5f), coord(xyz_size_x2, 0.3f), coord(xyz_angle_z2, 20.0f),
        coord(xyz_randByMat, 1)}},
      {"no-filtering", {coord(xyz_filtering, 0.0f)}},
  };
}

void AddMappingVariants(std::vector<SampleCase>& cases, const char* prefix,
                        const std::vector<ParamSetting>& base) {
  for (const SampleCase& variant : MappingVariants()) {
    // With the prefix "mapping-" the variant "screen" becomes "mapping-screen". Base is copied, so
    // one variant's settings do not carry over into the next case.
    SampleCase c{std::string(prefix) + variant.name, base};
    c.settings.insert(c.settings.end(), variant.settings.begin(), variant.settings.end());
    cases.push_back(std::move(c));
  }
}
