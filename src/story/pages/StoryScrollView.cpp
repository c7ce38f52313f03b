/*
 * Builds the list of story episodes as rows cloned from a template, and runs what happens when a
 * row is tapped. CreateStoryContent filters the chain heads, fills a row for those that remain and
 * wires the row's callbacks back to the list. A tap then goes either to the row's locked action or
 * to the list's StoryPlayAction, which plays the chain and, once it completes, offers the row that
 * follows. Creating rows does not lock them: UnitStoryLockAction has to be called for a row
 * afterwards. Callbacks hold an engine reference to the list and test it, because they can run
 * after the list is gone.
 */
#include "story/pages/StoryScrollView.h"

#include <algorithm>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/GameDataFactory.h"
#include "engine/core/Debug.h"
#include "engine/core/RectTransform.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/shop/ShopDataBase.h"
#include "shop/window/WindowPurchaseBase.h"
#include "story/pages/StoryPagePlay.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/views/OtherIcons.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"

// ---- row

const StoryData* StoryScrollViewContentBase::BeginningStory() const {
  // Null for an empty family, so callers test the result. Rows made by CreateStoryContent hold a
  // family of one entry, which makes the first key their head whatever the container's order.
  return m_storyes.empty() ? nullptr : m_storyes.begin()->first;
}

// The family must be stored first: the title, the costume label and the reward icon are all read
// back from it through BeginningStory. The lock state is left as it was, which is open for a new
// row.
void StoryScrollViewContentBase::Setup(StoryFamily storyes) {
  m_storyes = std::move(storyes);
  const StoryData* head = BeginningStory();
  if (m_titleText != nullptr) m_titleText->SetText(head != nullptr ? head->GetTitle() : "");
  SetupCostumeStoryLabel();
  SetupRewardIcon();
}

void StoryScrollViewContentBase::PlayComplete(const StoryData* story) {
  if (CompleteStoryPlayAction) CompleteStoryPlayAction(story);
}

bool StoryScrollViewContentBase::AnyRequestItem() const {
  // A dynamic_cast of a null pointer yields null, so an empty row takes the same branch as a head
  // that is not a unit story and counts as having its item.
  const auto* unit = dynamic_cast<const UnitStoryData*>(BeginningStory());
  return unit == nullptr || unit->HasPossRequestItem();
}

// The lock flag is tested before LockedPlayAction, so an action left over from an earlier lock
// does no harm once the row is open. A locked row without an action ignores the tap.
void StoryScrollViewContentBase::OnPlayButton() {
  if (!m_isLocked) {
    PlayBeginningStoryAction();
  } else if (LockedPlayAction) {
    LockedPlayAction();
  }
}

// Does not look at the lock: a direct call plays the head of a locked row too. Taps should come
// through OnPlayButton.
void StoryScrollViewContentBase::PlayBeginningStoryAction() {
  if (StoryPlayAction) StoryPlayAction(engine::Ref<StoryScrollViewContentBase>(this));
}

void StoryScrollViewContentBase::SetupLockButton(bool isLock) {
  if (m_lockRoot != nullptr) m_lockRoot->SetActive(isLock);
  // The flag has to change before the refresh below, which reads it to decide whether the reward
  // icon takes touches.
  m_isLocked = isLock;
  UpdateItemIconInteractable();
}

void StoryScrollViewContentBase::UpdateItemIconInteractable() {
  UpdateItemIconInteractable(BeginningStory(), m_isLocked, m_itemIconCanvasGroup);
}

void StoryScrollViewContentBase::UpdateItemIconInteractable(const StoryData* head, bool isLocked,
                                                            engine::Ref<engine::CanvasGroup> itemIconCanvasGroup) {
  if (itemIconCanvasGroup == nullptr) return;
  // All three conditions must hold: an acceptable reward on a locked row still gives false, and so
  // does a row without a head.
  const bool touchable = head != nullptr && head->CanAcceptance() && !isLocked;
  itemIconCanvasGroup->SetInteractable(touchable);
  itemIconCanvasGroup->SetBlocksRaycasts(touchable);
}

namespace {

// Entries with a zero or negative count are passed over: counts of 0, 3 and 5 give the entry with
// 3. Null means that the story has nothing to show as a reward.
const cReward* StoryRowFirstPositiveReward(const StoryData& story) {
  for (const cReward& reward : story.rewardtable.Rewards()) {
    if (reward.Count() > 0) return &reward;
  }
  return nullptr;
}

// A tap and a long tap on the icon both run the click action.
void StoryRowBindIcon(const engine::Ref<cIconBase>& icon, const cIconKeysDataPtr& iconData,
                      std::function<void()> clickAction) {
  if (icon == nullptr) return;
  // Without icon data the icon keeps its present look, but its two actions are still replaced
  // below.
  if (iconData != nullptr) icon->Setup(iconData);
  auto action = [clickAction](const cIconKeysDataPtr&) {
    if (clickAction) clickAction();
  };
  icon->OnIconSelectAction = action;
  icon->OnIconLongSelectAction = action;
}

}  // namespace

void StoryScrollViewContentBase::SetupRewardIcon() {
  SetupRewardIcon(BeginningStory(), m_itemIcon, m_ItemGetImage);
  // Touchability depends on whether the head's reward can still be accepted, so it is refreshed
  // together with the icon.
  UpdateItemIconInteractable();
}

void StoryScrollViewContentBase::SetupRewardIcon(const StoryData* head, engine::Ref<cIconBase> itemIcon,
                                                 engine::Ref<engine::GameObject> receivedMark) {
  const cReward* reward = head != nullptr ? StoryRowFirstPositiveReward(*head) : nullptr;
  // Set in both directions, so an icon hidden for a head without a reward comes back when a later
  // head has one.
  if (itemIcon != nullptr) itemIcon->gameObject()->SetActive(reward != nullptr);
  if (reward == nullptr) return;
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  // Without a wallet manager the data stays null; the icon is still bound, and the null test in
  // the click action turns the tap into a no-op.
  cIconKeysDataPtr iconData =
      wallets != nullptr ? WalletIcons::CreateIconData(*wallets, reward->Category(), reward->Name()) : nullptr;
  const bool acceptable = head->CanAcceptance();
  if (receivedMark != nullptr) receivedMark->SetActive(!acceptable);
  if (itemIcon == nullptr) return;
  StoryRowBindIcon(itemIcon, iconData, [iconData] {
    if (iconData != nullptr) iconData->OpenSimpleDetailPage(0, nullptr);
  });
  // Once the reward can no longer be accepted, the received mark stands in for the count, so the
  // count is not set.
  if (!acceptable) return;
  // The cast gives null when the inner icon is of another type, and such an icon gets no count. It
  // comes after the binding, which may set up the inner icon with new data.
  if (auto item = engine::RefCast<ItemIcon>(itemIcon->GetIcon())) {
    item->SetItemCount(eItemIconFaceType::Count, eItemCountFormat::Count, reward->Count(), 0);
  }
}

void StoryScrollViewContentBase::SetupCostumeStoryLabel() {
  const StoryData* head = BeginningStory();
  if (m_CostumeStoryLabelImage != nullptr) {
    m_CostumeStoryLabelImage->SetActive(head != nullptr && head->story_category == UnitStoryData::CostumeCategory);
  }
}

// Replaces the click action that SetupRewardIcon installed, as both bind the same icon. Whichever
// is called last wins, so an owner's own icon has to be set after Setup.
void StoryScrollViewContentBase::SetupIcon(const cIconKeysDataPtr& iconData, std::function<void()> clickAction) {
  StoryRowBindIcon(m_itemIcon, iconData, std::move(clickAction));
}

// Translates the references copied from the template into the clone's own objects. A new reference
// to a child object must be added here, or the clones would go on changing the template's.
void StoryScrollViewContentBase::OnCloned(const engine::CloneMap& map) {
  m_titleText = map(m_titleText);
  m_itemIcon = map(m_itemIcon);
  m_itemIconCanvasGroup = map(m_itemIconCanvasGroup);
  m_lockRoot = map(m_lockRoot);
  m_ItemGetImage = map(m_ItemGetImage);
  m_CostumeStoryLabelImage = map(m_CostumeStoryLabelImage);
}

// ---- list

void StoryScrollView::CreateStoryContent(const GroupedFamilies& storyDataDictionary) {
  // The old rows go before the template is checked, so the list ends up empty even when the
  // template is missing.
  for (auto& content : m_storyContent) {
    if (content != nullptr) engine::Destroy(content->gameObject());
  }
  m_storyContent.clear();
  if (m_storyScrollViewContent == nullptr) {
    engine::Debug::LogError("story: the episode list has no row template");
    return;
  }
  // The template is switched on while it is copied so that the rows start active, and switched off
  // again after the loop so that it does not show as a row itself.
  m_storyScrollViewContent->gameObject()->SetActive(true);
  // Rows go under the scroll content; without one they become siblings of the template.
  engine::Transform* parent = m_scrollRect != nullptr && m_scrollRect->content() != nullptr
                                  ? static_cast<engine::Transform*>(m_scrollRect->content().get())
                                  : m_storyScrollViewContent->transform()->parent();
  const StoryState& state = UserData::Instance()->StoryState;
  engine::Ref<StoryScrollView> self(this);
  // The owner key is not used: the chains of all owners land in one flat list, and that order is
  // also the play order NextContent follows.
  for (const auto& [owner, family] : storyDataDictionary) {
    for (const auto& [head, chain] : family) {
      if (head == nullptr) continue;
      const auto category = static_cast<StoryDataBase::StoryCategory>(head->story_category);
      // A story that is already unlocked stays listed even when its display conditions do not
      // hold; it is skipped when both tests fail.
      if (!head->IsDisplayConditions() && !state.IsUnlocked(category, head->id)) continue;
      if (const auto* unit = dynamic_cast<const UnitStoryData*>(head); unit != nullptr && !unit->IsTermSkin()) continue;
      engine::Ref<StoryScrollViewContentBase> row = engine::Instantiate(m_storyScrollViewContent, parent);
      if (row == nullptr) continue;
      StoryFamily single;
      single.insert({head, chain});
      row->Setup(std::move(single));
      // The row passes itself in at tap time, so the lambda needs to capture the list but not the
      // row.
      row->StoryPlayAction = [self](engine::Ref<StoryScrollViewContentBase> content) {
        if (self != nullptr) self->StoryPlayAction(content);
      };
      row->CompleteStoryPlayAction = [self](const StoryData*) {
        if (self != nullptr && self->PlayCompleteAction) self->PlayCompleteAction();
      };
      // Runs after Setup and after the callbacks are assigned, so the owner sees a filled row and
      // may override either. The row is not yet in Contents() at this point.
      if (CreateStoryContentAction) CreateStoryContentAction(row);
      m_storyContent.push_back(row);
    }
  }
  // Counts the rows actually created, not the chains passed in, so filtered stories do not enlarge
  // the view.
  SetupViewSize(static_cast<int>(m_storyContent.size()));
  m_storyScrollViewContent->gameObject()->SetActive(false);
  if (m_scrollRect != nullptr) m_scrollRect->SetVerticalNormalizedPosition(1.f);
}

// Picks one of two heights and keeps the width. With the default sizes, 2 rows give 195 and 3 rows
// give 287; further rows do not make the view taller.
void StoryScrollView::SetupViewSize(int count) {
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (rect == nullptr) return;
  const float height = count <= MIN_VIEW_CONTENT ? m_minViewSize : m_maxViewSize;
  rect->SetSizeDelta({rect->sizeDelta().x, height});
}

// With heads 11, 12 and 13, id 12 gives the row of 13, while id 13 gives none because it is last.
// An unknown id gives none as well.
engine::Ref<StoryScrollViewContentBase> StoryScrollView::NextContent(int headId) const {
  for (std::size_t i = 0; i < m_storyContent.size(); ++i) {
    const auto& row = m_storyContent[i];
    const StoryData* head = row != nullptr ? row->BeginningStory() : nullptr;
    if (head == nullptr || head->id != headId) continue;
    return i + 1 < m_storyContent.size() ? m_storyContent[i + 1] : nullptr;
  }
  return nullptr;
}

// Plays the row's chain and decides what follows. The cancel action may be empty, as it is for a
// plain tap.
void StoryScrollView::StoryPlayAction(engine::Ref<StoryScrollViewContentBase> storyContent,
                                      std::function<void()> cancelAction) {
  if (storyContent == nullptr) return;
  const StoryData* head = storyContent->BeginningStory();
  if (head == nullptr) return;
  // The completion works from this id instead of the row, so it can find its place in whatever
  // rows the list holds when the story ends.
  const int headId = head->id;
  engine::Ref<StoryScrollView> self(this);
  auto complete = [self, headId](const StoryData*) {
    if (self == nullptr) return;
    engine::Ref<StoryScrollViewContentBase> next = self->NextContent(headId);
    // The lock is read at the end of playback, not at the tap. With no open row to follow, the run
    // is over and the owner is told.
    if (next == nullptr || next->IsLocked()) {
      if (self->PlayCompleteAction) self->PlayCompleteAction();
      return;
    }
    // Accepting plays the next row, which gets a completion of its own and can offer another.
    // Declining reports completion at once. Cancelling the accepted row reports it too, since a
    // story has already been played by then and the owner still has to hear of it.
    WindowMessagePopupManager::OpenNextStoryEpisodePlay(
        NextPlayDialogOrder,
        [self, next] {
          if (self == nullptr) return;
          self->StoryPlayAction(next, [self] {
            if (self != nullptr && self->PlayCompleteAction) self->PlayCompleteAction();
          });
        },
        [self] {
          if (self != nullptr && self->PlayCompleteAction) self->PlayCompleteAction();
        },
        nullptr);
  };
  auto cancel = [cancelAction](const StoryData*) {
    if (cancelAction) cancelAction();
  };
  StoryPagePlay::Current().confirmed(head, storyContent->Storyes(), complete, cancel);
}

// Searches the stories that come after each unlocked quest's story and stops at the first match.
// The scan is repeated for each call, so its cost grows with the rows being checked.
bool StoryScrollView::FollowsUnlockedQuestStory(const std::string& scenarioName) {
  const StoryDataBaseTables& stories = *StoryDataBaseTables::Instance();
  for (const QuestData& quest : QuestDataBase::Instance()->GetAllUnlockedQuests()) {
    for (const std::vector<std::string>& pair : quest.GetStoryIds()) {
      // Both elements are indexed below, so shorter entries have to be skipped.
      if (pair.size() < 2) continue;
      // The pair is [story id, chapter id]: the story id names the scenario, the chapter id its chapter.
      const std::vector<std::string> following = stories.GetNextListInMainAndEvent(pair[0], pair[1]);
      if (std::find(following.begin(), following.end(), scenarioName) != following.end()) return true;
    }
  }
  return false;
}

// Runs the checks in order, and the first one that decides returns. The order matters: the item is
// required even for a story that a quest opens, while the quest check spares the row the
// ownership, class and level checks. Rows whose head is not a unit story are left untouched.
void StoryScrollView::UnitStoryLockAction(engine::Ref<StoryScrollViewContentBase> storyContent,
                                          const std::shared_ptr<cIconKeysDataUnit>& unitIconData,
                                          engine::Ref<ToastFastObject> fastToast) {
  if (storyContent == nullptr) return;
  const auto* story = dynamic_cast<const UnitStoryData*>(storyContent->BeginningStory());
  if (story == nullptr) return;
  engine::Ref<StoryScrollView> self(this);
  engine::Ref<StoryScrollViewContentBase> row = storyContent;

  // 1. The required item.
  if (!storyContent->AnyRequestItem()) {
    const std::string itemName = story->RequestItemName();
    // A costume story whose required skin is not held gets a toast naming the item, and the shop
    // is not offered.
    if (story->story_category == UnitStoryData::CostumeCategory &&
        !story->HasPosessRequireItemSkin(UnitStoryData::CostumeCategory)) {
      row->SetupLockButton(true);
      row->LockedPlayAction = [fastToast, itemName] {
        PlayToast(fastToast, cMessageExpand::GetMessage(eMessage::TOAST_13, {itemName}).message());
      };
      return;
    }
    const cShopData* shopData = ShopDataBase::Instance()->GetData(story->shopId);
    if (shopData != nullptr) {
      // The category number is copied for the callback, which looks up the tab when the player
      // accepts the dialog.
      const int tabCategory = shopData->tab_category;
      row->SetupLockButton(true);
      row->LockedPlayAction = [self, itemName, tabCategory] {
        WindowMessagePopupManager::OpenStoryNotPossItem(
            itemName, LockDialogOrder,
            [self, tabCategory] {
              const cShopTab* tab = ShopDataBase::Instance()->GetShopTabData(tabCategory);
              if (tab == nullptr) {
                engine::Debug::LogError("story: the shop tab " + std::to_string(tabCategory) + " is missing");
                return;
              }
              // When the purchase window has closed, the owner is asked to set up again, so that a
              // bought item can open the row.
              WindowPurchaseBase::Open(
                  WindowPurchaseBase::ParentType::Main, self != nullptr ? self->SortingOrder : 0, tab->window_type,
                  [self](engine::Ref<WindowPurchaseBase> window) {
                    if (window == nullptr) return;
                    window->AddFinishCloseFunction([self] {
                      if (self != nullptr && self->ReSetupAction) self->ReSetupAction();
                    });
                  },
                  true, WindowPurchaseBase::PurchaseWindowType::BasicPage);
            },
            nullptr, nullptr);
      };
    }
    return;
  }

  // 2. A story that follows a quest story of an unlocked quest is open.
  if (FollowsUnlockedQuestStory(story->scenario_name)) {
    row->SetupLockButton(false);
    return;
  }

  // 3. The unit must be owned.
  const int invId = unitIconData != nullptr ? unitIconData->Id : 0;
  std::shared_ptr<UnitBasisData> record = UserData::Instance()->GetPossUnitFromInvId(invId);
  // The class check below reads this record, so ownership has to be settled first.
  if (record == nullptr) {
    row->SetupLockButton(true);
    row->LockedPlayAction = [fastToast] { PlayToast(fastToast, cMessageExpand::GetMessage(eMessage::TOAST_12).message()); };
    return;
  }

  // 4. The class stage.
  const int cardId = record->CharaId;
  std::shared_ptr<const cUnitCard> card = GameDataFactory::Instance()->GetPlayerUnitCard(cardId);
  // Without card data the card's own id serves as the family id, so the class check still has a
  // value to work with.
  const int familyId = card != nullptr ? card->FamilyId() : cardId;
  if (!story->IsUnlockedClass(familyId, cardId)) {
    row->SetupLockButton(true);
    row->LockedPlayAction = [] { WindowMessagePopupManager::OpenNotPossUnit(LockDialogOrder, nullptr, nullptr); };
    return;
  }

  // 5. The level.
  std::shared_ptr<PlayerData> unit = GameDataBuilders::CreatePossUnitFromInvId(invId);
  // A unit that cannot be built counts as level 0. Whether reaching the unlock level exactly is
  // enough is decided inside IsOverLevel.
  const int level = unit != nullptr ? unit->Level() : 0;
  if (story->IsOverLevel(level)) {
    row->SetupLockButton(false);
    return;
  }
  const int unlockLevel = story->unlockLevel;
  row->SetupLockButton(true);
  // Captures plain numbers instead of the story or the unit. The detail page asks for a new setup
  // as it starts to close, because the unit may have gained the missing levels there.
  row->LockedPlayAction = [self, unlockLevel, invId] {
    WindowMessagePopupManager::OpenStoryLockedLevel(
        unlockLevel, LockDialogOrder,
        [self, invId] {
          HomeWindowPageUnitDetailRework::Open(
              invId, nullptr,
              [self](engine::Ref<HomeWindowPageUnitDetailRework> page) {
                if (page == nullptr) return;
                page->AddStartCloseFunction([self] {
                  if (self != nullptr && self->ReSetupAction) self->ReSetupAction();
                });
              },
              false, false, false, false, HomeWindowPageUnitDetailRework::DetailPattern::Normal, std::nullopt, nullptr);
        },
        nullptr, nullptr);
  };
}

// Without a toast object the message is dropped silently, so callers need not test for one.
void StoryScrollView::PlayToast(engine::Ref<ToastFastObject> toastFast, const std::string& toastText) {
  if (toastFast != nullptr) cToastUtl::Play(*toastFast, toastText);
}

void StoryScrollView::OnCloned(const engine::CloneMap& map) {
  m_storyScrollViewContent = map(m_storyScrollViewContent);
  m_scrollRect = map(m_scrollRect);
}
