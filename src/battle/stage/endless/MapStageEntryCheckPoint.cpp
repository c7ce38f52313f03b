// The check-point start of an endless quest: the waves whose target enemies add up to the chosen
// kill count are skipped, their buffs applied at once, and the battle opens the following wave.

#include <algorithm>

#include "battle/core/system/GameSystem.h"
#include "battle/stage/waves/MapStageEntryController.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"

namespace {

constexpr const char* kNoTargets = "ターゲット指定がされていないクエストでチェックポイントから開始されました";
constexpr const char* kTargetsNeverDeployed =
    "エントリーを一巡してもターゲットが見つかりません。ターゲット指定を確認してください。";

int CountTargets(const MapStageEntryController::EntryState& state, const std::vector<int>& targets) {
  int n = 0;
  for (int target : targets) n += state.GetCountEnemyById(target);
  return n;
}

}  // namespace

int MapStageEntryController::EntryState::GetCountEnemyById(int enemyId) const {
  return static_cast<int>(std::count_if(deployDataList.begin(), deployDataList.end(),
                                        [enemyId](const oMapDeployData1& deploy) { return deploy.m_appId == enemyId; }));
}

// Targets deployed by the boot entries, which a check-point start counts as already killed; 0
// without quest data or a target list.
int MapStageEntryController::CountBootEntryTargetNum() const {
  const std::vector<int>* targets = mQuestData ? mQuestData->CountupTargets() : nullptr;
  if (targets == nullptr) return 0;
  int n = 0;
  for (const auto& [id, state] : mEntryStateDataDictionary) {
    if (state.isBoot) n += CountTargets(state, *targets);
  }
  return n;
}

// Replays the succession entries on paper until the targets reach `checkCount`. With 3 boot
// targets, then entries of 1 and 5 targets and a count of 4, the first entry brings `n` to 4, so
// the battle starts at wave 3 with the second entry. An early return leaves the wave, kill count
// and succession position untouched.
void MapStageEntryController::SetupCheckPointWave(int checkCount) {
  const std::vector<int>* targets = mQuestData ? mQuestData->CountupTargets() : nullptr;
  if (targets == nullptr || targets->empty()) {
    engine::Debug::LogError(kNoTargets);
    return;
  }
  int n = CountBootEntryTargetNum();
  std::size_t i = 0;
  int j = 0;
  // The boot entries make up wave 1, so the first succession entry is wave 2.
  int wave = 2;
  // A whole round of the entries that adds no target would go round for ever.
  bool foundInRound = false;
  while (n < checkCount && i < mCallInSuccessionEntryIds.size()) {
    const SuccessionEntries& entry = mCallInSuccessionEntryIds[i];
    const auto it = mEntryStateDataDictionary.find(entry.EntryId);
    if (it == mEntryStateDataDictionary.end()) break;
    const int found = CountTargets(it->second, *targets);
    n += found;
    foundInRound = foundInRound || found > 0;
    // An entry spends one wave per call and adds its targets each time; a call count below 1 is
    // taken as 1.
    if (++j >= std::max(1, entry.CallCount)) {
      j = 0;
      if (++i >= mCallInSuccessionEntryIds.size()) {
        if (!foundInRound) {
          engine::Debug::LogError(kTargetsNeverDeployed);
          return;
        }
        i = 0;
        foundInRound = false;
      }
    }
    ++wave;
  }
  // Whole waves are skipped, so `n` can be above `checkCount`.
  GameSystem::Instance()->SetTargetKillCount(n);
  mNowWaveNumber = wave;
  mStartWaveNumber = wave;
  // Keeps the place within a repeated entry: if the count is reached after the first of two calls,
  // the second call is the one opened.
  mEntryCallCount = j;
  mNowSuccessionIndex = static_cast<int>(i);
}

bool MapStageEntryController::StartAtCheckPoint(int checkCount) {
  if (mCallInSuccessionEntryIds.empty()) {
    // There is no later wave to start at: the battle starts as usual.
    engine::Debug::LogError("map: a check-point start needs a succession entry; the battle starts at wave 1");
    return false;
  }
  // The boot entries are not opened on this path, so their required events are carried over to the
  // entry that opens instead.
  std::vector<cBattleEventData1> required;
  for (const auto& [id, state] : mEntryStateDataDictionary) {
    if (!state.isBoot) continue;
    for (const cBattleEventData1& event : state.eventDataList) {
      if (event.isRequiredStart()) required.push_back(event);
    }
  }
  SetupCheckPointWave(checkCount);
  engine::Debug::Log(engine::text::Format("!!!!!Wave{0}からスタート", mNowWaveNumber));

  const SuccessionEntries entry = mCallInSuccessionEntryIds[static_cast<std::size_t>(mNowSuccessionIndex)];
  auto it = mEntryStateDataDictionary.find(entry.EntryId);
  if (it != mEntryStateDataDictionary.end()) {
    EntryState& state = it.value();
    state.eventDataList.insert(state.eventDataList.end(), required.begin(), required.end());
    // The carried events were appended last, and the stable sort keeps them behind the entry's own
    // events of equal timing.
    std::stable_sort(state.eventDataList.begin(), state.eventDataList.end(),
                     [](const cBattleEventData1& a, const cBattleEventData1& b) { return a.Timing() < b.Timing(); });
  }
  // Needs the wave number set by SetupCheckPointWave, and includes the buffs of the wave about to
  // open.
  mChallengeBuffs.ActivateAllChallengeBuff(mNowWaveNumber, checkCount);

  AddOpenGroup(entry.EntryId);
  // Counts the call just opened, by the same rule as the replay, so that the succession goes on
  // from the right place.
  if (++mEntryCallCount >= std::max(1, entry.CallCount)) {
    mEntryCallCount = 0;
    ++mNowSuccessionIndex;
  }
  return true;
}
