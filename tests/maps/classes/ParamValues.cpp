/*
 * Compares, varies and writes parameters of any block by looking at the declared type, so that
 * tests can loop over rows with mixed types. The reset test chains all three: OtherValue picks a
 * changed value, Write stores it, and ExpectHolds checks what a reset made of it.
 */
#include "tests/maps/classes/ParamValues.h"

#include <gtest/gtest.h>

#include "shading/ParamWrite.h"

namespace mapclasses {

// A failed ASSERT leaves only this function, so a caller's loop goes on to its next value.
void ExpectHolds(Texmap& map, const ParamValue& v) {
  IParamBlock2* block = map.GetParamBlockByID(v.block);
  ASSERT_NE(block, nullptr) << v.name;
  const ParamDef* def = block->GetDesc()->FindParam(v.id);
  ASSERT_NE(def, nullptr) << v.name;
  switch (def->type) {
    case ParamType::Float:
      EXPECT_EQ(block->GetFloat(v.id), v.value.AsFloat()) << v.name << " " << v.id;
      break;
    case ParamType::Int:
    case ParamType::Bool:
      EXPECT_EQ(block->GetInt(v.id), v.value.AsInt()) << v.name << " " << v.id;
      break;
    case ParamType::Color:
      EXPECT_EQ(block->GetColor(v.id), v.value.AsColor()) << v.name;
      break;
    case ParamType::String:
      EXPECT_EQ(block->GetStr(v.id), v.value.AsString()) << v.name;
      break;
    // The expected value is ignored: a map parameter passes only when empty.
    case ParamType::Map:
      EXPECT_EQ(block->GetTexmap(v.id), nullptr) << v.name;
      break;
    // For lists the value is the expected number of entries; the entries themselves are not
    // compared.
    case ParamType::MapList:
    case ParamType::ColorAlphaList:
    case ParamType::FloatList:
      EXPECT_EQ(block->Count(v.id), v.value.AsInt()) << v.name;
      break;
    default:
      ADD_FAILURE() << v.name << " is of a type without a value to compare";
  }
}

ParamDefault OtherValue(const ParamDef& def, const ParamDefault& value) {
  switch (def.type) {
    case ParamType::Float:
      return value.AsFloat() + 1.0f;
    case ParamType::Int:
      return value.AsInt() + 1;
    // Negated, since adding 1 would turn 1 into 2, which is still true.
    case ParamType::Bool:
      return value.AsInt() == 0;
    case ParamType::Color:
      return value.AsColor() == Color(0.2f, 0.3f, 0.4f) ? Color(0.6f, 0.5f, 0.4f)
                                                        : Color(0.2f, 0.3f, 0.4f);
    case ParamType::String:
      return value.AsString() == "1,1,1" ? "2,1,1" : "1,1,1";
    // Maps, lists and targets come back unchanged, so a caller needing a real change must skip
    // these types.
    default:
      return value;
  }
}

void Write(Texmap& map, BlockID block, ParamID id, const ParamDefault& value) {
  IParamBlock2* target = map.GetParamBlockByID(block);
  ASSERT_NE(target, nullptr) << block;
  EXPECT_TRUE(WriteParam(*target, id, 0, value)) << "block " << block << " parameter " << id;
}

}  // namespace mapclasses
