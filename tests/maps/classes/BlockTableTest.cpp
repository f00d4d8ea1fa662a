/*
 * Compares each map class's parameter blocks, rollout layouts and strings with the tables in its
 * row. The tests are parameterised by that row, and the block tests walk its block tables, looking
 * up the descriptor by id and then the dialog layout by the descriptor's dialog id. Caption and
 * fixed string tests are instantiated only for rows that list some. Traces name the block or
 * dialog in hand, since one test covers several.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sdk/DialogLayouts.h"
#include "sdk/RolloutLayoutCheck.h"
#include "tests/maps/classes/MapClassTest.h"

namespace {

using namespace mapclasses;

using BlockTableTest = MapClassTest;
using CaptionsTest = MapClassTest;
using FixedStringsTest = MapClassTest;

TEST_P(BlockTableTest, DescriptorHoldsItsBlocksInOrder) {
  ClassDesc2* cd = row.descriptor();
  ASSERT_EQ(cd->NumParamBlockDescs(), static_cast<int>(row.blocks.size()));
  for (size_t i = 0; i < row.blocks.size(); ++i) {
    // The id at each index is compared, so the same blocks in another order fail.
    EXPECT_EQ(cd->GetParamBlockDesc(static_cast<int>(i))->ID(), row.blocks[i].id) << i;
  }
}

TEST_P(BlockTableTest, EveryBlockHasItsHeader) {
  for (const BlockTable& table : row.blocks) {
    SCOPED_TRACE(table.id);
    ParamBlockDesc2* desc = row.descriptor()->GetParamBlockDescByID(table.id);
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->ID(), table.id);
    EXPECT_EQ(desc->OwnerRefIndex(), table.ownerRef);
    EXPECT_EQ(desc->Rollout(), table.rollout);
    // From here on a null or negative field in the table means that the value isn't compared.
    if (table.internalName) {
      EXPECT_STREQ(desc->InternalName(), table.internalName);
    }
    if (table.dialog >= 0) {
      EXPECT_EQ(desc->DialogID(), table.dialog);
    }
    if (table.title) {
      EXPECT_EQ(desc->Text(desc->Title()), table.title);
    }
    // Holds one way: the flags are required when automatic is set and not looked at otherwise.
    if (table.automatic) {
      EXPECT_TRUE(desc->HasFlag(BLOCK_AUTO_CONSTRUCT));
      EXPECT_TRUE(desc->HasFlag(BLOCK_AUTO_UI));
    }
    for (const HeldParam& held : table.held) {
      // The lookup must succeed before ownerRef is read through it, so a missing parameter ends
      // the test here.
      ASSERT_NE(desc->FindParam(held.id), nullptr) << held.id;
      EXPECT_EQ(desc->FindParam(held.id)->ownerRef, held.ownerRef) << held.id;
    }
    // A block made from the descriptor alone, with no map, shows the values it starts with before
    // any map code could set them. The holder keeps it for the reads below.
    IParamBlock2* block = CreateParameterBlock2(desc, nullptr);
    ReferenceHolder blockHolder(block);
    for (const IntValue& v : table.newBlockValues) EXPECT_EQ(block->GetInt(v.id), v.value) << v.id;
  }
}

TEST_P(BlockTableTest, EveryBlockDeclaresItsRows) {
  for (const BlockTable& table : row.blocks) {
    // A table without rows has only its header compared, by the test above.
    if (table.rows.empty()) continue;
    SCOPED_TRACE(table.id);
    ExpectBlockRows(Desc(table.id), table.rows);
  }
}

// Each rollout's layout holds every control its block binds, all within the dialog.
TEST_P(BlockTableTest, RolloutLayoutsHoldEveryControlOfTheirBlocks) {
  for (const BlockTable& table : row.blocks) {
    if (table.rows.empty()) continue;
    SCOPED_TRACE(table.id);
    const DialogLayout* layout = findDialogLayout(Desc(table.id).DialogID());
    ASSERT_NE(layout, nullptr);
    if (table.layout) {
      EXPECT_EQ(layout, table.layout);
    }
    if (table.width >= 0) {
      EXPECT_EQ(layout->width, table.width);
    }
    if (table.height >= 0) {
      EXPECT_EQ(layout->height, table.height);
    }
    // The check answers a list of strings; comparing it with an empty list makes a failure print
    // them.
    EXPECT_EQ(CheckRolloutLayout(Desc(table.id), *layout), std::vector<std::string>{});
    // Edges may touch the dialog's border: in a layout 200 wide, a control at x 150 with width 50
    // ends at 200 and passes, while one at 151 fails.
    for (const DialogControl& control : layout->controls) {
      EXPECT_GE(control.x, 0) << control.id << " " << control.caption;
      EXPECT_GE(control.y, 0) << control.id << " " << control.caption;
      EXPECT_LE(control.x + control.width, layout->width) << control.id << " " << control.caption;
      EXPECT_LE(control.y + control.height, layout->height) << control.id << " " << control.caption;
    }
  }
}

TEST_P(CaptionsTest, RolloutsCaptionTheirControls) {
  for (const RolloutCaptions& expected : row.captions) {
    SCOPED_TRACE(expected.dialog);
    const DialogLayout* layout = findDialogLayout(expected.dialog);
    ASSERT_NE(layout, nullptr);
    const std::vector<std::string_view> captions = Captions(*layout, expected.kind);
    // In order, the captions of this kind must be exactly those listed. Otherwise each listed
    // caption has to be present somewhere, and extra ones are allowed.
    if (expected.inOrder) {
      EXPECT_EQ(captions, expected.captions);
      continue;
    }
    for (std::string_view caption : expected.captions) {
      EXPECT_NE(std::find(captions.begin(), captions.end(), caption), captions.end()) << caption;
    }
  }
}

// The class's strings join one table with others in a module: no id may stand for two texts,
// and the ids of a table of its own are taken by no other.
TEST_P(BlockTableTest, StringIdsAgreeWithTheJoinedTables) {
  std::vector<StringResource> joined;
  for (StringTable table : row.strings.joined) {
    // The two iterators must belong to one container, so each table function has to answer the
    // same object on both calls.
    joined.insert(joined.end(), table().begin(), table().end());
  }
  for (const StringResource& own : row.strings.own()) {
    for (const StringResource& other : joined) {
      if (own.id != other.id) continue;
      // With ids of its own, a shared id fails even if the texts agree; without, it fails only
      // when they differ.
      if (row.strings.idsOfItsOwn) {
        ADD_FAILURE() << "id " << own.id << " is already " << other.text;
      } else {
        EXPECT_STREQ(own.text, other.text) << own.id;
      }
    }
    for (const StringResource& twin : row.strings.own()) {
      // An entry is told from its twin by address, so own() must answer the same storage in both
      // loops. A repeated id is reported from both sides.
      if (&twin != &own && twin.id == own.id) ADD_FAILURE() << "id " << own.id << " twice";
    }
  }
}

TEST_P(FixedStringsTest, FixedStringsHaveTheirIds) {
  // Equal sizes rule out strings beyond the fixed ones; the loop then looks up each fixed one by
  // id.
  if (row.strings.fixedIsWholeTable) {
    EXPECT_EQ(row.strings.own().size(), row.strings.fixed.size());
  }
  for (const StringResource& entry : row.strings.fixed) {
    char buffer[ModuleStrings::kBufferSize];
    // Goes through the module's own lookup, not the table, so the strings must also be attached to
    // the module. A result of 0 ends the test before the buffer is read.
    ASSERT_GT(LoadModuleString(row.module(), static_cast<UINT>(entry.id), buffer, sizeof buffer), 0)
        << entry.id;
    EXPECT_STREQ(buffer, entry.text) << entry.id;
  }
}

INSTANTIATE_FOR_EVERY_MAP_CLASS(BlockTableTest);
INSTANTIATE_FOR_MAP_CLASSES_WHERE(CaptionsTest,
                                  [](const MapRow& r) { return !r.captions.empty(); });
INSTANTIATE_FOR_MAP_CLASSES_WHERE(FixedStringsTest,
                                  [](const MapRow& r) { return !r.strings.fixed.empty(); });

}  // namespace
