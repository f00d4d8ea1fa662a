/*
 * Recognises, creates and configures the host's bitmap maps by class id and parameter block,
 * without needing their concrete type.
 */
#include "maps/varion/HostBitmaps.h"

#include "maps/varion/VarionParams.h"
#include "sdk/CoreInterface.h"
#include "sdk/ParamBlock2.h"
#include "sdk/Texmap.h"

namespace varionmap {

bool IsHostBitmap(Texmap* map) {
  return map && map->SuperClassID() == TEXMAP_CLASS_ID && map->ClassID() == kBitmapClassID;
}

Texmap* NewHostBitmap(const std::string& name, const std::string& path, TimeValue t) {
  Animatable* made = GetCOREInterface()->CreateInstance(TEXMAP_CLASS_ID, kBitmapClassID);
  auto* bitmap = dynamic_cast<Texmap*>(made);
  if (!bitmap) {
    // An instance that is no texture map is of no use to the caller, who sees only null, so it is
    // deleted here.
    if (made) made->DeleteThis();
    return nullptr;
  }
  bitmap->SetName(name);
  if (IParamBlock2* block = bitmap->GetParamBlock(0)) block->SetValue(kBitmapFileName, t, path);
  return bitmap;
}

void SetBitmapFiltering(Texmap& bitmap, int filtering, float blur, TimeValue t) {
  // A map without a first block still gets its blur.
  if (IParamBlock2* block = bitmap.GetParamBlock(0))
    block->SetValue(kBitmapFiltering, t, filtering);
  bitmap.SetCoordinateBlur(blur, t);
}

}  // namespace varionmap
