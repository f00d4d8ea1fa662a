#pragma once

#include <OpenEXR/ImfIO.h>

#include <cstdio>
#include <string>

namespace zelkan::host {

// OpenEXR output into an open file (an atomic file's stream). The first failure is kept: the
// output file writes its line offset table while it is destroyed and swallows what goes wrong
// there.
class ExrOutputStream : public Imf::OStream {
 public:
  ExrOutputStream(FILE* file, const std::string& name);

  void write(const char c[], int n) override;
  uint64_t tellp() override;
  void seekp(uint64_t position) override;

  // The reason of the first failed write or seek; empty when none failed.
  const std::string& failure() const { return failure_; }

 private:
  [[noreturn]] void fail(const char* what);

  FILE* file_;
  std::string failure_;
};

}  // namespace zelkan::host
