#pragma once

#include "engine/crypto/Bytes.h"
#include "engine/crypto/Result.h"
#include "server/api/crypto/ISecretString.h"

#include <cstddef>
#include <mutex>
#include <string_view>

namespace pav::api {

// Assembles the signed text "<secret>@<plain text>@<nonce>" in one fixed buffer that never grows.
class SignatureSourceBuilder {
 public:
  explicit SignatureSourceBuilder(std::size_t bufferLen);

  // A view into the buffer, valid until the next Build. Fails when the text does not fit.
  engine::crypto::Result<engine::crypto::ByteView> Build(const ISecretString& secret, std::string_view nonce,
                                                         std::string_view plainText);

  // Held while one signed text is built and signed, so two users never mix their texts.
  std::mutex& Lock() { return mutex_; }

 private:
  engine::crypto::Bytes buffer_;
  std::mutex mutex_;
};

}  // namespace pav::api
