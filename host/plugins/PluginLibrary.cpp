/*
 * Loads plug-in libraries and registers their class descriptors with the global class factory.
 * loadPlugin checks the file, its exports and its class count before it registers anything.
 * pluginClasses records which library each descriptor came from; loadPlugin uses it to decide
 * which of two classes with the same ids stays, and pluginLibraryOf reads it. The map has no lock,
 * so loads must not overlap.
 */
#include "host/plugins/PluginLibrary.h"

#include <dlfcn.h>

#include <map>

#include "host/core/InputError.h"
#include "host/core/Warnings.h"
#include "host/scene/MapClasses.h"
#include "sdk/ClassDesc.h"
#include "sdk/CoreInterface.h"

namespace zelkan::host {
namespace {

using NumberClasses = int (*)();
using ClassDescAt = ClassDesc2* (*)(int);
using Initialize = int (*)();

// Bounds the answer of LibNumberClasses, so a nonsensical count is refused before the loop asks
// for descriptors.
constexpr int kMaxClassesPerLibrary = 10000;

template <typename Function>
Function exported(void* library, const char* name) {
  return reinterpret_cast<Function>(dlsym(library, name));
}

// The descriptors registered from libraries, as opposed to those built into the host, and the
// library each came from.
std::map<ClassDesc2*, std::filesystem::path>& pluginClasses() {
  static std::map<ClassDesc2*, std::filesystem::path> classes;
  return classes;
}

}  // namespace

LoadedPlugin loadPlugin(const std::filesystem::path& path) {
  const std::string file = path.string();
  std::error_code error;
  // The overload with an error code returns false instead of throwing, so a path that cannot be
  // examined also ends in the InputError.
  if (!std::filesystem::is_regular_file(path, error)) {
    throw InputError(file, "--plugin", "no such library file");
  }
  // A path with no slash would make dlopen search the library path instead.
  const std::filesystem::path located = path.has_parent_path() ? path : "./" / path;
  // RTLD_NOW makes an unresolved symbol fail here, not at some later call; RTLD_LOCAL keeps the
  // library's symbols from resolving those of libraries loaded later.
  void* library = dlopen(located.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr)
    throw InputError(file, "--plugin", std::string("cannot load: ") + dlerror());
  const auto count = exported<NumberClasses>(library, "LibNumberClasses");
  const auto classAt = exported<ClassDescAt>(library, "LibClassDesc");
  if (count == nullptr || classAt == nullptr) {
    // Unloading is possible up to this stage because the factory holds no pointer into the library
    // yet.
    dlclose(library);
    throw InputError(file, "--plugin", "does not export LibNumberClasses and LibClassDesc");
  }
  // Optional, and run before the library is asked for its classes; only an answer of 0 is a
  // failure.
  if (const auto initialize = exported<Initialize>(library, "LibInitialize");
      initialize != nullptr && initialize() == 0) {
    dlclose(library);
    throw InputError(file, "--plugin", "LibInitialize reported failure");
  }
  const int classes = count();
  if (classes < 0 || classes > kMaxClassesPerLibrary) {
    throw InputError(file, "--plugin", "LibNumberClasses answered " + std::to_string(classes));
  }
  LoadedPlugin loaded{path, {}};
  ClassFactory& factory = GetCOREInterface()->GetClassFactory();
  for (int i = 0; i < classes; ++i) {
    ClassDesc2* cd = classAt(i);
    if (cd == nullptr) continue;
    ClassDesc2* known = factory.Find(cd->SuperClassID(), cd->ClassID());
    if (known == cd) continue;  // the same library named twice
    // Between two libraries the first one loaded wins, so the order of loading matters.
    if (known != nullptr && pluginClasses().count(known) != 0) {
      warn(file + ": class " + classNameOf(*cd) +
           " already came from another library; this library's copy is not used");
      continue;
    }
    // A library loaded on purpose takes the place of the class the host has built in.
    if (known != nullptr) factory.Unregister(known);
    factory.Register(cd);
    pluginClasses().emplace(cd, path);
    loaded.classes.push_back(cd);
  }
  return loaded;
}

std::filesystem::path pluginLibraryOf(ClassDesc2* cd) {
  const auto found = pluginClasses().find(cd);
  return found != pluginClasses().end() ? found->second : std::filesystem::path();
}

}  // namespace zelkan::host
