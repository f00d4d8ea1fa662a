/*
 * Joins the case lists of the map classes into one table, whose row i must name the library's
 * class i, or the sample program stops before sampling.
 */
#include "tests/crossbuild/SampleCases.h"

#include "tests/plugin/ClassTable.h"

std::vector<ClassCases> SampleCaseTable() {
  return {
      {kNoiseRow.className, NoiseSampleCases()},
      {kWoodRow.className, WoodSampleCases()},
      {kTileRow.className, TileSampleCases()},
      {kDistortionRow.className, DistortionSampleCases()},
      {kGradientRow.className, GradientSampleCases()},
      {kVarionRow.className, VarionSampleCases()},
  };
}
