#pragma once

#include <stdexcept>
#include <string>

namespace zelkan::host::edit {

// A request the editor refuses: the HTTP status to answer, why, and the control it concerns
// (empty when none).
class EditError : public std::runtime_error {
 public:
  EditError(int status, const std::string& message, std::string ref = {})
      : std::runtime_error(message), status_(status), ref_(std::move(ref)) {}

  int status() const { return status_; }
  const std::string& ref() const { return ref_; }

 private:
  int status_;
  std::string ref_;
};

// 400: the request breaks a rule; 404: it names what does not exist.
inline EditError badRequest(const std::string& message, std::string ref = {}) {
  return EditError(400, message, std::move(ref));
}
inline EditError notFound(const std::string& message, std::string ref = {}) {
  return EditError(404, message, std::move(ref));
}

}  // namespace zelkan::host::edit
