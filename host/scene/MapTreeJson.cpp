#include "host/scene/MapTreeJson.h"

#include "host/scene/CurveJson.h"
#include "host/scene/MapClasses.h"
#include "host/scene/NearestNames.h"
#include "host/scene/ParameterJson.h"
#include "sdk/ClassDesc.h"
#include "sdk/CurveControl.h"
#include "sdk/ParamBlock2.h"
#include "sdk/Texmap.h"

namespace zelkan::host {
namespace {

std::vector<std::string> blockNames(const ClassDesc2& cd) {
  std::vector<std::string> names;
  for (int i = 0; i < cd.NumParamBlockDescs(); ++i) {
    names.emplace_back(cd.GetParamBlockDesc(i)->InternalName());
  }
  return names;
}

std::vector<std::string> parameterNames(const ParamBlockDesc2& desc) {
  std::vector<std::string> names;
  for (int i = 0; i < desc.Count(); ++i) {
    if (isSceneParameter(desc.ParamAt(i))) names.emplace_back(desc.ParamAt(i).name);
  }
  return names;
}

ParamBlockDesc2* findBlock(const ClassDesc2& cd, const std::string& name) {
  for (int i = 0; i < cd.NumParamBlockDescs(); ++i) {
    if (name == cd.GetParamBlockDesc(i)->InternalName()) return cd.GetParamBlockDesc(i);
  }
  return nullptr;
}

std::unique_ptr<ReferenceHolder> readMap(const Json& value, const std::string& path,
                                         const JsonInput& in, int depth);

void readBlock(Texmap& map, const ParamBlockDesc2& desc, const Json& values,
               const std::string& path, const JsonInput& in, int depth) {
  in.requireObject(values, path);
  IParamBlock2* block = map.GetParamBlockByID(desc.ID());
  if (block == nullptr)
    in.fail(path, std::string("the map has no block '") + desc.InternalName() + "'");
  const MapReader readSubMap = [&](const Json& subMap, const std::string& subPath) {
    return readMap(subMap, subPath, in, depth + 1);
  };
  for (const auto& [name, value] : values.items()) {
    const std::string parameterPath = memberPath(path, name);
    const ParamDef* def = desc.FindParam(std::string_view(name));
    if (def == nullptr || !isSceneParameter(*def)) {
      in.fail(parameterPath,
              unknownNameRule(std::string("parameter of block '") + desc.InternalName() + "'", name,
                              parameterNames(desc)));
    }
    readParameter(*block, *def, value, parameterPath, in, readSubMap);
  }
}

std::unique_ptr<ReferenceHolder> readMap(const Json& value, const std::string& path,
                                         const JsonInput& in, int depth) {
  if (depth > kMaxMapDepth) {
    in.fail(path, "maps nest deeper than " + std::to_string(kMaxMapDepth) + " levels");
  }
  in.requireObject(value, path);
  in.allowOnly(value, path, {"class", "name", "blocks", "curves"});
  if (!value.contains("class")) in.fail(path, "a map needs a \"class\"");
  const std::string className = in.text(value["class"], memberPath(path, "class"));
  ClassDesc2* cd = findMapClass(className);
  if (cd == nullptr) {
    in.fail(memberPath(path, "class"), unknownNameRule("map class", className, mapClassNames()));
  }
  Animatable* made = cd->Create(false);
  auto* map = dynamic_cast<Texmap*>(made);
  if (map == nullptr) {
    if (made != nullptr) made->DeleteThis();
    in.fail(memberPath(path, "class"), "class '" + className + "' made no texture map");
  }
  auto holder = std::make_unique<ReferenceHolder>(map);
  if (value.contains("name")) map->SetName(in.text(value["name"], memberPath(path, "name")));
  if (value.contains("blocks")) {
    const std::string blocksPath = memberPath(path, "blocks");
    in.requireObject(value["blocks"], blocksPath);
    for (const auto& [name, values] : value["blocks"].items()) {
      const ParamBlockDesc2* desc = findBlock(*cd, name);
      if (desc == nullptr) {
        in.fail(memberPath(blocksPath, name),
                unknownNameRule("block of class '" + className + "'", name, blockNames(*cd)));
      }
      readBlock(*map, *desc, values, memberPath(blocksPath, name), in, depth);
    }
  }
  if (value.contains("curves")) {
    ICurveCtl* control = curveControlOf(*map);
    if (control == nullptr)
      in.fail(memberPath(path, "curves"), "class '" + className + "' has no curves");
    readCurves(*control, value["curves"], memberPath(path, "curves"), in);
  }
  return holder;
}

}  // namespace

std::unique_ptr<ReferenceHolder> readMapTree(const Json& value, const std::string& path,
                                             const JsonInput& in) {
  return readMap(value, path, in, 0);
}

Json writeMapTree(Texmap* map) {
  if (map == nullptr) return nullptr;
  ClassDesc2* cd = classOf(*map);
  Json result = Json::object();
  result["class"] = cd != nullptr ? cd->ClassName() : map->GetClassName();
  if (!map->GetName().empty()) result["name"] = map->GetName();
  if (cd == nullptr) return result;
  Json blocks = Json::object();
  for (int i = 0; i < cd->NumParamBlockDescs(); ++i) {
    const ParamBlockDesc2& desc = *cd->GetParamBlockDesc(i);
    IParamBlock2* block = map->GetParamBlockByID(desc.ID());
    if (block == nullptr) continue;
    Json values = Json::object();
    for (int p = 0; p < desc.Count(); ++p) {
      const ParamDef& def = desc.ParamAt(p);
      if (isSceneParameter(def)) values[def.name] = writeParameter(*block, def, writeMapTree);
    }
    blocks[desc.InternalName()] = std::move(values);
  }
  result["blocks"] = std::move(blocks);
  if (ICurveCtl* control = curveControlOf(*map)) result["curves"] = writeCurves(*control);
  return result;
}

}  // namespace zelkan::host
