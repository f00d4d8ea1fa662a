#pragma once

#include <cstdint>

#include "sdk/Color.h"
#include "sdk/Texmap.h"

class ShadeContext;

// An extension a texture map may offer through GetInterface(TEXMAP_RUN_INTERFACE_ID): the
// colours of a run of shading points in one call, so that the map can take the run's pattern
// arithmetic together. A map without it is evaluated point by point.
inline constexpr uint32_t TEXMAP_RUN_INTERFACE_ID = 0x5A52554E;

class ITexmapRun {
 public:
  // out[i] = EvalColor(*contexts[i]) for i < n, in order, with the same effects on each context
  // (result cache, G-buffer id, anything the map's sub-maps do): element for element what
  // calling EvalColor on each context in turn gives. The contexts are distinct; n <= 0 does
  // nothing.
  virtual void EvalColorRun(ShadeContext* const* contexts, int n, AColor* out) = 0;

 protected:
  ~ITexmapRun() = default;
};

// The run interface of map, or null when it offers none.
inline ITexmapRun* GetTexmapRun(Texmap& map) {
  return static_cast<ITexmapRun*>(map.GetInterface(TEXMAP_RUN_INTERFACE_ID));
}
