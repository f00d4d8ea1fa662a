#include <dlfcn.h>

#include "plugin/frame/LibraryAttach.h"

// The dynamic loader's calls into the library: once when it is loaded into the process, once
// when it is unloaded. The module handle is the library's load address, as on the host's own
// platform, which differs between every library loaded.
namespace {

HINSTANCE thisModule() {
  Dl_info info{};
  static const char tag = 0;
  return dladdr(&tag, &info) != 0 ? info.dli_fbase : nullptr;
}

__attribute__((constructor)) void onLoad() {
  LibraryAttach(thisModule(), AttachReason::ProcessAttach);
}

__attribute__((destructor)) void onUnload() {
  LibraryAttach(thisModule(), AttachReason::ProcessDetach);
}

}  // namespace
