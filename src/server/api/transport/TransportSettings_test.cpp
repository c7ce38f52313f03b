#include "server/api/transport/TransportSettings.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

TEST(TransportSettings, ReadsTheAddressAndSecretAndGivesTheTokenOrigin) {
  auto s = TransportSettings::FromSettings(engine::Settings::Parse(
      R"({"server":{"apiBaseUrl":"https://game.example.com","secrets":{"rsaSigningSecret":"abcdefghij123456789"}}})"));
  EXPECT_EQ(s.signingSecret->Restore().Value(), "abcdefghij123456789");
  EXPECT_EQ(s.TokenOrigin(), "https://game.example.com:443");
  s.apiBaseUrl = "http://game.example.com";  // plain http off loopback is refused: no token host
  EXPECT_EQ(s.TokenOrigin(), "");
}

TEST(TransportSettings, BadSigningSecretIsRefusedWithoutItsValue) {
  for (const char* secret : {"short-secret", "abcdefghij1234567890", "abcdefghij 23456789"}) {
    const std::string text =
        std::string(R"({"server":{"apiBaseUrl":"https://h","secrets":{"rsaSigningSecret":")") + secret + "\"}}}";
    try {
      TransportSettings::FromSettings(engine::Settings::Parse(text));
      ADD_FAILURE() << secret;
    } catch (const engine::SettingsError& e) {
      EXPECT_EQ(std::string(e.what()).find(secret), std::string::npos);
    }
  }
  EXPECT_THROW(TransportSettings::FromSettings(engine::Settings::Parse(R"({"server":{}})")), engine::SettingsError);
}

}  // namespace
}  // namespace pav::api
