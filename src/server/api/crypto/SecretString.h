#pragma once

#include "engine/crypto/Bytes.h"
#include "server/api/crypto/ISecretString.h"

#include <memory>
#include <string>
#include <string_view>

namespace pav::api {

class RsaCrypt;

// A secret held as ASCII bytes (other characters become "?"), encrypted with the given key pair
// when one is given, so it is not kept in plain memory.
class SecretString : public ISecretString {
 public:
  SecretString(std::string_view text, std::shared_ptr<const RsaCrypt> rsa = nullptr);

  engine::crypto::Result<std::string> Restore() const override;

 private:
  std::shared_ptr<const RsaCrypt> rsa_;
  engine::crypto::Bytes data_;
  std::string error_;  // set when protecting the text failed
};

}  // namespace pav::api
