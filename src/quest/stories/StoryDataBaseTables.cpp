/*
 * Holds the story tables and answers lookups by id, owner, chapter and scenario name. Init loads
 * the tables and hands them to SetTables, which also installs the lookups StoryDataBase uses, so
 * that has to happen before stories are asked for. Most queries return pointers into the held
 * tables, which end with those tables when they are replaced. On top of the row lists the code
 * builds families, chains of stories linked by next_id and keyed by their first story. A table
 * that failed to load counts as empty throughout.
 */
#include "quest/stories/StoryDataBaseTables.h"

#include <algorithm>
#include <charconv>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/units/GameDataFactory.h"
#include "engine/core/Debug.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/quest/QuestDataBase.h"

namespace {

using pav::database::DataBaseManager;

// Turns a table into pointers to its rows, in table order. They point into the table's own
// storage, so nothing is copied and they must not outlive the table. A null table gives an empty
// list.
template <class Table>
std::vector<const typename decltype(Table::table)::value_type*> RowsOf(const std::shared_ptr<const Table>& table) {
  std::vector<const typename decltype(Table::table)::value_type*> rows;
  if (table == nullptr) return rows;
  rows.reserve(table->table.size());
  for (const auto& row : table->table) rows.push_back(&row);
  return rows;
}

// Lower view_priority comes first. The sort is stable, so rows of equal priority keep their table
// order and the screens show them the same way each time.
template <class Row>
std::vector<const Row*> ByViewPriority(std::vector<const Row*> rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const Row* a, const Row* b) { return a->view_priority < b->view_priority; });
  return rows;
}

// A null table is treated like a table without the id: both give null.
template <class Table>
const auto* FirstWithId(const std::shared_ptr<const Table>& table, int id) {
  return table != nullptr ? table->GetData(id) : nullptr;
}

// Accepts a string only if the whole of it is a number that fits an int: "12" gives 12, while
// "12a", " 12", "+12", an empty text and an overflowing number give nothing. Comparing the empty
// result with an int is false, so callers can write ParseInt(x) == id without a check of their
// own.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// The names following the first row of (chapter, scenario) in one table; none for no match.
template <class Table>
std::vector<std::string> FollowingNames(const std::shared_ptr<const Table>& table, const std::string& scenario,
                                        const std::string& chapter) {
  std::vector<std::string> names;
  if (table == nullptr) return names;
  // Typed as the base class so that the same walk serves tables with different row types.
  const auto* current = static_cast<const StoryData*>(nullptr);
  for (const auto& row : table->table) {
    if (row.chapter_name == chapter && row.scenario_name == scenario) {
      current = &row;
      break;
    }
  }
  // Rows already visited, kept to end a chain that loops back. With rows 1 -> 2 -> 1, starting at
  // 1, the walk adds the name of 2, then finds 1 in the list and stops.
  std::vector<const StoryData*> seen;
  // A next_id below 1 marks the end of the chain.
  while (current != nullptr && current->next_id >= 1) {
    seen.push_back(current);
    const StoryData* next = table->GetData(current->next_id);
    if (next == nullptr || std::find(seen.begin(), seen.end(), next) != seen.end()) break;
    names.push_back(next->scenario_name);
    current = next;
  }
  return names;
}

// The first row with the name decides, even if later rows share it. No value means the name is not
// in this table, as opposed to a row that says false.
template <class Table>
std::optional<bool> FirstRowIsR18(const std::shared_ptr<const Table>& table, const std::string& name) {
  if (table == nullptr) return std::nullopt;
  for (const auto& row : table->table) {
    if (row.scenario_name == name) return row.r18;
  }
  return std::nullopt;
}

}  // namespace

// Without a table manager the error is logged and an empty set is still installed, so later
// queries find nothing instead of working on a previous set.
void StoryDataBaseTables::Init() {
  Tables tables;
  const engine::Ref<DataBaseManager> db = DataBaseManager::Instance();
  if (db == nullptr) {
    engine::Debug::LogError("story: no table manager; the story tables stay empty");
  } else {
    tables.chapter = db->LoadFromCache<cStoryDataTable>(DataBaseManager::FILE_NAME_STORY_CHAPTER);
    tables.mainStory = db->LoadFromCache<cStoryDataTable>(DataBaseManager::FILE_NAME_STORY_MAIN);
    tables.interact = db->LoadFromCache<cStoryDataTable>(DataBaseManager::FILE_NAME_STORY_INTERACT);
    tables.novel = db->LoadFromCache<cStoryDataTable>(DataBaseManager::FILE_NAME_STORY_NOVEL);
    tables.main = db->LoadFromCache<MainStoryDataTable>(DataBaseManager::FILE_NAME_STORY_DATA_MAIN);
    tables.event = db->LoadFromCache<StoryDataTable>(DataBaseManager::FILE_NAME_STORY_DATA_EVENT);
    tables.other = db->LoadFromCache<OtherStoryDataTable>(DataBaseManager::FILE_NAME_STORY_DATA_OTHER);
    tables.unit = db->LoadFromCache<UnitStoryDataTable>(DataBaseManager::FILE_NAME_STORY_DATA_UNIT);
    tables.group = db->LoadFromCache<GroupStoryDataTable>(DataBaseManager::FILE_NAME_STORY_DATA_GROUP);
  }
  SetTables(std::move(tables));
}

// Replaces the whole set at once. Row pointers handed out earlier belong to the old tables and
// must not be used afterwards unless someone else still holds those tables.
void StoryDataBaseTables::SetTables(Tables tables) {
  m_tables = std::move(tables);
  // The lookups hold the singleton's current instance, not this object.
  StoryDataBase::InstallLookup(
      {[](int id, StoryCategory category) { return Instance()->FindStory(id, static_cast<int>(category)); },
       [](int cardId) { return Instance()->GetUnitCardStory(cardId); }});
}

// ---- lookups

const StoryData* StoryDataBaseTables::FindStory(int storyId, int category) const {
  switch (static_cast<StoryCategory>(category)) {
    case StoryCategory::Main: return FirstWithId(m_tables.main, storyId);
    case StoryCategory::Other: return FirstWithId(m_tables.other, storyId);
    case StoryCategory::Unit: return FirstWithId(m_tables.unit, storyId);
    case StoryCategory::Group: return FirstWithId(m_tables.group, storyId);
    case StoryCategory::EveryonesKill: return FirstWithId(m_tables.event, storyId);
    default: return nullptr;
  }
}

const StoryData* StoryDataBaseTables::GetEventStory(int id) const { return FirstWithId(m_tables.event, id); }
const OtherStoryData* StoryDataBaseTables::GetOtherStory(int id) const { return FirstWithId(m_tables.other, id); }
const GroupStoryData* StoryDataBaseTables::GetGroupStory(int id) const { return FirstWithId(m_tables.group, id); }

// Main stories keep their table order, whereas unit, other and group stories are sorted by view
// priority.
std::vector<const MainStoryData*> StoryDataBaseTables::GetMainStory() const { return RowsOf(m_tables.main); }
std::vector<const UnitStoryData*> StoryDataBaseTables::GetUnitStory() const { return ByViewPriority(RowsOf(m_tables.unit)); }
std::vector<const OtherStoryData*> StoryDataBaseTables::GetOtherStory() const {
  return ByViewPriority(RowsOf(m_tables.other));
}
std::vector<const GroupStoryData*> StoryDataBaseTables::GetGroupStory() const {
  return ByViewPriority(RowsOf(m_tables.group));
}

// Returns a copy, so the result does not depend on the table's lifetime. An unknown type, an
// unloaded table and a missing key all give a default-constructed row, which the caller cannot
// tell apart.
cStoryData StoryDataBaseTables::GetDataByKey(Type type, int key) const {
  const cStoryDataTable* table = nullptr;
  switch (type) {
    case Type::Chapter: table = m_tables.chapter.get(); break;
    case Type::MainStory: table = m_tables.mainStory.get(); break;
    case Type::MainInteract: table = m_tables.interact.get(); break;
    case Type::Novel: table = m_tables.novel.get(); break;
    default: break;
  }
  const cStoryData* row = table != nullptr ? table->GetData(key) : nullptr;
  return row != nullptr ? *row : cStoryData{};
}

// Reads story_id, stored as text, as the number of the unit, quest or other owner the row belongs
// to. A value that is not a number is logged, and the caller then leaves the row out.
std::optional<int> StoryDataBaseTables::OwnerId(const StoryData& row) {
  const std::optional<int> id = ParseInt(row.story_id);
  if (!id) {
    engine::Debug::LogError("story: row " + std::to_string(row.id) + " has story_id \"" + row.story_id +
                            "\", which is not a number; it is left out");
  }
  return id;
}

// Collects the stories of a card's whole class line. The card is first traced to its family id, so
// any card of the line gives the same list. An unknown card gives an empty list.
std::vector<const UnitStoryData*> StoryDataBaseTables::GetUnitCardStory(int unitCardId) const {
  std::vector<const UnitStoryData*> out;
  const auto factory = GameDataFactory::Instance();
  const auto card = factory->GetUnitCard(unitCardId, eBattleObjectType::Player);
  if (card == nullptr) return out;
  const int familyId = card->FamilyId();
  std::vector<int> line = factory->GetAfterClassIds(familyId).value_or(std::vector<int>{});
  // The family id goes in last, so its stories follow those of the later classes. With later
  // classes 12 and 13 and family 10, the order is 12, 13, 10, and within each of them by view
  // priority.
  line.push_back(familyId);
  const auto rows = GetUnitStory();
  for (int id : line) {
    for (const UnitStoryData* row : rows) {
      if (ParseInt(row->story_id) == id) out.push_back(row);
    }
  }
  return out;
}

std::vector<const OtherStoryData*> StoryDataBaseTables::GetNpcStory(int npcId) const {
  std::vector<const OtherStoryData*> out;
  for (const OtherStoryData* row : GetOtherStory()) {
    if (ParseInt(row->story_id) == npcId) out.push_back(row);
  }
  return out;
}

// The result follows the order of the quests first and table order within one quest. Story rows
// are matched by story_id against the quest id.
std::vector<const MainStoryData*> StoryDataBaseTables::GetMainQuestChapterStory(int category, int questChapter,
                                                                                bool IsClearOnly) const {
  std::vector<const MainStoryData*> out;
  std::vector<QuestData> quests = QuestDataBase::Instance()->GetQuest(static_cast<eQuestCategory>(category));
  if (IsClearOnly) {
    // Quests not yet cleared are dropped before the matching, so their stories do not appear at
    // all.
    std::erase_if(quests, [](const QuestData& quest) { return !quest.IsClear(); });
  }
  // The first group by chapter, in first-appearance order, is the first quest of that chapter's.
  const auto mains = GetMainStory();
  for (const QuestData& quest : quests) {
    if (quest.Chapter() != questChapter) continue;
    for (const MainStoryData* row : mains) {
      if (ParseInt(row->story_id) == quest.Id()) out.push_back(row);
    }
  }
  return out;
}

std::vector<const GroupStoryData*> StoryDataBaseTables::GetGroupStoryByChapter(int chapterId) const {
  std::vector<const GroupStoryData*> out;
  for (const GroupStoryData* row : GetGroupStory()) {
    if (row->chapter_id == chapterId) out.push_back(row);
  }
  return out;
}

// Each chapter is listed once, at the place of its first story by view priority: rows of chapters
// 2, 1, 2 give 2, 1.
std::vector<int> StoryDataBaseTables::GetGroupStoryChapterIds() const {
  std::vector<int> ids;
  for (const GroupStoryData* row : GetGroupStory()) {
    if (std::find(ids.begin(), ids.end(), row->chapter_id) == ids.end()) ids.push_back(row->chapter_id);
  }
  return ids;
}

// ---- families

template <class Row>
StoryDataBaseTables::GroupedFamiliesOf<Row> StoryDataBaseTables::BuildGroupedFamilies(const std::vector<const Row*>& source,
                                                                                      std::optional<int> singleKey,
                                                                                      bool unlockedHeadsOnly) {
  // An ordered map keeps insertion order, so the groups come out in the order their first rows
  // appear in the source. A sorted or hashed map would lose the view order set up by the callers.
  tsl::ordered_map<int, std::vector<const Row*>> groups;
  // Creates the group up front, so the single key is in the result even when the source has no
  // rows.
  if (singleKey) groups[*singleKey];
  for (const Row* row : source) {
    if (singleKey) {
      groups[*singleKey].push_back(row);
      continue;
    }
    // With no single key given, rows are grouped by their own story_id, and a row whose id is not
    // a number is left out.
    const std::optional<int> owner = OwnerId(*row);
    if (owner) groups[*owner].push_back(row);
  }
  GroupedFamiliesOf<Row> out;
  for (const auto& [key, rows] : groups) {
    StoryFamilyOf<Row> family;
    for (const Row* end : rows) {
      // A row with next_id 0 ends a chain, and each chain is built backwards from its end. A group
      // without such a row still gets an entry, with an empty family.
      if (end->next_id != 0) continue;
      std::vector<const Row*> walk{end};
      // The walk starts with the end row and is extended from the rows of the same group, so its
      // last element is taken as the head. For rows 1 -> 2 it begins with 2 and finishes with 1.
      GetSeriesStory(end, walk, rows);
      const Row* head = walk.back();
      // The lock is tested on the head alone: a locked first story hides its whole chain, while
      // the state of later stories is not looked at.
      if (unlockedHeadsOnly &&
          !UserData::Instance()->StoryState.IsUnlocked(static_cast<StoryCategory>(head->story_category), head->id)) {
        continue;
      }
      family.insert({head, GetLinqStory(walk)});
    }
    out.insert({key, std::move(family)});
  }
  return out;
}

// The keys are the class ids found in story_id, so a unit with stories for several classes gets
// one group for each.
StoryDataBaseTables::GroupedFamiliesOf<UnitStoryData> StoryDataBaseTables::GetUnitStoryFamily(int unitCardId) const {
  return BuildGroupedFamilies(GetUnitCardStory(unitCardId), std::nullopt, false);
}

StoryDataBaseTables::GroupedFamiliesOf<MainStoryData> StoryDataBaseTables::GetMainQuestChapterStoryFamily(
    int category, int questChapter) const {
  // The true limits the families to cleared quests.
  return BuildGroupedFamilies(GetMainQuestChapterStory(category, questChapter, true), std::nullopt, false);
}

StoryDataBaseTables::GroupedFamiliesOf<OtherStoryData> StoryDataBaseTables::GetNpcStoryFamily(int npcId) const {
  // Passing the id as the single key means the result holds exactly one group, under npcId, which
  // is empty when no chain has an unlocked head.
  return BuildGroupedFamilies(GetNpcStory(npcId), npcId, true);
}

StoryDataBaseTables::GroupedFamilies StoryDataBaseTables::GetStoryFamily(
    const std::vector<const StoryData*>& stories) const {
  return BuildGroupedFamilies(stories, std::nullopt, false);
}

// Builds a family with one entry, headed by the given story even if that story is in the middle of
// its chain. Stories before it are not included. Null, and categories not listed in the switch
// such as Group, give no value.
std::optional<StoryDataBaseTables::StoryFamily> StoryDataBaseTables::GetStoryFamily(const StoryData* story,
                                                                                    int category) const {
  if (story == nullptr) return std::nullopt;
  std::vector<const StoryData*> search;
  switch (static_cast<StoryCategory>(category)) {
    case StoryCategory::Main:
      for (const auto* row : RowsOf(m_tables.main)) search.push_back(row);
      break;
    case StoryCategory::Other:
      for (const auto* row : RowsOf(m_tables.other)) search.push_back(row);
      break;
    case StoryCategory::Unit:
      for (const auto* row : RowsOf(m_tables.unit)) search.push_back(row);
      break;
    case StoryCategory::EveryonesKill:
      for (const auto* row : RowsOf(m_tables.event)) {
        // The event table can hold rows of other categories, so these are filtered out before the
        // chain is followed.
        if (row->story_category == static_cast<int>(StoryCategory::EveryonesKill)) search.push_back(row);
      }
      break;
    default: return std::nullopt;
  }
  StoryFamily family;
  family.insert({story, GetLinqStory(GetNextStories(story, search))});
  return family;
}

std::optional<StoryDataBaseTables::StoryFamily> StoryDataBaseTables::FindStoryGroup(int storyId, int storyCategory) const {
  const StoryData* story = FindStory(storyId, storyCategory);
  if (story == nullptr) return std::nullopt;
  return GetStoryFamily(story, storyCategory);
}

// Takes the category as text; anything ParseInt refuses is logged and gives no value, and the rest
// is passed to the overload taking a number.
std::optional<StoryDataBaseTables::StoryFamily> StoryDataBaseTables::FindStoryGroup(int storyId,
                                                                                    const std::string& storyCategory) const {
  const std::optional<int> category = ParseInt(storyCategory);
  if (!category) {
    engine::Debug::LogError("story: category \"" + storyCategory + "\" is not a number");
    return std::nullopt;
  }
  return FindStoryGroup(storyId, *category);
}

// Matches by pointer, not by id, so the target must be a row of the same tables the family was
// built from. Null comes back when no chain contains it.
const StoryData* StoryDataBaseTables::FindNextStory(const StoryData* targetStory, const StoryFamily& family) {
  if (targetStory == nullptr) return nullptr;
  for (const auto& [head, chain] : family) {
    const auto it = chain.find(targetStory);
    if (it != chain.end()) return it->second;
  }
  return nullptr;
}

// ---- unlock and reward tests

std::vector<const UnitStoryData*> StoryDataBaseTables::GetUnLockedStoryes(int baseCardId, int currentCardId,
                                                                          int currentLevel) const {
  std::vector<const UnitStoryData*> out;
  for (const UnitStoryData* row : GetUnitCardStory(currentCardId)) {
    if (row->IsUnlockStory(baseCardId, currentCardId, currentLevel)) out.push_back(row);
  }
  return out;
}

// Narrows the unlocked stories further to those whose CanAcceptance holds, so a locked story is
// not reported whatever its reward state.
std::vector<const UnitStoryData*> StoryDataBaseTables::GetUnLockedRewardStoryes(int baseCardId, int currentCardId,
                                                                                int currentLevel) const {
  std::vector<const UnitStoryData*> out;
  for (const UnitStoryData* row : GetUnLockedStoryes(baseCardId, currentCardId, currentLevel)) {
    if (row->CanAcceptance()) out.push_back(row);
  }
  return out;
}

// Goes through the player's units and stops at the first one with a story to accept. The family id
// serves as the base card and the unit's own card as the current one.
bool StoryDataBaseTables::AnyCanAcceptanceUnitStory() const {
  for (int invId : UserData::Instance()->GetAllPossUnitInvIds()) {
    const std::shared_ptr<PlayerData> unit = GameDataBuilders::CreatePossUnitFromInvId(invId);
    // Inventory ids that give no unit are skipped, so one of them does not end the search.
    if (unit == nullptr) continue;
    const cUnitCard& card = unit->BaseData();
    if (!GetUnLockedRewardStoryes(card.FamilyId(), card.id, unit->Level()).empty()) return true;
  }
  return false;
}

bool StoryDataBaseTables::AnyCanAcceptanceNpcStory() const {
  for (const auto& story : UserData::Instance()->StoryState.GetUnlockedStories(StoryCategory::Other)) {
    const OtherStoryData* row = GetOtherStory(story->id);
    // The player's state can name a story the table does not have, hence the null check.
    if (row != nullptr && row->CanAcceptance()) return true;
  }
  return false;
}

std::vector<const OtherStoryData*> StoryDataBaseTables::GetUnLockedRewardOtherStoryes(int targetId) const {
  std::vector<const OtherStoryData*> out;
  const StoryState& state = UserData::Instance()->StoryState;
  for (const OtherStoryData* row : GetNpcStory(targetId)) {
    if (state.IsUnlocked(StoryCategory::Other, row->id) && row->CanAcceptance()) out.push_back(row);
  }
  return out;
}

// Every listed unit must be owned and pass its level test; one failure locks the story. A row
// without units passes this part at once.
bool StoryDataBaseTables::IsUnlockGroupStory(const GroupStoryData& row) const {
  const auto& user = UserData::Instance();
  for (const auto& unit : row.units) {
    if (!user->AnyPossessUnitCardId(unit.id) || !user->IsOverUnitLevel(unit.id, unit.level)) return false;
  }
  // A need_quest_id of 0 means no quest is required; otherwise that quest must be cleared.
  return row.need_quest_id == 0 || QuestDataBase::Instance()->GetQuestClear(row.need_quest_id);
}

// ---- scenario names

std::vector<std::string> StoryDataBaseTables::GetNextListInMainAndEvent(const std::string& scenario,
                                                                        const std::string& chapter) const {
  std::vector<std::string> names = FollowingNames(m_tables.main, scenario, chapter);
  // The tables are tried in turn, and the first that gives any names wins. An empty list can mean
  // that the scenario is not in the table or that nothing follows it there; both lead on to the
  // next table.
  if (names.empty()) names = FollowingNames(m_tables.event, scenario, chapter);
  if (names.empty()) names = FollowingNames(m_tables.other, scenario, chapter);
  return names;
}

bool StoryDataBaseTables::IsR18Contents(const std::string& scenarioName) const {
  // A name missing from a table counts as false there, so one flagged table is enough for true and
  // an unknown name gives false.
  return FirstRowIsR18(m_tables.main, scenarioName).value_or(false) ||
         FirstRowIsR18(m_tables.event, scenarioName).value_or(false) ||
         FirstRowIsR18(m_tables.other, scenarioName).value_or(false) ||
         FirstRowIsR18(m_tables.unit, scenarioName).value_or(false);
}
