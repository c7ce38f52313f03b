#pragma once

#include <memory>
#include <optional>

#include "foundation/core/Singleton.h"
#include "masterdata/event/EveryonesKillEventData.h"
#include "masterdata/missions/cCampaignTables.h"

// The everyone's-kill event tables: the event, reward, episode and quest rows.
class EveryonesKillEventDataBase : public Singleton<EveryonesKillEventDataBase> {
 public:
  void Init();

  // The event record of a data id; none without an event row. An event list that names no event
  // for the id leaves EventId 0 with a logged error.
  std::optional<EveryonesKillEventData> GetData(int id) const;
  // The quest's target count; 0 without a row (or before the table is loaded).
  int GetMaxTargetInEventQuest(int questId) const;
  // The first event in table order whose period holds now (start inclusive, end exclusive).
  std::optional<EveryonesKillEventData> GetEnableEvent() const;

  void SetTables(std::shared_ptr<const cEveryonesKillEventDataTable> data,
                 std::shared_ptr<const cEveryonesKillEventRewardTable> rewards,
                 std::shared_ptr<const cEveryonesKillEventEpisodeTable> episodes,
                 std::shared_ptr<const cEveryonesKillEventQuestTable> quests);

 private:
  std::shared_ptr<const cEveryonesKillEventDataTable> m_DataTable;
  std::shared_ptr<const cEveryonesKillEventRewardTable> m_RewardTable;
  std::shared_ptr<const cEveryonesKillEventEpisodeTable> m_EpisodeTable;
  std::shared_ptr<const cEveryonesKillEventQuestTable> m_QuestTable;
};
