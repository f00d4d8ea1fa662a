/*
 * Builds the text that identifies a picture's making and hashes it, so that parts rendered
 * separately can be recognised as belonging together. The two description functions supply pieces
 * of the settings text that partFingerprint takes, so changing their wording changes the
 * fingerprint of an otherwise identical picture.
 */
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
    // Room for two hex digits and the terminating null. The zero padding keeps each byte two
    // characters wide, so 10 becomes "0a" and the 32-byte digest gives 64 characters.
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", digest[i]);
    hex += pair;
  }
  return hex;
}

std::string outputDescription(const std::filesystem::path& file, const OutputSettings& settings) {
  const OutputFormat format = outputFormatFor(file);
  const std::string encoding = encodingName(encodingFor(format, settings));
  switch (format) {
    case OutputFormat::Exr:
      // The encoding is left out because EXR output holds linear values only.
      return settings.exrDepth == ExrDepth::Half ? "exr half" : "exr float";
    case OutputFormat::Jpeg:
      return "jpeg q" + std::to_string(settings.jpegQuality) + " " + encoding;
    case OutputFormat::Png:
      break;
  }
  return "png" + std::to_string(int(settings.pngDepth)) + " " + encoding;
}

std::string normalMapDescription(const NormalMapStyle& style) {
  if (style == NormalMapStyle()) return "";
  char strength[32];
  // Nine significant digits are enough to tell any two different floats apart.
  std::snprintf(strength, sizeof strength, "%.9g", double(style.strength));
  return std::string(" normal ") + strength + (style.y == NormalY::Down ? " y down" : " y up");
}

}  // namespace zelkan::host
