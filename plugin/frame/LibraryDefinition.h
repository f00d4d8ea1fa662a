#pragma once

#include <span>
#include <vector>

#include "sdk/StringTable.h"
#include "sdk/WinTypes.h"

class ClassDesc2;
struct DialogLayout;

// The host's version word for a release: release number in the high half, then the interface
// number and the SDK revision, one byte each.
constexpr DWORD LibraryVersionWord(DWORD release, DWORD interfaceNumber, DWORD revision) {
  return (release << 16) | (interfaceNumber << 8) | revision;
}

// The string of the library description; a library need not have it.
inline constexpr int kStrLibDescription = 1;

// What one plug-in library answers through its exports. Each library defines ThisLibrary()
// once; its first call, during the library's static initialisation, builds every descriptor.
struct LibraryDefinition {
  DWORD version = 0;
  // The library's string table, as the parts it is made of.
  std::vector<std::span<const StringResource>> strings;
  // The dialogs the library has as its own, found by its module handle before the module-less
  // layouts of the same id.
  std::vector<const DialogLayout*> dialogs;
  // The class directory: the descriptors handed to the host, by index.
  std::vector<ClassDesc2*> classes;
};

const LibraryDefinition& ThisLibrary();
