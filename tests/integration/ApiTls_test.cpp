// The client's request service against the stand-in server over HTTPS, with certificates made
// for the test run: a trusted certificate works; one that cannot be verified sends nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "boot/title/TitleServerLink.h"
#include "devserver/ApiHost.h"
#include "devserver/DevServer.h"
#include "engine/json/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/TestCertificates.h"
#include "engine/testing/World.h"
#include "foundation/core/DIContainerProvider.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/transport/ApiTestSupport.h"
#include "server/api/transport/Configuration.h"
#include "server/api/transport/PavServerRequestService.h"

namespace {

namespace fs = std::filesystem;
using namespace pav::api;
using engine::testing::ServerCertificateSpec;
using engine::testing::TestCertificateAuthority;
using pav::api::testing::ProbeRequest;
using pav::api::testing::ProbeResponse200;

constexpr const char* kTlsPassword = "local-aes-password-01";
constexpr const char* kTlsToken = "Tok-Tls-Run";
constexpr const char* kTlsOk =
    R"({"status":{"code":0,"message":"ok"},"timesync":1700000000,"data":{"score":42,"label":"Ready"}})";

// Each test gets its own authority, folder and server. StartServer has to run before Call, because
// Call reads the base URL from server_.
class ApiTlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep parallel runs, and tests within one run, from sharing
    // certificate files.
    folder_ = fs::temp_directory_path() / ("pav_api_tls_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended before TearDown may have left under the same name; a missing
    // folder is no error.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    caPath_ = folder_ / "authority.crt";
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // client reads it.
    std::ofstream(caPath_) << authority_.CertificatePem();
    Configuration::SetPassword(std::make_shared<SecretString>(kTlsPassword));
    Configuration::ApiKeyExtra()["x-sl-token"] = kTlsToken;
  }
  void TearDown() override {
    // Torn down from the outside in: the service that calls the server, then the host built on the
    // server's routes, then the server. The folder goes last because it holds the server's
    // certificate and key.
    service_.reset();
    api_.reset();
    server_.reset();
    fs::remove_all(folder_);
  }

  // The stand-in serving HTTPS with a certificate of this kind, and the probe endpoint.
  void StartServer(const ServerCertificateSpec& spec) {
    // Writes the server.crt and server.key that ServeHttps loads below, so it must come first. A
    // later call in the same test replaces the pair.
    ASSERT_TRUE(authority_.Issue(spec).WriteFiles(folder_, "server"));
    server_ = std::make_unique<devserver::DevServer>(devserver::DevServerOptions{});
    server_->ServeHttps(folder_ / "server.crt", folder_ / "server.key");
    api_ = std::make_unique<devserver::ApiHost>(server_->Routes());
    api_->SetAesPassword(kTlsPassword);
    api_->SetExpectedToken(kTlsToken);
    // The flag makes the endpoint require the token. The handler only counts and answers, and the
    // count is atomic because the server may run it on another thread than the test's.
    api_->Add("POST", "probe/run", true, [this](const devserver::ApiCall&) {
      ++handled_;
      devserver::ApiReply reply;
      reply.json = kTlsOk;
      reply.seal = devserver::ApiSeal::Plain;
      return reply;
    });
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;
    // rfind from position 0 is a prefix check: it gives 0 only if the URL starts with this text.
    // The port is left out because it is not fixed.
    ASSERT_EQ(server_->BaseUrl().rfind("https://127.0.0.1:", 0), 0u) << server_->BaseUrl();
  }

  // One probe call through the client's request service and an HTTP client that trusts caFile.
  ApiCallResult Call(const std::string& caFile) {
    // A local client, so each call starts with no open connection and trusts only what this caFile
    // says.
    engine::net::HttpClient http(engine::net::HttpClientOptions{caFile, {}});
    const engine::Settings settings =
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string());
    TransportSettings transport = TransportSettings::FromSettings(settings);
    // The port is known only once the server has started, so the address in local.json is replaced
    // here.
    transport.apiBaseUrl = server_->BaseUrl();
    service_ = std::make_unique<PavServerRequestService>(std::make_shared<EngineHttpSender>(http), transport,
                                                         std::make_shared<engine::di::MessageBus>());
    service_->SetBasePath(server_->BaseUrl() + "/api/");
    std::optional<ApiCallResult> result;
    service_->CallApi(std::make_shared<ProbeRequest>("", 0, 7, "pw"), {}, [&](const ApiCallResult& r) { result = r; });
    // Polls until the callback has filled result. With a 1 ms sleep per round, a call that never
    // ends is given up after 20 seconds or more.
    for (int i = 0; i < 20000 && !result; ++i) {
      http.Poll();
      if (!result) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(result.has_value()) << "the call did not end";
    // The service sends through the local http client, so it must go before that client leaves
    // scope.
    service_.reset();
    return result.value_or(ApiCallResult{ApiCallStatus::Failed, ApiCallException("did not end")});
  }

  engine::testing::World world_;
  TestCertificateAuthority authority_;
  fs::path folder_;
  fs::path caPath_;
  std::unique_ptr<devserver::DevServer> server_;
  std::unique_ptr<devserver::ApiHost> api_;
  std::unique_ptr<PavServerRequestService> service_;
  std::atomic<int> handled_{0};
};

TEST_F(ApiTlsTest, TheClientWorksOverHttpsWhenItTrustsTheAuthority) {
  StartServer({});
  const ApiCallResult result = Call(caPath_.string());
  ASSERT_TRUE(result.Succeeded()) << result.error.what();
  EXPECT_EQ(handled_.load(), 1);
  // Exactly one logged request also shows that the client did not send the call twice.
  EXPECT_EQ(server_->Log().Count("POST", "/api/probe/run"), 1u);
}

TEST_F(ApiTlsTest, AnExpiredSelfSignedOrMisnamedCertificateIsRefusedAndNothingReachesTheServer) {
  ServerCertificateSpec expired;
  // Valid from 30 days ago until yesterday, so the dates alone are wrong.
  expired.notBeforeDays = -30;
  expired.notAfterDays = -1;
  ServerCertificateSpec selfSigned;
  selfSigned.selfSigned = true;
  ServerCertificateSpec otherName;
  otherName.dnsNames = {"game.example"};
  otherName.ipAddresses = {};
  const std::pair<const char*, ServerCertificateSpec> cases[] = {
      {"expired", expired}, {"self-signed", selfSigned}, {"for another name", otherName}};
  for (const auto& [name, spec] : cases) {
    StartServer(spec);
    const ApiCallResult result = Call(caPath_.string());
    EXPECT_FALSE(result.Succeeded()) << name;
    // Checks the reason as well, so a timeout or a refused connection does not pass for a refused
    // certificate.
    EXPECT_NE(std::string(result.error.what()).find("certificate was refused"), std::string::npos)
        << name << ": " << result.error.what();
    EXPECT_EQ(handled_.load(), 0) << name;
    // Stricter than the handler count, which would also stay 0 if the request arrived and was
    // turned away for its token.
    EXPECT_TRUE(server_->Log().Entries().empty()) << name;
    // Frees both for the next case, the host before the server whose routes it uses.
    api_.reset();
    server_.reset();
  }
}

TEST_F(ApiTlsTest, AClientTrustingOnlyTheSystemsAuthoritiesRefusesTheTestCertificate) {
  StartServer({});
  const ApiCallResult result = Call("");
  EXPECT_FALSE(result.Succeeded());
  EXPECT_NE(std::string(result.error.what()).find("certificate was refused"), std::string::npos) << result.error.what();
  EXPECT_EQ(handled_.load(), 0);
}

// The client's own link to the game server, with the authority its settings name (or none).
ApiCallResult CallThroughTitleLink(const std::string& apiBaseUrl, const std::string& caBundle) {
  engine::Settings settings =
      engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string());
  nlohmann::json server = {{"apiBaseUrl", apiBaseUrl}};
  // Left out altogether when empty, so the link sees a missing setting and not an empty path.
  if (!caBundle.empty()) server["caBundlePath"] = caBundle;
  settings.Overlay(nlohmann::json{{"server", server}});
  engine::Settings::SetCurrent(settings);
  TitleServerLink link;
  if (!link.Install(settings)) {
    // ADD_FAILURE with a return, since the ASSERT macros work only in functions that return void.
    ADD_FAILURE() << "the title link did not install";
    return ApiCallResult{ApiCallStatus::Failed, ApiCallException("no link")};
  }
  // Taken from the container after Install, so the call runs through the link's own wiring and not
  // through a service built by the test.
  auto client = DIContainerProvider::Instance()->CoreContainer()->Resolve<IPavServerRequestService>();
  std::optional<ApiCallResult> result;
  client->CallApi(std::make_shared<ProbeRequest>("", 0, 7, "pw"), {}, [&](const ApiCallResult& r) { result = r; });
  for (int i = 0; i < 20000 && !result; ++i) {
    link.Poll();
    if (!result) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(result.has_value()) << "the call did not end";
  return result.value_or(ApiCallResult{ApiCallStatus::Failed, ApiCallException("did not end")});
}

TEST_F(ApiTlsTest, TheTitleLinkTrustsTheAuthorityItsSettingsName) {
  StartServer({});
  const ApiCallResult result = CallThroughTitleLink(server_->BaseUrl(), caPath_.string());
  EXPECT_TRUE(result.Succeeded()) << result.error.what();
  EXPECT_EQ(handled_.load(), 1);
}

TEST_F(ApiTlsTest, TheTitleLinkWithoutAnAuthoritySettingRefusesTheTestCertificate) {
  StartServer({});
  // Same server and certificate as in the test before; only the authority setting differs, so the
  // refusal comes from its absence.
  const ApiCallResult result = CallThroughTitleLink(server_->BaseUrl(), "");
  EXPECT_FALSE(result.Succeeded());
  EXPECT_NE(std::string(result.error.what()).find("certificate was refused"), std::string::npos) << result.error.what();
  EXPECT_EQ(handled_.load(), 0);
}

}  // namespace
