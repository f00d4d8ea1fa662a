/*
 * Copies the main block's pattern, size and grain values into a WoodCache by walking one table.
 * Each row pairs a parameter id with a member pointer, so a new cached value needs a field and a
 * row but no new code in the loop.
 */
#include "maps/wood/WoodCache.h"

#include <utility>
#include <variant>

#include "maps/wood/WoodIds.h"
#include "sdk/ParamBlock2.h"

namespace woodmap {
namespace {

// A main-block parameter and the cached value it is copied into.
struct CacheRead {
  // The member pointer stored beside the id also decides whether GetValue is handed an int, a
  // float or a bool.
  ParamID id;
  std::variant<int WoodParams::*, float WoodParams::*, float WoodCache::*, bool WoodCache::*> field;
};

// clang-format off
constexpr CacheRead kReads[] = {
    {p_woodType, &WoodParams::woodType},
    {p_randomSeed, &WoodParams::randomSeed},
    {p_samples, &WoodParams::samples},
    {p_treshLow, &WoodParams::treshLow},
    {p_treshHigh, &WoodParams::treshHigh},
    {p_skew, &WoodParams::skew},
    {p_widthVariation, &WoodParams::widthVariation},
    {p_gainVariation, &WoodParams::gainVariation},
    {p_trunkStr, &WoodParams::trunkStr},
    {p_trunkFreq, &WoodParams::trunkFreq},
    {p_radialStr, &WoodParams::radialStr},
    {p_radialFreq, &WoodParams::radialFreq},
    {p_radialZ, &WoodParams::radialZ},
    {p_angleStr, &WoodParams::angleStr},
    {p_angleFreq, &WoodParams::angleFreq},
    {p_angleRad, &WoodParams::angleRad},
    {p_size, &WoodCache::size},
    {p_grainStr, &WoodCache::grainStr},
    {p_grainFreq, &WoodCache::grainFreq},
    {p_grainLock, &WoodCache::grainLock},
};
// clang-format on

template <class V>
V& target(WoodCache& cache, V WoodParams::*field) {
  return cache.pattern.*field;
}

// The class in the member pointer selects the overload: WoodParams fields lie inside
// cache.pattern, these in the cache itself.
template <class V>
V& target(WoodCache& cache, V WoodCache::*field) {
  return cache.*field;
}

}  // namespace

WoodCache readWoodCache(IParamBlock2& main, TimeValue t, Interval& valid) {
  WoodCache cache;
  for (const CacheRead& read : kReads) {
    std::visit([&](auto field) { main.GetValue(read.id, t, target(cache, field), valid); },
               read.field);
  }
  WoodParams& w = cache.pattern;
  // Entered as low 0.8 and high 0.3, the copies come out as 0.3 and 0.8.
  if (w.treshHigh < w.treshLow) std::swap(w.treshLow, w.treshHigh);
  return cache;
}

}  // namespace woodmap
