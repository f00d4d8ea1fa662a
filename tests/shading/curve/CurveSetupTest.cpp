/*
 * These tests check how a texture map's response curve is set up, owned, reset and cloned. The
 * first two need no map: one configures a bare curve control through setupCurve, the other reads
 * the curve block's parameter table from the class descriptor. The fixture tests then take the
 * control from a live map and follow the links around it, from map to curve block to control, and
 * from the control through its resource maker back to the map. ExpectIdentity is the common
 * yardstick for an untouched curve, after construction, Reset and the reset button alike.
 */
#include <gtest/gtest.h>

#include "sdk/CoreInterface.h"
#include "shading/CurveBlock.h"
#include "shading/CurveCallback.h"
#include "shading/ResponseCurve.h"
#include "tests/shading/frame/FrameFixture.h"

namespace {

using namespace frametest;

// Curve 0 is a straight line from (0, 0) to (1, 1) drawn with a black pen.
void ExpectIdentity(ICurveCtl& control) {
  // A failed ASSERT leaves only this helper, so the calling test carries on after it.
  ASSERT_EQ(control.GetNumCurves(), 1);
  ICurve* curve = control.GetControlCurve(0);
  ASSERT_EQ(curve->GetNumPts(), 2);
  EXPECT_EQ(curve->GetPoint(0, 0).p, Point2(0.0f, 0.0f));
  EXPECT_EQ(curve->GetPoint(0, 1).p, Point2(1.0f, 1.0f));
  // The starting values differ from the expected ones, so a getter that wrote nothing would fail
  // here.
  COLORREF color = 1;
  int width = -1, style = -1;
  curve->GetPenProperty(color, width, style);
  EXPECT_EQ(color, RGB(0, 0, 0));
  EXPECT_EQ(width, 0);
  EXPECT_EQ(style, PS_SOLID);
  curve->GetDisabledPenProperty(color, width, style);
  EXPECT_EQ(color, RGB(128, 128, 128));
  EXPECT_EQ(width, 0);
  EXPECT_EQ(style, PS_SOLID);
}

TEST(CurveSetupTest, SetupConfiguresTheControl) {
  // The holder keeps the new control alive for the whole test; the cast pointer below only borrows
  // it.
  ReferenceHolder holder(CreateCurveControl());
  auto* control = dynamic_cast<ICurveCtl*>(holder.Get());
  ASSERT_NE(control, nullptr);
  setupCurve(control);
  EXPECT_EQ(control->GetTitle(), "Function value curve");
  EXPECT_EQ(control->GetCCFlags(), 0x3FE8Fu);
  EXPECT_EQ(control->GetXRange(), Point2(0.0f, 1.0f));
  EXPECT_EQ(control->GetYRange(), Point2(0.0f, 1.0f));
  ExpectIdentity(*control);
}

TEST(CurveSetupTest, CurveBlockTable) {
  ClassDesc2* desc = Desc();
  ParamBlockDesc2* block = desc->GetParamBlockDescByID(kCurveBlockID);
  ASSERT_NE(block, nullptr);
  EXPECT_STREQ(block->InternalName(), "params");
  EXPECT_EQ(block->OwnerRefIndex(), kRefCurveBlock);
  EXPECT_EQ(block->DialogID(), 104);
  EXPECT_EQ(block->Title().StringID(), 67);
  EXPECT_EQ(block->Rollout(), RolloutState::Closed);
  EXPECT_TRUE(block->HasFlag(BLOCK_AUTO_CONSTRUCT));
  EXPECT_TRUE(block->HasFlag(BLOCK_AUTO_UI));
  ASSERT_EQ(block->Count(), 2);
  // ParamAt takes a position in the table, not an id. Here the two agree, and the id checks pin
  // that down.
  const ParamDef& enable = block->ParamAt(0);
  EXPECT_EQ(enable.id, 0);
  EXPECT_STREQ(enable.name, "enableCurve");
  EXPECT_EQ(enable.type, ParamType::Bool);
  EXPECT_FALSE(enable.HasFlag(PARAM_ANIMATABLE));
  EXPECT_EQ(enable.def.AsInt(), 0);
  EXPECT_EQ(enable.ui.kind, ControlKind::CheckBox);
  EXPECT_EQ(enable.ui.controls, std::vector<int>{1032});
  EXPECT_EQ(enable.display.StringID(), 1067);
  const ParamDef& control = block->ParamAt(1);
  EXPECT_EQ(control.id, 1);
  EXPECT_STREQ(control.name, "curveControl");
  EXPECT_EQ(control.type, ParamType::RefTarget);
  EXPECT_EQ(control.ownerRef, kRefCurve);
  EXPECT_EQ(control.ui.kind, ControlKind::None);
  EXPECT_EQ(control.display.StringID(), 51);
}

class CurveOwnershipTest : public FrameFixture {};

TEST_F(CurveOwnershipTest, NewMapHasItsCurveOff) {
  ASSERT_NE(map->CurveControl(), nullptr);
  ExpectIdentity(*map->CurveControl());
  EXPECT_EQ(CurveBlock()->GetInt(curve_enable), 0);
  EXPECT_EQ(CurveBlock()->GetReferenceTarget(curve_control), map->CurveControl());
}

TEST_F(CurveOwnershipTest, ResetRenewsTheControl) {
  ICurveCtl* old = map->CurveControl();
  ICurve* curve = old->GetControlCurve(0);
  CurvePoint point = curve->GetPoint(0, 1);
  point.p.y = 0.25f;
  curve->SetPoint(0, 1, &point);
  // The switch is turned on first, so that the 0 expected after Reset can only come from Reset
  // itself.
  CurveBlock()->SetValue(curve_enable, 0, true);
  // Kept alive here, so that the new control cannot take its place in memory.
  ReferenceHolder keep(old);
  map->Reset();
  ASSERT_NE(map->CurveControl(), nullptr);
  EXPECT_NE(map->CurveControl(), old);
  // The old control still has its edited end point, so Reset swaps in a new control rather than
  // restoring the old one in place.
  EXPECT_EQ(old->GetControlCurve(0)->GetPoint(0, 1).p.y, 0.25f);
  ExpectIdentity(*map->CurveControl());
  EXPECT_EQ(CurveBlock()->GetInt(curve_enable), 0);
}

// The control reaches the map's callback through the resource maker it was given.
TEST_F(CurveOwnershipTest, ResourceMakerLeadsToTheMapsCallback) {
  ReferenceMaker* maker = map->CurveControl()->GetResourceMaker();
  ASSERT_NE(maker, nullptr);
  EXPECT_EQ(maker->GetClassName(), "ReferenceMaker");
  EXPECT_EQ(maker->NumRefs(), 0);
  // The cast yields the address of the map's callback base, which under multiple inheritance may
  // differ from the address of the map itself.
  EXPECT_EQ(maker->GetInterface(0x2474334A), static_cast<ResourceMakerCallback*>(map));
  EXPECT_EQ(maker->GetInterface(0x2474334B), nullptr);
}

TEST_F(CurveOwnershipTest, CallbackAnswers) {
  ResourceMakerCallback& callback = *map;
  EXPECT_TRUE(callback.SetCustomImageList());
  std::string tip = "unchanged";
  EXPECT_TRUE(callback.GetToolTip(3, tip));
  EXPECT_EQ(tip, "unchanged");
  // The id that the resource maker answers with the callback gets null when put to the callback
  // directly.
  EXPECT_EQ(callback.GetInterface(0x2474334A), nullptr);
}

// The user's reset button: each curve back to two points and the identity.
TEST_F(CurveOwnershipTest, ResetButtonRestoresTheIdentity) {
  ICurveCtl* control = map->CurveControl();
  ICurve* curve = control->GetControlCurve(0);
  curve->Insert(0.5f);
  // The inserted point takes index 1, so the old end point (1, 1) is now index 2 and is moved to
  // (1, 3).
  CurvePoint point = curve->GetPoint(0, 2);
  point.p.y = 3.0f;
  curve->SetPoint(0, 2, &point);
  curve->SetPenProperty(RGB(255, 0, 0), 2, PS_DOT);
  // The reset happens at time 320 and the check at time 0, so the identity must also hold away
  // from the time of the reset.
  GetCOREInterface()->SetTime(320);
  control->ResetCurves();
  GetCOREInterface()->SetTime(0);
  ExpectIdentity(*control);
}

TEST_F(CurveOwnershipTest, CloneGetsACopyOfTheCurveWithItsOwnCallback) {
  ICurve* curve = map->CurveControl()->GetControlCurve(0);
  CurvePoint point = curve->GetPoint(0, 1);
  // The end point is moved to (1, 0.75) before cloning, so a copied curve can be told from a
  // freshly set up one, which would end at (1, 1).
  point.p.y = 0.75f;
  curve->SetPoint(0, 1, &point);
  ReferenceHolder copyHolder(CloneRefHierarchy(map));
  auto* copy = dynamic_cast<FrameTestMap*>(copyHolder.Get());
  ASSERT_NE(copy, nullptr);
  ICurveCtl* copied = copy->CurveControl();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, map->CurveControl());
  EXPECT_EQ(copied->GetControlCurve(0)->GetPoint(0, 1).p, Point2(1.0f, 0.75f));
  ASSERT_NE(copied->GetResourceMaker(), nullptr);
  // The maker must lead to the copy. A clone whose control still pointed at the original map would
  // pass the null check above but fail here.
  EXPECT_EQ(copied->GetResourceMaker()->GetInterface(0x2474334A),
            static_cast<ResourceMakerCallback*>(copy));
}

}  // namespace
