#pragma once

#include <string>

#include "sdk/ClassDesc.h"

// The gradient map's class descriptor. It registers the map's three block descriptions when
// it is first asked for (coordinates, parameters, curve).
class ZelkanGradientClassDesc : public ClassDesc2 {
 public:
  static constexpr Class_ID kClassID{0x330ebc1e, 0x50cf90f7};

  bool IsPublic() override { return true; }
  Animatable* Create(bool loading = false) override;
  // String 145 of the library's table, or null when the library has no such string.
  const char* ClassName() override;
  SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }
  Class_ID ClassID() override { return kClassID; }
  const char* Category() override { return TEXMAP_CAT_3D; }
  const char* InternalName() override { return "ZelkanGradient"; }
  HINSTANCE HInstance() override;

 private:
  // A copy of the class name, so that the text outlives the next string loaded.
  std::string className_;
};

// The one descriptor of the class, with its block descriptions.
ZelkanGradientClassDesc* GetZelkanGradientDesc();
