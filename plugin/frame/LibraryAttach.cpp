/*
 * Ties the library's strings and dialogs to its module handle on load and unties them on unload.
 */
#include "plugin/frame/LibraryAttach.h"

#include "maps/LibraryModule.h"
#include "plugin/frame/LibraryDefinition.h"
#include "plugin/frame/LibraryStrings.h"
#include "sdk/DialogLayouts.h"

BOOL LibraryAttach(HINSTANCE module, AttachReason reason) {
  switch (reason) {
    case AttachReason::ProcessAttach:
      AttachLibraryModule(module);
      AttachLibraryStrings(module);
      RegisterModuleDialogs(module, ThisLibrary().dialogs);
      break;
    case AttachReason::ProcessDetach:
      DetachLibraryStrings();
      // The dialogs are withdrawn under the stored handle, so that handle is cleared last.
      UnregisterModuleDialogs(LibraryModule());
      AttachLibraryModule(nullptr);
      break;
  }
  return TRUE;
}
