// The HTTP client against an HTTPS server on loopback, with certificates made for the test run.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/testing/TestCertificates.h"

namespace engine::net {
namespace {

namespace fs = std::filesystem;
using engine::testing::PemCertificate;
using engine::testing::ServerCertificateSpec;
using engine::testing::TestCertificateAuthority;

// An HTTPS server with one certificate, on an ephemeral loopback port of its own thread.
class TlsServer {
 public:
  // Steps that fail here are recorded without stopping the constructor, since gtest's fatal
  // assertions need a void function to return from. A broken server therefore shows up as several
  // failures in one test.
  TlsServer(const fs::path& folder, const PemCertificate& pem, int keepAliveSeconds = 5) {
    EXPECT_TRUE(pem.WriteFiles(folder, "server"));
    server_ = std::make_unique<httplib::SSLServer>((folder / "server.crt").c_str(), (folder / "server.key").c_str());
    EXPECT_TRUE(server_->is_valid());
    server_->set_keep_alive_timeout(keepAliveSeconds);
    // The handler runs on the server's threads while the test reads the count from its own, hence
    // the atomic counter. A request is counted only once the handshake has succeeded and the
    // handler is reached.
    server_->Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      ++requests_;
      res.set_content(req.body, "text/plain");
    });
    // Binding before the thread starts means the port is already known when the constructor
    // returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Gives up after 5000 rounds of at least 1 ms rather than waiting forever for a server that
    // does not start.
    for (int i = 0; i < 5000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The thread runs inside server_, so it has to be stopped and joined before the members go;
  // destroying a joinable std::thread would end the whole program.
  ~TlsServer() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
  }
  int Port() const { return port_; }
  int Requests() const { return requests_.load(); }

 private:
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  std::atomic<int> requests_{0};
  int port_ = 0;
};

class HttpClientTlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep test processes running side by side out of each
    // other's folders.
    folder_ = fs::temp_directory_path() / ("pav_tls_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    caPath_ = folder_ / "authority.crt";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a client opens it.
    std::ofstream(caPath_) << authority_.CertificatePem();
  }
  void TearDown() override { fs::remove_all(folder_); }

  // One POST to the server through a client that trusts the given CA file.
  HttpResult Post(const std::string& host, int port, const std::string& caFile) {
    // A new client for each call means no connection is carried over from an earlier one, so each
    // call makes its own handshake.
    HttpClient client(HttpClientOptions{caFile, {}});
    return Post(client, host, port);
  }
  HttpResult Post(HttpClient& client, const std::string& host, int port) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = "https://" + host + ":" + std::to_string(port) + "/echo";
    const std::string body = "secret-token=abc";
    request.body.assign(body.begin(), body.end());
    request.timeout = std::chrono::milliseconds(5000);
    HttpRequestHandle handle = client.Send(std::move(request));
    // At least 1 ms passes per round, so the 5000 rounds last no less than the request's own 5000
    // ms limit.
    for (int i = 0; i < 5000 && !handle.IsDone(); ++i) {
      client.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A call that was already done when Send returned skips the loop; this Poll is the one that
    // delivers it.
    client.Poll();
    EXPECT_TRUE(handle.IsDone());
    // Returns a copy, because the handle ends with this function and, in the other overload, so
    // does the client.
    return handle.Result() != nullptr ? *handle.Result() : HttpResult{};
  }

  TestCertificateAuthority authority_;
  fs::path folder_;
  fs::path caPath_;
};

// One certificate has to serve both the address and the name, so each host is called once and the
// server must count 2 requests.
TEST_F(HttpClientTlsTest, ACertificateOfTheTrustedAuthorityForTheHostIsAccepted) {
  TlsServer server(folder_, authority_.Issue({}));
  for (const char* host : {"127.0.0.1", "localhost"}) {
    const HttpResult result = Post(host, server.Port(), caPath_.string());
    EXPECT_EQ(result.kind, HttpResultKind::Success) << host << ": " << result.error;
    EXPECT_EQ(result.BodyText(), "secret-token=abc") << host;
  }
  EXPECT_EQ(server.Requests(), 2);
}

// Each refusal ends before any request reaches the server, and says it was the certificate.
TEST_F(HttpClientTlsTest, ACertificateThatCannotBeVerifiedIsRefusedBeforeAnythingIsSent) {
  struct Case {
    const char* name;
    ServerCertificateSpec spec;
    const char* reason;  // part of the TLS library's own words
  };
  // Valid from 30 days ago until yesterday, so only the end date is wrong. The next one starts two
  // days from now.
  ServerCertificateSpec expired;
  expired.notBeforeDays = -30;
  expired.notAfterDays = -1;
  ServerCertificateSpec notYetValid;
  notYetValid.notBeforeDays = 2;
  ServerCertificateSpec selfSigned;
  selfSigned.selfSigned = true;
  ServerCertificateSpec otherName;
  otherName.dnsNames = {"other.example"};
  otherName.ipAddresses = {"127.0.0.2"};
  // The reasons are short fragments on purpose: "self" matches both "self-signed" and "self
  // signed".
  const Case cases[] = {
      {"expired", expired, "expired"},
      {"not yet valid", notYetValid, "not yet valid"},
      {"self-signed", selfSigned, "self"},
      {"for another name", otherName, "name"},
  };
  for (const Case& c : cases) {
    // The server of the previous round is gone by now, so its certificate and key files can be
    // replaced under the same names.
    TlsServer server(folder_, authority_.Issue(c.spec));
    const HttpResult result = Post("127.0.0.1", server.Port(), caPath_.string());
    EXPECT_EQ(result.kind, HttpResultKind::ConnectionError) << c.name;
    EXPECT_EQ(result.status, 0) << c.name;
    EXPECT_NE(result.error.find("certificate was refused"), std::string::npos) << c.name << ": " << result.error;
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.name << ": " << result.error;
    // The request's body must not leak into the error text.
    EXPECT_EQ(result.error.find("secret-token"), std::string::npos) << c.name;
    EXPECT_EQ(server.Requests(), 0) << c.name;
  }
}

// A server that ended an idle TLS connection says so inside the connection, which the transfer
// library's liveness check cannot see: a request that may not be sent twice takes a new one.
TEST_F(HttpClientTlsTest, APostAfterTheServerClosedTheIdleConnectionStillGoesThroughOnce) {
  // The server drops a connection after 1 s without a request.
  TlsServer server(folder_, authority_.Issue({}), 1);
  HttpClient client(HttpClientOptions{caPath_.string(), {}});
  const HttpResult first = Post(client, "127.0.0.1", server.Port());
  ASSERT_EQ(first.kind, HttpResultKind::Success) << first.error;
  // 2.5 s is well past that 1 s, so the connection left by the first call has been ended by the
  // server. Both calls share one client, as otherwise there would be no kept connection to test.
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  const HttpResult second = Post(client, "127.0.0.1", server.Port());
  EXPECT_EQ(second.kind, HttpResultKind::Success) << second.error;
  // One arrival per call: a POST that was sent twice would make this 3.
  EXPECT_EQ(server.Requests(), 2);
}

TEST_F(HttpClientTlsTest, WithoutTheTestAuthorityOnlyTheSystemsAuthoritiesAreTrusted) {
  TlsServer server(folder_, authority_.Issue({}));
  // An empty path selects the system's store, which does not hold an authority made for this test.
  const HttpResult result = Post("127.0.0.1", server.Port(), "");
  EXPECT_EQ(result.kind, HttpResultKind::ConnectionError);
  EXPECT_NE(result.error.find("certificate was refused"), std::string::npos) << result.error;
  EXPECT_EQ(server.Requests(), 0);
}

TEST_F(HttpClientTlsTest, AnAuthorityFileThatCannotBeReadFailsClearlyAndSendsNothing) {
  TlsServer server(folder_, authority_.Issue({}));
  // Nothing was written under this name, while garbage.crt below exists but holds no certificate.
  // Both must be reported as a problem with the CA certificates, not as a refused server
  // certificate.
  const HttpResult missing = Post("127.0.0.1", server.Port(), (folder_ / "missing.crt").string());
  EXPECT_EQ(missing.kind, HttpResultKind::ConnectionError);
  EXPECT_NE(missing.error.find("CA certificates"), std::string::npos) << missing.error;
  std::ofstream(folder_ / "garbage.crt") << "not a certificate\n";
  const HttpResult garbage = Post("127.0.0.1", server.Port(), (folder_ / "garbage.crt").string());
  EXPECT_EQ(garbage.kind, HttpResultKind::ConnectionError);
  EXPECT_NE(garbage.error.find("CA certificates"), std::string::npos) << garbage.error;
  EXPECT_EQ(server.Requests(), 0);
}

}  // namespace
}  // namespace engine::net
