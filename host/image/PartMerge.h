#pragma once

#include <filesystem>
#include <vector>

namespace zelkan::host {

// Puts the part files of one picture together into output, the whole picture: the same bytes
// as that picture made in one piece, for EXR and PNG alike. The parts are checked first (see
// openPart and checkPartsCover), and output must be of their format and none of them; the disk
// must have room for the largest file it may be. Then the picture is written band after band
// from the top, each part read as the bands reach it, so no more is held than a bake holds.
// Atomic: any failure or a stop leaves no file at output. Throws InputError naming the file
// and the rule.
void mergeParts(const std::vector<std::filesystem::path>& parts,
                const std::filesystem::path& output, bool showProgress);

}  // namespace zelkan::host
