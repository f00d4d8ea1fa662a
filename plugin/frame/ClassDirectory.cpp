/*
 * Turns a list of class names into descriptor pointers.
 */
#include "plugin/frame/ClassDirectory.h"

std::vector<ClassDesc2*> BuildClassDirectory(std::span<const ClassEntry> classes,
                                             ClassList listed) {
  std::vector<ClassDesc2*> built;
  for (const ClassEntry& c : classes) built.push_back(c.descriptor());
  std::vector<ClassDesc2*> directory;
  for (std::string_view name : listed) {
    // built runs parallel to classes, so the position found here also indexes built; a name
    // without an entry is skipped.
    const auto entry = std::ranges::find(classes, name, &ClassEntry::name);
    if (entry != classes.end())
      directory.push_back(built[static_cast<size_t>(entry - classes.begin())]);
  }
  return directory;
}
