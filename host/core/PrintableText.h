#pragma once

#include <string>
#include <string_view>

namespace zelkan::host {

// Text from outside (a scene, a command line, a file name) as it may be shown on a terminal:
// control characters (C0, DEL and C1) written as JSON writes them (\n, \t, \u001b, \u009b) and
// each byte that is not part of valid UTF-8 as \xff; everything else as it is. Showing the
// result again changes nothing.
std::string printableText(std::string_view text);

// The text between double quotes with " and \ escaped too, as JSON writes a string.
std::string quotedText(std::string_view text);

// Which character of UTF-8 text, counting from 1, begins at byte offset (or holds it).
size_t characterNumber(std::string_view text, size_t offset);

}  // namespace zelkan::host
