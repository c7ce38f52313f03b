/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, cutting long input into
 * slices. Encoding can't fail on its input, while decoding checks length, padding and characters
 * itself before the library sees the text. That check matters because EVP_DecodeBlock skips white
 * space around its input, and it lets the error name the exact offset.
 */
#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <string>

namespace engine::crypto {

namespace {

bool IsAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Slices the library's int-sized calls; multiples of 3 (input) and 4 (text) keep slices whole.
constexpr size_t kPlainSlice = 3 * (size_t{1} << 24);
constexpr size_t kTextSlice = 4 * (size_t{1} << 24);

// The cast to uint8_t keeps bytes above 0x7F positive where char is signed: 0xC3 is reported as
// code 195, not -61.
std::string InvalidCharacter(char c, size_t offset) {
  std::string text = "base64: invalid character ";
  if (c == '=') {
    text += "'=' before the end";
  } else if (c >= 0x21 && c <= 0x7E) {
    text += '\'';
    text += c;
    text += '\'';
  } else {
    text += "code ";
    text += std::to_string(static_cast<uint8_t>(c));
  }
  text += " at offset ";
  text += std::to_string(offset);
  return text;
}

}  // namespace

std::string Base64Encode(ByteView bytes) {
  // One more byte for the NUL the library writes after each slice.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  // The next slice starts at written and so overwrites the NUL of the slice before; the resize at
  // the end removes the last one.
  size_t written = 0;
  for (size_t at = 0; at < bytes.size(); at += kPlainSlice) {
    const size_t n = std::min(kPlainSlice, bytes.size() - at);
    const int len =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + written), bytes.data() + at, static_cast<int>(n));
    written += static_cast<size_t>(len);
  }
  text.resize(written);
  return text;
}

Result<Bytes> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) {
    return Result<Bytes>::Fail("base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
  }
  size_t padding = 0;
  // A non-empty text has at least 4 characters by now, so reading the second to last is in range.
  // Any further '=' falls into the body and is refused: "Z===" counts two as padding and fails at
  // offset 1.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  const size_t body = text.size() - padding;
  for (size_t i = 0; i < body; ++i) {
    if (!IsAlphabet(text[i])) return Result<Bytes>::Fail(InvalidCharacter(text[i], i));
  }

  // Sized for full groups: "Zg==" decodes to 3 bytes, of which the 2 padded ones are cut off
  // below, leaving 1.
  Bytes out(text.size() / 4 * 3);
  size_t written = 0;
  for (size_t at = 0; at < text.size(); at += kTextSlice) {
    const size_t n = std::min(kTextSlice, text.size() - at);
    const int len =
        EVP_DecodeBlock(out.data() + written, reinterpret_cast<const unsigned char*>(text.data() + at), static_cast<int>(n));
    if (len < 0) return Result<Bytes>::Fail("base64: text could not be decoded");
    written += static_cast<size_t>(len);
  }
  // The library counts the padded positions as zero bytes.
  out.resize(written - padding);
  return Result<Bytes>::Ok(std::move(out));
}

}  // namespace engine::crypto
