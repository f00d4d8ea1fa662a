#include <cmath>

#include "noise/FractalOctaves.h"
#include "noise/NoiseBatch.h"
#include "noise/NoiseLib.h"

// The fractal layerings over a run of points, octave by octave: the octave count, frequency,
// amplitude and the powf of the amplitude ratio are the same for every sample, so each octave
// is one batch evaluation of the basis over the run's scaled points, and the per-sample
// arithmetic is that of the per-sample functions, in the same order.
namespace NoiseLib {
namespace {

using namespace octaves;

// Points per pass, held on the stack.
constexpr int kRun = 64;

// A run of points and one octave's basis noise at them.
struct Run {
  float x[kRun], y[kRun], z[kRun];
  float noise[kRun];
  float acc[kRun];
  int n;

  Run(const float* px, const float* py, const float* pz, int count) : n(count) {
    for (int i = 0; i < n; ++i) {
      x[i] = px[i];
      y[i] = py[i];
      z[i] = pz[i];
    }
  }

  void scale(float s) {
    for (int i = 0; i < n; ++i) {
      x[i] *= s;
      y[i] *= s;
      z[i] *= s;
    }
  }

  // The basis noise of the settings at the run's points, through a batch form where there is
  // one, at the points scaled by f (1 leaves them as they are: x * 1 is x).
  void sample(const NoiseSettings& s, float f = 1.0f) {
    const float* px = x;
    const float* py = y;
    const float* pz = z;
    float sx[kRun], sy[kRun], sz[kRun];
    if (f != 1.0f) {
      for (int i = 0; i < n; ++i) {
        sx[i] = x[i] * f;
        sy[i] = y[i] * f;
        sz[i] = z[i] * f;
      }
      px = sx;
      py = sy;
      pz = sz;
    }
    switch (s.noiseFunction) {
      case Perlin3D:
        gradientNoise3DBatch(px, py, pz, noise, n);
        break;
      case Simplex3D:
        simplexNoise3DBatch(px, py, pz, noise, n);
        break;
      case Worley:
        cellularNoiseBatch(px, py, pz, s, noise, n);
        break;
      default:
        for (int i = 0; i < n; ++i) noise[i] = basisNoise(Point3(px[i], py[i], pz[i]), s);
        break;
    }
  }
};

template <bool Magnitude>
float magnitudeOf(float n) {
  return Magnitude ? std::fabs(n) : n;
}

// fractalSum and turbulenceSum: frequency f doubling per octave, amplitude 1 / f.
template <bool Magnitude>
void doublingSum(Run& run, const NoiseSettings& s) {
  for (int i = 0; i < run.n; ++i) run.acc[i] = 0.0f;
  float f = 1.0f;
  float l = limitedLevels(s.levels);
  while (l >= 1.0f) {
    run.sample(s, f);
    for (int i = 0; i < run.n; ++i) run.acc[i] += magnitudeOf<Magnitude>(run.noise[i]) / f;
    l -= 1.0f;
    f *= 2.0f;
  }
  if (l > 0.0f) {
    run.sample(s, f);
    for (int i = 0; i < run.n; ++i) {
      const float n = run.noise[i];
      run.acc[i] += Magnitude ? std::fabs(n) / f * l : n * (l / f);
    }
  }
}

// fbmSum and fbmTurbulenceSum: the point scaled by the lacunarity per octave, amplitude a^i.
template <bool Magnitude>
void fbmOctaves(Run& run, const NoiseSettings& s) {
  const float a = amplitudeRatio(s);
  float amp = 1.0f;
  for (int i = 0; i < run.n; ++i) run.acc[i] = 0.0f;
  for (int o = 0, octaves = fullOctaves(s.levels); o < octaves; ++o) {
    run.sample(s);
    for (int i = 0; i < run.n; ++i) run.acc[i] += magnitudeOf<Magnitude>(run.noise[i]) * amp;
    amp *= a;
    run.scale(s.fractalLacunarity);
  }
  const float r = partOctave(s.levels);
  if (r != 0.0f) {
    run.sample(s);
    for (int i = 0; i < run.n; ++i) run.acc[i] += magnitudeOf<Magnitude>(run.noise[i]) * r * amp;
  }
}

void heteroTerrain(Run& run, const NoiseSettings& s) {
  const float a = amplitudeRatio(s);
  const float offset = s.fractalOffset;
  run.sample(s);
  for (int i = 0; i < run.n; ++i) run.acc[i] = run.noise[i] + offset;
  run.scale(s.fractalLacunarity);
  float amp = a;
  for (int o = 0, octaves = fullOctaves(s.levels); o < octaves; ++o) {
    run.sample(s);
    for (int i = 0; i < run.n; ++i) run.acc[i] *= (run.noise[i] + offset) * amp + 1.0f;
    amp *= a;
    run.scale(s.fractalLacunarity);
  }
  const float r = partOctave(s.levels);
  if (r != 0.0f) {
    run.sample(s);
    for (int i = 0; i < run.n; ++i) run.acc[i] *= (run.noise[i] + offset) * r * amp + 1.0f;
  }
}

void ridgedOctaves(Run& run, const NoiseSettings& s) {
  const float a = amplitudeRatio(s);
  const float offset = s.fractalOffset;
  float signal[kRun];
  run.sample(s);
  for (int i = 0; i < run.n; ++i) {
    const float ridge = offset - std::fabs(run.noise[i]);
    signal[i] = ridge * ridge;
    run.acc[i] = signal[i];
  }
  float amp = a;
  for (int o = 1, octaves = fullOctaves(s.levels); o < octaves; ++o) {
    run.scale(s.fractalLacunarity);
    run.sample(s);
    for (int i = 0; i < run.n; ++i) {
      const float weight = ridgeWeight(signal[i] * s.fractalGain);
      const float r = offset - std::fabs(run.noise[i]);
      signal[i] = r * r * weight;
      run.acc[i] += signal[i] * amp;
    }
    amp *= a;
  }
}

void mapAll(Run& run, float* out, float (*map)(float)) {
  for (int i = 0; i < run.n; ++i) out[i] = map(run.acc[i]);
}

// One run of at most kRun points.
void fractalRun(Run& run, const NoiseSettings& s, float* out) {
  switch (s.fractalType) {
    case None:
      run.sample(s);
      for (int i = 0; i < run.n; ++i) out[i] = (run.noise[i] + 1.0f) * 0.5f;
      return;
    case Fractal:
      doublingSum<false>(run, s);
      return mapAll(run, out, unitMapped);
    case Turbulence:
      doublingSum<true>(run, s);
      return mapAll(run, out, numberOrZero);
    case FBm:
      fbmOctaves<false>(run, s);
      return mapAll(run, out, unitMapped);
    case FBmTurbulence:
      fbmOctaves<true>(run, s);
      return mapAll(run, out, numberOrZero);
    case HeteroTerrain:
      heteroTerrain(run, s);
      return mapAll(run, out, unitMapped);
    case RidgedMultiFractal:
      ridgedOctaves(run, s);
      return mapAll(run, out, numberOrZero);
    default:
      // Hybrid stops each sample at its own octave; others give 0 (as fractalNoise does).
      for (int i = 0; i < run.n; ++i)
        out[i] = fractalNoise(Point3(run.x[i], run.y[i], run.z[i]), s);
      return;
  }
}

}  // namespace

void fractalNoiseBatch(const float* x, const float* y, const float* z,
                       const NoiseSettings& settings, float* out, int n) {
  for (int start = 0; start < n; start += kRun) {
    const int count = n - start < kRun ? n - start : kRun;
    Run run(x + start, y + start, z + start, count);
    fractalRun(run, settings, out + start);
  }
}

}  // namespace NoiseLib
