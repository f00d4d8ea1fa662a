#include "host/bitmap/HostClasses.h"

#include "host/bitmap/HostBitmapMap.h"
#include "sdk/ClassDesc.h"
#include "sdk/CoreInterface.h"

namespace zelkan::host {

void registerHostClasses() {
  ClassFactory& factory = GetCOREInterface()->GetClassFactory();
  ClassDesc2* bitmap = GetHostBitmapMapDesc();
  if (factory.Find(bitmap->SuperClassID(), bitmap->ClassID()) == nullptr) factory.Register(bitmap);
}

}  // namespace zelkan::host
