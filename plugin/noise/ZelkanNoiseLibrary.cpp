#include "plugin/frame/ClassDirectory.h"
#include "plugin/frame/LibraryDefinition.h"
#include "plugin/noise/ZelkanNoiseClasses.h"
#include "plugin/noise/ZelkanNoiseStrings.h"
#include "resources/MapStrings.h"

// The library for host release 14000, interface 38, SDK revision 0. Its class directory is the
// build's list ZELKAN_LIBRARY_CLASSES of class names.
namespace {

constexpr auto kListed = ListOfClasses(ZELKAN_LIBRARY_CLASSES);
static_assert(ListsKnownClasses(kZelkanNoiseClasses, kListed),
              "the class list names a class the library does not have");

LibraryDefinition build() {
  std::vector<std::span<const StringResource>> strings = {ZelkanNoiseLibraryStrings()};
  for (std::span<const StringResource> table : MapStringTables()) strings.push_back(table);
  return {
      .version = LibraryVersionWord(14000, 38, 0),
      .strings = std::move(strings),
      // The maps' dialogs are the shipped, module-less layouts.
      .dialogs = {},
      .classes = BuildClassDirectory(kZelkanNoiseClasses, kListed),
  };
}

[[maybe_unused]] const LibraryDefinition& builtAtLoad = ThisLibrary();

}  // namespace

const LibraryDefinition& ThisLibrary() {
  static const LibraryDefinition library = build();
  return library;
}
