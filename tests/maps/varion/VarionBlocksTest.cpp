#include <gtest/gtest.h>

#include "resources/VarionDialog.h"
#include "tests/maps/varion/VarionFixture.h"

namespace {

using namespace variontest;

// The entries of "submaps" are the map's sub-maps: a list the user lengthens and shortens.
TEST(VarionBlockTest, SubmapsIsAListOfVariableSize) {
  AttachLibrary();
  const ParamDef* list = GetVarionDesc()->GetParamBlockDescByID(0)->FindParam("submaps");
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->HasFlag(PARAM_VARIABLE_SIZE));
}

// The rollout's command buttons and banner, which no parameter binds.
TEST(VarionBlockTest, RolloutHoldsItsCommandControls) {
  const struct {
    int id;
    DialogControlKind kind;
    const char* caption;
  } commands[] = {{1001, DialogControlKind::Button, "Open files"},
                  {1005, DialogControlKind::Button, "Reload files"},
                  {1007, DialogControlKind::Image, ""}};
  for (const auto& c : commands) {
    bool found = false;
    for (const DialogControl& control : kVarionParamsDialog.controls) {
      if (control.id != c.id) continue;
      found = true;
      EXPECT_EQ(control.kind, c.kind);
      EXPECT_EQ(control.caption, c.caption);
    }
    EXPECT_TRUE(found) << c.id;
  }
}

}  // namespace
