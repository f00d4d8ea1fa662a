/*
 * Supplies the noise map's class descriptor: it creates map instances, loads the class name and
 * ties the four parameter-block descriptors to itself.
 */
#include "maps/noise/ZelkanNoiseClassDesc.h"

#include "maps/LibraryModule.h"
#include "maps/noise/NoiseBlocks.h"
#include "maps/noise/NoiseParams.h"
#include "maps/noise/ZelkanNoise.h"
#include "resources/NoiseStrings.h"
#include "sdk/StringTable.h"
#include "shading/CurveBlock.h"
#include "shading/XYZBlock.h"

Animatable* ZelkanNoiseClassDesc::Create(bool) { return new ZelkanNoise; }

// The text is copied into className_ so that the returned pointer outlives the local buffer; a
// failed load gives null.
const char* ZelkanNoiseClassDesc::ClassName() {
  char buffer[ModuleStrings::kBufferSize];
  if (LoadModuleString(HInstance(), kStrNoiseClassName, buffer, ModuleStrings::kBufferSize) == 0) {
    return nullptr;
  }
  className_ = buffer;
  return className_.c_str();
}

HINSTANCE ZelkanNoiseClassDesc::HInstance() { return LibraryModule(); }

ZelkanNoiseClassDesc* GetZelkanNoiseDesc() {
  using namespace noisemap;
  static ZelkanNoiseClassDesc desc;
  // Mapping type 2 "Object XYZ", tile modes "Continue".
  static XYZ_Desc coords(&desc, kRefCoords, kCoordBlock, 2, 0, 0, 0, RolloutState::Closed);
  // Each block descriptor takes desc's address, so desc is declared first.
  static NoiseMainDesc main(&desc);
  static ZelkanCurveDesc curve(&desc, kRefCurveBlock, kRefCurve);
  static NoiseParamMapDesc paramMaps(&desc);
  return &desc;
}
