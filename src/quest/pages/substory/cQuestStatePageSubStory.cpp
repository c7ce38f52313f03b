/*
 * Creates one banner per row of the side-story table when the page wakes, then reorders, shows and
 * hides those same objects instead of building them again. Awake fills the banner list and
 * finishes with UpdateSortFilter, which reads both toggles afresh on each call, so the page keeps
 * no copy of their state. A banner press travels through OpenEvent to the state manager, which
 * must have been handed over by then or the press ends in a logged error.
 */
#include "quest/pages/substory/cQuestStatePageSubStory.h"

#include <algorithm>

#include "account/analytics/TrackingService.h"
#include "boot/jumps/StateCommandBuilder.h"
#include "boot/menustate/WindowStateManager.h"
#include "engine/core/Debug.h"
#include "foundation/save/cSaveUtl.h"
#include "masterdata/event/EventDataBase.h"

void cQuestStatePageSubStory::Awake() {
  cQuestStatePageBase::Awake();
  engine::Ref<cQuestStatePageSubStory> self(this);
  const std::shared_ptr<const cSubStoryDataTable>& table = EventDataBase::Instance()->GetSubStoryDataTable();
  // Without a scroll view content the banners become siblings of the prefab, so a page set up with
  // the prefab alone still works.
  engine::Transform* content = bannerScrollView != nullptr && bannerScrollView->content() != nullptr
                                   ? bannerScrollView->content().get()
                                   : (bannerPrefab != nullptr ? bannerPrefab->transform()->parent() : nullptr);
  if (table != nullptr && bannerPrefab != nullptr) {
    for (const cSubStoryData& row : table->table) {
      engine::Ref<SubStoryBanner> banner = engine::Instantiate(bannerPrefab, content);
      if (banner == nullptr) continue;
      banner->gameObject()->SetActive(true);
      banner->Setup(row, [self](const cEventData& event) {
        if (self != nullptr) self->OpenEvent(event);
      });
      banners.push_back(banner);
    }
    // Hidden only after the copies are made; each copy is activated on its own, so it shows
    // whatever state the prefab was in.
    bannerPrefab->gameObject()->SetActive(false);
  }
  if (sortButton != nullptr) {
    sortButton->SetButtonState(cSaveUtl::Load<bool>(cSaveUtl::SaveKind::SubStoryBannerSort, false));
    sortButton->SetPressEvent([self](bool state, int) {
      if (self == nullptr) return;
      cSaveUtl::Save<bool>(state, cSaveUtl::SaveKind::SubStoryBannerSort);
      self->UpdateSortFilter();
    });
  }
  if (filterButton != nullptr) {
    filterButton->SetButtonState(false);
    filterButton->SetPressEvent([self](bool, int) {
      if (self != nullptr) self->UpdateSortFilter();
    });
  }
  // Until this call the banners stand in table order, and a remembered sort has not been applied
  // yet.
  UpdateSortFilter();
}

void cQuestStatePageSubStory::ActStartOpenFunction() {
  cQuestStatePageBase::ActStartOpenFunction();
  TrackingService::SendSubStoryStartupEvent();
}

void cQuestStatePageSubStory::OpenEvent(const cEventData& event) {
  StateCommandFactory factory;
  WindowStateManager::Cmd cmd = StateCommandBuilder::BuildStateCommand(TransitionCategory::QuestEvent, factory, event.tag);
  if (cmd == nullptr || stateManager == nullptr) {
    engine::Debug::LogError("quest: the side story \"" + event.tag + "\" cannot be opened");
    return;
  }
  stateManager->ChangeState(cmd);
}

void cQuestStatePageSubStory::UpdateSortFilter() {
  const bool newestFirst = sortButton != nullptr && sortButton->ButtonState();
  const bool hideCompleted = filterButton != nullptr && filterButton->ButtonState();
  std::vector<engine::Ref<SubStoryBanner>> ordered;
  for (const engine::Ref<SubStoryBanner>& banner : banners)
    if (banner != nullptr) ordered.push_back(banner);
  // Both comparisons are strict and the sort is stable, so banners with equal dates keep their
  // table order in either direction.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [newestFirst](const engine::Ref<SubStoryBanner>& a, const engine::Ref<SubStoryBanner>& b) {
                     return newestFirst ? a->EventDate() > b->EventDate() : a->EventDate() < b->EventDate();
                   });
  // Moving each banner to the end in turn leaves the siblings in sorted order: after A, B and C
  // are moved, C is last and A is ahead of both. Hidden banners are moved too, so their place is
  // right when the filter is switched off.
  for (const engine::Ref<SubStoryBanner>& banner : ordered) {
    banner->gameObject()->SetActive(!(hideCompleted && banner->IsCompleted()));
    banner->transform()->SetAsLastSibling();
  }
}

void cQuestStatePageSubStory::OnCloned(const engine::CloneMap& map) {
  cQuestStatePageBase::OnCloned(map);
  filterButton = map(filterButton);
  sortButton = map(sortButton);
  bannerScrollView = map(bannerScrollView);
  bannerPrefab = map(bannerPrefab);
}
