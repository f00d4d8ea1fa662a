#include "host/scene/MapClasses.h"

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

ClassDesc2* findMapClass(const std::string& name) {
  for (ClassDesc2* cd : mapClasses()) {
    const char* className = cd->ClassName();
    const char* internal = cd->InternalName();
    if ((className != nullptr && name == className) || (internal != nullptr && name == internal)) {
      return cd;
    }
  }
  return nullptr;
}

ClassDesc2* classOf(Texmap& map) {
  return GetCOREInterface()->GetClassFactory().Find(map.SuperClassID(), map.ClassID());
}

}  // namespace zelkan::host
