#include <functional>

#include "tests/sdk/curve/CurveControlFixture.h"

namespace {

using namespace curvetest;

constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);
constexpr COLORREF kGreen = RGB(0, 128, 0);

// Grid lines run at every tenth of the ranges: columns 16 + 25.6 k rounded (16, 42, 67, 93,
// 118, 144, 170, 195, 221, 246, 272) over rows 37 to 165, rows 165 - 12.8 k rounded (165, 152,
// 139, 127, 114, 101, 88, 75, 63, 50, 37) over columns 16 to 272. The ranges' edges are darker
// and lie over the inner lines where they cross.
TEST_F(CurveControlTest, GridMarksTheTenthsOfTheRanges) {
  struct Case {
    Spot at;
    COLORREF expected;
  };
  const Case cases[] = {
      {{16, 100}, kGridEdge},     // x = 0
      {{272, 100}, kGridEdge},    // x = 1
      {{100, 165}, kGridEdge},    // y = 0
      {{100, 37}, kGridEdge},     // y = 1
      {{42, 120}, kGridLine},     // x = 0.1
      {{100, 101}, kGridLine},    // y = 0.5
      {{42, 101}, kGridLine},     // two inner lines cross
      {{16, 101}, kGridEdge},     // an edge crosses an inner line
      {{8, 100}, kBackground},    // left of the X range
      {{290, 100}, kBackground},  // right of it
      {{100, 20}, kBackground},   // above the Y range
      {{100, 190}, kBackground},  // below it
      {{100, 110}, kBackground},  // between lines
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Pixel(c.at.x, c.at.y), c.expected) << c.at.x << ", " << c.at.y;
  }
}

// With point 1 moved to (1, 0.5) the curve is y = x / 2: column c shows x = (c - 16) / 256 and
// the curve's row is 165 - 128 y = 165 - (c - 16) / 4.
TEST_F(CurveControlTest, CurveIsDrawnWhereItsValuesLie) {
  curve->SetPenProperty(kRed);
  SetY(1, 0.5f);
  const Spot onCurve[] = {{48, 157}, {100, 144}, {208, 117}, {240, 109}};
  for (const auto& p : onCurve) {
    EXPECT_EQ(Pixel(p.x, p.y), kRed) << p.x << ", " << p.y;
    EXPECT_EQ(Pixel(p.x, p.y - 2), kBackground) << p.x << ", " << p.y - 2;
    EXPECT_EQ(Pixel(p.x, p.y + 2), kBackground) << p.x << ", " << p.y + 2;
  }
  // The curve runs between its end points only.
  EXPECT_EQ(Pixel(10, 165), kBackground);
  EXPECT_EQ(Pixel(280, 101), kBackground);
}

TEST_F(CurveControlTest, PointsAreSquaresFilledWhenSelected) {
  curve->SetPenProperty(kRed);
  const int middle = curve->Insert(0.25f);  // at (80, 133)
  struct Case {
    Spot centre;
    int point;
  };
  for (const Case& c : {Case{{16, 165}, 0}, Case{{80, 133}, middle}, Case{{272, 37}, 2}}) {
    SCOPED_TRACE(testing::Message() << "point " << c.point);
    const Spot ring[] = {{c.centre.x - 2, c.centre.y - 2},
                         {c.centre.x + 2, c.centre.y + 2},
                         {c.centre.x - 2, c.centre.y + 1}};
    for (const auto& p : ring) EXPECT_EQ(Pixel(p.x, p.y), kRed);
    EXPECT_EQ(Pixel(c.centre.x, c.centre.y), kBackground);
    EXPECT_EQ(Pixel(c.centre.x + 1, c.centre.y - 1), kBackground);
    curve->SetSelected(c.point, true);
    EXPECT_EQ(Pixel(c.centre.x, c.centre.y), kSelectedPoint);
    EXPECT_EQ(Pixel(c.centre.x + 1, c.centre.y - 1), kSelectedPoint);
    for (const auto& p : ring) EXPECT_EQ(Pixel(p.x, p.y), kRed);
  }
}

// The identity's row at column 100 (x = 84 / 256) is 165 - 42 = 123.
TEST_F(CurveControlTest, InactiveOrGreyedControlDrawsWithTheDisabledPen) {
  curve->SetPenProperty(kRed);
  curve->SetDisabledPenProperty(kGreen);
  struct Case {
    const char* name;
    std::function<void(bool)> set;
  };
  const Case cases[] = {
      {"inactive", [&](bool off) { control->SetActive(off ? FALSE : TRUE); }},
      {"frame greyed", [&](bool off) { EnableWindow(frame, off ? FALSE : TRUE); }},
      {"rollout greyed", [&](bool off) { EnableWindow(dialog, off ? FALSE : TRUE); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(true);
    // The host redraws the picture it shows.
    InvalidateRect(frame, nullptr, TRUE);
    EXPECT_EQ(Pixel(100, 123), kGreen);
    EXPECT_EQ(Pixel(14, 163), kGreen) << "point 0's square";
    c.set(false);
    InvalidateRect(frame, nullptr, TRUE);
    EXPECT_EQ(Pixel(100, 123), kRed);
    EXPECT_EQ(Pixel(14, 163), kRed);
  }
}

TEST_F(CurveControlTest, GreyingTheFrameAsksForARepaint) {
  UpdateWindow(frame);
  ASSERT_FALSE(frame->needsPaint());
  EnableWindow(frame, FALSE);
  EXPECT_TRUE(frame->needsPaint());
}

// Curve 0 runs to (1, 0.5) in red (row 144 at column 100), curve 1 is the identity in blue
// (row 123); curve 1's end point is at (272, 37).
TEST_F(CurveControlTest, OnlyTheShownCurvesAreDrawnEachWithItsPen) {
  control->SetNumCurves(2);
  ICurve* second = control->GetControlCurve(1);
  curve->SetPenProperty(kRed);
  second->SetPenProperty(kBlue);
  SetY(1, 0.5f);
  BitArray both(2);
  both.SetAll();
  control->SetDisplayMode(both);
  EXPECT_EQ(Pixel(100, 144), kRed);
  EXPECT_EQ(Pixel(100, 123), kBlue);
  EXPECT_EQ(Pixel(270, 35), kBlue) << "curve 1's end point";
  BitArray first(2);
  first.Set(0);
  control->SetDisplayMode(first);
  EXPECT_EQ(Pixel(100, 144), kRed);
  EXPECT_EQ(Pixel(100, 123), kBackground);
  EXPECT_EQ(Pixel(270, 35), kBackground);
}

// A flat curve at y = 0.25, row 165 - 32 = 133. A wide pen is centred on the row (the extra
// pixel of an even width below it); dashes ink columns whose remainder by 9 is below 6, dots
// the even columns.
TEST_F(CurveControlTest, PensDrawTheirWidthAndStyle) {
  SetY(0, 0.25f);
  SetY(1, 0.25f);
  struct Case {
    int width;
    int style;
    std::vector<Spot> inked;
    std::vector<Spot> clear;
  };
  const Case cases[] = {
      {0, PS_SOLID, {{100, 133}, {101, 133}}, {{100, 132}, {100, 134}}},
      {1, PS_SOLID, {{100, 133}}, {{100, 132}, {100, 134}}},
      {3, PS_SOLID, {{100, 132}, {100, 134}}, {{100, 131}, {100, 135}}},
      {4, PS_SOLID, {{100, 132}, {100, 135}}, {{100, 131}, {100, 136}}},
      {1, PS_DOT, {{100, 133}, {102, 133}}, {{101, 133}, {103, 133}}},
      {1, PS_DASH, {{99, 133}, {104, 133}, {108, 133}}, {{105, 133}, {107, 133}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "width " << c.width << " style " << c.style);
    curve->SetPenProperty(kRed, c.width, c.style);
    control->Redraw();
    for (const auto& p : c.inked) EXPECT_EQ(Pixel(p.x, p.y), kRed) << p.x << ", " << p.y;
    for (const auto& p : c.clear) EXPECT_EQ(Pixel(p.x, p.y), kBackground) << p.x << ", " << p.y;
  }
}

// Point 0 smooth with its out handle (0.125, -0.125): the handle ends at (16 + 32, 165 + 16) =
// (48, 181), its line passes (32, 173). Its in handle (-0.125, 0.125) ends off the window at
// (-16, 149); the part of its line inside passes (0, 157).
TEST_F(CurveControlTest, SelectedBezierPointsShowTheirHandles) {
  CurvePoint point = curve->GetPoint(0, 0);
  point.flags = CURVEP_BEZIER;
  point.out = {0.125f, -0.125f};
  curve->SetPoint(0, 0, &point);
  const Spot handle[] = {{48, 181}, {46, 179}, {50, 183}, {32, 173}, {0, 157}};
  for (const auto& p : handle) EXPECT_EQ(Pixel(p.x, p.y), kBackground) << p.x << ", " << p.y;
  curve->SetSelected(0, true);
  for (const auto& p : handle) EXPECT_EQ(Pixel(p.x, p.y), kHandle) << p.x << ", " << p.y;
  EXPECT_EQ(Pixel(16, 165), kSelectedPoint) << "the point's square lies over its handles";
}

// ZoomExtents: 309 pixels per unit of x, 211 per unit of y, no scroll: x at column 309 x, y at
// row 210 - 211 y. Column 103 (x = 1/3) shows row 210 - 70.3 = 140, column 206 (x = 2/3) row
// 210 - 140.7 = 69.
TEST_F(CurveControlTest, ZoomExtentsFitsTheRangesToTheWindow) {
  curve->SetPenProperty(kRed);
  control->ZoomExtents();
  EXPECT_EQ(Pixel(103, 140), kRed);
  EXPECT_EQ(Pixel(206, 69), kRed);
  EXPECT_EQ(Pixel(103, 137), kBackground);
  EXPECT_EQ(Pixel(2, 208), kRed) << "point 0's square in the lower left corner";
  EXPECT_EQ(Pixel(0, 210), kBackground) << "its inside";
}

TEST_F(CurveControlTest, PaintsOnlyWhenTheWindowIsPainted) {
  curve->SetPenProperty(kRed);
  ASSERT_EQ(Pixel(100, 123), kRed);
  SetY(1, 0.5f);
  EXPECT_TRUE(frame->needsPaint());
  EXPECT_EQ(frame->pixels().at(100, 123), kRed) << "the old picture until WM_PAINT";
  EXPECT_EQ(Pixel(100, 123), kBackground);
  EXPECT_EQ(Pixel(100, 144), kRed);
}

TEST_F(CurveControlTest, ViewWithoutAPositiveZoomShowsOnlyTheBackground) {
  curve->SetPenProperty(kRed);
  for (const Point2& zoom : {Point2(0.0f, 128.0f), Point2(256.0f, -1.0f)}) {
    control->SetZoomValues(zoom.x, zoom.y);
    EXPECT_EQ(Pixel(100, 123), kBackground);
    EXPECT_EQ(Pixel(16, 100), kBackground);
  }
}

}  // namespace
