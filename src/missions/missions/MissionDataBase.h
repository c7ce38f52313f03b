#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Singleton.h"
#include "masterdata/missions/cMissionDataTable.h"
#include "server/records/SyncData.h"

// Lookups over the mission, collection and panel tables. Every call reads the tables from the
// master-data cache afresh and tests release against the game clock at that moment; rows are
// handed out tied to their table, so they outlive a reload.
class MissionDataBase : public Singleton<MissionDataBase> {
 public:
  using Row = std::shared_ptr<const cMissionData>;

  std::vector<Row> GetArray() const;
  Row GetData(int key) const;
  // In table order, not in the order of keys.
  std::vector<Row> GetData(const std::vector<int>& keys) const;
  std::vector<Row> FindArray(const std::vector<int>& keys) const { return GetData(keys); }
  // The released rows of the collection, in table order.
  std::vector<Row> EnumerateByCategoryCollective(int key) const;

  std::shared_ptr<const cMissionCategoryCollectiveData> GetCategoryCollectiveData(int key) const;
  std::shared_ptr<const cMissionCategoryCollectiveData> GetCategoryCollectiveDataFromEventId(int eventId) const;
  bool IsReleasedEventMission(int eventId) const;
  bool CanReceiveEventMissionRewards(int eventId) const;

  std::vector<PanelMissionFrameData> GetPanelMissionFrameArray() const;
  std::vector<PanelMissionFrameData> GetReleasedPanelMissionFrames() const;
  std::shared_ptr<const PanelMissionFrameData> GetReleasedPanelMissionFrame(eMissionType missionType) const;
  std::vector<PanelMissionContentData> GetPanelMissionContentArray() const;
  std::shared_ptr<const PanelMissionContentData> GetPanelMissionContent(int id) const;
  std::vector<PanelMissionContentData> GetPanelMissionContentFromPanelFrameId(int panelFrameId) const;

  // None when the panel's collection holds no released mission (a data fault, logged).
  std::shared_ptr<PanelData> CreatePanelData(int panelMissionContentId, int panelMissionCategoryCollective,
                                             int listMissionCategoryCollective, int64_t startAt, int64_t endAt) const;
  // One record per panel of the frame, dated by the period whose id is the panel's period_id.
  std::vector<std::shared_ptr<PanelData>> GetPanelDataList(int panelFrameId,
                                                           const std::vector<pav::api::PeriodInfo>* periodInfos) const;

 private:
  std::shared_ptr<const cMissionDataTable> Missions() const;
  std::shared_ptr<const cMissionCategoryCollectiveTable> Collections() const;
  std::shared_ptr<const PanelMissionFrameDataTable> Frames() const;
  std::shared_ptr<const PanelMissionContentDataTable> Contents() const;
};
