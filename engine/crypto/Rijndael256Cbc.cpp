/*
 * Encrypts and decrypts whole buffers in CBC mode on top of the one-block cipher, keeping no state
 * between calls. Both directions check the key and IV lengths, create a Rijndael for the call and
 * walk the buffer in 32-byte steps, with chain standing for the previous cipher block, or the IV
 * at the start. Padding is added before the encryption loop and checked after the decryption loop.
 */
#include "engine/crypto/Rijndael256Cbc.h"

#include "engine/crypto/Rijndael.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <string>

namespace engine::crypto {

namespace {

constexpr size_t kBlock = Rijndael256Cbc::kBlockSize;

// An empty string means both lengths fit. The key is tested first, so a call with both wrong
// reports the key.
std::string CheckKeyAndIv(ByteView key, ByteView iv) {
  if (key.size() != Rijndael256Cbc::kKeySize) {
    return "Rijndael-256-CBC: key must be 32 bytes, got " + std::to_string(key.size());
  }
  if (iv.size() != Rijndael256Cbc::kIvSize) {
    return "Rijndael-256-CBC: IV must be 32 bytes, got " + std::to_string(iv.size());
  }
  return {};
}

}  // namespace

Result<Bytes> Rijndael256Cbc::Encrypt(ByteView key, ByteView iv, ByteView plain, RijndaelPadding padding) {
  if (std::string error = CheckKeyAndIv(key, iv); !error.empty()) {
    return Result<Bytes>::Fail(std::move(error));
  }
  Result<Rijndael> cipher = Rijndael::Create(key, kBlock);
  if (!cipher) return Result<Bytes>::Fail(cipher.Error());

  const size_t remainder = plain.size() % kBlock;
  // 70 bytes leave a remainder of 6, so padLength is 26 and the output 96 bytes. Aligned input
  // gets 32 under Pkcs7 and 0 under Zeros.
  const size_t padLength = (padding == RijndaelPadding::Pkcs7 || remainder != 0) ? kBlock - remainder : 0;
  Bytes out(plain.begin(), plain.end());
  out.resize(plain.size() + padLength, padding == RijndaelPadding::Pkcs7 ? static_cast<uint8_t>(padLength) : 0);

  uint8_t chain[kBlock];
  std::copy(iv.begin(), iv.end(), chain);
  for (size_t at = 0; at < out.size(); at += kBlock) {
    const std::span<uint8_t> block(out.data() + at, kBlock);
    for (size_t i = 0; i < kBlock; ++i) block[i] ^= chain[i];
    cipher.Value().EncryptBlock(block, block);
    std::copy(block.begin(), block.end(), chain);
  }
  return Result<Bytes>::Ok(std::move(out));
}

Result<Bytes> Rijndael256Cbc::Decrypt(ByteView key, ByteView iv, ByteView cipherText, RijndaelPadding padding) {
  if (std::string error = CheckKeyAndIv(key, iv); !error.empty()) {
    return Result<Bytes>::Fail(std::move(error));
  }
  if (cipherText.size() % kBlock != 0) {
    return Result<Bytes>::Fail("Rijndael-256-CBC: cipher text length " + std::to_string(cipherText.size()) +
                               " is not a multiple of 32");
  }
  if (padding == RijndaelPadding::Pkcs7 && cipherText.empty()) {
    return Result<Bytes>::Fail("Rijndael-256-CBC: cipher text is empty");
  }
  Result<Rijndael> cipher = Rijndael::Create(key, kBlock);
  if (!cipher) return Result<Bytes>::Fail(cipher.Error());

  Bytes out(cipherText.size());
  // Points into the input instead of copying; this works because the output goes to a separate
  // buffer.
  const uint8_t* chain = iv.data();
  for (size_t at = 0; at < cipherText.size(); at += kBlock) {
    const std::span<uint8_t> block(out.data() + at, kBlock);
    cipher.Value().DecryptBlock(cipherText.subspan(at, kBlock), block);
    for (size_t i = 0; i < kBlock; ++i) block[i] ^= chain[i];
    chain = cipherText.data() + at;
  }

  if (padding == RijndaelPadding::Pkcs7) {
    // Checks the whole last block without an early exit.
    const uint8_t n = out.back();
    unsigned bad = (n == 0) | (n > kBlock);
    for (size_t i = 0; i < kBlock; ++i) {
      // For n = 3 only i = 0, 1 and 2 count; further in, inPad is 0 and masks the comparison out.
      const unsigned inPad = i < n;
      bad |= inPad & (out[out.size() - 1 - i] != n);
    }
    if (bad != 0) {
      // By now out holds the entire decrypted text, so it is wiped before the failure is returned.
      OPENSSL_cleanse(out.data(), out.size());
      return Result<Bytes>::Fail("Rijndael-256-CBC: bad padding (wrong key or damaged data)");
    }
    out.resize(out.size() - n);
  }
  return Result<Bytes>::Ok(std::move(out));
}

}  // namespace engine::crypto
