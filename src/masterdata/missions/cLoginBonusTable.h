/*
 * Holds the login bonus master data: sheets with their term, the days of a sheet with their
 * rewards, and the additional bonus rows. JSON fills the public fields, and the keyed lookups are
 * linear scans. Dates stay in the row as text; the term methods hand that text to private
 * cMasterDate members, which are not part of the JSON field list.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "engine/time/DateTime.h"
#include "masterdata/rewards/cRewardTableBase.h"
#include "masterdata/tables/cMasterDate.h"

// One login-bonus sheet.
class cLoginBonus {
 public:
  int id = 0;
  std::string category;  // "event" marks an event sheet
  std::string box_message;
  std::string name;
  int rank = 0;
  int table_id = 0;
  int layout_id = 0;
  int line_value = 0;
  int priority = 0;
  // An empty text leaves this side of the term open.
  std::string start_dt;
  std::string end_dt;
  std::vector<int> months;
  std::string title_logo_resources;
  std::string bg_resources;
  int story_id = 0;

  std::optional<engine::DateTime> StartAt() const { return m_startAt.Read(start_dt, {"login_bonus", "start_dt", id}); }
  std::optional<engine::DateTime> EndAt() const { return m_endAt.Read(end_dt, {"login_bonus", "end_dt", id}); }
  // The IsBroken calls must come last: they report on the texts that StartAt and EndAt have just
  // read. A start with month 13 yields no value, yet the sheet still counts as having a term.
  bool HasTerm() const { return StartAt().has_value() || EndAt().has_value() || m_startAt.IsBroken() || m_endAt.IsBroken(); }
  // Start inclusive, end exclusive; a broken date text keeps the sheet out of term.
  bool IsInTerm() const { return cMasterDate::InTerm(m_startAt, start_dt, m_endAt, end_dt, {"login_bonus", "term", id}); }

 private:
  cMasterDate m_startAt;
  cMasterDate m_endAt;
};
ENGINE_JSON_FIELDS(cLoginBonus, id, category, box_message, name, rank, table_id, layout_id, line_value, priority, start_dt,
                   end_dt, months, title_logo_resources, bg_resources, story_id)

// "login_bonus.asset".
struct cLoginBonusTable {
  static constexpr std::string_view kSerializedType = "cLoginBonusTable";
  std::vector<cLoginBonus> table;
  // Returns the first row with this id, or null. The pointer refers into table, so changing that
  // vector can invalidate it.
  const cLoginBonus* GetData(int id) const {
    for (const auto& row : table) {
      if (row.id == id) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cLoginBonusTable, table)

// One day of a sheet.
struct cLoginBonusCell {
  int id = 0;
  int day = 0;
  int layout_id = 0;
  int item_id = 0;
  cLoginBonusRewardTable rewards;
  int chara_id = 0;
  int voice_id = 0;
  std::string speech_text;
};
ENGINE_JSON_FIELDS(cLoginBonusCell, id, day, layout_id, item_id, rewards, chara_id, voice_id, speech_text)

// The days of one sheet, in day order.
struct cLoginBonusCellList {
  std::vector<cLoginBonusCell> dayData;
};
ENGINE_JSON_FIELDS(cLoginBonusCellList, dayData)

// "login_bonus_cell.asset".
struct cLoginBonusCellTable {
  static constexpr std::string_view kSerializedType = "cLoginBonusCellTable";
  std::vector<cLoginBonusCellList> table;
  // The first list whose first cell has this id; a list without cells never matches.
  const cLoginBonusCellList* GetCellList(int id) const {
    for (const auto& list : table) {
      // The empty check must come first, since front() on an empty vector is undefined. For a list
      // with cells 10 and 11, id 10 finds it and id 11 does not.
      if (!list.dayData.empty() && list.dayData.front().id == id) return &list;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cLoginBonusCellTable, table)

struct cAdditionalLoginBonusData {
  int id = 0;
  std::string rank;
  int needStone = 0;
  int overStoneInterval = 0;
  int overStoneLimit = 0;
  std::string itemType;
  int itemIndex = 0;
  int itemCount = 0;
};
ENGINE_JSON_FIELDS(cAdditionalLoginBonusData, id, rank, needStone, overStoneInterval, overStoneLimit, itemType, itemIndex,
                   itemCount)

// "additional_login_bonus.asset".
struct cAdditionalLoginBonusDataTable {
  static constexpr std::string_view kSerializedType = "cAdditionalLoginBonusDataTable";
  std::vector<cAdditionalLoginBonusData> table;
};
ENGINE_JSON_FIELDS(cAdditionalLoginBonusDataTable, table)
