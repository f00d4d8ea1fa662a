#pragma once

#include <span>
#include <vector>

#include "sdk/ParamBlock2Desc.h"

// One per-parameter map and its on/off flag, as a row of a map's table: map id, name, owner's
// reference, sub-map slot, map button, display string; flag id, name, check box, display string.
struct ParamMapPair {
  ParamID map;
  const char* mapName;
  int ref;
  int slot;
  int button;
  int mapDisplay;
  ParamID flag;
  const char* flagName;
  int check;
  int flagDisplay;
};

// The block's parameters, declared in pairs: map 1, flag 1, map 2, flag 2, ... Flags start on.
std::vector<ParamDef> ParamMapPairParams(std::span<const ParamMapPair> pairs);
