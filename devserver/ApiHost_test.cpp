#include "devserver/ApiHost.h"

#include <gtest/gtest.h>

namespace devserver {
namespace {

TEST(ApiHost, AesEnvelopeOpensWithItsPasswordOnly) {
  const std::string sealed = ApiHost::SealAes(R"({"a":1})", "pw");
  EXPECT_EQ(sealed.size(), 32u + 16u + 16u);
  std::string error;
  EXPECT_EQ(ApiHost::OpenAes(sealed, "pw", &error), std::optional<std::string>(R"({"a":1})"));
  EXPECT_FALSE(ApiHost::OpenAes(sealed, "other", &error).has_value());
  EXPECT_FALSE(ApiHost::OpenAes(sealed.substr(0, 40), "pw", &error).has_value());
  EXPECT_FALSE(ApiHost::OpenAes(sealed, "", &error).has_value());
}

TEST(ApiHost, MalformedRsaBodiesAreRefused) {
  std::string error;
  for (const char* body : {"", "%7b%7d", "%7b%7d%0aAAAA%0aAAAA", "%7b%7d%0a%0a%0a"}) {
    EXPECT_FALSE(ApiHost::OpenRsa(body, "secret", &error).has_value()) << body;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace devserver
