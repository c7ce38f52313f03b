/*
 * Tests the bundle coder and the generator of its key. The coder is run with a generator whose key
 * is simply 1 to 32, so that stream positions can be read off, and with the real generator for the
 * round trip. The generator is checked against a separate calculation of its steps and against
 * good and bad settings.
 */
#include "foundation/save/cLightCoder.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/crypto/Digest.h"
#include "engine/settings/Settings.h"
#include "engine/testing/World.h"
#include "foundation/save/cDefaultKeyGenerator.h"

namespace {

// Gives back a fixed key, so the stream positions can be checked.
class CountingGenerator final : public IGeneratable {
 public:
  // Ignores the word, so the key does not depend on what the key maker passes in.
  std::vector<std::uint8_t> generate(std::string_view) const override {
    std::vector<std::uint8_t> key(32);
    std::iota(key.begin(), key.end(), std::uint8_t{1});  // 1..32
    return key;
  }
};

cLightCoder CountingCoder() { return cLightCoder(cKeyMaker("word", std::make_shared<CountingGenerator>())); }

TEST(cLightCoderTest, DecodingTwiceGivesTheInputBack) {
  cLightCoder coder(cKeyMaker("Abcdefgh", std::make_shared<cDefaultKeyGenerator>(0x11, 0x22)));
  // 200 bytes span three full cycles of 64 and 8 bytes more, so the round trip also crosses the
  // points where the stream starts over.
  std::vector<std::uint8_t> data(200);
  std::iota(data.begin(), data.end(), std::uint8_t{7});
  const std::vector<std::uint8_t> original = data;
  coder.DecryptEx(data);
  // Without this check, a coder that changes nothing would pass the round trip.
  EXPECT_NE(data, original);
  coder.DecryptEx(data);
  EXPECT_EQ(data, original);
}

TEST(cLightCoderTest, TheStreamIsTheKeyThenTheKeyReversed) {
  // XOR with 0 yields the stream byte itself, so the array shows the stream after the call. 65
  // bytes are one cycle of 64 and the first byte of the next.
  std::vector<std::uint8_t> zeros(65, 0);
  CountingCoder().DecryptEx(zeros);
  EXPECT_EQ(zeros[0], 1);
  EXPECT_EQ(zeros[31], 32);
  EXPECT_EQ(zeros[32], 32);  // the reversed half starts with the last key byte
  EXPECT_EQ(zeros[63], 1);   // and ends with the first
  EXPECT_EQ(zeros[64], 1);   // byte 64 uses stream byte 0 again
}

TEST(cLightCoderTest, AnEmptyBodyComesBackUnchanged) {
  std::vector<std::uint8_t> empty;
  EXPECT_TRUE(CountingCoder().DecryptEx(empty).empty());
}

TEST(cDefaultKeyGeneratorTest, MasksHashAndReordersEvenThenOdd) {
  const std::uint8_t first = 0x5a, second = 0xc3;
  std::vector<std::uint8_t> masked;
  // Repeats the first mask and the hash by hand; the loop below then applies the second mask and
  // the reordering to compare each key byte.
  for (char c : std::string("Abcdefgh")) masked.push_back(static_cast<std::uint8_t>(c ^ first));
  const std::vector<std::uint8_t> digest = engine::crypto::Sha256(masked);
  const std::vector<std::uint8_t> key = cDefaultKeyGenerator(first, second).generate("Abcdefgh");
  ASSERT_EQ(key.size(), 32u);
  for (std::size_t i = 0; i < 16; ++i) {
    // For i = 1 this compares key byte 1 with digest byte 2, and the next line compares key byte
    // 17 with digest byte 3.
    EXPECT_EQ(key[i], digest[2 * i] ^ second) << i;
    EXPECT_EQ(key[16 + i], digest[2 * i + 1] ^ second) << i;
  }
}

TEST(cDefaultKeyGeneratorTest, KeyMaterialComesFromTheSecretSettings) {
  engine::testing::World world;
  engine::Settings::SetCurrent(
      engine::Settings::Parse(R"({"secrets": {"bundle": {"keyWord": "Abcdefgh", "firstMask": 1, "secondMask": 255}}})"));
  EXPECT_EQ(cDefaultKeyGenerator::KeyWordFromSettings(), "Abcdefgh");
  // The masks are private, so equal keys stand as the evidence that both were read and passed in
  // the right order.
  EXPECT_EQ(cDefaultKeyGenerator::FromSettings().generate("Abcdefgh"), cDefaultKeyGenerator(1, 255).generate("Abcdefgh"));

  // One fault each: a word of five characters, a first mask just above the byte range, and no
  // second mask.
  const std::vector<std::string> bad = {
      R"({"secrets": {"bundle": {"keyWord": "short", "firstMask": 1, "secondMask": 2}}})",
      R"({"secrets": {"bundle": {"keyWord": "Abcdefgh", "firstMask": 256, "secondMask": 2}}})",
      R"({"secrets": {"bundle": {"keyWord": "Abcdefgh", "firstMask": 1}}})",
  };
  for (const auto& text : bad) {
    engine::Settings::SetCurrent(engine::Settings::Parse(text));
    // Both calls share one block because the first text fails at the word, while the other two
    // have a good word and fail only at the masks.
    EXPECT_THROW(
        {
          cDefaultKeyGenerator::KeyWordFromSettings();
          cDefaultKeyGenerator::FromSettings();
        },
        engine::SettingsError)
        << text;
  }
}

}  // namespace
