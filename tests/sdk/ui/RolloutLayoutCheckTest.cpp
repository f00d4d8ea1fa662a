/*
 * Compares parameter blocks with the dialog layouts that show them and expects one message for
 * each control that is absent or of the wrong kind. Two tests take complete pairs, the texture
 * output's and the test map's, and expect an empty list. The last builds a faulty pair by hand and
 * pins the wording and order of the messages.
 */
#include <gtest/gtest.h>

#include "sdk/ClassDesc.h"
#include "sdk/DialogLayouts.h"
#include "sdk/ParamBlock2.h"
#include "sdk/RolloutLayoutCheck.h"
#include "sdk/TextureOutput.h"
#include "tests/sdk/ui/TestMap.h"

namespace {

TEST(RolloutLayoutCheck, ShippedOutputRolloutHoldsEveryControlOfItsBlock) {
  ParamBlockDesc2* block = GetTextureOutputDesc()->GetParamBlockDesc(0);
  ASSERT_NE(block, nullptr);
  const DialogLayout* layout = findDialogLayout(block->DialogID());
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(CheckRolloutLayout(*block, *layout), std::vector<std::string>{});
}

TEST(RolloutLayoutCheck, TestRolloutAgreesWithItsBlock) {
  EXPECT_EQ(CheckRolloutLayout(*uitest::testBlockDesc(), uitest::kTestDialog),
            std::vector<std::string>{});
}

class NoClassDesc : public ClassDesc2 {
 public:
  bool IsPublic() override { return false; }
  Animatable* Create(bool) override { return nullptr; }
  const char* ClassName() override { return "None"; }
  SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }
  Class_ID ClassID() override { return Class_ID(0x7e57, 0x2); }
  const char* Category() override { return ""; }
};

TEST(RolloutLayoutCheck, NamesMissingControlsAndWrongKinds) {
  using K = DialogControlKind;
  // Static storage lets the constexpr kLayout below refer to this array.
  static constexpr DialogControl kControls[] = {
      {1003, K::Combo, "", 0, 0, 10, 10},
      {1050, K::Edit, "", 0, 0, 10, 10},
  };
  constexpr DialogLayout kLayout{9501, 100, 100, kControls};
  NoClassDesc desc;
  // Parameter 0 wants a list box where the layout has a combo box. Parameter 1 finds its edit
  // field 1050 but no spinner 1049. Parameter 2 has no control, so it adds no message.
  ParamBlockDesc2 block(
      {.id = 7, .name = "params", .ref = 5, .dialog = 9501, .title = "x"}, &desc,
      {{.id = 0, .name = "noise_function", .type = ParamType::Int, .ui = ListBox(1003)},
       {.id = 1, .name = "size", .type = ParamType::Float, .ui = FloatSpinner(1050, 1049)},
       {.id = 2, .name = "output", .type = ParamType::RefTarget}});
  EXPECT_EQ(CheckRolloutLayout(block, kLayout),
            (std::vector<std::string>{
                "parameter \"noise_function\": control 1003 is a combo box, the block needs a "
                "list box",
                "parameter \"size\": control 1049 is not in dialog 9501"}));
}

}  // namespace
