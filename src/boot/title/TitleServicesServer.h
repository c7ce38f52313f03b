#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "boot/title/TitleServices.h"

// The title flow over the real pieces: the platform login and the player initialisation through
// the access manager, the master-data steps on the table manager and the lookups that exist, and
// the user-data requests, the home-preference write and the player-text updates through the
// access manager's typed methods. The table loads of the subsystems above boot and the tutorial's
// scene move are the composition root's to add.
class TitleServicesServer : public ITitleServices {
 public:
  TitleServicesServer();

  engine::Routine PlatformLogin(std::function<void(bool success)> done) override;
  engine::Routine InitializePlayer(std::function<void(bool ok)> done) override;
  engine::Routine RunInitStep(const std::string& step) override;
  engine::Routine SendUserDataRequest(UserDataRequest request, std::function<void(const UserDataAnswer&)> done) override;
  // The stamp cards of the open gachas, as the last gacha list left them.
  std::vector<int> ActiveStampIds() override;
  void UpdateHomePrefs(const std::vector<int>& myPageUnitCardIds, int version) override;
  void SaveSelectDeck(int deck) override;
  engine::Routine GetDownloadSize(std::function<void(const std::string& size, int count)> done) override;
  engine::Routine DownloadUpdateAsset(std::function<void(int done, int total)> progress,
                                      std::function<void(bool succeeded)> done) override;
  engine::Routine UpdateSocialUserText(std::string type, std::string text, std::function<void(bool ok)> done) override;
  engine::Routine GetAssetBundleVersion(std::function<void(const std::string& abVersion)> done) override;
  // The boot's request: its errors end it quietly, with no dialog and no version.
  engine::Routine GetAssetBundleVersionIgnoringErrors(std::function<void(const std::string& abVersion)> done);
  TitleAccount& Account() override;
  void ClearAccount() override;
  bool TutorialMoveNextScene() override;

  // A load step of a subsystem above boot, run by RunInitStep under its step name; a step added
  // again replaces the load.
  void AddInitStep(const std::string& step, std::function<void()> load);
  // The tutorial's scene move (true when it takes the scene change). Unset, it is logged and the
  // title goes home.
  std::function<bool()> TutorialSceneMove;

  // Every call by name.
  std::vector<std::string> Calls;
  std::function<void(const std::string&)> OnCall;
  // Whether the last bulk download fetched every bundle.
  bool DownloadSucceeded() const { return m_downloadSucceeded; }

 private:
  void Record(const std::string& call);
  // Reads what the account sync handed over into the title's account view.
  void RefreshAccount();
  engine::Routine RequestAssetBundleVersion(bool ignoreError, std::function<void(const std::string& abVersion)> done);

  std::map<std::string, std::function<void()>> m_addedSteps;
  TitleAccount m_account;
  std::vector<std::string> m_noted;
  bool m_downloadSucceeded = false;
};
