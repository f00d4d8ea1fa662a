/*
 * Adapts the multi-texture map's parameter block to this library. header() and rows() each take
 * the map's own description by value and change only the dialog, the title, the display strings
 * and the seed's controls; the constructor hands both results to the base class. Parameters are
 * matched by internal name, so their order in the map's rows does not matter here.
 */
#include "plugin/varion/VarionLibraryBlock.h"

#include <string_view>

#include "maps/varion/VarionBlocks.h"
#include "plugin/varion/VarionLibraryStrings.h"

namespace {

// The display string of each parameter, by internal name.
struct DisplayRow {
  std::string_view name;
  int display;
};

constexpr DisplayRow kDisplay[] = {
    {"submaps", kStrSubmaps},
    {"all_gamma", kStrPellionGeneralGamma},
    {"all_hue", kStrPellionGeneralHue},
    {"all_sat", kStrPellionGeneralSaturation},
    {"rnd_gamma", kStrPellionRandomGamma},
    {"rnd_hue", kStrPellionRandomHue},
    {"rnd_sat", kStrPellionRandomSaturation},
    {"occ_gamma", kStrPellionOccuranceGamma},
    {"occ_hue", kStrPellionOccuranceHue},
    {"occ_sat", kStrPellionOccuranceSaturation},
    {"rnd_by", kStrPellionRandomizeBy},
    {"seed", kStrSeed},
    {"blur", kStrPellionBlur},
    {"filtering", kStrPellionFiltering},
};

constexpr std::string_view kSeed = "seed";
constexpr int kSeedEdit = 1508;
constexpr int kSeedSpinner = 1509;

ParamBlockHeader header() {
  ParamBlockHeader h = varionmap::VarionBlockHeader();
  h.dialog = VarionLibraryBlockDesc::kDialog;
  h.title = kStrPellionParameters;
  return h;
}

std::vector<ParamDef> rows() {
  std::vector<ParamDef> defs = varionmap::VarionParamRows();
  for (ParamDef& def : defs) {
    for (const DisplayRow& row : kDisplay) {
      // A parameter with no row in kDisplay keeps the display string it came with.
      if (def.name == row.name) def.display = row.display;
    }
    // Only the seed has its control ids replaced; the other parameters keep theirs.
    if (def.name == kSeed) def.ui.controls = {kSeedEdit, kSeedSpinner};
  }
  return defs;
}

}  // namespace

VarionLibraryBlockDesc::VarionLibraryBlockDesc(ClassDesc2* owner)
    : ParamBlockDesc2(header(), owner, rows()) {}
