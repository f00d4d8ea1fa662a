#include "plugin/frame/LibraryAttach.h"

#include "maps/LibraryModule.h"
#include "plugin/frame/LibraryStrings.h"

BOOL LibraryAttach(HINSTANCE module, AttachReason reason) {
  switch (reason) {
    case AttachReason::ProcessAttach:
      AttachLibraryModule(module);
      AttachLibraryStrings(module);
      break;
    case AttachReason::ProcessDetach:
      DetachLibraryStrings();
      AttachLibraryModule(nullptr);
      break;
  }
  return TRUE;
}
