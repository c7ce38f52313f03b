#pragma once

#include <memory>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "quest/banner/SubStoryBanner.h"
#include "quest/state/cQuestStatePageBase.h"

// The list of side stories, a banner each, leading to its event's quests; sorted by date (the
// order remembered) and optionally without the completed ones.
class cQuestStatePageSubStory : public engine::Cloneable<cQuestStatePageSubStory, cQuestStatePageBase> {
 public:
  void UpdateSortFilter();
  void SetupStateManager(const std::shared_ptr<WindowStateManager>& manager) override { stateManager = manager; }
  const std::vector<engine::Ref<SubStoryBanner>>& Banners() const { return banners; }
  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<cToggleButton> filterButton;
  engine::Ref<cToggleButton> sortButton;
  engine::Ref<engine::ScrollRect> bannerScrollView;
  engine::Ref<SubStoryBanner> bannerPrefab;

 protected:
  void Awake() override;
  void ActStartOpenFunction() override;

 private:
  void OpenEvent(const cEventData& event);

  std::shared_ptr<WindowStateManager> stateManager;
  std::vector<engine::Ref<SubStoryBanner>> banners;
};
