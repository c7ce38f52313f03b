#pragma once

// Test helper of the endpoint-family tests: sends a record through the real transport (AES
// envelope, headers, URL) to a fake sender and answers it, so a test sees the request exactly as
// it leaves the client and the record its answer is read into.

#include "engine/crypto/Base64.h"
#include "engine/di/MessageBus.h"
#include "server/api/crypto/AesCrypt.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/transport/ApiTestSupport.h"
#include "server/api/transport/Configuration.h"
#include "server/api/transport/PavServerRequestService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pav::api::testing {

class RecordTransport {
 public:
  static constexpr const char* kBase = "https://game.example.com/api/";

  RecordTransport() {
    TransportSettings settings;
    settings.apiBaseUrl = "https://game.example.com";
    settings.signingSecret = std::make_shared<SecretString>("record-test-K3y9xQ2");
    service_ = std::make_unique<PavServerRequestService>(sender_, settings, std::make_shared<engine::di::MessageBus>());
    service_->SetBasePath(kBase);
    Configuration::SetPassword(std::make_shared<SecretString>(kPassword));
  }

  // Sends and leaves the call waiting for Answer.
  const engine::net::HttpRequest& Send(std::shared_ptr<IRequestPva> request) {
    request_ = std::move(request);
    result_.reset();
    service_->CallApi(request_, {}, [this](const ApiCallResult& r) { result_ = r; });
    return sender_->sent.back();
  }

  // The JSON body of the last request, opened when it went in the AES envelope.
  std::string SentBody() const {
    const auto& sent = sender_->sent.back();
    if (sent.headers.Get("x-sl-protocol") != "2") return engine::crypto::ToString(sent.body);
    auto plain = Aes().Decrypt(sent.body);
    return plain ? engine::crypto::ToString(plain.Value()) : "<not sealed with the test password>";
  }

  // Answers the waiting call with a sealed JSON text and that status.
  ApiCallResult Answer(int status, const std::string& json) {
    sender_->Answer(FakeHttpSender::Reply(status, engine::crypto::ToString(Aes().Encrypt(json).Value()),
                                          {{"x-sl-protocol", "2"}, {"Content-Length", "1"}}));
    return result_.value_or(ApiCallResult{ApiCallStatus::Failed, ApiCallException("no result")});
  }

  const std::shared_ptr<FakeHttpSender>& Sender() const { return sender_; }

 private:
  static constexpr const char* kPassword = "record-test-password";
  static AesCrypt Aes() { return AesCrypt(std::make_shared<SecretString>(kPassword), 256, 32, 10000); }

  std::shared_ptr<FakeHttpSender> sender_ = std::make_shared<FakeHttpSender>();
  std::unique_ptr<PavServerRequestService> service_;
  std::shared_ptr<IRequestPva> request_;
  std::optional<ApiCallResult> result_;
};

// One row of a family's wire table: how the record is made and what must leave the client.
struct WireCase {
  const char* name;
  std::function<std::shared_ptr<IRequestPva>()> make;
  const char* path;
  engine::net::HttpMethod method;
  std::vector<std::int32_t> statuses;
  const char* body;
};

inline std::ostream& operator<<(std::ostream& os, const WireCase& c) { return os << c.name; }

// Sends the record through the transport and checks URL, method, envelope, token flag, status
// table and the exact JSON body.
inline void ExpectWire(const WireCase& c) {
  RecordTransport transport;
  auto request = c.make();
  EXPECT_TRUE(request->IsRequiredAuthToken());
  EXPECT_EQ(request->CryptoProtocol(), 2);
  std::vector<std::int32_t> statuses;
  for (const auto& [status, type] : request->ResponseTypes()) statuses.push_back(status);
  EXPECT_EQ(statuses, c.statuses);
  const auto& sent = transport.Send(request);
  EXPECT_EQ(sent.url, std::string(RecordTransport::kBase) + c.path);
  EXPECT_EQ(sent.method, c.method);
  EXPECT_EQ(sent.headers.Get("x-sl-protocol"), "2");
  EXPECT_EQ(transport.SentBody(), c.body);
}

// Sends the record, answers it with `status` and `json`, and hands back the record read.
template <class Record>
std::shared_ptr<Record> AnswerAs(const std::shared_ptr<IRequestPva>& request, int status, const std::string& json) {
  RecordTransport transport;
  transport.Send(request);
  transport.Answer(status, json);
  return std::dynamic_pointer_cast<Record>(request->Response());
}

}  // namespace pav::api::testing
