#include "host/image/ExrFile.h"

#include "host/image/ExrBandWriter.h"

namespace zelkan::host {

void writeExr(const Image& image, const std::filesystem::path& path) {
  ExrBandWriter writer(path, PicturePart::whole(image.width(), image.height()));
  writer.write(image);
  writer.commit();
}

}  // namespace zelkan::host
