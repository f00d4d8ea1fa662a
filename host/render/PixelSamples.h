#pragma once

namespace zelkan::host {

// The most samples a pixel may take: a 32 x 32 grid.
inline constexpr int kMaxPixelSamples = 1024;

// Where one sample of a pixel lies, from the pixel's top-left corner in pixels (0..1 across
// and down), and the share of the pixel it stands for: the width and height of its stratum,
// which its ray differentials span.
struct SubSample {
  float x = 0.5f, y = 0.5f;
  float width = 1.0f, height = 1.0f;
};

// The strata of a pixel: columns x rows cells, one sample in each.
struct SampleGrid {
  int columns = 1, rows = 1;
  int count() const { return columns * rows; }
};

// The grid of samples samples (1..kMaxPixelSamples): as square as the count allows, with at
// least as many columns as rows (4: 2 x 2, 6: 3 x 2, 7: 7 x 1).
SampleGrid sampleGridFor(int samples);

// Sample index of pixel (x, y): the cell (index % columns, index / columns) of the grid, at a
// place in it drawn from a hash of x, y and index alone, so that it is the same whichever
// thread or tile computes the pixel. A grid of one cell samples the pixel's centre.
SubSample subSampleOf(const SampleGrid& grid, int x, int y, int index);

}  // namespace zelkan::host
