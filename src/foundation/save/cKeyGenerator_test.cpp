/*
 * Checks the divisor stream and its errors by installing small settings and calling GetKey01. Each
 * call reads the current settings, so a test can swap the divisors between calls.
 */
#include "foundation/save/cKeyGenerator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/json/Json.h"
#include "engine/settings/Settings.h"

namespace {

class cKeyGeneratorTest : public ::testing::Test {
 protected:
  // The settings are shared state; without the reset, the divisors of one test would still be set
  // in the next.
  void TearDown() override { engine::ResetAllStatics(); }
  static void UseDivisors(const nlohmann::json& divisors) {
    engine::Settings::SetCurrent(engine::Settings(nlohmann::json{{"secrets", {{"save", {{"divisors", divisors}}}}}}));
  }
};

TEST_F(cKeyGeneratorTest, StreamsTheConfiguredDivisorsBackAndForth) {
  UseDivisors({3, 5, 7, 11});
  auto stream = cKeyGenerator::GetKey01();
  std::vector<int> got;
  // The stream does not end by itself, so the counter stops the loop: ten values are one cycle of
  // eight and the first two of the next.
  for (int i = 0; i < 10 && stream.MoveNext(); ++i) got.push_back(stream.Current());
  EXPECT_EQ(got, (std::vector<int>{3, 5, 7, 11, 11, 7, 5, 3, 3, 5}));
}

TEST_F(cKeyGeneratorTest, RejectsMissingShortOrZeroDivisors) {
  // No divisors have been installed yet at this point, so this is the missing case.
  EXPECT_THROW(cKeyGenerator::GetKey01(), engine::SettingsError);
  UseDivisors({3, 5, 7});
  EXPECT_THROW(cKeyGenerator::GetKey01(), engine::SettingsError);
  UseDivisors({3, 0, 7, 9});
  EXPECT_THROW(cKeyGenerator::GetKey01(), engine::SettingsError);
  UseDivisors({3, "5", 7, 9});
  EXPECT_THROW(cKeyGenerator::GetKey01(), engine::SettingsError);
}

TEST_F(cKeyGeneratorTest, ErrorsDoNotCarryTheValues) {
  // The 0 forces the error, and the long numbers beside it are easy to find should the message
  // quote the list.
  UseDivisors({1234567, 0, 7654321, 9});
  try {
    (void)cKeyGenerator::GetKey01();
    FAIL();
  } catch (const engine::SettingsError& e) {
    const std::string message = e.what();
    EXPECT_EQ(message.find("1234567"), std::string::npos);
    EXPECT_NE(message.find("divisors"), std::string::npos);
  }
}

}  // namespace
