#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/plugin/LibraryExports.h"

// A plug-in library loaded as the host loads one, with its six entry points. Closing the last
// handle of a library unloads it.
class PluginModule : public LibraryExports {
 public:
  explicit PluginModule(const std::string& path)
      : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) {
      ADD_FAILURE() << "cannot load " << path << ": " << dlerror();
      return;
    }
    static_cast<LibraryExports&>(*this) =
        FindExports(handle_, [](const char* name) { ADD_FAILURE() << "no export " << name; });
  }
  ~PluginModule() {
    if (handle_ != nullptr) dlclose(handle_);
  }
  PluginModule(const PluginModule&) = delete;
  PluginModule& operator=(const PluginModule&) = delete;

  bool loaded() const { return handle_ != nullptr && HasEveryExport(*this); }
  void* handle() const { return handle_; }

 private:
  void* handle_;
};

// The built libraries.
inline const std::string kNoiseLibrary = ZELKAN_MODULE_ZelkanNoise;
inline const std::string kNoiseEveryClassLibrary = ZELKAN_MODULE_ZelkanNoiseEveryClass;
