#pragma once

#include <cstdint>
#include <vector>

// The class table of the plug-in libraries, row by row.
struct ClassRow {
  const char* className;
  const char* internalName;
  uint32_t classIdA;
  uint32_t classIdB;
  bool composite;  // category TEXMAP_CAT_COMP, else TEXMAP_CAT_3D
};

inline constexpr ClassRow kNoiseRow{"ZelkanNoise", "ZelkanNoise", 0x2a5e5975, 0x7bb5823e, false};
inline constexpr ClassRow kWoodRow{"ZelkanWood", "ZelkanWood", 0x2bf7396b, 0x783d8f00, false};
inline constexpr ClassRow kTileRow{"ZelkanTile", "ZelkanTile", 0x7cb81794, 0x2c029e21, false};
inline constexpr ClassRow kDistortionRow{"ZelkanMapping", "ZelkanMapping", 0x2fb3e417, 0x7d47fd34,
                                         false};
inline constexpr ClassRow kGradientRow{"ZelkanGradient", "ZelkanGradient", 0x330ebc1e, 0x50cf90f7,
                                       false};
inline constexpr ClassRow kVarionRow{"Pellion", "Pellion", 0x55c6d763, 0xc637bb2e, true};

// The texture-map super-class.
inline constexpr uint32_t kTexmapSuperClass = 0xC10;

// The library build that hands out every class it has: the whole table, in its order.
inline const std::vector<ClassRow> kEveryClass = {kNoiseRow,      kWoodRow,     kTileRow,
                                                  kDistortionRow, kGradientRow, kVarionRow};
