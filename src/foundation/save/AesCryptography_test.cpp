/*
 * Checks the save cipher against settings made up for the test. Two tables are worked backwards
 * from known texts, so the key and vector that the cipher builds can be compared with those texts.
 * The fixture installs the settings before a test body runs, because the cipher's constructor
 * reads them, and resets the statics afterwards.
 */
#include "foundation/save/AesCryptography.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/crypto/Rijndael256Cbc.h"
#include "engine/json/Json.h"
#include "engine/settings/Settings.h"

namespace {

// Divisor stream of {2, 3, 4, 5}: 2 3 4 5 5 4 3 2, repeated.
const int kStream[8] = {2, 3, 4, 5, 5, 4, 3, 2};

// Inverse of the key build: '0' (48) at place 0 becomes 48 * 2 + 1 = 97, and 97 / 2 gives 48
// again. Adding d - 1, the largest possible remainder, makes the test depend on a truncating
// division.
std::vector<int> TableFor(const std::string& text) {
  std::vector<int> table;
  for (size_t i = 0; i < text.size(); ++i) {
    const int d = kStream[i % 8];
    table.push_back(static_cast<unsigned char>(text[i]) * d + (d - 1));  // the remainder is dropped
  }
  return table;
}

class AesCryptographyTest : public ::testing::Test {
 protected:
  const std::string kKey = "0123456789abcdefghijklmnopqrstuv";
  const std::string kIv = "ZYXWVUTSRQPONMLKJIHGFEDCBA!#$%&*";

  void SetUp() override {
    engine::Settings::SetCurrent(engine::Settings(nlohmann::json{
        {"secrets", {{"save", {{"keyTable", TableFor(kKey)}, {"ivTable", TableFor(kIv)}, {"divisors", {2, 3, 4, 5}}}}}}}));
  }
  void TearDown() override { engine::ResetAllStatics(); }
};

// The second table gives the quotients 321, 200 and 4, and its three values give a text of three
// characters: the length follows the table.
TEST_F(AesCryptographyTest, KeyTextTakesTheLowByteOfEachQuotient) {
  EXPECT_EQ(AesCryptography::BuildKeyText(TableFor(kKey)), kKey);
  // 321 = 256 + 65: only the low 8 bits count; 200 is not ASCII and becomes '?'.
  EXPECT_EQ(AesCryptography::BuildKeyText({321 * 2, 200 * 3, 4 * 4}), std::string("A?\x04"));
}

TEST_F(AesCryptographyTest, CipherUsesTheBuiltKeyAndVector) {
  const AesCryptography crypto;
  const engine::crypto::Bytes plain = {1, 2, 3};
  const auto cipher = crypto.Encrypt(plain);
  ASSERT_TRUE(cipher.IsOk());
  EXPECT_EQ(cipher.Value().size(), 32u);
  // Enciphering directly with the two known texts must give the same bytes, so a wrong character
  // in either text, or the two exchanged, would show here.
  const auto expected = engine::crypto::Rijndael256Cbc::Encrypt(engine::crypto::AsBytes(kKey), engine::crypto::AsBytes(kIv),
                                                                plain, engine::crypto::RijndaelPadding::Zeros);
  ASSERT_TRUE(expected.IsOk());
  EXPECT_EQ(cipher.Value(), expected.Value());

  const auto back = crypto.Decrypt(cipher.Value());
  ASSERT_TRUE(back.IsOk());
  engine::crypto::Bytes padded = plain;
  padded.resize(32, 0);
  EXPECT_EQ(back.Value(), padded);
  EXPECT_FALSE(crypto.Decrypt(engine::crypto::Bytes(10, 0)).IsOk());
}

TEST_F(AesCryptographyTest, MissingTablesAreASettingsError) {
  // Replaces the settings from SetUp but keeps good divisors, so it is the absent tables that make
  // the constructor throw.
  engine::Settings::SetCurrent(engine::Settings(nlohmann::json{{"secrets", {{"save", {{"divisors", {2, 3, 4, 5}}}}}}}));
  EXPECT_THROW(AesCryptography(), engine::SettingsError);
}

}  // namespace
