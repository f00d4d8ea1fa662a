/*
 * Keeps a table of held keys for each thread, which SetKeyDown writes and GetKeyState reads; both
 * check the code's range before indexing it.
 */
#include "sdk/KeyState.h"

#include <array>
#include <cstddef>

namespace {

constexpr int kKeyCount = 256;
// In a signed 16-bit SHORT this is -32768, hence the negative result.
constexpr SHORT kDown = static_cast<SHORT>(0x8000);

std::array<bool, kKeyCount>& keysDown() {
  thread_local std::array<bool, kKeyCount> down{};
  return down;
}

bool isKey(int virtualKey) { return virtualKey >= 0 && virtualKey < kKeyCount; }

}  // namespace

SHORT GetKeyState(int virtualKey) {
  return isKey(virtualKey) && keysDown()[static_cast<std::size_t>(virtualKey)] ? kDown : 0;
}

bool SetKeyDown(int virtualKey, bool down) {
  if (!isKey(virtualKey)) return false;
  bool& key = keysDown()[static_cast<std::size_t>(virtualKey)];
  const bool was = key;
  key = down;
  return was;
}
