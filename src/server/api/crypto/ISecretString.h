#pragma once

#include "engine/crypto/Result.h"

#include <string>

namespace pav::api {

// A secret text that is restored only when it is used. Never log what Restore() returns.
class ISecretString {
 public:
  virtual ~ISecretString() = default;
  virtual engine::crypto::Result<std::string> Restore() const = 0;
};

}  // namespace pav::api
