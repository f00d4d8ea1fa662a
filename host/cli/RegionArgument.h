#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "host/cli/SizeArgument.h"
#include "host/image/PixelRect.h"

namespace zelkan::host {

// Reads "--region X,Y,W,H": a rectangle of whole numbers inside a picture of the full size.
// Throws InputError naming --region and the rule.
PixelRect parseRegion(const std::string& text, ImageSize full);

// Reads "--tile K/N": band K (from 0) of N bands of rows as equal as whole rows allow, band k
// being rows k * H / N to (k + 1) * H / N - 1 of a picture H rows high. Throws InputError
// naming --tile and the rule.
PixelRect parseTile(const std::string& text, ImageSize full);

// The options that make a command write a part of its picture instead of all of it.
struct PartOptions {
  std::string region, tile;

  // Adds --region and --tile, either one or neither.
  void addTo(CLI::App& sub);
  bool given() const { return !region.empty() || !tile.empty(); }
  // The part they ask for of a picture of the full size; all of it when neither is given.
  PixelRect rectOf(ImageSize full) const;
};

}  // namespace zelkan::host
