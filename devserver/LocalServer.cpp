/*
 * Brings up a development server from a set of options and takes it down again. Start reads the
 * settings, picks or builds the asset directory, starts the server, then builds the API objects on
 * that server's routes and account store and seeds the sample data. A problem that goes into the
 * errors makes Start return false, while one that goes into the warnings lets it carry on without
 * that piece.
 */
#include "devserver/LocalServer.h"

#include "devserver/DevServerSettings.h"
#include "devserver/FeedsApi.h"
#include "devserver/SampleBundles.h"
#include "devserver/SealedCharaApi.h"
#include "devserver/UserTextWords.h"
#include "devserver/VotesApi.h"
#include "engine/settings/Settings.h"

namespace devserver {

namespace {

constexpr const char* kSigningSecret = DevServerSettings::SigningSecret;
constexpr const char* kNickname = DevServerSettings::StandInNickname;
constexpr const char* kReceiptKey = DevServerSettings::ReceiptKey;

}  // namespace

LocalServer::LocalServer(LocalServerOptions options) : options_(std::move(options)) {}

LocalServer::~LocalServer() { Stop(); }

// The prefix is read from default options, which fits the running server because Start leaves
// assetsPrefix at its default.
std::string LocalServer::AssetsUrl() const {
  if (!server_ || (options_.sampleAssets.empty() && options_.prebuiltAssets.empty())) return {};
  return server_->BaseUrl() + DevServerOptions{}.assetsPrefix + "/";
}

bool LocalServer::Start() {
  errors_.clear();
  warnings_.clear();
  report_.clear();
  if (server_) {
    errors_.push_back("already started");
    return false;
  }
  engine::Settings settings;
  try {
    // A failed read arrives as an exception and is turned into an error line, so the caller sees
    // the same false and reasons as for the other failures.
    settings = engine::Settings::LoadFile(options_.settingsFile);
  } catch (const std::exception& e) {
    errors_.push_back("cannot read the settings " + options_.settingsFile + ": " + e.what());
    return false;
  }
  // Tested before anything is built or bound, because TitleRoadHost further down is constructed
  // with this secret.
  if (!settings.Has(kSigningSecret)) {
    errors_.push_back(std::string("the settings hold no ") + kSigningSecret);
    return false;
  }

  DevServerOptions server;
  server.port = options_.port;
  server.dataDir = options_.dataDir / "accounts";
  // Prebuilt bundles win: with both paths given, no sample bundles are built. With neither,
  // assetsDir stays unset and no asset host is reported.
  if (!options_.prebuiltAssets.empty()) {
    server.assetsDir = options_.prebuiltAssets;
    report_.push_back("asset host: the bundles of " + options_.prebuiltAssets.string());
  } else if (!options_.sampleAssets.empty()) {
    // Built fresh each start; equal input gives equal bundles, so a kept cache finds nothing new.
    server.assetsDir = options_.dataDir / "assets";
    const SampleBundlesResult bundles =
        BuildSampleBundles(options_.sampleAssets, server.assetsDir, options_.bundleVersion, options_.settingsFile);
    warnings_.insert(warnings_.end(), bundles.warnings.begin(), bundles.warnings.end());
    if (!bundles.ok) {
      errors_.insert(errors_.end(), bundles.errors.begin(), bundles.errors.end());
      return false;
    }
    report_.push_back("asset host: " + std::to_string(bundles.bundles) + " sample bundles (" +
                      std::to_string(bundles.scrambled) + " scrambled), version " + options_.bundleVersion);
  }
  // News is published into the asset directory, so this comes after the build and is skipped
  // without a warning when there is no such directory.
  if (std::string newsError; !options_.sampleNews.empty() && !server.assetsDir.empty() &&
                             !FeedsApi::PublishNews(options_.sampleNews, server.assetsDir, &newsError)) {
    warnings_.push_back(newsError);
  }

  server_ = std::make_unique<DevServer>(server);
  // One given path is enough to ask for HTTPS, so half a pair reaches ServeHttps instead of being
  // served as plain HTTP. It has to be set before the server starts.
  if (!options_.tlsCertificate.empty() || !options_.tlsPrivateKey.empty())
    server_->ServeHttps(options_.tlsCertificate, options_.tlsPrivateKey);
  std::string error;
  if (!server_->Start(&error)) {
    errors_.push_back("the server did not start: " + error);
    // Dropping the server makes BaseUrl empty again and keeps the check at the top from taking
    // this failed start for a running one.
    server_.reset();
    return false;
  }
  road_ = std::make_unique<TitleRoadHost>(server_->Routes(), *server_->Accounts(), settings.GetString(kSigningSecret));
  if (!road_->Ready(&error)) {
    errors_.push_back("the sample account could not be written: " + error);
    // The server is already running at this point, so the full Stop is needed and not just a
    // reset.
    Stop();
    return false;
  }
  road_->Road().SetBundleVersion(options_.bundleVersion);
  // The board game reads its boards from the sample stage files; it replaces the plain battle-end answer.
  sugoroku_ =
      std::make_unique<SugorokuApi>(road_->Api(), *server_->Accounts(), TitleRoad::SampleAccountId, options_.sampleAssets);
  battleLogs_ = std::make_unique<BattleLogStoreApi>(road_->Api(), server_->Routes(), *server_->Accounts(),
                                                    TitleRoad::SampleAccountId, [this] { return server_->BaseUrl(); });
  if (!options_.samplePlayers.empty() &&
      !SocialApi::SeedPlayers(*server_->Accounts(), TitleRoad::SampleAccountId, options_.samplePlayers, &error)) {
    warnings_.push_back(error);
  }
  if (!options_.sampleVote.empty() &&
      !VotesApi::SeedCampaign(*server_->Accounts(), TitleRoad::SampleAccountId, options_.sampleVote, &error)) {
    warnings_.push_back(error);
  }
  if (!options_.sampleEnhance.empty() &&
      !SealedCharaApi::SeedEvents(*server_->Accounts(), TitleRoad::SampleAccountId, options_.sampleEnhance, &error)) {
    warnings_.push_back(error);
  }
  if (!options_.sampleFeed.empty() &&
      !FeedsApi::SeedFeed(*server_->Accounts(), TitleRoad::SampleAccountId, options_.sampleFeed, &error)) {
    warnings_.push_back(error);
  }
  if (!options_.nameWords.empty() && !UserTextWords::Load(options_.nameWords, &error)) warnings_.push_back(error);
  // Without the key payments_ stays null, and the platform lookup below is then not wired up
  // either.
  if (settings.Has(kReceiptKey)) {
    payments_ = std::make_unique<PaymentApi>(road_->Api(), *server_->Accounts(), TitleRoad::SampleAccountId,
                                             settings.GetString(kReceiptKey));
  } else {
    warnings_.push_back(std::string("the settings hold no ") + kReceiptKey + "; device-store payments are not served");
  }
  store_ = std::make_unique<PlatformStore>(server_->Routes());
  if (payments_) {
    // The lookup borrows the platform store through a raw pointer. Stop frees the store before
    // payments_, so no payment request may still be running by then.
    PlatformStore* platform = store_.get();
    payments_->SetPlatformPayments([platform](const std::string& id) { return platform->PaidItem(id); });
  }
  if (settings.Has(kNickname)) store_->SetNickname(settings.GetString(kNickname));
  report_.push_back("game server, platform login and platform store on " + server_->BaseUrl());
  return true;
}

// Works on an object that was not started or only half built: server_ is tested first, and
// resetting an empty pointer does nothing. The destructor and the failing path in Start rely on
// this.
void LocalServer::Stop() {
  if (server_) server_->Stop();
  // The routes point into these, so they go only once nothing is served any more.
  store_.reset();
  payments_.reset();
  sugoroku_.reset();
  road_.reset();
  server_.reset();
}

}  // namespace devserver
