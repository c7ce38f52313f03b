/*
 * Connects the service interfaces used by the scene code to the live managers. The manager is
 * looked up at the time of a call, so one that is created or destroyed later is taken into
 * account. Covers, input and template loading turn to a fallback when the manager is absent, so
 * scene changes can run without it; page, sound and footer calls then do nothing, and queries
 * about pages or music answer false. Input registrations also remember which side took them,
 * because removal must go to the same side.
 */
#include "boot/SceneServiceAdapters.h"

#include <filesystem>
#include <memory>

#include "account/battle/CharacterResourceLoader.h"
#include "boot/menustate/WindowStateManager.h"
#include "boot/sdk/ZuvSdk.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/core/cConstData.h"
#include "foundation/core/oAppConfig.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/save/cSaveUtl.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/screen/ScreenOutCoverManager.h"
#include "foundation/sound/SoundManager.h"
#include "server/access/MicroMaintenance.h"
#include "ui/input/InputManager.h"
#include "ui/pages/WindowPageManager.h"

void ClientPageService::SetPageParent(PageParentType type, engine::Ref<engine::Transform> parent) {
  if (auto pages = WindowPageManager::Instance()) {
    // The cast goes by number, so both enumerations must give the same parent the same value;
    // reordering one alone would attach pages to the wrong canvas.
    pages->SetPageParent(static_cast<WindowPageManager::ParentType>(static_cast<int>(type)), parent.get());
  }
  // The fallback is told even when the manager has taken the parent, so its own record stays
  // complete.
  m_fallback.SetPageParent(type, parent);
}

void ClientPageService::CloseAllPage() {
  if (auto pages = WindowPageManager::Instance()) pages->CloseAllPage();
}

bool ClientPageService::IsPlayingPage() const {
  auto pages = WindowPageManager::Instance();
  // Without a manager no page counts as playing, so the wait in ChangeCanvasAction ends at once.
  return pages != nullptr && pages->IsPlayingPage();
}

void ClientPageService::SetNowState(eHomeStateData state) {
  if (auto pages = WindowPageManager::Instance()) pages->SetWindowState(state);
}

void ClientPageService::ClosePage(int hierarchy) {
  if (auto pages = WindowPageManager::Instance()) pages->ClosePage(hierarchy);
}

void ClientPageService::Action() {
  if (auto pages = WindowPageManager::Instance()) pages->Action();
}

int ClientInputService::AddCall(InputFunc kind, Handler handler) {
  // Callers get a handle from this counter, not the id itself, since the manager and the fallback
  // number their handlers independently. If both gave out id 1, the two handles would still
  // differ.
  const int handle = m_nextHandle++;
  Registration reg;
  if (auto input = InputManager::Instance()) {
    // Kept with the id, because a manager may appear or vanish between AddCall and RemoveCall.
    reg.real = true;
    reg.id = input->AddCall(kind, std::move(handler));
  } else {
    reg.id = static_cast<std::size_t>(m_fallback.AddCall(kind, std::move(handler)));
  }
  m_registrations[handle] = reg;
  return handle;
}

void ClientInputService::RemoveCall(InputFunc kind, int handle) {
  const auto it = m_registrations.find(handle);
  // An unknown handle is ignored, so removing the same one twice does nothing the second time.
  if (it == m_registrations.end()) return;
  // The id means something only to the side that issued it. If that was a manager that no longer
  // exists, there is nothing to call, but the entry is still erased.
  if (!it->second.real) {
    m_fallback.RemoveCall(kind, static_cast<int>(it->second.id));
  } else if (auto input = InputManager::Instance()) {
    input->RemoveCall(kind, it->second.id);
  }
  m_registrations.erase(it);
}

void ClientCoverService::SetActiveCover(CoverType type, bool set) {
  if (auto covers = CanvasCoverManager::Instance()) {
    covers->SetActiveCover(type, set);
  } else {
    m_fallback.SetActiveCover(type, set);
  }
}

void ClientCoverService::ShowGameStartLoadingScreen() {
  auto covers = CanvasCoverManager::Instance();
  // The manager can exist without having this screen. Show, hide and the query use the same test,
  // so they speak of the same screen.
  if (covers != nullptr && covers->HasGameStartLoadingScreen()) {
    covers->ShowGameStartLoadingScreen();
  } else {
    m_fallback.ShowGameStartLoadingScreen();
  }
}

void ClientCoverService::HideGameStartLoadingScreen() {
  auto covers = CanvasCoverManager::Instance();
  if (covers != nullptr && covers->HasGameStartLoadingScreen()) {
    covers->HideGameStartLoadingScreen();
  } else {
    m_fallback.HideGameStartLoadingScreen();
  }
}

bool ClientCoverService::IsGameStartLoadingScreenShown() const {
  auto covers = CanvasCoverManager::Instance();
  if (covers != nullptr && covers->HasGameStartLoadingScreen()) return covers->IsGameStartLoadingScreenShown();
  return m_fallback.IsGameStartLoadingScreenShown();
}

bool ClientCoverService::IsAnyCoverCalled() const {
  auto covers = CanvasCoverManager::Instance();
  return covers != nullptr ? covers->IsAnyCoverCalled() : m_fallback.IsAnyCoverCalled();
}

int ClientCoverService::CoverCount(CoverType type) const {
  auto covers = CanvasCoverManager::Instance();
  return covers != nullptr ? covers->GetCoverCount(type) : m_fallback.CoverCount(type);
}

engine::Routine ClientCoverService::FadeInScreenAsync() {
  auto covers = CanvasCoverManager::Instance();
  // This is not a coroutine itself: the side is chosen at the call, not when the returned routine
  // first runs. The same goes for the fade out and SetupScreenOutCover.
  return covers != nullptr ? covers->FadeInScreenAsync() : m_fallback.FadeInScreenAsync();
}

engine::Routine ClientCoverService::FadeOutScreenAsync() {
  auto covers = CanvasCoverManager::Instance();
  return covers != nullptr ? covers->FadeOutScreenAsync() : m_fallback.FadeOutScreenAsync();
}

void ClientCoverService::SetCamera() {
  if (auto covers = CanvasCoverManager::Instance()) {
    covers->SetCamera();
  } else {
    m_fallback.SetCamera();
  }
}

engine::Routine ClientCoverService::SetupScreenOutCover() {
  if (auto cover = ScreenOutCoverManager::Instance()) return cover->Setup();
  return m_fallback.SetupScreenOutCover();
}

void ClientCoverService::SetScreenOutCamera() {
  if (auto cover = ScreenOutCoverManager::Instance()) {
    cover->SetCamera();
  } else {
    m_fallback.SetScreenOutCamera();
  }
}

engine::Routine ClientResourceService::Preload() {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) co_return;
  std::shared_ptr<CoroutineRunner> preload = loader->Preload();
  // The routine ends only when the preload has; a null runner leaves nothing to wait for.
  if (preload != nullptr) co_yield preload->WaitForComplete();
}

// Path and callback are taken by value so that they live in the routine's frame; references to the
// caller's objects could dangle across the waits.
engine::Routine ClientResourceService::LoadTemplateAsync(std::string path,
                                                         std::function<void(std::shared_ptr<engine::Template>)> callback) {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    // Both arguments are moved away here, so the routine must return right after and not go on to
    // the code below.
    co_yield ResourceServiceStandIn::LoadTemplateAsync(std::move(path), std::move(callback));
    co_return;
  }
  // The load runs on the loader and may outlive this routine (a forced move stops it): its answer
  // goes into shared state, and the caller's callback runs only from here.
  struct Answer {
    // Separate from the asset, because a load can answer with null, and that must end the wait
    // too.
    bool arrived = false;
    std::shared_ptr<engine::Template> asset;
  };
  auto answer = std::make_shared<Answer>();
  engine::RoutineHandle load = loader->LoadAssetAsync<engine::Template>(
      path, GeneralResourceLoader::Callback<engine::Template>([answer](std::shared_ptr<engine::Template> t) {
        answer->asset = std::move(t);
        answer->arrived = true;
      }));
  // Named before it is yielded: the compiler mishandles lambda temporaries in a yield.
  engine::WaitUntil arrival{[answer, load] { return answer->arrived || !load.IsRunning(); }};
  // An answer that came during the call needs no wait. The wait also ends when the load stops
  // without answering, so the caller does not hang; the asset is then null and the built-in copy
  // is tried.
  if (!answer->arrived) co_yield std::move(arrival);
  std::shared_ptr<engine::Template> loaded = answer->asset;
  // Screens needed before any bundle is at hand (the loading canvas at boot) ship built in.
  // Template paths name their file ("X.prefab"); built-in resources are found without the extension.
  if (loaded == nullptr) {
    // Only the last extension is dropped: "UI/X.prefab" becomes "UI/X", while a path without one,
    // such as SceneChanger's LoadingCanvasPath, stays as it is. generic_string keeps forward
    // slashes on every platform.
    loaded = engine::Resources::Load<engine::Template>(std::filesystem::path(path).replace_extension().generic_string());
    if (loaded != nullptr) engine::Debug::LogWarning("loaded " + path + " from the built-in resources instead");
  }
  // Runs with null when both sources have failed, which is how the caller learns of it;
  // ChangeCanvasAction then goes on without a canvas.
  if (callback) callback(std::move(loaded));
}

void ClientPlatformService::InitializeSdk() { ZuvSdk::Initialize(); }

void ClientFoundationService::SetupAppConfig() { oAppConfig::Setup(); }
void ClientFoundationService::SetupSaveFiles() { cSaveUtl::Setup(); }
void ClientFoundationService::SetAbVer(const std::string& abVersion) { cConstData::AbVer() = abVersion; }

void ClientMenuStateService::ClearCharacterResources() {
  if (const auto& loader = CharacterResourceLoader::Instance()) loader->Clear();
}

void ClientMenuStateService::StopAllBgm() {
  // Stops the players of the Bgm type only, so other sounds play on.
  if (engine::Ref<SoundManager> sound = SoundManager::Instance()) sound->StopAll(eSoundPlayerType::Bgm, 0);
}

bool ClientMenuStateService::IsPlayBgm(int bgmId) const {
  engine::Ref<SoundManager> sound = SoundManager::Instance();
  // Without a sound manager no music counts as playing, whichever id is asked for.
  return sound != nullptr && sound->IsPlayBgm(bgmId);
}

void ClientMenuStateService::UpdateBgm(int bgmId) {
  if (engine::Ref<SoundManager> sound = SoundManager::Instance()) sound->UpdateBgm(bgmId, 0, nullptr, false);
}

void ClientMenuStateService::ClearObjectFactory() {
  // The shell's hooks are optional: when none are bound in the ServiceLocator the call does
  // nothing. The footer and header methods below follow the same rule.
  if (auto hooks = ServiceLocator::Find<IHomeShellHooks>()) hooks->ClearObjectFactory();
}
void ClientMenuStateService::FooterLightUp(eHomeStateData state) {
  if (auto hooks = ServiceLocator::Find<IHomeShellHooks>()) hooks->FooterLightUp(state);
}
void ClientMenuStateService::FooterSetShopAttention() {
  if (auto hooks = ServiceLocator::Find<IHomeShellHooks>()) hooks->FooterSetShopAttention();
}
void ClientMenuStateService::HeaderMotionPlayerZone(int headerType) {
  if (auto hooks = ServiceLocator::Find<IHomeShellHooks>()) hooks->HeaderMotionPlayerZone(headerType);
}

bool ClientMenuStateService::ShowDialogIfInMaintenance(eHomeStateData state, const std::string& /*option*/) {
  // The answer comes straight from MicroMaintenance and depends on the state alone; `option` has
  // no influence on it.
  return MicroMaintenance::Instance()->ShowDialogIfInMaintenance(std::optional<eHomeStateData>(state));
}
