#pragma once

#include <string>

#include "maps/varion/VarionClassDesc.h"
#include "sdk/ClassDesc.h"

// The standalone library's descriptor of the multi-texture map: the class of the ZelkanNoise
// library's map (so that saved maps of either library load in the other), named by string 3.
class VarionLibraryClassDesc : public ClassDesc2 {
 public:
  bool IsPublic() override { return true; }
  Animatable* Create(bool loading = false) override;
  // String 3 of the library's table, or null when the library has no such string.
  const char* ClassName() override;
  SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }
  Class_ID ClassID() override { return VarionClassDesc::kClassID; }
  const char* Category() override { return TEXMAP_CAT_COMP; }
  const char* InternalName() override { return "Pellion"; }
  HINSTANCE HInstance() override;

 private:
  // A copy of the class name, so that the text outlives the next string loaded.
  std::string className_;
};

// The one descriptor of the class, with its block description.
VarionLibraryClassDesc* GetVarionLibraryDesc();
