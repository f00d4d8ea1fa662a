#pragma once

#include <string>

#include "sdk/ClassDesc.h"

// The multi-texture map's class descriptor, listed to users as "Pellion". Its one block
// description registers with it when it is first asked for.
class VarionClassDesc : public ClassDesc2 {
 public:
  static constexpr Class_ID kClassID{0x55c6d763, 0xc637bb2e};

  bool IsPublic() override { return true; }
  Animatable* Create(bool loading = false) override;
  // String 252 of the library's table, or null when the library has no such string.
  const char* ClassName() override;
  SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }
  Class_ID ClassID() override { return kClassID; }
  const char* Category() override { return TEXMAP_CAT_COMP; }
  const char* InternalName() override { return "Pellion"; }
  HINSTANCE HInstance() override;

 private:
  // A copy of the class name, so that the text outlives the next string loaded.
  std::string className_;
};

// The one descriptor of the class, with its block description.
VarionClassDesc* GetVarionDesc();
