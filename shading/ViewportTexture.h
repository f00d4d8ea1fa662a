#pragma once

#include <cstdint>

#include "sdk/Interval.h"
#include "sdk/Texmap.h"

// The texture a map shows in shaded viewports: made from the host's rendering of the map,
// kept while its validity holds, deleted when discarded or when the map goes.
class ViewportTexture {
 public:
  ViewportTexture() = default;
  ~ViewportTexture() { Discard(); }
  ViewportTexture(const ViewportTexture&) = delete;
  ViewportTexture& operator=(const ViewportTexture&) = delete;

  // The kept handle while its validity contains t; otherwise a new one made by maker from
  // map's viewport rendering at t.
  uintptr_t Get(Texmap& map, TimeValue t, TexHandleMaker& maker);
  void Discard();

 private:
  TexHandle* handle_ = nullptr;
  Interval valid_ = NEVER;
};
