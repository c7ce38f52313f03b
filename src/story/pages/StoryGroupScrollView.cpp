/*
 * Builds the group tab as chapters cloned from one template, each holding rows cloned from
 * another, with one row per story owner. Setup runs downwards from list to chapter to row, and
 * lock states and icons come from the player's units. Two callbacks run back up: a finished story
 * goes from its row to the chapter, which may start the next row, and closing a unit's detail page
 * makes the list refresh icons and row locks. Rows must exist before a chapter's icons and lock
 * are set, because both read their units from the first row.
 */
#include "story/pages/StoryGroupScrollView.h"

#include <algorithm>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/units/CharacterDataBase.h"
#include "engine/core/Debug.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "story/pages/StoryPagePlay.h"
#include "story/pages/StoryPageStateDetail.h"
#include "story/pages/StoryScrollView.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/views/UnitIcon.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"

// ---- icon slot

void StoryGroupIconSlot::Setup(const std::shared_ptr<cIconKeysDataUnit>& iconDataUnit,
                               std::function<void(const cIconKeysDataPtr&)> onIconSelectAction) {
  if (iconDataUnit == nullptr) return;
  // Icon data without a unit falls back to card id 0 for the ownership check.
  const int cardId = iconDataUnit->UnitData != nullptr ? iconDataUnit->UnitData->Id() : 0;
  const bool owned = UserData::Instance()->AnyPossessUnitCardId(cardId);
  if (m_icon != nullptr) {
    m_icon->Setup(iconDataUnit);
    m_icon->OnIconSelectAction = onIconSelectAction;
    m_icon->OnIconLongSelectAction = onIconSelectAction;
    m_icon->SetColorEffectiveness(owned);
    if (engine::Ref<UnitIcon> view = engine::RefCast<UnitIcon>(m_icon->GetIcon())) {
      view->ShowFooterStatus(eUnitIconFaceType::Level);
    }
  }
  if (m_notAvailable != nullptr) m_notAvailable->SetActive(!owned);
  if (m_canvasGroup != nullptr) {
    // Only a unit the player does not own takes touches, so the select action is reachable for
    // missing units and an owned unit's icon ignores taps.
    m_canvasGroup->SetInteractable(!owned);
    m_canvasGroup->SetBlocksRaycasts(!owned);
  }
}

void StoryGroupIconSlot::OnCloned(const engine::CloneMap& map) {
  m_icon = map(m_icon);
  m_notAvailable = map(m_notAvailable);
  m_canvasGroup = map(m_canvasGroup);
}

// ---- row

const GroupStoryData* StoryGroupContent::BeginningStory() const {
  // Entries that are not group stories are skipped, so the result is null for an empty family.
  // Because ties are settled by id, the order in which the family is walked does not matter: ids 6
  // and 5, both of priority 2, give 5 either way.
  const GroupStoryData* head = nullptr;
  for (const auto& [story, chain] : m_stories) {
    const auto* group = dynamic_cast<const GroupStoryData*>(story);
    if (group == nullptr) continue;
    if (head == nullptr || group->view_priority < head->view_priority ||
        (group->view_priority == head->view_priority && group->id < head->id)) {
      head = group;
    }
  }
  return head;
}

void StoryGroupContent::Setup(StoryFamily stories, std::function<void()> onCloseUnitDetailAction) {
  m_stories = std::move(stories);
  m_onCloseUnitDetailAction = std::move(onCloseUnitDetailAction);
  // The head is chosen before the title, lock and reward steps, which all read it from
  // m_beginningStory.
  m_beginningStory = BeginningStory();
  if (m_title != nullptr) m_title->SetText(m_beginningStory != nullptr ? m_beginningStory->title : "");
  SetupLockStory();
  SetupRewardIcon();
}

void StoryGroupContent::SetupLockStory() {
  // A row without a head counts as locked, so code that has checked IsLocked can rely on a head
  // being there.
  IsLocked = m_beginningStory == nullptr || !StoryDataBaseTables::Instance()->IsUnlockGroupStory(*m_beginningStory);
  if (m_LockImageObj != nullptr) m_LockImageObj->SetActive(IsLocked);
  // Cleared on each run, because this method is called again after a unit's detail page closes and
  // a unit that has since reached its level must not stay recorded.
  m_notOverLevelUnitInvId = 0;
  if (m_beginningStory != nullptr) {
    const UserData& user = *UserData::Instance();
    for (const GroupStoryData::UnitData& unit : m_beginningStory->units) {
      // Units that are not owned are passed over, as they have no inventory id to open. The first
      // owned unit below its level is kept: if level 40 is required and the unit under inventory
      // id 11 is lower, the field becomes 11.
      if (user.AnyPossessUnitCardId(unit.id) && !user.IsOverUnitLevel(unit.id, unit.level)) {
        m_notOverLevelUnitInvId = user.GetUnitIdToInvId(unit.id);
        break;
      }
    }
  }
  // Runs after IsLocked is set, since the icon's touch state depends on it.
  UpdateItemIconInteractable();
}

void StoryGroupContent::SetupRewardIcon() {
  StoryScrollViewContentBase::SetupRewardIcon(m_beginningStory, m_itemIcon, m_ItemGetImageObj);
  UpdateItemIconInteractable();
}

void StoryGroupContent::UpdateItemIconInteractable() {
  StoryScrollViewContentBase::UpdateItemIconInteractable(m_beginningStory, IsLocked, m_itemIconCanvasGroup);
}

void StoryGroupContent::PlayStory(bool isNextPlayMode) {
  if (m_beginningStory == nullptr) return;
  engine::Ref<StoryGroupContent> self(this);
  StoryPagePlay::Current().named(
      m_beginningStory->title, isNextPlayMode, m_beginningStory, m_stories,
      [self](const StoryData*) {
        // The list can be rebuilt while the story plays, so the row may be gone by the time this
        // is called.
        if (self == nullptr) return;
        // The reward icon is brought up to date before the chapter is told, because that call may
        // start the next story at once.
        self->SetupRewardIcon();
        if (self->OnStoryPlayCompleteAction) self->OnStoryPlayCompleteAction(self);
      },
      nullptr);
}

// An unlocked row plays; a locked one explains itself with a dialog. A unit that is too weak takes
// precedence over an uncleared quest, so a row held back by both shows the level dialog.
void StoryGroupContent::OnPlayStory() {
  if (!IsLocked) {
    PlayStory(false);
    return;
  }
  if (m_beginningStory == nullptr) return;
  if (m_notOverLevelUnitInvId == 0) {
    WindowMessagePopupManager::OpenStoryLockedQuest(LockDialogOrder, m_beginningStory->need_quest_id, nullptr, nullptr);
    return;
  }
  const int level = m_beginningStory->units.empty() ? 0 : m_beginningStory->units.front().level;
  // The id and the callback are copied because the dialog may be answered after this row has been
  // refreshed or destroyed.
  const int invId = m_notOverLevelUnitInvId;
  std::function<void()> onClose = m_onCloseUnitDetailAction;
  WindowMessagePopupManager::OpenStoryLockedLevel(
      level, LockDialogOrder,
      [invId, onClose] {
        HomeWindowPageUnitDetailRework::Open(
            invId, nullptr,
            [onClose](engine::Ref<HomeWindowPageUnitDetailRework> page) {
              // Hooks the list refresh to the closing of the detail page, so that a level gained
              // there is reflected in the row locks.
              if (page != nullptr && onClose) page->AddStartCloseFunction(onClose);
            },
            false, false, false, false, HomeWindowPageUnitDetailRework::DetailPattern::Normal, std::nullopt, nullptr);
      },
      nullptr, nullptr);
}

void StoryGroupContent::OnCloned(const engine::CloneMap& map) {
  m_title = map(m_title);
  m_itemIcon = map(m_itemIcon);
  m_itemIconCanvasGroup = map(m_itemIconCanvasGroup);
  m_ItemGetImageObj = map(m_ItemGetImageObj);
  m_LockImageObj = map(m_LockImageObj);
}

// ---- chapter

void StoryGroupChapterContent::Setup(int chapterId, engine::Ref<ToastFastObject> fastToast,
                                     std::function<void()> onCloseUnitDetailAction) {
  m_chapterId = chapterId;
  m_fastToast = fastToast;
  m_onCloseUnitDetailAction = std::move(onCloseUnitDetailAction);
  // Touches are otherwise set only when a fold finishes, so a new chapter has to apply its
  // starting state here.
  UpdateNodeTouch();
  const cStoryData chapter = StoryDataBaseTables::Instance()->GetDataByKey(StoryDataBaseTables::Type::Chapter, chapterId);
  if (m_title != nullptr) m_title->SetText(chapter.title);
  // Must come before the two calls below: they take the units from the first row, and with no rows
  // the icons stay hidden and the chapter unlocked.
  SetupStoryContent();
  SetupUnitIcon();
  SetupLockChapter();
}

// Appends rows without removing earlier ones, so it is meant to run once per chapter; a rebuild
// creates new chapters instead.
void StoryGroupChapterContent::SetupStoryContent() {
  if (m_content == nullptr) return;
  // The template is active only while it is being cloned, so that rows start visible while the
  // template itself does not appear among them.
  m_content->gameObject()->SetActive(true);
  const StoryDataBaseTables& tables = *StoryDataBaseTables::Instance();
  std::vector<const StoryData*> stories;
  for (const GroupStoryData* row : tables.GetGroupStoryByChapter(m_chapterId)) stories.push_back(row);
  engine::Transform* parent = m_contentParent != nullptr ? m_contentParent.get() : m_content->transform()->parent();
  engine::Ref<StoryGroupChapterContent> self(this);
  // Stories of the same owner arrive as one family and become one row: two stories of owner "1"
  // and one of owner "2" give two rows.
  for (const auto& [owner, family] : tables.GetStoryFamily(stories)) {
    engine::Ref<StoryGroupContent> row = engine::Instantiate(m_content, parent);
    if (row == nullptr) continue;
    row->Setup(family, m_onCloseUnitDetailAction);
    // The chapter is checked when the story ends, since a rebuild may have destroyed it in the
    // meantime.
    row->OnStoryPlayCompleteAction = [self](engine::Ref<StoryGroupContent> done) {
      if (self != nullptr) self->PlayNextStory(done);
    };
    m_contentList.push_back(row);
  }
  m_content->gameObject()->SetActive(false);
}

const GroupStoryData* StoryGroupChapterContent::UnitsRow() const {
  if (m_contentList.empty() || m_contentList.front() == nullptr) return nullptr;
  const GroupStoryData* head = m_contentList.front()->BeginningStory();
  return head != nullptr ? StoryDataBaseTables::Instance()->GetGroupStory(head->id) : nullptr;
}

void StoryGroupChapterContent::SetupUnitIcon() {
  // All slots are hidden first because a refresh reuses them, and one that is not filled again
  // must not keep showing its old icon.
  for (const auto& slot : m_iconSlotList) {
    if (slot != nullptr) slot->gameObject()->SetActive(false);
  }
  const GroupStoryData* row = UnitsRow();
  if (row == nullptr) return;
  const UserData& user = *UserData::Instance();
  // Missing units have no inventory id, so each takes the next number from this start value and
  // two of them in one chapter never share one. The count starts over on each call.
  int nextId = StoryPageStateBase::FirstNotOwnedIconId();
  engine::Ref<StoryGroupChapterContent> self(this);
  // Stops at the shorter of the two lists: two units over three slots leave the third hidden, and
  // units beyond the last slot get no icon.
  for (std::size_t i = 0; i < row->units.size() && i < m_iconSlotList.size(); ++i) {
    const int cardId = row->units[i].id;
    std::shared_ptr<cIconKeysDataUnit> icon;
    if (user.AnyPossessUnitCardId(cardId)) {
      const int invId = user.GetUnitIdToInvId(cardId);
      icon =
          std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, GameDataBuilders::CreatePossUnitFromInvId(invId), invId);
    } else {
      icon = std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, GameDataBuilders::CreatePlayerData(cardId), nextId++);
    }
    // A unit whose data could not be built leaves its slot hidden.
    if (icon->UnitData == nullptr || m_iconSlotList[i] == nullptr) continue;
    m_iconSlotList[i]->Setup(icon, [self](const cIconKeysDataPtr& tapped) {
      if (self != nullptr) self->OpenCharacterDetail(tapped);
    });
    m_iconSlotList[i]->gameObject()->SetActive(true);
  }
}

void StoryGroupChapterContent::SetupLockChapter() {
  m_isLockedChapter = false;
  if (const GroupStoryData* row = UnitsRow()) {
    const UserData& user = *UserData::Instance();
    // One missing unit locks the whole chapter. Levels and quests play no part here, as they lock
    // single rows, and a chapter whose unit list is empty stays unlocked.
    m_isLockedChapter = std::any_of(row->units.begin(), row->units.end(), [&user](const GroupStoryData::UnitData& unit) {
      return !user.AnyPossessUnitCardId(unit.id);
    });
  }
  if (m_LockImageObj != nullptr) m_LockImageObj->SetActive(m_isLockedChapter);
}

void StoryGroupChapterContent::UpdateContentLockStory() {
  for (const auto& row : m_contentList) {
    if (row != nullptr) row->SetupLockStory();
  }
}

void StoryGroupChapterContent::PlayNextStory(engine::Ref<StoryGroupContent> completeContent) {
  // The bound leaves out the last row, which has no successor. With three rows, finishing the
  // first starts the second; if the second is locked the chain ends there, even when the third is
  // open.
  for (std::size_t i = 0; i + 1 < m_contentList.size(); ++i) {
    if (m_contentList[i] != completeContent) continue;
    const engine::Ref<StoryGroupContent>& next = m_contentList[i + 1];
    if (next != nullptr && !next->IsLocked) next->PlayStory(true);
    return;
  }
}

void StoryGroupChapterContent::OnAnimation() {
  // A locked chapter shows a message and never reaches the animation, so it stays folded.
  if (m_isLockedChapter) {
    PlayToast(cMessageExpand::GetMessage(eMessage::GROUP_STORY_NOT_POSS_UNIT).message());
    return;
  }
  StartAnimation();
}

void StoryGroupChapterContent::PlayToast(const std::string& toastText) {
  if (m_fastToast != nullptr) cToastUtl::Play(*m_fastToast, toastText);
}

void StoryGroupChapterContent::OpenCharacterDetail(const cIconKeysDataPtr& icon) {
  // Hides a toast that is still showing, so it does not linger over the detail page.
  if (m_fastToast != nullptr && m_fastToast->gameObject()->activeSelf()) m_fastToast->gameObject()->SetActive(false);
  const auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon);
  if (unit == nullptr) return;
  WindowPageManager::CreateWindowAsync<StoryPageStateDetail>(
      DetailPrefabPath,
      [unit](engine::Ref<StoryPageStateDetail> page) {
        if (page == nullptr) return;
        StoryPageStateUnitData data;
        data.iconData = unit;
        // The page receives its unit before it is opened, so it does not open without data.
        page->Setup(data);
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::ParentType::State, false);
        }
      },
      CanvasCoverManager::Type::None, true);
}

void StoryGroupChapterContent::OnCloned(const engine::CloneMap& map) {
  // The base class remaps the folding parts; without this call the clone would keep the template's
  // curve and node.
  StoryFoldingChapter::OnCloned(map);
  m_content = map(m_content);
  m_contentParent = map(m_contentParent);
  m_title = map(m_title);
  m_LockImageObj = map(m_LockImageObj);
  // The vector is copied with the template's slots in it, so each entry is remapped; otherwise all
  // chapters would write to the same icons.
  for (auto& slot : m_iconSlotList) slot = map(slot);
}

// ---- chapter list

void StoryGroupScrollView::SetupChapterContent(engine::Ref<ToastFastObject> fastToast) {
  if (m_content == nullptr) {
    engine::Debug::LogError("story: the group list has no chapter template");
    return;
  }
  m_content->gameObject()->SetActive(true);
  // The previous visit's chapters are destroyed along with their list entries. The callbacks they
  // handed out check their target for null, so a late one does nothing.
  for (auto& chapter : m_contentList) {
    if (chapter != nullptr) engine::Destroy(chapter->gameObject());
  }
  m_contentList.clear();
  // Without a scroll rect or its content, the chapters go next to the template.
  engine::Transform* parent = m_scrollRect != nullptr && m_scrollRect->content() != nullptr
                                  ? static_cast<engine::Transform*>(m_scrollRect->content().get())
                                  : m_content->transform()->parent();
  engine::Ref<StoryGroupScrollView> self(this);
  for (int chapterId : StoryDataBaseTables::Instance()->GetGroupStoryChapterIds()) {
    engine::Ref<StoryGroupChapterContent> chapter = engine::Instantiate(m_content, parent);
    if (chapter == nullptr) continue;
    // Passed down through the chapter to its rows, which call it when a unit's detail page closes.
    chapter->Setup(chapterId, fastToast, [self] {
      if (self != nullptr) self->UpdateGroupContent();
    });
    m_contentList.push_back(chapter);
  }
  m_content->gameObject()->SetActive(false);
}

// Refreshes every chapter and not just the one tapped, since the same unit may be required in
// several. Rows are kept, so their order and the fold state do not change.
void StoryGroupScrollView::UpdateGroupContent() {
  for (const auto& chapter : m_contentList) {
    if (chapter == nullptr) continue;
    chapter->SetupUnitIcon();
    chapter->UpdateContentLockStory();
  }
}
