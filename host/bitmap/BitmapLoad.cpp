/*
 * Turns a picture file into a sampler, claiming its share of the bitmap budget first and then
 * handing picture and claim to the sampler together.
 */
#include "host/bitmap/BitmapLoad.h"

#include <new>

#include "host/core/InputError.h"
#include "host/image/ImageFiles.h"

namespace zelkan::host {

std::unique_ptr<BitmapSampler> loadBitmap(const std::filesystem::path& file) {
  BitmapMemory memory;
  // The text reserve returns is the reason for refusal, empty when admitted; if reading throws,
  // the destructor of memory gives the claim back.
  Image picture =
      readImage(file, [&memory](int width, int height) { return memory.reserve(width, height); });
  try {
    return std::make_unique<BitmapSampler>(std::move(picture), std::move(memory));
  } catch (const std::bad_alloc&) {
    throw InputError(file.string(), "", "not enough memory to hold the picture");
  }
}

std::string cleanedValuesNotice(const BitmapSampler& sampler) {
  if (sampler.cleanedValues() == 0) return "";
  return std::to_string(sampler.cleanedValues()) +
         " texel values were not finite numbers: NaN reads as 0, an infinity as the largest "
         "finite float";
}

}  // namespace zelkan::host
