#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "maps/varion/pattern/VarionAdjust.h"

namespace {

using namespace varionmap;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Draws below 1 - a spread over -1..2a - 1, the rest over 2a - 1..1; shares at the ends fix the
// shift. Expected values worked by hand from the two line pieces.
TEST(OccurrenceShiftTest, SpreadsTheDrawOverTwoPieces) {
  const struct {
    float a, u, shift;
  } cases[] = {
      {0.0f, 0.7f, -1.0f},          // no share: always -1
      {0.000005f, 0.9f, -1.0f},     // below 0.00001
      {0.00001f, 1.0f, -1.0f},      // the float nearest 0.00001 lies below it in double precision
      {0.00002f, 1.0f, 1.0f},       // above 0.00001: the last draw gives +1
      {0.00002f, 0.5f, -0.99998f},  // 0.00002 / 0.99998 * 0.5 * 2 - 1
      {kNaN, 0.9f, -1.0f},          // not a number
      {1.0f, 0.2f, 1.0f},           // full share: always +1
      {0.999995f, 0.0f, 1.0f},      // above 0.99999
      {0.5f, 0.25f, -0.5f},         // a half: uniform, 2u - 1
      {0.5f, 0.75f, 0.5f},          //
      {0.5f, 0.0f, -1.0f},          //
      {0.5f, 1.0f, 1.0f},           //
      {0.25f, 0.5f, -2.0f / 3.0f},  // lower piece: 0.25 / 0.75 * 0.5 * 2 - 1
      {0.25f, 0.75f, -0.5f},        // the joint: 2a - 1
      {0.25f, 0.875f, 0.25f},       // upper piece: ((-0.125 / 0.25) * 0.75 + 1) * 2 - 1
      {0.75f, 0.125f, -0.25f},      // lower piece: 3 * 0.125 * 2 - 1
      {0.75f, 0.625f, 0.75f},       // upper piece: ((-0.375 / 0.75) * 0.25 + 1) * 2 - 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "a " << c.a << " u " << c.u);
    EXPECT_NEAR(occurrenceShift(c.a, c.u), c.shift, 1e-6f);
  }
}

// One correction only: above 1 the fraction stays, below 0 one turn is added.
TEST(WrapHueTest, BringsTheHueBackOnce) {
  const struct {
    float in, out;
  } cases[] = {
      {1.25f, 0.25f}, {-0.25f, 0.75f}, {-1.5f, -0.5f}, {0.5f, 0.5f},
      {1.0f, 1.0f},   {0.0f, 0.0f},    {2.75f, 0.75f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(wrapHue(c.in), c.out) << c.in;
  EXPECT_TRUE(std::isnan(wrapHue(kNaN)));
}

VarionAdjustments Neutral() { return {}; }

void ExpectColor(const AColor& got, const AColor& want) {
  EXPECT_NEAR(got.r, want.r, 2e-6f);
  EXPECT_NEAR(got.g, want.g, 2e-6f);
  EXPECT_NEAR(got.b, want.b, 2e-6f);
  EXPECT_EQ(got.a, want.a);
}

// Gamma 1, no shifts, saturation 100: the colour comes back, opaque and limited to 0..1.
TEST(AdjustColorTest, NeutralSettingsPassTheColourOpaqueAndClamped) {
  const struct {
    AColor in, out;
  } cases[] = {
      {AColor(0.8f, 0.4f, 0.2f, 0.5f), AColor(0.8f, 0.4f, 0.2f, 1.0f)},
      {AColor(0.0f, 0.0f, 0.0f, 0.0f), AColor(0.0f, 0.0f, 0.0f, 1.0f)},
      {AColor(0.3f, 0.3f, 0.3f, 2.0f), AColor(0.3f, 0.3f, 0.3f, 1.0f)},
      {AColor(1.5f, 0.5f, 0.0f, 1.0f), AColor(1.0f, 0.5f, 0.0f, 1.0f)},
  };
  for (const auto& c : cases) ExpectColor(adjustColor(c.in, Neutral(), 0.3f, 0.6f, 0.9f), c.out);
}

// Gamma p: each channel to the power p; p of 0 (or below) makes every non-zero channel 1.
TEST(AdjustColorTest, GammaRaisesEachChannel) {
  VarionAdjustments adj = Neutral();
  adj.allGamma = 2.0f;
  ExpectColor(adjustColor(AColor(0.25f, 0.5f, 1.0f), adj, 0.5f, 0.5f, 0.5f),
              AColor(0.0625f, 0.25f, 1.0f, 1.0f));
  adj.allGamma = 0.0f;
  ExpectColor(adjustColor(AColor(0.0f, 0.3f, 0.7f), adj, 0.5f, 0.5f, 0.5f),
              AColor(0.0f, 1.0f, 1.0f, 1.0f));
  // A random gamma of 3 with a reversed share of 0 ("occ_gamma" 100) lowers the gamma by 3.
  adj.allGamma = 3.5f;
  adj.rndGamma = 3.0f;
  adj.occGamma = 0.0f;
  ExpectColor(adjustColor(AColor(0.25f, 0.5f, 1.0f), adj, 0.9f, 0.5f, 0.5f),
              AColor(0.5f, std::sqrt(0.5f), 1.0f, 1.0f));
}

// Pure red turned by a quarter turn either way: +90 gives (0.5, 1, 0), -90 gives hue 0.75,
// (0.5, 0, 1).
TEST(AdjustColorTest, HueTurnsByTheShiftInDegrees) {
  const struct {
    float allHue, rndHue, occHue;
    AColor out;
  } cases[] = {
      {90.0f, 0.0f, 0.5f, AColor(0.5f, 1.0f, 0.0f, 1.0f)},
      {0.0f, 90.0f, 1.0f, AColor(0.5f, 1.0f, 0.0f, 1.0f)},    // share 1: +rndHue
      {0.0f, 90.0f, 0.0f, AColor(0.5f, 0.0f, 1.0f, 1.0f)},    // share 0: -rndHue
      {360.0f, 90.0f, 1.0f, AColor(0.5f, 1.0f, 0.0f, 1.0f)},  // 1.25 turns wrap to 0.25
      {120.0f, 0.0f, 0.5f, AColor(0.0f, 1.0f, 0.0f, 1.0f)},
  };
  for (const auto& c : cases) {
    VarionAdjustments adj = Neutral();
    adj.allHue = c.allHue;
    adj.rndHue = c.rndHue;
    adj.occHue = c.occHue;
    SCOPED_TRACE(testing::Message() << c.allHue << " " << c.rndHue << " " << c.occHue);
    ExpectColor(adjustColor(AColor(1.0f, 0.0f, 0.0f), adj, 0.5f, 0.3f, 0.5f), c.out);
  }
}

// (1, 0.5, 0.5) has saturation 0.5: the percentage scales it, limited to 0..1.
TEST(AdjustColorTest, SaturationScalesByPercent) {
  const struct {
    float allSat, rndSat, occSat;
    AColor out;
  } cases[] = {
      {50.0f, 0.0f, 0.5f, AColor(1.0f, 0.75f, 0.75f, 1.0f)},   // 0.25
      {100.0f, 100.0f, 1.0f, AColor(1.0f, 0.0f, 0.0f, 1.0f)},  // 200 %: 1
      {100.0f, 100.0f, 0.0f, AColor(1.0f, 1.0f, 1.0f, 1.0f)},  // 0 %: grey
      {400.0f, 0.0f, 0.5f, AColor(1.0f, 0.0f, 0.0f, 1.0f)},    // 2, limited to 1
      {0.0f, 50.0f, 0.0f, AColor(1.0f, 1.0f, 1.0f, 1.0f)},     // below 0, limited to 0
  };
  for (const auto& c : cases) {
    VarionAdjustments adj = Neutral();
    adj.allSat = c.allSat;
    adj.rndSat = c.rndSat;
    adj.occSat = c.occSat;
    SCOPED_TRACE(testing::Message() << c.allSat << " " << c.rndSat << " " << c.occSat);
    ExpectColor(adjustColor(AColor(1.0f, 0.5f, 0.5f), adj, 0.5f, 0.5f, 0.7f), c.out);
  }
}

}  // namespace
