/*
 * Creates distortion maps and answers for their class name and module. The descriptor and its two
 * block descriptions are function-local statics, built together on the first request.
 */
#include "maps/distortion/ZelkanDistortionClassDesc.h"

#include "maps/LibraryModule.h"
#include "maps/distortion/DistortionBlocks.h"
#include "maps/distortion/DistortionParams.h"
#include "maps/distortion/ZelkanDistortion.h"
#include "resources/DistortionStrings.h"
#include "sdk/StringTable.h"
#include "shading/XYZBlock.h"

Animatable* ZelkanDistortionClassDesc::Create(bool) { return new ZelkanDistortion; }

const char* ZelkanDistortionClassDesc::ClassName() {
  char buffer[ModuleStrings::kBufferSize];
  if (LoadModuleString(HInstance(), kStrDistortionClassName, buffer, ModuleStrings::kBufferSize) ==
      0) {
    return nullptr;
  }
  // The loaded text sits in a local buffer, so the member keeps it alive after the return. The
  // pointer holds until the next call assigns className_ again.
  className_ = buffer;
  return className_.c_str();
}

HINSTANCE ZelkanDistortionClassDesc::HInstance() { return LibraryModule(); }

ZelkanDistortionClassDesc* GetZelkanDistortionDesc() {
  using namespace distortionmap;
  // Must be constructed first, since both block descriptions below take its address.
  static ZelkanDistortionClassDesc desc;
  // In block-id order, so the "Parameters" rollout comes before "Mapping".
  static DistortionMainDesc main(&desc);
  // Mapping type 0 "Explicit Map Channel 2D", tile modes "Stretch", rollout open.
  static XYZ_Desc coords(&desc, kRefCoords, kCoordBlock, 0, 1, 1, 1, RolloutState::Open);
  return &desc;
}
