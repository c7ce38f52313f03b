/*
 * Runs the AES envelope directly and through a host's router, without a socket, and feeds the RSA
 * opener bodies it has to refuse. Sealed answers are opened again with the static functions, so a
 * change to the wire format on one side shows up here. Nothing outlives a test: router and host
 * are locals of the one that needs them.
 */
#include "devserver/ApiHost.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace devserver {
namespace {

TEST(ApiHost, AesEnvelopeOpensWithItsPasswordOnly) {
  const std::string sealed = ApiHost::SealAes(R"({"a":1})", "pw");
  // The 7 bytes of JSON pad to one 16-byte AES block, so the envelope is 64 bytes long.
  EXPECT_EQ(sealed.size(), 32u + 16u + 16u);
  std::string error;
  EXPECT_EQ(ApiHost::OpenAes(sealed, "pw", &error), std::optional<std::string>(R"({"a":1})"));
  // No tag guards the envelope: a wrong key can pass the padding check (about 1 in 256), but
  // never gives the text back.
  EXPECT_NE(ApiHost::OpenAes(sealed, "other", &error), std::optional<std::string>(R"({"a":1})"));
  // Cut to 40 of its 64 bytes, the envelope must be refused, not opened in part.
  EXPECT_FALSE(ApiHost::OpenAes(sealed.substr(0, 40), "pw", &error).has_value());
  EXPECT_FALSE(ApiHost::OpenAes(sealed, "", &error).has_value());
}

// Sealed answers take keys prepared ahead: each opens with the password of its time only.
TEST(ApiHost, SealedAnswersOpenWithThePasswordInForce) {
  Router router;
  ApiHost host(router);
  // The host's default prefix turns "echo" into "/api/echo", and false lets the requests below go
  // without a token.
  host.Add("POST", "echo", false, [](const ApiCall& call) {
    ApiReply reply;
    reply.json = call.json;
    reply.seal = ApiSeal::Sealed;
    return reply;
  });
  auto ask = [&router](const std::string& password, const std::string& json) {
    Request request;
    request.method = "POST";
    request.path = "/api/echo";
    request.headers.Set("x-sl-protocol", "2");
    request.body = ApiHost::SealAes(json, password);
    auto handler = router.Find("POST", "/api/echo");
    return handler ? (*handler)(request) : Response{};
  };
  std::string error;
  // Each password comes twice in a row, so answers are sealed both right after a change and after
  // an earlier answer under the same password. The third round fails if a key made for "pw-one" is
  // still in use.
  for (const std::string password : {"pw-one", "pw-one", "pw-two", "pw-two"}) {
    host.SetAesPassword(password);
    const Response answer = ask(password, R"({"p":")" + password + R"("})");
    ASSERT_EQ(answer.status, 200) << answer.body;
    EXPECT_EQ(ApiHost::OpenAes(answer.body, password, &error), std::optional<std::string>(R"({"p":")" + password + R"("})"))
        << error;
    EXPECT_NE(ApiHost::OpenAes(answer.body, password == "pw-one" ? "pw-two" : "pw-one", &error),
              std::optional<std::string>(R"({"p":")" + password + R"("})"));
  }
}

TEST(ApiHost, MalformedRsaBodiesAreRefused) {
  std::string error;
  // Percent-decoded, these are an empty body, {} alone, {} with two lines of AAAA, and {} with
  // three line breaks.
  for (const char* body : {"", "%7b%7d", "%7b%7d%0aAAAA%0aAAAA", "%7b%7d%0a%0a%0a"}) {
    EXPECT_FALSE(ApiHost::OpenRsa(body, "secret", &error).has_value()) << body;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace devserver
