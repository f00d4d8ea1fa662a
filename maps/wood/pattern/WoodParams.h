#pragma once

// The wood settings of one shading point, built by the wood map from its cached parameters
// and its per-parameter maps; read by the wood pattern functions.
namespace woodmap {

// "woodType": how the ring radius is measured.
enum WoodType : int {
  kRadialWood = 0,   // distance from the z axis
  kPerlinWood = 1,   // iso-lines of 4D gradient noise
  kSimplexWood = 2,  // iso-lines of 4D simplex noise
  kLinearWood = 3,   // distance from the yz plane
};

struct WoodParams {
  int woodType = kRadialWood;
  float randomSeed = 0.0f;  // offset of every noise look-up
  int samples = 1;          // samples per axis of the filtered form
  float treshLow = 0.0f;
  float treshHigh = 1.0f;
  float skew = 0.5f;  // position of a ring's peak, 0..1
  float widthVariation = 0.0f;
  float gainVariation = 0.0f;  // per-ring brightness variation, 0..1
  float trunkStr = 0.0f;
  float trunkFreq = 0.0f;
  float radialStr = 0.0f;
  float radialFreq = 0.0f;
  float radialZ = 0.0f;
  float angleStr = 0.0f;
  float angleFreq = 0.0f;
  float angleRad = 1.0f;  // radius within which the angular noise fades in
};

}  // namespace woodmap
