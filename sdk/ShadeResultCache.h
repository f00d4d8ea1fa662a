#pragma once

#include <array>

class Texmap;

// Results of the maps already evaluated at one shading point, keyed by map: a few fixed slots,
// no allocation. When every slot is taken further results are not kept and are computed again
// on the next query.
template <typename Value, int kSlots>
class MapResultSlots {
 public:
  bool Get(const Texmap* map, Value& value) const {
    for (int i = 0; i < used_; ++i) {
      if (slots_[i].map == map) {
        value = slots_[i].value;
        return true;
      }
    }
    return false;
  }

  void Put(const Texmap* map, const Value& value) {
    for (int i = 0; i < used_; ++i) {
      if (slots_[i].map == map) {
        slots_[i].value = value;
        return;
      }
    }
    if (used_ < kSlots) slots_[used_++] = {map, value};
  }

  void Clear() { used_ = 0; }

 private:
  struct Slot {
    const Texmap* map = nullptr;
    Value value{};
  };
  std::array<Slot, kSlots> slots_{};
  int used_ = 0;
};
