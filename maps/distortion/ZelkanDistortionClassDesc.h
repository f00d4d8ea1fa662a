#pragma once

#include <string>

#include "sdk/ClassDesc.h"

// The distortion map's class descriptor, listed to users as "ZelkanMapping". It registers the
// map's two block descriptions when it is first asked for (parameters, then coordinates).
class ZelkanDistortionClassDesc : public ClassDesc2 {
 public:
  static constexpr Class_ID kClassID{0x2fb3e417, 0x7d47fd34};

  bool IsPublic() override { return true; }
  Animatable* Create(bool loading = false) override;
  // String 105 of the library's table, or null when the library has no such string.
  const char* ClassName() override;
  SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }
  Class_ID ClassID() override { return kClassID; }
  const char* Category() override { return TEXMAP_CAT_3D; }
  const char* InternalName() override { return "ZelkanMapping"; }
  HINSTANCE HInstance() override;

 private:
  // A copy of the class name, so that the text outlives the next string loaded.
  std::string className_;
};

// The one descriptor of the class, with its block descriptions.
ZelkanDistortionClassDesc* GetZelkanDistortionDesc();
