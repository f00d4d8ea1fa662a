/*
 * Decides which rollout controls can be used. EnableGradientControls gathers the parameter values
 * and the selection into one ControlInputs, then runs each table row's test on it and passes the
 * answer to the rollout. A parameter without a row is left as it is.
 */
#include "maps/gradient/GradientControlStates.h"

#include "maps/gradient/GradientParams.h"
#include "maps/gradient/GradientSettings.h"
#include "sdk/ParamBlock2.h"
#include "sdk/ParamMap2.h"

namespace gradientmap {
namespace {

// What the greyed states depend on.
struct ControlInputs {
  int type;
  bool disOn;
  int normalType;
  int normalFunction;
  int selected;
};

using Test = bool (*)(const ControlInputs&);

// Key 0 can be selected too, so the test is against -1 and not against zero.
bool keySelected(const ControlInputs& in) { return in.selected != -1; }
bool isRandom(const ControlInputs& in) { return in.type == kTypeRandom; }
bool isMap(const ControlInputs& in) { return in.type == kTypeMap; }
bool distortionOn(const ControlInputs& in) { return in.disOn; }
bool normalOrDistance(const ControlInputs& in) {
  return in.type == kTypeNormal || in.type == kTypeDistance;
}
bool isNormal(const ControlInputs& in) { return in.type == kTypeNormal; }
// The normal function keeps its stored value under other gradient types, so the type has to be
// tested as well.
bool isFresnel(const ControlInputs& in) {
  return in.type == kTypeNormal && in.normalFunction == kFresnel;
}
// A node axis may still be stored after a switch to another type; with type Map and axis To Object
// the node control is greyed.
bool usesNode(const ControlInputs& in) {
  return normalOrDistance(in) && (in.normalType == kAxisToObject || in.normalType == kAxisObjectZ);
}
bool isUVW(const ControlInputs& in) { return in.type == kTypeUVW; }

struct EnableRow {
  ParamID param;
  Test enabled;
};

constexpr EnableRow kEnableRows[] = {
    {p_keyTex, keySelected},      {p_keyPos, keySelected},  {p_keyCol, keySelected},
    {p_seed, isRandom},           {p_randByMat, isRandom},  {p_randByObj, isRandom},
    {p_randByPar, isRandom},      {p_randByTile, isRandom}, {p_mapTex, isMap},
    {p_disStr, distortionOn},     {p_disTex, distortionOn}, {p_normalType, normalOrDistance},
    {p_normalFunction, isNormal}, {p_ior, isFresnel},       {p_node, usesNode},
    {p_gradientUVW, isUVW},
};

}  // namespace

void EnableGradientControls(IParamMap2& rollout, IParamBlock2& main, TimeValue t, int selected) {
  // The values follow the field order of ControlInputs. Most fields are int, so two in the wrong
  // order would still compile.
  const ControlInputs in{main.GetInt(p_type, t), main.GetInt(p_disOn, t) != 0,
                         main.GetInt(p_normalType, t), main.GetInt(p_normalFunction, t), selected};
  for (const EnableRow& row : kEnableRows) rollout.Enable(row.param, row.enabled(in));
}

}  // namespace gradientmap
