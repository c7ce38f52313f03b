/*
 * Finds events and what belongs to them by scanning the loaded tables and joining them with quest,
 * shop and player data from other classes. Many answers start from a cEventData row, found by id,
 * tag or chapter, and follow its shop_id or chapter from there. Rows are returned as pointers into
 * the shared tables, which SetTables replaces, so they should not be kept across a load. An event
 * table that is not loaded is no error: lookups in it answer with null or an empty list.
 */
#include "masterdata/event/EventDataBase.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "masterdata/DataBaseManager.h"
#include "masterdata/event/EventShopLookup.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/shop/cShopDataTable.h"
#include "masterdata/tables/IMasterDataPlayer.h"

using pav::database::DataBaseManager;

void EventDataBase::Init() {
  AllClear();
  std::shared_ptr<const cEventDataTable> events;
  std::shared_ptr<const cSubStoryDataTable> subStories;
  std::shared_ptr<const cTrainingEventMenuDataTable> menus;
  // Without a manager the three pointers stay null and SetTables still runs, so the tables of an
  // earlier load are dropped rather than kept.
  if (const auto manager = DataBaseManager::Instance()) {
    events = manager->LoadFromCache<cEventDataTable>(DataBaseManager::FILE_NAME_EVENT_LIST_DATA);
    subStories = manager->LoadFromCache<cSubStoryDataTable>(DataBaseManager::FILE_NAME_SUB_STORY_DATA);
    menus = manager->LoadFromCache<cTrainingEventMenuDataTable>(DataBaseManager::FILE_NAME_TRAINING_MENU_DATA);
  }
  SetTables(std::move(events), std::move(subStories), std::move(menus));
  m_eventCharacterGrowth = EventCharacterGrowth();
  m_eventEnhanceCharacter = EventEnhanceCharacter();
}

// Clears only the two character objects. The three tables stay until SetTables replaces them, so
// event lookups go on answering after this call.
void EventDataBase::AllClear() {
  m_eventCharacterGrowth.Clear();
  m_eventEnhanceCharacter.Clear();
}

void EventDataBase::SetTables(std::shared_ptr<const cEventDataTable> events,
                              std::shared_ptr<const cSubStoryDataTable> subStories,
                              std::shared_ptr<const cTrainingEventMenuDataTable> menus) {
  m_eventDataTable = std::move(events);
  m_subStoryDataTable = std::move(subStories);
  m_TrainingEventMenuTable = std::move(menus);
}

const cEventData* EventDataBase::GetEventData(int eventId) const {
  return m_eventDataTable ? m_eventDataTable->GetData(eventId) : nullptr;
}

const cEventData* EventDataBase::GetEventDataFromTableId(int tableId) const {
  if (m_eventDataTable == nullptr) return nullptr;
  // Should two rows share a table id, the first in table order wins.
  for (const auto& row : m_eventDataTable->table) {
    if (row.event_dataTable_id == tableId) return &row;
  }
  return nullptr;
}

const cEventData* EventDataBase::GetEventDataFromTag(std::string_view eventTag) const {
  if (m_eventDataTable == nullptr) return nullptr;
  for (const auto& row : m_eventDataTable->table) {
    if (row.tag == eventTag) return &row;
  }
  return nullptr;
}

// Scans the table twice: first for a row whose own chapter matches, then for one that contains the
// chapter. A single loop would let an earlier row that merely contains it win. For chapter 12, a
// first row containing {12} loses to a second row whose chapter is 12. The predicate counts in
// both scans, so an owner it rejects gives way to a containing row.
const cEventData* EventDataBase::GetEventDataFromChapter(int chapter, const Predicate& predicate) const {
  if (m_eventDataTable == nullptr) return nullptr;
  // Calling an empty std::function throws, so a missing predicate is taken as accepting the row.
  const auto passes = [&predicate](const cEventData& row) { return !predicate || predicate(row); };
  for (const auto& row : m_eventDataTable->table) {
    if (row.chapter == chapter && passes(row)) return &row;
  }
  for (const auto& row : m_eventDataTable->table) {
    const auto& contained = row.contain_chapters;
    if (std::find(contained.begin(), contained.end(), chapter) != contained.end() && passes(row)) return &row;
  }
  return nullptr;
}

// Uses the first key that is given, in the order tag, chapter, quest; an empty tag and ids below 1
// count as not given. There is no fallback: a tag that no row has gives null even with a valid
// chapterId. A quest is looked up only for its chapter, so the answer is that chapter's event.
const cEventData* EventDataBase::GetEventData(int questId, int chapterId, std::string_view tag) const {
  if (!tag.empty()) return GetEventDataFromTag(tag);
  if (chapterId >= 1) return GetEventDataFromChapter(chapterId);
  if (questId >= 1) {
    const auto quests = QuestDataBase::Instance()->QuestTable();
    const cQuestData* quest = quests ? quests->GetData(questId) : nullptr;
    return quest ? GetEventDataFromChapter(quest->Chapter()) : nullptr;
  }
  return nullptr;
}

const cEventData* EventDataBase::FindEventData(const QuestData& questData) const {
  return GetEventDataFromChapter(questData.Chapter());
}

std::vector<const cEventData*> EventDataBase::FindReleaseEventDataList() const { return EnumerateReleaseEventDataList(); }

std::vector<const cEventData*> EventDataBase::EnumerateReleaseEventDataList(const Predicate& predicate) const {
  std::vector<const cEventData*> out;
  if (m_eventDataTable == nullptr) return out;
  for (const auto& row : m_eventDataTable->table) {
    // The release test comes first, so the predicate is only asked about released events.
    if (row.IsReleased() && (!predicate || predicate(row))) out.push_back(&row);
  }
  return out;
}

bool EventDataBase::IsPrologueEventCleared() const { return QuestDataBase::Instance()->IsChapterCleared(1); }

bool EventDataBase::IsWelcomeEventCleared() const {
  const cEventData* welcome = GetEventDataFromTag("welcome_event");
  return welcome != nullptr && QuestDataBase::Instance()->IsChapterCleared(welcome->chapter);
}

bool EventDataBase::IsSubStoryEvent(int eventId) const {
  if (m_subStoryDataTable == nullptr) return false;
  return std::any_of(m_subStoryDataTable->table.begin(), m_subStoryDataTable->table.end(),
                     [eventId](const cSubStoryData& row) { return row.event_id == eventId; });
}

// A chapter counts if a sub-story row names it, or if the event found for it has a sub-story row.
// The second way also covers chapters that an event row merely contains.
bool EventDataBase::IsChapterOfSubStoryEvent(int chapter) const {
  if (m_subStoryDataTable != nullptr) {
    for (const auto& row : m_subStoryDataTable->table) {
      if (row.chapter == chapter) return true;
    }
  }
  const cEventData* event = GetEventDataFromChapter(chapter);
  return event != nullptr && IsSubStoryEvent(event->id);
}

bool EventDataBase::IsShopOfSubStoryEvent(int shopTabId) const {
  // Without the test for 0, tab 0 would match any sub-story row whose shop_id is 0.
  if (shopTabId == 0 || m_subStoryDataTable == nullptr) return false;
  return std::any_of(m_subStoryDataTable->table.begin(), m_subStoryDataTable->table.end(),
                     [shopTabId](const cSubStoryData& row) { return row.shop_id == shopTabId; });
}

// The shop of a sub-story row takes precedence over the event row's own. The result is empty only
// when neither table has the event; a stored shop_id of 0 comes back as 0, so callers can't take a
// value as proof of a shop.
std::optional<int> EventDataBase::GetEventShopId(int eventId) const {
  if (m_subStoryDataTable != nullptr) {
    for (const auto& row : m_subStoryDataTable->table) {
      if (row.event_id == eventId) return row.shop_id;
    }
  }
  const cEventData* event = GetEventData(eventId);
  if (event == nullptr) return std::nullopt;
  return event->shop_id;
}

// Goes from the event row's own shop_id to the shop tab, whose wallet category and name tell which
// possession of the player to count.
int64_t EventDataBase::GetEventPoint(int eventId) const {
  const cEventData* event = GetEventData(eventId);
  if (event == nullptr) return 0;
  const cShopTab* tab = EventShopLookup::GetShopTabData(event->shop_id);
  if (tab == nullptr) return 0;
  return cMasterDataPlayer::Get().PossessionCount(tab->main_draw_wallet_category, tab->main_draw_wallet_name, false);
}

bool EventDataBase::CanExchangeEventRewards(int eventId) const {
  const cEventData* event = GetEventData(eventId);
  if (event == nullptr || event->shop_id == 0) return false;
  const auto products = EventShopLookup::GetTabTermShopData(event->shop_id);
  // One product that can be bought is enough; an empty list gives false.
  return std::any_of(products.begin(), products.end(), [](const cShopData* row) { return row->CanPurchase(); });
}

// The first growth row of the event decides if there is one. Otherwise the products of the event's
// shop are searched in order for a reward of category "unit" whose name is a number, and that
// number is the id. The shop comes from GetEventShopId, so a sub-story shop is used where there is
// one.
std::optional<int> EventDataBase::GetEventUnitId(int eventId) const {
  if (const auto table = m_eventCharacterGrowth.GetEventCharacterGrowthDataTable()) {
    for (const auto& row : table->table) {
      if (row.event_id == eventId) return row.card_id;
    }
  }
  const std::optional<int> shopId = GetEventShopId(eventId);
  if (!shopId) return std::nullopt;
  for (const cShopData* product : EventShopLookup::GetTabShopData(*shopId)) {
    for (const cReward& reward : product->ShopRewards()) {
      if (reward.Category() != "unit") continue;
      const std::string& name = reward.Name();
      int value = 0;
      const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
      // from_chars stops without an error at the first character that doesn't fit, so the end is
      // checked too. "1205" gives 1205, while "1205a" also parses as 1205 but ends one character
      // early and is passed over for the next reward.
      if (error == std::errc() && end == name.data() + name.size() && !name.empty()) return value;
    }
  }
  return std::nullopt;
}

std::vector<const EventCharacterGrowthData*> EventDataBase::GetEventCharacterGrowthDataFromEventId(int eventId) const {
  std::vector<const EventCharacterGrowthData*> out;
  if (const auto table = m_eventCharacterGrowth.GetEventCharacterGrowthDataTable()) {
    for (const auto& row : table->table) {
      if (row.event_id == eventId) out.push_back(&row);
    }
  }
  return out;
}

// Judges the unit by one row, the one with the highest star_count: its event must be released and
// must not be a sub-story. The unit's other rows don't count, even if their events are released.
bool EventDataBase::IsEventGrowthTargetUnit(int unitCardId) const {
  std::vector<const EventCharacterGrowthData*> rows;
  if (const auto table = m_eventCharacterGrowth.GetEventCharacterGrowthDataTable()) {
    for (const auto& row : table->table) {
      if (row.card_id == unitCardId) rows.push_back(&row);
    }
  }
  if (rows.empty()) return false;
  // Stable, so that equal star counts keep table order: with counts 3, 5, 5 the second row ends up
  // in front.
  std::stable_sort(rows.begin(), rows.end(), [](const EventCharacterGrowthData* a, const EventCharacterGrowthData* b) {
    return a->star_count > b->star_count;
  });
  const cEventData* event = GetEventData(rows.front()->event_id);
  if (event == nullptr || !event->IsReleased()) return false;
  return !IsSubStoryEvent(event->id);
}

bool EventDataBase::IsTrainingEventForChapter(int chapter) const {
  // The type is tested inside the chapter search. An event of another type that owns the chapter
  // therefore doesn't hide a training event that contains it.
  return GetEventDataFromChapter(chapter, [this](const cEventData& row) { return IsTrainingEvent(row.id); }) != nullptr;
}

int EventDataBase::GetTrainingEventQuestMaxRank(int questId) const {
  return QuestDataBase::Instance()->GetDataFromId(questId).TrainingEventMaxRank();
}

// Adds up the player's best ranks over the event quests of the event's own chapter. Contained
// chapters are not included, and a quest without a player record adds nothing.
int EventDataBase::GetTrainingEventTotalMaxRank(int eventId) const {
  const cEventData* event = GetEventData(eventId);
  if (event == nullptr) return 0;
  const auto& quests = QuestDataBase::Instance();
  const auto table = quests->QuestTable();
  if (table == nullptr) return 0;
  // Summed in 64 bits and clamped at the end, because overflow of an int sum would be undefined.
  int64_t sum = 0;
  for (const auto& row : table->table) {
    if (row.category != eQuestCategory::Event || row.Chapter() != event->chapter) continue;
    if (const auto record = quests->GetPlayerQuest(row.id)) sum += record->trainingEventBestRank;
  }
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

TrainingEventContentViewData EventDataBase::GetTrainingEventContentViewData(int eventId) const {
  const int64_t point = GetEventPoint(eventId);
  const int totalMaxRank = GetTrainingEventTotalMaxRank(eventId);
  const bool exchange = CanExchangeEventRewards(eventId);
  const auto& player = cMasterDataPlayer::Get();
  const bool released = player.IsReleasedEventMission(eventId);
  const bool attention = player.CanReceiveEventMissionRewards(eventId);
  // The last three arguments are all bool, so the compiler would not notice a swap; keep the order
  // exchange, released, attention.
  return TrainingEventContentViewData(point, totalMaxRank, exchange, released, attention);
}

TrainingEventDetailViewData EventDataBase::GetTrainingEventDetailViewData(int questId) const {
  const QuestData quest = QuestDataBase::Instance()->GetDataFromId(questId);
  std::vector<const cTrainingEventMenuData*> menus;
  if (m_TrainingEventMenuTable != nullptr) menus = m_TrainingEventMenuTable->GetMenuListData(questId);
  // Menus with an equal sort value keep the order in which GetMenuListData gave them. Only the
  // pointers in this local list move, not the rows of the shared table.
  std::stable_sort(menus.begin(), menus.end(),
                   [](const cTrainingEventMenuData* a, const cTrainingEventMenuData* b) { return a->sort < b->sort; });
  std::vector<TrainingEventDetailViewData::Menu> views;
  for (const auto* menu : menus) {
    views.emplace_back(menu->id, menu->rank, menu->type, IsLockedTrainingEventMenu(*menu), menu->name, menu->description,
                       GetTrainingEventMenuOpenTermsText(*menu));
  }
  return TrainingEventDetailViewData(questId, quest.TrainingEventMaxRank(), GetClearRewardEventPoints(quest),
                                     std::move(views));
}

// Sums the quest's clear rewards that are paid in the currency of the event's shop tab; category
// and name must both match. Rewards of 30 and 20 in that currency and 5 of another give 50.
int64_t EventDataBase::GetClearRewardEventPoints(const QuestData& questData) const {
  const cEventData* event = FindEventData(questData);
  if (event == nullptr || event->shop_id == 0) return 0;
  const cShopTab* tab = EventShopLookup::GetShopTabData(event->shop_id);
  if (tab == nullptr) return 0;
  int64_t sum = 0;
  for (const auto& reward : questData.GetClearRewardArrays()) {
    if (reward.Category() == tab->main_draw_wallet_category && reward.Name() == tab->main_draw_wallet_name) {
      sum += reward.Count();
    }
  }
  return sum;
}

// A premise id of 0 means that nothing has to be cleared first. A premise id that no row has keeps
// the menu locked, because IsClearedTrainingEventMenu answers false for it.
bool EventDataBase::IsLockedTrainingEventMenu(const cTrainingEventMenuData& menu) const {
  if (menu.premise_menu_id == 0) return false;
  return !IsClearedTrainingEventMenu(menu.premise_menu_id);
}

std::string EventDataBase::GetTrainingEventMenuOpenTermsText(const cTrainingEventMenuData& menu) const {
  if (menu.premise_menu_id == 0 || m_TrainingEventMenuTable == nullptr) return {};
  const cTrainingEventMenuData* premise = m_TrainingEventMenuTable->GetData(menu.premise_menu_id);
  return premise ? premise->name : std::string();
}

// Goes from the menu to its quest and on to the player's record of that quest, since the cleared
// menu ids are kept per quest. A missing table, menu or record counts as not cleared.
bool EventDataBase::IsClearedTrainingEventMenu(int menuId) const {
  const cTrainingEventMenuData* menu = m_TrainingEventMenuTable ? m_TrainingEventMenuTable->GetData(menuId) : nullptr;
  if (menu == nullptr) return false;
  const auto record = QuestDataBase::Instance()->GetPlayerQuest(menu->quest_id);
  if (record == nullptr) return false;
  const auto& cleared = record->trainingEventClearedMenuIds;
  return std::find(cleared.begin(), cleared.end(), menuId) != cleared.end();
}

std::vector<const cTrainingEventMenuData*> EventDataBase::GetTrainingData(const std::vector<int>& ids) const {
  // The empty vector is written out with its type because a bare {} cannot be an operand of the
  // conditional operator.
  return m_TrainingEventMenuTable ? m_TrainingEventMenuTable->GetData(ids) : std::vector<const cTrainingEventMenuData*>{};
}
