/*
 * Adds --samples with a validator that sees the text as typed, before CLI11 converts it to an int.
 */
#include "host/cli/SamplesOption.h"

#include <charconv>

#include "host/render/PixelSamples.h"

namespace zelkan::host {

CLI::Option* addSamplesOption(CLI::App& sub, int& samples, const std::string& description) {
  const CLI::Validator wholeCount(
      [](std::string& text) -> std::string {
        int n = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, n);
        // The number has to use up the whole text, so "4x" and "2.5" are refused, as is a value
        // too large for int, which from_chars reports as an error.
        if (text.empty() || error != std::errc() || stop != end || n < 1 || n > kMaxPixelSamples) {
          return "'" + text + "' is not a whole number of samples per pixel from 1 to " +
                 std::to_string(kMaxPixelSamples);
        }
        return "";
      },
      "1.." + std::to_string(kMaxPixelSamples), "samples per pixel");
  return sub.add_option("--samples", samples, description)->check(wholeCount);
}

}  // namespace zelkan::host
