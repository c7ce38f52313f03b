/*
 * Checks what RequestBasic gives every request: the API path, method, protocol number and token
 * flag fixed by its constructors, and the state that starts empty. Two small subclasses drive it,
 * one through the five-argument constructor and one through the two-argument constructor with its
 * defaults. A parameterised suite covers the mapping from protocol name to number on its own. The
 * last test pins the exact body text, since a subclass writes only its own listed fields.
 */
#include "server/records/RequestBasic.h"

#include "server/records/ApiResponses.h"
#include "server/records/ResponseType.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

struct EmptyRequest : RequestBasic {
  // The capital in "Post" matters: the method is kept as given, while the short constructor
  // supplies a lower-case "post".
  EmptyRequest() : RequestBasic("quest/list", {{200, ResponseTypeOf<ApiResponse200<void>>()}}, "Post", "aes", 1) {}
  std::int32_t _z0 = 0;
  std::string SerializeBody() const override { return WriteBody(*this); }
  void _ProcessResponse() override {}
};
ENGINE_JSON_FIELDS(EmptyRequest, _z0)

struct ShortRequest : RequestBasic {
  ShortRequest() : RequestBasic("gha/login/os", {}) {}
  std::string SerializeBody() const override { return "{}"; }
  void _ProcessResponse() override {}
};

struct ProtocolCase {
  const char* name;
  std::int32_t protocol;
};

class RequestBasicProtocol : public ::testing::TestWithParam<ProtocolCase> {};

TEST_P(RequestBasicProtocol, NameMapsExactlyAndCaseSensitively) {
  EXPECT_EQ(RequestBasic::ProtocolFromName(GetParam().name), GetParam().protocol) << GetParam().name;
}

// Only the exact lower-case names select 2 or 3. Another spelling falls back to 1 without an
// error, so "AES" yields 1, not 2.
INSTANTIATE_TEST_SUITE_P(Names, RequestBasicProtocol,
                         ::testing::Values(ProtocolCase{"aes", 2}, ProtocolCase{"rsa", 3}, ProtocolCase{"AES", 1},
                                           ProtocolCase{"Rsa", 1}, ProtocolCase{"", 1}, ProtocolCase{"plain", 1}));

TEST(RequestBasic, FullConstructorKeepsTheWireDescription) {
  EmptyRequest r;
  EXPECT_EQ(r.API(), "quest/list");
  EXPECT_EQ(r.Method(), "Post");
  EXPECT_EQ(r.CryptoProtocol(), 2);
  EXPECT_TRUE(r.IsRequiredAuthToken());
  EXPECT_TRUE(r.BasePath().empty());
  EXPECT_EQ(r.ResponseTypes().count(200), 1u);
  EXPECT_EQ(r.Response(), nullptr);
  EXPECT_EQ(r.HttpStatusCode(), 0);
  EXPECT_EQ(r.Timeout(), 0);
}

TEST(RequestBasic, ShortConstructorIsPostPlainWithoutToken) {
  ShortRequest r;
  EXPECT_EQ(r.Method(), "post");
  EXPECT_EQ(r.CryptoProtocol(), 1);
  EXPECT_FALSE(r.IsRequiredAuthToken());
}

TEST(RequestBasic, TokenFlagUsesOnlyTheLowestBit) {
  // The flag is a number, not a truth value: 2 is binary 10, so its lowest bit is clear and no
  // token is required, while 3 is binary 11 and requires one.
  struct FlagRequest : RequestBasic {
    explicit FlagRequest(std::int32_t flag) : RequestBasic("x", {}, "Post", "", flag) {}
    std::string SerializeBody() const override { return "{}"; }
    void _ProcessResponse() override {}
  };
  EXPECT_FALSE(FlagRequest(2).IsRequiredAuthToken());
  EXPECT_TRUE(FlagRequest(3).IsRequiredAuthToken());
}

TEST(RequestBasic, EmptyBodyIsExactlyTheZeroField) {
  EmptyRequest r;
  // Both setters change base state first, so the exact comparison would show either value leaking
  // into the body.
  r.SetTimeout(9);
  r.SetHttpStatusCode(200);
  EXPECT_EQ(r.SerializeBody(), R"({"_z0":0})");  // no base member is ever written
}

}  // namespace
}  // namespace pav::api
