/*
 * Steps a per-thread generator state, which starts at 1 until srand replaces it.
 */
#include "sdk/Random.h"

namespace zelkan {
namespace {
thread_local uint32_t randState = 1;
}

void srand(uint32_t seed) { randState = seed; }

int rand() {
  randState = randState * 214013u + 2531011u;
  return static_cast<int>((randState >> 16) & 0x7fffu);
}

}  // namespace zelkan
