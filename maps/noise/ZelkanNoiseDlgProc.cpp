/*
 * Holds the string ids and list rows from which the base dialog procedure works the noise map's
 * main rollout; the class itself only passes them on.
 */
#include "maps/noise/ZelkanNoiseDlgProc.h"

#include "maps/noise/NoiseParams.h"
#include "maps/noise/ZelkanNoise.h"
#include "resources/NoiseStrings.h"

namespace {

using namespace noisemap;

// The order follows UVWType: normal 0, radial 1, spherical 2. Reordering the strings alone would
// mislabel the stored values.
constexpr int kUVWItems[] = {kStrUVWNormal, kStrUVWRadial, kStrUVWSpherical};
constexpr int kNoiseTypeItems[] = {kStrPerlin2D,  kStrPerlin3D,  kStrPerlin4D, kStrSimplex2D,
                                   kStrSimplex3D, kStrSimplex4D, kStrWorley};
constexpr int kDistanceItems[] = {kStrDistLinear,    kStrDistSquare,      kStrDistManhattan,
                                  kStrDistChebychev, kStrDistMinkovsky05, kStrDistMinkovsky4};
constexpr int kFractalTypeItems[] = {
    kStrFractalNone,          kStrFractalFractal,       kStrFractalTurbulence, kStrFractalFBm,
    kStrFractalFBmTurbulence, kStrFractalHeteroTerrain, kStrFractalHybrid,     kStrFractalRidged};

// In the order they are filled.
constexpr ComboRow kLists[] = {
    {kUVWList, p_UVWdistortion, kUVWItems},
    {kNoiseTypeList, p_noiseFunction, kNoiseTypeItems},
    {kDistanceList, p_worleyDistance, kDistanceItems},
    {kFractalTypeList, p_fractalType, kFractalTypeItems},
};

// It has static storage, as has kLists, so references to either stay valid while dialogs exist.
constexpr RolloutLayout kLayout{{}, kLists};

}  // namespace

ZelkanNoiseDlgProc::ZelkanNoiseDlgProc(ZelkanNoise* map) : ZelkanDlgProc(map, kLayout) {}
