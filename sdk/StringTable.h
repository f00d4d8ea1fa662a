#pragma once

#include <span>

#include "sdk/WinTypes.h"

// One entry of a library's string table.
struct StringResource {
  int id;
  const char* text;
};

// Registers table as the string table of module, replacing an earlier one. The table's texts
// must outlive the registration.
void RegisterModuleStrings(HINSTANCE module, std::span<const StringResource> table);
void UnregisterModuleStrings(HINSTANCE module);

// Copies string id of module's table into buffer: at most size - 1 characters and a
// terminator. Answers the number of characters copied, 0 (with an empty buffer) when the
// module has no such string.
int LoadModuleString(HINSTANCE module, UINT id, char* buffer, int size);

// A library's string loader: its module handle, stored when the library is attached, and one
// buffer of 256 characters shared by every caller. Each GetString overwrites the text the
// previous call returned; a caller that keeps a text copies it.
class ModuleStrings {
 public:
  static constexpr int kBufferSize = 256;

  void Attach(HINSTANCE module) { module_ = module; }
  HINSTANCE Module() const { return module_; }

  // String id of the module's table in the shared buffer; null before attachment or when the
  // table has no string id.
  const char* GetString(int id);

 private:
  HINSTANCE module_ = nullptr;
  char buffer_[kBufferSize] = {};
};
