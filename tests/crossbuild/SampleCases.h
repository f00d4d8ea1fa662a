#pragma once

#include <string>
#include <variant>
#include <vector>

#include "sdk/Animatable.h"
#include "sdk/Color.h"

// The map configurations the sample program evaluates: per class, a list of named cases, each
// a list of parameter values written through the map's parameter blocks over its defaults.

// A new map of the named class, with its defaults, as the value of a map parameter.
struct SubMap {
  const char* className;
};

using ParamValue = std::variant<int, float, Color, std::string, SubMap>;

struct ParamSetting {
  BlockID block;
  ParamID id;
  ParamValue value;
  int tabIndex = 0;  // the list entry; a list too short for it is lengthened
};

struct SampleCase {
  std::string name;
  std::vector<ParamSetting> settings;
};

struct ClassCases {
  const char* className;
  std::vector<SampleCase> cases;
};

std::vector<SampleCase> NoiseSampleCases();
std::vector<SampleCase> WoodSampleCases();
std::vector<SampleCase> TileSampleCases();
std::vector<SampleCase> DistortionSampleCases();
std::vector<SampleCase> GradientSampleCases();
std::vector<SampleCase> VarionSampleCases();

// Every class of the every-class library with its cases, in the library's order.
std::vector<ClassCases> SampleCaseTable();
