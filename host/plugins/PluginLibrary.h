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
// A class the host has built in (the bitmap map, the maps linked into it) gives way to the
// library's class of the same ids; a class another library brought stays, with a warning.
struct LoadedPlugin {
  std::filesystem::path path;
  std::vector<ClassDesc2*> classes;  // registered now
};

// Throws InputError naming the library and what failed (dlopen's reason, a missing export).
LoadedPlugin loadPlugin(const std::filesystem::path& path);

// The library file (as --plugin named it) that registered cd; empty for a class built into the
// host.
std::filesystem::path pluginLibraryOf(ClassDesc2* cd);

}  // namespace zelkan::host
