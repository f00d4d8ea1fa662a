#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maps/varion/VarionBlocks.h"
#include "resources/VarionDialog.h"
#include "sdk/DialogLayouts.h"
#include "sdk/RolloutLayoutCheck.h"
#include "tests/maps/varion/VarionFixture.h"

namespace {

using namespace variontest;

struct Row {
  ParamID id;
  const char* name;
  ParamType type;
  bool animatable;
  float def;
  float low, high;
  ControlKind control;
  std::vector<int> controls;
  float scale;
  int display;
};

// The block as the rollout and the scene files know it.
const std::vector<Row>& ExpectedRows() {
  using T = ParamType;
  using C = ControlKind;
  static const std::vector<Row> rows = {
      {1, "all_gamma", T::Float, true, 1, 0, 100, C::FloatSpinner, {1490, 1496}, 0.01f, 253},
      {2, "all_hue", T::Float, true, 0, -360, 360, C::FloatSpinner, {1491, 1497}, 1, 254},
      {3, "all_sat", T::Float, true, 100, 0, 10000, C::FloatSpinner, {1492, 1498}, 1, 265},
      {4, "rnd_gamma", T::Float, true, 0.2f, 0, 100, C::FloatSpinner, {1493, 1499}, 0.01f, 255},
      {5, "rnd_hue", T::Float, true, 15, 0, 360, C::FloatSpinner, {1494, 1500}, 1, 256},
      {6, "rnd_sat", T::Float, true, 10, 0, 10000, C::FloatSpinner, {1495, 1501}, 1, 257},
      {7, "occ_gamma", T::Float, true, 50, 0, 100, C::FloatSpinner, {1502, 1503}, 1, 258},
      {8, "occ_hue", T::Float, true, 50, 0, 100, C::FloatSpinner, {1504, 1505}, 1, 259},
      {9, "occ_sat", T::Float, true, 50, 0, 100, C::FloatSpinner, {1506, 1507}, 1, 260},
      {10, "rnd_by", T::Int, false, 0, 0, 2, C::RadioButtons, {1002, 1003, 1010}, 0, 261},
      {11, "seed", T::Int, true, 12345, 1, 99999, C::PositiveIntSpinner, {1015, 1017}, 0, 50},
      {13, "filtering", T::Int, false, 0, 0, 2, C::RadioButtons, {1006, 1008, 1009}, 0, 264},
      {12, "blur", T::Float, true, 1, 0.01f, 100, C::FloatSpinner, {1510, 1511}, 0.01f, 263},
  };
  return rows;
}

TEST(VarionBlockTest, HeaderNamesTheRollout) {
  AttachLibrary();
  ParamBlockDesc2* desc = GetVarionDesc()->GetParamBlockDescByID(0);
  ASSERT_NE(desc, nullptr);
  EXPECT_EQ(GetVarionDesc()->NumParamBlockDescs(), 1);
  EXPECT_STREQ(desc->InternalName(), "params");
  EXPECT_EQ(desc->OwnerRefIndex(), 0);
  EXPECT_TRUE(desc->HasFlag(BLOCK_AUTO_CONSTRUCT));
  EXPECT_TRUE(desc->HasFlag(BLOCK_AUTO_UI));
  EXPECT_EQ(desc->DialogID(), 114);
  EXPECT_EQ(desc->Text(desc->Title()), "Parameters");
  EXPECT_EQ(desc->Count(), 14);
}

TEST(VarionBlockTest, RowsMatchTheTable) {
  AttachLibrary();
  const ParamBlockDesc2* desc = GetVarionDesc()->GetParamBlockDescByID(0);
  const ParamDef* list = desc->FindParam("submaps");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->id, 0);
  EXPECT_EQ(list->type, ParamType::MapList);
  EXPECT_TRUE(list->HasFlag(PARAM_VARIABLE_SIZE));
  EXPECT_FALSE(list->HasFlag(PARAM_ANIMATABLE));
  EXPECT_EQ(list->listSize, 0);
  EXPECT_EQ(list->ui.kind, ControlKind::None);
  EXPECT_EQ(list->display.StringID(), 146);
  for (const Row& row : ExpectedRows()) {
    SCOPED_TRACE(row.name);
    const ParamDef* def = desc->FindParam(row.name);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->id, row.id);
    EXPECT_EQ(def->type, row.type);
    EXPECT_EQ(def->HasFlag(PARAM_ANIMATABLE), row.animatable);
    EXPECT_EQ(def->def.AsFloat(), row.def);
    EXPECT_EQ(def->range.low, row.low);
    EXPECT_EQ(def->range.high, row.high);
    EXPECT_EQ(def->ui.kind, row.control);
    EXPECT_EQ(def->ui.controls, row.controls);
    if (row.control == ControlKind::FloatSpinner ||
        row.control == ControlKind::PositiveIntSpinner) {
      EXPECT_EQ(def->ui.scale, row.scale);
    }
    EXPECT_EQ(def->display.StringID(), row.display);
  }
}

// Display names and the class name as the string table gives them.
TEST(VarionBlockTest, StringsOfTheMap) {
  const struct {
    int id;
    const char* text;
  } cases[] = {
      {252, "Pellion"},
      {253, "General Gamma"},
      {254, "General Hue"},
      {255, "Random Gamma"},
      {256, "Random Hue"},
      {257, "Random Saturation"},
      {258, "Occurance Gamma"},
      {259, "Occurance Hue"},
      {260, "Occurance Saturation"},
      {261, "Randomize by"},
      {263, "Blur"},
      {264, "Filtering"},
      {265, "General Saturation"},
  };
  std::vector<int> ids;
  for (const StringResource& entry : VarionStrings()) ids.push_back(entry.id);
  EXPECT_EQ(ids.size(), std::size(cases));
  AttachLibrary();
  char buffer[ModuleStrings::kBufferSize];
  for (const auto& c : cases) {
    ASSERT_GT(LoadModuleString(Module(), static_cast<UINT>(c.id), buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, c.text) << c.id;
  }
}

TEST(VarionBlockTest, DialogLayoutHoldsEveryControlOfTheBlock) {
  AttachLibrary();
  const DialogLayout* layout = findDialogLayout(114);
  ASSERT_EQ(layout, &kVarionParamsDialog);
  EXPECT_EQ(layout->width, 217);
  EXPECT_EQ(layout->height, 196);
  EXPECT_EQ(CheckRolloutLayout(*GetVarionDesc()->GetParamBlockDescByID(0), *layout),
            std::vector<std::string>{});
  const struct {
    int id;
    DialogControlKind kind;
    const char* caption;
  } commands[] = {{1001, DialogControlKind::Button, "Open files"},
                  {1005, DialogControlKind::Button, "Reload files"},
                  {1007, DialogControlKind::Image, ""}};
  for (const auto& c : commands) {
    bool found = false;
    for (const DialogControl& control : layout->controls) {
      if (control.id != c.id) continue;
      found = true;
      EXPECT_EQ(control.kind, c.kind);
      EXPECT_EQ(control.caption, c.caption);
    }
    EXPECT_TRUE(found) << c.id;
  }
}

TEST(VarionClassDescTest, AnswersOfTheDescriptor) {
  AttachLibrary();
  VarionClassDesc* desc = GetVarionDesc();
  EXPECT_EQ(desc, GetVarionDesc());
  EXPECT_TRUE(desc->IsPublic());
  EXPECT_STREQ(desc->ClassName(), "Pellion");
  EXPECT_STREQ(desc->InternalName(), "Pellion");
  EXPECT_EQ(desc->ClassID(), Class_ID(0x55c6d763, 0xc637bb2e));
  EXPECT_EQ(desc->SuperClassID(), TEXMAP_CLASS_ID);
  EXPECT_EQ(desc->Category(), TEXMAP_CAT_COMP);
  EXPECT_EQ(desc->HInstance(), Module());
  ReferenceHolder holder(dynamic_cast<ReferenceTarget*>(desc->Create(true)));
  auto* map = dynamic_cast<Varion*>(holder.Get());
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->ClassID(), desc->ClassID());
  EXPECT_EQ(map->GetClassName(), "Pellion");
}

TEST(VarionClassDescTest, ClassNameIsNullWithoutTheLibrarysString) {
  AttachLibraryModule(nullptr);
  EXPECT_EQ(GetVarionDesc()->ClassName(), nullptr);
  AttachLibrary();
}

}  // namespace
