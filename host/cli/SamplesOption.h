#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace zelkan::host {

// --samples N: samples per pixel, a whole number from 1 to kMaxPixelSamples; anything else is
// refused naming the option and the rule.
CLI::Option* addSamplesOption(CLI::App& sub, int& samples, const std::string& description);

}  // namespace zelkan::host
