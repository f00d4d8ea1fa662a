#pragma once

#include <array>

// Tables of the batch kernels.
namespace NoiseLib::batch {

// The doubled permutation followed by four more entries, so that four bytes can be loaded from
// every index 0..511 (the extra entries are never used as hashes).
extern const std::array<unsigned char, 516> permutationForGathers;

}  // namespace NoiseLib::batch
