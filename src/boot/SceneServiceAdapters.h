#pragma once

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
  void SetCamera() override { m_fallback.SetCamera(); }
  void HideGameStartLoadingScreen() override { m_fallback.HideGameStartLoadingScreen(); }
  // No screen-out cover manager exists yet.
  engine::Routine SetupScreenOutCover() override { return m_fallback.SetupScreenOutCover(); }
  void SetScreenOutCamera() override { m_fallback.SetScreenOutCamera(); }

 private:
  static engine::Routine Fade(bool fadeout);
  CoverServiceStandIn m_fallback;
};

class ClientResourceService : public ResourceServiceStandIn {
 public:
  engine::Routine Preload() override;
  engine::Routine LoadTemplateAsync(std::string path,
                                    std::function<void(std::shared_ptr<engine::Template>)> callback) override;
};

class ClientFoundationService : public IFoundationService {
 public:
  void SetupAppConfig() override;
  void SetupSaveFiles() override;
  void SetAbVer(const std::string& abVersion) override;
};
