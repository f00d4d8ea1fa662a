#include "tests/crossbuild/MapSetup.h"

#include <variant>

#include "sdk/ParamBlock2.h"
#include "sdk/Reference.h"
#include "sdk/Texmap.h"

namespace {

std::string describe(const ParamSetting& s) {
  return "block " + std::to_string(s.block) + " parameter " + std::to_string(s.id) + " entry " +
         std::to_string(s.tabIndex);
}

// A list too short for the entry is lengthened to hold it.
bool makeRoom(IParamBlock2& block, const ParamSetting& s) {
  const ParamDef* def = block.GetDesc()->FindParam(s.id);
  if (def == nullptr) return false;
  if (!IsListType(def->type) || block.Count(s.id) > s.tabIndex) return true;
  return block.Resize(s.id, s.tabIndex + 1);
}

// Writes a setting's value; a sub-map is made first and held until the block references it,
// so that a refused value frees it again.
struct Writer {
  IParamBlock2& block;
  const ParamSetting& s;
  const MapMaker& make;

  bool operator()(const SubMap& sub) const {
    Texmap* map = make(sub.className);
    ReferenceHolder holder(map);
    return map != nullptr && block.SetValue(s.id, 0, map, s.tabIndex);
  }
  template <typename T>
  bool operator()(const T& v) const {
    return block.SetValue(s.id, 0, v, s.tabIndex);
  }
};

}  // namespace

std::string ApplySettings(Texmap& map, std::span<const ParamSetting> settings,
                          const MapMaker& make) {
  for (const ParamSetting& s : settings) {
    IParamBlock2* block = map.GetParamBlockByID(s.block);
    if (block == nullptr) return "no " + describe(s);
    if (!makeRoom(*block, s) || !std::visit(Writer{*block, s, make}, s.value))
      return "refused: " + describe(s);
  }
  return {};
}
