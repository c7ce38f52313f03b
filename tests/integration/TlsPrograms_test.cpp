// The stand-in server program serving HTTPS with a certificate made for the test run, and the
// client program against it: it walks the road when its settings name the test authority, and
// stops at the first call, with nothing served, when they do not.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ProgramSupport.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/TestCertificates.h"

#if defined(PAV_GAME_CLIENT) && defined(PAV_DEVSERVER)

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using program_support::Child;
using program_support::Read;

class TlsProgramsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tls-programs-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ASSERT_TRUE(authority_.Issue({}).WriteFiles(dir_, "server"));
    std::ofstream(dir_ / "authority.crt") << authority_.CertificatePem();
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Starts the server program over HTTPS; its address.
  std::string StartServer() {
    const fs::path root = engine::testing::SourceRoot();
    server_ = std::make_unique<Child>(
        std::vector<std::string>{PAV_DEVSERVER, "--port", "0", "--data-dir", (dir_ / "server").string(), "--settings",
                                 (root / "data/settings/local.json").string(), "--sample",
                                 (root / "data/sample/assets").string(), "--tls-cert", (dir_ / "server.crt").string(),
                                 "--tls-key", (dir_ / "server.key").string()},
        dir_ / "devserver.out");
    EXPECT_TRUE(server_->Started());
    return program_support::AwaitLine(dir_ / "devserver.out", "devserver listening on ", 60s);
  }

  // The local settings, naming the test authority when asked.
  std::string Settings(bool trustAuthority) {
    std::ifstream in(engine::testing::SourceRoot() / "data/settings/local.json");
    nlohmann::json settings = nlohmann::json::parse(in);
    if (trustAuthority) settings["server"]["caBundlePath"] = (dir_ / "authority.crt").string();
    const fs::path path = dir_ / (trustAuthority ? "trusting.json" : "plain.json");
    std::ofstream(path) << settings.dump(1);
    return path.string();
  }

  // Runs the client program to the home scene (or its failure); its output.
  std::string RunClient(const std::string& url, const std::string& settings, int* status, bool log = false) {
    const fs::path out = dir_ / "client.out";
    const std::string command = "cd '" + engine::testing::SourceRoot().string() + "' && '" + PAV_GAME_CLIENT +
                                "' --server " + url + " --data-dir '" + (dir_ / "client").string() + "' --settings '" +
                                settings + "' --until home --frames 30000" + (log ? " --log" : "") + " > '" + out.string() +
                                "' 2>&1";
    *status = std::system(command.c_str());
    return Read(out);
  }

  engine::testing::TestCertificateAuthority authority_;
  fs::path dir_;
  std::unique_ptr<Child> server_;
};

TEST_F(TlsProgramsTest, TheClientProgramWalksToHomeOverHttpsWhenItTrustsTheTestAuthority) {
  const std::string url = StartServer();
  ASSERT_EQ(url.rfind("https://127.0.0.1:", 0), 0u) << Read(dir_ / "devserver.out");
  int status = -1;
  const std::string client = RunClient(url, Settings(true), &status);
  EXPECT_EQ(status, 0) << client;
  EXPECT_NE(client.find("client: asset host " + url + "/assets/"), std::string::npos) << client;
  EXPECT_NE(client.find("home scene reached"), std::string::npos) << client;
  EXPECT_EQ(server_->Stop(), 0) << Read(dir_ / "devserver.out");
}

TEST_F(TlsProgramsTest, WithoutTheTestAuthorityTheClientProgramSendsNothingAndSaysWhy) {
  const std::string url = StartServer();
  ASSERT_EQ(url.rfind("https://127.0.0.1:", 0), 0u) << Read(dir_ / "devserver.out");
  int status = -1;
  const std::string client = RunClient(url, Settings(false), &status, true);
  EXPECT_NE(status, 0) << client;
  EXPECT_EQ(client.find("home scene reached"), std::string::npos) << client;
  // The player sees the connection dialog; the log says it was the certificate.
  EXPECT_NE(client.find("dialog \"Communication error\""), std::string::npos) << client;
  EXPECT_NE(client.find("the server's TLS certificate was refused"), std::string::npos) << client;
  EXPECT_EQ(server_->Stop(), 0);
  const std::string served = Read(dir_ / "devserver.out");
  EXPECT_NE(served.find(", 0 requests served)"), std::string::npos) << served;
}

}  // namespace

#endif
