#pragma once

#include <string>
#include <vector>

namespace zelkan::host {

// The candidates closest to name by edit distance (ignoring case), nearest first, at most
// three, and only those close enough to be a likely slip.
std::vector<std::string> nearestNames(const std::string& name,
                                      const std::vector<std::string>& candidates);

// "a, b, c".
std::string joinNames(const std::vector<std::string>& names);

// "unknown WHAT 'name' (nearest: ...)" or, when nothing is near, "(known: ...)".
std::string unknownNameRule(const std::string& what, const std::string& name,
                            const std::vector<std::string>& candidates);

}  // namespace zelkan::host
