/*
 * Encrypts and decrypts byte buffers through OpenSSL's EVP cipher interface. Encrypt and Decrypt
 * check the lengths first and then share Run, which sets up a fresh context, feeds the input in
 * slices and finishes the last block. Failures come back as a failed Result with a message, and
 * output gathered before the failure is dropped.
 */
#include "engine/crypto/Aes256Cbc.h"

#include "engine/crypto/OpenSslSupport.h"

#include <algorithm>
#include <string>

namespace engine::crypto {

namespace {

// Returns an empty string when both lengths fit. This has to come before Run, because OpenSSL gets
// only raw pointers and reads as many key and IV bytes as the cipher needs.
std::string CheckKeyAndIv(ByteView key, ByteView iv) {
  if (key.size() != Aes256Cbc::kKeySize) {
    return "AES-256-CBC: key must be 32 bytes, got " + std::to_string(key.size());
  }
  if (iv.size() != Aes256Cbc::kIvSize) {
    return "AES-256-CBC: IV must be 16 bytes, got " + std::to_string(iv.size());
  }
  return {};
}

// Runs the whole input through one context; `encrypt` picks the direction.
Result<Bytes> Run(bool encrypt, ByteView key, ByteView iv, ByteView input) {
  const EVP_CIPHER* cipher = detail::Aes256CbcCipher();
  if (cipher == nullptr) return Result<Bytes>::Fail("AES-256-CBC: cipher unavailable");
  detail::CipherCtxPtr ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex2(ctx.get(), cipher, key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1) {
    return Result<Bytes>::Fail(detail::TakeOpenSslError("AES-256-CBC: set-up failed"));
  }
  // One spare block leaves room for the padding: 16 plain bytes become 32. When decrypting it is
  // cut off again at the end, so 32 cipher bytes use a 48-byte buffer and leave 16 to 31 plain
  // bytes.
  Bytes out(input.size() + Aes256Cbc::kBlockSize);
  size_t written = 0;
  // The library counts in int; feed large inputs in slices.
  constexpr size_t kSlice = size_t{1} << 30;
  for (size_t at = 0; at < input.size(); at += kSlice) {
    const size_t n = std::min(kSlice, input.size() - at);
    int len = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data() + written, &len, input.data() + at, static_cast<int>(n)) != 1) {
      return Result<Bytes>::Fail(detail::TakeOpenSslError("AES-256-CBC: update failed"));
    }
    written += static_cast<size_t>(len);
  }
  // Encrypting writes the padded last block here, which for empty input is the whole output.
  // Decrypting checks and strips the padding, so a bad one shows up only now.
  int len = 0;
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &len) != 1) {
    if (!encrypt) {
      detail::ClearOpenSslErrors();
      return Result<Bytes>::Fail("AES-256-CBC: bad padding (wrong key or damaged data)");
    }
    return Result<Bytes>::Fail(detail::TakeOpenSslError("AES-256-CBC: final block failed"));
  }
  written += static_cast<size_t>(len);
  out.resize(written);
  return Result<Bytes>::Ok(std::move(out));
}

}  // namespace

Result<Bytes> Aes256Cbc::Encrypt(ByteView key, ByteView iv, ByteView plain) {
  if (std::string error = CheckKeyAndIv(key, iv); !error.empty()) {
    return Result<Bytes>::Fail(std::move(error));
  }
  return Run(true, key, iv, plain);
}

Result<Bytes> Aes256Cbc::Decrypt(ByteView key, ByteView iv, ByteView cipher) {
  if (std::string error = CheckKeyAndIv(key, iv); !error.empty()) {
    return Result<Bytes>::Fail(std::move(error));
  }
  // Even empty plain text encrypts to one block of 16 bytes, so empty input can't be a valid
  // cipher text.
  if (cipher.empty()) return Result<Bytes>::Fail("AES-256-CBC: cipher text is empty");
  if (cipher.size() % kBlockSize != 0) {
    return Result<Bytes>::Fail("AES-256-CBC: cipher text length " + std::to_string(cipher.size()) +
                               " is not a multiple of 16");
  }
  return Run(false, key, iv, cipher);
}

}  // namespace engine::crypto
