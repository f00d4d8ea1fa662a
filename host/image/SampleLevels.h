#pragma once

namespace zelkan::host {

// The sRGB transfer curve of a linear value in 0..1: 12.92 v up to 0.0031308, above it
// 1.055 v^(1/2.4) - 0.055.
float srgbEncoded(float linear);

// A value as one of levels + 1 steps (255 for 8 bits, 65535 for 16): clamped to 0..1 (NaN as
// 0), through the sRGB curve when srgb, and rounded to the nearest step.
unsigned sampleLevel(float value, float levels, bool srgb);

}  // namespace zelkan::host
