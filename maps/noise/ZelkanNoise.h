#pragma once

#include <optional>

#include "maps/noise/NoiseTables.h"
#include "noise/FractalNoise.h"
#include "noise/NoiseSettings.h"
#include "sdk/TexmapRun.h"
#include "shading/ZelkanTexmap.h"

// The noise texture map: bounded noise of the mapped, distorted and sized point, through the
// response curve, mixing colour 1 into colour 2. Fourteen per-parameter maps scale the size
// and the noise settings per sample.
//
// Update caches the settings, the size and the coordinate type; the evaluations read only
// that cache (and the frame's) and may run on any number of threads.
//
// It offers the run interface: a run's unfiltered samples take their noise together through
// the batch noise functions, when no per-parameter map varies the settings per sample.
class ZelkanNoise : public ZelkanTexmap, public ITexmapRun {
 public:
  ZelkanNoise();

  // The frame's evaluation with this map's Shade inlined.
  AColor EvalColor(ShadeContext& sc) override;
  void EvalColorRun(ShadeContext* const* contexts, int n, AColor* out) override;
  // The run interface; the frame's otherwise.
  void* GetInterface(uint32_t id) override;

  void EnableControls() override;

 protected:
  void ReadParams(TimeValue t, Interval& valid) override;
  bool Shade(ShadeContext& sc, AColor& c) override;
  bool ShadeBump(ShadeContext& sc, Point3& n) override;
  ParamMap2UserDlgProc* NewMainDlgProc() override;

 private:
  // The noise size, scaled by "bmap1".
  float size(ShadeContext& sc) const;
  // 1 / size: taken from the cache unless "bmap1" scales the size.
  float inverseSize(ShadeContext& sc) const;
  // Divides p by the size (times inverse) and takes it to the cached coordinate type.
  void toPatternSpace(Point3& p, float inverse) const;
  // The cached settings, each scaled by its per-parameter map when any of them is on.
  NoiseLib::NoiseSettings buildNoiseSettings(ShadeContext& sc) const;
  // The settings of this sample: the cache itself, or built into scratch.
  const NoiseLib::NoiseSettings& sampleSettings(
      ShadeContext& sc, std::optional<NoiseLib::NoiseSettings>& scratch) const;
  // Shade's work, inlined into EvalColor.
  bool shadeColor(ShadeContext& sc, AColor& c) const;
  // shadeColor for each of n contexts (at most kRunChunk).
  void shadeRun(ShadeContext* const* sc, int n, AColor* c, bool* shaded) const;
  // Bounded noise at p, through the curve.
  float value(ShadeContext& sc, const Point3& p, const NoiseLib::NoiseSettings& settings) const;

  noisemap::NoiseCache cache_;
  // The fBm-family octave ratio of cache_, filled with it; settings scaled by a map compute their
  // own.
  NoiseLib::FractalWeights weights_;
  float inverseSize_ = 1.0f;
};
