#include "host/bitmap/HostClasses.h"

#include "host/bitmap/HostBitmapMap.h"
#include "maps/noise/ZelkanNoiseClassDesc.h"
#include "sdk/ClassDesc.h"
#include "sdk/CoreInterface.h"

namespace zelkan::host {

void registerHostClasses() {
  ClassFactory& factory = GetCOREInterface()->GetClassFactory();
  for (ClassDesc2* cd : {GetHostBitmapMapDesc(), static_cast<ClassDesc2*>(GetZelkanNoiseDesc())}) {
    if (factory.Find(cd->SuperClassID(), cd->ClassID()) == nullptr) factory.Register(cd);
  }
}

}  // namespace zelkan::host
