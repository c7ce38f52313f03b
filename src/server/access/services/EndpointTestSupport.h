#pragma once

// The fixture of the typed-method tests: an access world whose sender keeps what was sent, with
// the bodies opened as the server would open them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/crypto/Bytes.h"
#include "server/access/AccessTestSupport.h"
#include "server/api/crypto/AesCrypt.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/transport/Configuration.h"

namespace access_test {

struct EndpointFixture : ::testing::Test {
  static constexpr const char* kPassword = "endpoint-test-password";

  AccessWorld w;
  EndpointFixture() { pav::api::Configuration::SetPassword(std::make_shared<pav::api::SecretString>(kPassword)); }

  // Runs the queue one frame and opens the body of the n-th request sent.
  std::string SentJson(std::size_t n) {
    w.pages.world.Step(1);
    if (w.sender->sent.size() <= n) return "(nothing sent)";
    pav::api::AesCrypt aes(std::make_shared<pav::api::SecretString>(kPassword), 256, 32, 10000);
    auto plain = aes.Decrypt(w.sender->sent.at(n).body);
    return plain ? engine::crypto::ToString(plain.Value()) : "(not opened: " + plain.Error() + ")";
  }
  std::string SentUrl(std::size_t n) const { return w.sender->sent.at(n).url; }
  // The API path of the n-th request.
  std::string SentPath(std::size_t n) const {
    const std::string& url = w.sender->sent.at(n).url;
    const auto at = url.find("/api/");
    return at == std::string::npos ? url : url.substr(at + 5);
  }
  // Answers the running request and lets its callbacks run.
  void Reply(const std::string& json, int status = 200) {
    w.sender->Answer(pav::api::testing::FakeHttpSender::Reply(status, json));
    w.pages.world.Step(3);
  }
};

}  // namespace access_test
