#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tasks/Routine.h"
#include "foundation/screen/CanvasCoverTypes.h"
#include "ui/pages/InputFunc.h"
#include "ui/pages/eHomeStateData.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

// The services of other subsystems that the scene framework calls, behind narrow interfaces,
// found through the service locator. The composition root binds the adapters over the real
// managers (SceneServiceAdapters.h); a test binds its own. Each accessor answers, when nothing is bound, a service that does
// nothing and reports failure (no cover, no page, no template, no version).

using CoverType = CanvasCoverType;
std::string CoverTypeName(CoverType type);

// Where pages open.
enum class PageParentType : int { Main = 0, TopPopup = 1, State = 2, Result = 3, UnitDetail = 4 };

// The screen covers and the screen-out cover.
class ICoverService {
 public:
  static constexpr const char* kServiceName = "screen-cover service";
  virtual ~ICoverService() = default;
  virtual void SetActiveCover(CoverType type, bool set) = 0;
  virtual bool IsAnyCoverCalled() const = 0;
  virtual int CoverCount(CoverType type) const = 0;
  virtual engine::Routine FadeInScreenAsync() = 0;   // to black
  virtual engine::Routine FadeOutScreenAsync() = 0;  // back from black
  virtual void SetCamera() = 0;
  virtual void ShowGameStartLoadingScreen() = 0;
  virtual void HideGameStartLoadingScreen() = 0;
  virtual bool IsGameStartLoadingScreenShown() const = 0;
  virtual engine::Routine SetupScreenOutCover() = 0;
  virtual void SetScreenOutCamera() = 0;
};

// The page manager.
class IPageService {
 public:
  static constexpr const char* kServiceName = "page service";
  virtual ~IPageService() = default;
  virtual void SetPageParent(PageParentType type, engine::Ref<engine::Transform> parent) = 0;
  virtual void CloseAllPage() = 0;
  virtual bool IsPlayingPage() const = 0;
  virtual void SetNowState(eHomeStateData state) = 0;
  virtual void ClosePage(int hierarchy) = 0;
  virtual void Action() = 0;
};

// The input manager: handlers of one kind run in registration order until one answers true.
class IInputService {
 public:
  static constexpr const char* kServiceName = "input service";
  using Handler = std::function<bool(const std::string& senderName)>;
  virtual ~IInputService() = default;
  // A handle for RemoveCall.
  virtual int AddCall(InputFunc kind, Handler handler) = 0;
  virtual void RemoveCall(InputFunc kind, int handle) = 0;
};

// The resource loader.
class IResourceService {
 public:
  static constexpr const char* kServiceName = "resource service";
  virtual ~IResourceService() = default;
  // Runs every queued preload entry, then empties the queue.
  virtual engine::Routine Preload() = 0;
  // Calls back with the template, or none when it cannot be loaded.
  virtual engine::Routine LoadTemplateAsync(std::string path,
                                            std::function<void(std::shared_ptr<engine::Template>)> callback) = 0;
  // Releases assets nothing references.
  virtual engine::Routine UnloadUnusedAssets() = 0;
};

// The server access manager.
class IAccessService {
 public:
  static constexpr const char* kServiceName = "scene server-access service";
  virtual ~IAccessService() = default;
  virtual engine::Routine Setup() = 0;
  // Errors ignored; onSuccess receives the answer's ab_version.
  virtual engine::Routine GetAssetBundleVersion(std::function<void(const std::string& abVersion)> onSuccess) = 0;
};

// The platform side menu and store SDK wrapper.
class IPlatformService {
 public:
  static constexpr const char* kServiceName = "platform SDK service";
  virtual ~IPlatformService() = default;
  virtual void InitializeSdk() = 0;
};

// Start-up services of the application foundation.
class IFoundationService {
 public:
  static constexpr const char* kServiceName = "start-up foundation service";
  virtual ~IFoundationService() = default;
  virtual void SetupAppConfig() = 0;
  virtual void SetupSaveFiles() = 0;
  virtual void SetAbVer(const std::string& abVersion) = 0;
};

// What a menu-state change calls around the controllers: partial maintenance, caches, music,
// footer and header.
class IMenuStateService {
 public:
  static constexpr const char* kServiceName = "menu-state service";
  virtual ~IMenuStateService() = default;
  // True (after showing its dialog) when the command's state is under partial maintenance.
  virtual bool ShowDialogIfInMaintenance(eHomeStateData state, const std::string& option) = 0;
  virtual void ClearCharacterResources() = 0;
  virtual void ClearObjectFactory() = 0;
  virtual void StopAllBgm() = 0;
  virtual bool IsPlayBgm(int bgmId) const = 0;
  virtual void UpdateBgm(int bgmId) = 0;
  virtual void FooterLightUp(eHomeStateData state) = 0;
  virtual void FooterSetShopAttention() = 0;
  virtual void HeaderMotionPlayerZone(int headerType) = 0;
};

// The home shell's parts a menu-state change calls: the footer and header bars and the battle
// scene's draw-object cache.
class IHomeShellHooks {
 public:
  static constexpr const char* kServiceName = "home-shell hooks (footer, header, object factory)";
  virtual ~IHomeShellHooks() = default;
  virtual void ClearObjectFactory() = 0;
  virtual void FooterLightUp(eHomeStateData state) = 0;
  virtual void FooterSetShopAttention() = 0;
  virtual void HeaderMotionPlayerZone(int headerType) = 0;
};

class SceneServices {
 public:
  static ICoverService& Covers();
  static IPageService& Pages();
  static IInputService& Input();
  static IResourceService& Resources();
  static IAccessService& Access();
  static IPlatformService& Platform();
  static IFoundationService& Foundation();
  static IMenuStateService& MenuState();
};
