#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "boot/SceneServices.h"

// Small honest stand-ins for the services the scene framework calls, used until the subsystems
// that own them are in. Each keeps the state its callers rely on and lets tests read it.

// Counts cover requests per kind (never below 0); every kind but CanvasCover and Tips also
// counts the input-blocking CanvasCover. Fades take one frame each.
class CoverServiceStandIn : public ICoverService {
 public:
  void SetActiveCover(CoverType type, bool set) override;
  bool IsAnyCoverCalled() const override;
  int CoverCount(CoverType type) const override;
  engine::Routine FadeInScreenAsync() override;
  engine::Routine FadeOutScreenAsync() override;
  void SetCamera() override { ++m_setCameraCount; }
  void ShowGameStartLoadingScreen() override { m_gameStartLoadingShown = true; }
  void HideGameStartLoadingScreen() override { m_gameStartLoadingShown = false; }
  bool IsGameStartLoadingScreenShown() const override { return m_gameStartLoadingShown; }
  engine::Routine SetupScreenOutCover() override;
  void SetScreenOutCamera() override { ++m_screenOutCameraCount; }

  bool IsScreenBlack() const { return m_screenBlack; }
  bool IsScreenOutSetup() const { return m_screenOutSetup; }
  int SetCameraCount() const { return m_setCameraCount; }
  // Every fade, in order: "in" (to black) or "out".
  const std::vector<std::string>& Fades() const { return m_fades; }

 private:
  void Count(CoverType type, bool set);
  std::map<CoverType, int> m_counts;
  bool m_screenBlack = false;
  bool m_screenOutSetup = false;
  bool m_gameStartLoadingShown = true;
  int m_setCameraCount = 0;
  int m_screenOutCameraCount = 0;
  std::vector<std::string> m_fades;
};

// Keeps the page parents and the menu state; has no pages of its own.
class PageServiceStandIn : public IPageService {
 public:
  void SetPageParent(PageParentType type, engine::Ref<engine::Transform> parent) override;
  void CloseAllPage() override { ++m_closeAllCount; }
  bool IsPlayingPage() const override { return false; }
  void SetNowState(eHomeStateData state) override { m_nowState = state; }
  void ClosePage(int hierarchy) override { m_closedHierarchies.push_back(hierarchy); }
  void Action() override {}

  engine::Ref<engine::Transform> GetPageParent(PageParentType type) const;
  int CloseAllCount() const { return m_closeAllCount; }
  eHomeStateData NowState() const { return m_nowState; }
  const std::vector<int>& ClosedHierarchies() const { return m_closedHierarchies; }

 private:
  std::map<PageParentType, engine::Ref<engine::Transform>> m_parents;
  int m_closeAllCount = 0;
  eHomeStateData m_nowState = eHomeStateData::None;
  std::vector<int> m_closedHierarchies;
};

// Handler lists per input kind; Dispatch calls them in registration order until one answers true.
class InputManagerStandIn : public IInputService {
 public:
  int AddCall(InputFunc kind, Handler handler) override;
  void RemoveCall(InputFunc kind, int handle) override;

  bool Dispatch(InputFunc kind, const std::string& senderName);
  int HandlerCount(InputFunc kind) const;

 private:
  std::map<InputFunc, std::vector<std::pair<int, Handler>>> m_handlers;
  int m_nextHandle = 1;
};

// Loads templates from the built-in resources; has no preload queue of its own.
class ResourceServiceStandIn : public IResourceService {
 public:
  engine::Routine Preload() override;
  engine::Routine LoadTemplateAsync(std::string path,
                                    std::function<void(std::shared_ptr<engine::Template>)> callback) override;
  engine::Routine UnloadUnusedAssets() override;
};

// No server access yet: set-up ends at once and the bundle version never arrives, which the boot
// treats like an ignored error.
class AccessServiceStandIn : public IAccessService {
 public:
  engine::Routine Setup() override;
  engine::Routine GetAssetBundleVersion(std::function<void(const std::string&)> onSuccess) override;
  int VersionRequests() const { return m_versionRequests; }

 private:
  int m_versionRequests = 0;
};

// Records that the SDK wrapper was initialised.
class PlatformServiceStandIn : public IPlatformService {
 public:
  void InitializeSdk() override { ++m_initializeCount; }
  int InitializeCount() const { return m_initializeCount; }

 private:
  int m_initializeCount = 0;
};

// Sets the save files up for real; the configuration record and the bundle version are kept here.
class FoundationServiceStandIn : public IFoundationService {
 public:
  void SetupAppConfig() override { ++m_appConfigSetups; }
  void SetupSaveFiles() override;
  void SetAbVer(const std::string& abVersion) override { m_abVer = abVersion; }

  int AppConfigSetups() const { return m_appConfigSetups; }
  const std::string& AbVer() const { return m_abVer; }

 private:
  int m_appConfigSetups = 0;
  std::string m_abVer;
};
