#include "maps/gradient/ZelkanGradientClassDesc.h"

#include "maps/LibraryModule.h"
#include "maps/gradient/GradientBlocks.h"
#include "maps/gradient/GradientControl.h"
#include "maps/gradient/GradientParams.h"
#include "maps/gradient/ZelkanGradient.h"
#include "resources/GradientStrings.h"
#include "sdk/StringTable.h"
#include "shading/CurveBlock.h"
#include "shading/XYZBlock.h"

Animatable* ZelkanGradientClassDesc::Create(bool) { return new ZelkanGradient; }

const char* ZelkanGradientClassDesc::ClassName() {
  char buffer[ModuleStrings::kBufferSize];
  if (LoadModuleString(HInstance(), kStrGradientClassName, buffer, ModuleStrings::kBufferSize) ==
      0) {
    return nullptr;
  }
  className_ = buffer;
  return className_.c_str();
}

HINSTANCE ZelkanGradientClassDesc::HInstance() { return LibraryModule(); }

ZelkanGradientClassDesc* GetZelkanGradientDesc() {
  using namespace gradientmap;
  static ZelkanGradientClassDesc desc;
  // Mapping type 0 "Explicit Map Channel 2D", tile modes "Stretch".
  static XYZ_Desc coords(&desc, kRefCoords, kCoordBlock, 0, 1, 1, 1, RolloutState::Closed);
  static GradientMainDesc main(&desc);
  static ZelkanCurveDesc curve(&desc, kRefCurveBlock, kRefCurve);
  // Every rollout belongs to a map the descriptor made: its key editor's class comes first.
  registerGradientControl();
  return &desc;
}
