/*
 * Checks a map in stages, returning silently at the first that does not apply: tile class, main
 * block, Custom style, then a fault in the pattern text. Only a fault leads to a warning.
 */
#include "host/scene/PatternTextWarning.h"

#include <optional>

#include "host/core/PrintableText.h"
#include "host/scene/MapClasses.h"
#include "maps/tile/TileIds.h"
#include "maps/tile/ZelkanTileClassDesc.h"
#include "maps/tile/pattern/PatternFault.h"
#include "maps/tile/pattern/TileParams.h"
#include "sdk/ClassDesc.h"
#include "sdk/ParamBlock2.h"
#include "sdk/Texmap.h"

namespace zelkan::host {

void warnOfPatternText(Texmap& map, const std::string& path, const JsonInput& in) {
  ClassDesc2* cd = classOf(map);
  if (cd == nullptr || cd->ClassID() != ZelkanTileClassDesc::kClassID) return;
  // The class test has to come first, because the tilemap block and parameter ids mean something
  // only for that class.
  IParamBlock2* main = map.GetParamBlockByID(tilemap::kMainBlock);
  if (main == nullptr || main->GetInt(tilemap::p_style) != tilemap::kStyleCustom) return;
  const std::string text = main->GetStr(tilemap::p_pattern);
  const std::optional<tilemap::PatternFault> fault = tilemap::firstPatternFault(text);
  if (!fault) return;
  const ParamBlockDesc2& desc = *main->GetDesc();
  // Gives the map's path, then "blocks", the block's internal name and the pattern parameter's
  // name.
  const std::string textPath =
      memberPath(memberPath(memberPath(path, "blocks"), desc.InternalName()),
                 desc.FindParam(tilemap::p_pattern)->name);
  in.warn(textPath,
          "character " + std::to_string(characterNumber(text, fault->offset)) + ": " + fault->rule);
}

}  // namespace zelkan::host
