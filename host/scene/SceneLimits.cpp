/*
 * Caps the sizes of the few parameters whose length a scene file chooses freely: gradient key
 * lists, multi-texture lists and tile pattern text. Both checks first identify the parameter by
 * class, block and id, then hand the count to one refusal helper. Parameters they don't recognise
 * pass without a look, so a new unbounded list needs its own test here.
 */
#include "host/scene/SceneLimits.h"

#include "maps/gradient/GradientParams.h"
#include "maps/gradient/ZelkanGradientClassDesc.h"
#include "maps/tile/TileIds.h"
#include "maps/tile/ZelkanTileClassDesc.h"
#include "maps/tile/pattern/BondPattern.h"
#include "maps/varion/VarionClassDesc.h"
#include "maps/varion/VarionParams.h"
#include "sdk/ClassDesc.h"
#include "sdk/ParamBlock2.h"

namespace zelkan::host {
namespace {

// True when def is parameter id of block blockId of the class classId.
bool isParameter(const IParamBlock2& block, const ParamDef& def, const Class_ID& classId,
                 BlockID blockId, ParamID id) {
  // Parameter ids are numbered per block and start again at small values in other classes, so the
  // id alone would match strangers. A block without a description, or a description without a
  // class, matches nothing.
  const ParamBlockDesc2* desc = block.GetDesc();
  ClassDesc2* cd = desc != nullptr ? desc->ClassDescriptor() : nullptr;
  return cd != nullptr && cd->ClassID() == classId && desc->ID() == blockId && def.id == id;
}

void refuseOver(size_t count, size_t limit, const std::string& what, const std::string& path,
                const JsonInput& in) {
  // The limit itself is allowed: with a limit of 1000, 1000 entries pass and 1001 are refused.
  if (count <= limit) return;
  in.fail(path, std::to_string(count) + " " + what + " are more than the " + std::to_string(limit) +
                    " a scene may hold");
}

}  // namespace

void checkListLength(const IParamBlock2& block, const ParamDef& def, size_t count,
                     const std::string& path, const JsonInput& in) {
  using namespace gradientmap;
  const Class_ID gradient = ZelkanGradientClassDesc::kClassID;
  // The three lists are counted one at a time as each is read; nothing here compares their lengths
  // with one another.
  for (ParamID keyList : {p_submaps, p_colors, p_positions}) {
    if (isParameter(block, def, gradient, kMainBlock, keyList)) {
      refuseOver(count, kMaxGradientKeys, "gradient keys", path, in);
    }
  }
  if (isParameter(block, def, VarionClassDesc::kClassID, varionmap::kMainBlock,
                  varionmap::p_submaps)) {
    refuseOver(count, kMaxPictureEntries, "multi-texture entries", path, in);
  }
}

void checkStringValue(const IParamBlock2& block, const ParamDef& def, const std::string& text,
                      const std::string& path, const JsonInput& in) {
  if (!isParameter(block, def, ZelkanTileClassDesc::kClassID, tilemap::kMainBlock,
                   tilemap::p_pattern)) {
    return;
  }
  const std::vector<std::string> rows = tilemap::splitTokens(text, "/");
  refuseOver(rows.size(), kMaxPatternRows, "pattern rows", path, in);
  for (size_t r = 0; r < rows.size(); ++r) {
    // A row of five fields has three widths. The guard matters for rows of one field, where the
    // unsigned subtraction would wrap to a huge count and refuse the row as too wide.
    const size_t fields = tilemap::splitTokens(rows[r], ",").size();
    // Each row is an offset and a height, then its widths.
    const size_t widths = fields > 2 ? fields - 2 : 0;
    // Rows are numbered from 1 in the message, so r = 0 is reported as row 1.
    refuseOver(widths, kMaxPatternWidths, "widths in pattern row " + std::to_string(r + 1), path,
               in);
  }
}

}  // namespace zelkan::host
