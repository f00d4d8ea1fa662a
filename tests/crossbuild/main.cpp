#include <dlfcn.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <string>

#include "sdk/ClassDesc.h"
#include "sdk/CoreInterface.h"
#include "sdk/Interval.h"
#include "sdk/Reference.h"
#include "sdk/Texmap.h"
#include "tests/crossbuild/MapSetup.h"
#include "tests/crossbuild/SampleCases.h"
#include "tests/crossbuild/SampleEval.h"
#include "tests/crossbuild/SampleLine.h"
#include "tests/crossbuild/SamplePoints.h"
#include "tests/plugin/LibraryExports.h"

// Prints what every map class of the every-class library answers, for each case of the
// sample table at each sample point, one line per sample with the float bits in hex. Run by
// two builds, equal output means equal bits. Anything that keeps a sample from being taken
// (the library, a class of the table, a refused parameter) is reported on standard error and
// makes the exit status non-zero.

namespace {

using Directory = std::map<std::string, ClassDesc2*>;

bool fail(const std::string& what) {
  std::cerr << "map_samples: " << what << "\n";
  return false;
}

// The library's classes by name; false when they are not the classes of the table, in order.
bool readDirectory(const LibraryExports& exports, const std::vector<ClassCases>& table,
                   Directory& directory) {
  const int count = exports.numberClasses();
  if (count != static_cast<int>(table.size())) {
    return fail("the library has " + std::to_string(count) + " classes, the table " +
                std::to_string(table.size()));
  }
  for (int i = 0; i < count; ++i) {
    ClassDesc2* cd = exports.classDesc(i);
    const char* expected = table[static_cast<size_t>(i)].className;
    if (cd == nullptr || cd->ClassName() != std::string(expected)) {
      return fail("class " + std::to_string(i) + " is not " + expected);
    }
    directory[expected] = cd;
  }
  return true;
}

Texmap* makeMap(const Directory& directory, const char* className) {
  const auto found = directory.find(className);
  if (found == directory.end()) return nullptr;
  return dynamic_cast<Texmap*>(found->second->Create(false));
}

bool printCase(const Directory& directory, const char* className, const SampleCase& c) {
  const MapMaker make = [&directory](const char* name) { return makeMap(directory, name); };
  ReferenceHolder holder(make(className));
  auto* map = dynamic_cast<Texmap*>(holder.Get());
  if (map == nullptr) return fail(std::string("cannot create a ") + className);
  const std::string refused = ApplySettings(*map, c.settings, make);
  if (!refused.empty()) return fail(std::string(className) + " " + c.name + ": " + refused);
  Interval valid = FOREVER;
  map->Update(0, valid);
  // Sampled as a final render samples, not as the material editor's previews.
  GetCOREInterface()->BroadcastRenderBegin(0, 0);
  int index = 0;
  for (const SamplePoint& point : SamplePoints()) {
    std::puts(SampleLine(className, c.name, index++, EvaluateSample(*map, point)).c_str());
  }
  GetCOREInterface()->BroadcastRenderEnd(0);
  return true;
}

bool printSamples(const LibraryExports& exports) {
  const std::vector<ClassCases> table = SampleCaseTable();
  Directory directory;
  if (!readDirectory(exports, table, directory)) return false;
  GetCOREInterface()->SetTime(0);
  for (const ClassCases& cls : table) {
    for (const SampleCase& c : cls.cases) {
      if (!printCase(directory, cls.className, c)) return false;
    }
  }
  return true;
}

}  // namespace

int main() {
  void* handle = dlopen(ZELKAN_MODULE_ZelkanNoiseEveryClass, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    fail(std::string("cannot load the library: ") + dlerror());
    return 1;
  }
  const LibraryExports exports =
      FindExports(handle, [](const char* name) { fail(std::string("no export ") + name); });
  bool ok = HasEveryExport(exports);
  if (ok && exports.initialize() != 1) ok = fail("LibInitialize failed");
  if (ok) {
    ok = printSamples(exports);
    if (exports.shutdown() != 1) ok = fail("LibShutdown failed");
  }
  if (dlclose(handle) != 0) ok = fail(std::string("cannot unload the library: ") + dlerror());
  return ok && std::fflush(stdout) == 0 ? 0 : 1;
}
