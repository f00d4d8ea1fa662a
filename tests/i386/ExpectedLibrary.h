#pragma once

#include <vector>

#include "sdk/WinTypes.h"
#include "tests/plugin/ClassTable.h"

// What one built library must answer through its exports.
struct ExpectedLibrary {
  const char* name;
  const char* path;
  const char* description;  // null for a library without one
  DWORD version;
  std::vector<ClassRow> classes;  // the class directory, in order
};
