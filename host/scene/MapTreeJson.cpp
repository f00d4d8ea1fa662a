/*
 * Builds live texture maps from scene JSON and writes them back. Reading is recursive: readMap
 * makes a map, readBlocks passes its parameters to readParameter, and a callback given along
 * returns to readMap for a sub-map. The depth is passed by value and so follows one branch, while
 * the map counter is a reference shared by the whole tree. The code after an in.fail call relies
 * on that call not returning. writeMapTree recurses through a callback of its own.
 */
#include "host/scene/MapTreeJson.h"

#include <algorithm>

#include "host/scene/CurveJson.h"
#include "host/scene/MapClasses.h"
#include "host/scene/NearestNames.h"
#include "host/scene/ParameterJson.h"
#include "host/scene/PatternTextWarning.h"
#include "host/scene/SceneLimits.h"
#include "sdk/ClassDesc.h"
#include "sdk/CurveControl.h"
#include "sdk/ParamBlock2.h"
#include "sdk/Texmap.h"

namespace zelkan::host {
namespace {

// Used for messages only. Blocks that share a name are listed once, as a scene addresses them
// together.
std::vector<std::string> blockNames(const ClassDesc2& cd) {
  std::vector<std::string> names;
  for (int i = 0; i < cd.NumParamBlockDescs(); ++i) {
    const std::string name = cd.GetParamBlockDesc(i)->InternalName();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

// Every block of the class with that internal name, in declaration order: a class may give
// several blocks one name, and a scene addresses them together.
std::vector<const ParamBlockDesc2*> blocksNamed(const ClassDesc2& cd, const std::string& name) {
  std::vector<const ParamBlockDesc2*> blocks;
  for (int i = 0; i < cd.NumParamBlockDescs(); ++i) {
    if (name == cd.GetParamBlockDesc(i)->InternalName()) blocks.push_back(cd.GetParamBlockDesc(i));
  }
  return blocks;
}

// Parameters a scene cannot set are left out, so a message does not suggest a name that would then
// be refused.
std::vector<std::string> parameterNames(const std::vector<const ParamBlockDesc2*>& blocks) {
  std::vector<std::string> names;
  for (const ParamBlockDesc2* desc : blocks) {
    for (int i = 0; i < desc->Count(); ++i) {
      if (isSceneParameter(desc->ParamAt(i))) names.emplace_back(desc->ParamAt(i).name);
    }
  }
  return names;
}

// maps: how many maps the tree has so far; each map object of a scene is a map of its own.
std::unique_ptr<ReferenceHolder> readMap(const Json& value, const std::string& path,
                                         const JsonInput& in, const FrameTiming& timing, int depth,
                                         int& maps);

// The parameters of the blocks sharing one name; each is set in the first of them that has it.
void readBlocks(Texmap& map, const std::vector<const ParamBlockDesc2*>& blocks, const Json& values,
                const std::string& path, const JsonInput& in, const FrameTiming& timing, int depth,
                int& maps) {
  in.requireObject(values, path);
  // A sub-map is one level deeper than this map but adds to the same counter.
  const MapReader readSubMap = [&](const Json& subMap, const std::string& subPath) {
    return readMap(subMap, subPath, in, timing, depth + 1, maps);
  };
  // blocks must not be empty; readMap makes sure of that before the call.
  const std::string blockName = blocks.front()->InternalName();
  for (const auto& [name, value] : values.items()) {
    const std::string parameterPath = memberPath(path, name);
    const ParamBlockDesc2* owner = nullptr;
    const ParamDef* def = nullptr;
    for (const ParamBlockDesc2* desc : blocks) {
      def = desc->FindParam(std::string_view(name));
      if (def != nullptr && isSceneParameter(*def)) {
        owner = desc;
        break;
      }
    }
    // The test is on owner, not def: def may still point to a parameter that was found but is not
    // a scene parameter.
    if (owner == nullptr) {
      in.fail(parameterPath, unknownNameRule("parameter", name, parameterNames(blocks),
                                             "block '" + blockName + "'"));
    }
    IParamBlock2* block = map.GetParamBlockByID(owner->ID());
    if (block == nullptr) in.fail(path, "the map has no block '" + blockName + "'");
    readParameter(*block, *def, value, parameterPath, in, readSubMap, timing);
  }
}

std::unique_ptr<ReferenceHolder> readMap(const Json& value, const std::string& path,
                                         const JsonInput& in, const FrameTiming& timing, int depth,
                                         int& maps) {
  // The root has depth 0, so a map 64 steps below it is still read and one 65 steps below fails.
  // Both limits are checked before the map is created.
  if (depth > kMaxMapDepth) {
    in.fail(path, "maps nest deeper than " + std::to_string(kMaxMapDepth) + " levels");
  }
  // The count includes this map: the one that brings it to kMaxSceneMaps is accepted, the next one
  // fails.
  if (++maps > kMaxSceneMaps) {
    in.fail(path, "map " + std::to_string(maps) + " of the tree is more than the " +
                      std::to_string(kMaxSceneMaps) + " a scene may hold");
  }
  in.requireObject(value, path);
  in.allowOnly(value, path, {"class", "name", "blocks", "curves"});
  if (!value.contains("class")) in.fail(path, "a map needs a \"class\"");
  const std::string className = in.text(value["class"], memberPath(path, "class"));
  ClassDesc2* cd = findMapClass(className);
  if (cd == nullptr) in.fail(memberPath(path, "class"), unknownMapClassRule(className));
  Animatable* made = cd->Create(false);
  auto* map = dynamic_cast<Texmap*>(made);
  if (map == nullptr) {
    // The holder does not exist yet, so an object of the wrong kind has to be deleted before
    // failing.
    if (made != nullptr) made->DeleteThis();
    in.fail(memberPath(path, "class"), "class '" + className + "' made no texture map");
  }
  // From here on the holder owns the map: if a later step throws, unwinding releases it along with
  // the sub-maps it alone keeps.
  auto holder = std::make_unique<ReferenceHolder>(map);
  if (value.contains("name")) map->SetName(in.text(value["name"], memberPath(path, "name")));
  // Blocks and parameters the JSON leaves out are not touched, so they keep what Create gave them.
  if (value.contains("blocks")) {
    const std::string blocksPath = memberPath(path, "blocks");
    in.requireObject(value["blocks"], blocksPath);
    for (const auto& [name, values] : value["blocks"].items()) {
      const std::vector<const ParamBlockDesc2*> blocks = blocksNamed(*cd, name);
      if (blocks.empty()) {
        in.fail(memberPath(blocksPath, name), unknownNameRule("block", name, blockNames(*cd),
                                                              "class '" + classNameOf(*cd) + "'"));
      }
      // depth goes on unchanged, since the blocks belong to this map; readBlocks adds the level
      // for sub-maps.
      readBlocks(*map, blocks, values, memberPath(blocksPath, name), in, timing, depth, maps);
    }
  }
  if (value.contains("curves")) {
    ICurveCtl* control = curveControlOf(*map);
    if (control == nullptr)
      in.fail(memberPath(path, "curves"), "class '" + classNameOf(*cd) + "' has no curves");
    readCurves(*control, value["curves"], memberPath(path, "curves"), in, timing);
  }
  // Comes last, when the name, parameters and curves are in place, so that it looks at the
  // finished map.
  warnOfPatternText(*map, path, in);
  return holder;
}

}  // namespace

std::unique_ptr<ReferenceHolder> readMapTree(const Json& value, const std::string& path,
                                             const JsonInput& in, const FrameTiming& timing) {
  // The counter starts anew with each call, so kMaxSceneMaps bounds one tree, not the sum of
  // several.
  int maps = 0;
  return readMap(value, path, in, timing, 0, maps);
}

// An empty sub-map slot becomes JSON null, which readParameter takes as "no map" when the scene is
// read back. A map whose class is not registered is written with its class and name only, because
// its blocks are found through the class descriptor.
Json writeMapTree(Texmap* map, const FrameTiming& timing) {
  if (map == nullptr) return nullptr;
  ClassDesc2* cd = classOf(*map);
  Json result = Json::object();
  result["class"] = cd != nullptr ? classNameOf(*cd) : map->GetClassName();
  if (!map->GetName().empty()) result["name"] = map->GetName();
  if (cd == nullptr) return result;
  Json blocks = Json::object();
  for (int i = 0; i < cd->NumParamBlockDescs(); ++i) {
    const ParamBlockDesc2& desc = *cd->GetParamBlockDesc(i);
    IParamBlock2* block = map->GetParamBlockByID(desc.ID());
    if (block == nullptr) continue;
    // Blocks sharing a name share one object; a name already written there is the one a
    // scene reaches, so it is not written again.
    Json& values = blocks[desc.InternalName()];
    // operator[] adds a missing name as null. Making it an object here means that a block without
    // scene parameters is still written, as {}.
    if (values.is_null()) values = Json::object();
    for (int p = 0; p < desc.Count(); ++p) {
      const ParamDef& def = desc.ParamAt(p);
      if (isSceneParameter(def) && !values.contains(def.name)) {
        values[def.name] = writeParameter(
            *block, def, [&](Texmap* sub) { return writeMapTree(sub, timing); }, timing);
      }
    }
  }
  result["blocks"] = std::move(blocks);
  // Written only for a map with a curve control, as readMap fails on "curves" for a map without
  // one.
  if (ICurveCtl* control = curveControlOf(*map)) result["curves"] = writeCurves(*control, timing);
  return result;
}

}  // namespace zelkan::host
