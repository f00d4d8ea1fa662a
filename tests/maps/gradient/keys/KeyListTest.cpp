/*
 * Checks the in-memory key list: parallel vectors of numbers, positions, colours and maps, plus
 * the selection, interpolation, owner and attached window. Keys are entered by number with setKey,
 * which limits the position but leaves the order alone; sortKeys then orders them by position. A
 * key's number therefore differs from its index in the vectors, and the tests pin down which of
 * the two each function takes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "maps/gradient/GradientKeys.h"
#include "sdk/Window.h"
#include "tests/maps/gradient/FixedMap.h"

namespace {

using namespace gradientmap;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
const AColor kBlack(0.0f, 0.0f, 0.0f, 1.0f);
const AColor kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const AColor kRed(1.0f, 0.0f, 0.0f, 1.0f);
const AColor kBlue(0.0f, 0.0f, 1.0f, 0.5f);

TEST(GradientKeyList, NewListHoldsBlackAtZeroAndWhiteAtOne) {
  GradientKeys keys;
  EXPECT_EQ(keys.count(), 2);
  EXPECT_EQ(keys.numbers, (std::vector<int>{0, 1}));
  EXPECT_EQ(keys.positions, (std::vector<float>{0.0f, 1.0f}));
  EXPECT_EQ(keys.colors, (std::vector<AColor>{kBlack, kWhite}));
  EXPECT_EQ(keys.maps, (std::vector<Texmap*>{nullptr, nullptr}));
  EXPECT_EQ(keys.selected, 0);
  EXPECT_EQ(keys.interpolation, kLinear);
  EXPECT_EQ(keys.window, nullptr);
}

TEST(GradientKeyList, OwnerIsKeptFromConstruction) {
  // The edit callbacks are empty because the test only needs an object whose address can be
  // compared after clearKeys.
  struct NoEdits : GradientMap {
    void addKey(float) override {}
    void moveKey(int, float) override {}
    void removeKey(int) override {}
    void keySelected() override {}
    void resetKeys() override {}
  } owner;
  GradientKeys keys(&owner);
  clearKeys(keys);
  EXPECT_EQ(keys.owner, &owner);
}

// A position passed to setKey and the position the list is expected to hold afterwards.
struct LimitCase {
  float stored;
  float kept;
};

class SetKeyPosition : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SetKeyPosition, IsLimitedToZeroOne) {
  GradientKeys keys;
  setKey(keys, 2, GetParam().stored, kRed, nullptr);
  ASSERT_EQ(keys.count(), 3);
  EXPECT_EQ(keys.positions[2], GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Positions, SetKeyPosition,
                         ::testing::Values(LimitCase{0.3f, 0.3f}, LimitCase{-3.0f, 0.0f},
                                           LimitCase{7.0f, 1.0f}, LimitCase{kNaN, 0.0f},
                                           LimitCase{kInf, 1.0f}, LimitCase{-kInf, 0.0f},
                                           LimitCase{1.0f, 1.0f}, LimitCase{-0.0f, 0.0f}));

TEST(GradientKeyList, SetKeyReplacesAnExistingNumberInPlace) {
  GradientKeys keys;
  FixedMap map;
  // Number 0 is already in the list, so its entry is overwritten and the count stays 2.
  setKey(keys, 0, 0.4f, kRed, &map);
  EXPECT_EQ(keys.count(), 2);
  EXPECT_EQ(keys.numbers[0], 0);
  EXPECT_EQ(keys.positions[0], 0.4f);
  EXPECT_EQ(keys.colors[0], kRed);
  EXPECT_EQ(keys.maps[0], &map);
}

TEST(GradientKeyList, SetKeyAppendsANewNumberUnsorted) {
  GradientKeys keys;
  // Numbers need not be consecutive: number 5 lands at index 2, after the key at 1.0. Code that
  // needs the keys in order has to call sortKeys after such a call.
  setKey(keys, 5, 0.5f, kRed, nullptr);
  EXPECT_EQ(keys.numbers, (std::vector<int>{0, 1, 5}));
  EXPECT_EQ(keys.positions, (std::vector<float>{0.0f, 1.0f, 0.5f}));
}

TEST(GradientKeyList, SortIsByPositionAndKeepsTheOrderOfEqualPositions) {
  GradientKeys keys;
  setKey(keys, 2, 0.5f, kRed, nullptr);
  setKey(keys, 3, 0.5f, kBlue, nullptr);
  setKey(keys, 4, 0.2f, kWhite, nullptr);
  setKey(keys, 5, 1.0f, kRed, nullptr);
  setKey(keys, 6, 0.0f, kBlue, nullptr);
  // The sort must be stable. Keys 2 and 3 share 0.5 and stay in the order they were entered;
  // likewise 6 follows 0 at position 0, and 5 follows 1 at position 1.
  sortKeys(keys);
  EXPECT_EQ(keys.numbers, (std::vector<int>{0, 6, 4, 2, 3, 1, 5}));
  EXPECT_EQ(keys.positions, (std::vector<float>{0.0f, 0.0f, 0.2f, 0.5f, 0.5f, 1.0f, 1.0f}));
  EXPECT_EQ(keys.colors[3], kRed);
  EXPECT_EQ(keys.colors[4], kBlue);
}

TEST(GradientKeyList, SwapExchangesEveryFieldAndIgnoresMissingEntries) {
  GradientKeys keys;
  FixedMap map;
  setKey(keys, 2, 0.5f, kRed, &map);
  // The arguments are indices, not key numbers. All four vectors have to be exchanged together, or
  // a number would end up with another key's colour or map.
  swapKeys(keys, 0, 2);
  EXPECT_EQ(keys.numbers, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(keys.positions, (std::vector<float>{0.5f, 1.0f, 0.0f}));
  EXPECT_EQ(keys.colors, (std::vector<AColor>{kRed, kWhite, kBlack}));
  EXPECT_EQ(keys.maps, (std::vector<Texmap*>{&map, nullptr, nullptr}));
  // With three entries, index 3 is just past the end and -1 just before the start; either one
  // leaves the list as it was.
  swapKeys(keys, 1, 3);
  swapKeys(keys, -1, 0);
  EXPECT_EQ(keys.numbers, (std::vector<int>{2, 1, 0}));
}

TEST(GradientKeyList, ClearKeepsSelectionInterpolationAndWindow) {
  Window control(DialogControlKind::Custom, 1040, "", nullptr);
  GradientKeys keys;
  setKey(keys, 2, 0.5f, kRed, nullptr);
  keys.selected = 2;
  keys.interpolation = kSolidLeft;
  attachWindow(keys, &control);
  clearKeys(keys);
  EXPECT_EQ(keys.numbers, (std::vector<int>{0, 1}));
  EXPECT_EQ(keys.colors, (std::vector<AColor>{kBlack, kWhite}));
  EXPECT_EQ(keys.selected, 2);
  EXPECT_EQ(keys.interpolation, kSolidLeft);
  EXPECT_EQ(keys.window, &control);
}

// Keys 0, 1 and 7 (with a map); number 7 sorts between the end keys.
class KeyMaps : public ::testing::Test {
 protected:
  void SetUp() override {
    // After sorting the order is 0, 7, 1, so number 7 sits at index 1 and number 1 at index 2.
    setKey(keys, 7, 0.5f, kRed, &seven);
    sortKeys(keys);
  }
  GradientKeys keys;
  FixedMap seven, other;
};

TEST_F(KeyMaps, LookupByNumberAndBySelection) {
  EXPECT_EQ(keyMap(keys, 7), &seven);
  EXPECT_EQ(keyMap(keys, 0), nullptr);
  EXPECT_EQ(keyMap(keys, 2), nullptr);  // no such number
  keys.selected = 7;
  EXPECT_EQ(keyMap(keys, -1), nullptr);  // 7 is outside 0..count-1: no selection
  // The selection is a key number as well. If it were used as an index, the map would go to key 7
  // and the lookup of number 1 below would still give null.
  keys.selected = 1;
  setSelectedMap(keys, &other);
  EXPECT_EQ(keyMap(keys, -1), &other);
  EXPECT_EQ(keyMap(keys, 1), &other);
  keys.selected = -1;
  EXPECT_EQ(keyMap(keys, -1), nullptr);
}

TEST_F(KeyMaps, StoringInAMissingKeyOrWithoutSelectionChangesNothing) {
  const std::vector<Texmap*> before = keys.maps;
  setKeyMap(keys, 3, &other);
  keys.selected = -1;
  setSelectedMap(keys, &other);
  // The list has three keys, so 3 is the first selection outside 0..count-1.
  keys.selected = 3;
  setSelectedMap(keys, &other);
  EXPECT_EQ(keys.maps, before);
  // Null is a valid map for an existing key and removes the one it had.
  setKeyMap(keys, 7, nullptr);
  EXPECT_EQ(keyMap(keys, 7), nullptr);
}

TEST(GradientKeyWindow, AttachTakesTheSizeAndRedrawAsksForAnErasedRepaint) {
  Window control(DialogControlKind::Custom, 1040, "", nullptr);
  control.setRect({10, 20, 330, 85});
  GradientKeys keys;
  redrawControl(keys);  // no window: nothing to ask
  attachWindow(keys, &control);
  EXPECT_EQ(keys.window, &control);
  // Width and height are differences of the rectangle's edges: 330 - 10 = 320 and 85 - 20 = 65.
  EXPECT_EQ(keys.width, 320);
  EXPECT_EQ(keys.height, 65);
  // Read after attachWindow, so that the comparison counts only what redrawControl requests.
  const int before = control.repaintRequests();
  redrawControl(keys);
  EXPECT_EQ(control.repaintRequests(), before + 1);
  EXPECT_TRUE(control.needsPaint());
  attachWindow(keys, nullptr);
  EXPECT_EQ(keys.window, nullptr);
  // Once detached, the old window must get no further request, so its count stays at before + 1.
  redrawControl(keys);
  EXPECT_EQ(control.repaintRequests(), before + 1);
}

}  // namespace
