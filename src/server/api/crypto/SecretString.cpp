/*
 * Reduces a text to ASCII once, at construction, and keeps it either as it is or encrypted with
 * the given key pair. Restore reverses whichever form was chosen, so rsa_ must stay the same for
 * the life of the object.
 */
#include "server/api/crypto/SecretString.h"

#include "server/api/crypto/RsaCrypt.h"

namespace pav::api {

SecretString::SecretString(std::string_view text, std::shared_ptr<const RsaCrypt> rsa) : rsa_(std::move(rsa)) {
  engine::crypto::Bytes ascii;
  ascii.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ascii.push_back(c);
      ++i;
      continue;
    }
    // One "?" per character: skip the UTF-8 continuation bytes.
    ascii.push_back('?');
    // A three-byte character such as E6 97 A5 loses its lead byte here and the other two in the
    // loop.
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  if (!rsa_) {
    data_ = std::move(ascii);
    return;
  }
  // A text too long for one RSA block fails here. The error is stored and Restore returns it on
  // later calls.
  auto sealed = rsa_->Encrypt(ascii);
  if (sealed) {
    data_ = std::move(sealed).Value();
  } else {
    error_ = "the secret could not be protected: " + sealed.Error();
  }
}

engine::crypto::Result<std::string> SecretString::Restore() const {
  using R = engine::crypto::Result<std::string>;
  if (!error_.empty()) return R::Fail(error_);
  if (!rsa_) return R::Ok(engine::crypto::ToString(data_));
  auto plain = rsa_->Decrypt(data_);
  if (!plain) return R::Fail("the secret could not be restored: " + plain.Error());
  return R::Ok(engine::crypto::ToString(plain.Value()));
}

}  // namespace pav::api
