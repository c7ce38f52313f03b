#pragma once

#include <string>
#include <vector>

#include "boot/title/TitleServices.h"

// Answers the title flow in the process with a small sample account, one frame after each call,
// and records every call by name. Bundles count as downloaded once a marker file sits in the
// persistent data directory, so a second run with the same directory skips the download.
class TitleServicesStandIn : public ITitleServices {
 public:
  TitleServicesStandIn();

  engine::Routine PlatformLogin(std::function<void(bool success)> done) override;
  engine::Routine InitializePlayer(std::function<void(bool ok)> done) override;
  engine::Routine RunInitStep(const std::string& step) override;
  engine::Routine SendUserDataRequest(UserDataRequest request, std::function<void(const UserDataAnswer&)> done) override;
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
  bool PlatformLoginSucceeds = true;
  bool InitializeSucceeds = true;
  // Pages of the paged lists: the tokens the answers carry in turn, by request name.
  std::vector<std::pair<std::string, std::vector<std::string>>> Tokens;
  // Requests that never find an answer.
  std::vector<std::string> Silent;
  std::vector<int> StampIds;
  int BundlesToDownload = 3;
  // Whether the bulk download fetches every bundle.
  bool DownloadSucceeds = true;
  std::string Nickname = "Sample Player";
  // What the bundle-version request answers; empty fails it.
  std::string BundleVersion = "1.0.3";
  // The account the player initialisation brings.
  TitleAccount Sample;
  int SelectedDeck = -1;

 private:
  void Record(std::string call);
  bool Downloaded() const;
  TitleAccount m_account;
};
