/*
 * Joins secret, plain text and nonce into the buffer allocated at construction and returns a view
 * of the result. Build does no locking itself, so callers sharing a builder hold Lock() from
 * before Build until they have finished with the view.
 */
#include "server/api/crypto/SignatureSourceBuilder.h"

#include <algorithm>

namespace pav::api {

SignatureSourceBuilder::SignatureSourceBuilder(std::size_t bufferLen) : buffer_(bufferLen) {}

engine::crypto::Result<engine::crypto::ByteView> SignatureSourceBuilder::Build(const ISecretString& secret,
                                                                               std::string_view nonce,
                                                                               std::string_view plainText) {
  using R = engine::crypto::Result<engine::crypto::ByteView>;
  auto restored = secret.Restore();
  if (!restored) return R::Fail(restored.Error());
  const std::string& s = restored.Value();
  const std::size_t length = s.size() + 1 + plainText.size() + 1 + nonce.size();
  // std::copy does not check the end of the buffer, so the whole length is tested before the first
  // byte is written.
  if (length > buffer_.size()) {
    return R::Fail("the signed text of " + std::to_string(length) + " bytes does not fit the " +
                   std::to_string(buffer_.size()) + "-byte buffer");
  }
  auto out = buffer_.begin();
  out = std::copy(s.begin(), s.end(), out);
  *out++ = '@';
  out = std::copy(plainText.begin(), plainText.end(), out);
  *out++ = '@';
  std::copy(nonce.begin(), nonce.end(), out);
  // The view ends at length, because bytes of an earlier, longer text may still follow it.
  return R::Ok(engine::crypto::ByteView(buffer_.data(), length));
}

}  // namespace pav::api
