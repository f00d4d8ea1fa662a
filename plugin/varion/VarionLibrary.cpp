/*
 * Assembles the definition of a library with one map class: version word, strings, parameter
 * dialog and class directory. The release set at build time selects a row of the release table,
 * and static assertions stop the build on an unlisted release or an unknown class name. A
 * namespace-scope reference then forces the definition to be built while the library loads.
 */
#include <algorithm>

#include "plugin/frame/ClassDirectory.h"
#include "plugin/frame/LibraryDefinition.h"
#include "plugin/varion/VarionLibraryClassDesc.h"
#include "plugin/varion/VarionLibraryStrings.h"
#include "resources/VarionLibraryDialog.h"

// The standalone multi-texture library, built once per host release ZELKAN_HOST_RELEASE. Its
// class directory is the build's list ZELKAN_LIBRARY_CLASSES.
namespace {

// The host releases the library is built for.
struct HostRelease {
  DWORD release;
  DWORD interfaceNumber;
  DWORD revision;
};

constexpr HostRelease kReleases[] = {
    {9000, 21, 0},
    {11000, 25, 0},
    {12000, 33, 0},
};

constexpr HostRelease release() {
  // An unlisted release would make find return the end of the table, which must not be
  // dereferenced; the assertion below rules that out.
  return *std::ranges::find(kReleases, DWORD{ZELKAN_HOST_RELEASE}, &HostRelease::release);
}

static_assert(std::ranges::find(kReleases, DWORD{ZELKAN_HOST_RELEASE}, &HostRelease::release) !=
                  std::end(kReleases),
              "the library is built for host releases 9000, 11000 and 12000");

constexpr ClassEntry kClasses[] = {
    {"Varion", []() -> ClassDesc2* { return GetVarionLibraryDesc(); }},
};

constexpr auto kListed = ListOfClasses(ZELKAN_LIBRARY_CLASSES);
static_assert(ListsKnownClasses(kClasses, kListed),
              "the class list names a class the library does not have");

LibraryDefinition build() {
  // Release 9000 gives the version word (9000 << 16) | (21 << 8) | 0 = 589829376.
  constexpr HostRelease host = release();
  return {
      .version = LibraryVersionWord(host.release, host.interfaceNumber, host.revision),
      .strings = {VarionLibraryStrings()},
      .dialogs = {&VarionLibraryParamsDialog()},
      .classes = BuildClassDirectory(kClasses, kListed),
  };
}

[[maybe_unused]] const LibraryDefinition& builtAtLoad = ThisLibrary();

}  // namespace

const LibraryDefinition& ThisLibrary() {
  // Whichever call comes first builds the object, so callers need not depend on the order of
  // static initialisation between files.
  static const LibraryDefinition library = build();
  return library;
}
