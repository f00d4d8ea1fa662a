/*
 * Finds texture-map classes in the class factory by name and words the message for a name that
 * fits none or several. mapClasses walks the factory anew on each call, so a class registered
 * later is seen without any refresh. findMapClass and unknownMapClassRule both rely on
 * classesMatching, which keeps the message in step with the lookup.
 */
#include "host/scene/MapClasses.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "host/scene/NearestNames.h"
#include "sdk/ClassDesc.h"
#include "sdk/CoreInterface.h"
#include "sdk/Texmap.h"

namespace zelkan::host {

std::vector<ClassDesc2*> mapClasses() {
  const ClassFactory& factory = GetCOREInterface()->GetClassFactory();
  std::vector<ClassDesc2*> classes;
  for (int i = 0; i < factory.Count(); ++i) {
    ClassDesc2* cd = factory.Get(i);
    if (cd->SuperClassID() == TEXMAP_CLASS_ID) classes.push_back(cd);
  }
  return classes;
}

// Only a null name falls through to the next one; an empty class name is returned as it is.
std::string classNameOf(ClassDesc2& cd) {
  if (const char* name = cd.ClassName()) return name;
  if (const char* internal = cd.InternalName()) return internal;
  return "(unnamed class)";
}

std::vector<std::string> mapClassNames() {
  std::vector<std::string> names;
  for (ClassDesc2* cd : mapClasses()) names.push_back(classNameOf(*cd));
  return names;
}

namespace {

// A null b matches nothing. The lengths are compared first, so b[i] stays within b. The casts are
// needed because std::tolower is undefined for negative char values.
bool sameIgnoringCase(const std::string& a, const char* b) {
  if (b == nullptr || a.size() != std::strlen(b)) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// The classes whose class name or internal name is name ignoring case.
std::vector<ClassDesc2*> classesMatching(const std::string& name) {
  std::vector<ClassDesc2*> matching;
  for (ClassDesc2* cd : mapClasses()) {
    if (sameIgnoringCase(name, cd->ClassName()) || sameIgnoringCase(name, cd->InternalName())) {
      matching.push_back(cd);
    }
  }
  return matching;
}

}  // namespace

// Exact names are tried over all classes first. With "Wood" and "wood" registered, "wood" finds
// the second, while "WOOD" matches both and gives nullptr. If two classes have the same exact
// name, the first in factory order wins.
ClassDesc2* findMapClass(const std::string& name) {
  for (ClassDesc2* cd : mapClasses()) {
    const char* className = cd->ClassName();
    const char* internal = cd->InternalName();
    if ((className != nullptr && name == className) || (internal != nullptr && name == internal)) {
      return cd;
    }
  }
  const std::vector<ClassDesc2*> matching = classesMatching(name);
  return matching.size() == 1 ? matching.front() : nullptr;
}

std::string unknownMapClassRule(const std::string& name) {
  const std::vector<ClassDesc2*> matching = classesMatching(name);
  if (matching.size() > 1) {
    std::vector<std::string> names;
    for (ClassDesc2* cd : matching) names.push_back(classNameOf(*cd));
    return "map class '" + name + "' could be any of " + joinNames(names) +
           ", whose names differ only in case; give the name exactly";
  }
  std::vector<std::string> names;
  for (ClassDesc2* cd : mapClasses()) {
    for (const char* known : {cd->ClassName(), cd->InternalName()}) {
      // A class often has equal class and internal names; each spelling is listed once.
      if (known != nullptr && std::find(names.begin(), names.end(), known) == names.end()) {
        names.emplace_back(known);
      }
    }
  }
  return unknownNameRule("map class", name, names);
}

ClassDesc2* classOf(Texmap& map) {
  return GetCOREInterface()->GetClassFactory().Find(map.SuperClassID(), map.ClassID());
}

}  // namespace zelkan::host
