#include "host/scene/NearestNames.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace zelkan::host {
namespace {

// The edits (insert, delete, change, or swap two neighbouring characters) that turn a into b,
// ignoring case; with inPart, into the part of b closest to a (what b holds before and after
// it is free).
size_t editDistance(const std::string& a, const std::string& b, bool inPart) {
  auto same = [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  };
  std::vector<size_t> twoBack(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
  if (!inPart) std::iota(previous.begin(), previous.end(), size_t(0));
  for (size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1,
                             previous[j - 1] + (same(a[i - 1], b[j - 1]) ? 0 : 1)});
      if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1])) {
        current[j] = std::min(current[j], twoBack[j - 2] + 1);
      }
    }
    std::swap(twoBack, previous);
    std::swap(previous, current);
  }
  return inPart ? *std::min_element(previous.begin(), previous.end()) : previous[b.size()];
}

// The candidates within tolerance of name, nearest first, at most three. A candidate whose
// length alone puts it beyond the tolerance is not compared (a name may be long).
std::vector<std::string> within(const std::string& name, const std::vector<std::string>& candidates,
                                size_t tolerance, bool inPart) {
  std::vector<std::pair<size_t, std::string>> scored;
  for (const std::string& candidate : candidates) {
    const size_t gap =
        inPart ? (name.size() > candidate.size() ? name.size() - candidate.size() : 0)
               : std::max(name.size(), candidate.size()) - std::min(name.size(), candidate.size());
    if (gap > tolerance) continue;
    const size_t distance = editDistance(name, candidate, inPart);
    if (distance <= tolerance) scored.emplace_back(distance, candidate);
  }
  std::stable_sort(scored.begin(), scored.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> nearest;
  for (size_t i = 0; i < scored.size() && i < 3; ++i) {
    if (std::find(nearest.begin(), nearest.end(), scored[i].second) == nearest.end()) {
      nearest.push_back(scored[i].second);
    }
  }
  return nearest;
}

}  // namespace

std::vector<std::string> nearestNames(const std::string& name,
                                      const std::vector<std::string>& candidates) {
  const std::vector<std::string> whole =
      within(name, candidates, std::max<size_t>(2, name.size() / 3), false);
  if (!whole.empty() || name.size() < 3) return whole;
  // A short form of a longer name ("Wood" for ZelkanWood) is a likely slip too.
  return within(name, candidates, std::max<size_t>(1, name.size() / 3), true);
}

std::string joinNames(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

std::string unknownNameRule(const std::string& what, const std::string& name,
                            const std::vector<std::string>& candidates, const std::string& of) {
  const std::vector<std::string> nearest = nearestNames(name, candidates);
  std::string rule = "unknown " + what + " '" + name + "'" + (of.empty() ? "" : " of " + of);
  if (!nearest.empty()) return rule + " (nearest: " + joinNames(nearest) + ")";
  if (candidates.empty()) return rule + " (there are none)";
  return rule + " (known: " + joinNames(candidates) + ")";
}

}  // namespace zelkan::host
