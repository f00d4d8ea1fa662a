/*
 * Builds the cases of a map that takes a list of sub-maps: one with no settings at all, then cases
 * that pick among three maps by material, object or tile, and one that adjusts colour as well. A
 * local helper puts the same three maps in front of each case's own settings.
 */
#include "maps/varion/VarionParams.h"
#include "tests/crossbuild/SampleCases.h"
#include "tests/plugin/ClassTable.h"

std::vector<SampleCase> VarionSampleCases() {
  using namespace varionmap;
  const auto param = [](ParamID id, ParamValue value, int tabIndex = 0) -> ParamSetting {
    return {kMainBlock, id, std::move(value), tabIndex};
  };
  // All three settings write the same parameter and differ in the list entry, 0 to 2.
  const std::vector<ParamSetting> threeMaps = {param(p_submaps, SubMap{kNoiseRow.className}, 0),
                                               param(p_submaps, SubMap{kWoodRow.className}, 1),
                                               param(p_submaps, SubMap{kTileRow.className}, 2)};
  // The list is taken by value and extended, so one setting passed in comes back as four, maps
  // first.
  const auto withMaps = [&threeMaps](std::vector<ParamSetting> settings) {
    settings.insert(settings.begin(), threeMaps.begin(), threeMaps.end());
    return settings;
  };
  return {
      {"no-maps", {}},
      {"by-material", withMaps({param(p_rnd_by, kByMaterial)})},
      {"by-object", withMaps({param(p_rnd_by, kByObject), param(p_seed, 4242)})},
      {"by-tile", withMaps({param(p_rnd_by, kByTile)})},
      {"adjusted",
       withMaps({param(p_all_gamma, 1.5f), param(p_all_hue, 40.0f), param(p_all_sat, 150.0f),
                 param(p_rnd_gamma, 0.5f), param(p_rnd_hue, 90.0f), param(p_rnd_sat, 40.0f),
                 param(p_occ_gamma, 100.0f), param(p_occ_hue, 20.0f), param(p_occ_sat, 70.0f)})},
  };
}
