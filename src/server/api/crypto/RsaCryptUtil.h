#pragma once

#include "engine/crypto/Bytes.h"
#include "engine/crypto/Result.h"

#include <string_view>

namespace pav::api {

class RsaCrypt;

class RsaCryptUtil {
 public:
  // Nonce length, signature length (16-bit big-endian each), nonce text, signature.
  static engine::crypto::Result<engine::crypto::Bytes> SignAndPackNonce(const RsaCrypt& rsa, std::string_view plainText,
                                                                        std::string_view nonce);
  // An encrypted answer: lines of Base64 RSA blocks (empty lines skipped, a leading byte-order
  // mark ignored), each opened with this call's private key and joined.
  static engine::crypto::Result<engine::crypto::Bytes> DecordByChunkedCrypto(const RsaCrypt& rsa,
                                                                             engine::crypto::ByteView body);
  // Appends the two 16-bit big-endian lengths and both parts; fails when a part is over 65535 bytes.
  static engine::crypto::Result<engine::crypto::Bytes> PackTwo(engine::crypto::ByteView first,
                                                               engine::crypto::ByteView second);
};

}  // namespace pav::api
