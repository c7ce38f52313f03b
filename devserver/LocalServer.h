#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "devserver/BattleLogStoreApi.h"
#include "devserver/DevServer.h"
#include "devserver/PaymentApi.h"
#include "devserver/PlatformStore.h"
#include "devserver/SugorokuApi.h"
#include "devserver/TitleRoadHost.h"

namespace devserver {

struct LocalServerOptions {
  int port = 0;                                               // 0: any free port
  std::filesystem::path dataDir;                              // the account store and the built bundles live here
  std::filesystem::path sampleAssets = "data/sample/assets";  // built into bundles; empty: none
  std::filesystem::path prebuiltAssets;                       // served as they are instead, when given
  std::filesystem::path samplePlayers = "data/sample/social_players.json";  // other players; empty: none
  std::filesystem::path sampleFeed = "data/sample/battle_log_feed.json";    // shared battle logs; empty: none
  std::filesystem::path sampleNews = "data/sample/news";                    // the news document and pictures; empty: none
  std::filesystem::path sampleVote = "data/sample/popular_vote.json";       // a popular-vote campaign; empty: none
  std::filesystem::path sampleEnhance = "data/sample/sealed_chara_event.json";  // an enhance event's record; empty: none
  std::filesystem::path nameWords = "data/sample/server_ng_words.json";         // names refused; empty: none
  std::string bundleVersion = "1";
  std::string settingsFile = "data/settings/local.json";  // the signing secret and the bundle key
  // HTTPS with this certificate and its private key (PEM files); both empty: plain HTTP.
  std::filesystem::path tlsCertificate;
  std::filesystem::path tlsPrivateKey;
};

// Everything the client's road meets, on one loopback server: the game-server API with the
// platform login and the sample account, the platform store, and the asset host with the sample
// bundles. The embedded run and the devserver program both serve through this, so a client
// pointed at either walks the same road.
class LocalServer {
 public:
  explicit LocalServer(LocalServerOptions options);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // Builds the bundles, binds, writes the sample account; false with the reasons in Errors().
  bool Start();
  void Stop();

  const std::vector<std::string>& Errors() const { return errors_; }
  const std::vector<std::string>& Warnings() const { return warnings_; }
  // What Start did, one line each, for the start-up log.
  const std::vector<std::string>& Report() const { return report_; }

  std::string BaseUrl() const { return server_ ? server_->BaseUrl() : std::string(); }
  // The asset host's address with a trailing "/"; empty without an asset host.
  std::string AssetsUrl() const;
  DevServer& Server() { return *server_; }
  TitleRoadHost& Road() { return *road_; }
  PlatformStore& Store() { return *store_; }

 private:
  LocalServerOptions options_;
  std::unique_ptr<DevServer> server_;
  std::unique_ptr<TitleRoadHost> road_;
  std::unique_ptr<PlatformStore> store_;
  std::unique_ptr<PaymentApi> payments_;
  std::unique_ptr<SugorokuApi> sugoroku_;
  std::unique_ptr<BattleLogStoreApi> battleLogs_;
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
  std::vector<std::string> report_;
};

}  // namespace devserver
