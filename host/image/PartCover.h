#pragma once

#include <vector>

#include "host/image/PartReader.h"

namespace zelkan::host {

// Refuses parts that do not make up one picture together, with an InputError naming the part
// and the one it does not fit: parts of another format, depth or encoding, of a picture of another
// size, or of another scene or other settings (their fingerprints differ), parts that overlap
// (a file given twice among them), and a picture with pixels in no part (named by the columns
// and rows they lie in).
void checkPartsCover(const std::vector<PartFile>& parts);

}  // namespace zelkan::host
