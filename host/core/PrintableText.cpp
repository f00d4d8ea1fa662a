/*
 * Walks text one UTF-8 sequence at a time, copying what can be shown and writing control
 * characters and invalid bytes as escapes. printableText and quotedText share that walk and differ
 * in the quoting flag.
 */
#include "host/core/PrintableText.h"

#include <cstdint>

namespace zelkan::host {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at the start of text, or 0 when its first byte begins
// none: overlong forms, surrogates and values past U+10FFFF are invalid.
size_t sequenceLength(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  // C0 and C1 are left out, as they could begin only overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // E0 80 to E0 9F would be overlong, and ED A0 onwards would encode the surrogates.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    // F0 80 to F0 8F would be overlong, and F4 90 onwards would pass U+10FFFF.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (!isContinuation(byte(i))) return 0;
  }
  return length;
}

void appendUnicodeEscape(std::string& out, uint32_t code) {
  out += "\\u00";
  out += kHexDigits[code >> 4];
  out += kHexDigits[code & 0xF];
}

void appendControl(std::string& out, uint32_t code) {
  switch (code) {
    case '\b':
      out += "\\b";
      return;
    case '\f':
      out += "\\f";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      appendUnicodeEscape(out, code);
  }
}

std::string escaped(std::string_view text, bool quoting) {
  std::string out;
  out.reserve(text.size() + (quoting ? 2 : 0));
  if (quoting) out += '"';
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = sequenceLength(text.substr(i));
    // One byte is escaped and the walk resumes at the next, so a cut-off E2 82 becomes \xe2\x82
    // and valid text after it is kept.
    if (length == 0) {
      out += "\\x";
      out += kHexDigits[lead >> 4];
      out += kHexDigits[lead & 0xF];
      ++i;
      continue;
    }
    // C1 controls are the two-byte sequences C2 80 to C2 9F.
    const bool c1 = lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    if (lead < 0x20 || lead == 0x7F) {
      appendControl(out, lead);
    } else if (c1) {
      // After C2 the second byte equals the code point: C2 9B is U+009B.
      appendUnicodeEscape(out, static_cast<unsigned char>(text[i + 1]));
    } else if (quoting && (lead == '"' || lead == '\\')) {
      out += '\\';
      out += char(lead);
    } else {
      out.append(text.substr(i, length));
    }
    i += length;
  }
  if (quoting) out += '"';
  return out;
}

}  // namespace

std::string printableText(std::string_view text) { return escaped(text, false); }

std::string quotedText(std::string_view text) { return escaped(text, true); }

// Counts the bytes up to and including offset that begin a character. In "é=" offsets 0 and 1 both
// give 1 and offset 2 gives 2; an offset past the end gives the number of characters in the text.
size_t characterNumber(std::string_view text, size_t offset) {
  size_t characters = 0;
  for (size_t i = 0; i <= offset && i < text.size(); ++i) {
    if (!isContinuation(static_cast<unsigned char>(text[i]))) ++characters;
  }
  return characters;
}

}  // namespace zelkan::host
