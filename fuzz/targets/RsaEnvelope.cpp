/*
 * Feeds arbitrary bytes to the chunked RSA decoding routine, with one key pair generated on the
 * first call and shared by later ones.
 */
#include "FuzzTargets.h"

#include <memory>

#include "server/api/crypto/RsaCrypt.h"
#include "server/api/crypto/RsaCryptUtil.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/crypto/SignatureSourceBuilder.h"
#include "server/api/transport/RsaHttpClient.h"

// An answer body in chunks enciphered with the client's public key.
int FuzzRsaEnvelope(const uint8_t* data, size_t size) {
  // Held in a static because generating a key for each input would be far too slow.
  static const std::shared_ptr<pav::api::RsaCrypt> rsa = [] {
    auto made = pav::api::RsaCrypt::Generate(
        pav::api::RsaHttpClient::kKeySize, std::make_shared<pav::api::SecretString>("fuzz-secret"), "SHA256",
        std::make_shared<pav::api::SignatureSourceBuilder>(pav::api::RsaHttpClient::kSignatureBufferLen));
    return made ? made.Value() : nullptr;
  }();
  // A failed generation is kept as null, so later inputs also return here.
  if (!rsa) return 0;
  (void)pav::api::RsaCryptUtil::DecordByChunkedCrypto(*rsa, engine::crypto::ByteView(data, size));
  return 0;
}
