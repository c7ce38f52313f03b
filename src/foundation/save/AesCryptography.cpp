/*
 * Encrypts and decrypts byte data with Rijndael256Cbc, using a key and an IV built from two
 * integer tables in the settings. The constructor builds both texts once, and Encrypt and Decrypt
 * then share them. The two calls must agree on key, IV and padding for data to read back.
 */
#include "foundation/save/AesCryptography.h"

#include <cstdint>

#include "engine/crypto/Rijndael256Cbc.h"
#include "foundation/save/cKeyGenerator.h"
#include "foundation/save/cSettingsUtl.h"

using engine::crypto::Rijndael256Cbc;
using engine::crypto::RijndaelPadding;

AesCryptography::AesCryptography()
    : m_key(BuildKeyText(cSettingsUtl::GetIntList(kKeyTableSetting, Rijndael256Cbc::kKeySize))),
      m_iv(BuildKeyText(cSettingsUtl::GetIntList(kIvTableSetting, Rijndael256Cbc::kIvSize))) {}

std::string AesCryptography::BuildKeyText(const std::vector<int>& table) {
  auto divisors = cKeyGenerator::GetKey01();
  std::string text;
  text.reserve(table.size());
  // Draws one divisor per table value, so changing the order of either changes the text.
  for (int value : table) {
    divisors.MoveNext();  // never ends: the divisor list is checked to hold four values
    // Wide, so that INT_MIN / -1 cannot overflow.
    const int64_t quotient = static_cast<int64_t>(value) / divisors.Current();
    // Keeps the low byte of the quotient: 300 gives 44, a comma, while -1 gives 255 and so becomes
    // a question mark. Each value yields one character, so the text is as long as the table.
    const auto byte = static_cast<uint8_t>(static_cast<uint64_t>(quotient) & 0xFF);
    text.push_back(byte > 127 ? '?' : static_cast<char>(byte));
  }
  return text;
}

engine::crypto::Result<engine::crypto::Bytes> AesCryptography::Encrypt(engine::crypto::ByteView binData) const {
  return Rijndael256Cbc::Encrypt(engine::crypto::AsBytes(m_key), engine::crypto::AsBytes(m_iv), binData,
                                 RijndaelPadding::Zeros);
}

engine::crypto::Result<engine::crypto::Bytes> AesCryptography::Decrypt(engine::crypto::ByteView binData) const {
  return Rijndael256Cbc::Decrypt(engine::crypto::AsBytes(m_key), engine::crypto::AsBytes(m_iv), binData,
                                 RijndaelPadding::Zeros);
}
