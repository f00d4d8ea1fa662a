/*
 * Joins the parts of an input error into one escaped message, while the exception keeps the parts
 * themselves unescaped.
 */
#include "host/core/InputError.h"

#include <utility>

#include "host/core/PrintableText.h"

namespace zelkan::host {

std::string placedMessage(const std::string& file, const std::string& place,
                          const std::string& rule) {
  std::string message = file;
  if (!place.empty()) message += (message.empty() ? "" : ": ") + place;
  return printableText(message + (message.empty() ? "" : ": ") + rule);
}

// The base class is initialised before the members, so placedMessage reads the strings before they
// are moved from.
InputError::InputError(std::string file, std::string place, std::string rule)
    : std::runtime_error(placedMessage(file, place, rule)),
      file_(std::move(file)),
      place_(std::move(place)),
      rule_(std::move(rule)) {}

}  // namespace zelkan::host
