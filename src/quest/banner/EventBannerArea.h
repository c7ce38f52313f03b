#pragma once

#include <memory>
#include <vector>

#include "boot/menustate/WindowStateManager.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "home/banners/NewsDataBase.h"
#include "masterdata/tables/cTextTables.h"

// A strip of banner buttons of one transition kind at one location; a tap moves the menu to the
// banner's target. Event banners whose event has no unlocked quest yet can show a lock overlay
// naming the chapter to clear.
class EventBannerArea : public engine::Cloneable<EventBannerArea> {
 public:
  static constexpr const char* PrologueEventTag = "prologue_event";
  static constexpr const char* WelcomeEventTag = "welcome_event";

  // Rebuilds the strip: the old banners go (the "Lock" children and the area's own models stay).
  void Setup(std::shared_ptr<WindowStateManager> manager);
  bool IsBannerEnabled(const IBannerData& data) const;
  // The command a tap sends: the banner's own target with its option; for a locked event banner
  // (shown without overlay) the quest entrance instead; none when the target builds no command.
  static std::shared_ptr<WindowStateManager::SceneStateCmd> BannerCommand(const IBannerData& banner, bool enabled);
  static bool IsQuestEventBannerEnabled(const IBannerData& data);
  static bool IsQuestBossChallengeBannerEnabled(const IBannerData& data);
  // Where the banners come from; the asset repository unless a test sets another.
  void SetBannerRepository(std::shared_ptr<IBannerDataRepository> repository) { m_repository = std::move(repository); }
  const std::vector<engine::Ref<engine::Button>>& Banners() const { return m_banners; }
  void OnCloned(const engine::CloneMap& map) override;

  engine::Vector3 SetOffset{0, 100, 0};
  engine::Ref<engine::Button> ButtonPrefab;
  TransitionCategory m_Category = TransitionCategory::None;
  BannerLocation m_Location = BannerLocation::None;
  bool m_NoQuestText = false;
  engine::Ref<engine::GameObject> m_NoTextPrefab;
  engine::Vector3 Scale{1, 1, 1};
  engine::Vector3 DefaultOffset{0, 0, 0};

 private:
  void PlaceBanners(IBannerDataRepository& repository);
  void OnBannerTap(const BannerData& banner, bool enabled);

  std::shared_ptr<WindowStateManager> m_stateManager;
  std::shared_ptr<IBannerDataRepository> m_repository;
  std::vector<engine::Ref<engine::Button>> m_banners;
};

// Registers the banner area for templates.
void RegisterEventBannerAreaTemplateType();
