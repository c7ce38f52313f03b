/*
 * Turns a map's stored entries into timed groups of enemy deploys and battle events and runs them
 * against the game time. Build makes one template per entry id; AddOpenGroup copies a template,
 * stamps it with the current time and appends it to the open list, so one entry can run several
 * times. Action advances the open copies, and IsAllEventFinished reads the same progress to tell
 * whether a group still holds the end. Without Build there are no templates, and opening a group
 * does nothing.
 */
#include "battle/stage/waves/MapStageEntryController.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <utility>

#include "account/battle/GameDataBuilders.h"
#include "account/states/TemporaryData.h"
#include "account/units/GameDataFactory.h"
#include "battle/core/random/GameRandom.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/map/loading/MapAssetLoad.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/units/enemies/EnemyManager.h"
#include "engine/core/Debug.h"
#include "engine/core/SpareBlocks.h"
#include "engine/text/Format.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/quest/QuestDataBase.h"

namespace {

// Timings count from the group's own start: with startTime 30, a group opened at 100 and timing
// 20, the deploy is due from 150 on, 150 included. The 64-bit sum keeps large times from
// overflowing int.
bool IsDue(const MapStageEntryController::EntryState& state, int timing, int gameTime) {
  return static_cast<int64_t>(state.startTime) + state.callTime + timing <= gameTime;
}

bool IsNoNeed(const oMapDeployData1& deploy) { return deploy.m_noNeedToDestroyFlag || deploy.m_appId == 0; }

// Every deploy made and every event reached and done: nothing of the copy is left to run or to
// hold the end, so the per-tick walks pass over it.
bool IsSpent(const MapStageEntryController::EntryState& state) {
  if (state.deployIndex < static_cast<int>(state.deployDataList.size())) return false;
  if (state.btlEvtIndex < static_cast<int>(state.eventDataList.size())) return false;
  // Being reached is not enough: an event left in Continue has already moved btlEvtIndex but is
  // not done, so the states are checked too.
  return std::all_of(state.battleEvents.begin(), state.battleEvents.end(),
                     [](const auto& e) { return e.state == MapStageEntryController::ActiveState::Done; });
}

}  // namespace

const std::vector<oMapDeployData1>& MapStageEntryController::DeployList::All() const {
  static const std::vector<oMapDeployData1> none;
  return m_deploys != nullptr ? *m_deploys : none;
}

// The callbacks write to locals by reference, which works because those locals live in the
// coroutine's frame across each co_yield. A missing table is only logged and the map is still
// built, without abilities. Missing entries end the routine with m_loaded false and Build not run,
// so earlier templates and open groups stay.
engine::Routine MapStageEntryController::LoadData(int mapStageId, int statusRevision, bool /*IsLoad*/) {
  m_loaded = false;
  mStatusRevision = statusRevision;
  std::shared_ptr<const cAbilityDataTable> table;
  if (engine::Ref<pav::database::DataBaseManager> manager = pav::database::DataBaseManager::Instance()) {
    co_yield manager->LoadAsync<cAbilityDataTable>(
        std::string(pav::database::DataBaseManager::FILE_NAME_BATTLE_EVENT),
        [&table](std::shared_ptr<const cAbilityDataTable> loaded) { table = std::move(loaded); });
  }
  if (table == nullptr) engine::Debug::LogError("map: the battle-event table is missing; no battle event runs");

  std::shared_ptr<const oMapEntryContainerData> container;
  co_yield MapAssetLoad::Load<oMapEntryContainerData>(
      mapStageId, MapManager::GetMapStagePackName(mapStageId), EntriesFileName,
      [&container](std::shared_ptr<const oMapEntryContainerData> loaded) { container = std::move(loaded); });
  if (container == nullptr) {
    engine::Debug::LogError("map: " + MapManager::GetMapStagePackName(mapStageId) + "/" +
                            MapAssetLoad::FileName(mapStageId, EntriesFileName) + " is missing; the map is not built");
    co_return;
  }
  Build(container.get(), std::move(table), statusRevision);
}

// Works in passes: templates, then the start event, then sorting, and only then opening groups,
// because AddOpenGroup copies a template as it stands and later changes to its lists would not
// reach the copy. A null container stops after the templates and open groups are cleared.
void MapStageEntryController::Build(const oMapEntryContainerData* container,
                                    std::shared_ptr<const cAbilityDataTable> battleEvents, int statusRevision) {
  mStatusRevision = statusRevision;
  mBattleEventDataBase = std::move(battleEvents);
  mEntryStateDataDictionary.clear();
  mOpenEntryStateList.clear();
  mFinishedOpenCount = 0;
  mEntryStateAbilityList.clear();
  mCallInSuccessionEntryIds.clear();
  mNowSuccessionIndex = 0;
  mEntryCallCount = 0;
  if (container == nullptr) return;
  // The stored events stay alive with a copy of the container the runtime events point into.
  auto stored = std::make_shared<const oMapEntryContainerData>(*container);

  const int bootCount = static_cast<int>(std::count_if(stored->m_entries.begin(), stored->m_entries.end(),
                                                       [](const oMapEntryData& e) { return e.m_autoBoot; }));
  BuildSuccession(*stored);

  mQuestData.reset();
  const QuestData quest = QuestDataBase::Instance()->GetDataFromId(GameSystem::Instance()->QuestID());
  if (quest.IsValid()) mQuestData = quest;
  mChallengeBuffs.Setup(mQuestData);
  mNowWaveNumber = 1;
  mStartWaveNumber = 1;

  int checkPointCount = 0;
  if (engine::Ref<TemporaryData> temporary = TemporaryData::Instance()) {
    checkPointCount = temporary->SetSkipBattleTargetCount;
    // The count is used up here, so the next Build does not start at a check point again.
    temporary->SetSkipBattleTargetCount = 0;
  }
  const bool checkPointStart =
      checkPointCount > 0 && mQuestData && mQuestData->IsExistCountupTarget() && mQuestData->IsEndless();

  const int omenBefore = ExtraDefine::GetDefineData(ExtraDefine::Int::Game_PlayerProp_OmenBeforeTime);
  const auto& attrTable = GameDataFactory::Instance()->AttrTable;
  for (const oMapEntryData& entry : stored->m_entries) {
    EntryState state;
    state.entryId = entry.m_entryId;
    state.isBoot = entry.m_autoBoot;
    state.startTime = entry.m_startTime;
    state.slaveMasterAppIndex = CreateElementEnemyData::InvalidSlaveMasterAppIndex;
    for (const oBattleEventData1& event : entry.m_event.m_events)
      state.eventDataList.emplace_back(std::shared_ptr<const oBattleEventData1>(stored, &event));
    std::vector<oMapDeployData1> deploys;
    deploys.reserve(entry.m_deploy.m_deployments.size());
    for (const oMapDeployData1& deploy : entry.m_deploy.m_deployments) {
      deploys.push_back(deploy);
      if (IsNoNeed(deploy)) ++state.noNeedDeployCount;
    }
    // Action stops at the first deploy that is not due, so the list must be in time order; the
    // stable sort keeps the stored order for equal timings.
    std::stable_sort(deploys.begin(), deploys.end(),
                     [](const oMapDeployData1& a, const oMapDeployData1& b) { return a.m_timing < b.m_timing; });
    state.deployDataList = DeployList(std::move(deploys));
    for (const oMapDeployData1& deploy : entry.m_deploy.m_deployments) {
      // An omen event comes omenBefore ahead of its deploy, but not before the group's start: with
      // omenBefore 60, a deploy at 100 gets its omen at 40 and one at 30 gets it at 0.
      if (deploy.m_omenType == 0 || attrTable == nullptr || attrTable->GetData(deploy.m_omenType) == nullptr) continue;
      std::vector<cParamData1> sets{cParamData1(std::vector<int>{deploy.m_routeId}),
                                    cParamData1(std::vector<int>{deploy.m_omenType})};
      state.eventDataList.emplace_back(OmenEventId, std::max(0, deploy.m_timing - omenBefore), true, false,
                                       std::vector<cAbilityParamData1>{cAbilityParamData1(std::move(sets))});
    }
    if (mEntryStateDataDictionary.contains(entry.m_entryId)) {
      engine::Debug::LogWarning("map: entry id " + std::to_string(entry.m_entryId) + " is listed twice; the first is kept");
      continue;
    }
    mEntryStateDataDictionary.emplace(entry.m_entryId, std::move(state));
  }

  // Exactly the last auto-boot entry gets the start event when no auto-boot entry has one.
  int seenBoot = 0;
  for (auto it = mEntryStateDataDictionary.begin(); it != mEntryStateDataDictionary.end(); ++it) {
    EntryState& state = it.value();
    if (!state.isBoot) continue;
    const bool hasStart = std::any_of(state.eventDataList.begin(), state.eventDataList.end(),
                                      [](const cBattleEventData1& e) { return e.EvtId() == StartEventId; });
    // Tested before the count, so a start event on the last auto-boot entry is still seen in time.
    // With three such entries and no start event, seenBoot reaches 3 on the third, which gets the
    // event at timing 0.
    if (hasStart) break;
    if (++seenBoot == bootCount) state.eventDataList.emplace_back(StartEventId, 0, true, true, std::nullopt);
  }

  for (auto it = mEntryStateDataDictionary.begin(); it != mEntryStateDataDictionary.end(); ++it) {
    EntryState& state = it.value();
    // Omen and start events were appended behind the stored ones, so sorting waits until both are
    // in. Action leaves its event loop at the first event not yet due, and an unsorted list would
    // hold back earlier ones.
    std::stable_sort(state.eventDataList.begin(), state.eventDataList.end(),
                     [](const cBattleEventData1& a, const cBattleEventData1& b) { return a.Timing() < b.Timing(); });
    for (const cBattleEventData1& event : state.eventDataList) {
      if (auto ability = CreateAbility(event)) mEntryStateAbilityList.push_back(std::move(ability));
    }
  }
  m_loaded = true;

  // When this returns true, neither the auto-boot groups nor the buffs of the first wave are
  // started below.
  if (checkPointStart && StartAtCheckPoint(checkPointCount)) return;
  for (const auto& [id, state] : mEntryStateDataDictionary) {
    if (state.isBoot) AddOpenGroup(id);
  }
  mChallengeBuffs.ActivateChallengeBuff(mNowWaveNumber);
}

// Lists the entries CallNextGroup opens in turn by following m_nextEntryId. An entry that no other
// points to is not listed. The contains test keeps each id once and ends loops: with 1 leading to
// 2, 2 to 3 and 3 back to 2, the list is 2, 3.
void MapStageEntryController::BuildSuccession(const oMapEntryContainerData& container) {
  const auto contains = [this](int id) {
    return std::any_of(mCallInSuccessionEntryIds.begin(), mCallInSuccessionEntryIds.end(),
                       [id](const SuccessionEntries& s) { return s.EntryId == id; });
  };
  const auto find = [&container](int id) -> const oMapEntryData* {
    for (const auto& entry : container.m_entries)
      if (entry.m_entryId == id) return &entry;
    engine::Debug::LogWarning("存在しないEntryIDが呼び出されました [ " + std::to_string(id) + " ]");
    return nullptr;
  };
  for (const oMapEntryData& entry : container.m_entries) {
    if (entry.m_nextEntryId < 1 || contains(entry.m_nextEntryId)) continue;
    const oMapEntryData* next = find(entry.m_nextEntryId);
    if (next == nullptr) continue;
    mCallInSuccessionEntryIds.push_back({next->m_entryId, next->m_callCount});
    while (next->m_nextEntryId > 0 && !contains(next->m_nextEntryId)) {
      next = find(next->m_nextEntryId);
      if (next == nullptr) break;
      mCallInSuccessionEntryIds.push_back({next->m_entryId, next->m_callCount});
    }
  }
}

// Makes a new ability on each call, so open copies of one group do not share talents. The result
// is null when the table or the row is missing.
std::shared_ptr<BattleEventAbility> MapStageEntryController::CreateAbility(const cBattleEventData1& event) const {
  const cAbilityData* row = GetLoadData(event.EvtId());
  if (row == nullptr) {
    engine::Debug::LogError("missing battleEventData : " + std::to_string(event.EvtId()));
    return nullptr;
  }
  return std::make_shared<BattleEventAbility>(*row, event.AbiPrms());
}

const cAbilityData* MapStageEntryController::GetLoadData(int index) const {
  return mBattleEventDataBase ? mBattleEventDataBase->GetData(index) : nullptr;
}

const MapStageEntryController::EntryState* MapStageEntryController::GetTemplate(int entryId) const {
  const auto it = mEntryStateDataDictionary.find(entryId);
  return it == mEntryStateDataDictionary.end() ? nullptr : &it->second;
}

// Starts a fresh run of a group, timed from this call. The push_back may move the whole open list,
// so callers must not use a reference into it afterwards. An unknown id is ignored and no callback
// runs.
void MapStageEntryController::AddOpenGroup(int group) {
  const auto it = mEntryStateDataDictionary.find(group);
  if (it == mEntryStateDataDictionary.end()) return;
  EntryState copy = it->second;
  copy.battleEvents.clear();
  copy.callTime = GameSystem::Instance()->GameTime();
  // Null abilities are kept, since Action pairs battleEvents[i] with eventDataList[i].
  for (const cBattleEventData1& event : copy.eventDataList)
    copy.battleEvents.push_back({ActiveState::Still, CreateAbility(event)});
  mOpenEntryStateList.push_back(std::move(copy));
  // A callback may open further groups: walk a copy.
  const auto callbacks = mUpdateGroupFunctionList;
  for (const auto& callback : callbacks) callback();
}

// Set on the template, not on open copies. Action reads it from there at each deploy, so groups
// already open use the new value for enemies still to come.
void MapStageEntryController::SetGroupSlaveMasterAppIndex(int group, int appIndex) {
  auto it = mEntryStateDataDictionary.find(group);
  if (it != mEntryStateDataDictionary.end()) it.value().slaveMasterAppIndex = appIndex;
}

void MapStageEntryController::AddUpdateGroupFunction(std::function<void()> func) {
  if (func) mUpdateGroupFunctionList.push_back(std::move(func));
}

// With entry 2 at call count 2 and entry 3 at 1, successive calls open 2, 2, 3; the next call
// starts over at 2 in an endless quest and returns false otherwise. A call count below 1 is
// treated as 1.
bool MapStageEntryController::CallNextGroup() {
  if (!mQuestData || mCallInSuccessionEntryIds.empty()) return false;
  if (mNowSuccessionIndex >= static_cast<int>(mCallInSuccessionEntryIds.size())) {
    if (!mQuestData->IsEndless()) return false;
    mNowSuccessionIndex = 0;
  }
  const SuccessionEntries entry = mCallInSuccessionEntryIds[static_cast<std::size_t>(mNowSuccessionIndex)];
  const int index = mNowSuccessionIndex;
  AddOpenGroup(entry.EntryId);
  ++mEntryCallCount;
  if (mEntryCallCount >= std::max(1, entry.CallCount)) {
    mEntryCallCount = 0;
    ++mNowSuccessionIndex;
  }
  // Raised after the group is opened, so AddOpenGroup's callbacks still see the old wave number
  // while the buffs get the new one.
  ++mNowWaveNumber;
  engine::Debug::Log(engine::text::Format("Wave[{0}] : Entry : [{1}]", mNowWaveNumber, index));
  mChallengeBuffs.ActivateChallengeBuff(mNowWaveNumber);
  return true;
}

// One pass uses a single game time. Groups opened during it are appended and reached by the same
// loop, so their due deploys and events run in this pass too.
void MapStageEntryController::Action(MapManager& mapManager) {
  if (IsAllEventFinished(false, false)) return;
  const int gameTime = GameSystem::Instance()->GameTime();
  // Entering an enemy or an event may open groups: walk by index against the live list.
  for (std::size_t c = mFinishedOpenCount; c < mOpenEntryStateList.size(); ++c) {
    if (mOpenEntryStateList[c].finished) continue;
    while (true) {
      EntryState& state = mOpenEntryStateList[c];
      if (state.deployIndex >= static_cast<int>(state.deployDataList.size())) break;
      const int timing = state.deployDataList[static_cast<std::size_t>(state.deployIndex)].m_timing;
      if (!IsDue(state, timing, gameTime)) break;
      // The list is never changed; this handle keeps it while entering opens groups.
      const DeployList deploys = state.deployDataList;
      const oMapDeployData1& deploy = deploys[static_cast<std::size_t>(state.deployIndex)];
      if (deploy.m_params.size() >= 2 && deploy.m_params[0] == 1 && ParamExec)
        ParamExec(CharacterType::ParamActionTiming::Create, deploy.m_params);
      const EntryState* templ = GetTemplate(state.entryId);
      const int master = templ != nullptr ? templ->slaveMasterAppIndex : CreateElementEnemyData::InvalidSlaveMasterAppIndex;
      // The index moves before entering, so a deploy that enters nothing is not tried again.
      ++mOpenEntryStateList[c].deployIndex;
      EnterEnemy(mapManager, deploy, master);
    }

    mBattleEventTalentExecutor.Clear();
    for (std::size_t i = 0; i < mOpenEntryStateList[c].eventDataList.size(); ++i) {
      EntryState& state = mOpenEntryStateList[c];
      const cBattleEventData1& event = state.eventDataList[i];
      EntryState::BattleEvent& run = state.battleEvents[i];
      if (event.isRequiredStart() && mNowWaveNumber != mStartWaveNumber) run.state = ActiveState::Done;
      if (!IsDue(state, event.Timing(), gameTime)) break;
      if (run.state == ActiveState::Done) continue;
      // Only the first attempt counts; an event tried again from Continue does not move the index
      // twice.
      if (run.state == ActiveState::Still) ++state.btlEvtIndex;
      const std::shared_ptr<BattleEventAbility> ability = run.ability;
      // Read before the talents run, because event and run point into the open list, which may
      // move.
      const bool justFlag = event.isJust();
      const bool registered = ability != nullptr && ability->RegistExeTalentData(mBattleEventTalentExecutor);
      // The talents may have opened groups: the list may have moved.
      EntryState::BattleEvent& after = mOpenEntryStateList[c].battleEvents[i];
      // A just event gets a single attempt, whether or not a talent was taken up. Others stay in
      // Continue until one is.
      after.state = registered || justFlag ? ActiveState::Done : ActiveState::Continue;
    }
    if (IsSpent(mOpenEntryStateList[c])) mOpenEntryStateList[c].finished = true;
  }
  // Passes over leading finished groups only: with finished, finished, open, finished the count
  // becomes 2, and the last one is skipped by its flag.
  while (mFinishedOpenCount < mOpenEntryStateList.size() && mOpenEntryStateList[mFinishedOpenCount].finished)
    ++mFinishedOpenCount;
}

// App id 0 or an unknown route ends this silently, while missing enemy data is logged.
// ApplyStatusAbility has to run before the record is made, because the record takes the data by
// move.
void MapStageEntryController::EnterEnemy(MapManager& mapManager, const oMapDeployData1& deploy, int slaveMasterAppIndex) {
  if (deploy.m_appId == 0) return;
  const cMapRouteData* route = mapManager.GetEnemyRoute(deploy.m_routeId);
  if (route == nullptr) return;
  std::shared_ptr<EnemyData> data = GameDataBuilders::CreateEnemyData(deploy.m_appId, mStatusRevision);
  if (data == nullptr) {
    engine::Debug::LogError("map: enemy " + std::to_string(deploy.m_appId) + " has no data; deploy " +
                            std::to_string(deploy.m_deployId) + " enters nothing");
    return;
  }
  mapManager.ApplyStatusAbility(*data);
  // Matched by deploy id, not enemy id, so other deploys of the same enemy do not carry the
  // effect.
  std::string dropId = deploy.m_deployId == mItemDropEnemyId ? mItemDropEffectName : std::string();
  // Dropped with the enemy (the record of its leaving is made anew).
  auto record = engine::MakeSpareShared<CreateElementEnemyData>(
      std::move(data), route->Points(), deploy.m_randomFlag, deploy.m_entryId, deploy.m_deployId, deploy.m_bossFlag, 0, 0.f,
      0, deploy.m_noNeedToDestroyFlag, std::move(dropId), deploy.m_appAnimFlag, deploy.m_appInvincibleFlag,
      slaveMasterAppIndex, deploy.m_params);
  engine::Ref<Enemy> enemy = EnemyManager::Instance()->AddBattleObject(record);
  if (enemy == nullptr) return;
  enemy->ParamExcec = ParamExec;
  enemy->IsCountUpTarget = mQuestData && mQuestData->IsCountupTargetID(deploy.m_appId);
  enemy->IsBattleEnd = deploy.m_battleEnd;
  enemy->IsAwakeBuffEffect = false;
  mChallengeBuffs.OnEnemyEntered(*enemy);
}

// Asks the events first, then the deploys. With isCheckBattleEnd, unfinished events are passed
// over if their ability has skipend; one without an ability still holds. With isCheckNoNeedFlag,
// remaining deploys hold only through a needed one whose time has not come: at 250, with an
// unneeded deploy at 200 and a needed one at 300 left, the group holds.
bool MapStageEntryController::HoldsEnd(const EntryState& state, bool isCheckNoNeedFlag, bool isCheckBattleEnd,
                                       int gameTime) {
  if (state.finished) return false;
  if (state.btlEvtIndex < static_cast<int>(state.eventDataList.size())) {
    if (!isCheckBattleEnd) return true;
    for (const auto& event : state.battleEvents) {
      if (event.state != ActiveState::Done && !(event.ability && event.ability->IsSkipEnd())) return true;
    }
  }
  if (state.deployIndex >= static_cast<int>(state.deployDataList.size())) return false;
  if (!isCheckNoNeedFlag || state.noNeedDeployCount < 1) return true;
  for (std::size_t i = static_cast<std::size_t>(state.deployIndex); i < state.deployDataList.size(); ++i) {
    const oMapDeployData1& deploy = state.deployDataList[i];
    if (!IsNoNeed(deploy) && !IsDue(state, deploy.m_timing, gameTime)) return true;
  }
  return false;
}

// True for an empty list as well, so Action does nothing until a group is open.
bool MapStageEntryController::IsAllEventFinished(bool isCheckNoNeedFlag, bool isCheckBattleEnd) const {
  const int gameTime = GameSystem::Instance()->GameTime();
  const auto open = mOpenEntryStateList.begin() + static_cast<std::ptrdiff_t>(mFinishedOpenCount);
  return std::none_of(open, mOpenEntryStateList.end(), [&](const EntryState& state) {
    return HoldsEnd(state, isCheckNoNeedFlag, isCheckBattleEnd, gameTime);
  });
}

// The old choice is cleared first, so a draw without candidates leaves 0. GameRandom is used only
// when there is a candidate; an additional draw would shift the numbers later calls get.
bool MapStageEntryController::LotteryItemDropEnemy() {
  mItemDropEnemyId = 0;
  const EntryState* front = GetTemplate(FrontEntryId);
  if (front == nullptr) return false;
  std::vector<const oMapDeployData1*> candidates;
  for (const auto& deploy : front->deployDataList)
    if (!deploy.m_dropItem.empty()) candidates.push_back(&deploy);
  if (candidates.empty()) return false;
  const int index = GameRandom::Range(0, static_cast<int>(candidates.size()));
  mItemDropEnemyId = candidates[static_cast<std::size_t>(index)]->m_deployId;
  return true;
}

// A refused name leaves the earlier one in place. Characters are taken as unsigned char because
// std::isalnum is undefined for other negative values.
void MapStageEntryController::SetItemDropEffectName(const std::string& effectName) {
  // The name becomes an effect path: only [A-Za-z0-9_].
  const bool safe =
      std::all_of(effectName.begin(), effectName.end(), [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; });
  if (!safe) {
    engine::Debug::LogError("map: the drop effect name \"" + effectName + "\" is refused");
    return;
  }
  mItemDropEffectName = effectName;
}

// Covers the groups opened so far, finished ones included: an entry with 10 deploys, 3 of them
// unneeded, adds 7 each time it is opened.
int MapStageEntryController::GetAppEnemyTotal() const {
  int total = 0;
  for (const auto& state : mOpenEntryStateList)
    total += static_cast<int>(state.deployDataList.size()) - state.noNeedDeployCount;
  return total;
}

// Reads the templates, so enemies of groups not yet opened are listed too. An app id appears once,
// in the order of first acceptance, and an empty predicate accepts all.
std::vector<int> MapStageEntryController::GetAppEnemyIndexes(const DeployPredicate& predicate) const {
  std::vector<int> out;
  for (const auto& [id, state] : mEntryStateDataDictionary) {
    for (const auto& deploy : state.deployDataList) {
      if (deploy.m_appId == 0 || (predicate && !predicate(deploy))) continue;
      if (std::find(out.begin(), out.end(), deploy.m_appId) == out.end()) out.push_back(deploy.m_appId);
    }
  }
  return out;
}

// Counts per auto-boot entry, not over the map: deploys of 5, 7, 5 in one entry give 5 twice and 7
// once, and a 5 in the next entry starts a record of its own.
std::vector<MapCreateElement::MapInformationData> MapStageEntryController::GetEnemyInformation() const {
  std::vector<MapCreateElement::MapInformationData> out;
  for (const auto& [id, state] : mEntryStateDataDictionary) {
    if (!state.isBoot) continue;
    const std::size_t first = out.size();
    for (const auto& deploy : state.deployDataList) {
      if (deploy.m_appId == 0) continue;
      auto it = std::find_if(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                             [&](const auto& info) { return info.enemyIndex == deploy.m_appId; });
      if (it != out.end()) {
        ++it->appCount;
        continue;
      }
      MapCreateElement::MapInformationData info;
      info.enemyIndex = deploy.m_appId;
      info.appCount = 1;
      // Comes from the enemy's earliest deploy in the entry; later ones only raise appCount.
      info.warningFlag = deploy.m_bossFlag;
      out.push_back(info);
    }
  }
  // Stable, so records of equal priority keep entry order and, within an entry, deploy order.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.priority > b.priority; });
  return out;
}
