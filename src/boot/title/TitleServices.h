#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Routine.h"

// One request of the user-data load: its name, its page size (0 when it is not paged) and the
// continuation token of a follow-up page (empty on the first page).
struct UserDataRequest {
  std::string Name;
  int PageSize = 0;
  std::string Token;
  // The story category of a story page, 0 otherwise.
  int Category = 0;
  // Stamp-card ids of the stamp-record request.
  std::vector<int> Ids;
};

// What an answer of the user-data load tells the load: whether it arrived and the next page's token.
struct UserDataAnswer {
  bool Arrived = false;
  std::string SequenceToken;
};

// The account fields the title reads and writes.
struct TitleAccount {
  bool HasMetaData = false;
  std::string Name;
  std::string Bio;
  std::string Nickname;
  int TutorialProgress = 0;
  std::vector<int> MyPageUnitCardIds;
  int FavoriteUnitCardId = 0;
  // What the load brought, for the run's summary.
  int UnitCount = 0;
  int DeckCount = 0;
  std::vector<std::pair<std::string, std::int64_t>> Wallets;
};

// The services of other subsystems the title flow calls, behind one narrow interface, so that
// the flow runs against the real managers in the client and against doubles in tests.
class ITitleServices {
 public:
  static constexpr const char* kServiceName = "title services";
  virtual ~ITitleServices() = default;

  // Platform login: the SDK's login, then the game server's; true on Success.
  virtual engine::Routine PlatformLogin(std::function<void(bool success)> done) = 0;
  // Player initialisation; reports whether it ended without an error.
  virtual engine::Routine InitializePlayer(std::function<void(bool ok)> done) = 0;
  // One named step of the master-data load ("QuestDataBase.Init"); waited steps may take frames.
  virtual engine::Routine RunInitStep(const std::string& step) = 0;
  // One request of the user-data load.
  virtual engine::Routine SendUserDataRequest(UserDataRequest request, std::function<void(const UserDataAnswer&)> done) = 0;
  // The stamp-card ids of the active lotteries' enclosures, as the lottery list reports them.
  virtual std::vector<int> ActiveStampIds() = 0;
  // Sends the home preferences (my-page cards, version); the load does not wait for it.
  virtual void UpdateHomePrefs(const std::vector<int>& myPageUnitCardIds, int version) = 0;
  // Saves the selected deck number locally.
  virtual void SaveSelectDeck(int deck) = 0;

  // The download-size check: a readable size text and the number of bundles to download.
  virtual engine::Routine GetDownloadSize(std::function<void(const std::string& size, int count)> done) = 0;
  // The bulk download; progress(done, total) in bundles, then done(whether every bundle arrived).
  virtual engine::Routine DownloadUpdateAsset(std::function<void(int done, int total)> progress,
                                              std::function<void(bool succeeded)> done) = 0;
  // The social-text update ("player.name", "player.bio"); reports success.
  virtual engine::Routine UpdateSocialUserText(std::string type, std::string text, std::function<void(bool ok)> done) = 0;
  // The resource-bundle version; empty when the request failed.
  virtual engine::Routine GetAssetBundleVersion(std::function<void(const std::string& abVersion)> done) = 0;

  virtual TitleAccount& Account() = 0;
  virtual void ClearAccount() = 0;
  // Moves to the current tutorial step's scene; false when it did not move.
  virtual bool TutorialMoveNextScene() = 0;
};

// The title services bound in the service locator; when none are bound (logged), services whose
// every call fails: no login, no player, no answer, nothing to download.
class TitleServices {
 public:
  static ITitleServices& Get();
};
