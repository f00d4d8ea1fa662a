#pragma once

#include "sdk/WinTypes.h"

// Why the loader calls the attach routine.
enum class AttachReason { ProcessAttach, ProcessDetach };

// The library's attach routine. On process attach it stores the module handle (for the
// descriptors and the string loader) and registers the library's string table and its own
// dialogs under it; on process detach it withdraws both, which go away with the library.
// Answers TRUE for every reason.
BOOL LibraryAttach(HINSTANCE module, AttachReason reason);
