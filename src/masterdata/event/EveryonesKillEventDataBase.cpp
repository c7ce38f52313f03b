/*
 * Joins the event, reward, episode and quest tables into the answers the event screens need.
 * Init() or SetTables() must supply the tables first; until then the lookups answer none or 0.
 * GetEnableEvent picks an open row and hands its dataId to GetData, which copies the row's texts,
 * rewards and episodes, so a record doesn't depend on the tables afterwards.
 */
#include "masterdata/event/EveryonesKillEventDataBase.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "masterdata/tables/IMasterDataPlayer.h"
#include "masterdata/tables/cLookupTableLoad.h"

namespace {
using pav::database::DataBaseManager;
constexpr const char* kOwner = "EveryonesKillEventDataBase";
}  // namespace

void EveryonesKillEventDataBase::Init() {
  // All four tables are replaced together, so one that fails to load becomes null rather than
  // staying at its previous content.
  SetTables(
      cLookupTableLoad::FromCache<cEveryonesKillEventDataTable>(kOwner, DataBaseManager::FILE_NAME_EVERYONES_KILLEVENT_DATA),
      cLookupTableLoad::FromCache<cEveryonesKillEventRewardTable>(
          kOwner, DataBaseManager::FILE_NAME_EVERYONES_KILLEVENT_REWARD_DATA),
      cLookupTableLoad::FromCache<cEveryonesKillEventEpisodeTable>(
          kOwner, DataBaseManager::FILE_NAME_EVERYONES_KILLEVENT_EPISODE_DATA),
      cLookupTableLoad::FromCache<cEveryonesKillEventQuestTable>(kOwner,
                                                                 DataBaseManager::FILE_NAME_EVERYONES_KILLEVENT_QUEST_DATA));
}

void EveryonesKillEventDataBase::SetTables(std::shared_ptr<const cEveryonesKillEventDataTable> data,
                                           std::shared_ptr<const cEveryonesKillEventRewardTable> rewards,
                                           std::shared_ptr<const cEveryonesKillEventEpisodeTable> episodes,
                                           std::shared_ptr<const cEveryonesKillEventQuestTable> quests) {
  m_DataTable = std::move(data);
  m_RewardTable = std::move(rewards);
  m_EpisodeTable = std::move(episodes);
  m_QuestTable = std::move(quests);
}

std::optional<EveryonesKillEventData> EveryonesKillEventDataBase::GetData(int id) const {
  const cEveryonesKillEventData* row = m_DataTable == nullptr ? nullptr : m_DataTable->GetData(id);
  if (row == nullptr) return std::nullopt;
  // The row names its groups by id; a missing table or group gives null here and doesn't fail the
  // lookup.
  const auto* rewards = m_RewardTable == nullptr ? nullptr : m_RewardTable->GetData(row->reward_table_id);
  const auto* episodes = m_EpisodeTable == nullptr ? nullptr : m_EpisodeTable->GetData(row->episode_table_id);

  EveryonesKillEventData data;
  data.ID = row->dataId;
  data.Name = row->name;
  data.BoxMessage = row->box_message;
  data.TicketCategory = row->price_category;
  data.TicketName = row->price_name;
  data.TicketNum = row->price;
  if (const auto eventId = cMasterDataPlayer::Get().EventIdOfTableId(row->dataId)) {
    data.EventId = *eventId;
  } else {
    engine::Debug::LogError(engine::text::Format("イベントリストに紐づけられたIDが設定されていません : {0}", row->dataId));
  }
  using K = eEveryonesKillEventRewardType;
  for (K kind : {K::EVERYONE_COUNT, K::TOTAL_COUNT, K::MAX_COUNT}) {
    // Taking the entry before the null check creates it for all three kinds, so
    // GetRewardDataFromType finds an empty list, not null, when the reward group is missing.
    auto& list = data.m_RewardList[kind];
    if (rewards == nullptr) continue;
    for (const auto& reward : rewards->rewardData) {
      // Rows are taken in table order, not by threshold: targets of 50 and then 10 stay in that
      // order.
      if (reward.reward_kind == kind) list.push_back({reward.id, reward.reward, reward.target_num});
    }
  }
  // Left unset without a group, which tells a missing group from one with no episodes.
  if (episodes != nullptr) data.m_EpisodeList = episodes->episodeData;
  return data;
}

int EveryonesKillEventDataBase::GetMaxTargetInEventQuest(int questId) const {
  const cEveryonesKillEventQuest* row = m_QuestTable == nullptr ? nullptr : m_QuestTable->GetQuestData(questId);
  return row == nullptr ? 0 : row->maxTarget;
}

std::optional<EveryonesKillEventData> EveryonesKillEventDataBase::GetEnableEvent() const {
  if (m_DataTable == nullptr) return std::nullopt;
  for (const auto& row : m_DataTable->table) {
    if (row.IsOpen()) return GetData(row.dataId);
  }
  return std::nullopt;
}
