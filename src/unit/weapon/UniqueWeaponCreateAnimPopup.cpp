/*
 * Shows a window that plays a timeline for a unique weapon and then closes itself. Open creates
 * the page, sets it up, lets the caller adjust it and only then opens it. Setup fills the recipe
 * icons, starts loading a figure and picks the timeline by recipe size. Once the page has finished
 * opening, PlayUntilEnd plays that timeline, and both its end and the director's stopped event
 * lead to OnPlayableStop.
 */
#include "unit/weapon/UniqueWeaponCreateAnimPopup.h"

#include "account/battle/GameDataDrawCharacter.h"
#include "account/possessions/cWalletManager.h"
#include "engine/ui/Canvas.h"
#include "foundation/draw/SkeletonDrawObject.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/utils/cDisplayUtl.h"
#include "masterdata/event/training/UniqueWeaponDataBase.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/WindowPageManager.h"

std::shared_ptr<CoroutineRunner> UniqueWeaponCreateAnimPopup::Open(
    int id, std::optional<int> sortingOrder, std::function<void(engine::Ref<UniqueWeaponCreateAnimPopup>)> created) {
  return WindowPageManager::CreateWindowAsync<UniqueWeaponCreateAnimPopup>(
      kPrefabPath,
      [=](engine::Ref<UniqueWeaponCreateAnimPopup> page) {
        if (page == nullptr) return;
        // Setup registers the finish-open function that starts playback, so it must come before
        // OpenPage.
        page->Setup(id, sortingOrder);
        if (created) created(page);
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::Adjunct::PanelBackNoTouch,
                          WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::LoadingText, true);
}

void UniqueWeaponCreateAnimPopup::Setup(int id, std::optional<int> sortingOrder) {
  if (sortingOrder && m_sortingOrderController != nullptr) m_sortingOrderController->SetValue(*sortingOrder);
  const cUniqueWeaponData* row = UniqueWeaponDataBase::Instance()->GetData(id);
  if (row == nullptr) return;
  const auto wallet = cWalletManager::Instance();
  for (std::size_t i = 0; i < m_iconSlots.size(); ++i) {
    const engine::Ref<cIconBase>& slot = m_iconSlots[i];
    if (slot == nullptr) continue;
    // Slots beyond the recipe are hidden: with 3 recipe entries and 5 slots, slots 0 to 2 show and
    // 3 and 4 are switched off.
    const bool used = i < row->recipe.size();
    slot->gameObject()->SetActive(used);
    if (used && wallet != nullptr) {
      if (auto data = WalletIcons::CreateIconData(*wallet, row->recipe[i].recipe)) slot->Setup(data);
    }
  }
  if (m_sdRoot != nullptr) {
    // The root stays hidden until the load callback finds a figure with a SkeletonDrawObject; a
    // failed load leaves it hidden.
    m_sdRoot->gameObject()->SetActive(false);
    auto canvas = gameObject()->GetComponent<engine::Canvas>();
    // A given order is used as it is, and the + 1 applies only to the fallback. A passed 10 stays
    // 10, a canvas at 10 gives 11, and no canvas gives 1.
    const int order = sortingOrder ? *sortingOrder : (canvas != nullptr ? canvas->sortingOrder() : 0) + 1;
    engine::Ref<engine::Transform> root = m_sdRoot;
    GameDataDrawCharacter::LoadPlayerUnitSDAsyncToUI(
        row->card_id, m_sdRoot, order, [root](engine::Ref<engine::GameObject> figure) {
          if (root != nullptr && figure != nullptr && figure->GetComponentInChildren<SkeletonDrawObject>(true) != nullptr) {
            root->gameObject()->SetActive(true);
          }
        });
  }
  const std::size_t count = row->recipe.size();
  // The timeline is chosen by recipe size: 3 entries pick m_playables[2]. An empty recipe, or one
  // larger than the array, leaves it null, and the page closes as soon as PlayUntilEnd runs.
  m_usePlayable = count >= 1 && count <= m_playables.size() ? m_playables[count - 1] : nullptr;
  engine::Ref<UniqueWeaponCreateAnimPopup> self(this);
  if (m_usePlayable != nullptr) {
    m_usePlayable->stopped.Add([self](engine::PlayableDirector&) {
      if (self != nullptr) self->OnPlayableStop();
    });
  }
  AddFinishOpenFunction([self] {
    if (self != nullptr) self->StartRoutine(self->PlayUntilEnd());
  });
}

engine::Routine UniqueWeaponCreateAnimPopup::PlayUntilEnd() {
  if (m_usePlayable != nullptr) {
    m_usePlayable->Play();
    // Yields once after Play before the playing state is first polled.
    co_yield nullptr;
    // A timeline that holds its last frame never stops: its end counts as the stop.
    while (cTimelineUtl::IsPlaying(m_usePlayable) && m_usePlayable->time() < m_usePlayable->duration()) co_yield nullptr;
  }
  // Without a timeline there is nothing to wait for; the blocking page must not stay.
  OnPlayableStop();
}

void UniqueWeaponCreateAnimPopup::OnPlayableStop() {
  // The stopped event and the end of PlayUntilEnd can both arrive here for one playback; the flag
  // lets only the first call Close.
  if (m_closing) return;
  m_closing = true;
  Close();
}
