#include "host/scene/NearestNames.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace zelkan::host {
namespace {

size_t editDistance(const std::string& a, const std::string& b) {
  auto same = [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  };
  std::vector<size_t> previous(b.size() + 1), current(b.size() + 1);
  std::iota(previous.begin(), previous.end(), size_t(0));
  for (size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1,
                             previous[j - 1] + (same(a[i - 1], b[j - 1]) ? 0 : 1)});
    }
    std::swap(previous, current);
  }
  return previous[b.size()];
}

}  // namespace

std::vector<std::string> nearestNames(const std::string& name,
                                      const std::vector<std::string>& candidates) {
  const size_t tolerance = std::max<size_t>(2, name.size() / 3);
  std::vector<std::pair<size_t, std::string>> scored;
  for (const std::string& candidate : candidates) {
    const size_t distance = editDistance(name, candidate);
    if (distance <= tolerance) scored.emplace_back(distance, candidate);
  }
  std::stable_sort(scored.begin(), scored.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> nearest;
  for (size_t i = 0; i < scored.size() && i < 3; ++i) nearest.push_back(scored[i].second);
  return nearest;
}

std::string joinNames(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

std::string unknownNameRule(const std::string& what, const std::string& name,
                            const std::vector<std::string>& candidates) {
  const std::vector<std::string> nearest = nearestNames(name, candidates);
  std::string rule = "unknown " + what + " '" + name + "'";
  if (!nearest.empty()) return rule + " (nearest: " + joinNames(nearest) + ")";
  if (candidates.empty()) return rule + " (there are none)";
  return rule + " (known: " + joinNames(candidates) + ")";
}

}  // namespace zelkan::host
