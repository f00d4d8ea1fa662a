#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "host/bitmap/BitmapSampler.h"

namespace zelkan::host {

// Reads file into a sampler, within the memory budget of all bitmaps (BitmapMemory). A picture
// over the budget is refused before it is read, and running out of memory while reading it or
// building its table is a refusal too: each an InputError naming the file.
std::unique_ptr<BitmapSampler> loadBitmap(const std::filesystem::path& file);

// What a warning says of a sampler that had to clean values (see BitmapSampler); "" for none.
std::string cleanedValuesNotice(const BitmapSampler& sampler);

}  // namespace zelkan::host
