/*
 * Checks the output stage that adjusts a map's colours, single values and bumps. The controls live
 * in a parameter block; Update reads them at a time and Filter applies them, so a test sets the
 * block, updates, then filters. The fixture's apply does the first two steps on one shared output,
 * and its settings stay until Reset. The later tests cover change messages, animation, cloning and
 * creation by class.
 */
#include <gtest/gtest.h>

#include <functional>

#include "sdk/CoreInterface.h"
#include "sdk/ParamBlock2.h"
#include "sdk/TextureOutput.h"
#include "tests/sdk/core/CoreTestObjects.h"

namespace {

constexpr float kTolerance = 1e-6f;

void expectNear(const AColor& actual, const AColor& expected, const char* what) {
  EXPECT_NEAR(actual.r, expected.r, kTolerance) << what;
  EXPECT_NEAR(actual.g, expected.g, kTolerance) << what;
  EXPECT_NEAR(actual.b, expected.b, kTolerance) << what;
  EXPECT_NEAR(actual.a, expected.a, kTolerance) << what;
}

class TextureOutputTest : public ::testing::Test {
 protected:
  // The holder keeps a reference to the output for the length of the test; the raw pointer is only
  // for access.
  void SetUp() override {
    output = GetNewDefaultTextureOutput();
    holder.Set(output);
  }

  // Sets the controls, then updates at time 0 as a map's update does.
  void apply(const std::function<void(IParamBlock2&)>& set) {
    set(*output->Block());
    // Starts at FOREVER because Update narrows it; the result is dropped, as these tests look only
    // at the filtered values.
    Interval valid = FOREVER;
    output->Update(0, valid);
  }

  ReferenceHolder holder;
  TextureOutput* output = nullptr;
};

TEST_F(TextureOutputTest, DefaultOutputChangesNothing) {
  const AColor c(0.2f, 0.5f, 0.9f, 0.4f);
  EXPECT_EQ(output->Filter(c), c);
  EXPECT_EQ(output->Filter(0.3f), 0.3f);
  EXPECT_EQ(output->Filter(Point3(1, -2, 3)), Point3(1, -2, 3));
  // Out-of-range values pass unclamped.
  EXPECT_EQ(output->Filter(AColor(-1, 2, 0, 3)), AColor(-1, 2, 0, 3));
}

// Colour (0.2, 0.5, 0.9, alpha 0.4) through each control; expected values worked by hand.
TEST_F(TextureOutputTest, EachControlAdjustsTheColour) {
  struct Case {
    const char* name;
    std::function<void(IParamBlock2&)> set;
    AColor expected;
  };
  // Amount and level multiply, offset adds, and invert takes 1 - x. Alpha stays 0.4 unless it is
  // taken from RGB, where it becomes the mean (0.2 + 0.5 + 0.9) / 3 = 1.6 / 3.
  const Case cases[] = {
      {"amount 0.5", [](IParamBlock2& b) { b.SetValue(kOutputAmount, 0, 0.5f); },
       AColor(0.1f, 0.25f, 0.45f, 0.4f)},
      {"level 2", [](IParamBlock2& b) { b.SetValue(kOutputRGBLevel, 0, 2.0f); },
       AColor(0.4f, 1.0f, 1.8f, 0.4f)},
      {"offset 0.25", [](IParamBlock2& b) { b.SetValue(kOutputRGBOffset, 0, 0.25f); },
       AColor(0.45f, 0.75f, 1.15f, 0.4f)},
      {"invert", [](IParamBlock2& b) { b.SetValue(kOutputInvert, 0, true); },
       AColor(0.8f, 0.5f, 0.1f, 0.4f)},
      {"clamp after level 2",
       [](IParamBlock2& b) {
         // Gives (0.4, 1.0, 1.8) before the clamp, so only blue is cut to 1.
         b.SetValue(kOutputRGBLevel, 0, 2.0f);
         b.SetValue(kOutputClamp, 0, true);
       },
       AColor(0.4f, 1.0f, 1.0f, 0.4f)},
      {"alpha from RGB", [](IParamBlock2& b) { b.SetValue(kOutputAlphaFromRGB, 0, true); },
       AColor(0.2f, 0.5f, 0.9f, 1.6f / 3.0f)},
      // Inverted (0.8, 0.5, 0.1), doubled (1.6, 1.0, 0.2), less 0.5 (1.1, 0.5, -0.3), clamped.
      {"invert, level 2, offset -0.5, clamp",
       [](IParamBlock2& b) {
         b.SetValue(kOutputInvert, 0, true);
         b.SetValue(kOutputRGBLevel, 0, 2.0f);
         b.SetValue(kOutputRGBOffset, 0, -0.5f);
         b.SetValue(kOutputClamp, 0, true);
       },
       AColor(1.0f, 0.5f, 0.0f, 0.4f)},
      // Alpha is the intensity of the inverted colour: (0.8 + 0.5 + 0.1) / 3.
      {"invert with alpha from RGB",
       [](IParamBlock2& b) {
         b.SetValue(kOutputInvert, 0, true);
         b.SetValue(kOutputAlphaFromRGB, 0, true);
       },
       AColor(0.8f, 0.5f, 0.1f, 1.4f / 3.0f)},
  };
  for (const Case& c : cases) {
    // The cases share one output. Without the reset, amount 0.5 would carry over into the level 2
    // case and give red 0.2 instead of 0.4.
    output->Reset();
    apply(c.set);
    expectNear(output->Filter(AColor(0.2f, 0.5f, 0.9f, 0.4f)), c.expected, c.name);
  }
}

TEST_F(TextureOutputTest, EachControlAdjustsASingleValue) {
  struct Case {
    const char* name;
    std::function<void(IParamBlock2&)> set;
    float expected;
  };
  const Case cases[] = {
      // 0.3 * 0.5 * 2 + 0.1
      {"amount, level and offset",
       [](IParamBlock2& b) {
         b.SetValue(kOutputAmount, 0, 0.5f);
         b.SetValue(kOutputRGBLevel, 0, 2.0f);
         b.SetValue(kOutputRGBOffset, 0, 0.1f);
       },
       0.4f},
      {"invert", [](IParamBlock2& b) { b.SetValue(kOutputInvert, 0, true); }, 0.7f},
      {"clamp after level 4",
       [](IParamBlock2& b) {
         // 0.3 * 4 = 1.2, cut to 1.
         b.SetValue(kOutputRGBLevel, 0, 4.0f);
         b.SetValue(kOutputClamp, 0, true);
       },
       1.0f},
      {"clamp below 0",
       [](IParamBlock2& b) {
         // 0.3 - 1 = -0.7, raised to 0.
         b.SetValue(kOutputRGBOffset, 0, -1.0f);
         b.SetValue(kOutputClamp, 0, true);
       },
       0.0f},
  };
  for (const Case& c : cases) {
    output->Reset();
    apply(c.set);
    EXPECT_NEAR(output->Filter(0.3f), c.expected, kTolerance) << c.name;
  }
}

TEST_F(TextureOutputTest, BumpIsScaledByBumpAmountAndTurnedByInvert) {
  apply([](IParamBlock2& b) { b.SetValue(kOutputBumpAmount, 0, 0.5f); });
  EXPECT_EQ(output->Filter(Point3(1, -2, 3)), Point3(0.5f, -1, 1.5f));
  // There is no reset between the steps, so the bump amount of 0.5 still holds: (1, -2, 3) is
  // halved and then negated.
  apply([](IParamBlock2& b) { b.SetValue(kOutputInvert, 0, true); });
  EXPECT_EQ(output->Filter(Point3(1, -2, 3)), Point3(-0.5f, 1, -1.5f));
  // Output amount and level leave bumps alone.
  apply([](IParamBlock2& b) { b.SetValue(kOutputRGBLevel, 0, 3.0f); });
  EXPECT_EQ(output->Filter(Point3(1, -2, 3)), Point3(-0.5f, 1, -1.5f));
}

TEST_F(TextureOutputTest, ResetReturnsToTheIdentity) {
  apply([](IParamBlock2& b) {
    b.SetValue(kOutputAmount, 0, 0.5f);
    b.SetValue(kOutputInvert, 0, true);
  });
  // No Update follows: Reset itself must bring back both the block's values and what Filter
  // applies.
  output->Reset();
  EXPECT_EQ(output->Filter(AColor(0.2f, 0.5f, 0.9f, 0.4f)), AColor(0.2f, 0.5f, 0.9f, 0.4f));
  EXPECT_FLOAT_EQ(output->Block()->GetFloat(kOutputAmount), 1.0f);
  EXPECT_EQ(output->Block()->GetInt(kOutputInvert), 0);
}

TEST_F(TextureOutputTest, ChangeInvalidatesAndTellsTheMapHoldingIt) {
  auto* map = new TestNode(1);
  ReferenceHolder holdMap(map);
  map->ReplaceReference(0, output);
  EXPECT_EQ(output->Validity(0), FOREVER);

  // The change is made on the block, not on the output, so the message has to travel from the
  // block through the output to the map.
  output->Block()->SetValue(kOutputAmount, 0, 0.5f);

  ASSERT_FALSE(map->Messages().empty());
  // The map sees the output as the sender, not the block in which the value changed.
  EXPECT_EQ(map->Messages().back().from, output);
  EXPECT_EQ(map->Messages().back().message, REFMSG_CHANGE);
  // The next update reads the new value.
  EXPECT_EQ(output->Validity(0), FOREVER);
  // 0.5 * 0.5 = 0.25. The test makes no Update call of its own after the change; the Validity call
  // above is enough to pick up the new amount.
  EXPECT_NEAR(output->Filter(0.5f), 0.25f, kTolerance);
}

TEST_F(TextureOutputTest, AnimatedControlNarrowsTheUpdateToTheInstant) {
  // Keys of 1 at time 0 and 3 at time 100 give level 2 at time 50, so 0.5 filters to 1.0. As the
  // level differs at neighbouring times, the result holds for time 50 alone.
  output->Block()->SetKey(kOutputRGBLevel, 0, 1.0f);
  output->Block()->SetKey(kOutputRGBLevel, 100, 3.0f);
  Interval valid = FOREVER;
  output->Update(50, valid);
  EXPECT_EQ(valid, Interval(50, 50));
  EXPECT_NEAR(output->Filter(0.5f), 1.0f, kTolerance);
}

TEST_F(TextureOutputTest, CloneHasItsOwnBlockWithTheSameSettings) {
  apply([](IParamBlock2& b) { b.SetValue(kOutputRGBOffset, 0, 0.25f); });
  auto* copy = static_cast<TextureOutput*>(CloneRefHierarchy(output));
  ReferenceHolder holdCopy(copy);
  ASSERT_NE(copy->Block(), nullptr);
  EXPECT_NE(copy->Block(), output->Block());
  // The copied block must belong to the copy; with the old owner, its changes would be reported to
  // the wrong output.
  EXPECT_EQ(copy->Block()->GetOwner(), copy);
  // 0.5 + 0.25 = 0.75, with no Update call on the copy beforehand.
  EXPECT_NEAR(copy->Filter(0.5f), 0.75f, kTolerance);

  copy->Block()->SetValue(kOutputRGBOffset, 0, 0.0f);
  Interval valid = FOREVER;
  copy->Update(0, valid);
  EXPECT_NEAR(copy->Filter(0.5f), 0.5f, kTolerance);
  // The original keeps its offset after the copy's is set to 0, which a shared block would not
  // allow.
  EXPECT_NEAR(output->Filter(0.5f), 0.75f, kTolerance);
}

TEST_F(TextureOutputTest, TheCoreCreatesItByClass) {
  Animatable* made =
      GetCOREInterface()->CreateInstance(TEXOUTPUT_CLASS_ID, TEXTURE_OUTPUT_CLASS_ID);
  // CreateInstance returns the general base type. The cast gives null for an object of another
  // class, and the assertion then stops the test before the pointer is used.
  auto* created = dynamic_cast<TextureOutput*>(made);
  ASSERT_NE(created, nullptr);
  ReferenceHolder keep(created);
  EXPECT_EQ(created->Filter(0.3f), 0.3f);
  EXPECT_EQ(created->NumParamBlocks(), 1);
  // The generic accessors, by block ID and by sub-anim index, must lead to the same block that
  // Block() returns.
  EXPECT_EQ(created->GetParamBlockByID(0), created->Block());
  EXPECT_EQ(created->SubAnim(0), created->Block());
}

}  // namespace
