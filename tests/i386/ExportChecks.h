#pragma once

#include "tests/i386/Check.h"
#include "tests/i386/ExpectedLibrary.h"
#include "tests/plugin/LibraryExports.h"

// The answers of a loaded library's exports: its description in the one shared string buffer,
// its version word, its class directory (each descriptor the same object on every call, with
// its row of the class table and the library's module handle), null past the directory, and
// initialising and shutting down, which change none of these.
void CheckExports(CheckTally& tally, const ExpectedLibrary& expected,
                  const LibraryExports& exports);
