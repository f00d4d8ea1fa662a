/*
 * Keeps one compression level for the whole process in a plain variable without a lock, refusing
 * values out of range.
 */
#include "host/image/PngLevel.h"

#include <stdexcept>
#include <string>

namespace zelkan::host {
namespace {

int level = kDefaultPngLevel;

}  // namespace

void setPngLevel(int value) {
  if (value < 0 || value > 9) {
    throw std::invalid_argument("PNG level " + std::to_string(value) + " is not 0 to 9");
  }
  level = value;
}

int pngLevel() { return level; }

}  // namespace zelkan::host
