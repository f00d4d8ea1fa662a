#pragma once

#include "sdk/WinTypes.h"

// The library's string loader. Every text comes back in one buffer of 256 characters shared by
// all callers: a call overwrites the text the previous call returned.
void AttachLibraryStrings(HINSTANCE module);
void DetachLibraryStrings();

// String id of the library's table, or null before attachment or when the table lacks it.
const char* GetString(int id);
