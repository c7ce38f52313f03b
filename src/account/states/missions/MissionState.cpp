/*
 * Joins mission states with the server's progress counters and works out the progress of each
 * mission. Construction and merging both end in SetCounters, which links an item to the counter
 * named by its master row. Progress reads that counter first and turns to the quest source, the
 * player's data or the status only when none is linked.
 */
#include "account/states/missions/MissionState.h"

#include <algorithm>
#include <charconv>

#include "account/mirror/UserData.h"
#include "account/states/shop/LimitReset.h"
#include "engine/core/StaticReset.h"
#include "masterdata/missions/cMissionDataTable.h"

namespace {

struct QuestClearHook {
  std::function<int(int)> source;
};

}  // namespace

std::function<int(int)>& MissionItemState::QuestClearSource() { return engine::ResettableStatic<QuestClearHook>().source; }

int MissionItemState::MissionId() const { return MissionData ? MissionData->id : 0; }

// Gives 0 for every quest as long as no source has been set.
int MissionItemState::GetQuestClearProgress(int questId) const {
  const auto& source = QuestClearSource();
  return source ? source(questId) : 0;
}

// A linked counter wins over the condition. A target that is not a decimal number is taken as 0,
// and a condition without its own case counts as 1 once the mission is achieved or received.
int MissionItemState::Progress() const {
  if (!MissionData) return 0;
  if (Counter) return Counter->Progress;
  const int target = LimitReset::ParseDecimal(MissionData->target).value_or(0);
  switch (static_cast<MissionConditionType>(MissionData->condition)) {
    case MissionConditionType::QuestClear: return GetQuestClearProgress(target);
    case MissionConditionType::PlayerRank: return UserData::Instance()->Level();
    case MissionConditionType::BomSkilLevel: return UserData::Instance()->GetMissionBomSkilLevel(target);
    case MissionConditionType::JobSystemMaxLevel: return UserData::Instance()->GetMissionJobSystemMaxLevel(target);
    default: return Status != MissionStatus::InProgress ? 1 : 0;
  }
}

MissionState::MissionState(const std::vector<std::shared_ptr<MissionItemState>>& states,
                           const std::vector<std::shared_ptr<MissionCouner>>& counterList)
    : counters(counterList) {
  for (const auto& state : states)
    if (state && state->MissionData) itemStates[state->MissionId()] = state;
  SetCounters();
}

// Known items and counters are changed in place, so pointers handed out earlier see the new
// values; unknown ones are copied, so the two states do not share them.
void MissionState::UpdateMissionStates(const MissionState& other) {
  for (const auto& [id, incoming] : other.itemStates) {
    auto it = itemStates.find(id);
    if (it != itemStates.end())
      it->second->Update(*incoming);
    else
      itemStates[id] = std::make_shared<MissionItemState>(*incoming);
  }
  for (const auto& incoming : other.counters) {
    auto it = std::find_if(counters.begin(), counters.end(), [&](const auto& c) { return c->Id == incoming->Id; });
    if (it != counters.end())
      (*it)->Update(*incoming);
    else
      counters.push_back(std::make_shared<MissionCouner>(*incoming));
  }
  // Must come last: the items taken over still point at the other state's counters and have to be
  // linked to this state's own.
  SetCounters();
}

void MissionState::SetCounters() {
  for (auto& [id, state] : itemStates) {
    // Unlinks first, so a mission without a matching counter does not keep an old one. If several
    // counters share the name, the first is used.
    state->Counter = nullptr;
    const std::string name = state->MissionData ? state->MissionData->CounterFullName() : std::string();
    if (name.empty()) continue;
    for (const auto& counter : counters)
      if (counter->Id == name) {
        state->Counter = counter;
        break;
      }
  }
}

std::shared_ptr<MissionItemState> MissionState::GetMissionState(int missionId) const {
  auto it = itemStates.find(missionId);
  return it == itemStates.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<MissionItemState>> MissionState::MissionStates() const {
  std::vector<std::shared_ptr<MissionItemState>> out;
  for (const auto& [id, state] : itemStates) out.push_back(state);
  return out;
}

bool MissionState::AnyAchieved() const {
  return std::any_of(itemStates.begin(), itemStates.end(), [](const auto& p) { return p.second->IsAchieved(); });
}

void MissionState::Clear() {
  itemStates.clear();
  counters.clear();
}
