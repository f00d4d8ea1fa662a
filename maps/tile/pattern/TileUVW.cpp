/*
 * Turns a point of the pattern plane into texture coordinates on one tile. tileUVW measures the
 * point from the tile's centre, reseeds the thread's generator from the tile number, then scales,
 * flips, enlarges, shifts and turns the coordinates about that centre. As the seed depends on the
 * number alone, the points of a tile repeat the same draws under the same settings. Adding,
 * dropping or reordering a draw therefore changes the look of existing scenes.
 */
#include "maps/tile/pattern/TileUVW.h"

#include <algorithm>
#include <cmath>

#include "maps/tile/pattern/Narrow.h"
#include "sdk/Random.h"

namespace tilemap {
namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
constexpr float kThreeHalfPi = 4.712389f;
constexpr float kQuarterPi = 0.7853982f;
constexpr float kSqrt2 = 1.4142135f;
constexpr double kUnitDraw = 1.0 / 32767.0;             // a draw as 0..1
// Callers subtract 1 to get -1..1: a draw of 0 gives -1 and one of 32767 gives +1.
constexpr double kSignedDraw = 0.00006103701895199438;  // 2 / 32767: a draw as 0..2

bool drawIsOdd() { return (zelkan::rand() & 1) != 0; }

// 1 + a random fraction of amount; a negative factor counts as 0.
float randomScale(float amount) {
  // With amount 0.5, draw 0 gives 1 and draw 32767 gives 1.5. The coordinates are divided by this,
  // so a larger factor enlarges the texture.
  const double factor = zelkan::rand() * kUnitDraw * amount + 1.0;
  return narrowToFloat(std::max(factor, 0.0));
}

// coordinate shifted by a random amount in -amount..+amount.
float randomOffset(float coordinate, float amount) {
  return narrowToFloat((zelkan::rand() * kSignedDraw - 1.0) * amount + coordinate);
}

// a / b, and 0 for a zero divisor: a tile or scale of no size maps everything to its centre.
float divideOrCentre(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

}  // namespace

float tileRotation(int type, float maxAngle) {
  switch (type) {
    case kRotation180:
      return drawIsOdd() ? kPi : 0.0f;
    case kRotation90: {
      constexpr float kQuarters[4] = {0.0f, kHalfPi, kPi, kThreeHalfPi};
      return kQuarters[zelkan::rand() % 4];
    }
    case kRotationRandom:
      return narrowToFloat((zelkan::rand() * kSignedDraw - 1.0) * maxAngle);
    default:
      return 0.0f;
  }
}

Point3 tileUVW(const Point3& p, const TileBounds& bounds, const TileParams& params, int32_t id) {
  const float width = bounds.right - bounds.left;
  const float height = bounds.top - bounds.bottom;
  // The signed width also finds the centre of a turned tile: left 5, right 3 and x 4 give -1 + 1 =
  // 0.
  float u = (p.x - bounds.left) - width * 0.5f;
  float v = (p.y - bounds.bottom) - height * 0.5f;

  // Seeding must precede the first draw. The angle is drawn here, ahead of the flips, though it is
  // applied last.
  zelkan::srand(zelkan::hashKey(static_cast<uint32_t>(id)));
  const float angle = tileRotation(params.rotation, params.randRotation);

  float su = 1.0f, sv = 1.0f;
  switch (params.autoScale) {
    case kAutoScaleUV:
    case kAutoScaleFit:
      su = width;
      sv = height;
      break;
    case kAutoScaleFitKeepAspect:
      su = sv = std::max(width, height);
      break;
    case kAutoScaleNormalized:
      su = params.maxTileWidth;
      sv = params.maxTileHeight;
      break;
    case kAutoScaleNormalizedKeepAspect:
      su = sv = std::max(params.maxTileWidth, params.maxTileHeight);
      break;
    default:
      break;
  }
  const bool scaled =
      params.autoScale >= kAutoScaleUV && params.autoScale <= kAutoScaleNormalizedKeepAspect;
  const bool fit = params.autoScale == kAutoScaleFit || params.autoScale == kAutoScaleFitKeepAspect;
  if (fit && params.rotation != kRotationNone) {
    // Grow the fit so that the turned texture still covers the tile.
    const float cover = std::cos(std::fmod(-std::fabs(angle), kHalfPi) + kQuarterPi) * kSqrt2;
    // cover equals |cos| + |sin| of the angle: 1 at 0 or 90 degrees, and at 30 degrees cos(15) *
    // 1.414 = 1.366.
    su *= cover;
    sv *= cover;
  }
  if (scaled) {
    u = divideOrCentre(u, su);
    v = divideOrCentre(v, sv);
  }

  if (params.flipX && drawIsOdd()) u = -u;
  if (params.flipY && drawIsOdd()) v = -v;
  if (params.randScaleOn) {
    const float sx = randomScale(params.randScaleX);
    // A uniform scale takes one draw fewer, which also changes the offsets drawn after it.
    const float sy = params.uniformScale ? sx : randomScale(params.randScaleY);
    u = divideOrCentre(u, sx);
    v = divideOrCentre(v, sy);
  }
  if (params.randOffsetOn) {
    u = randomOffset(u, params.randOffsetX);
    v = randomOffset(v, params.randOffsetY);
  }
  if (params.rotation != kRotationNone) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // Kept apart from u because the next line still needs the unturned u.
    const float ru = c * u - s * v;
    v = s * u + c * v;
    u = ru;
  }
  if (scaled) {
    // Scaled coordinates move from a centre at 0 to one at 0.5; unscaled ones keep the tile centre
    // as origin.
    u += 0.5f;
    v += 0.5f;
  }
  return {u, v, p.z};
}

}  // namespace tilemap
