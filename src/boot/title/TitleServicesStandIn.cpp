#include "boot/title/TitleServicesStandIn.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "account/mirror/UserData.h"
#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"

namespace {

constexpr const char* kMarker = "title-standin-bundles.done";

}  // namespace

TitleServicesStandIn::TitleServicesStandIn() {
  Sample.HasMetaData = true;
  Sample.Nickname = Nickname;
  Sample.TutorialProgress = 9999;
  Sample.FavoriteUnitCardId = 1001;
  Sample.UnitCount = 3;
  Sample.DeckCount = 2;
  Sample.Wallets = {{"free_coin", 1500}, {"paid_coin", 0}, {"stamina", 60}};
  Tokens = {{"GetItems", {"items-2", ""}}, {"GetQuests", {"quests-2", "quests-3", ""}}};
}

void TitleServicesStandIn::Record(std::string call) {
  if (OnCall) OnCall(call);
  Calls.push_back(std::move(call));
}

engine::Routine TitleServicesStandIn::PlatformLogin(std::function<void(bool success)> done) {
  Record("PlatformLogin");
  co_yield nullptr;
  if (done) done(PlatformLoginSucceeds);
}

engine::Routine TitleServicesStandIn::InitializePlayer(std::function<void(bool ok)> done) {
  Record("InitializePlayer");
  co_yield nullptr;
  // The synchroniser sets the metadata from the first answer that carries it.
  if (InitializeSucceeds && PlatformLoginSucceeds) {
    TitleAccount sample = Sample;
    sample.Nickname = Nickname;
    sample.UnitCount = sample.DeckCount = 0;
    sample.Wallets.clear();
    m_account = sample;
    // As the synchroniser would, from the answer that carries the player's metadata.
    UserMetaData meta("sample-player");
    meta.Nickname = Nickname;
    meta.PlayerText = PlayerText(Sample.Name, Sample.Bio);
    meta.TutorialProgress = Sample.TutorialProgress;
    UserData::Instance()->SetMetaData(meta);
  }
  if (done) done(InitializeSucceeds);
}

engine::Routine TitleServicesStandIn::RunInitStep(const std::string& step) {
  Record(step);
  co_yield nullptr;
}

engine::Routine TitleServicesStandIn::SendUserDataRequest(UserDataRequest request,
                                                          std::function<void(const UserDataAnswer&)> done) {
  std::string call = request.Name;
  if (request.Category != 0) call += " category " + std::to_string(request.Category);
  if (request.PageSize != 0) call += " " + std::to_string(request.PageSize);
  if (!request.Token.empty()) call += " " + request.Token;
  for (int id : request.Ids) call += " " + std::to_string(id);
  Record(call);
  co_yield nullptr;
  UserDataAnswer answer;
  answer.Arrived = std::find(Silent.begin(), Silent.end(), request.Name) == Silent.end();
  if (answer.Arrived) {
    std::string base = request.Name;
    const std::string suffix = "ByToken";
    if (base.size() > suffix.size() && base.compare(base.size() - suffix.size(), suffix.size(), suffix) == 0)
      base.resize(base.size() - suffix.size());
    for (auto& [name, tokens] : Tokens) {
      if (name != base || tokens.empty()) continue;
      answer.SequenceToken = tokens.front();
      tokens.erase(tokens.begin());
    }
    if (request.Name == "GetUnits") m_account.UnitCount = Sample.UnitCount;
    if (request.Name == "GetDeck") m_account.DeckCount = Sample.DeckCount;
    if (request.Name == "GetWallets") m_account.Wallets = Sample.Wallets;
  }
  if (done) done(answer);
}

void TitleServicesStandIn::UpdateHomePrefs(const std::vector<int>& myPageUnitCardIds, int version) {
  std::string call = "UpdatePrefs";
  for (int id : myPageUnitCardIds) call += " " + std::to_string(id);
  Record(call + " ver " + std::to_string(version));
}

void TitleServicesStandIn::SaveSelectDeck(int deck) {
  Record("SaveSelectDeck " + std::to_string(deck));
  SelectedDeck = deck;
}

bool TitleServicesStandIn::Downloaded() const {
  const std::string root = engine::Application::persistentDataPath();
  std::error_code ec;
  return !root.empty() && std::filesystem::exists(std::filesystem::path(root) / kMarker, ec);
}

engine::Routine TitleServicesStandIn::GetDownloadSize(std::function<void(const std::string& size, int count)> done) {
  Record("GetDownloadSize");
  co_yield nullptr;
  const int count = Downloaded() ? 0 : BundlesToDownload;
  if (done) done(count == 0 ? "0" : std::to_string(count * 4) + "MB", count);
}

engine::Routine TitleServicesStandIn::DownloadUpdateAsset(std::function<void(int done, int total)> progress,
                                                          std::function<void(bool succeeded)> done) {
  Record("DownloadUpdateAsset");
  const int total = Downloaded() ? 0 : BundlesToDownload;
  for (int i = 1; i <= total; ++i) {
    co_yield nullptr;
    if (progress) progress(i, total);
  }
  const std::string root = engine::Application::persistentDataPath();
  if (DownloadSucceeds && !root.empty())
    (void)engine::WriteFileAtomically(std::filesystem::path(root) / kMarker, "bundles\n");
  if (done) done(DownloadSucceeds);
}

engine::Routine TitleServicesStandIn::UpdateSocialUserText(std::string type, std::string text,
                                                           std::function<void(bool ok)> done) {
  Record("UpdateSocialUserText " + type + " " + text);
  co_yield nullptr;
  if (done) done(true);
}

engine::Routine TitleServicesStandIn::GetAssetBundleVersion(std::function<void(const std::string& abVersion)> done) {
  Record("GetAssetBundleVersion");
  co_yield nullptr;
  if (done) done(BundleVersion);
}

void TitleServicesStandIn::ClearAccount() { m_account = TitleAccount(); }

bool TitleServicesStandIn::TutorialMoveNextScene() {
  Record("TutorialManager.MoveNextScene");
  // A finished tutorial has no scene of its own.
  return false;
}
