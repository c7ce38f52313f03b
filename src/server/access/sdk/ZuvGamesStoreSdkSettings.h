#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zuv::Games::Store {

// Where the Android side sends its later answers: a scene object and the method to call on it.
struct Callback {
  std::string GameObject;
  std::string MethodName;
};

struct MarketingEventIds {
  std::vector<int64_t> FirstBoot;
  std::vector<int64_t> Boot;
  std::vector<int64_t> Signup;
  std::vector<int64_t> Spend;
};

struct AuthParams {
  std::string ClientId;
  std::string ClientSecret;
  std::string SecretKey;
  std::string RedirectUri;
  int ConnectionTimeoutMillis = 10000;
  int ReadTimeoutMillis = 10000;
};

// The SDK's settings; a new record is bare (no texts, no ids, both auth time-outs 10000).
struct ZuvGamesStoreSdkSettings {
  std::string AppId;
  std::string ConsumerKey;
  std::string ConsumerSecret;
  std::string Environment;
  std::string DevelopmentMode;
  std::string GameName;
  std::string OauthSignaturePublicKey;
  int WebViewTimeoutMillis = 0;
  Store::MarketingEventIds MarketingEventIds;
  Store::Callback Callback;
  bool IsStandaloneAuthEnable = false;
  Store::AuthParams AuthParams;
};

}  // namespace Zuv::Games::Store
