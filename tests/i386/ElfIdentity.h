#pragma once

#include <cstdint>
#include <string>

// What a file's ELF header says of the machine it is built for.
struct ElfIdentity {
  bool isElf = false;    // the file was read and starts with the ELF magic
  int elfClass = 0;      // ELFCLASS32 or ELFCLASS64
  int byteOrder = 0;     // ELFDATA2LSB or ELFDATA2MSB
  uint16_t machine = 0;  // EM_386, EM_X86_64, ...; read in little-endian order
};

ElfIdentity ReadElfIdentity(const std::string& path);
