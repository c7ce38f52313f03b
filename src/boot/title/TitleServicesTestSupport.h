/*
 * Plays the title services in memory: the public fields script each answer, and the calls fill a
 * private account that the title flow reads through Account. InitializePlayer puts in the profile
 * with empty counts and wallets, and the later GetUnits, GetDeck and GetWallets requests bring
 * those in from Sample. The two download methods share a marker file on disk, so their result
 * outlives the object, while page tokens are used up as they are answered. Script fields are read
 * after the frame's wait, so a change made while a call is pending still counts.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "account/mirror/UserData.h"
#include "boot/title/TitleServices.h"
#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"

// A test double of the title services: answers the title flow in the process with a small sample account, one frame after
// each call, and records every call by name. Bundles count as downloaded once a marker file sits in the persistent data
// directory, so a second run with the same directory skips the download.
class RecordingTitleServices : public ITitleServices {
 public:
  RecordingTitleServices();

  engine::Routine PlatformLogin(std::function<void(bool success)> done) override;
  engine::Routine InitializePlayer(std::function<void(bool ok)> done) override;
  engine::Routine RunInitStep(const std::string& step) override;
  engine::Routine SendUserDataRequest(UserDataRequest request, std::function<void(const UserDataAnswer&)> done) override;
  // Answers at once and, like Account and ClearAccount, leaves no entry in Calls.
  std::vector<int> ActiveStampIds() override { return StampIds; }
  void UpdateHomePrefs(const std::vector<int>& myPageUnitCardIds, int version) override;
  void SaveSelectDeck(int deck) override;
  engine::Routine GetDownloadSize(std::function<void(const std::string& size, int count)> done) override;
  engine::Routine DownloadUpdateAsset(std::function<void(int done, int total)> progress,
                                      std::function<void(bool succeeded)> done) override;
  engine::Routine UpdateSocialUserText(std::string type, std::string text, std::function<void(bool ok)> done) override;
  engine::Routine GetAssetBundleVersion(std::function<void(const std::string& abVersion)> done) override;
  TitleAccount& Account() override { return m_account; }
  void ClearAccount() override;
  bool TutorialMoveNextScene() override;

  // Every call, by name ("GetItems 100", "GetItemsByToken t1").
  std::vector<std::string> Calls;
  // Told of every call as it is made.
  std::function<void(const std::string&)> OnCall;
  // Also decides whether InitializePlayer fills the account: after a failed login the account
  // stays as it was.
  bool PlatformLoginSucceeds = true;
  bool InitializeSucceeds = true;
  // Pages of the paged lists: the tokens the answers carry in turn, by request name.
  std::vector<std::pair<std::string, std::vector<std::string>>> Tokens;
  // Requests that never find an answer.
  std::vector<std::string> Silent;
  std::vector<int> StampIds;
  // Gives both the bundle count and the size text of GetDownloadSize, and the number of frames
  // DownloadUpdateAsset takes.
  int BundlesToDownload = 3;
  // Whether the bulk download fetches every bundle.
  bool DownloadSucceeds = true;
  // Wins over Sample.Nickname, which InitializePlayer overwrites with this value; set this field
  // to change the player's name.
  std::string Nickname = "Sample Player";
  // What the bundle-version request answers; empty fails it.
  std::string BundleVersion = "1.0.3";
  // The account the player initialisation brings.
  TitleAccount Sample;
  // Stays -1 until SaveSelectDeck is called.
  int SelectedDeck = -1;

 private:
  void Record(std::string call);
  bool Downloaded() const;
  // Written by DownloadUpdateAsset and looked up by Downloaded; with another name, directories
  // that are already marked would download again.
  static constexpr const char* kMarker = "title-standin-bundles.done";
  TitleAccount m_account;
};

inline RecordingTitleServices::RecordingTitleServices() {
  Sample.HasMetaData = true;
  Sample.Nickname = Nickname;
  // The same value as TutorialSkipper::TutorialEndProgress, so the sample player has finished the
  // tutorial.
  Sample.TutorialProgress = 9999;
  Sample.FavoriteUnitCardId = 1001;
  Sample.UnitCount = 3;
  Sample.DeckCount = 2;
  Sample.Wallets = {{"free_coin", 1500}, {"paid_coin", 0}, {"stamina", 60}};
  // Three answers are scripted for GetQuests and two for GetItems. They are consumed, so a second
  // pass over the same object needs Tokens filled again.
  Tokens = {{"GetItems", {"items-2", ""}}, {"GetQuests", {"quests-2", "quests-3", ""}}};
}

inline void RecordingTitleServices::Record(std::string call) {
  // The listener runs before the entry is added, so Calls does not yet hold this call while OnCall
  // runs. The string is moved afterwards, because the listener still reads it.
  if (OnCall) OnCall(call);
  Calls.push_back(std::move(call));
}

inline engine::Routine RecordingTitleServices::PlatformLogin(std::function<void(bool success)> done) {
  Record("PlatformLogin");
  co_yield nullptr;
  if (done) done(PlatformLoginSucceeds);
}

inline engine::Routine RecordingTitleServices::InitializePlayer(std::function<void(bool ok)> done) {
  Record("InitializePlayer");
  co_yield nullptr;
  // The synchroniser sets the metadata from the first answer that carries it.
  if (InitializeSucceeds && PlatformLoginSucceeds) {
    // Works on a copy, so that Sample keeps the counts and wallets that SendUserDataRequest hands
    // out later.
    TitleAccount sample = Sample;
    sample.Nickname = Nickname;
    sample.UnitCount = sample.DeckCount = 0;
    sample.Wallets.clear();
    m_account = sample;
    // As the synchroniser would, from the answer that carries the player's metadata.
    UserMetaData meta("sample-player");
    // The metadata also goes to the shared UserData instance, which ClearAccount does not reset.
    meta.Nickname = Nickname;
    meta.PlayerText = PlayerText(Sample.Name, Sample.Bio);
    meta.TutorialProgress = Sample.TutorialProgress;
    UserData::Instance()->SetMetaData(meta);
  }
  if (done) done(InitializeSucceeds);
}

inline engine::Routine RecordingTitleServices::RunInitStep(const std::string& step) {
  Record(step);
  co_yield nullptr;
}

inline engine::Routine RecordingTitleServices::SendUserDataRequest(UserDataRequest request,
                                                                   std::function<void(const UserDataAnswer&)> done) {
  // Builds the recorded text in a fixed order: name, category, page size, token, ids. Zero numbers
  // and an empty token are left out, so a page size of 100 gives "GetItems 100", and category 2
  // with page size 50 gives the name followed by " category 2 50".
  std::string call = request.Name;
  if (request.Category != 0) call += " category " + std::to_string(request.Category);
  if (request.PageSize != 0) call += " " + std::to_string(request.PageSize);
  if (!request.Token.empty()) call += " " + request.Token;
  for (int id : request.Ids) call += " " + std::to_string(id);
  Record(call);
  co_yield nullptr;
  UserDataAnswer answer;
  // Compares the full request name: silencing "GetItems" leaves "GetItemsByToken" answering.
  answer.Arrived = std::find(Silent.begin(), Silent.end(), request.Name) == Silent.end();
  if (answer.Arrived) {
    std::string base = request.Name;
    const std::string suffix = "ByToken";
    // First and following pages draw from one token list: "GetItemsByToken" has 15 characters,
    // loses the 7 of the suffix and becomes "GetItems". A name that is nothing but the suffix is
    // kept whole.
    if (base.size() > suffix.size() && base.compare(base.size() - suffix.size(), suffix.size(), suffix) == 0)
      base.resize(base.size() - suffix.size());
    // Takes one token per answer. Once a list has run out, SequenceToken keeps its default. The
    // loop does not stop at a match, so of two entries with the same name both lose a token and
    // the later one is answered.
    for (auto& [name, tokens] : Tokens) {
      if (name != base || tokens.empty()) continue;
      answer.SequenceToken = tokens.front();
      tokens.erase(tokens.begin());
    }
    // The account grows only with answers that arrive: with "GetUnits" in Silent, UnitCount stays
    // 0 after InitializePlayer.
    if (request.Name == "GetUnits") m_account.UnitCount = Sample.UnitCount;
    if (request.Name == "GetDeck") m_account.DeckCount = Sample.DeckCount;
    if (request.Name == "GetWallets") m_account.Wallets = Sample.Wallets;
  }
  if (done) done(answer);
}

// Records ids 1001 and 1002 with version 3 as "UpdatePrefs 1001 1002 ver 3"; with no ids the text
// is "UpdatePrefs ver 3".
inline void RecordingTitleServices::UpdateHomePrefs(const std::vector<int>& myPageUnitCardIds, int version) {
  std::string call = "UpdatePrefs";
  for (int id : myPageUnitCardIds) call += " " + std::to_string(id);
  Record(call + " ver " + std::to_string(version));
}

inline void RecordingTitleServices::SaveSelectDeck(int deck) {
  Record("SaveSelectDeck " + std::to_string(deck));
  SelectedDeck = deck;
}

inline bool RecordingTitleServices::Downloaded() const {
  const std::string root = engine::Application::persistentDataPath();
  std::error_code ec;
  // Without a data directory nothing counts as downloaded. The error_code overload keeps a file
  // system error from throwing; such an error also reads as not downloaded.
  return !root.empty() && std::filesystem::exists(std::filesystem::path(root) / kMarker, ec);
}

inline engine::Routine RecordingTitleServices::GetDownloadSize(
    std::function<void(const std::string& size, int count)> done) {
  Record("GetDownloadSize");
  co_yield nullptr;
  const int count = Downloaded() ? 0 : BundlesToDownload;
  // Each bundle counts as 4MB: three bundles give "12MB" and 3, a marked directory gives "0" and
  // 0.
  if (done) done(count == 0 ? "0" : std::to_string(count * 4) + "MB", count);
}

inline engine::Routine RecordingTitleServices::DownloadUpdateAsset(std::function<void(int done, int total)> progress,
                                                                   std::function<void(bool succeeded)> done) {
  Record("DownloadUpdateAsset");
  // Fixed before the first frame. With the marker present it is 0, so the loop neither waits nor
  // reports progress and done follows directly.
  const int total = Downloaded() ? 0 : BundlesToDownload;
  for (int i = 1; i <= total; ++i) {
    co_yield nullptr;
    if (progress) progress(i, total);
  }
  const std::string root = engine::Application::persistentDataPath();
  // Progress runs to the full total even when DownloadSucceeds is false. The marker is then not
  // written, so the next GetDownloadSize still asks for all the bundles.
  if (DownloadSucceeds && !root.empty())
    (void)engine::WriteFileAtomically(std::filesystem::path(root) / kMarker, "bundles\n");
  if (done) done(DownloadSucceeds);
}

inline engine::Routine RecordingTitleServices::UpdateSocialUserText(std::string type, std::string text,
                                                                    std::function<void(bool ok)> done) {
  Record("UpdateSocialUserText " + type + " " + text);
  co_yield nullptr;
  if (done) done(true);
}

inline engine::Routine RecordingTitleServices::GetAssetBundleVersion(
    std::function<void(const std::string& abVersion)> done) {
  Record("GetAssetBundleVersion");
  co_yield nullptr;
  if (done) done(BundleVersion);
}

// Resets the account alone: Calls, the remaining Tokens and SelectedDeck stay, and so does the
// marker file.
inline void RecordingTitleServices::ClearAccount() { m_account = TitleAccount(); }

// Recorded as "TutorialManager.MoveNextScene", not under the method's own name, so look for that
// text in Calls.
inline bool RecordingTitleServices::TutorialMoveNextScene() {
  Record("TutorialManager.MoveNextScene");
  // A finished tutorial has no scene of its own.
  return false;
}
