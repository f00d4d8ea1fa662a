#pragma once

#include <stdexcept>
#include <string>

namespace zelkan::host {

// "file: place: rule", leaving out what is empty, with control characters and invalid UTF-8
// escaped: how errors and warnings about input read.
std::string placedMessage(const std::string& file, const std::string& place,
                          const std::string& rule);

// A fault of outside input (a scene file, an image file, a command line): names the file, the
// place inside it (a JSON path, an option; empty when the whole file is meant) and the rule.
// The message shows all three with control characters and invalid UTF-8 escaped.
class InputError : public std::runtime_error {
 public:
  InputError(std::string file, std::string place, std::string rule);

  const std::string& file() const { return file_; }
  const std::string& place() const { return place_; }
  const std::string& rule() const { return rule_; }

 private:
  std::string file_, place_, rule_;
};

}  // namespace zelkan::host
