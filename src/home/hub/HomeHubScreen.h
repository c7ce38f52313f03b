#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Disposable.h"

class Carousel;
class HomeStateController;

// The Home screen's badges, banner carousel and timers that live beside its controller: the
// template places it on the controller's object; a template without it gets an empty one, whose
// absent badges are skipped. Everything it holds ends with the controller's object.
class HomeHubScreen : public engine::Cloneable<HomeHubScreen> {
 public:
  // The one on the controller's object, made when the template gave none.
  static engine::Ref<HomeHubScreen> Of(HomeStateController& home);

  engine::Ref<engine::GameObject> NoticeNumber;
  engine::Ref<engine::GameObject> StoryNumber;
  engine::Ref<engine::GameObject> SubMenuNumber;
  engine::Ref<engine::GameObject> BeginnerNumber;
  engine::Ref<engine::GameObject> m_ranchBadge;
  engine::Ref<Carousel> m_bannerCarousel;
  engine::Ref<engine::GameObject> m_bannerSource;

  // The ids of the banner list shown last; kept across state changes.
  std::vector<std::string> m_bannerCashData;
  bool m_hasBannerCashData = false;
  // The copies of the banner source the carousel shows.
  std::vector<engine::Ref<engine::GameObject>> m_bannerItems;
  std::string m_bingoCampaignIconName;
  bool m_isOpenPanelMission = false;

  std::shared_ptr<engine::rx::Disposable> m_bingoPeriodTimer;
  std::shared_ptr<engine::rx::Disposable> m_ranchBadgeTimer;

  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;
};

void RegisterHomeHubTemplateTypes();
