/*
 * Turns one server answer into the event progress that the getters serve. Setup copies the three
 * kill counts, looks up the event's master data, flattens the granted rewards and then sorts each
 * kind's reward rows into reached ones and the next one. The getters only read what Setup stored,
 * so they describe the last non-null answer.
 */
#include "account/states/events/EveryonesKillSessionData.h"

#include <algorithm>

#include "masterdata/event/EveryonesKillEventDataBase.h"
#include "server/records/client/OtherResponseData.h"

namespace {

using KillKind = eEveryonesKillEventRewardType;
// This order decides how m_ReceiveRewardId is filled; GetNewReward uses a different order of its
// own.
constexpr KillKind kKillKindsInOrder[] = {KillKind::EVERYONE_COUNT, KillKind::TOTAL_COUNT, KillKind::MAX_COUNT};

// A granted resource, then what came of it, depth first.
void AppendKillGrant(std::vector<EveryonesKillReceiveReward>& out, const pav::api::ResourceDeliverResult& result) {
  // Value is the amount in inbox; of over only the fact that it is above 0 is kept, not how much.
  out.push_back({result.rid, result.inbox, result.over > 0});
  for (const auto& derived : result.derived) AppendKillGrant(out, derived);
}

// An absent list gives an empty result, the same as a list without grants.
std::vector<EveryonesKillReceiveReward> KillGrantsOf(
    const std::optional<std::vector<pav::api::ProgressRewardResult>>& entries) {
  std::vector<EveryonesKillReceiveReward> out;
  if (!entries) return out;
  for (const auto& entry : *entries) {
    for (const auto& result : entry.rewards) AppendKillGrant(out, result);
  }
  return out;
}

}  // namespace

// A null answer returns before anything is touched, so the earlier progress, including the new
// rewards, stays.
void EveryonesKillSessionData::Setup(int id, const ServerData::SubdueRaidResponseData* data) {
  if (data == nullptr) return;
  ID = id;
  MaxKillCount = data->progress_of_best;
  TotalKillCount = data->progress_of_self;
  EveryonesKillCount = data->progress_of_everyone;
  auto database = EveryonesKillEventDataBase::Instance();
  EventData = database != nullptr ? database->GetData(id) : std::nullopt;

  m_newRewards.clear();
  m_newRewards[KillKind::TOTAL_COUNT] = KillGrantsOf(data->rewards_of_self);
  m_newRewards[KillKind::MAX_COUNT] = KillGrantsOf(data->rewards_of_best);
  m_newRewards[KillKind::EVERYONE_COUNT] = KillGrantsOf(data->rewards_of_everyone);

  m_NextRewardList.clear();
  m_ReceiveRewardId.clear();
  // Both lists are emptied before this exit, so an id without event data cannot show the next or
  // reached rewards of the event before it. The counts and new rewards above are already set and
  // remain.
  if (!EventData) return;
  for (KillKind kind : kKillKindsInOrder) {
    const int64_t count = GetCheckKillCount(kind);
    std::optional<EveryonesKillEventRewardData> next;
    if (const auto* rewards = EventData->GetRewardDataFromType(kind)) {
      // Row order, not threshold order: the next is the first row above the count.
      for (const auto& reward : *rewards) {
        // A threshold equal to the count is reached: at 500, rows of 100 and 500 are received and
        // 1000 is next. The loop goes on after finding the next row, because a reached row may
        // still follow it.
        if (reward.TargetCount <= count) {
          m_ReceiveRewardId.push_back(reward.ID);
        } else if (!next) {
          next = reward;
        }
      }
    }
    // Stored even when empty, which means every row of this kind is reached or there are none.
    m_NextRewardList[kind] = std::move(next);
  }
}

// A missing entry and an empty one both give null. The pointer leads into m_NextRewardList, so it
// does not outlive the next Setup with an answer.
const EveryonesKillEventRewardData* EveryonesKillSessionData::GetNextReward(Kind category) const {
  const auto it = m_NextRewardList.find(category);
  return it == m_NextRewardList.end() || !it->second ? nullptr : &*it->second;
}

std::optional<int64_t> EveryonesKillSessionData::GetNextRewardTargetCount(Kind category) const {
  const auto* next = GetNextReward(category);
  if (next == nullptr) return std::nullopt;
  return next->TargetCount;
}

std::optional<int64_t> EveryonesKillSessionData::GetNextRewardRemainCount(Kind category) const {
  const auto* next = GetNextReward(category);
  if (next == nullptr) return std::nullopt;
  // The next row was chosen for lying above the count, so the difference is at least 1 while the
  // count is as Setup left it: 1000 - 500 = 500.
  return next->TargetCount - GetCheckKillCount(category);
}

int64_t EveryonesKillSessionData::GetCheckKillCount(Kind category) const {
  switch (category) {
    case KillKind::EVERYONE_COUNT: return EveryonesKillCount;
    case KillKind::TOTAL_COUNT: return TotalKillCount;
    case KillKind::MAX_COUNT: return MaxKillCount;
  }
  return 0;
}

bool EveryonesKillSessionData::IsReceiveReward(int id) const {
  return std::find(m_ReceiveRewardId.begin(), m_ReceiveRewardId.end(), id) != m_ReceiveRewardId.end();
}

std::vector<EveryonesKillReceiveReward> EveryonesKillSessionData::GetNewReward() const {
  std::vector<EveryonesKillReceiveReward> out;
  for (KillKind kind : {KillKind::TOTAL_COUNT, KillKind::MAX_COUNT, KillKind::EVERYONE_COUNT}) {
    const auto it = m_newRewards.find(kind);
    if (it != m_newRewards.end()) out.insert(out.end(), it->second.begin(), it->second.end());
  }
  return out;
}
