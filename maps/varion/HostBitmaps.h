#pragma once

#include <string>

#include "sdk/Interval.h"

class Texmap;

// The host's bitmap maps as the multi-texture map makes and configures them: created through
// the class factory by class id and set through their first parameter block.
namespace varionmap {

// map is a host bitmap map (texture-map super-class, class id (0x240, 0)).
bool IsHostBitmap(Texmap* map);

// A new host bitmap map named name that reads path from t on; null when the host has no
// bitmap map.
Texmap* NewHostBitmap(const std::string& name, const std::string& path, TimeValue t);

// The filtering (0 Pyramidal, 1 Summed Area, 2 None) and the blur of its standard UV generator
// at t.
void SetBitmapFiltering(Texmap& bitmap, int filtering, float blur, TimeValue t);

}  // namespace varionmap
