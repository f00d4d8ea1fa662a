/*
 * Keeps one handle for the whole library; the last one attached wins.
 */
#include "maps/LibraryModule.h"

namespace {

HINSTANCE module = nullptr;

}  // namespace

HINSTANCE LibraryModule() { return module; }

void AttachLibraryModule(HINSTANCE handle) { module = handle; }
