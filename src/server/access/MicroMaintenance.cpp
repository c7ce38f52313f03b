/*
 * Keeps the areas, kinds and gacha enclosures that are closed for partial maintenance and puts up
 * a dialog when the player heads for one of them. Update asks the server and hands the answer to
 * SetClosed, which replaces the three lists; a failed check leaves them as they were. The
 * InMaintenance and InGachaMaintenance queries read those lists, and the ShowDialogIf methods
 * build on the queries, first mapping quests, shop windows or home states to a kind or an area.
 */
#include "server/access/MicroMaintenance.h"

#include "server/access/BuiltInMessages.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "foundation/core/SceneNavigator.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"
#include "server/access/CheckMicroMaintenanceRequestService.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/pages/WindowPageManager.h"

namespace {

template <class T>
void AddOnce(std::vector<T>& set, const T& value) {
  // Keeps the first occurrence and the order of arrival: e1, e2, e1 becomes e1, e2.
  if (std::find(set.begin(), set.end(), value) == set.end()) set.push_back(value);
}

template <class T>
bool Holds(const std::vector<T>& set, const T& value) {
  return std::find(set.begin(), set.end(), value) != set.end();
}

}  // namespace

void MicroMaintenance::SetClosed(const std::vector<Category>& categories, const std::vector<SubCategory>& subCategories,
                                 const std::vector<std::string>& gachaEnclosureIds) {
  // The lists are cleared before the arguments are read, so the arguments must not refer to this
  // object's own lists.
  m_categories.clear();
  m_subCategories.clear();
  m_gachaEnclosureIds.clear();
  for (auto c : categories) AddOnce(m_categories, c);
  for (auto s : subCategories) AddOnce(m_subCategories, s);
  for (const auto& id : gachaEnclosureIds) AddOnce(m_gachaEnclosureIds, id);
}

engine::Task<void> MicroMaintenance::Update(std::function<void()> onError) {
  auto manager = ServerAccessManager::Instance();
  if (!manager) {
    engine::Debug::LogError("micro maintenance: no server access to check with");
    // Without a manager no request exists to report the failure, so the caller's error action is
    // run here.
    if (onError) onError();
    co_return;
  }
  // A reset while the check runs makes a new instance; the answer then goes nowhere.
  std::weak_ptr<MicroMaintenance> self = Instance();
  auto handle = manager->CheckMicroMaintenance(
      [self](std::shared_ptr<CheckMicroMaintenanceResponse> response) {
        auto target = self.lock();
        // Both tests are needed: lock fails once the old instance is gone, and the comparison
        // catches an old instance that something else still keeps alive. A null response is
        // ignored too, which leaves the present closures in place.
        if (target == nullptr || target != Instance() || response == nullptr) return;
        target->SetClosed(response->categories, response->subCategories, response->gachaEnclosureIds);
      },
      [onError](std::exception_ptr) {
        if (onError) onError();
      });
  if (!handle) co_return;  // refused: the error action has run
  while (!handle->IsCompleted()) co_await engine::NextFrameAsync();
}

bool MicroMaintenance::InMaintenance(Category category) const {
  // None is what the mapping methods return for something they do not know, so it must count as
  // open whatever the list holds.
  return category != Category::None && Holds(m_categories, category);
}

// A kind is closed either by itself or through its area: with only Quest in the area list,
// DailyQuest is closed as well. It does not work the other way round, so a closed DailyQuest
// leaves the Quest area open.
bool MicroMaintenance::InMaintenance(SubCategory subCategory) const {
  if (subCategory == SubCategory::None) return false;
  if (Holds(m_subCategories, subCategory)) return true;
  return InMaintenance(GetCategory(subCategory));
}

// An absent or empty id gives false before the lists are read, even while the whole gacha area is
// closed. A real id is closed by its own entry or by the area.
bool MicroMaintenance::InGachaMaintenance(const std::optional<std::string>& gachaEnclosureId) const {
  if (!gachaEnclosureId || gachaEnclosureId->empty()) return false;
  if (Holds(m_gachaEnclosureIds, *gachaEnclosureId)) return true;
  return InMaintenance(Category::Gacha);
}

// True means that the dialog is being shown and the caller should not go on to the feature. The
// other ShowDialogIf methods follow the same rule.
bool MicroMaintenance::ShowDialogIfInMaintenance(Category category) {
  if (!InMaintenance(category)) return false;
  ShowDialog();
  return true;
}

bool MicroMaintenance::ShowDialogIfInMaintenance(SubCategory subCategory) {
  if (!InMaintenance(subCategory)) return false;
  ShowDialog();
  return true;
}

bool MicroMaintenance::ShowDialogIfInGachaMaintenance(const std::optional<std::string>& gachaEnclosureId) {
  if (!InGachaMaintenance(gachaEnclosureId)) return false;
  ShowDialog();
  return true;
}

bool MicroMaintenance::ShowDialogIfInShopMaintenance(int shopWindowType) {
  // The area is tested first so that a closed shop also stops window types that map to no kind.
  // Returning here keeps a second dialog from opening for the same window.
  if (ShowDialogIfInMaintenance(Category::Shop)) return true;
  return ShowDialogIfInMaintenance(GetSubCategory(shopWindowType));
}

// Links a kind to its area for InMaintenance. A kind left out of this switch falls to None and
// would stay open while its area is closed.
MicroMaintenance::Category MicroMaintenance::GetCategory(SubCategory subCategory) {
  switch (subCategory) {
    case SubCategory::MainQuest:
    case SubCategory::EventQuest:
    case SubCategory::DailyQuest:
    case SubCategory::SubStory:
    case SubCategory::BossChallenge:
    case SubCategory::SpecialChallenge:
    case SubCategory::DungeonDefense:
    case SubCategory::DungeonAttack: return Category::Quest;
    case SubCategory::StoneShop:
    case SubCategory::RecommendShop: return Category::Shop;
    default: return Category::None;
  }
}

MicroMaintenance::Category MicroMaintenance::GetCategory(eHomeStateData state) {
  switch (state) {
    case eHomeStateData::Quest: return Category::Quest;
    case eHomeStateData::Gacha: return Category::Gacha;
    case eHomeStateData::Shop: return Category::Shop;
    case eHomeStateData::Mission: return Category::Mission;
    default: return Category::None;
  }
}

// No state, or a state that belongs to no area, gives false and shows nothing.
bool MicroMaintenance::ShowDialogIfInMaintenance(std::optional<eHomeStateData> state) {
  return state.has_value() && ShowDialogIfInMaintenance(GetCategory(*state));
}

MicroMaintenance::SubCategory MicroMaintenance::GetSubCategory(int shopWindowType) {
  if (shopWindowType == ShopWindowStonePage) return SubCategory::StoneShop;
  if (shopWindowType == ShopWindowRecommend) return SubCategory::RecommendShop;
  return SubCategory::None;
}

bool MicroMaintenance::ShowDialogIfInQuestMaintenance(eQuestStateType type, int questId, std::string_view eventTag) {
  // Tested before the quest is looked up, so with the whole area closed even a quest that maps to
  // no kind is stopped, and just one dialog opens.
  if (ShowDialogIfInMaintenance(Category::Quest)) return true;
  return ShowDialogIfInMaintenance(GetSubCategory(type, questId, eventTag));
}

// From 1 upwards the quest id decides and the category passed in is overwritten by the one in the
// master data; below 1 the passed category is used, with option serving as the event tag. An id
// missing from the master data is logged and gives None, so such a quest counts as open.
MicroMaintenance::SubCategory MicroMaintenance::GetSubCategory(int questId, eQuestCategory questCategory,
                                                               std::string_view option) {
  eQuestCategory category = questCategory;
  if (questId >= 1) {
    const auto& table = QuestDataBase::Instance()->QuestTable();
    const cQuestData* quest = table ? table->GetData(questId) : nullptr;
    if (quest == nullptr) {
      engine::Debug::LogError("micro maintenance: no master quest " + std::to_string(questId));
      return SubCategory::None;
    }
    category = quest->category;
  }
  switch (category) {
    case eQuestCategory::StoryNormal:
    case eQuestCategory::StoryHard: return SubCategory::MainQuest;
    case eQuestCategory::Daily: return SubCategory::DailyQuest;
    case eQuestCategory::Event:
      // Sub stories and dungeon attacks are stored as event quests, so the event row has to tell
      // them apart. An event that cannot be found fails both tests and counts as a plain
      // EventQuest.
      if (IsSubStory(questId, option)) return SubCategory::SubStory;
      if (IsDungeonAttack(questId, option)) return SubCategory::DungeonAttack;
      return SubCategory::EventQuest;
    case eQuestCategory::BossChallenge: return SubCategory::BossChallenge;
    case eQuestCategory::NormalDungeon:
    case eQuestCategory::PremiumDungeon: return SubCategory::DungeonDefense;
    case eQuestCategory::SpecialChallenge: return SubCategory::SpecialChallenge;
    case eQuestCategory::DungeonAttack: return SubCategory::DungeonAttack;
    default: return SubCategory::None;
  }
}

MicroMaintenance::SubCategory MicroMaintenance::GetSubCategory(eQuestStateType type, int questId,
                                                               std::string_view eventTag) {
  switch (type) {
    case eQuestStateType::Story: return SubCategory::MainQuest;
    case eQuestStateType::Daily: return SubCategory::DailyQuest;
    // The quest state already names most kinds, so the event data is looked up only here, to
    // separate sub stories from other events.
    case eQuestStateType::Event: return IsSubStory(questId, eventTag) ? SubCategory::SubStory : SubCategory::EventQuest;
    case eQuestStateType::BossChallenge: return SubCategory::BossChallenge;
    case eQuestStateType::Dungeon: return SubCategory::DungeonDefense;
    case eQuestStateType::SpecialChallenge: return SubCategory::SpecialChallenge;
    case eQuestStateType::SubStory: return SubCategory::SubStory;
    case eQuestStateType::DungeonAttack: return SubCategory::DungeonAttack;
    case eQuestStateType::EventPortal: return SubCategory::EventQuest;
    default: return SubCategory::None;
  }
}

// A positive quest id takes precedence and the tag is then ignored, even when the quest is
// unknown; the tag is used for ids of 0 or less. Null means that no event was found, which both
// callers treat as "not this kind".
const cEventData* MicroMaintenance::GetEventData(int questId, std::string_view eventTag) {
  auto events = EventDataBase::Instance();
  if (questId > 0) {
    // An unknown quest has no chapter; looking up chapter 0 would find an unrelated row.
    const auto& table = QuestDataBase::Instance()->QuestTable();
    if (table == nullptr || table->GetData(questId) == nullptr) return nullptr;
    return events->FindEventData(QuestDataBase::Instance()->GetDataFromId(questId));
  }
  if (eventTag.empty()) return nullptr;
  return events->GetEventDataFromTag(eventTag);
}

bool MicroMaintenance::IsSubStory(int questId, std::string_view eventTag) {
  const cEventData* event = GetEventData(questId, eventTag);
  return event != nullptr && EventDataBase::Instance()->IsSubStoryEvent(event->id);
}

bool MicroMaintenance::IsDungeonAttack(int questId, std::string_view eventTag) {
  const cEventData* event = GetEventData(questId, eventTag);
  return event != nullptr && event->event_type == cEventData::TypeDungeonAttack;
}

// Opens the popup through a callback, so the method returns without waiting for the player. With
// no navigator the player counts as not being at home, which selects the general message.
void MicroMaintenance::ShowDialog() {
  bool atHome = false;
  if (ISceneNavigator* navigator = ISceneNavigator::Current()) {
    atHome = navigator->NowSceneState() == static_cast<int>(eHomeStateData::Home);
  }
  const eMessage key = atHome ? eMessage::MICRO_MAINTENANCE_MESSAGE_IN_MY_PAGE : eMessage::MICRO_MAINTENANCE_MESSAGE;
  engine::Debug::Log("server dialog: message " + std::to_string(static_cast<int>(key)));
  WindowMessagePopup::Open(
      ServerAccessManager::DialogSortingOrder, BuiltInMessages::Get(key), [atHome](engine::Ref<WindowMessagePopup> popup) {
        // The popup can come back null, in which case nothing is shown although the calling method
        // has already returned true.
        if (popup == nullptr) return;
        popup->SetupOkButton(BuiltInMessages::Get(eMessage::COMMON_BUTTON_OK).message(),
                             [atHome](WindowMessagePopup::Continuation close) {
                               // Covers are reset before the scene changes, so that none is left
                               // over the home screen to block input. The place is the one noted
                               // when the dialog was opened, not when the button is pressed: at
                               // home the button just closes the popup, elsewhere it first moves
                               // to the home scene.
                               if (auto covers = CanvasCoverManager::Instance()) covers->ResetAllCover();
                               if (!atHome) {
                                 // The navigator is fetched again because the button is pressed
                                 // later, when the one seen at opening may be gone.
                                 if (ISceneNavigator* navigator = ISceneNavigator::Current())
                                   navigator->MoveTo(SceneType::Home);
                               }
                               if (close) close();
                             });
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(popup, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
        }
      });
}
