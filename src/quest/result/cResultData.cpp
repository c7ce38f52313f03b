/*
 * Keeps the outcome of a battle for the result screens and works out reward lists from the
 * server's answer on demand. The constructor takes what every run has; the setters add what only
 * some kinds of battle need and are called afterwards. The reward getters build on one another,
 * from the quest's own lists to all gains including gold, and the wallet check runs over that
 * widest list. Without an answer they return empty lists.
 */
#include "quest/result/cResultData.h"

namespace {

using Items = std::vector<ServerData::ItemData>;

void Append(Items& out, const std::optional<Items>& list) {
  if (list) out.insert(out.end(), list->begin(), list->end());
}

}  // namespace

// The initialisers follow the declaration order in the class, which is the order C++ runs them in
// whatever is written here. Keep both in step when adding a field.
cResultData::cResultData(eResultPagePrefabData callType, std::shared_ptr<const ServerData::FinishQuestResponseBase> res,
                         ServerData::ExpModule beforeExpModule, std::shared_ptr<const DeckData> deck, Units resultAcquired,
                         Units beforeUnits, int64_t tryNum, int beforeLevel, std::function<void()> finishCallback,
                         WalletMap prevWalletList, int questMode, std::any additionalData, std::string battleLogFileName)
    : CallType(callType),
      Res(std::move(res)),
      BeforeExpModule(std::move(beforeExpModule)),
      Deck(std::move(deck)),
      ResultAcquired(std::move(resultAcquired)),
      FinishCallback(std::move(finishCallback)),
      BeforeLevel(beforeLevel),
      TryNum(tryNum),
      AdditionalData(std::move(additionalData)),
      BeforeUnits(std::move(beforeUnits)),
      PrevWalletList(std::move(prevWalletList)),
      QuestMode(questMode),
      BattleLogFileName(std::move(battleLogFileName)) {}

void cResultData::SetEndlessData(int killCount, int maxKillCount) {
  IsEndress = true;
  SetKillEventData(killCount, maxKillCount);
}

void cResultData::SetKillEventData(int killCount, int maxKillCount) {
  TargetKillCount = killCount;
  TargetMaxKillCount = maxKillCount;
}

void cResultData::SetTrainingEventData(int trainingRank) {
  IsTrainingEvent = true;
  TrainingEventRank = trainingRank;
}

// Only a plain defeat or victory changes its page kind; other kinds keep theirs and just get the
// flag. A second call changes nothing more, since neither new kind matches the tests below.
void cResultData::SetSugorokuData() {
  IsSugoroku = true;
  if (CallType == eResultPagePrefabData::Defeat)
    CallType = DefeatSugoroku;
  else if (CallType == eResultPagePrefabData::Victory)
    CallType = Victory_Finish;
}

// Lists are joined in a fixed order and not merged: an item found in both loot and clear rewards
// appears twice.
std::vector<ServerData::ItemData> cResultData::GetRewards() const {
  Items out;
  if (Res == nullptr) return out;
  Append(out, Res->initial_rewards);
  Append(out, Res->master_rewards);
  Append(out, Res->loot_rewards);
  Append(out, Res->clear_rewards);
  return out;
}

// A list the answer lacks gets no key, whereas one that is there but empty gets a key with an
// empty list. The map keeps insertion order, so the order of these lines is the order a caller
// iterates in.
cResultData::RewardsByType cResultData::GetRewardsWithType() const {
  RewardsByType out;
  if (Res == nullptr) return out;
  if (Res->initial_rewards) out[eRewardType::QuestFirstClear] = *Res->initial_rewards;
  if (Res->master_rewards) out[eRewardType::QuestFirstComplete] = *Res->master_rewards;
  if (Res->loot_rewards) out[eRewardType::QuestDrop] = *Res->loot_rewards;
  if (Res->clear_rewards) out[eRewardType::QuestClear] = *Res->clear_rewards;
  return out;
}

std::vector<ServerData::ItemData> cResultData::GetAllRewords() const {
  Items out = GetRewards();
  if (Res == nullptr) return out;
  Append(out, Res->delegate_rewards);
  Append(out, Res->auto_generate);
  if (Res->gold > 0) out.emplace_back("wallet.point.gold", Res->gold);
  return out;
}

std::vector<ServerData::ItemData> cResultData::GetDelegateRewards() const {
  return Res != nullptr && Res->delegate_rewards ? *Res->delegate_rewards : Items{};
}

// Each wallet entry holds the count before the play at index 0 and the cap at index 1. With 96
// held, a cap of 100 and 5 gained, 101 is over; with 95 held, exactly 100 is not. Items without an
// entry have no cap here and are skipped.
bool cResultData::IsMaxWalletReword() const {
  for (const ServerData::ItemData& item : GetAllRewords()) {
    const auto it = PrevWalletList.find(item.rid);
    if (it == PrevWalletList.end()) continue;
    // Counted wide: a held count near the top of the range must not wrap.
    if (it->second[1] < it->second[0] + item.count) return true;
  }
  return false;
}

// any_cast matches only the exact stored type and does not convert between shared_ptr types, so
// const, non-const and base pointers each need their own attempt. A base pointer to some other
// response gives null through the dynamic cast, as does an empty AdditionalData.
std::shared_ptr<const ServerData::ConfirmGrowCharaResponseData> cResultData::GrowthConfirmation(const cResultData& data) {
  using Growth = ServerData::ConfirmGrowCharaResponseData;
  const std::any& extra = data.AdditionalData;
  if (const auto* p = std::any_cast<std::shared_ptr<const Growth>>(&extra)) return *p;
  if (const auto* p = std::any_cast<std::shared_ptr<Growth>>(&extra)) return *p;
  if (const auto* p = std::any_cast<std::shared_ptr<ServerData::ResponseDataBase>>(&extra)) {
    return std::dynamic_pointer_cast<const Growth>(*p);
  }
  if (const auto* p = std::any_cast<std::shared_ptr<const ServerData::ResponseDataBase>>(&extra)) {
    return std::dynamic_pointer_cast<const Growth>(*p);
  }
  return nullptr;
}
