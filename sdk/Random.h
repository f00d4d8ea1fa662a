#pragma once

#include <cstdint>

// The system's pseudo-random generator: a linear congruential generator whose state belongs
// to the calling thread, so concurrent evaluations never disturb each other's draws.
namespace zelkan {

inline constexpr int kRandMax = 32767;

// Sets this thread's generator state to seed.
void srand(uint32_t seed);

// Advances this thread's state (state * 214013 + 2531011 mod 2^32) and returns bits 16..30.
int rand();

// Key hash turning material numbers, node handles and tile numbers into seeds:
// k * (k * k * 15731 + 789221) with 32-bit wrap-around.
constexpr uint32_t hashKey(uint32_t k) { return k * (k * k * 15731u + 789221u); }

// The particle form of the key hash uses 571 in place of 15731.
constexpr uint32_t hashParticleKey(uint32_t k) { return k * (k * k * 571u + 789221u); }

}  // namespace zelkan
