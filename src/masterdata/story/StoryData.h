#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "engine/time/DateTime.h"
#include "masterdata/rewards/cRewardTableBase.h"
#include "masterdata/tables/cMasterDate.h"

// One playable story. The families below answer the four questions the story list asks.
class StoryData {
 public:
  virtual ~StoryData() = default;

  int id = 0;
  int story_category = 0;
  std::string story_id;
  std::string title;
  std::string chapter_name;
  std::string scenario_name;
  int next_id = 0;
  int next_view_id = 0;
  int view_priority = 0;
  bool r18 = false;
  bool always = false;
  cRewardTable rewardtable;

  virtual std::string GetTitle() const { return title; }
  // Listed without being unlocked.
  virtual bool IsDisplayConditions() const { return always && !IsHide(); }
  // The first-read reward can still be received.
  virtual bool CanAcceptance() const { return IsRewardItem(); }
  virtual bool IsHide() const { return false; }

  bool IsRewardItem() const;

 protected:
  // Whether the player's story state has not marked this story read.
  bool IsNotYetRead() const;
  // story_id as a decimal number; none when it is not one.
  std::optional<int> StoryIdNumber() const;
};
ENGINE_JSON_FIELDS(StoryData, id, story_category, story_id, title, chapter_name, scenario_name, next_id, next_view_id,
                   view_priority, r18, always, rewardtable)

// A main-chapter story; story_id holds its quest id.
class MainStoryData : public StoryData {
 public:
  int play_timing = 0;
  std::string GetTitle() const override;
};
ENGINE_JSON_FIELDS(MainStoryData, id, story_category, story_id, title, chapter_name, scenario_name, next_id, next_view_id,
                   view_priority, r18, always, rewardtable, play_timing)

// A unit story; story_id holds the unit card id.
class UnitStoryData : public StoryData {
 public:
  static constexpr int CostumeCategory = 5;
  struct Skin {
    int unitCardId = 0;
    int skinId = 0;
  };

  std::string requireItemCategory;
  std::string requireItemName;
  int unlockLevel = 0;
  int shopId = 0;

  bool CanAcceptance() const override { return StoryData::CanAcceptance() && IsNotYetRead(); }

  // 0 when story_id is not a number.
  int UnitCardId() const { return StoryIdNumber().value_or(0); }
  bool IsUnlockLevel() const { return unlockLevel != 0; }
  bool IsRequestItem() const { return !requireItemCategory.empty(); }
  std::string RequestItemName() const;
  int64_t RequestItemPossCount() const;
  bool HasPossRequestItem() const { return !IsRequestItem() || RequestItemPossCount() > 0; }
  bool IsUnlockedClass(int baseUnitCardId, int currentCardId) const;
  bool IsOverLevel(int currentLevel) const { return unlockLevel == 0 || currentLevel >= unlockLevel; }
  bool IsUnlockStory(int baseUnitCardId, int currentCardId, int currentLevel) const;
  bool HasPosessRequireItemSkin(int storyCategory) const;
  // The skin named by requireItemName of a Costume story; none otherwise or when it does not parse.
  std::optional<Skin> GetUnitSkin() const;
  bool IsTermSkin() const;

  // "item.unit_skin.<card>_<skin>" (the prefix anywhere is dropped); none when it does not parse.
  static std::optional<Skin> ParseSkinItemName(std::string_view name);
};
ENGINE_JSON_FIELDS(UnitStoryData, id, story_category, story_id, title, chapter_name, scenario_name, next_id, next_view_id,
                   view_priority, r18, always, rewardtable, requireItemCategory, requireItemName, unlockLevel, shopId)

// A story of several units.
class GroupStoryData : public StoryData {
 public:
  struct UnitData {
    int id = 0;
    int level = 0;
  };

  std::vector<UnitData> units;
  int chapter_id = 0;
  int need_quest_id = 0;

  bool CanAcceptance() const override { return StoryData::CanAcceptance() && IsNotYetRead(); }
};
ENGINE_JSON_FIELDS(GroupStoryData::UnitData, id, level)
ENGINE_JSON_FIELDS(GroupStoryData, id, story_category, story_id, title, chapter_name, scenario_name, next_id, next_view_id,
                   view_priority, r18, always, rewardtable, units, chapter_id, need_quest_id)

// An NPC story, hidden before its start date.
class OtherStoryData : public StoryData {
 public:
  int unit_card_id = 0;
  int unlock_condition_type = 0;
  std::string unlock_condition_value;
  std::string startDate;

  bool IsHide() const override { return !IsInTerm(); }

  int StoryId() const { return StoryIdNumber().value_or(0); }
  std::optional<engine::DateTime> StartAt() const {
    return m_startAt.Read(startDate, {"story_data_other", "startDate", id});
  }
  bool HasTerm() const { return StartAt().has_value() || m_startAt.IsBroken(); }
  // From the start on; a broken start date keeps the story hidden.
  bool IsInTerm() const;

 private:
  cMasterDate m_startAt;
};
ENGINE_JSON_FIELDS(OtherStoryData, id, story_category, story_id, title, chapter_name, scenario_name, next_id, next_view_id,
                   view_priority, r18, always, rewardtable, unit_card_id, unlock_condition_type, unlock_condition_value,
                   startDate)

// A story table: rows of one family, looked up by id.
template <class Row, const char* Name>
struct StoryTableOf {
  static constexpr std::string_view kSerializedType = Name;
  std::vector<Row> table;
  const Row* GetData(int id) const {
    for (const auto& row : table) {
      if (row.id == id) return &row;
    }
    return nullptr;
  }
};

inline constexpr char kStoryDataTable[] = "StoryDataTable";
inline constexpr char kMainStoryDataTable[] = "MainStoryDataTable";
inline constexpr char kUnitStoryDataTable[] = "UnitStoryDataTable";
inline constexpr char kGroupStoryDataTable[] = "GroupStoryDataTable";
inline constexpr char kOtherStoryDataTable[] = "OtherStoryDataTable";

// "story_data_event.asset" and the other four families.
struct StoryDataTable : StoryTableOf<StoryData, kStoryDataTable> {};
struct MainStoryDataTable : StoryTableOf<MainStoryData, kMainStoryDataTable> {};
struct UnitStoryDataTable : StoryTableOf<UnitStoryData, kUnitStoryDataTable> {};
struct GroupStoryDataTable : StoryTableOf<GroupStoryData, kGroupStoryDataTable> {};
struct OtherStoryDataTable : StoryTableOf<OtherStoryData, kOtherStoryDataTable> {};
ENGINE_JSON_FIELDS(StoryDataTable, table)
ENGINE_JSON_FIELDS(MainStoryDataTable, table)
ENGINE_JSON_FIELDS(UnitStoryDataTable, table)
ENGINE_JSON_FIELDS(GroupStoryDataTable, table)
ENGINE_JSON_FIELDS(OtherStoryDataTable, table)

// A chapter or scene row of the four chapter tables.
struct cStoryData {
  int id = 0;
  bool isMainChapter = false;
  int chapter = -1;
  std::string title;
  std::string message;
  int questTerms = -1;
  int unitTerms = -1;
  int phaseTerms = -1;
  cRewardTable reward;
};
ENGINE_JSON_FIELDS(cStoryData, id, isMainChapter, chapter, title, message, questTerms, unitTerms, phaseTerms, reward)

// "chapter_data.asset", "main_story_data.asset", "interact_story_data.asset", "novel_story_data.asset".
struct cStoryDataTable {
  static constexpr std::string_view kSerializedType = "cStoryDataTable";
  std::vector<cStoryData> table;
  const cStoryData* GetData(int id) const {
    for (const auto& row : table) {
      if (row.id == id) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cStoryDataTable, table)

// A sub-story event.
struct cSubStoryData {
  int id = 0;
  int event_id = 0;
  int chapter = 0;
  int shop_id = 0;
  std::string point_name;
  std::string event_date;
  std::string outline_text;
};
ENGINE_JSON_FIELDS(cSubStoryData, id, event_id, chapter, shop_id, point_name, event_date, outline_text)

// "sub_story_data.asset".
struct cSubStoryDataTable {
  static constexpr std::string_view kSerializedType = "cSubStoryDataTable";
  std::vector<cSubStoryData> table;
  const cSubStoryData* GetData(int id) const {
    for (const auto& row : table) {
      if (row.id == id) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cSubStoryDataTable, table)
