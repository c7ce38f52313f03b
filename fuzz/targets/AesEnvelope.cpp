#include "FuzzTargets.h"

#include <memory>

#include "server/api/crypto/AesCrypt.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/transport/AesHttpClient.h"

// An enciphered answer body. One stretching round instead of the protocol's many: the envelope is
// read the same way, and each input costs microseconds instead of milliseconds.
int FuzzAesEnvelope(const uint8_t* data, size_t size) {
  static const pav::api::AesCrypt aes(std::make_shared<pav::api::SecretString>("fuzz-password"),
                                      pav::api::AesHttpClient::kKeySize, pav::api::AesHttpClient::kSaltLen, 1);
  (void)aes.Decrypt(engine::crypto::ByteView(data, size));
  return 0;
}
