/*
 * Gives callers a usable reference for each scene service, whether or not one is bound. Each
 * accessor names an interface and a do-nothing class to fall back on, and leaves the choice to
 * LookupOrUnbound. The fallbacks hold no state: queries answer false or 0, and routines end
 * without yielding a frame, so a boot sequence that waits on them moves on.
 */
#include "boot/SceneServices.h"

#include "boot/ServiceLookup.h"

std::string CoverTypeName(CoverType type) {
  switch (type) {
    case CoverType::None: return "None";
    case CoverType::CanvasCover: return "CanvasCover";
    case CoverType::Connecting: return "Connecting";
    case CoverType::LoadingUnit: return "LoadingUnit";
    case CoverType::Download: return "Download";
    case CoverType::Tips: return "Tips";
    case CoverType::LoadingText: return "LoadingText";
  }
  // Reached only by a value outside the named kinds, which is printed as its number. The switch
  // has no default, so a compiler that checks enum switches can point out a kind added later
  // without a name.
  return std::to_string(static_cast<int>(type));
}

namespace {

// What each accessor answers when nothing is bound: nothing happens and nothing is found.
class UnboundCovers : public ICoverService {
 public:
  void SetActiveCover(CoverType, bool) override {}
  bool IsAnyCoverCalled() const override { return false; }
  int CoverCount(CoverType) const override { return 0; }
  engine::Routine FadeInScreenAsync() override { co_return; }
  engine::Routine FadeOutScreenAsync() override { co_return; }
  void SetCamera() override {}
  void ShowGameStartLoadingScreen() override {}
  void HideGameStartLoadingScreen() override {}
  bool IsGameStartLoadingScreenShown() const override { return false; }
  engine::Routine SetupScreenOutCover() override { co_return; }
  void SetScreenOutCamera() override {}
};

class UnboundPages : public IPageService {
 public:
  void SetPageParent(PageParentType, engine::Ref<engine::Transform>) override {}
  void CloseAllPage() override {}
  bool IsPlayingPage() const override { return false; }
  void SetNowState(eHomeStateData) override {}
  void ClosePage(int) override {}
  void Action() override {}
};

class UnboundInput : public IInputService {
 public:
  // InputManagerStandIn hands out handles from 1, so 0 matches none of its registrations if it is
  // passed to that service later.
  int AddCall(InputFunc, Handler) override { return 0; }
  void RemoveCall(InputFunc, int) override {}
};

class UnboundResources : public IResourceService {
 public:
  engine::Routine Preload() override { co_return; }
  engine::Routine LoadTemplateAsync(std::string, std::function<void(std::shared_ptr<engine::Template>)> callback) override {
    // The callback still runs, with null, so a caller that waits for its answer rather than for
    // the routine's end is not left hanging.
    if (callback) callback(nullptr);
    co_return;
  }
  engine::Routine UnloadUnusedAssets() override { co_return; }
};

class UnboundAccess : public IAccessService {
 public:
  engine::Routine Setup() override { co_return; }
  // Unlike the template load, this drops its callback: it reports success only, and there is no
  // version to pass on.
  engine::Routine GetAssetBundleVersion(std::function<void(const std::string&)>) override { co_return; }
};

class UnboundPlatform : public IPlatformService {
 public:
  void InitializeSdk() override {}
};

class UnboundFoundation : public IFoundationService {
 public:
  void SetupAppConfig() override {}
  void SetupSaveFiles() override {}
  void SetAbVer(const std::string&) override {}
};

class UnboundMenuState : public IMenuStateService {
 public:
  // False means no maintenance, so with nothing bound a menu-state change is not stopped here.
  bool ShowDialogIfInMaintenance(eHomeStateData, const std::string&) override { return false; }
  void ClearCharacterResources() override {}
  void ClearObjectFactory() override {}
  void StopAllBgm() override {}
  bool IsPlayBgm(int) const override { return false; }
  void UpdateBgm(int) override {}
  void FooterLightUp(eHomeStateData) override {}
  void FooterSetShopAttention() override {}
  void HeaderMotionPlayerZone(int) override {}
};

}  // namespace

// Callers can use the result without a null check. Nothing is stored in these accessors, so each
// call asks the lookup again. A new service needs its interface, an unbound class above and an
// accessor here.
ICoverService& SceneServices::Covers() { return LookupOrUnbound<ICoverService, UnboundCovers>(); }
IPageService& SceneServices::Pages() { return LookupOrUnbound<IPageService, UnboundPages>(); }
IInputService& SceneServices::Input() { return LookupOrUnbound<IInputService, UnboundInput>(); }
IResourceService& SceneServices::Resources() { return LookupOrUnbound<IResourceService, UnboundResources>(); }
IAccessService& SceneServices::Access() { return LookupOrUnbound<IAccessService, UnboundAccess>(); }
IPlatformService& SceneServices::Platform() { return LookupOrUnbound<IPlatformService, UnboundPlatform>(); }
IFoundationService& SceneServices::Foundation() { return LookupOrUnbound<IFoundationService, UnboundFoundation>(); }
IMenuStateService& SceneServices::MenuState() { return LookupOrUnbound<IMenuStateService, UnboundMenuState>(); }
