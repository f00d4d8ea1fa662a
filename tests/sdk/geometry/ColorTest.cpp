/*
 * Checks colour arithmetic: conversion between RGB and HSV, clamping, component-wise operators and
 * the threshold ramp. One table of colour pairs worked out by hand drives the conversions in both
 * directions, and round trips and wrapped hues cover what it leaves out. NaN input is expected to
 * give a definite colour rather than to spread.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sdk/Color.h"
#include "sdk/MathUtil.h"

namespace {

// NaN compares unequal even to itself, so the tests name the number that has to take its place.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

void expectNear(const Color& actual, const Color& expected, float tolerance = 1e-6f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
}

struct HsvCase {
  const char* name;
  Color rgb, hsv;  // hsv holds hue (turns), saturation, value
};

// Hues by hand: primaries at 0, 1/3, 2/3; secondaries between; orange at 30 degrees = 1/12.
const HsvCase kKnownColors[] = {
    {"red", {1, 0, 0}, {0, 1, 1}},
    {"green", {0, 1, 0}, {1.0f / 3.0f, 1, 1}},
    {"blue", {0, 0, 1}, {2.0f / 3.0f, 1, 1}},
    {"yellow", {1, 1, 0}, {1.0f / 6.0f, 1, 1}},
    {"cyan", {0, 1, 1}, {0.5f, 1, 1}},
    {"magenta", {1, 0, 1}, {5.0f / 6.0f, 1, 1}},
    {"orange", {1, 0.5f, 0}, {1.0f / 12.0f, 1, 1}},
    {"dark teal: green and blue tie at the top", {0.2f, 0.4f, 0.4f}, {0.5f, 0.5f, 0.4f}},
    {"grey", {0.5f, 0.5f, 0.5f}, {0, 0, 0.5f}},
    {"black", {0, 0, 0}, {0, 0, 0}},
    {"white", {1, 1, 1}, {0, 0, 1}},
};

TEST(Hsv, KnownConversionsFromRgb) {
  for (const auto& c : kKnownColors) {
    SCOPED_TRACE(c.name);
    // For the dark teal the largest channel is 0.4 and the smallest 0.2, so saturation is (0.4 -
    // 0.2) / 0.4 = 0.5. Greys have no hue and black has no maximum to divide by; the table expects
    // 0 for those.
    expectNear(RGBtoHSV(c.rgb), c.hsv);
  }
}

TEST(Hsv, KnownConversionsToRgb) {
  for (const auto& c : kKnownColors) {
    SCOPED_TRACE(c.name);
    expectNear(HSVtoRGB(c.hsv), c.rgb);
  }
}

TEST(Hsv, RoundTripsKeepTheColor) {
  // Includes a grey, a tie for the largest channel, and a red with a trace of blue whose hue lies
  // just under a full turn.
  const Color colors[] = {{0.9f, 0.1f, 0.3f}, {0.25f, 0.75f, 0.5f}, {0.05f, 0.2f, 0.95f},
                          {0.6f, 0.6f, 0.1f}, {0.3f, 0.3f, 0.3f},   {1.0f, 0.0f, 0.001f}};
  for (const Color& c : colors) {
    SCOPED_TRACE(testing::Message() << c.r << " " << c.g << " " << c.b);
    // Two conversions in a row add up their rounding, hence the wider tolerance.
    expectNear(HSVtoRGB(RGBtoHSV(c)), c, 2e-6f);
  }
}

TEST(Hsv, HueWrapsByWholeTurns) {
  struct Case {
    float hue;
    Color rgb;
  };
  const Case cases[] = {
      {1.0f, {1, 0, 0}},             // one full turn is red again
      {2.0f / 3.0f + 1, {0, 0, 1}},  // blue one turn later
      {-1.0f / 3.0f, {0, 0, 1}},     // a third turn back from red is blue
      {1.5f, {0, 1, 1}},             // half a turn past one: cyan
      {kNaN, {1, 0, 0}},             // no hue: taken as red
      {-1e-9f, {1, 0, 0}},           // a hair below zero wraps to exactly one turn
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hue);
    expectNear(HSVtoRGB({c.hue, 1, 1}), c.rgb, 2e-6f);
  }
}

TEST(Hsv, SaturationAndValueScaleTheChannels) {
  // Hue 0, saturation 0.5, value 0.8: max 0.8, min 0.8 * (1 - 0.5) = 0.4.
  expectNear(HSVtoRGB({0, 0.5f, 0.8f}), {0.8f, 0.4f, 0.4f});
  // Zero saturation is grey at the value whatever the hue.
  expectNear(HSVtoRGB({0.37f, 0, 0.6f}), {0.6f, 0.6f, 0.6f});
}

TEST(ColorClamp, LimitsEveryChannelToUnitRange) {
  // NaN fails both a below-zero and an above-one comparison, so a clamp has to deal with it
  // explicitly; here it becomes 0, in alpha as well.
  AColor a(-1.0f, 0.5f, 2.0f, kNaN);
  a.ClampMinMax();
  EXPECT_EQ(a, AColor(0.0f, 0.5f, 1.0f, 0.0f));
  Color c(1.5f, kNaN, 0.25f);
  c.ClampMinMax();
  EXPECT_EQ(c, Color(1.0f, 0.0f, 0.25f));
}

TEST(ColorArithmetic, ComponentWiseAndScalar) {
  // These values and their results are exact in binary floating point, so the checks can use
  // equality.
  const Color a(0.5f, 1.0f, 2.0f), b(2.0f, 0.5f, 0.25f);
  EXPECT_EQ(a + b, Color(2.5f, 1.5f, 2.25f));
  EXPECT_EQ(a - b, Color(-1.5f, 0.5f, 1.75f));
  EXPECT_EQ(a * b, Color(1.0f, 0.5f, 0.5f));
  EXPECT_EQ(a * 2.0f, Color(1.0f, 2.0f, 4.0f));
  EXPECT_EQ(0.5f * a, a / 2.0f);
  const AColor c(a, 0.5f);
  EXPECT_EQ(c * 2.0f, AColor(1.0f, 2.0f, 4.0f, 1.0f));
  EXPECT_EQ(c + AColor(1, 1, 1, 1), AColor(1.5f, 2.0f, 3.0f, 1.5f));
  // Converting back to Color drops the alpha, and an AColor built from three channels gets alpha
  // 1.
  EXPECT_EQ(Color(c), a);
  EXPECT_EQ(AColor(0.1f, 0.2f, 0.3f).a, 1.0f);
}

TEST(Threshold, RampsLinearlyBetweenTheBounds) {
  struct Case {
    float x, lo, hi, expected;
  };
  // Inside the bounds the result is (x - lo) / (hi - lo), for example (0.3 - 0.2) / 0.4 = 0.25.
  // With equal bounds that would divide by zero, so the ramp becomes a step: 0 at the bound itself
  // and 1 just above it.
  const Case cases[] = {
      {0.1f, 0.2f, 0.6f, 0.0f},  {0.2f, 0.2f, 0.6f, 0.0f},  {0.4f, 0.2f, 0.6f, 0.5f},
      {0.3f, 0.2f, 0.6f, 0.25f}, {0.6f, 0.2f, 0.6f, 1.0f},  {0.9f, 0.2f, 0.6f, 1.0f},
      {0.5f, 0.5f, 0.5f, 0.0f},  {0.51f, 0.5f, 0.5f, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " in " << c.lo << ".." << c.hi);
    EXPECT_NEAR(threshold(c.x, c.lo, c.hi), c.expected, 1e-6f);
  }
}

}  // namespace
