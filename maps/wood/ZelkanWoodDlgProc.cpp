/*
 * Hands the wood rollout's constant tables to the shared dialog procedure, which does the work.
 */
#include "maps/wood/ZelkanWoodDlgProc.h"

#include "maps/wood/WoodIds.h"
#include "maps/wood/ZelkanWood.h"
#include "resources/WoodStrings.h"

namespace {

using namespace woodmap;

constexpr int kLockButtons[] = {kGrainLockButton};
// In the order of the WoodType values, from 0 for radial to 3 for linear.
constexpr int kWoodTypeItems[] = {kStrRadialWood, kStrPerlinWood, kStrSimplexWood, kStrLinearWood};
constexpr ComboRow kCombos[] = {{kWoodTypeCombo, p_woodType, kWoodTypeItems}};

constexpr RolloutLayout kLayout{kLockButtons, kCombos};

}  // namespace

ZelkanWoodDlgProc::ZelkanWoodDlgProc(ZelkanWood* map) : ZelkanDlgProc(map, kLayout) {}
