/*
 * Looks up OpenSSL algorithms once and hands out the same pointers for the rest of the process.
 * Each accessor keeps its result in a function-local static, so the first call does the work and
 * threads arriving meanwhile wait for it. A null result is kept as well: a failed lookup is not
 * tried again.
 */
#include "engine/crypto/OpenSslSupport.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/params.h>

namespace engine::crypto::detail {

namespace {

// Never freed on purpose: a process-lifetime cache must outlive every static destructor that
// might still hash or encrypt.
EVP_MAC_CTX* MakeHmacPrototype(const char* digest) {
  EVP_MAC* mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
  if (mac == nullptr) return nullptr;
  EVP_MAC_CTX* ctx = EVP_MAC_CTX_new(mac);
  EVP_MAC_free(mac);  // the context holds its own reference
  if (ctx == nullptr) return nullptr;
  // A length of 0 makes OpenSSL measure the digest name itself.
  OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, const_cast<char*>(digest), 0),
                         OSSL_PARAM_construct_end()};
  if (EVP_MAC_CTX_set_params(ctx, params) != 1) {
    EVP_MAC_CTX_free(ctx);
    ClearOpenSslErrors();
    return nullptr;
  }
  return ctx;
}

// Wraps a fetch so that its expected failure does not stay in the error queue and turn up in the
// message of a later, unrelated one.
template <typename T>
T* Fetched(T* fetched) {
  if (fetched == nullptr) ClearOpenSslErrors();
  return fetched;
}

}  // namespace

const EVP_CIPHER* Aes256CbcCipher() {
  static EVP_CIPHER* const cipher = Fetched(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr));
  return cipher;
}

const EVP_MD* Sha256Md() {
  static EVP_MD* const md = Fetched(EVP_MD_fetch(nullptr, "SHA2-256", nullptr));
  return md;
}

const EVP_MD* Sha1Md() {
  static EVP_MD* const md = Fetched(EVP_MD_fetch(nullptr, "SHA1", nullptr));
  return md;
}

const EVP_MD* Md5Md() {
  static EVP_MD* const md = Fetched(EVP_MD_fetch(nullptr, "MD5", nullptr));
  return md;
}

const EVP_MAC_CTX* HmacSha256Prototype() {
  static EVP_MAC_CTX* const ctx = MakeHmacPrototype("SHA2-256");
  return ctx;
}

const EVP_MAC_CTX* HmacSha1Prototype() {
  static EVP_MAC_CTX* const ctx = MakeHmacPrototype("SHA1");
  return ctx;
}

EVP_KDF* Pbkdf2Kdf() {
  static EVP_KDF* const kdf = Fetched(EVP_KDF_fetch(nullptr, "PBKDF2", nullptr));
  return kdf;
}

std::string TakeOpenSslError(std::string_view what) {
  std::string text(what);
  // Takes the oldest queued entry, usually the one nearest the cause, before the rest are
  // discarded. With an empty queue the text is just `what`.
  const unsigned long code = ERR_get_error();
  if (code != 0) {
    char reason[256];
    ERR_error_string_n(code, reason, sizeof(reason));
    text += ": ";
    text += reason;
  }
  ERR_clear_error();
  return text;
}

void ClearOpenSslErrors() { ERR_clear_error(); }

}  // namespace engine::crypto::detail
