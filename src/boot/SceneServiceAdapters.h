#pragma once

#include <map>

#include "boot/SceneServiceStandIns.h"

// The default services: the client's own managers when they are alive, the stand-ins otherwise
// (a boot scene without those managers, a test world).

class ClientCoverService : public ICoverService {
 public:
  void SetActiveCover(CoverType type, bool set) override;
  bool IsAnyCoverCalled() const override;
  int CoverCount(CoverType type) const override;
  engine::Routine FadeInScreenAsync() override;
  engine::Routine FadeOutScreenAsync() override;
  void SetCamera() override;
  // The cover manager's picture show when it has one; the stand-in keeps whether it shows.
  void ShowGameStartLoadingScreen() override;
  void HideGameStartLoadingScreen() override;
  bool IsGameStartLoadingScreenShown() const override;
  // The screen-out cover manager of the boot scene when alive; the stand-in otherwise.
  engine::Routine SetupScreenOutCover() override;
  void SetScreenOutCamera() override;

 private:
  CoverServiceStandIn m_fallback;
};

// The page manager when alive; the stand-in otherwise.
class ClientPageService : public IPageService {
 public:
  void SetPageParent(PageParentType type, engine::Ref<engine::Transform> parent) override;
  void CloseAllPage() override;
  bool IsPlayingPage() const override;
  void SetNowState(eHomeStateData state) override;
  void ClosePage(int hierarchy) override;
  void Action() override;

 private:
  PageServiceStandIn m_fallback;
};

// The input manager when alive; the stand-in otherwise. Each handle remembers where it went.
class ClientInputService : public IInputService {
 public:
  int AddCall(InputFunc kind, Handler handler) override;
  void RemoveCall(InputFunc kind, int handle) override;

 private:
  struct Registration {
    bool real = false;
    std::size_t id = 0;
  };
  std::map<int, Registration> m_registrations;
  int m_nextHandle = 1;
  InputManagerStandIn m_fallback;
};

class ClientResourceService : public ResourceServiceStandIn {
 public:
  engine::Routine Preload() override;
  engine::Routine LoadTemplateAsync(std::string path,
                                    std::function<void(std::shared_ptr<engine::Template>)> callback) override;
};

// The platform store SDK wrapper.
class ClientPlatformService : public IPlatformService {
 public:
  void InitializeSdk() override;
};

class ClientFoundationService : public IFoundationService {
 public:
  void SetupAppConfig() override;
  void SetupSaveFiles() override;
  void SetAbVer(const std::string& abVersion) override;
};

// What a menu-state change calls around the controllers: the client's own partial-maintenance
// check, the character-resource cache and the music; the footer, header and draw-object cache
// through the home-shell hooks bound beside it.
class ClientMenuStateService : public IMenuStateService {
 public:
  bool ShowDialogIfInMaintenance(eHomeStateData state, const std::string& option) override;
  void ClearCharacterResources() override;
  void ClearObjectFactory() override;
  void StopAllBgm() override;
  bool IsPlayBgm(int bgmId) const override;
  void UpdateBgm(int bgmId) override;
  void FooterLightUp(eHomeStateData state) override;
  void FooterSetShopAttention() override;
  void HeaderMotionPlayerZone(int headerType) override;
};
