/*
 * Compares a parameter block descriptor with a table of expected rows, and picks captions out of a
 * dialog layout. For the block, each row is checked twice: against the declared definition, and
 * against a block freshly created from the descriptor, so a default that is declared but does not
 * reach the block is noticed.
 */
#include "tests/support/BlockRows.h"

#include <gtest/gtest.h>

#include <string>

#include "sdk/Reference.h"

namespace {

// Tells which controls have a step worth comparing; for other kinds the row's scale is ignored.
bool IsSpinner(ControlKind kind) {
  return kind == ControlKind::FloatSpinner || kind == ControlKind::IntSpinner ||
         kind == ControlKind::PositiveIntSpinner;
}

}  // namespace

void ExpectBlockRows(ParamBlockDesc2& desc, std::span<const BlockRow> rows) {
  // Stops here on a mismatch, since ParamAt(i) below is indexed by row. It leaves only this
  // function, and the calling test runs on.
  ASSERT_EQ(desc.Count(), static_cast<int>(rows.size()));
  IParamBlock2* block = CreateParameterBlock2(&desc, nullptr);
  // Holds a reference to the new block while the rows are checked.
  ReferenceHolder holder(block);
  for (size_t i = 0; i < rows.size(); ++i) {
    const BlockRow& row = rows[i];
    const ParamDef& def = desc.ParamAt(static_cast<int>(i));
    SCOPED_TRACE(row.name);
    EXPECT_EQ(def.id, row.id);
    EXPECT_STREQ(def.name, row.name);
    EXPECT_EQ(def.type, row.type);
    EXPECT_EQ(def.HasFlag(PARAM_ANIMATABLE), row.animatable);
    EXPECT_EQ(def.range.present, row.range.present);
    EXPECT_EQ(def.range.low, row.range.low);
    EXPECT_EQ(def.range.high, row.range.high);
    EXPECT_EQ(def.ui.kind, row.control);
    EXPECT_EQ(def.ui.controls, row.controls);
    if (IsSpinner(def.ui.kind)) {
      EXPECT_EQ(def.ui.scale, row.scale);
    }
    EXPECT_EQ(desc.Text(def.display), row.display);
    // A row without a string id keeps -1, and then only the display text is compared.
    if (row.displayId >= 0) {
      EXPECT_EQ(def.display.StringID(), row.displayId);
    }
    EXPECT_EQ(def.ownerRef, row.ownerRef);
    EXPECT_EQ(def.subMap, row.subMap);
    // The row's type decides which field holds the expected default. Int and Bool defaults are
    // written as floats and cast for the block, while for lists def is the entry count, so 4 means
    // four entries. Types not listed get no default check.
    switch (row.type) {
      case ParamType::Float:
        EXPECT_EQ(def.def.AsFloat(), row.def);
        EXPECT_EQ(block->GetFloat(row.id), row.def);
        break;
      case ParamType::Int:
      case ParamType::Bool:
        EXPECT_EQ(def.def.AsFloat(), row.def);
        EXPECT_EQ(block->GetInt(row.id), static_cast<int>(row.def));
        break;
      case ParamType::Color:
        EXPECT_EQ(block->GetColor(row.id), row.color);
        break;
      case ParamType::String:
        EXPECT_EQ(block->GetStr(row.id), row.text);
        break;
      case ParamType::MapList:
      case ParamType::ColorAlphaList:
      case ParamType::FloatList:
        EXPECT_EQ(def.listSize, static_cast<int>(row.def));
        EXPECT_EQ(block->Count(row.id), static_cast<int>(row.def));
        break;
      default:
        break;
    }
  }
}

// Returns views and not copies, so the caption text must outlive the result.
std::vector<std::string_view> Captions(const DialogLayout& layout, DialogControlKind kind) {
  std::vector<std::string_view> captions;
  for (const DialogControl& control : layout.controls) {
    if (control.kind == kind) captions.push_back(control.caption);
  }
  return captions;
}
