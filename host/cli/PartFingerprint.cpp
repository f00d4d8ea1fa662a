#include "host/cli/PartFingerprint.h"

#include <openssl/evp.h>

#include <cstdio>
#include <stdexcept>

#include "host/image/ImageFiles.h"
#include "host/scene/SceneFile.h"

namespace zelkan::host {

std::string partFingerprint(const Scene& scene, const std::string& settings) {
  const std::string described = settings + "\n" + sceneJson(scene).dump();
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(described.data(), described.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("cannot compute the part's SHA-256 fingerprint");
  }
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", digest[i]);
    hex += pair;
  }
  return hex;
}

std::string outputDescription(const std::filesystem::path& file, PngDepth depth) {
  if (outputFormatFor(file) == OutputFormat::Exr) return "exr";
  return "png" + std::to_string(int(depth));
}

}  // namespace zelkan::host
