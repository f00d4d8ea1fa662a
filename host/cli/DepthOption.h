#pragma once

#include <CLI/CLI.hpp>

namespace zelkan::host {

// --depth: bits per sample of a PNG output, 8 or 16; anything else is refused by its text.
inline void addDepthOption(CLI::App& sub, int& depth) {
  sub.add_option("--depth", depth, "PNG bits per sample (8 or 16)")
      ->check(CLI::IsMember({"8", "16"}))
      ->capture_default_str();
}

}  // namespace zelkan::host
