#pragma once

#include <filesystem>
#include <string>
#include <vector>

class ClassDesc2;

namespace zelkan::host {

// A plug-in library loaded the way the host loads one at start-up: dlopen, then the exports
//   int LibNumberClasses(), ClassDesc2* LibClassDesc(int), and optionally int LibInitialize()
// (which must answer non-zero). The library stays loaded for the rest of the process, since
// its descriptors are registered with the class factory.
struct LoadedPlugin {
  std::filesystem::path path;
  std::vector<ClassDesc2*> classes;  // registered now; duplicates of known classes left out
};

// Throws InputError naming the library and what failed (dlopen's reason, a missing export).
LoadedPlugin loadPlugin(const std::filesystem::path& path);

}  // namespace zelkan::host
