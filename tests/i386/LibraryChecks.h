#pragma once

#include "tests/i386/Check.h"
#include "tests/i386/ExpectedLibrary.h"

// A built library is a 32-bit x86 ELF file that loads as the host loads it, answers what
// expected says through its exports, and whose every descriptor creates a map that evaluates.
void CheckLibrary(CheckTally& tally, const ExpectedLibrary& expected);

// The file is a 32-bit little-endian x86 ELF object.
void CheckIsI386(CheckTally& tally, const char* path);
