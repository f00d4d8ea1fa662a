/*
 * Writes an in-memory picture as a single band; an exception before the commit leaves any existing
 * target untouched.
 */
#include "host/image/ExrFile.h"

#include "host/image/ExrBandWriter.h"

namespace zelkan::host {

void writeExr(const Image& image, const std::filesystem::path& path, ExrDepth depth,
              ExrCompression compression) {
  ExrBandWriter writer(path, PicturePart::whole(image.width(), image.height()), depth, compression);
  writer.write(image);
  writer.commit();
}

}  // namespace zelkan::host
