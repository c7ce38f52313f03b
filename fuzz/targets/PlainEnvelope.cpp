/*
 * Sends a request through a fake sender, answers it with the input and then asks the client for
 * the payload.
 */
#include "FuzzTargets.h"

#include <string>

#include "engine/tasks/CancellationToken.h"
#include "server/api/transport/ApiTestSupport.h"
#include "server/api/transport/PlainHttpClient.h"

// The first line is the "x-sl-protocol" header value, the rest the body.
int FuzzPlainEnvelope(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t cut = input.find('\n');
  engine::net::HttpHeaders headers;
  // Without a newline the whole input is the body and no header is sent; "1\n{}" gives the header
  // value "1" and the body "{}".
  if (cut != std::string::npos) headers.Add("x-sl-protocol", input.substr(0, cut));
  const std::string body = cut == std::string::npos ? input : input.substr(cut + 1);

  auto client = std::make_shared<pav::api::PlainHttpClient>("http://127.0.0.1:1");
  pav::api::testing::FakeHttpSender sender;
  client->Execute(sender, "http://127.0.0.1:1/api", "Post", "{}", engine::CancellationToken{}, 5,
                  [](const pav::api::ExecuteOutcome&) {});
  // There must be a waiting request before Answer can reply to it.
  if (sender.pending.empty()) return 0;
  sender.Answer(pav::api::testing::FakeHttpSender::Reply(200, body, headers));
  (void)client->IsResponseEncrypted();
  (void)client->GetResponsePayload();
  return 0;
}
