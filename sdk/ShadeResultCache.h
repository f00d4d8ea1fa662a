#pragma once

#include <array>
#include <type_traits>

class Texmap;

// Results of the maps already evaluated at one shading point, keyed by map: a few fixed slots,
// no allocation. When every slot is taken further results are not kept and are computed again
// on the next query.
template <typename Value, int kSlots>
class MapResultSlots {
 public:
  bool Get(const Texmap* map, Value& value) const {
    for (int i = 0; i < used_; ++i) {
      if (cells_[i].slot.map == map) {
        value = cells_[i].slot.value;
        return true;
      }
    }
    return false;
  }

  void Put(const Texmap* map, const Value& value) {
    for (int i = 0; i < used_; ++i) {
      if (cells_[i].slot.map == map) {
        cells_[i].slot.value = value;
        return;
      }
    }
    if (used_ < kSlots) cells_[used_++].slot = {map, value};
  }

  void Clear() { used_ = 0; }

 private:
  struct Slot {
    const Texmap* map;
    Value value;
  };
  // Slots are left unset until taken, and only the first used_ are read: maps make a context
  // for each sample they hand to a sub-map, and clearing every slot of three caches each time
  // cost more than the rest of such a context's making.
  union Cell {
    Cell() {}
    Slot slot;
  };
  static_assert(std::is_trivially_copyable_v<Slot>);
  std::array<Cell, kSlots> cells_;
  int used_ = 0;
};
