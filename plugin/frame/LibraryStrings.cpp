#include "plugin/frame/LibraryStrings.h"

#include <vector>

#include "plugin/frame/LibraryDefinition.h"
#include "sdk/StringTable.h"

namespace {

ModuleStrings& loader() {
  static ModuleStrings strings;
  return strings;
}

// The parts of the library's string table joined into the one table the module registers.
const std::vector<StringResource>& joinedTable() {
  static const std::vector<StringResource> table = [] {
    std::vector<StringResource> all;
    for (std::span<const StringResource> part : ThisLibrary().strings) {
      all.insert(all.end(), part.begin(), part.end());
    }
    return all;
  }();
  return table;
}

}  // namespace

void AttachLibraryStrings(HINSTANCE module) {
  RegisterModuleStrings(module, joinedTable());
  loader().Attach(module);
}

// The table's texts are unloaded with the library, so the registration goes first.
void DetachLibraryStrings() {
  if (HINSTANCE module = loader().Module()) UnregisterModuleStrings(module);
  loader().Attach(nullptr);
}

const char* GetString(int id) { return loader().GetString(id); }
