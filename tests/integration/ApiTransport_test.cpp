// The client transport against the stand-in server on an ephemeral loopback port.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include "engine/testing/SourceRoot.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>

#include "devserver/ApiHost.h"
#include "devserver/DevServer.h"
#include "engine/net/HttpClient.h"
#include "engine/settings/Settings.h"
#include "engine/testing/World.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/transport/ApiTestSupport.h"
#include "server/api/transport/Configuration.h"
#include "server/api/transport/PavServerRequestService.h"

namespace {

using namespace pav::api;
using pav::api::testing::ProbeRequest;
using pav::api::testing::ProbeResponse200;

constexpr const char* kPassword = "local-aes-password-01";
constexpr const char* kOk =
    R"({"status":{"code":0,"message":"ok"},"timesync":1700000000,"data":{"score":42,"label":"Ready"}})";

// The path starts at the source root, so the tests do not depend on the working directory.
engine::Settings LocalSettings() {
  return engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string());
}

// Opens an AES request body with OpenSSL alone: PBKDF2-HMAC-SHA1 (10000 rounds) over the
// password and the leading 32-byte salt, then AES-256-CBC with the next 16 bytes as IV.
std::optional<std::string> OpenWithOpenSsl(const std::string& body, const std::string& password) {
  // 32 bytes of salt plus 16 of IV; a shorter body would make the offsets and the length below run
  // out of range.
  if (body.size() < 48) return std::nullopt;
  const auto* bytes = reinterpret_cast<const unsigned char*>(body.data());
  unsigned char key[32];
  if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), bytes, 32, 10000, sizeof key, key) != 1) {
    return std::nullopt;
  }
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  // As long as the whole body, so 48 bytes longer than the ciphertext, which leaves room for all
  // that decryption can write.
  std::string plain(body.size(), '\0');
  int n = 0, tail = 0;
  // The chain stops at the first failing step, and the context is freed on either path. The final
  // step checks the padding and writes behind the first n bytes. A 29-byte message is padded to
  // 32: Update gives 16 bytes and holds back the last block, Final gives the other 13, and the
  // string is cut to 29.
  bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key, bytes + 32) == 1 &&
            EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &n, bytes + 48,
                              static_cast<int>(body.size() - 48)) == 1 &&
            EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain.data()) + n, &tail) == 1;
  EVP_CIPHER_CTX_free(ctx);
  if (!ok) return std::nullopt;
  plain.resize(static_cast<std::size_t>(n + tail));
  return plain;
}

// A small request for the "rsa" protocol. The space in its value is there to show how the body
// encoding treats one.
struct AbRequest : RequestBasic {
  AbRequest() : RequestBasic("auth/handshake", {{200, ResponseTypeOf<ProbeResponse200>()}}, "Post", "rsa", 0) {}
  std::string a = "b c";
  std::string SerializeBody() const override { return WriteBody(*this); }
  void _ProcessResponse() override {}
};
ENGINE_JSON_FIELDS(AbRequest, a)

class ApiTransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // Started first, because the port in BaseUrl, used twice below, is chosen at start.
    ASSERT_TRUE(server_.Start(&error)) << error;
    const engine::Settings settings = LocalSettings();
    api_.SetAesPassword(kPassword);
    // Read from the same settings the client's transport is built from, so both sides hold the
    // same signing secret.
    api_.SetSigningSecret(settings.GetString("server.secrets.rsaSigningSecret"));
    api_.SetExpectedToken("Tok-Login-AbC");

    TransportSettings transport = TransportSettings::FromSettings(settings);
    transport.apiBaseUrl = server_.BaseUrl();
    service_ = std::make_unique<PavServerRequestService>(std::make_shared<EngineHttpSender>(http_), transport,
                                                         std::make_shared<engine::di::MessageBus>());
    service_->SetBasePath(server_.BaseUrl() + "/api/");
    Configuration::SetPassword(std::make_shared<SecretString>(kPassword));
    Configuration::ApiKeyExtra()["x-sl-token"] = "Tok-Login-AbC";
  }

  // Polls the HTTP client as the frame loop would until the call ends (bounded).
  ApiCallResult Run(std::shared_ptr<IRequestPva> request, engine::CancellationToken token = {}) {
    // Filled by the callback through a reference, so this function must not return while the call
    // could still end; the loop below gives it at least 20 seconds.
    std::optional<ApiCallResult> result;
    service_->CallApi(std::move(request), token, [&](const ApiCallResult& r) { result = r; });
    for (int i = 0; i < 20000 && !result; ++i) {
      http_.Poll();
      if (!result) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(result.has_value()) << "the call did not end";
    return result.value_or(ApiCallResult{ApiCallStatus::Failed, ApiCallException("did not end")});
  }

  // A handler that records what it saw and answers kOk, plain or sealed.
  void Serve(const std::string& path, bool requiresToken, devserver::ApiSeal seal, devserver::Headers extra = {}) {
    // seal and extra are captured by copy because the handler runs long after Serve has returned.
    api_.Add("POST", path, requiresToken, [this, seal, extra](const devserver::ApiCall& call) {
      // Handlers may run on a server thread while the test reads calls_, so both sides take the
      // lock.
      std::lock_guard lock(mutex_);
      calls_.push_back(call);
      devserver::ApiReply reply;
      reply.json = kOk;
      reply.seal = seal;
      reply.headers = extra;
      return reply;
    });
  }

  // Returns a copy made under the lock, so a test can look through it while the server goes on
  // recording.
  std::vector<devserver::ApiCall> Calls() {
    std::lock_guard lock(mutex_);
    return calls_;
  }

  engine::testing::World world_;
  // Declared before api_, which is built from its routes; likewise http_ stands before the service
  // that sends through it. Members are destroyed in reverse, so users go before what they use.
  devserver::DevServer server_{devserver::DevServerOptions{}};
  devserver::ApiHost api_{server_.Routes()};
  engine::net::HttpClient http_;
  std::unique_ptr<PavServerRequestService> service_;
  std::mutex mutex_;
  std::vector<devserver::ApiCall> calls_;
};

TEST_F(ApiTransportTest, PlainCallCarriesTheTokenAndReadsTheAnswer) {
  Serve("probe/run", true, devserver::ApiSeal::Plain);
  auto request = std::make_shared<ProbeRequest>("", 0, 7, "pw");
  auto result = Run(request);
  ASSERT_TRUE(result.Succeeded()) << result.error.what();
  EXPECT_EQ(request->HttpStatusCode(), 200);
  EXPECT_EQ(std::dynamic_pointer_cast<ProbeResponse200>(request->Response())->data->score, 42);
  // An ASSERT, since indexing an empty list below would be undefined.
  ASSERT_EQ(Calls().size(), 1u);
  // The number the server reports for the request's protocol: 1 for "" here, 2 for "aes" and 3 for
  // "rsa" in the tests below.
  EXPECT_EQ(Calls()[0].protocol, 1);
  EXPECT_EQ(Calls()[0].json, R"({"quest_id":7,"psw":"pw"})");
}

TEST_F(ApiTransportTest, AesCallsOpenOnTheServerAndAnswersOpenPlainOrSealed) {
  // The first answer comes sealed, the second plain.
  auto sealedRequest = std::make_shared<ProbeRequest>("aes", 1, 1001, "pw");
  api_.Add("POST", "probe/run", true, [this](const devserver::ApiCall& call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(call);
    devserver::ApiReply reply;
    reply.json = kOk;
    // The call is recorded first, so the size is 1 during the first call, which is answered
    // sealed, and 2 during the second, answered plain.
    reply.seal = calls_.size() == 1 ? devserver::ApiSeal::Sealed : devserver::ApiSeal::Plain;
    return reply;
  });
  auto first = Run(sealedRequest);
  ASSERT_TRUE(first.Succeeded()) << first.error.what();
  EXPECT_EQ(std::dynamic_pointer_cast<ProbeResponse200>(sealedRequest->Response())->data->label, "Ready");
  auto plainRequest = std::make_shared<ProbeRequest>("aes", 1, 1001, "pw");
  auto second = Run(plainRequest);
  ASSERT_TRUE(second.Succeeded()) << second.error.what();
  EXPECT_EQ(std::dynamic_pointer_cast<ProbeResponse200>(plainRequest->Response())->data->label, "Ready");

  const auto calls = Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].protocol, 2);
  EXPECT_EQ(calls[0].json, R"({"quest_id":1001,"psw":"pw"})");
  EXPECT_NE(calls[0].rawBody, calls[1].rawBody);  // fresh salt and IV per message
}

TEST_F(ApiTransportTest, ClientEnvelopeOpensWithAnIndependentRecipe) {
  Serve("probe/run", true, devserver::ApiSeal::Sealed);
  ASSERT_TRUE(Run(std::make_shared<ProbeRequest>("aes", 1, 31337, "pw")).Succeeded());
  const auto calls = Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(OpenWithOpenSsl(calls[0].rawBody, kPassword), std::optional<std::string>(R"({"quest_id":31337,"psw":"pw"})"));
  // A wrong password mostly fails the padding check, but about one time in 256 the padding of the
  // garbage it decrypts to looks valid: what must never come out is the message.
  EXPECT_NE(OpenWithOpenSsl(calls[0].rawBody, "wrong-password"),
            std::optional<std::string>(R"({"quest_id":31337,"psw":"pw"})"));
}

TEST_F(ApiTransportTest, RsaCallIsVerifiedByTheServerAndItsSealedAnswerOpens) {
  Serve("auth/handshake", false, devserver::ApiSeal::Sealed);
  auto request = std::make_shared<AbRequest>();
  auto result = Run(request);
  ASSERT_TRUE(result.Succeeded()) << result.error.what();
  EXPECT_EQ(std::dynamic_pointer_cast<ProbeResponse200>(request->Response())->data->score, 42);
  const auto calls = Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].protocol, 3);
  EXPECT_EQ(calls[0].json, R"({"a":"b c"})");
  // The JSON is URL-encoded, a line break is added, and the whole is encoded again: "{" becomes
  // %7b and then %257b, the space becomes + and then %2b, the line break only %0a. Just this
  // prefix is compared; what follows the line break is left open.
  EXPECT_EQ(calls[0].rawBody.rfind("%257b%2522a%2522%253a%2522b%2bc%2522%257d%0a", 0), 0u);
}

TEST_F(ApiTransportTest, RsaBodySignedWithAnotherSecretIsRefused) {
  Serve("auth/handshake", false, devserver::ApiSeal::Sealed);
  // Changes the server's side only; the client still signs with the secret from its settings.
  api_.SetSigningSecret("other-sign-0000000x");
  auto request = std::make_shared<AbRequest>();
  auto result = Run(request);
  EXPECT_EQ(result.status, ApiCallStatus::Failed);
  EXPECT_EQ(request->HttpStatusCode(), 400);
  // The handler never ran, so the body was refused before any endpoint code saw it.
  EXPECT_TRUE(Calls().empty());
}

TEST_F(ApiTransportTest, WrongTokenIsRefusedAndARefreshedTokenIsSentNext) {
  // The token is replaced through a reply header: the client stores its value under x-sl-token,
  // the entry it sends with later calls.
  Serve("probe/run", true, devserver::ApiSeal::Sealed, {{"X-SL-RefreshToken", "Tok-Fresh-XyZ"}});
  ASSERT_TRUE(Run(std::make_shared<ProbeRequest>("aes", 1, 1, "")).Succeeded());
  EXPECT_EQ(Configuration::ApiKeyExtra()["x-sl-token"], "Tok-Fresh-XyZ");  // case kept

  auto refused = std::make_shared<ProbeRequest>("aes", 1, 1, "");
  auto result = Run(refused);  // the server still expects the login token
  EXPECT_EQ(result.status, ApiCallStatus::Failed);
  // 401 for a wrong token, unlike the 400 for a bad signature. It also proves that the new token
  // was really sent, as the old one would have been accepted.
  EXPECT_EQ(refused->HttpStatusCode(), 401);

  api_.SetExpectedToken("Tok-Fresh-XyZ");
  ASSERT_TRUE(Run(std::make_shared<ProbeRequest>("aes", 1, 1, "")).Succeeded());
  EXPECT_EQ(Calls().back().headers.Get("x-sl-token"), "Tok-Fresh-XyZ");
}

TEST_F(ApiTransportTest, ExpiredTimeoutReadsAsNoAnswer) {
  Serve("probe/run", true, devserver::ApiSeal::Plain);
  // The delay outlasts the one-second timeout set below, and Once limits it to a single request.
  server_.Faults().Add("/api/probe/run", devserver::Fault::Delay(3000).Once());
  auto request = std::make_shared<ProbeRequest>("", 0, 1, "");
  request->SetTimeout(1);
  auto result = Run(request);
  EXPECT_EQ(result.status, ApiCallStatus::Failed);
  // Status 0 with no response object is how a call without an HTTP answer reads, as opposed to a
  // 4xx refusal.
  EXPECT_EQ(request->HttpStatusCode(), 0);
  EXPECT_EQ(request->Response(), nullptr);
  EXPECT_NE(std::string(result.error.what()).find("no answer within 1 s"), std::string::npos) << result.error.what();
}

TEST_F(ApiTransportTest, CancelledWhileWaitingEndsAsCancelled) {
  Serve("probe/run", true, devserver::ApiSeal::Plain);
  server_.Faults().Add("/api/probe/run", devserver::Fault::Delay(2000).Once());
  engine::CancellationTokenSource source;
  auto request = std::make_shared<ProbeRequest>("", 0, 1, "");
  std::optional<ApiCallResult> result;
  // Calls the service directly, because Run would block until the end and leave no moment to
  // cancel.
  service_->CallApi(request, source.Token(), [&](const ApiCallResult& r) { result = r; });
  // Waits until the server is working on the request, so the cancel hits a call in flight and not
  // one still unsent. The delay above keeps it unanswered meanwhile.
  for (int i = 0; i < 5000 && server_.ActiveRequests() == 0; ++i) {
    http_.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  source.Cancel();
  // Polling has to go on after the cancel so that the client can end the call and run the
  // callback.
  for (int i = 0; i < 5000 && !result; ++i) {
    http_.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->status, ApiCallStatus::Cancelled);
  EXPECT_EQ(request->Response(), nullptr);
}

}  // namespace
