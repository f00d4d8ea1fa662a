#pragma once

#include <dlfcn.h>

#include <type_traits>

#include "sdk/WinTypes.h"

class ClassDesc2;

// The six entry points of a plug-in library, which the host looks up by name after loading it.
struct LibraryExports {
  const char* (*description)() = nullptr;
  int (*numberClasses)() = nullptr;
  ClassDesc2* (*classDesc)(int) = nullptr;
  DWORD (*version)() = nullptr;
  int (*initialize)() = nullptr;
  int (*shutdown)() = nullptr;
};

// The exports of the library loaded as handle; onMissing(name) is told of each one it lacks,
// which stays null.
template <typename OnMissing>
LibraryExports FindExports(void* handle, OnMissing onMissing) {
  LibraryExports exports;
  const auto find = [&](const char* name, auto& function) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
    if (function == nullptr) onMissing(name);
  };
  find("LibDescription", exports.description);
  find("LibNumberClasses", exports.numberClasses);
  find("LibClassDesc", exports.classDesc);
  find("LibVersion", exports.version);
  find("LibInitialize", exports.initialize);
  find("LibShutdown", exports.shutdown);
  return exports;
}

inline bool HasEveryExport(const LibraryExports& e) {
  return e.description && e.numberClasses && e.classDesc && e.version && e.initialize && e.shutdown;
}
