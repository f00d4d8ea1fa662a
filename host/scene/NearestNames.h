#pragma once

#include <string>
#include <vector>

namespace zelkan::host {

// The candidates closest to name by edit distance (ignoring case, a swap of two neighbouring
// characters one edit), nearest first, at most three, and only those close enough to be a
// likely slip; failing those, the candidates holding name, or nearly, as a part (ZelkanWood
// for Wod).
std::vector<std::string> nearestNames(const std::string& name,
                                      const std::vector<std::string>& candidates);

// "a, b, c".
std::string joinNames(const std::vector<std::string>& names);

// "unknown WHAT 'name' of OF (nearest: ...)" or, when nothing is near, "(known: ...)"; without
// OF when it is empty.
std::string unknownNameRule(const std::string& what, const std::string& name,
                            const std::vector<std::string>& candidates, const std::string& of = "");

}  // namespace zelkan::host
