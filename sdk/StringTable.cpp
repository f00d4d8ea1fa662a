/*
 * Keeps one map from id to text per module handle and copies texts from it into buffers. A module
 * has to be registered before its strings can be found, and unregistering drops its whole map.
 */
#include "sdk/StringTable.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

using Table = std::unordered_map<int, const char*>;

// Built on first use, so a registration made during static initialisation finds it ready.
std::unordered_map<HINSTANCE, Table>& moduleTables() {
  static std::unordered_map<HINSTANCE, Table> tables;
  return tables;
}

const char* findString(HINSTANCE module, UINT id) {
  auto table = moduleTables().find(module);
  if (table == moduleTables().end()) return nullptr;
  auto text = table->second.find(static_cast<int>(id));
  return text == table->second.end() ? nullptr : text->second;
}

}  // namespace

void RegisterModuleStrings(HINSTANCE module, std::span<const StringResource> table) {
  Table& entries = moduleTables()[module];
  // Ids of an earlier table must not survive; within one table the last entry of a repeated id
  // wins.
  entries.clear();
  for (const StringResource& entry : table) entries[entry.id] = entry.text;
}

void UnregisterModuleStrings(HINSTANCE module) { moduleTables().erase(module); }

int LoadModuleString(HINSTANCE module, UINT id, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  buffer[0] = '\0';
  const char* text = module ? findString(module, id) : nullptr;
  if (!text) return 0;
  // One byte stays reserved for the terminator: size 4 and "Noise" give "Noi" and the answer 3.
  const size_t length = std::min(std::strlen(text), static_cast<size_t>(size - 1));
  std::memcpy(buffer, text, length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

const char* ModuleStrings::GetString(int id) {
  // Looked up first because LoadModuleString answers 0 both for a missing string and for an empty
  // one.
  if (!module_ || !findString(module_, static_cast<UINT>(id))) return nullptr;
  LoadModuleString(module_, static_cast<UINT>(id), buffer_, kBufferSize);
  return buffer_;
}
