/*
 * Describes missions, their display groups, and the frames and panels of panel missions. Rows are
 * filled from JSON into public fields, and the tables find them by a linear scan on id. Missions
 * and panel frames keep their dates as text and check them on demand through cMasterDate members
 * that stay out of the JSON lists. PanelData differs: it is built in code from Unix times and has
 * no JSON field list.
 */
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

// CounterFullName writes these numbers into counter names, so renumbering a value renames its
// counters: Daily is the 2 in 2.quest_clear.
enum class eMissionType : int {
  None = 0,
  Normal = 1,
  Daily = 2,
  Weekly = 3,
  Event = 4,
  BeginnerPanel = 5,
  TotalLogin = 6,
  StartDashPanel = 7,
};

enum class eMissionAddActionType : int { None = 0, PLAY_REWARD_STORY = 1 };

// One mission: a counter to reach and its reward.
class cMissionData {
 public:
  // Missions with this condition are counted as a single step; see Count and GetConditionCounter.
  static constexpr int ConditionEndlessChallengeBestSubjugation = 50;

  int id = 0;
  std::string text;
  std::vector<std::string> separated_text;
  eMissionType category = eMissionType::None;
  int category_collective = 0;
  int condition = 0;
  std::string target;
  int count = -1;
  std::string counterName;
  int loop = 0;
  int disclosureMission = -1;
  // Either text may be empty, which leaves that side of the term open.
  std::string startDate;
  std::string endDate;
  int transition = 10;
  int transition_value = 0;
  cRewardTable rewardtable;
  bool sendInbox = false;
  std::string sendInboxMessage;
  eMissionAddActionType add_action_type = eMissionAddActionType::None;
  std::string add_action_key;
  std::string add_action_value;
  int sort_priority = 0;
  int foldable_tag = 0;

  int Index() const { return id; }
  const std::string& Text() const { return text; }
  const std::vector<std::string>& SeparatedText() const { return separated_text; }
  const std::string& Target() const { return target; }
  eMissionType Category() const { return category; }
  int Condition() const { return condition; }
  // The raw text as stored, neither parsed nor checked.
  const std::string& EndDate() const { return endDate; }
  int Transition() const { return transition; }
  int TransitionValue() const { return transition_value; }
  int SortPriority() const { return sort_priority; }
  int FoldableTag() const { return foldable_tag; }

  // BeginnerPanel does not count here, despite its name.
  bool IsPanelMission() const { return category == eMissionType::StartDashPanel; }
  // For the best subjugation condition the stored goal is replaced by 1, so a row with count 5000
  // reports 1.
  int Count() const { return condition == ConditionEndlessChallengeBestSubjugation ? 1 : count; }
  // Must stay in step with Count: goal and counter are both forced to 1 for that condition, so
  // 1234 becomes 1, and so does 0. Other conditions pass the counter through.
  int64_t GetConditionCounter(int64_t counter) const {
    return condition == ConditionEndlessChallengeBestSubjugation ? 1 : counter;
  }
  // "<category>.<counterName>"; empty without a counter name.
  std::string CounterFullName() const;
  const std::vector<cReward>& Rewards() const { return rewardtable.Rewards(); }
  // Zero means the mission belongs to no group.
  bool IsCategoryCollectiveData() const { return category_collective != 0; }
  // Passing 0 matches the missions without a group, so test IsCategoryCollectiveData first where
  // that matters.
  bool IsMathCategoryCollective(int collectiveId) const { return collectiveId == category_collective; }
  // Start inclusive, end exclusive; a broken date text keeps the mission unreleased.
  bool IsReleased() const;
  bool IsPlayRewardStory() const { return add_action_type == eMissionAddActionType::PLAY_REWARD_STORY; }

 private:
  // Working state for the two date texts, handed over together with them in IsReleased.
  cMasterDate m_startAt;
  cMasterDate m_endAt;
};
ENGINE_JSON_FIELDS(cMissionData, id, text, separated_text, category, category_collective, condition, target, count,
                   counterName, loop, disclosureMission, startDate, endDate, transition, transition_value, rewardtable,
                   sendInbox, sendInboxMessage, add_action_type, add_action_key, add_action_value, sort_priority,
                   foldable_tag)

// "mission_data.asset".
struct cMissionDataTable {
  static constexpr std::string_view kSerializedType = "cMissionDataTable";
  std::vector<cMissionData> table;
  // First match wins when ids repeat; null means no such row. The pointer refers into table and
  // can dangle once the vector changes.
  const cMissionData* GetData(int id) const {
    for (const auto& row : table) {
      if (row.id == id) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cMissionDataTable, table)

// A group of missions shown together.
struct cMissionCategoryCollectiveData {
  int id = 0;
  std::string title;
  int sort_priority = 0;
  int event_id = 0;

  int Index() const { return id; }
  const std::string& Title() const { return title; }
  int SortPriority() const { return sort_priority; }
};
ENGINE_JSON_FIELDS(cMissionCategoryCollectiveData, id, title, sort_priority, event_id)

// "mission_category_collective_data.asset".
struct cMissionCategoryCollectiveTable {
  static constexpr std::string_view kSerializedType = "cMissionCategoryCollectiveTable";
  std::vector<cMissionCategoryCollectiveData> table;
  const cMissionCategoryCollectiveData* GetData(int id) const {
    for (const auto& row : table) {
      if (row.id == id) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cMissionCategoryCollectiveTable, table)

// A panel-mission sheet (its end date is stored before its start date).
class PanelMissionFrameData {
 public:
  int id = 0;
  eMissionType mission_category = eMissionType::None;
  int comp_mission_id = 0;
  std::string resource_name;
  std::string get_period_key;
  std::string endDate;
  std::string startDate;

  // Adds folder and extension to the bare name: Spring becomes Panel/Frame/Spring.prefab.
  std::string ResourceName() const { return "Panel/Frame/" + resource_name + ".prefab"; }
  // Uses the same term rule as cMissionData::IsReleased: the start counts, the end does not, and a
  // broken text means unreleased.
  bool IsReleased() const;
  bool IsMatchMissionType(eMissionType type) const { return type == mission_category; }

 private:
  cMasterDate m_startAt;
  cMasterDate m_endAt;
};
ENGINE_JSON_FIELDS(PanelMissionFrameData, id, mission_category, comp_mission_id, resource_name, get_period_key, endDate,
                   startDate)

// "mission_panel_frame.asset".
struct PanelMissionFrameDataTable {
  static constexpr std::string_view kSerializedType = "PanelMissionFrameDataTable";
  std::vector<PanelMissionFrameData> table;
  const PanelMissionFrameData* GetData(int id) const {
    for (const auto& row : table) {
      if (row.id == id) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(PanelMissionFrameDataTable, table)

// One panel of a sheet.
struct PanelMissionContentData {
  int id = 0;
  int panel_frame_id = 0;
  int category_collective = 0;
  int list_category_collective = 0;
  std::string title;
  std::string period_id;
};
ENGINE_JSON_FIELDS(PanelMissionContentData, id, panel_frame_id, category_collective, list_category_collective, title,
                   period_id)

// "mission_panel_content.asset".
struct PanelMissionContentDataTable {
  static constexpr std::string_view kSerializedType = "PanelMissionContentDataTable";
  std::vector<PanelMissionContentData> table;
  // The key is the row's own id, not its panel_frame_id.
  const PanelMissionContentData* GetData(int key) const {
    for (const auto& row : table) {
      if (row.id == key) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(PanelMissionContentDataTable, table)

// One panel as the mission screens build it.
class PanelData {
 public:
  // Copies the mission ids, so later changes to the caller's vector do not reach the panel.
  PanelData(int panelContentId, int panelMissionId, const std::vector<int>& childMissionIds, int64_t startAt, int64_t endAt);

  int PanelMissionContentId() const { return m_panelMissionContentId; }
  int PanelMissionId() const { return m_panelMissionId; }
  const std::vector<int>& ListMissionIds() const { return m_listMissionIds; }
  int64_t StartAtUnix() const { return m_startAt; }
  int64_t EndAtUnix() const { return m_endAt; }
  // Empty when the seconds give no date, as with 0, so check before use. StartAtUnix still returns
  // the number passed in.
  const std::optional<engine::DateTime>& StartDate() const { return m_startDate; }
  const std::optional<engine::DateTime>& EndDate() const { return m_endDate; }

 private:
  int m_panelMissionContentId = 0;
  int m_panelMissionId = 0;
  std::vector<int> m_listMissionIds;
  int64_t m_startAt = 0;
  int64_t m_endAt = 0;
  std::optional<engine::DateTime> m_startDate;
  std::optional<engine::DateTime> m_endDate;
};
