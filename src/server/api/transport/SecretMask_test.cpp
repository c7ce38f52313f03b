#include "server/api/transport/SecretMask.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "server/records/AnswerLimits.h"

namespace pav::api {
namespace {

TEST(SecretMask, JsonBodiesLoseEverySecretValueAtAnyDepth) {
  const std::string masked = SecretMask::MaskJsonText(
      R"({"psw":"p1","user":{"Password":"p2","access_token":"t1","list":[{"token":"t2"}]},"kdfp":"k","receipt":{"x":1},"signature":"s","quest_id":5})");
  for (const char* secret : {"p1", "p2", "t1", "t2", "\"k\"", "\"x\"", "\"s\""}) {
    EXPECT_EQ(masked.find(secret), std::string::npos) << secret << " in " << masked;
  }
  EXPECT_NE(masked.find(R"("quest_id":5)"), std::string::npos);
  EXPECT_EQ(SecretMask::MaskJsonText(R"({"psw":"unclosed)"), "(not JSON, 16 bytes)");
}

TEST(SecretMask, FreeTextFormsAreMasked) {
  struct Case {
    const char* text;
    const char* secret;
  };
  for (const Case& c : {Case{R"(body {"token" : "abc123"} end)", "abc123"}, Case{"x-sl-token: Zq9Mix", "Zq9Mix"},
                        Case{"https://h/p?psw=hunter2&x=1", "hunter2"}, Case{R"({"Signature":12345})", "12345"},
                        Case{"receipt=RCPT-77", "RCPT-77"}}) {
    const std::string masked = SecretMask::MaskText(c.text);
    EXPECT_EQ(masked.find(c.secret), std::string::npos) << masked;
    EXPECT_NE(masked.find("***"), std::string::npos) << masked;
  }
  EXPECT_EQ(SecretMask::MaskText("tokens are fine; passwordless"), "tokens are fine; passwordless");
}

TEST(SecretMask, LongValuesAndTextsAreCutToTheLoggingLimits) {
  const std::string huge(20000, 'v');
  const std::string body = SecretMask::MaskJsonText(R"({"sequence_token":")" + huge + R"(","n":1})");
  EXPECT_LT(body.size(), AnswerLimits::kMaxLoggedValueBytes + 64) << "a 20 KB value is not logged whole";
  EXPECT_NE(body.find("...(20000 bytes)"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("n":1)"), std::string::npos);

  const std::string text = SecretMask::MaskText("failed: " + huge);
  EXPECT_LE(text.size(), AnswerLimits::kMaxLoggedTextBytes + 32);
  EXPECT_NE(text.find("(20008 bytes)"), std::string::npos);
}

TEST(AnswerLimits, CutsOnCharacterBoundariesAndChecksOnlyKeptFields) {
  // "あ" is three bytes: a cut at 4 bytes keeps one whole character, never half of the second.
  EXPECT_EQ(AnswerLimits::ForLog("あいう", 4), "あ...(9 bytes)");
  EXPECT_EQ(AnswerLimits::ForLog("short", 4096), "short");

  const std::string longToken(AnswerLimits::kMaxTokenBytes + 1, 'x');
  const std::string longPassword(AnswerLimits::kMaxPasswordBytes + 1, 'x');
  struct Case {
    engine::json::Json tree;
    bool refused;
  };
  const std::vector<Case> cases = {
      {{{"data", {{"sequence_token", longToken}}}}, true},
      {{{"data", {{"items", {{{"token", longToken}}}}}}}, true},
      {{{"data", {{"kdfp", longPassword}}}}, true},
      {{{"data", {{"access_token", std::string(AnswerLimits::kMaxTokenBytes, 'x')}}}}, false},
      {{{"data", {{"comment", longToken}}}}, false},  // not kept or echoed
  };
  for (const auto& c : cases) {
    const std::string error = AnswerLimits::CheckFields(c.tree);
    EXPECT_EQ(!error.empty(), c.refused) << c.tree.dump().substr(0, 80);
    EXPECT_EQ(error.find("xxxx"), std::string::npos) << "never the value";
  }
}

TEST(SecretMask, PlayersTextsAreToldByTheirLengthOnly) {
  const std::string masked = SecretMask::MaskJsonText(
      R"({"key":"player.name","text":"りん","profile":{"Name":"Rin","bio":"hi there","comment":null},"num":3})");
  EXPECT_EQ(masked, R"x({"key":"player.name","text":"(2 characters)","profile":{"Name":"(3 characters)",)x"
                    R"x("bio":"(8 characters)","comment":null},"num":3})x");
  // In free text the quoted form is masked like a secret; a bare word stays.
  EXPECT_EQ(SecretMask::MaskText(R"x(failed: {"nickname": "Rin"})x"), R"x(failed: {"nickname": "***"})x");
  EXPECT_EQ(SecretMask::MaskText("name resolution failed"), "name resolution failed");
}

}  // namespace
}  // namespace pav::api
