/*
 * Answers questions about missions, collections and panels by scanning or keying into four master
 * data tables. Each query starts at one of the four private accessors and gives an empty result,
 * null or false when the table is not there. Single rows come back as shared pointers that own the
 * whole table, while the panel list getters return copies. The panel builders at the end combine
 * these lookups into records that carry mission ids and dates.
 */
#include "missions/missions/MissionDataBase.h"

#include <algorithm>

#include "account/mirror/UserData.h"
#include "engine/core/Debug.h"
#include "masterdata/DataBaseManager.h"

using pav::database::DataBaseManager;

namespace {

// Null covers the case of no database manager, so callers test the table before they use it.
template <class Table>
std::shared_ptr<const Table> MissionTableFromCache(std::string_view file) {
  const engine::Ref<DataBaseManager> db = DataBaseManager::Instance();
  return db != nullptr ? db->LoadFromCache<Table>(file) : nullptr;
}

}  // namespace

std::shared_ptr<const cMissionDataTable> MissionDataBase::Missions() const {
  return MissionTableFromCache<cMissionDataTable>(DataBaseManager::FILE_NAME_MISSION);
}
std::shared_ptr<const cMissionCategoryCollectiveTable> MissionDataBase::Collections() const {
  return MissionTableFromCache<cMissionCategoryCollectiveTable>(DataBaseManager::FILE_NAME_MISSION_CATEGORY_COLLECTIVE);
}
std::shared_ptr<const PanelMissionFrameDataTable> MissionDataBase::Frames() const {
  return MissionTableFromCache<PanelMissionFrameDataTable>(DataBaseManager::FILE_NAME_MISSION_PANEL_FRAME);
}
std::shared_ptr<const PanelMissionContentDataTable> MissionDataBase::Contents() const {
  return MissionTableFromCache<PanelMissionContentDataTable>(DataBaseManager::FILE_NAME_MISSION_PANEL_CONTENT);
}

std::vector<MissionDataBase::Row> MissionDataBase::GetArray() const {
  std::vector<Row> rows;
  if (auto table = Missions()) {
    // This pointer shares ownership of the table but points at the row. Holding a single row
    // therefore keeps its whole table in memory.
    for (const cMissionData& row : table->table) rows.emplace_back(table, &row);
  }
  return rows;
}

MissionDataBase::Row MissionDataBase::GetData(int key) const {
  auto table = Missions();
  const cMissionData* row = table != nullptr ? table->GetData(key) : nullptr;
  return row != nullptr ? Row(table, row) : nullptr;
}

// Walks the table and not the keys, so a repeated key gives one row and an unknown key gives none.
// For keys 7, 3, 7 and a table with 3 before 7, the result is 3, 7.
std::vector<MissionDataBase::Row> MissionDataBase::GetData(const std::vector<int>& keys) const {
  std::vector<Row> rows;
  if (auto table = Missions()) {
    for (const cMissionData& row : table->table) {
      if (std::find(keys.begin(), keys.end(), row.id) != keys.end()) rows.emplace_back(table, &row);
    }
  }
  return rows;
}

// Release is tested on each call, so the same key can give a different list later.
std::vector<MissionDataBase::Row> MissionDataBase::EnumerateByCategoryCollective(int key) const {
  std::vector<Row> rows;
  if (auto table = Missions()) {
    for (const cMissionData& row : table->table) {
      if (row.category_collective == key && row.IsReleased()) rows.emplace_back(table, &row);
    }
  }
  return rows;
}

std::shared_ptr<const cMissionCategoryCollectiveData> MissionDataBase::GetCategoryCollectiveData(int key) const {
  auto table = Collections();
  const cMissionCategoryCollectiveData* row = table != nullptr ? table->GetData(key) : nullptr;
  return row != nullptr ? std::shared_ptr<const cMissionCategoryCollectiveData>(table, row) : nullptr;
}

std::shared_ptr<const cMissionCategoryCollectiveData> MissionDataBase::GetCategoryCollectiveDataFromEventId(
    int eventId) const {
  auto table = Collections();
  if (table == nullptr) return nullptr;
  for (const auto& row : table->table) {
    // If several collections name the same event, the first in table order wins.
    if (row.event_id == eventId) return std::shared_ptr<const cMissionCategoryCollectiveData>(table, &row);
  }
  return nullptr;
}

// True as soon as one mission of the event's collection is released; an event without a collection
// counts as not released.
bool MissionDataBase::IsReleasedEventMission(int eventId) const {
  auto collection = GetCategoryCollectiveDataFromEventId(eventId);
  if (collection == nullptr) return false;
  for (const Row& row : GetArray()) {
    if (row->category_collective == collection->id && row->IsReleased()) return true;
  }
  return false;
}

// Looks at the player's mission states, not at the mission table: one achieved state in the
// event's collection is enough. States without mission data are passed over.
bool MissionDataBase::CanReceiveEventMissionRewards(int eventId) const {
  auto collection = GetCategoryCollectiveDataFromEventId(eventId);
  if (collection == nullptr) return false;
  auto user = UserData::Instance();
  if (user == nullptr) return false;
  for (const auto& state : user->MissionState.MissionStates()) {
    if (state != nullptr && state->IsAchieved() && state->MissionData != nullptr &&
        state->MissionData->category_collective == collection->id)
      return true;
  }
  return false;
}

std::vector<PanelMissionFrameData> MissionDataBase::GetPanelMissionFrameArray() const {
  auto table = Frames();
  return table != nullptr ? table->table : std::vector<PanelMissionFrameData>{};
}

std::vector<PanelMissionFrameData> MissionDataBase::GetReleasedPanelMissionFrames() const {
  std::vector<PanelMissionFrameData> frames;
  for (const auto& frame : GetPanelMissionFrameArray()) {
    if (frame.IsReleased()) frames.push_back(frame);
  }
  return frames;
}

// Table order decides when several released frames match the type: the first one is returned, tied
// to its table.
std::shared_ptr<const PanelMissionFrameData> MissionDataBase::GetReleasedPanelMissionFrame(eMissionType missionType) const {
  auto table = Frames();
  if (table == nullptr) return nullptr;
  for (const auto& frame : table->table) {
    if (frame.IsReleased() && frame.IsMatchMissionType(missionType))
      return std::shared_ptr<const PanelMissionFrameData>(table, &frame);
  }
  return nullptr;
}

std::vector<PanelMissionContentData> MissionDataBase::GetPanelMissionContentArray() const {
  auto table = Contents();
  return table != nullptr ? table->table : std::vector<PanelMissionContentData>{};
}

std::shared_ptr<const PanelMissionContentData> MissionDataBase::GetPanelMissionContent(int id) const {
  auto table = Contents();
  const PanelMissionContentData* row = table != nullptr ? table->GetData(id) : nullptr;
  return row != nullptr ? std::shared_ptr<const PanelMissionContentData>(table, row) : nullptr;
}

std::vector<PanelMissionContentData> MissionDataBase::GetPanelMissionContentFromPanelFrameId(int panelFrameId) const {
  std::vector<PanelMissionContentData> rows;
  for (const auto& row : GetPanelMissionContentArray()) {
    if (row.panel_frame_id == panelFrameId) rows.push_back(row);
  }
  return rows;
}

// The first released mission of the panel's own collection stands for the panel: if its released
// rows are 12 and 15, the record is built with 12. The list collection supplies the further ids
// and may be empty without stopping the panel.
std::shared_ptr<PanelData> MissionDataBase::CreatePanelData(int panelMissionContentId, int panelMissionCategoryCollective,
                                                            int listMissionCategoryCollective, int64_t startAt,
                                                            int64_t endAt) const {
  const std::vector<Row> own = EnumerateByCategoryCollective(panelMissionCategoryCollective);
  if (own.empty()) {
    engine::Debug::LogError("missions: panel " + std::to_string(panelMissionContentId) +
                            " has no released mission in collection " + std::to_string(panelMissionCategoryCollective));
    return nullptr;
  }
  std::vector<int> listIds;
  for (const Row& row : EnumerateByCategoryCollective(listMissionCategoryCollective)) listIds.push_back(row->id);
  return std::make_shared<PanelData>(panelMissionContentId, own.front()->id, listIds, startAt, endAt);
}

// Both dates stay 0 if there are no period infos, if no info has the content's period_id, or if
// the matching info has no period. Panels that CreatePanelData turns down are left out, so the
// result can be shorter than the frame's content.
std::vector<std::shared_ptr<PanelData>> MissionDataBase::GetPanelDataList(
    int panelFrameId, const std::vector<pav::api::PeriodInfo>* periodInfos) const {
  std::vector<std::shared_ptr<PanelData>> panels;
  for (const PanelMissionContentData& content : GetPanelMissionContentFromPanelFrameId(panelFrameId)) {
    int64_t startAt = 0;
    int64_t endAt = 0;
    if (periodInfos != nullptr) {
      for (const auto& info : *periodInfos) {
        if (info.id != content.period_id) continue;
        if (info.period) {
          startAt = info.period->start_at;
          endAt = info.period->end_at;
        }
        // Only the first info with a matching id counts, even when it has no period: a later one
        // with the same id is not looked at.
        break;
      }
    }
    if (auto panel =
            CreatePanelData(content.id, content.category_collective, content.list_category_collective, startAt, endAt))
      panels.push_back(std::move(panel));
  }
  return panels;
}
