#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "foundation/core/Singleton.h"
#include "masterdata/story/StoryData.h"
#include "masterdata/story/StoryDataBase.h"

// The story tables and everything asked of them: rows by id and category, story families, unlock
// and reward tests, the scenario names that follow a scenario and the adult-content test. The
// row lookups that the account's story state needs are installed into StoryDataBase by Init.
class StoryDataBaseTables : public Singleton<StoryDataBaseTables> {
 public:
  using StoryCategory = StoryDataBase::StoryCategory;

  // `StoryDataBase.Type`, the chapter-table kinds of GetDataByKey.
  enum class Type : int { None = -1, Chapter = 0, MainStory = 1, MainInteract = 2, Novel = 3, Max = 4 };

  // Rows are the tables' own, which live as long as the tables; nothing is the end of a chain.
  template <class Row>
  using StoryChainOf = tsl::ordered_map<const Row*, const Row*>;
  template <class Row>
  using StoryFamilyOf = tsl::ordered_map<const Row*, StoryChainOf<Row>>;
  template <class Row>
  using GroupedFamiliesOf = tsl::ordered_map<int, StoryFamilyOf<Row>>;
  using StoryChain = StoryChainOf<StoryData>;
  using StoryFamily = StoryFamilyOf<StoryData>;
  using GroupedFamilies = GroupedFamiliesOf<StoryData>;

  struct Tables {
    std::shared_ptr<const cStoryDataTable> chapter, mainStory, interact, novel;
    std::shared_ptr<const MainStoryDataTable> main;
    std::shared_ptr<const StoryDataTable> event;
    std::shared_ptr<const OtherStoryDataTable> other;
    std::shared_ptr<const UnitStoryDataTable> unit;
    std::shared_ptr<const GroupStoryDataTable> group;
  };

  // Takes the nine tables from the table manager's cache and installs the row lookups.
  void Init();
  // Tests hand the tables in directly; the row lookups are installed as by Init.
  void SetTables(Tables tables);

  // Lookups.
  const StoryData* FindStory(int storyId, int category) const;
  const StoryData* GetEventStory(int id) const;
  const OtherStoryData* GetOtherStory(int id) const;
  const GroupStoryData* GetGroupStory(int id) const;
  std::vector<const MainStoryData*> GetMainStory() const;
  std::vector<const UnitStoryData*> GetUnitStory() const;
  std::vector<const OtherStoryData*> GetOtherStory() const;
  std::vector<const GroupStoryData*> GetGroupStory() const;
  cStoryData GetDataByKey(Type type, int key) const;
  std::vector<const UnitStoryData*> GetUnitCardStory(int unitCardId) const;
  std::vector<const OtherStoryData*> GetNpcStory(int npcId) const;
  std::vector<const MainStoryData*> GetMainQuestChapterStory(int category, int questChapter, bool IsClearOnly) const;
  std::vector<const MainStoryData*> GetClearMainQuestChapterStory(int category, int questChapter) const {
    return GetMainQuestChapterStory(category, questChapter, true);
  }
  std::vector<const GroupStoryData*> GetGroupStoryByChapter(int chapterId) const;
  std::vector<int> GetGroupStoryChapterIds() const;

  // Families.
  GroupedFamiliesOf<UnitStoryData> GetUnitStoryFamily(int unitCardId) const;
  GroupedFamiliesOf<MainStoryData> GetMainQuestChapterStoryFamily(int category, int questChapter) const;
  GroupedFamiliesOf<OtherStoryData> GetNpcStoryFamily(int npcId) const;
  GroupedFamilies GetStoryFamily(const std::vector<const StoryData*>& stories) const;
  std::optional<StoryFamily> GetStoryFamily(const StoryData* story, int category) const;
  std::optional<StoryFamily> FindStoryGroup(int storyId, int storyCategory) const;
  std::optional<StoryFamily> FindStoryGroup(int storyId, const std::string& storyCategory) const;
  // The follower (null for the end of a chain) or null when no chain holds targetStory.
  static const StoryData* FindNextStory(const StoryData* targetStory, const StoryFamily& family);

  // Walks. GetSeriesStory appends the predecessors of `story` to `list`, nearest first.
  template <class Row>
  static void GetSeriesStory(const Row* story, std::vector<const Row*>& list, const std::vector<const Row*>& search);
  template <class Row>
  static std::vector<const Row*> GetNextStories(const Row* story, const std::vector<const Row*>& search);
  template <class Row>
  static StoryChainOf<Row> GetLinqStory(const std::vector<const Row*>& walk);

  template <class Row>
  static StoryChain ConvertStoryData(const StoryChainOf<Row>& chain);
  template <class Row>
  static StoryFamily ConvertStoryData(const StoryFamilyOf<Row>& family);
  template <class Row>
  static GroupedFamilies ConvertStoryData(const GroupedFamiliesOf<Row>& families);

  // Unlock and reward tests.
  std::vector<const UnitStoryData*> GetUnLockedStoryes(int baseCardId, int currentCardId, int currentLevel) const;
  std::vector<const UnitStoryData*> GetUnLockedRewardStoryes(int baseCardId, int currentCardId, int currentLevel) const;
  bool AnyCanAcceptanceUnitStory() const;
  bool AnyCanAcceptanceNpcStory() const;
  std::vector<const OtherStoryData*> GetUnLockedRewardOtherStoryes(int targetId) const;
  bool IsUnlockGroupStory(const GroupStoryData& row) const;

  // Scenario names.
  std::vector<std::string> GetNextListInMainAndEvent(const std::string& scenario, const std::string& chapter) const;
  bool IsR18Contents(const std::string& scenarioName) const;

  // story_id as a number; none (logged) for a row whose story_id is not one.
  static std::optional<int> OwnerId(const StoryData& row);

 private:
  template <class Row>
  static GroupedFamiliesOf<Row> BuildGroupedFamilies(const std::vector<const Row*>& source, std::optional<int> singleKey,
                                                     bool unlockedHeadsOnly);

  Tables m_tables;
};

// ---- templates

template <class Row>
void StoryDataBaseTables::GetSeriesStory(const Row* story, std::vector<const Row*>& list,
                                         const std::vector<const Row*>& search) {
  const Row* current = story;
  while (current != nullptr) {
    const Row* previous = nullptr;
    for (const Row* row : search) {
      if (row->next_id == current->id) {
        previous = row;
        break;
      }
    }
    if (previous == nullptr) return;
    // A cycle in next_id would walk forever; master data must not hold one.
    for (const Row* seen : list) {
      if (seen == previous) return;
    }
    list.push_back(previous);
    current = previous;
  }
}

template <class Row>
std::vector<const Row*> StoryDataBaseTables::GetNextStories(const Row* story, const std::vector<const Row*>& search) {
  std::vector<const Row*> walk;
  const Row* current = story;
  while (current != nullptr) {
    for (const Row* seen : walk) {
      if (seen == current) return walk;  // a next_id cycle ends the walk
    }
    walk.push_back(current);
    if (current->next_id == 0) break;
    const Row* next = nullptr;
    for (const Row* row : search) {
      if (row->id == current->next_id) {
        next = row;
        break;
      }
    }
    current = next;
  }
  return walk;
}

template <class Row>
StoryDataBaseTables::StoryChainOf<Row> StoryDataBaseTables::GetLinqStory(const std::vector<const Row*>& walk) {
  StoryChainOf<Row> chain;
  for (const Row* row : walk) {
    const Row* follower = nullptr;
    for (const Row* candidate : walk) {
      if (candidate->id == row->next_id) {
        follower = candidate;
        break;
      }
    }
    chain.insert({row, follower});
  }
  return chain;
}

template <class Row>
StoryDataBaseTables::StoryChain StoryDataBaseTables::ConvertStoryData(const StoryChainOf<Row>& chain) {
  StoryChain out;
  for (const auto& [story, next] : chain) out.insert({story, next});
  return out;
}

template <class Row>
StoryDataBaseTables::StoryFamily StoryDataBaseTables::ConvertStoryData(const StoryFamilyOf<Row>& family) {
  StoryFamily out;
  for (const auto& [head, chain] : family) out.insert({head, ConvertStoryData(chain)});
  return out;
}

template <class Row>
StoryDataBaseTables::GroupedFamilies StoryDataBaseTables::ConvertStoryData(const GroupedFamiliesOf<Row>& families) {
  GroupedFamilies out;
  for (const auto& [key, family] : families) out.insert({key, ConvertStoryData(family)});
  return out;
}
