#pragma once

#include <stdexcept>
#include <string>

namespace engine::text {

// A composite or numeric format that cannot be applied (bad syntax, missing argument, a format
// letter the value's type does not take).
class FormatError : public std::runtime_error {
 public:
  explicit FormatError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine::text
