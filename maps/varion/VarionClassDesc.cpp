/*
 * Builds the map's descriptor and its block description on the first GetVarionDesc call and
 * returns the same descriptor from then on.
 */
#include "maps/varion/VarionClassDesc.h"

#include "maps/LibraryModule.h"
#include "maps/varion/Varion.h"
#include "maps/varion/VarionBlocks.h"
#include "resources/VarionStrings.h"
#include "sdk/StringTable.h"

Animatable* VarionClassDesc::Create(bool) { return new Varion; }

const char* VarionClassDesc::ClassName() {
  char buffer[ModuleStrings::kBufferSize];
  if (LoadModuleString(HInstance(), kStrVarionClassName, buffer, ModuleStrings::kBufferSize) == 0) {
    return nullptr;
  }
  // The returned pointer holds until the next call assigns className_ again.
  className_ = buffer;
  return className_.c_str();
}

HINSTANCE VarionClassDesc::HInstance() { return LibraryModule(); }

VarionClassDesc* GetVarionDesc() {
  static VarionClassDesc desc;
  // Takes desc's address, so it is built after desc and destroyed before it.
  static varionmap::VarionMainDesc main(&desc);
  return &desc;
}
