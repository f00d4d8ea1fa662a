/*
 * Describes the tile map to the host: it creates instances, supplies the class name from the
 * module's strings, and owns the single descriptor with its parameter blocks.
 */
#include "maps/tile/ZelkanTileClassDesc.h"

#include "maps/LibraryModule.h"
#include "maps/tile/TileBlocks.h"
#include "maps/tile/TileIds.h"
#include "maps/tile/ZelkanTile.h"
#include "resources/TileStrings.h"
#include "sdk/StringTable.h"
#include "shading/XYZBlock.h"

Animatable* ZelkanTileClassDesc::Create(bool) { return new ZelkanTile; }

const char* ZelkanTileClassDesc::ClassName() {
  char buffer[ModuleStrings::kBufferSize];
  if (LoadModuleString(HInstance(), kStrTileClassName, buffer, ModuleStrings::kBufferSize) == 0) {
    return nullptr;
  }
  // The buffer ends with this call, so the member keeps the text alive behind the returned
  // pointer.
  className_ = buffer;
  return className_.c_str();
}

HINSTANCE ZelkanTileClassDesc::HInstance() { return LibraryModule(); }

ZelkanTileClassDesc* GetZelkanTileDesc() {
  using namespace tilemap;
  // Built on the first call, before the block descriptors that take its address.
  static ZelkanTileClassDesc desc;
  // Mapping type 1 "Explicit Map Channel Real world", tile modes "Continue".
  static XYZ_Desc coords(&desc, kRefCoords, kCoordBlock, 1, 0, 0, 0, RolloutState::Closed);
  static TileMainDesc main(&desc);
  static TileParamMapDesc paramMaps(&desc);
  return &desc;
}
