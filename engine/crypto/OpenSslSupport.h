#pragma once

// Internal to engine/crypto: algorithms fetched once, owning handles and error texts.

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine::crypto::detail {

// Fetched from the default library context on first use and kept for the life of the process
// (they are immutable, so nothing needs resetting between tests). Null when the library cannot
// provide the algorithm.
const EVP_CIPHER* Aes256CbcCipher();
const EVP_MD* Sha256Md();
const EVP_MD* Sha1Md();
const EVP_MD* Md5Md();

// HMAC contexts with their digest already set; callers duplicate them and add the key.
const EVP_MAC_CTX* HmacSha256Prototype();
const EVP_MAC_CTX* HmacSha1Prototype();

// The PBKDF2 algorithm (its contexts cannot be duplicated in this library version).
EVP_KDF* Pbkdf2Kdf();

// "what: reason" from the library's error queue, which is emptied.
std::string TakeOpenSslError(std::string_view what);

// Empties the library's error queue after an expected failure.
void ClearOpenSslErrors();

struct CipherCtxFree {
  void operator()(EVP_CIPHER_CTX* p) const { EVP_CIPHER_CTX_free(p); }
};
struct MdCtxFree {
  void operator()(EVP_MD_CTX* p) const { EVP_MD_CTX_free(p); }
};
struct MacCtxFree {
  void operator()(EVP_MAC_CTX* p) const { EVP_MAC_CTX_free(p); }
};
struct KdfCtxFree {
  void operator()(EVP_KDF_CTX* p) const { EVP_KDF_CTX_free(p); }
};
struct PkeyFree {
  void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct PkeyCtxFree {
  void operator()(EVP_PKEY_CTX* p) const { EVP_PKEY_CTX_free(p); }
};
struct BnFree {
  void operator()(BIGNUM* p) const { BN_free(p); }
};

using CipherCtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;
using MacCtxPtr = std::unique_ptr<EVP_MAC_CTX, MacCtxFree>;
using KdfCtxPtr = std::unique_ptr<EVP_KDF_CTX, KdfCtxFree>;
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;
using PkeyCtxPtr = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree>;
using BnPtr = std::unique_ptr<BIGNUM, BnFree>;

}  // namespace engine::crypto::detail
