/*
 * Converts bytes to lower-case hex and back, accepting both cases when decoding. Prefixes, spaces
 * and an odd number of digits are refused with a message.
 */
#include "engine/crypto/Hex.h"

namespace engine::crypto {

namespace {

// Returns -1 for anything but a hex digit, which HexDecode uses to find the bad character.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string HexEncode(ByteView bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    text.push_back(kDigits[b >> 4]);
    text.push_back(kDigits[b & 0x0F]);
  }
  return text;
}

Result<Bytes> HexDecode(std::string_view text) {
  if (text.size() % 2 != 0) {
    return Result<Bytes>::Fail("hex: odd number of digits (" + std::to_string(text.size()) + ")");
  }
  Bytes out;
  out.reserve(text.size() / 2);
  for (size_t i = 0; i < text.size(); i += 2) {
    const int hi = DigitValue(text[i]);
    const int lo = DigitValue(text[i + 1]);
    // Reports the first bad one of the pair: "1g" fails at offset 1, "g1" at offset 0.
    if (hi < 0 || lo < 0) {
      return Result<Bytes>::Fail("hex: invalid character at offset " + std::to_string(hi < 0 ? i : i + 1));
    }
    out.push_back(static_cast<uint8_t>(hi << 4 | lo));
  }
  return Result<Bytes>::Ok(std::move(out));
}

}  // namespace engine::crypto
