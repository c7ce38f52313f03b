#include "boot/SceneServiceAdapters.h"

#include <memory>

#include "foundation/GeneralResourceLoader.h"
#include "foundation/cConstData.h"
#include "foundation/cSaveUtl.h"
#include "foundation/oAppConfig.h"

void ClientCoverService::SetActiveCover(CoverType type, bool set) {
  if (auto covers = CanvasCoverManager::Instance()) {
    covers->SetActiveCover(type, set);
  } else {
    m_fallback.SetActiveCover(type, set);
  }
}

bool ClientCoverService::IsAnyCoverCalled() const {
  auto covers = CanvasCoverManager::Instance();
  return covers != nullptr ? covers->IsAnyCoverCalled() : m_fallback.IsAnyCoverCalled();
}

int ClientCoverService::CoverCount(CoverType type) const {
  auto covers = CanvasCoverManager::Instance();
  return covers != nullptr ? covers->GetCoverCount(type) : m_fallback.CoverCount(type);
}

engine::Routine ClientCoverService::Fade(bool fadeout) {
  auto done = std::make_shared<bool>(false);
  if (auto covers = CanvasCoverManager::Instance()) {
    covers->FadeScreen(CanvasCoverManager::ScreenFadeActionTime, fadeout, [done] { *done = true; });
  } else {
    *done = true;
  }
  engine::WaitUntil fading{[done] { return *done || CanvasCoverManager::Instance() == nullptr; }};
  co_yield std::move(fading);
}

engine::Routine ClientCoverService::FadeInScreenAsync() {
  if (CanvasCoverManager::Instance() == nullptr) return m_fallback.FadeInScreenAsync();
  return Fade(false);
}

engine::Routine ClientCoverService::FadeOutScreenAsync() {
  if (CanvasCoverManager::Instance() == nullptr) return m_fallback.FadeOutScreenAsync();
  return Fade(true);
}

engine::Routine ClientResourceService::Preload() {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) co_return;
  std::shared_ptr<CoroutineRunner> preload = loader->Preload();
  if (preload != nullptr) co_yield preload->WaitForComplete();
}

engine::Routine ClientResourceService::LoadTemplateAsync(
    std::string path, std::function<void(std::shared_ptr<engine::Template>)> callback) {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    co_yield ResourceServiceStandIn::LoadTemplateAsync(std::move(path), std::move(callback));
    co_return;
  }
  engine::RoutineHandle load = loader->LoadAssetAsync<engine::Template>(
      path, GeneralResourceLoader::Callback<engine::Template>(std::move(callback)));
  if (load.IsRunning()) co_yield load;
}

void ClientFoundationService::SetupAppConfig() { oAppConfig::Setup(); }
void ClientFoundationService::SetupSaveFiles() { cSaveUtl::Setup(); }
void ClientFoundationService::SetAbVer(const std::string& abVersion) { cConstData::AbVer = abVersion; }
