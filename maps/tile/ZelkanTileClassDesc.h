#pragma once

#include <string>

#include "sdk/ClassDesc.h"

// The tile map's class descriptor. It registers the map's three block descriptions when it is
// first asked for (coordinates, parameters, map parameters).
class ZelkanTileClassDesc : public ClassDesc2 {
 public:
  static constexpr Class_ID kClassID{0x7cb81794, 0x2c029e21};

  bool IsPublic() override { return true; }
  Animatable* Create(bool loading = false) override;
  // String 52 of the library's table, or null when the library has no such string.
  const char* ClassName() override;
  SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }
  Class_ID ClassID() override { return kClassID; }
  const char* Category() override { return TEXMAP_CAT_3D; }
  const char* InternalName() override { return "ZelkanTile"; }
  HINSTANCE HInstance() override;

 private:
  // A copy of the class name, so that the text outlives the next string loaded.
  std::string className_;
};

// The one descriptor of the class, with its block descriptions.
ZelkanTileClassDesc* GetZelkanTileDesc();
