#include "server/api/transport/PavServerRequestService.h"
#include "server/records/AnswerLimits.h"

#include "engine/core/Debug.h"
#include "engine/crypto/Base64.h"
#include "engine/testing/World.h"
#include "engine/text/PercentEncoding.h"
#include "server/api/crypto/AesCrypt.h"
#include "server/api/crypto/RsaCrypt.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/transport/ApiTestSupport.h"
#include "server/api/transport/Configuration.h"
#include "server/api/transport/LogEvent.h"
#include "server/api/transport/RefusalAnswer.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

using testing::FakeHttpSender;
using testing::ProbeRequest;
using testing::ProbeResponse200;
using testing::ProbeResponse422;

constexpr const char* kBase = "https://game.example.com/api/";
constexpr const char* kPassword = "local-aes-password";
constexpr const char* kOk = R"({"status":{"code":0,"message":"ok"},"timesync":1700000000,"data":{"score":7,"label":"L"}})";

struct AbRequest : RequestBasic {
  AbRequest() : RequestBasic("auth/handshake", {{200, ResponseTypeOf<ProbeResponse200>()}}, "Post", "rsa", 0) {}
  std::string a = "b c";
  std::string SerializeBody() const override { return WriteBody(*this); }
  void _ProcessResponse() override {}
};
ENGINE_JSON_FIELDS(AbRequest, a)

class ServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TransportSettings settings;
    settings.apiBaseUrl = "https://game.example.com";
    settings.signingSecret = std::make_shared<SecretString>("test-sign-K3y9xQ2wZ");
    bus_ = std::make_shared<engine::di::MessageBus>();
    logSub_ = bus_->Subscribe<LogEvent>([this](const LogEvent& e) { events_.push_back(e); });
    service_ = std::make_unique<PavServerRequestService>(sender_, settings, bus_);
    service_->SetBasePath(kBase);
    Configuration::SetPassword(std::make_shared<SecretString>(kPassword));
  }
  std::shared_ptr<ProbeRequest> Probe(const char* protocol = "aes", int tokenFlag = 1) {
    return std::make_shared<ProbeRequest>(protocol, tokenFlag, 1001, "secret-psw");
  }

  // Calls and answers; result of the call.
  ApiCallResult Call(const std::shared_ptr<ProbeRequest>& request, engine::net::HttpResult answer) {
    std::optional<ApiCallResult> result;
    service_->CallApi(request, {}, [&](const ApiCallResult& r) { result = r; });
    EXPECT_FALSE(result.has_value());
    sender_->Answer(std::move(answer));
    EXPECT_TRUE(result.has_value());
    return result.value_or(ApiCallResult{ApiCallStatus::Failed, ApiCallException("no result")});
  }

  static std::string Seal(const std::string& json, const char* password = kPassword) {
    AesCrypt aes(std::make_shared<SecretString>(password), 256, 32, 10000);
    return engine::crypto::ToString(aes.Encrypt(json).Value());
  }

  engine::testing::World world_;
  std::shared_ptr<FakeHttpSender> sender_ = std::make_shared<FakeHttpSender>();
  std::shared_ptr<engine::di::MessageBus> bus_;
  engine::di::Subscription logSub_;
  std::vector<LogEvent> events_;
  std::unique_ptr<PavServerRequestService> service_;
};

TEST(MakeRequestUrl, JoinsWithOneSlashAndTurnsBackslashes) {
  struct Case {
    const char* base;
    const char* api;
    const char* url;
  };
  for (const Case& c : {Case{"https://h/api/", "quest/start", "https://h/api/quest/start"},
                        Case{"https://h/api///", "quest/start", "https://h/api/quest/start"},
                        Case{"https://h/api", "quest/start", "https://h/api/quest/start"},
                        Case{"https://h\\api/", "quest\\start", "https://h/api/quest/start"},
                        Case{"https://h/api/", "/other/path", "/other/path"}}) {
    EXPECT_EQ(PavServerRequestService::MakeRequestUrl(c.base, c.api), c.url) << c.base << " + " << c.api;
  }
}

TEST(JoinErrors, NumbersEachErrorFromOne) {
  EXPECT_EQ(PavServerRequestService::JoinErrors({"first", "second"}), "Error-1: first\n\n\nError-2: second\n\n\n");
}

TEST_F(ServiceTest, WithoutAnyBasePathNothingIsSent) {
  service_->SetBasePath("");
  std::optional<ApiCallResult> result;
  service_->CallApi(std::make_shared<ProbeRequest>("aes", 1, 1, ""), {}, [&](const ApiCallResult& r) { result = r; });
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->status, ApiCallStatus::Failed);
  EXPECT_STREQ(result->error.what(), "ベースパスが設定されていません。 API = probe/run");
  EXPECT_TRUE(sender_->sent.empty());
}

TEST_F(ServiceTest, PlainCallSendsJsonWithHeadersAndReadsThe200Record) {
  Configuration::ApiKeyExtra()["x-sl-token"] = "Tok-MixedCase";
  auto request = Probe("", 0);
  std::vector<std::shared_ptr<IResponsePva>> published;
  auto sub = bus_->Subscribe<ApiResponseEvent>([&](const ApiResponseEvent& e) { published.push_back(e.response); });
  auto result = Call(request, FakeHttpSender::Reply(200, kOk));
  ASSERT_TRUE(result.Succeeded()) << result.error.what();

  const auto& sent = sender_->sent.at(0);
  EXPECT_EQ(sent.url, "https://game.example.com/api/probe/run");
  EXPECT_EQ(sent.method, engine::net::HttpMethod::Post);
  EXPECT_EQ(engine::crypto::ToString(sent.body), R"({"quest_id":1001,"psw":"secret-psw"})");
  EXPECT_EQ(sent.headers.Get("x-sl-token"), "Tok-MixedCase");
  EXPECT_EQ(sent.headers.Get("content-type"), "application/json");
  EXPECT_EQ(sent.headers.Get("accept"), "application/json");
  EXPECT_FALSE(sent.headers.Contains("x-sl-protocol"));
  EXPECT_EQ(sent.EffectiveTimeout(), std::chrono::seconds(5));  // no timeout given: 5 s

  auto response = std::dynamic_pointer_cast<ProbeResponse200>(request->Response());
  ASSERT_NE(response, nullptr);
  EXPECT_EQ(response->data->score, 7);
  EXPECT_EQ(request->HttpStatusCode(), 200);
  EXPECT_EQ(request->processed, 1);
  ASSERT_EQ(published.size(), 1u);
  EXPECT_EQ(published[0], request->Response());
}

TEST_F(ServiceTest, RequestLogLineMasksCredentials) {
  Call(Probe(), FakeHttpSender::Reply(200, Seal(kOk), {{"x-sl-protocol", "2"}}));
  std::string line;
  for (const auto& entry : engine::Debug::Captured()) {
    if (entry.message.rfind("--- Start Http Request. Url: ", 0) == 0) line = entry.message;
  }
  EXPECT_EQ(line,
            R"(--- Start Http Request. Url: https://game.example.com/api/probe/run Payload: {"quest_id":1001,"psw":"***"})");
}

TEST_F(ServiceTest, RecordTimeoutReachesTheRequest) {
  auto request = Probe();
  request->SetTimeout(12);
  Call(request, FakeHttpSender::Reply(200, Seal(kOk), {{"x-sl-protocol", "2"}}));
  EXPECT_EQ(sender_->sent.at(0).EffectiveTimeout(), std::chrono::seconds(12));
}

TEST_F(ServiceTest, AesRequestIsSealedWithItsHeaders) {
  Call(Probe(), FakeHttpSender::Reply(200, Seal(kOk), {{"x-sl-protocol", "2"}}));
  const auto& sent = sender_->sent.at(0);
  EXPECT_EQ(sent.headers.Get("x-sl-protocol"), "2");
  EXPECT_EQ(sent.headers.Get("content-type"), "application/octet-stream");
  EXPECT_EQ(sent.headers.Get("accept"), "application/octet-stream");
  EXPECT_EQ(sent.headers.Get("cache-control"), "no-store");
  AesCrypt aes(std::make_shared<SecretString>(kPassword), 256, 32, 10000);
  auto plain = aes.Decrypt(sent.body);
  ASSERT_TRUE(plain) << plain.Error();
  EXPECT_EQ(engine::crypto::ToString(plain.Value()), R"({"quest_id":1001,"psw":"secret-psw"})");
}

struct ProtocolHeaderCase {
  const char* name;  // empty: no header
  const char* value;
  bool sealed;
};

class ServiceAnswerProtocol : public ServiceTest, public ::testing::WithParamInterface<ProtocolHeaderCase> {};

TEST_P(ServiceAnswerProtocol, AnswerIsOpenedOnlyWhenItsHeaderSaysAboveOne) {
  const auto& c = GetParam();
  engine::net::HttpHeaders headers{{"Content-Length", "1"}};
  if (*c.name) headers.Add(c.name, c.value);
  auto request = Probe();
  auto result = Call(request, FakeHttpSender::Reply(200, c.sealed ? Seal(kOk) : kOk, headers));
  ASSERT_TRUE(result.Succeeded()) << result.error.what();
  ASSERT_NE(std::dynamic_pointer_cast<ProbeResponse200>(request->Response()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Headers, ServiceAnswerProtocol,
                         ::testing::Values(ProtocolHeaderCase{"x-sl-protocol", "2", true},
                                           ProtocolHeaderCase{"X-SL-PROTOCOL", "2", true},
                                           ProtocolHeaderCase{"x-sl-protocol", "1", false},
                                           ProtocolHeaderCase{"", "", false}));

TEST_F(ServiceTest, AnswerSealedWithAForeignPasswordIsADecodeErrorWithoutResponse) {
  auto request = Probe();
  auto result = Call(request, FakeHttpSender::Reply(200, Seal(kOk, "someone-else"), {{"x-sl-protocol", "2"}}));
  EXPECT_EQ(result.status, ApiCallStatus::Failed);
  EXPECT_NE(std::string(result.error.what()).find("のレスポンスペイロードのデシリアライズに失敗しました。"),
            std::string::npos);
  EXPECT_EQ(request->Response(), nullptr);
  EXPECT_EQ(request->HttpStatusCode(), 200);
}

TEST_F(ServiceTest, ProtocolHeaderThatIsNotANumberIsADecodeError) {
  auto request = Probe();
  auto result = Call(request, FakeHttpSender::Reply(200, kOk, {{"x-sl-protocol", "two"}}));
  EXPECT_EQ(result.status, ApiCallStatus::Failed);
  EXPECT_EQ(request->Response(), nullptr);
}

TEST_F(ServiceTest, AesWithoutPasswordFailsBeforeSending) {
  Configuration::SetPassword(nullptr);
  std::optional<ApiCallResult> result;
  service_->CallApi(Probe(), {}, [&](const ApiCallResult& r) { result = r; });
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->status, ApiCallStatus::Failed);
  EXPECT_NE(std::string(result->error.what()).find("へのリクエストで1つ以上のエラーが発生しました"), std::string::npos);
  EXPECT_TRUE(sender_->sent.empty());
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_[0].Type, LogEventType::Exception);
}

TEST_F(ServiceTest, UnmappedStatusesFail) {
  for (int status : {201, 204}) {
    auto request = Probe();
    auto result = Call(request, FakeHttpSender::Reply(status, ""));
    EXPECT_EQ(result.status, ApiCallStatus::Failed);
    const std::string message = result.error.what();
    EXPECT_NE(message.find("Error-1: 未定義のレスポンスコードを受信しました。Code = " + std::to_string(status) + "\n"),
              std::string::npos)
        << message;
    EXPECT_EQ(request->HttpStatusCode(), status);
    EXPECT_EQ(request->Response(), nullptr);
  }
}

TEST_F(ServiceTest, A422IsDecodedAndStillFails) {
  auto request = Probe("", 0);
  auto result = Call(
      request, FakeHttpSender::Reply(422, R"({"status":{"code":422,"message":"no"},"data":{"rejected_reason":"stamina"}})"));
  EXPECT_EQ(result.status, ApiCallStatus::Failed);
  EXPECT_EQ(request->HttpStatusCode(), 422);
  auto response = std::dynamic_pointer_cast<ProbeResponse422>(request->Response());
  ASSERT_NE(response, nullptr);
  EXPECT_EQ(response->data->rejected_reason, "stamina");
  EXPECT_EQ(response->SyncData(), nullptr);
  EXPECT_EQ(request->processed, 0);
}

// A request that reads a 422 as its answer (and nothing else of 400 or above).
struct ProbeTaking422 : ProbeRequest, IReadsRefusalAsAnswer {
  ProbeTaking422() : ProbeRequest("", 0, 1001, "secret-psw") {}
  bool IsAnswerStatus(std::int64_t status) const override { return status == 422; }
};

TEST_F(ServiceTest, AStatusTheRequestTakesAsItsAnswerEndsAsASuccessOnlyWhenItsBodyReads) {
  engine::Debug::SetCapture(true);
  engine::Debug::ClearCaptured();
  auto request = std::make_shared<ProbeTaking422>();
  auto result = Call(
      request, FakeHttpSender::Reply(422, R"({"status":{"code":422,"message":"no"},"data":{"rejected_reason":"stamina"}})"));
  EXPECT_EQ(result.status, ApiCallStatus::Completed);
  EXPECT_EQ(request->HttpStatusCode(), 422);
  auto response = std::dynamic_pointer_cast<ProbeResponse422>(request->Response());
  ASSERT_NE(response, nullptr);
  EXPECT_EQ(response->data->rejected_reason, "stamina");
  EXPECT_EQ(request->processed, 1);
  for (const auto& entry : engine::Debug::Captured()) EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
  // A body that does not read, or another status, is still a failure.
  EXPECT_EQ(Call(std::make_shared<ProbeTaking422>(), FakeHttpSender::Reply(422, R"({"status":)")).status,
            ApiCallStatus::Failed);
  EXPECT_EQ(Call(std::make_shared<ProbeTaking422>(), FakeHttpSender::Reply(400, R"({"status":{"code":1}})")).status,
            ApiCallStatus::Failed);
  engine::Debug::SetCapture(false);
}

TEST_F(ServiceTest, TwoFailuresOfOneCallJoinInOrder) {
  auto request = Probe("", 0);
  auto result = Call(request, FakeHttpSender::Reply(422, R"({"password":"hunter2")"));
  const std::string message = result.error.what();
  const auto first = message.find("Error-1: ");
  const auto second = message.find("Error-2: ");
  ASSERT_NE(first, std::string::npos) << message;
  ASSERT_NE(second, std::string::npos) << message;
  EXPECT_LT(first, second);
  EXPECT_NE(message.find("HTTP 422", first), std::string::npos);
  EXPECT_NE(message.find("のレスポンスペイロードのデシリアライズに失敗しました。", second), std::string::npos);
  EXPECT_EQ(message.find("hunter2"), std::string::npos);  // the body never reaches an error text
  EXPECT_EQ(message.rfind("https://game.example.com/api/probe/run へのリクエストで1つ以上のエラーが発生しました\n\n", 0),
            0u);
}

TEST_F(ServiceTest, RefreshTokenIsTakenOnlyWithTheTokenFlagAndKeepsItsCase) {
  auto refresh = [](const char* value) { return FakeHttpSender::Reply(200, kOk, {{"X-SL-RefreshToken", value}}); };
  Configuration::ApiKeyExtra()["x-sl-token"] = "old";
  Call(Probe("", 0), refresh("IgnoredToken"));
  EXPECT_EQ(Configuration::ApiKeyExtra()["x-sl-token"], "old");
  Call(Probe("", 1), refresh("NewToken-AbC"));
  EXPECT_EQ(Configuration::ApiKeyExtra()["x-sl-token"], "NewToken-AbC");
  Call(Probe("", 0), FakeHttpSender::Reply(200, kOk));
  EXPECT_EQ(sender_->sent.back().headers.Get("x-sl-token"), "NewToken-AbC");
}

TEST_F(ServiceTest, WellFormedAnswersWithForbiddenContentAreDecodeErrors) {
  const std::string longToken(AnswerLimits::kMaxTokenBytes + 1, 'z');
  struct Case {
    std::string body;
    const char* why;
  };
  const std::vector<Case> cases = {
      {R"({"status":{"code":0,"message":""},"data":{"score":7,"score":9,"label":"x"}})", "duplicate key \"score\""},
      {R"({"status":{"code":0,"message":""},"status":{"code":1,"message":""},"data":{"score":7}})",
       "duplicate key \"status\""},
      {R"({"status":{"code":0,"message":""},"data":{"score":7,"sequence_token":")" + longToken + "\"}}",
       "\"sequence_token\" holds 4097 bytes"},
  };
  for (const auto& c : cases) {
    auto request = Probe("", 0);
    const auto result = Call(request, FakeHttpSender::Reply(200, c.body));
    EXPECT_FALSE(result.Succeeded()) << c.why;
    const std::string what = result.error.what();
    EXPECT_NE(what.find("デシリアライズに失敗しました"), std::string::npos) << what;
    EXPECT_NE(what.find(c.why), std::string::npos) << what;
    EXPECT_EQ(what.find("zzzz"), std::string::npos) << "the value is not quoted";
    EXPECT_EQ(request->Response(), nullptr);
    EXPECT_EQ(request->processed, 0);
  }
}

TEST_F(ServiceTest, AnOversizedRefreshTokenFailsTheCallAndIsNotKept) {
  Configuration::ApiKeyExtra()["x-sl-token"] = "old";
  const std::string huge(AnswerLimits::kMaxTokenBytes + 1, 'r');
  const auto result = Call(Probe("", 1), FakeHttpSender::Reply(200, kOk, {{"X-SL-RefreshToken", huge}}));
  EXPECT_FALSE(result.Succeeded());
  EXPECT_NE(std::string(result.error.what()).find("the refresh token is refused"), std::string::npos);
  EXPECT_EQ(Configuration::ApiKeyExtra()["x-sl-token"], "old");
  EXPECT_EQ(sender_->sent.back().maxBodyBytes.value_or(0), AnswerLimits::kMaxAnswerBytes)
      << "the body cap reaches the HTTP layer";
}

TEST_F(ServiceTest, TokenGoesOnlyToTheConfiguredHost) {
  Configuration::ApiKeyExtra()["x-sl-token"] = "tok";
  service_->SetBasePath("https://elsewhere.example.net/api/");
  auto request = Probe("", 1);
  Call(request, FakeHttpSender::Reply(200, kOk, {{"x-sl-refreshtoken", "planted"}}));
  EXPECT_FALSE(sender_->sent.at(0).headers.Contains("x-sl-token"));
  EXPECT_EQ(Configuration::ApiKeyExtra()["x-sl-token"], "tok");  // a foreign host cannot plant one
}

TEST_F(ServiceTest, CancelledBeforeTheCallSendsNothingAndSaysCancelled) {
  engine::CancellationTokenSource source;
  source.Cancel();
  auto request = Probe();
  std::optional<ApiCallResult> result;
  service_->CallApi(request, source.Token(), [&](const ApiCallResult& r) { result = r; });
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->status, ApiCallStatus::Cancelled);
  EXPECT_TRUE(sender_->sent.empty());
  EXPECT_EQ(request->HttpStatusCode(), 0);
}

TEST_F(ServiceTest, CancelledWhileWaitingNeverReachesSuccess) {
  engine::CancellationTokenSource source;
  auto request = Probe("", 0);
  std::optional<ApiCallResult> result;
  service_->CallApi(request, source.Token(), [&](const ApiCallResult& r) { result = r; });
  source.Cancel();
  sender_->Answer(FakeHttpSender::Reply(200, kOk));
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->status, ApiCallStatus::Cancelled);
  EXPECT_EQ(request->Response(), nullptr);
  EXPECT_EQ(request->processed, 0);
}

TEST_F(ServiceTest, NoAnswerFailsAndKeepsStatusZero) {
  for (auto kind : {engine::net::HttpResultKind::Timeout, engine::net::HttpResultKind::ConnectionError}) {
    auto request = Probe("", 0);
    engine::net::HttpResult none;
    none.kind = kind;
    none.error = "gone";
    auto result = Call(request, none);
    EXPECT_EQ(result.status, ApiCallStatus::Failed);
    EXPECT_EQ(request->HttpStatusCode(), 0);
    EXPECT_EQ(request->Response(), nullptr);
  }
}

TEST_F(ServiceTest, RsaRequestCarriesEscapedJsonSignedNonceAndKey) {
  auto request = std::make_shared<AbRequest>();
  std::optional<ApiCallResult> result;
  service_->CallApi(request, {}, [&](const ApiCallResult& r) { result = r; });
  const auto& sent = sender_->sent.at(0);
  EXPECT_EQ(sent.headers.Get("x-sl-protocol"), "3");
  EXPECT_EQ(sent.headers.Get("content-type"), "text/plain; charset=UTF-8");
  EXPECT_EQ(sent.headers.Get("accept"), "text/plain");
  EXPECT_EQ(sent.headers.Get("cache-control"), "no-store");
  const std::string wire = engine::crypto::ToString(sent.body);
  EXPECT_EQ(wire.rfind("%257b%2522a%2522%253a%2522b%2bc%2522%257d%0a", 0), 0u) << wire;
  EXPECT_EQ(wire.find_first_of(" \n+/="), std::string::npos);

  const std::string body = engine::text::PercentDecode(wire).bytes;
  const auto nl1 = body.find('\n');
  const auto nl2 = body.find('\n', nl1 + 1);
  ASSERT_NE(nl2, std::string::npos);
  EXPECT_EQ(body.substr(0, nl1), "%7b%22a%22%3a%22b+c%22%7d");
  EXPECT_EQ(engine::crypto::Base64Decode(body.substr(nl1 + 1, nl2 - nl1 - 1)).Value().size(), 156u);
  EXPECT_EQ(engine::crypto::Base64Decode(body.substr(nl2 + 1)).Value().size(), 135u);

  // The answer comes back in blocks for this call's key.
  auto key = engine::crypto::Base64Decode(body.substr(nl2 + 1)).Value();
  auto pub = engine::crypto::RsaKey::FromPublicComponents(engine::crypto::ByteView(key).subspan(4, 128),
                                                          engine::crypto::ByteView(key).subspan(132, 3));
  ASSERT_TRUE(pub);
  std::string lines;
  for (std::size_t at = 0; at < std::string(kOk).size(); at += 86) {
    lines += engine::crypto::Base64Encode(
                 pub.Value().EncryptOaepSha1(engine::crypto::AsBytes(std::string_view(kOk).substr(at, 86))).Value()) +
             "\n\n";
  }
  sender_->Answer(FakeHttpSender::Reply(200, lines, {{"x-sl-protocol", "3"}}));
  ASSERT_TRUE(result.has_value());
  ASSERT_TRUE(result->Succeeded()) << result->error.what();
  EXPECT_EQ(std::dynamic_pointer_cast<ProbeResponse200>(request->Response())->data->label, "L");
}

TEST_F(ServiceTest, RsaWithAnUnsupportedMethodFailsBeforeSending) {
  struct PatchRequest : RequestBasic {
    PatchRequest() : RequestBasic("auth/handshake", {}, "Patch", "rsa", 0) {}
    std::string SerializeBody() const override { return "{}"; }
    void _ProcessResponse() override {}
  };
  std::optional<ApiCallResult> result;
  service_->CallApi(std::make_shared<PatchRequest>(), {}, [&](const ApiCallResult& r) { result = r; });
  ASSERT_TRUE(result.has_value());
  EXPECT_NE(std::string(result->error.what()).find("Http method Patch is not supported."), std::string::npos);
  EXPECT_TRUE(sender_->sent.empty());
}

TEST_F(ServiceTest, AwaitableFormRethrowsTheJoinedErrorAndTheCancellation) {
  auto failing = service_->CallApiAsync(Probe("", 0), {});
  sender_->Answer(FakeHttpSender::Reply(201, ""));
  ASSERT_TRUE(failing.IsCompleted());
  EXPECT_THROW(failing.GetResult(), ApiCallException);

  engine::CancellationTokenSource source;
  auto cancelled = service_->CallApiAsync(Probe("", 0), source.Token());
  source.Cancel();
  sender_->Answer(FakeHttpSender::Reply(200, kOk));
  ASSERT_TRUE(cancelled.IsCanceled());
  EXPECT_THROW(cancelled.GetResult(), engine::OperationCanceledException);

  auto ok = service_->CallApiAsync(Probe("", 0), {});
  sender_->Answer(FakeHttpSender::Reply(200, kOk));
  ASSERT_TRUE(ok.IsCompletedSuccessfully());
  EXPECT_NO_THROW(ok.GetResult());
}

}  // namespace
}  // namespace pav::api
