#pragma once

#include "sdk/WinTypes.h"

// What the built libraries answer through their exports, for every program that loads them.
// The program defines ZELKAN_MODULE_<target> as the path of each library target.

// The ZelkanNoise library, whichever classes a build hands out: the text of its string 1 and
// the version word of host release 14000 (interface 38, revision 0).
inline constexpr const char* kNoiseLibraryDescription = "Zelkan's Noise Map";
inline constexpr DWORD kNoiseLibraryVersion = 0x36B02600;

// The standalone multi-texture library, one build per host release; it has no description.
struct VarionBuild {
  const char* name;
  const char* path;
  DWORD version;
};

inline constexpr VarionBuild kVarionBuilds[] = {
    {"Release9000", ZELKAN_MODULE_Varion9000, 0x23281500},
    {"Release11000", ZELKAN_MODULE_Varion11000, 0x2AF81900},
    {"Release12000", ZELKAN_MODULE_Varion12000, 0x2EE02100},
};
