#include "plugin/frame/ClassDirectory.h"
#include "plugin/frame/LibraryDefinition.h"
#include "plugin/noise/ZelkanNoiseClasses.h"
#include "plugin/noise/ZelkanNoiseStrings.h"
#include "resources/DistortionStrings.h"
#include "resources/FrameStrings.h"
#include "resources/GradientStrings.h"
#include "resources/MappingStrings.h"
#include "resources/NoiseStrings.h"
#include "resources/TileStrings.h"
#include "resources/VarionStrings.h"
#include "resources/WoodStrings.h"

// The library for host release 14000, interface 38, SDK revision 0. Its class directory is the
// build's list ZELKAN_LIBRARY_CLASSES of class names.
namespace {

constexpr auto kListed = ListOfClasses(ZELKAN_LIBRARY_CLASSES);
static_assert(ListsKnownClasses(kZelkanNoiseClasses, kListed),
              "the class list names a class the library does not have");

LibraryDefinition build() {
  return {
      .version = LibraryVersionWord(14000, 38, 0),
      .strings = {ZelkanNoiseLibraryStrings(), FrameStrings(), MappingStrings(), NoiseStrings(),
                  WoodStrings(), TileStrings(), DistortionStrings(), GradientStrings(),
                  VarionStrings()},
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
