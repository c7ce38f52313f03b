/*
 * Converts 128-bit hashes between raw bytes and hexadecimal text, and computes them from content
 * with OpenSSL's MD5. Parse reports bad text as an empty optional, while Compute signals failure
 * with the all-zero value, which IsValid tells apart from a usable hash.
 */
#include "engine/assets/Hash128.h"

#include <openssl/evp.h>

namespace engine {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

const EVP_MD* Md5() {
  // Fetched once and reused; never freed (lives as long as the process).
  static EVP_MD* md = EVP_MD_fetch(nullptr, "MD5", nullptr);
  return md;
}

}  // namespace

std::optional<Hash128> Hash128::Parse(std::string_view hex) {
  if (hex.size() != 32) return std::nullopt;
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < 16; ++i) {
    int hi = HexValue(hex[2 * i]);
    int lo = HexValue(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // The first digit is the high half of the byte: "aF" gives 10 * 16 + 15 = 175, or 0xAF.
    // ToString writes the halves in the same order, so parsed text comes back unchanged except for
    // letter case.
    bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return Hash128(bytes);
}

Hash128 Hash128::Compute(std::span<const std::uint8_t> data) {
  std::array<std::uint8_t, 16> bytes{};
  unsigned int length = 0;
  const EVP_MD* md = Md5();
  if (md == nullptr || EVP_Digest(data.data(), data.size(), bytes.data(), &length, md, nullptr) != 1 || length != 16) {
    return Hash128();  // no digest available: answers "no version" rather than a wrong one
  }
  return Hash128(bytes);
}

std::string Hash128::ToString() const {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(32, '0');
  for (std::size_t i = 0; i < 16; ++i) {
    out[2 * i] = kDigits[bytes_[i] >> 4];
    out[2 * i + 1] = kDigits[bytes_[i] & 15];
  }
  return out;
}

bool Hash128::IsValid() const {
  for (auto b : bytes_) {
    if (b != 0) return true;
  }
  return false;
}

}  // namespace engine
