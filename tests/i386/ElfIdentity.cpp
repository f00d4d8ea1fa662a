#include "tests/i386/ElfIdentity.h"

#include <elf.h>

#include <cstddef>
#include <cstring>
#include <fstream>

// The identity bytes and the machine field sit at the same offsets in 32- and 64-bit headers.
ElfIdentity ReadElfIdentity(const std::string& path) {
  unsigned char header[sizeof(Elf32_Ehdr)] = {};
  std::ifstream file(path, std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return {};
  if (std::memcmp(header, ELFMAG, SELFMAG) != 0) return {};
  const auto machineAt = offsetof(Elf32_Ehdr, e_machine);
  ElfIdentity identity;
  identity.isElf = true;
  identity.elfClass = header[EI_CLASS];
  identity.byteOrder = header[EI_DATA];
  identity.machine = static_cast<uint16_t>(header[machineAt] | header[machineAt + 1] << 8);
  return identity;
}
