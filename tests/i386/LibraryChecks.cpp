/*
 * Takes one library from file to running code: its ELF header is read first, then it is loaded,
 * its exports are compared with the expected row, and a map from each descriptor is evaluated
 * before the library is closed.
 */
#include "tests/i386/LibraryChecks.h"

#include <dlfcn.h>
#include <elf.h>

#include <string>

#include "tests/i386/ElfIdentity.h"
#include "tests/i386/ExportChecks.h"
#include "tests/i386/InstanceChecks.h"
#include "tests/plugin/LibraryExports.h"

void CheckIsI386(CheckTally& tally, const char* path) {
  const ElfIdentity identity = ReadElfIdentity(path);
  if (!CHECK(tally, identity.isElf)) return;
  CHECK_EQ(tally, identity.elfClass, ELFCLASS32);
  CHECK_EQ(tally, identity.byteOrder, ELFDATA2LSB);
  CHECK_EQ(tally, identity.machine, EM_386);
}

void CheckLibrary(CheckTally& tally, const ExpectedLibrary& expected) {
  tally.subject = expected.name;
  CheckIsI386(tally, expected.path);
  // RTLD_NOW resolves functions at once, so a missing symbol fails here and not at a later call.
  void* handle = dlopen(expected.path, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    Check(tally, false, std::string("cannot load: ") + dlerror(), __FILE__, __LINE__);
    return;
  }
  const LibraryExports exports = FindExports(handle, [&tally](const char* name) {
    Check(tally, false, std::string("no export ") + name, __FILE__, __LINE__);
  });
  // The exports are called only when all were found; the handle is closed either way.
  if (HasEveryExport(exports)) {
    CheckExports(tally, expected, exports);
    const int count = exports.numberClasses();
    for (int i = 0; i < count; ++i) {
      if (ClassDesc2* cd = exports.classDesc(i)) CheckInstance(tally, *cd);
    }
  }
  CHECK_EQ(tally, dlclose(handle), 0);
}
