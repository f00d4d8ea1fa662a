#pragma once

#include <string>
#include <vector>

#include "sdk/DialogLayout.h"

class ParamBlockDesc2;

// Whether a rollout's layout holds every control its block table binds, each of the kind the
// binding talks to (a list box parameter needs a list box, a spinner its edit field and its
// arrows). Answers one line per problem, none when the two agree.
std::vector<std::string> CheckRolloutLayout(const ParamBlockDesc2& block,
                                            const DialogLayout& layout);
