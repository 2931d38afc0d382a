// Status: the result of an operation whose failure is expected now and then
// (a missing folder, a full disk, a file that cannot be read). Carries a
// message meant for the person using the program.
#pragma once

#include <string>
#include <utility>

namespace quorvel {

class Status {
 public:
  Status() = default;
  static Status Ok() { return Status(); }
  static Status Error(std::string message) { return Status(std::move(message)); }

  bool ok() const { return !failed_; }
  const std::string& message() const { return message_; }

 private:
  explicit Status(std::string message) : failed_(true), message_(std::move(message)) {}

  bool failed_ = false;
  std::string message_;
};

}  // namespace quorvel
