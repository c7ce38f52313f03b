#pragma once

// Test helpers: a stand-in server in a data folder of its own, answering the AES body protocol
// with a token, and a client that seals requests and opens the answers.

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "devserver/DevServer.h"

namespace devserver::api_test {

using Json = nlohmann::ordered_json;

struct SealedAnswer {
  int status = 0;  // 0: no answer at all
  Json body;
};

class SealedApiTest : public ::testing::Test {
 protected:
  SealedApiTest(std::string folder, std::string token, std::string password)
      : folder_(std::move(folder)), token_(std::move(token)), password_(std::move(password)) {}

  // The server and its API host, in a fresh folder named after the test; not started.
  void MakeServer() {
    root_ = std::filesystem::temp_directory_path() / (folder_ + "_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    DevServerOptions options;
    options.dataDir = root_;
    server_ = std::make_unique<DevServer>(options);
    api_ = std::make_unique<ApiHost>(server_->Routes());
    api_->SetAesPassword(password_);
    api_->SetExpectedToken(token_);
  }

  void StartServer() {
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->Port());
    // Generous: a loaded sanitizer build can take seconds to answer; a hang still ends the test.
    client_->set_read_timeout(30, 0);
  }

  void TearDown() override {
    client_.reset();
    server_.reset();
    std::filesystem::remove_all(root_);
  }

  SealedAnswer Call(const std::string& path, const Json& request) { return Call(path, request, token_); }
  SealedAnswer Call(const std::string& path, const Json& request, const std::string& token) {
    httplib::Headers headers{{"x-sl-protocol", "2"}, {"x-sl-token", token}};
    auto res =
        client_->Post("/api/" + path, headers, ApiHost::SealAes(request.dump(), password_), "application/octet-stream");
    if (!res) return {};
    SealedAnswer answer{res->status, Json()};
    std::string error;
    if (auto opened = ApiHost::OpenAes(res->body, password_, &error)) answer.body = Json::parse(*opened, nullptr, false);
    return answer;
  }

  std::string folder_;
  std::string token_;
  std::string password_;
  std::filesystem::path root_;
  std::unique_ptr<DevServer> server_;
  std::unique_ptr<ApiHost> api_;
  std::unique_ptr<httplib::Client> client_;
};

}  // namespace devserver::api_test
