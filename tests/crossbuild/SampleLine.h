#pragma once

#include <string>

#include "tests/crossbuild/SampleEval.h"

// "class case index r g b a mono bump.x bump.y bump.z", each value the bits of its float in
// eight hex digits, so that two lines are equal exactly when the values are bit for bit.
std::string SampleLine(const std::string& className, const std::string& caseName, int index,
                       const Sample& sample);
