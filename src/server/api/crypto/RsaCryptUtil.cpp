/*
 * Packs pairs of byte strings into length-prefixed blocks and opens answers that arrive as lines
 * of encrypted Base64. SignAndPackNonce signs through RsaCrypt and puts the nonce in front of the
 * signature, so a receiver can split them by the lengths. DecordByChunkedCrypto decrypts line by
 * line and stops at the first failing line, returning no partial text.
 */
#include "server/api/crypto/RsaCryptUtil.h"

#include "engine/crypto/Base64.h"
#include "server/api/crypto/RsaCrypt.h"

#include <cstdint>

namespace pav::api {

using engine::crypto::Bytes;
using engine::crypto::ByteView;
using BytesResult = engine::crypto::Result<Bytes>;

BytesResult RsaCryptUtil::PackTwo(ByteView first, ByteView second) {
  if (first.size() > 0xFFFF || second.size() > 0xFFFF) return BytesResult::Fail("a part is longer than 65535 bytes");
  Bytes out;
  out.reserve(4 + first.size() + second.size());
  // High byte first: a length of 128 is written as 00 80, and 300 as 01 2C.
  out.push_back(static_cast<std::uint8_t>(first.size() >> 8));
  out.push_back(static_cast<std::uint8_t>(first.size() & 0xFF));
  out.push_back(static_cast<std::uint8_t>(second.size() >> 8));
  out.push_back(static_cast<std::uint8_t>(second.size() & 0xFF));
  out.insert(out.end(), first.begin(), first.end());
  out.insert(out.end(), second.begin(), second.end());
  return BytesResult::Ok(std::move(out));
}

BytesResult RsaCryptUtil::SignAndPackNonce(const RsaCrypt& rsa, std::string_view plainText, std::string_view nonce) {
  auto signature = rsa.Sign(plainText, nonce);
  if (!signature) return signature;
  return PackTwo(engine::crypto::AsBytes(nonce), signature.Value());
}

BytesResult RsaCryptUtil::DecordByChunkedCrypto(const RsaCrypt& rsa, ByteView body) {
  std::string_view text(reinterpret_cast<const char*>(body.data()), body.size());
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  Bytes out;
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    // Either character ends a line, so a CR LF pair leaves an empty line between its two
    // characters, which is skipped below.
    const auto end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    // The last line may lack a line end. Without the npos case, end + 1 would wrap to 0 and the
    // same text would be read forever.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    if (line.empty()) continue;
    auto block = engine::crypto::Base64Decode(line);
    if (!block) return BytesResult::Fail("line " + std::to_string(lineNumber) + " is not Base64: " + block.Error());
    auto plain = rsa.Decrypt(block.Value());
    if (!plain) return BytesResult::Fail("line " + std::to_string(lineNumber) + " does not open: " + plain.Error());
    out.insert(out.end(), plain.Value().begin(), plain.Value().end());
  }
  // A body with no filled lines ends here as a success with empty output.
  return BytesResult::Ok(std::move(out));
}

}  // namespace pav::api
