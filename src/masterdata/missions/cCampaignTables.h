/*
 * Defines the rows and tables of three campaigns and the small lookups and date checks on them.
 * Dates arrive as text and are turned into times on request through cMasterDate members, which
 * stay out of the JSON field lists. Lookups written here scan in array order, return the first
 * match or null, and lend a pointer into the table, so the table must outlive it. Some tables are
 * flat and searched by a column of the row; others hold groups that carry no id of their own and
 * are known by their first element.
 */
#pragma once

// The master rows of the everyone's-kill event, bingo and the bonus pass.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "engine/time/DateTime.h"
#include "masterdata/battle/cArtifactDataBase.h"
#include "masterdata/cDataTableBase.h"
#include "masterdata/rewards/cRewardTableBase.h"
#include "masterdata/tables/cMasterDate.h"
#include "server/records/rewards/cReward.h"

class cEveryonesKillEventData {
 public:
  int id = 0;
  // The key that the table's GetData() searches by; `id` only names the row when its dates are
  // read.
  int dataId = 0;
  std::string name;
  std::string box_message;
  std::string price_category;
  std::string price_name;
  int price = 0;
  int episode_table_id = 0;
  int reward_table_id = 0;
  std::string st_date;
  std::string ed_date;

  // The braces give the table, the column and the row id that go with the text being read.
  std::optional<engine::DateTime> EventStDate() const {
    return StDate.Read(st_date, {"everyones_killevent_data", "st_date", id});
  }
  std::optional<engine::DateTime> EventEdDate() const {
    return EdDate.Read(ed_date, {"everyones_killevent_data", "ed_date", id});
  }
  // Start inclusive, end exclusive; a broken date text keeps the event closed.
  bool IsOpen() const {
    // With a start of 10:00 and an end of 12:00, the event is open at 10:00 and already closed at
    // 12:00.
    return cMasterDate::InTerm(StDate, st_date, EdDate, ed_date, {"everyones_killevent_data", "term", id});
  }

 private:
  // Each date text has its own reader, and the const methods above use it; keep one per column, as
  // the reader holds state about the text it read.
  cMasterDate StDate;
  cMasterDate EdDate;
};
ENGINE_JSON_FIELDS(cEveryonesKillEventData, id, dataId, name, box_message, price_category, price_name, price,
                   episode_table_id, reward_table_id, st_date, ed_date)

// "everyones_killevent_data.asset", by dataId.
struct cEveryonesKillEventDataTable {
  static constexpr std::string_view kSerializedType = "cEveryonesKillEventDataTable";
  std::vector<cEveryonesKillEventData> table;
  // Compares dataId and not id: a row with id 1 and dataId 20 is found by 20. If two rows share a
  // dataId, the later one is never returned.
  const cEveryonesKillEventData* GetData(int id) const {
    for (const auto& row : table) {
      if (row.dataId == id) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cEveryonesKillEventDataTable, table)

class cEveryonesKillEventEpisode {
 public:
  int id = 0;
  int episode_table_id = 0;
  int story_id = 0;
  // Starts at -1 where the other ids here start at 0, so 0 does not mean unset.
  int releaseId = -1;
  // Holds the release date as text, despite its name; EpisodeReleaseTime() reads it.
  std::string releaseData;
  int64_t releaseCount = 0;

  // An empty result does not say whether the date was absent or unreadable; IsReleaseTimeBroken()
  // tells the two apart.
  std::optional<engine::DateTime> EpisodeReleaseTime() const {
    return releaseTime.Read(releaseData, {"everyones_killevent_episode", "releaseData", id});
  }
  // Whether a release date was given but is not a date (the episode then stays locked).
  bool IsReleaseTimeBroken() const {
    // The result is dropped on purpose. IsBroken() is given no text and reports on what was read
    // before, so the read has to come first.
    EpisodeReleaseTime();
    return releaseTime.IsBroken();
  }

 private:
  cMasterDate releaseTime;
};
ENGINE_JSON_FIELDS(cEveryonesKillEventEpisode, id, episode_table_id, story_id, releaseId, releaseData, releaseCount)

struct cEveryonesKillEventEpisodeDataTable {
  std::vector<cEveryonesKillEventEpisode> episodeData;
};
ENGINE_JSON_FIELDS(cEveryonesKillEventEpisodeDataTable, episodeData)

// "everyones_killevent_episode.asset": groups keyed by their first episode.
struct cEveryonesKillEventEpisodeTable {
  static constexpr std::string_view kSerializedType = "cEveryonesKillEventEpisodeTable";
  std::vector<cEveryonesKillEventEpisodeDataTable> table;
  const cEveryonesKillEventEpisodeDataTable* GetData(int id) const {
    for (const auto& group : table) {
      // The empty check must stand before front(), which is undefined on an empty vector. Only the
      // first episode is compared, so in a group whose episodes carry 5 and then 6, a search for 6
      // finds nothing. The data must keep one table id per group.
      if (!group.episodeData.empty() && group.episodeData.front().episode_table_id == id) return &group;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cEveryonesKillEventEpisodeTable, table)

enum class eEveryonesKillEventRewardType : int { EVERYONE_COUNT = 0, TOTAL_COUNT = 1, MAX_COUNT = 2 };

struct cEveryonesKillEventReward {
  int id = 0;
  int reward_table_id = 0;
  // 64 bits wide, as totals can pass the int limit of 2,147,483,647.
  int64_t target_num = 0;
  eEveryonesKillEventRewardType reward_kind = eEveryonesKillEventRewardType::EVERYONE_COUNT;
  cReward reward;
};
ENGINE_JSON_FIELDS(cEveryonesKillEventReward, id, reward_table_id, target_num, reward_kind, reward)

struct cEveryonesKillEventRewardDataTable {
  std::vector<cEveryonesKillEventReward> rewardData;
};
ENGINE_JSON_FIELDS(cEveryonesKillEventRewardDataTable, rewardData)

// "everyones_killevent_reward.asset": groups keyed by their first reward.
struct cEveryonesKillEventRewardTable {
  static constexpr std::string_view kSerializedType = "cEveryonesKillEventRewardTable";
  std::vector<cEveryonesKillEventRewardDataTable> table;
  const cEveryonesKillEventRewardDataTable* GetData(int id) const {
    for (const auto& group : table) {
      // Empty groups are skipped before front() is touched, and the first reward's table id speaks
      // for the whole group.
      if (!group.rewardData.empty() && group.rewardData.front().reward_table_id == id) return &group;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cEveryonesKillEventRewardTable, table)

struct cEveryonesKillEventQuest {
  int id = 0;
  int questId = 0;
  int maxTarget = 0;
};
ENGINE_JSON_FIELDS(cEveryonesKillEventQuest, id, questId, maxTarget)

// "everyones_killevent_quest.asset".
struct cEveryonesKillEventQuestTable {
  static constexpr std::string_view kSerializedType = "cEveryonesKillEventQuestTable";
  std::vector<cEveryonesKillEventQuest> table;
  // Searches by questId; the row's own id plays no part.
  const cEveryonesKillEventQuest* GetQuestData(int id) const {
    for (const auto& row : table) {
      if (row.questId == id) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cEveryonesKillEventQuestTable, table)

// One bingo.
class cBingoData {
 public:
  int id = 0;
  std::string name;
  std::string box_message;
  std::string price_category;
  std::string price_name;
  int price = 0;
  std::string dupli_category;
  std::string dupli_name;
  int dupli_point = 0;
  int table_id = 0;
  std::string button_resources;
  std::string title_logo_resources;
  std::string bg_resources;
  int resource_id = 0;
  std::string start_dt;
  std::string end_dt;
  // Kept apart from the rewards of single lines, which sit in cBingoLine.
  cBingoCompleteRewardTable rewards;
  bool my_page_btn = false;

  std::optional<engine::DateTime> StartDateTime() const {
    return startDateTime.Read(start_dt, {"bingo_data", "start_dt", id});
  }
  std::optional<engine::DateTime> EndDateTime() const { return endDateTime.Read(end_dt, {"bingo_data", "end_dt", id}); }
  // Start inclusive, end exclusive; a broken date text keeps the bingo closed.
  bool IsRunning() const {
    // Passes both readers with their texts, so the two ends of the term are judged in one call.
    return cMasterDate::InTerm(startDateTime, start_dt, endDateTime, end_dt, {"bingo_data", "term", id});
  }

 private:
  cMasterDate startDateTime;
  cMasterDate endDateTime;
};
ENGINE_JSON_FIELDS(cBingoData, id, name, box_message, price_category, price_name, price, dupli_category, dupli_name,
                   dupli_point, table_id, button_resources, title_logo_resources, bg_resources, resource_id, start_dt,
                   end_dt, rewards, my_page_btn)

// "bingo_data.asset".
struct cBingoTable {
  static constexpr std::string_view kSerializedType = "cBingoTable";
  std::vector<cBingoData> table;
  // Bingos are found by their own id, unlike the sheets below, which are found by the bingo they
  // belong to.
  const cBingoData* GetData(int id) const {
    for (const auto& row : table) {
      if (row.id == id) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cBingoTable, table)

struct cBingoSheetData {
  int id = 0;
  int bingo_id = 0;
  std::vector<int> sheet_num_list;
};
ENGINE_JSON_FIELDS(cBingoSheetData, id, bingo_id, sheet_num_list)

// "bingo_sheet.asset", by bingo_id.
struct cBingoSheetTable {
  static constexpr std::string_view kSerializedType = "cBingoSheetTable";
  std::vector<cBingoSheetData> table;
  // Gives only the first sheet row of a bingo, so any further row with the same bingo_id is not
  // reached this way.
  const cBingoSheetData* GetData(int id) const {
    for (const auto& row : table) {
      if (row.bingo_id == id) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cBingoSheetTable, table)

struct cBingoLine {
  int id = 0;
  int group_id = 0;
  int lineType = 0;  // Row 0, Col 1, Slash 2, BackSlash 3
  int lineIndex = 0;
  cBingoLineRewardTable reward;
};
ENGINE_JSON_FIELDS(cBingoLine, id, group_id, lineType, lineIndex, reward)

struct cBingoLineDataTable {
  std::vector<cBingoLine> lineData;
  // Type and index must both match, since a row line and a column line can share an index:
  // GetLineData(0, 2) wants the row line with lineIndex 2, and GetLineData(1, 2) the column line.
  const cBingoLine* GetLineData(int type, int index) const {
    for (const auto& line : lineData) {
      if (line.lineType == type && line.lineIndex == index) return &line;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cBingoLineDataTable, lineData)

// "bingo_line_data.asset": groups keyed by their first line.
struct cBingoLineTable {
  static constexpr std::string_view kSerializedType = "cBingoLineTable";
  std::vector<cBingoLineDataTable> table;
  // The id is the group_id of a group's first line. A caller first picks the group here and then
  // the line in it with GetLineData(), checking for null after each step.
  const cBingoLineDataTable* GetLineDataTable(int id) const {
    for (const auto& group : table) {
      if (!group.lineData.empty() && group.lineData.front().group_id == id) return &group;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cBingoLineTable, table)

// One bonus pass.
class cBonusPassData : public cArtifactDataBase {
 public:
  std::string display_name;
  int chara_id = 0;
  int layout_id = 0;
  std::string sub_window_resource;
  std::string start_dt;
  std::string end_dt;
  // Not used by IsInTerm(), which looks at start_dt and end_dt alone.
  std::string close_dt;
  std::string system;
  std::string ref_premium_track_unlock_rid;
  std::string unlock_item_name;
  std::string unlock_item_text;
  std::string ref_prog_point_rid;
  std::string prog_point_name;
  std::string prog_point_text;
  int ref_shop_id_zuv = 0;
  int ref_shop_id_play_store = 0;
  int ref_shop_id_app_store = 0;

  // Read on request from the text, so start_dt must be filled before this is called.
  std::optional<engine::DateTime> StartDt() const { return m_startDt.Read(start_dt, {"bonus_pass_data", "start_dt", id}); }
  std::optional<engine::DateTime> EndDt() const { return m_endDt.Read(end_dt, {"bonus_pass_data", "end_dt", id}); }
  bool IsInTerm() const {
    return cMasterDate::InTerm(m_startDt, start_dt, m_endDt, end_dt, {"bonus_pass_data", "term", id});
  }
  // Takes ref_shop_id_zuv whatever the platform; the Play Store and App Store ids are not
  // consulted.
  int PremiumShopId() const { return ref_shop_id_zuv; }
  // A layout_id of 3 gives "BonusPass/Layout/Layout_3/BonusPassPage.prefab". The number is neither
  // padded nor checked, so the default 0 leads to "Layout_0".
  std::string LayoutPath() const { return "BonusPass/Layout/Layout_" + std::to_string(layout_id) + "/BonusPassPage.prefab"; }

 private:
  cMasterDate m_startDt;
  cMasterDate m_endDt;
};
// `id` is inherited from cArtifactDataBase and still has to be named in this list along with the
// class's own fields.
ENGINE_JSON_FIELDS(cBonusPassData, id, display_name, chara_id, layout_id, sub_window_resource, start_dt, end_dt, close_dt,
                   system, ref_premium_track_unlock_rid, unlock_item_name, unlock_item_text, ref_prog_point_rid,
                   prog_point_name, prog_point_text, ref_shop_id_zuv, ref_shop_id_play_store, ref_shop_id_app_store)

struct cBonusPassTierData : cArtifactDataBase {
  // Ties the tier to its pass by number; nothing here checks that such a pass exists.
  int pass_id = 0;
  int tier = 0;
  int req = 0;
};
ENGINE_JSON_FIELDS(cBonusPassTierData, id, pass_id, tier, req)

struct cBonusPassTrackRewardData : cArtifactDataBase {
  // The two values meant for `track`. A fresh record holds 0, which is neither of them.
  static constexpr int FreeTrack = 1;
  static constexpr int PremiumTrack = 2;
  int pass_id = 0;
  int track = 0;
  int tier = 0;
  std::string box_message;
  int layout_id = 0;
  // A list, so one tier of a track can give several rewards, or none when it is empty.
  std::vector<cReward> rewards;
};
ENGINE_JSON_FIELDS(cBonusPassTrackRewardData, id, pass_id, track, tier, box_message, layout_id, rewards)

// "bonus_pass_data.asset", "bonus_pass_tier_data.asset", "bonus_pass_track_reward_data.asset".
struct cBonusPassTable : cDataTableBase<cBonusPassData> {
  // The struct adds only its type name; the `table` member listed for JSON comes from
  // cDataTableBase, as in the two tables below.
  static constexpr std::string_view kSerializedType = "cBonusPassTable";
};
ENGINE_JSON_FIELDS(cBonusPassTable, table)
struct cBonusPassTierTable : cDataTableBase<cBonusPassTierData> {
  static constexpr std::string_view kSerializedType = "cBonusPassTierTable";
};
ENGINE_JSON_FIELDS(cBonusPassTierTable, table)
struct cBonusPassTrackRewardTable : cDataTableBase<cBonusPassTrackRewardData> {
  static constexpr std::string_view kSerializedType = "cBonusPassTrackRewardTable";
};
ENGINE_JSON_FIELDS(cBonusPassTrackRewardTable, table)
