/*
 * Publishes the wood map as a plug-in class: one shared descriptor creates the map instances and
 * supplies their name, and the coordinate, main, curve and per-parameter map blocks are described
 * against it.
 */
#include "maps/wood/ZelkanWoodClassDesc.h"

#include "maps/LibraryModule.h"
#include "maps/wood/WoodBlocks.h"
#include "maps/wood/WoodIds.h"
#include "maps/wood/ZelkanWood.h"
#include "resources/WoodStrings.h"
#include "sdk/StringTable.h"
#include "shading/CurveBlock.h"
#include "shading/XYZBlock.h"

Animatable* ZelkanWoodClassDesc::Create(bool) { return new ZelkanWood; }

const char* ZelkanWoodClassDesc::ClassName() {
  char buffer[ModuleStrings::kBufferSize];
  if (LoadModuleString(HInstance(), kStrWoodClassName, buffer, ModuleStrings::kBufferSize) == 0) {
    return nullptr;
  }
  // Copied into the member because buffer ends with this call; the returned pointer holds until
  // className_ next changes.
  className_ = buffer;
  return className_.c_str();
}

HINSTANCE ZelkanWoodClassDesc::HInstance() { return LibraryModule(); }

ZelkanWoodClassDesc* GetZelkanWoodDesc() {
  using namespace woodmap;
  // Built once, on the first call, and ahead of the block descriptors, which take its address.
  static ZelkanWoodClassDesc desc;
  // Mapping type 2 "Object XYZ", tile modes "Continue".
  static XYZ_Desc coords(&desc, kRefCoords, kCoordBlock, 2, 0, 0, 0, RolloutState::Closed);
  static WoodMainDesc main(&desc);
  static ZelkanCurveDesc curve(&desc, kRefCurveBlock, kRefCurve);
  static WoodParamMapDesc paramMaps(&desc);
  return &desc;
}
