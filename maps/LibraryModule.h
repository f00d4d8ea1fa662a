#pragma once

#include "sdk/WinTypes.h"

// The library's module handle: stored once when the library is attached to the process, and
// answered by every map descriptor's HInstance, so that the maps find their strings and
// dialogs. Null before attachment.
HINSTANCE LibraryModule();
void AttachLibraryModule(HINSTANCE module);
