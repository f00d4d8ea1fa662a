#pragma once

#include <vector>

#include "tests/crossbuild/SampleCases.h"

// Settings of the coordinate block ("Mapping", block 0 of every map that has one) that take
// each mapping type and tile mode through the point queries, with and without variance.
std::vector<SampleCase> MappingVariants();

// cases followed by one case per mapping variant, each named prefix + the variant's name and
// holding base before the variant's settings.
void AddMappingVariants(std::vector<SampleCase>& cases, const char* prefix,
                        const std::vector<ParamSetting>& base);
