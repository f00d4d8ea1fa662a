#pragma once

#include <gtest/gtest.h>

#include <string>

#include "sdk/CoreInterface.h"
#include "sdk/Reference.h"
#include "tests/maps/classes/MapRows.h"

namespace mapclasses {

// A new map of the row's class held as the host holds it, its library attached.
class MapClassTest : public ::testing::TestWithParam<const MapRow*> {
 protected:
  MapClassTest() : row(*GetParam()) {
    row.attach();
    GetCOREInterface()->SetTime(0);
    map = dynamic_cast<Texmap*>(row.descriptor()->Create(false));
    holder.Set(map);
  }

  IParamBlock2* Block(BlockID id) const { return map->GetParamBlockByID(id); }
  ParamBlockDesc2& Desc(BlockID id) const { return *row.descriptor()->GetParamBlockDescByID(id); }
  void Update(Texmap& which, TimeValue t = 0) const {
    Interval valid = FOREVER;
    which.Update(t, valid);
  }
  // The scene the row's lifecycle tests start from.
  void Prepare() const {
    if (row.prepare) row.prepare(*map);
  }

  const MapRow& row;
  ReferenceHolder holder;
  Texmap* map = nullptr;
};

inline std::string RowName(const ::testing::TestParamInfo<const MapRow*>& info) {
  return info.param->name;
}

}  // namespace mapclasses

// Runs the tests of suite for every map class, or for those the shape of the suite applies to.
#define INSTANTIATE_FOR_EVERY_MAP_CLASS(suite) \
  INSTANTIATE_TEST_SUITE_P(Maps, suite, ::testing::ValuesIn(EveryMapClass()), RowName)
#define INSTANTIATE_FOR_MAP_CLASSES_WHERE(suite, applies) \
  INSTANTIATE_TEST_SUITE_P(Maps, suite, ::testing::ValuesIn(MapClassesWhere(applies)), RowName)
