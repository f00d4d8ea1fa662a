#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace zelkan::host {

// The whole decimal numbers (each optionally negative) that text is made of, separated by
// separator, when there are count of them and nothing else; nullopt otherwise.
std::optional<std::vector<long long>> wholeNumbers(std::string_view text, char separator,
                                                   size_t count);

}  // namespace zelkan::host
