#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/Result.h"
#include "foundation/settings/ClientSettings.h"

// The local save files' cipher: Rijndael with a 256-bit block and key, CBC, zero padding. The
// key and vector are 32-character texts built at construction from two secret tables of 32
// ints, each character the low 8 bits of a table value divided by the next divisor of a fresh
// cKeyGenerator stream (a byte above 127 becomes '?').
class AesCryptography {
 public:
  static constexpr std::string_view kKeyTableSetting = ClientSettings::SaveKeyTable;
  static constexpr std::string_view kIvTableSetting = ClientSettings::SaveIvTable;

  // Throws engine::SettingsError when a table or the divisors are missing or malformed.
  AesCryptography();

  engine::crypto::Result<engine::crypto::Bytes> Encrypt(engine::crypto::ByteView binData) const;
  // Keeps the zero padding; fails on data that is not whole blocks.
  engine::crypto::Result<engine::crypto::Bytes> Decrypt(engine::crypto::ByteView binData) const;

  // One key text from its table, with a fresh divisor stream.
  static std::string BuildKeyText(const std::vector<int>& table);

 private:
  std::string m_key;
  std::string m_iv;
};
