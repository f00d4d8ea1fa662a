// --set arguments: the input's first line is read as PATH=VALUE and the rest as the scene it is
// put into, which is then read. An argument or scene the host cannot take must end in an
// InputError; anything else escaping and every crash are findings.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/bitmap/HostClasses.h"
#include "host/core/InputError.h"
#include "host/core/Warnings.h"
#include "host/scene/SceneFile.h"

namespace {

using namespace zelkan::host;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  registerHostClasses();
  setWarningSink([](const std::string&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const size_t lineEnd = text.find('\n');
  const std::string argument = text.substr(0, lineEnd);
  const std::string scene = lineEnd == std::string::npos ? "{}" : text.substr(lineEnd + 1);
  try {
    parseScene(scene, "fuzz.json", {parseSceneOverride(argument)});
  } catch (const InputError&) {
  }
  return 0;
}
