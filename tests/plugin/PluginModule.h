#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "sdk/WinTypes.h"

class ClassDesc2;

// A plug-in library loaded as the host loads one, with its six entry points. Closing the last
// handle of a library unloads it.
class PluginModule {
 public:
  explicit PluginModule(const std::string& path)
      : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) {
      ADD_FAILURE() << "cannot load " << path << ": " << dlerror();
      return;
    }
    description = exported<const char* (*)()>("LibDescription");
    numberClasses = exported<int (*)()>("LibNumberClasses");
    classDesc = exported<ClassDesc2* (*)(int)>("LibClassDesc");
    version = exported<DWORD (*)()>("LibVersion");
    initialize = exported<int (*)()>("LibInitialize");
    shutdown = exported<int (*)()>("LibShutdown");
  }
  ~PluginModule() {
    if (handle_ != nullptr) dlclose(handle_);
  }
  PluginModule(const PluginModule&) = delete;
  PluginModule& operator=(const PluginModule&) = delete;

  bool loaded() const {
    return handle_ != nullptr && description && numberClasses && classDesc && version &&
           initialize && shutdown;
  }
  void* handle() const { return handle_; }

  const char* (*description)() = nullptr;
  int (*numberClasses)() = nullptr;
  ClassDesc2* (*classDesc)(int) = nullptr;
  DWORD (*version)() = nullptr;
  int (*initialize)() = nullptr;
  int (*shutdown)() = nullptr;

 private:
  template <typename Function>
  Function exported(const char* name) {
    auto function = reinterpret_cast<Function>(dlsym(handle_, name));
    if (function == nullptr) ADD_FAILURE() << "no export " << name;
    return function;
  }

  void* handle_;
};

// The built libraries.
inline const std::string kNoiseLibrary = ZELKAN_MODULE_ZelkanNoise;
inline const std::string kNoiseEveryClassLibrary = ZELKAN_MODULE_ZelkanNoiseEveryClass;
