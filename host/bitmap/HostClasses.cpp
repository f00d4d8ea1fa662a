#include "host/bitmap/HostClasses.h"

#include <span>
#include <vector>

#include "host/bitmap/HostBitmapMap.h"
#include "maps/LibraryModule.h"
#include "maps/distortion/ZelkanDistortionClassDesc.h"
#include "maps/gradient/ZelkanGradientClassDesc.h"
#include "maps/noise/ZelkanNoiseClassDesc.h"
#include "maps/tile/ZelkanTileClassDesc.h"
#include "maps/varion/VarionClassDesc.h"
#include "maps/wood/ZelkanWoodClassDesc.h"
#include "resources/MapStrings.h"
#include "sdk/ClassDesc.h"
#include "sdk/CoreInterface.h"
#include "sdk/StringTable.h"

namespace zelkan::host {
namespace {

// The linked map classes' module: what the plug-in library's attach routine sets up when the
// maps come in a library of their own. Their strings (class names, list entries, rollout
// texts) are found through it.
void attachLinkedMapModule() {
  static char module;
  static const std::vector<StringResource> strings = [] {
    std::vector<StringResource> all;
    for (std::span<const StringResource> table : MapStringTables()) {
      all.insert(all.end(), table.begin(), table.end());
    }
    return all;
  }();
  RegisterModuleStrings(&module, strings);
  AttachLibraryModule(&module);
}

}  // namespace

void registerHostClasses() {
  attachLinkedMapModule();
  ClassFactory& factory = GetCOREInterface()->GetClassFactory();
  ClassDesc2* const classes[] = {
      GetHostBitmapMapDesc(),    GetZelkanNoiseDesc(),    GetZelkanWoodDesc(), GetZelkanTileDesc(),
      GetZelkanDistortionDesc(), GetZelkanGradientDesc(), GetVarionDesc()};
  for (ClassDesc2* cd : classes) {
    if (factory.Find(cd->SuperClassID(), cd->ClassID()) == nullptr) factory.Register(cd);
  }
}

}  // namespace zelkan::host
