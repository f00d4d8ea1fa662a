/*
 * Checks what the gradient control draws, pixel by pixel, against colours worked out by hand: the
 * band, the checkerboard behind transparent keys, ticks and markers, and their stacking. Tests
 * change the parameter block and call Rerender, or change keys through the map, and then read
 * through Pixel, which carries out pending repaints first. The last tests cover the exported
 * picture and a control that belongs to no map.
 */
#include <gtest/gtest.h>

#include "maps/gradient/GradientPicture.h"
#include "maps/gradient/IGradient.h"
#include "tests/maps/gradient/control/ControlFixture.h"

namespace {

using namespace controltest;

TEST_F(GradientControlTest, TheRolloutMakesTheControlOfTheRegisteredClass) {
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->className(), "CustGradient");
  EXPECT_EQ(control->width(), kWidth);
  EXPECT_EQ(control->height(), kHeight);
  // The slot holds the binding's address, which is how the window procedure gets from a bare
  // window to its map.
  EXPECT_EQ(GetWindowLongPtrA(control, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(map->Editor()));
  // Drawn by the class procedure, not left as the model's inert black window.
  EXPECT_EQ(Pixel(0, 0), kBackground);
}

TEST_F(GradientControlTest, TheBandShowsTheGradientAcrossTheControl) {
  // The two one-sided modes are sampled one column from the far end, at 312 and 6, where the
  // nearest key would give the other colour.
  struct Case {
    int interpolation;
    int x;
    COLORREF expected;
  };
  // Column x shows position (x - 5) / 308; a channel is the colour's share of 255, rounded.
  const Case cases[] = {
      {kLinear, 5, RGB(255, 0, 0)},          // 0
      {kLinear, 82, RGB(191, 0, 64)},        // 0.25: 191.25 and 63.75
      {kLinear, 100, RGB(176, 0, 79)},       // 95/308: 176.35 and 78.65
      {kLinear, 236, RGB(64, 0, 191)},       // 0.75
      {kLinear, 313, RGB(0, 0, 255)},        // 1
      {kSmooth, 82, RGB(215, 0, 40)},        // weight 0.25^2 (3 - 0.5) = 0.15625
      {kSolidNearest, 158, RGB(255, 0, 0)},  // 153/308, nearer 0
      {kSolidNearest, 159, RGB(0, 0, 255)},  // 0.5: the right key wins the tie
      {kSolidLeft, 312, RGB(255, 0, 0)},    {kSolidRight, 6, RGB(0, 0, 255)},
  };
  for (const Case& c : cases) {
    Main()->SetValue(p_interpolation, 0, c.interpolation);
    Rerender();
    SCOPED_TRACE(testing::Message() << "interpolation " << c.interpolation << " column " << c.x);
    // First, middle and last row of the band: the colour may depend on the column but not on the
    // row.
    for (int y : {2, kBandRow, 49}) EXPECT_EQ(Pixel(c.x, y), c.expected) << "row " << y;
  }
}

TEST_F(GradientControlTest, OutsideTheBandAndTheMarkersIsBackground) {
  // The points hug the edges: columns 4 and 314 flank the band, row 1 is just above it, and row 63
  // just below the markers. Rows 51 and 58 are sampled at column 159, where no key stands.
  const POINT outside[] = {{4, kBandRow},     {314, kBandRow}, {159, 1}, {159, kTickRow},
                           {159, kMarkerRow}, {159, 63},       {0, 64},  {318, 64}};
  for (const POINT& p : outside) {
    EXPECT_EQ(Pixel(p.x, p.y), kBackground) << p.x << ", " << p.y;
  }
}

TEST_F(GradientControlTest, TransparentKeysLetACheckerboardShowThrough) {
  const AColor glass(0.0f, 0.0f, 0.8f, 0.25f);
  // Both ends get the same colour, so the gradient is even and the checkerboard is the one thing
  // that varies across the band.
  Main()->SetValue(p_colors, 0, glass, 0);
  Main()->SetValue(p_colors, 0, glass, 1);
  Rerender();
  // The key (0, 0, 0.8) covers a quarter: three quarters of the checker's grey show, 204 in
  // light squares and 153 in dark ones. Squares are 8 pixels from column 5 and row 2.
  const COLORREF light = RGB(153, 153, 204);
  // The key adds a quarter of 0.8 x 255, that is 51, to blue alone. In a dark square the checker
  // adds 0.75 x 153 = 114.75, so red is 115 and blue 165.75, rounded to 166.
  const COLORREF dark = RGB(115, 115, 166);
  EXPECT_EQ(Pixel(5, 2), light);
  EXPECT_EQ(Pixel(12, 9), light);
  EXPECT_EQ(Pixel(13, 9), dark);
  EXPECT_EQ(Pixel(12, 10), dark);
  EXPECT_EQ(Pixel(13, 10), light);
  // Column 313 is 308 pixels from the band's start, in square 38; an even sum of column and row
  // squares is light. Row 10 is in the second row of squares, so the sum is odd and the square
  // dark.
  EXPECT_EQ(Pixel(313, 2), light);
  EXPECT_EQ(Pixel(313, 10), dark);
  // The markers show the keys' colour without its alpha.
  EXPECT_EQ(Pixel(313, kMarkerRow), RGB(0, 0, 204));
}

TEST_F(GradientControlTest, EachKeyHasAMarkerInItsColourAndTheSelectedOneIsFramedInYellow) {
  AddStored(0.25f, kGreen);
  Rerender();
  // The expected frames depend on this: key 0 has the yellow one and the others black.
  ASSERT_EQ(Selected(), 0);
  struct Case {
    int x, y;
    COLORREF expected;
  };
  // A marker is a one-pixel frame around its key's colour, so 79 and 54 are already inside. The
  // tick above it has the frame's colour and is checked at the key's own column, with column 81
  // beside it still background.
  const Case cases[] = {
      // Key 2 at 0.25: column 82, marker over columns 78 to 86.
      {82, kMarkerRow, RGB(0, 255, 0)},
      {79, 54, RGB(0, 255, 0)},
      {85, 61, RGB(0, 255, 0)},
      {78, kMarkerRow, kFrame},
      {86, kMarkerRow, kFrame},
      {82, 53, kFrame},
      {82, 62, kFrame},
      {82, 50, kFrame},
      {82, 52, kFrame},
      {77, kMarkerRow, kBackground},
      {87, kMarkerRow, kBackground},
      {81, kTickRow, kBackground},
      {82, 63, kBackground},
      // Key 0, selected, at column 5 (columns 1 to 9).
      {5, kMarkerRow, RGB(255, 0, 0)},
      {1, kMarkerRow, kSelectedFrame},
      {9, kMarkerRow, kSelectedFrame},
      {5, kTickRow, kSelectedFrame},
      {0, kMarkerRow, kBackground},
      // Key 1 at column 313 (columns 309 to 317).
      {313, kMarkerRow, RGB(0, 0, 255)},
      {317, kMarkerRow, kFrame},
      {318, kMarkerRow, kBackground},
  };
  for (const Case& c : cases) EXPECT_EQ(Pixel(c.x, c.y), c.expected) << c.x << ", " << c.y;
}

TEST_F(GradientControlTest, OfKeysSharingAPositionTheSelectedOneIsDrawnOnTop) {
  AddStored(0.25f, kGreen);
  AddStored(0.25f, AColor(1.0f, 0.0f, 1.0f, 1.0f));
  Rerender();
  // Neither selected: the later entry, key 3, lies on top.
  EXPECT_EQ(Pixel(82, kMarkerRow), RGB(255, 0, 255));
  // Typing the number selects key 2, which lifts its marker over key 3's although it comes earlier
  // in the list.
  TypeNumber(2);
  EXPECT_EQ(Pixel(82, kMarkerRow), RGB(0, 255, 0));
  EXPECT_EQ(Pixel(78, kMarkerRow), kSelectedFrame);
}

TEST_F(GradientControlTest, KeyChangesAskForARepaint) {
  // Carries out the repaints left from opening the rollout; otherwise needsPaint would be true
  // before a key changes and prove nothing.
  UpdateWindow(control);
  ASSERT_FALSE(control->needsPaint());
  map->addKey(0.25f);
  EXPECT_TRUE(control->needsPaint());
  // The new key takes the gradient's colour at 0.25, so red is 0.75 x 255 = 191.25 and blue 63.75.
  // Reading the pixel also repaints, which clears the request before the next change is tested.
  EXPECT_EQ(Pixel(82, kMarkerRow), RGB(191, 0, 64));
  map->moveKey(2, 0.75f);
  EXPECT_TRUE(control->needsPaint());
  EXPECT_EQ(Pixel(82, kMarkerRow), kBackground);
  // The key keeps the colour it was given at 0.25; moving it does not sample the gradient again.
  EXPECT_EQ(Pixel(236, kMarkerRow), RGB(191, 0, 64));
}

TEST_F(GradientControlTest, ThePictureHoldsTheControlsPixelsAsOpaqueRgba) {
  AddStored(0.25f, kGreen);
  Rerender();
  // No Pixel call comes first, so the picture has to show the new key without the test asking for
  // a repaint.
  const gradientmap::ControlPicture picture = gradientmap::gradientControlPicture(control);
  ASSERT_EQ(picture.width, kWidth);
  ASSERT_EQ(picture.height, kHeight);
  ASSERT_EQ(picture.rgba.size(), static_cast<size_t>(kWidth * kHeight * 4));
  const auto at = [&](int x, int y) {
    // Rows follow one another from the top, four bytes to a pixel: (1, 58) starts at (58 x 319 +
    // 1) x 4 = 74012.
    const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
    return std::vector<int>(picture.rgba.begin() + static_cast<long>(i),
                            picture.rgba.begin() + static_cast<long>(i + 4));
  };
  EXPECT_EQ(at(0, 0), (std::vector<int>{212, 208, 200, 255}));
  EXPECT_EQ(at(5, kBandRow), (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ(at(82, kBandRow), (std::vector<int>{0, 255, 0, 255}));
  EXPECT_EQ(at(82, kMarkerRow), (std::vector<int>{0, 255, 0, 255}));
  EXPECT_EQ(at(1, kMarkerRow), (std::vector<int>{255, 255, 0, 255}));
  // A null window gives an empty picture, not a failure.
  EXPECT_TRUE(gradientmap::gradientControlPicture(nullptr).rgba.empty());
}

TEST_F(GradientControlTest, AControlWithoutAKeyListShowsItsFaceAndIgnoresTheMouse) {
  // Created directly, outside a rollout, so no map has put a binding into its user-data slot.
  HWND loose = CreateWindowA("CustGradient", "", 0, 0, 0, 40, 20, nullptr, 7, nullptr, nullptr);
  ASSERT_NE(loose, nullptr);
  UpdateWindow(loose);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) ASSERT_EQ(loose->pixels().at(x, y), kBackground) << x << ", " << y;
  }
  // The window is enabled and so takes the messages, but with no key list they must have no
  // effect, even for an Alt press that would otherwise add a key.
  EXPECT_TRUE(UserMouse(loose, WM_LBUTTONDOWN, 20, 10, MK_LBUTTON, true));
  EXPECT_TRUE(UserMouse(loose, WM_RBUTTONUP, 20, 10, 0));
  EXPECT_EQ(keyCount(*Main()), 2);
  // It has no parent that would destroy it, so the test does.
  DestroyWindow(loose);
}

}  // namespace
