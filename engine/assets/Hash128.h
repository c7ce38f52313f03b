#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit version hash of a resource bundle, written as 32 hexadecimal digits.
class Hash128 {
 public:
  Hash128() = default;  // all zero: "no version"
  explicit Hash128(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

  // Exactly 32 hexadecimal digits (either case); none otherwise.
  static std::optional<Hash128> Parse(std::string_view hex);
  // MD5 of the content.
  static Hash128 Compute(std::span<const std::uint8_t> data);

  std::string ToString() const;  // 32 lower-case digits
  bool IsValid() const;          // not all zero
  const std::array<std::uint8_t, 16>& Bytes() const { return bytes_; }

  auto operator<=>(const Hash128&) const = default;

 private:
  std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace engine
