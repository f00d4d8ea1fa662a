#include "plugin/frame/LibraryDefinition.h"
#include "plugin/frame/LibraryStrings.h"
#include "sdk/ClassDesc.h"

// The entry points the host looks up by name after loading the library: the only names the
// library exports.
#define LIBRARY_EXPORT [[gnu::visibility("default")]]

extern "C" {

LIBRARY_EXPORT const char* LibDescription() { return GetString(kStrLibDescription); }

LIBRARY_EXPORT int LibNumberClasses() { return static_cast<int>(ThisLibrary().classes.size()); }

LIBRARY_EXPORT ClassDesc2* LibClassDesc(int i) {
  const auto& classes = ThisLibrary().classes;
  return i >= 0 && i < static_cast<int>(classes.size()) ? classes[static_cast<size_t>(i)] : nullptr;
}

LIBRARY_EXPORT DWORD LibVersion() { return ThisLibrary().version; }

LIBRARY_EXPORT int LibInitialize() { return 1; }

LIBRARY_EXPORT int LibShutdown() { return 1; }

}  // extern "C"
