/*
 * Describes the map class to the host, creates its instances and loads its name from the library's
 * strings.
 */
#include "plugin/varion/VarionLibraryClassDesc.h"

#include "maps/LibraryModule.h"
#include "plugin/varion/VarionLibraryBlock.h"
#include "plugin/varion/VarionLibraryMap.h"
#include "plugin/varion/VarionLibraryStrings.h"
#include "sdk/StringTable.h"

Animatable* VarionLibraryClassDesc::Create(bool) { return new VarionLibraryMap; }

const char* VarionLibraryClassDesc::ClassName() {
  char buffer[ModuleStrings::kBufferSize];
  // On a result of 0 className_ is left as it was.
  if (LoadModuleString(HInstance(), kStrPellion, buffer, ModuleStrings::kBufferSize) == 0) {
    return nullptr;
  }
  className_ = buffer;
  return className_.c_str();
}

HINSTANCE VarionLibraryClassDesc::HInstance() { return LibraryModule(); }

VarionLibraryClassDesc* GetVarionLibraryDesc() {
  static VarionLibraryClassDesc desc;
  // The block takes the descriptor's address, so desc comes first; both are constructed once, on
  // the first call.
  static VarionLibraryBlockDesc main(&desc);
  return &desc;
}
