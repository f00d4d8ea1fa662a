/*
 * Writes a sample as one line of text: the labels first, then eight floats as raw bits, which
 * keeps apart values that decimal rounding could merge.
 */
#include "tests/crossbuild/SampleLine.h"

#include <bit>
#include <cstdint>
#include <cstdio>

namespace {

void appendBits(std::string& line, float v) {
  // Ten characters hold the space, eight digits and the closing null; 1.0f becomes " 3f800000".
  char hex[10];
  std::snprintf(hex, sizeof hex, " %08x", static_cast<unsigned>(std::bit_cast<uint32_t>(v)));
  line += hex;
}

}  // namespace

std::string SampleLine(const std::string& className, const std::string& caseName, int index,
                       const Sample& s) {
  std::string line = className + " " + caseName + " " + std::to_string(index);
  for (float v :
       {s.color.r, s.color.g, s.color.b, s.color.a, s.mono, s.bump.x, s.bump.y, s.bump.z}) {
    appendBits(line, v);
  }
  return line;
}
