#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/HttpMessage.h"
#include "devserver/Router.h"
#include "engine/crypto/KeyAhead.h"
#include "engine/crypto/RsaKey.h"

namespace devserver {

// One game-server API request as a handler sees it, its body already opened.
struct ApiCall {
  std::string method;
  std::string path;     // below the API prefix ("quest/start")
  int protocol = 1;     // 1 plain, 2 AES envelope, 3 RSA envelope
  std::string json;     // the opened body
  std::string rawBody;  // as it came over the wire
  Headers headers;
};

enum class ApiSeal : int { Plain, Sealed };

struct ApiReply {
  int status = 200;
  std::string json;
  // Sealed answers use the request's envelope (AES or RSA) and say so in x-sl-protocol.
  ApiSeal seal = ApiSeal::Plain;
  Headers headers;
};

using ApiHandler = std::function<ApiReply(const ApiCall&)>;

// The game-server API of the stand-in server: opens AES and RSA request bodies, checks the
// access token where an endpoint requires it, and answers plain or sealed. A body that does not
// open, a bad signature or a wrong token is refused with a plain 400 or 401 before any handler runs.
class ApiHost {
 public:
  explicit ApiHost(Router& router, std::string prefix = "/api/");

  void SetAesPassword(std::string password);
  void SetSigningSecret(std::string secret);
  // The token that x-sl-token must carry; empty refuses every endpoint that requires one.
  void SetExpectedToken(std::string token);

  void Add(std::string method, std::string path, bool requiresToken, ApiHandler handler);

  // The envelopes, written from the wire format.
  static std::optional<std::string> OpenAes(std::string_view body, std::string_view password, std::string* error);
  static std::string SealAes(std::string_view json, std::string_view password);
  struct RsaOpened {
    std::string json;
    engine::crypto::RsaKey key;  // the caller's public key, to seal the answer with
  };
  static std::optional<RsaOpened> OpenRsa(std::string_view body, std::string_view secret, std::string* error);
  static std::string SealRsa(std::string_view json, const engine::crypto::RsaKey& key);

 private:
  Response Handle(const Request& request, const std::string& path, bool requiresToken, const ApiHandler& handler);
  // As SealAes, with the salt and key prepared while the last answer was on its way.
  std::string SealAesAhead(std::string_view json, const std::shared_ptr<const std::string>& password);

  Router& router_;
  std::string prefix_;
  mutable std::mutex mutex_;
  std::shared_ptr<const std::string> aesPassword_;  // a new one for every change
  std::unique_ptr<engine::crypto::KeyAhead> sealKeys_;
  std::string signingSecret_;
  std::string expectedToken_;
};

}  // namespace devserver
