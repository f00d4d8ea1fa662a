/*
 * Supplies one description table with parameters of many types and the fixture that builds a block
 * from it. The table is shared by the whole run, while owner and block are made anew for each
 * test. Ids, row positions and owner slots are three separate numberings: parameter 7 stands in
 * row 6 and lives in the owner's reference 1. Tests change the block and then read back its
 * values, the owner's slots or the messages the owner recorded.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "sdk/ParamBlock2.h"
#include "tests/sdk/core/CoreTestObjects.h"

// A block of every kind of parameter, and a fixture whose owner holds a fresh one.
namespace blocktest {

// Ids start at 1 and follow the order of the table's rows, so an id is one more than its row
// index. The tests use 42 and 99 as unknown ids, so those must stay free.
enum : ParamID {
  pSize = 1,
  pCount = 2,
  pOn = 3,
  pTint = 4,
  pKeyColor = 5,
  pOffset = 6,
  pOwnerMap = 7,
  pOwnMap = 8,
  pOwnerTarget = 9,
  pPattern = 10,
  pNode = 11,
  pMaps = 12,
  pColors = 13,
  pPositions = 14,
  pFixed = 15,
  pStill = 16,
  pKind = 17,
};

// The owner's references: 0 the block, 1 the owner's map, 2 the owner's reference target.
inline constexpr int kBlockRef = 0;
inline constexpr int kOwnerMapRef = 1;
inline constexpr int kOwnerTargetRef = 2;

// Built on the first call and returned by reference, because a block answers the table's address
// from GetDesc. Tests rely on the exact defaults and flags: giving pStill or pFixed the animatable
// flag, for example, would break the test for refused keys.
inline ParamBlockDesc2& testBlockDesc() {
  constexpr uint32_t A = PARAM_ANIMATABLE;
  constexpr uint32_t V = PARAM_VARIABLE_SIZE;
  using T = ParamType;
  // clang-format off
  static ParamBlockDesc2 desc(
      {.id = 1, .name = "params", .ref = kBlockRef, .flags = BLOCK_AUTO_CONSTRUCT, .dialog = 101, .title = 4},
      nullptr,
      {
          {.id = pSize,        .name = "size",      .type = T::Float,      .flags = A, .def = 25, .range = {0, 100}},
          {.id = pCount,       .name = "count",     .type = T::Int,        .flags = A, .def = 3},
          {.id = pOn,          .name = "on",        .type = T::Bool,       .flags = A, .def = true},
          {.id = pTint,        .name = "tint",      .type = T::Color,      .flags = A, .def = Color(1, 0.5f, 0)},
          {.id = pKeyColor,    .name = "keyColor",  .type = T::ColorAlpha, .flags = A, .def = AColor(0, 0, 1, 0.5f)},
          {.id = pOffset,      .name = "offset",    .type = T::Point3,     .flags = A, .def = Point3(1, 2, 3)},
          {.id = pOwnerMap,    .name = "map1",      .type = T::Map,        .ownerRef = kOwnerMapRef, .subMap = 0},
          {.id = pOwnMap,      .name = "mapTex",    .type = T::Map},
          {.id = pOwnerTarget, .name = "output",    .type = T::RefTarget,  .ownerRef = kOwnerTargetRef},
          {.id = pPattern,     .name = "pattern",   .type = T::String,     .def = "0,1,1/.5,.5,1"},
          {.id = pNode,        .name = "node",      .type = T::Node},
          {.id = pMaps,        .name = "submaps",   .type = T::MapList,    .flags = V | PARAM_SUBANIM, .display = "Key maps"},
          {.id = pColors,      .name = "colors",    .type = T::ColorAlphaList, .flags = A | V, .def = AColor(1, 1, 1, 1)},
          {.id = pPositions,   .name = "positions", .type = T::FloatList,  .flags = A | V},
          {.id = pFixed,       .name = "fixed",     .type = T::FloatList,  .listSize = 2, .def = 0.25f},
          {.id = pStill,       .name = "still",     .type = T::Float,      .def = 7},
          {.id = pKind,        .name = "kind",      .type = T::Int,        .flags = A, .ui = ComboBox(1018)},
      });
  // clang-format on
  return desc;
}

// An owner holding a fresh block at reference 0, kept alive by a holder.
class TestBlockFixture : public ::testing::Test {
 protected:
  // The counts are reset before the first object exists, and root takes the owner before anything
  // is hung below it.
  void SetUp() override {
    TestNode::alive = 0;
    TestMap::alive = 0;
    owner = new TestNode(3, "owner");
    root.Set(owner);
    block = CreateParameterBlock2(&testBlockDesc(), owner);
    owner->ReplaceReference(kBlockRef, block);
  }
  // root is a member and would outlive this check, so it is emptied by hand; that frees the owner
  // and what only the owner kept alive.
  void TearDown() override {
    root.Set(nullptr);
    EXPECT_EQ(TestNode::alive, 0);
    EXPECT_EQ(TestMap::alive, 0);
  }

  // The parameter ids named by the change messages the owner received from the block.
  std::vector<ParamID> notifiedParams() const {
    std::vector<ParamID> ids;
    for (const auto& m : owner->Messages()) {
      // Messages from other senders and of other kinds are left out; a change that names no
      // parameter still counts and adds -1.
      if (m.from == block && m.message == REFMSG_CHANGE) ids.push_back(m.lastParam);
    }
    return ids;
  }

  ReferenceHolder root;
  // Plain pointers that keep nothing alive: both are valid only as long as root holds the owner.
  TestNode* owner = nullptr;
  IParamBlock2* block = nullptr;
};

}  // namespace blocktest
