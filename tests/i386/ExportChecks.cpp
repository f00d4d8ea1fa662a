/*
 * Compares a loaded library's answers with the expected row, adding each result to the tally. The
 * description and class count are read before the library is initialised and shut down and again
 * afterwards, so a change made by either call shows. A failed check ends a step only where the
 * rest of it depends on the result.
 */
#include "tests/i386/ExportChecks.h"

#include <dlfcn.h>

#include "sdk/ClassDesc.h"

namespace {

void checkDescription(CheckTally& tally, const ExpectedLibrary& expected,
                      const LibraryExports& exports) {
  const char* first = exports.description();
  CHECK(tally, SameText(first, expected.description));
  // Compares pointers, not text: both calls must answer the same buffer, or both null.
  CHECK(tally, exports.description() == first);
}

void checkDescriptor(CheckTally& tally, const ClassRow& row, ClassDesc2& cd, HINSTANCE module) {
  CHECK(tally, SameText(cd.ClassName(), row.className));
  CHECK(tally, SameText(cd.InternalName(), row.internalName));
  CHECK_EQ(tally, cd.ClassID().PartA(), row.classIdA);
  CHECK_EQ(tally, cd.ClassID().PartB(), row.classIdB);
  CHECK_EQ(tally, cd.SuperClassID(), kTexmapSuperClass);
  // The host's own category text, not a copy of it.
  CHECK(tally, cd.Category() == (row.composite ? TEXMAP_CAT_COMP : TEXMAP_CAT_3D));
  CHECK(tally, cd.IsPublic());
  CHECK(tally, cd.OkToCreate(nullptr));
  CHECK_EQ(tally, cd.BeginCreate(nullptr), 0);
  CHECK_EQ(tally, cd.EndCreate(nullptr), 0);
  CHECK(tally, module != nullptr && cd.HInstance() == module);
}

void checkDirectory(CheckTally& tally, const ExpectedLibrary& expected,
                    const LibraryExports& exports) {
  const int count = static_cast<int>(expected.classes.size());
  // With another count the rows can't be matched by index, so the directory isn't read.
  if (!CHECK_EQ(tally, exports.numberClasses(), count)) return;
  Dl_info info{};
  // dladdr finds the loaded object holding this function; its base address is the handle that
  // descriptors must answer.
  const HINSTANCE module =
      dladdr(reinterpret_cast<void*>(exports.numberClasses), &info) != 0 ? info.dli_fbase : nullptr;
  for (int i = 0; i < count; ++i) {
    ClassDesc2* cd = exports.classDesc(i);
    if (!CHECK(tally, cd != nullptr)) continue;
    CHECK(tally, exports.classDesc(i) == cd);
    checkDescriptor(tally, expected.classes[static_cast<size_t>(i)], *cd, module);
  }
  for (int i : {count, count + 1, 5, 6, -1, -1000}) {
    // Skips probes inside the directory: with count 1 all six are asked, with count 8 only 8, 9,
    // -1 and -1000.
    if (i < 0 || i >= count) CHECK(tally, exports.classDesc(i) == nullptr);
  }
}

}  // namespace

void CheckExports(CheckTally& tally, const ExpectedLibrary& expected,
                  const LibraryExports& exports) {
  checkDescription(tally, expected, exports);
  CHECK_EQ(tally, exports.version(), expected.version);
  checkDirectory(tally, expected, exports);
  CHECK_EQ(tally, exports.initialize(), 1);
  CHECK_EQ(tally, exports.shutdown(), 1);
  checkDescription(tally, expected, exports);
  CHECK_EQ(tally, exports.numberClasses(), static_cast<int>(expected.classes.size()));
}
