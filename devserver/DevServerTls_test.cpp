// The stand-in server's HTTPS mode, with certificates made for the test run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "devserver/DevServer.h"
#include "engine/testing/TestCertificates.h"

namespace devserver {
namespace {

namespace fs = std::filesystem;

// Two certificate and key pairs from one authority let a test combine files that are well formed
// on their own but do not belong together.
class DevServerTlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time in separate folders, and remove_all
    // clears what an earlier process with the same id left behind.
    folder_ = fs::temp_directory_path() / ("pav_devserver_tls_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    ASSERT_TRUE(authority_.Issue({}).WriteFiles(folder_, "first"));
    ASSERT_TRUE(authority_.Issue({}).WriteFiles(folder_, "second"));
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Start has to fail before a serving thread exists, and the returned text tells which of its
  // checks refused the files.
  std::string StartError(const fs::path& certificate, const fs::path& key) {
    DevServer server(DevServerOptions{});
    server.ServeHttps(certificate, key);
    std::string error;
    EXPECT_FALSE(server.Start(&error));
    EXPECT_FALSE(server.IsRunning());
    return error;
  }

  engine::testing::TestCertificateAuthority authority_;
  fs::path folder_;
};

TEST_F(DevServerTlsTest, ServesHttpsWithACertificateAndItsKey) {
  DevServer server(DevServerOptions{});
  server.ServeHttps(folder_ / "first.crt", folder_ / "first.key");
  std::string error;
  ASSERT_TRUE(server.Start(&error)) << error;
  EXPECT_EQ(server.BaseUrl(), "https://127.0.0.1:" + std::to_string(server.Port()));
}

TEST_F(DevServerTlsTest, RefusesToStartWithoutAMatchingCertificateAndKey) {
  // An empty path is refused before either file is opened, hence the first message. The mismatched
  // pair and the missing file get as far as the TLS server, which reports itself invalid.
  EXPECT_NE(StartError(folder_ / "first.crt", "").find("both a certificate and its private key"), std::string::npos);
  EXPECT_NE(StartError("", folder_ / "first.key").find("both a certificate and its private key"), std::string::npos);
  EXPECT_NE(StartError(folder_ / "first.crt", folder_ / "second.key").find("cannot serve HTTPS"), std::string::npos);
  EXPECT_NE(StartError(folder_ / "missing.crt", folder_ / "first.key").find("cannot serve HTTPS"), std::string::npos);
}

}  // namespace
}  // namespace devserver
