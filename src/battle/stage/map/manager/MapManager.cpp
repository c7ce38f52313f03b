/*
 * Loads a quest's map, builds its scene objects and drives its timed events during the battle.
 * LoadData reads the stage record first, because it names the layout, then the layout and the
 * enemy entries; m_loaded becomes true only when all three succeeded, and CreateObjectData builds
 * nothing without it. In battle, EarlyAction starts and ends quest events by game time and
 * LateAction passes the step to the entry controller. Talent executors started on the way are held
 * until Destroy clears them. Queries made without a quest or controller return fixed defaults.
 */
#include "battle/stage/map/manager/MapManager.h"

#include <algorithm>
#include <cmath>

#include "account/battle/EnemyData.h"
#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "battle/core/cost/SortieCostManager.h"
#include "battle/core/system/BattleSceneRoot.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/map/layout/MapLayoutController.h"
#include "battle/stage/map/loading/MapData.h"
#include "battle/stage/points/SummonPoint.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/stage/waves/MapStageEntryController.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/talents/lifecycle/TalentData.h"
#include "battle/talents/party/PlayerPartyBuff.h"
#include "battle/units/players/PlayerManager.h"
#include "engine/core/Debug.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/text/Format.h"
#include "foundation/core/Global.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/battle/cBattleMemberDataTable.h"
#include "masterdata/battle/cBattleNPCDataTable.h"

using TalentDefine::TriggerTiming;

MapManager::MapManager() = default;
MapManager::~MapManager() = default;

engine::Routine MapManager::LoadData(std::optional<QuestData> questData) {
  co_yield BeforeLoadData(std::move(questData));
  co_yield AfterLoadData();
}

engine::Routine MapManager::BeforeLoadData(std::optional<QuestData> questData) {
  // Cleared before anything can return, so a load that stops early never leaves an earlier success
  // standing.
  m_loaded = false;
  m_questData = std::move(questData);
  // An invalid quest is treated as none, so the rest of the class only has to test whether
  // m_questData is set.
  if (m_questData && !m_questData->IsValid()) m_questData.reset();
  if (!m_questData) co_return;
  const int mapId = m_questData->MapId();
  m_mapData = std::make_shared<MapData>();
  co_yield m_mapData->LoadData(mapId);
  // The loader hands over null for a missing file. Without this record the stage and layout ids
  // would both read as 0.
  if (!m_mapData->IsLoaded()) {
    engine::Debug::LogError("map: " + GetMapStagePackName(mapId) + "/" +
                            MapAssetLoad::FileName(mapId, MapData::StageDataFileName) + " is missing; the map is not built");
    co_return;
  }
  m_mapLayoutController = std::make_shared<MapLayoutController>();
  co_yield m_mapLayoutController->LoadData(m_mapData->stageId(), m_mapData->layoutId());
  // Leaves m_loaded false and the entry controller uncreated by this load.
  if (!m_mapLayoutController->IsLoaded()) co_return;
  m_mapStageEntryController = std::make_shared<MapStageEntryController>();
  // Passes on a callback that SetParamExec stored before this controller existed; it is in place
  // before the entries load.
  m_mapStageEntryController->ParamExec = m_paramExec;
  // Entries are looked up by map id, while the layout above takes the stage id from the record.
  // The two can differ: map 7 may name stage 5.
  co_yield m_mapStageEntryController->LoadData(mapId, m_questData->EnemyRevision(), true);
  m_loaded = m_mapStageEntryController->IsLoaded();
}

engine::Routine MapManager::AfterLoadData() { co_return; }

// Works before and after loading: the stored copy serves a controller made later, the assignment
// one that already exists.
void MapManager::SetParamExec(ParamExecCallback callback) {
  m_paramExec = std::move(callback);
  if (m_mapStageEntryController) m_mapStageEntryController->ParamExec = m_paramExec;
}

// Turns the quest's event rows into two lists sorted by time, one of starts and one of ends. A row
// with start 300 and duration 600 starts at 300 and ends at 900. Old lists and indexes are reset
// first, so building the map again replays the events from the beginning.
void MapManager::CreateQuestEntryEvents() {
  m_startEventIndex = 0;
  m_endEventIndex = 0;
  m_startEvent.clear();
  m_endEvent.clear();
  m_questEntryDamageFieldIdList.clear();
  m_trainingStatusAbility.reset();
  if (!m_questData) return;

  QuestData::TrainingList rows;
  const auto& entry = m_questData->EntryList();
  const auto& training = m_questData->TrainingEventEntryList();
  // A training event plays the normal rows followed by the training rows. If both lists exist but
  // the quest is no training event, the training rows are ignored; they stand alone only when
  // there is no normal list.
  if (m_questData->IsTrainingEvent() && entry && training) {
    rows = *entry;
    rows.insert(rows.end(), training->begin(), training->end());
  } else if (!entry && training) {
    rows = *training;
  } else if (entry) {
    rows = *entry;
  } else {
    return;
  }

  // Status talents from all rows are gathered here and get no time: they change unit data through
  // ApplyTrainingStatusAbility instead of being started by an event.
  std::vector<cAbilityTalent> statusTalents;
  for (const auto& row : rows) {
    if (row == nullptr) continue;
    Talent::TalentList talents;
    for (const cAbilityTalent& talentRow : row->talentList) {
      if (talentRow.timing == static_cast<int>(TriggerTiming::Status)) {
        statusTalents.push_back(talentRow);
        continue;
      }
      cAbilityTalent manual = talentRow;
      const auto mapTiming = static_cast<int>(BuffParamData::BuffTiming::Map);
      // A temporary Talent is built just to ask IsGiven. If the answer is no, the copied row is
      // switched to Manual before the real talent is made from it.
      if (!std::make_shared<Talent>(talentRow, mapTiming)->IsGiven())
        manual.timing = static_cast<int>(TriggerTiming::Manual);
      auto talent = std::make_shared<Talent>(manual, mapTiming);
      if (talent->GetTalentData() != nullptr) {
        const int field = talent->GetTalentData()->ExtraDamageFieldIndex();
        // Only indexes above 0 are collected. The same field named by two talents is listed twice.
        if (field > 0) m_questEntryDamageFieldIdList.push_back(field);
      }
      talents.push_back(std::move(talent));
    }
    Talent::SetSameTalents(talents);
    // Start and end events hold the same Talent objects, so the end deactivates exactly what the
    // start registered.
    m_startEvent.push_back({row->start, talents});
    // A duration of 0 or less adds no end event. A negative start counts as 0 here: start -10 with
    // duration 60 ends at 60.
    if (row->duration > 0) m_endEvent.push_back({row->duration + std::max(row->start, 0), talents});
  }
  // Without status talents the pointer stays null, and the Apply functions then leave the unit
  // data alone.
  if (!statusTalents.empty()) {
    cAbilityData ability;
    ability.talentList = std::move(statusTalents);
    m_trainingStatusAbility = std::make_shared<Ability>(ability);
  }
  const auto byTime = [](const QuestEntryEvent& a, const QuestEntryEvent& b) { return a.time < b.time; };
  // The action loops stop at the first event that is not yet due, so the lists must be in time
  // order. The stable sort keeps rows with equal times in their authored order.
  std::stable_sort(m_startEvent.begin(), m_startEvent.end(), byTime);
  std::stable_sort(m_endEvent.begin(), m_endEvent.end(), byTime);
}

// Builds the map's objects under one parent and hands it to the callback at the end. The load must
// have succeeded; otherwise an error is logged and the callback is not called.
engine::Routine MapManager::CreateObjectData(SummonPointManager* manager,
                                             std::function<void(engine::Ref<engine::GameObject>)> callback,
                                             SummonPointCallback summonPointCallback, bool simpleDraw,
                                             std::shared_ptr<MapTemplateCache> cache) {
  if (!m_loaded || !m_mapLayoutController) {
    engine::Debug::LogError("map: the map is not loaded; nothing is built");
    co_return;
  }
  const std::shared_ptr<GameSystem>& system = GameSystem::Instance();
  if (m_questData) {
    system->SetSortieCount(m_questData->SortieCount());
    SortieCostManager::Instance()->SetPoint(m_questData->SortieCost());
    system->SetMaxCoreLife(m_questData->CoreLife());
  }
  CreateQuestEntryEvents();
  // Null when the view offers no omen marks; Destroy checks for that.
  m_omenDataManager = m_view.makeOmenMarks ? m_view.makeOmenMarks() : nullptr;

  m_mapCreateObject = engine::GameObject::Create(MapObjectParentName);
  InitScrollCamera(m_mapCreateObject->transform());
  if (engine::Transform* root = BattleSceneRoot::Get()) m_mapCreateObject->transform()->SetParent(root, false);
  // The parent stays inactive while the layout is built across yields and is switched on once
  // scale and zoom are settled, so no half-built map is shown.
  m_mapCreateObject->SetActive(false);

  co_yield m_mapLayoutController->CreateObjectData(m_mapCreateObject->transform(), manager, std::move(summonPointCallback),
                                                   simpleDraw, std::move(cache));

  if (MapCreateElement::IsEnableZoom(GetMapSizeType())) {
    const engine::Vector2 size = GetMapSize();
    if (simpleDraw) {
      // A simple drawing is squeezed to the canvas, each axis by its own factor: a 2000 x 1000 map
      // is scaled by 0.64 and 0.72, so its proportions change.
      m_mapCreateObject->transform()->SetLocalScale({static_cast<float>(MapLayoutController::CanvasWidth) / size.x,
                                                     static_cast<float>(MapLayoutController::CanvasHeight) / size.y, 1.f});
    } else if (m_view.onBattleZoom) {
      // The optional is set here, because GetBattleZoom makes the same IsEnableZoom test as the
      // branch around this call.
      m_view.onBattleZoom(*GetBattleZoom());
    }
  }
  m_mapCreateObject->SetActive(true);
  if (callback) callback(m_mapCreateObject);
}

// Reads the map size, so the layout has to be loaded before this runs.
void MapManager::InitScrollCamera(engine::Transform* baseTransform) {
  // The background collider covers the whole map: a click on empty ground reaches it.
  m_backGroundColl = engine::GameObject::Create(BackGroundColliderName, baseTransform);
  m_backGroundColl->AddComponent<engine::BoxCollider2D>();
  const engine::Vector2 size = GetMapSize();
  // Map units become world units at 100 to 1: 1280 x 720 gives a scale of 12.8 x 7.2.
  m_backGroundColl->transform()->SetLocalScale({size.x / 100.f, size.y / 100.f, 0.f});
  // The negative order puts it behind sprites of order 0 and above.
  m_backGroundColl->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(-10);
  if (m_view.onBackGround) m_view.onBackGround(*m_backGroundColl);
  if (m_view.onLayout) m_view.onLayout(GetViewLayout());
}

MapViewLayout MapManager::GetViewLayout() const {
  MapViewLayout layout;
  layout.zoomEnabled = MapCreateElement::IsEnableZoom(GetMapSizeType());
  layout.size = GetMapSize();
  layout.lockScrollRange = GetLockMapScrollRange();
  layout.startViewPoint = GetStartViewPoint();
  layout.zoomExpansionLimitRate = GetZoomExpansionLimitRate();
  return layout;
}

// No value means that the quest names no member group or the group was not found. An empty list
// means that the group exists but yielded no unit.
std::optional<std::vector<std::shared_ptr<PlayerData>>> MapManager::CreateBattleMemberPlayerDataList() const {
  if (!m_questData || m_questData->BattleMemberId() == 0) return std::nullopt;
  const auto db = pav::database::DataBaseManager::Instance();
  const auto table =
      db != nullptr ? db->LoadFromCache<cBattleMemberDataTable>(pav::database::DataBaseManager::FILE_NAME_BATTLE_MEMBER_DATA)
                    : nullptr;
  const cBattleMemberGroupData* group = table != nullptr ? table->GetGroupData(m_questData->BattleMemberId()) : nullptr;
  if (group == nullptr) return std::nullopt;
  std::vector<std::shared_ptr<PlayerData>> list;
  for (const cBattleMemberData& member : group->dataList) {
    // Token rows build TokenData. The cast to the base pointer lets both kinds share one list, and
    // a row whose builder returns null is left out.
    std::shared_ptr<PlayerData> data = member.IsToken
                                           ? std::static_pointer_cast<PlayerData>(GameDataBuilders::CreateTokenData(member))
                                           : GameDataBuilders::CreatePlayerData(member);
    if (data != nullptr) list.push_back(std::move(data));
  }
  return list;
}

namespace {

// Gives null alike for no quest, an id below 1, a missing database or table, and an unknown group.
// A caller that must tell these apart has to test the id itself, as CreateNPC does.
const cBattleNPCGroupData* FindNpcGroup(const std::optional<QuestData>& quest) {
  if (!quest || quest->BattleNPCId() < 1) return nullptr;
  const auto db = pav::database::DataBaseManager::Instance();
  const auto table = db != nullptr
                         ? db->LoadFromCache<cBattleNPCDataTable>(pav::database::DataBaseManager::FILE_NAME_BATTLE_NPC_DATA)
                         : nullptr;
  return table != nullptr ? table->GetGroupData(quest->BattleNPCId()) : nullptr;
}

}  // namespace

// As with the battle members, no value means no group, and an empty list means that no row could
// be built.
std::optional<std::vector<std::shared_ptr<PlayerData>>> MapManager::CreateNPCPlayerDataList() const {
  const cBattleNPCGroupData* group = FindNpcGroup(m_questData);
  if (group == nullptr) return std::nullopt;
  std::vector<std::shared_ptr<PlayerData>> list;
  for (const cBattleNPCData& npc : group->dataList)
    if (std::shared_ptr<PlayerData> data = GameDataBuilders::CreatePlayerData(npc)) list.push_back(std::move(data));
  return list;
}

// Prepares the single mark that CreateNPC passes to its callback, so it has to finish before
// CreateNPC for marks to appear. It does nothing for a quest without NPCs or when a mark already
// exists.
engine::Routine MapManager::LoadNPCResource() {
  if (FindNpcGroup(m_questData) == nullptr || mShowNPCEffect != nullptr) co_return;
  const std::shared_ptr<SummonPointManager>& points = GameSystem::Instance()->SummonPointManager();
  if (points == nullptr) {
    engine::Debug::LogError("map: no deploy-point manager for the NPC mark");
    co_return;
  }
  engine::Ref<BattleArt> mark;
  // The callback writes to a local by reference. This holds because the routine is suspended here,
  // with the local alive, until the inner routine is done.
  co_yield points->CreateEffectObject(SummonPointManager::eEffectCategory::ShowPoint,
                                      [&mark](engine::Ref<BattleArt> made) { mark = std::move(made); });
  mShowNPCEffect = mark;
  // Hidden, as it only serves as the source; CreateNPC activates the marks it gets back from the
  // callback.
  if (mShowNPCEffect != nullptr) mShowNPCEffect->gameObject()->SetActive(false);
}

// Places the quest's NPC units on their deploy points, so those points must exist already. A row
// that cannot be placed is skipped and the others go on. Without a callback or a prepared mark the
// units still appear, only unmarked.
void MapManager::CreateNPC(const NpcEffectCallback& callback) {
  if (!m_questData || m_questData->BattleNPCId() < 1) return;
  const cBattleNPCGroupData* group = FindNpcGroup(m_questData);
  // A quest without an NPC id returned silently above; an id that leads to no group is a data
  // error and is logged.
  if (group == nullptr) {
    engine::Debug::LogError(engine::text::Format("battle npc not found. id:{0}", m_questData->BattleNPCId()));
    return;
  }
  const std::shared_ptr<SummonPointManager>& points = GameSystem::Instance()->SummonPointManager();
  for (const cBattleNPCData& npc : group->dataList) {
    std::shared_ptr<SummonPoint> point = points != nullptr ? points->GetPoint(npc.summonPointId) : nullptr;
    // A missing manager, an unknown point and an occupied point end in the same message. Two rows
    // naming one point therefore report the second, once the first unit counts as summoned there.
    if (point == nullptr || point->IsSummoned()) {
      engine::Debug::LogError(engine::text::Format("battle npc summon point not found. id:{0}", npc.summonPointId));
      continue;
    }
    std::shared_ptr<PlayerData> data = GameDataBuilders::CreatePlayerData(npc);
    // Unlike a missing point, a refusal by the point itself is skipped without a log.
    if (data == nullptr || !point->CanSummon(*data)) continue;
    const engine::Ref<Player> unit =
        PlayerManager::Instance()->AddBattleObject(std::make_shared<CreateElementPlayerData>(data, point));
    if (unit == nullptr) continue;
    unit->DeadCoreDamage = npc.deadCoreDamage;
    unit->SetEvacuateBan(true);
    unit->IsNPC = true;
    if (npc.moveBan) unit->SetMoveBan(true);
    if (npc.lookAtLeft) unit->SetLookAtRight(false, true);
    // The unit is already placed and set up by now; from here on, continue only drops its mark.
    if (!callback || mShowNPCEffect == nullptr) continue;
    engine::Ref<BattleArt> mark = callback(mShowNPCEffect);
    if (mark == nullptr) continue;
    engine::GameObject* markObject = mark->gameObject();
    markObject->SetActive(true);
    // The mark stands at the point, drawn at the depth that the layer table gives -100 (none).
    const engine::Vector3 at = point->GetPosition();
    const engine::Vector3 local = markObject->transform()->localPosition();
    // The point's position is added to the mark's own offset: offset (0, 0.5) at point (3, -1)
    // gives (3, -0.5). The mark's own depth is replaced by 0.
    markObject->transform()->SetLocalPosition({local.x + at.x, local.y + at.y, 0.f});
  }
}

// Gives the factor at which a zoomable map just fills the canvas, or no value for other size
// classes. For 2000 x 1000 the ratios are 0.64 and 0.72. The larger gives 1440 x 720 and covers
// the canvas, while the smaller would give 1280 x 640 and leave a gap.
std::optional<float> MapManager::GetBattleZoom() const {
  if (!MapCreateElement::IsEnableZoom(GetMapSizeType())) return std::nullopt;
  const engine::Vector2 size = GetMapSize();
  return std::max(static_cast<float>(MapLayoutController::CanvasWidth) / size.x,
                  static_cast<float>(MapLayoutController::CanvasHeight) / size.y);
}

// The limit is enforced by a passive talent that takes the frame count as its parameter. A limit
// below 1 means none. The executor joins m_executors, so Destroy clears it with the others.
void MapManager::SetTimeLimit() {
  if (!m_questData || m_questData->LoseTimeLimitFrame() < 1) return;
  auto talent = Talent::Create(SetTimeLimitLoseType, TriggerTiming::Passive, {m_questData->LoseTimeLimitFrame()});
  if (talent == nullptr) return;
  auto executor = std::make_shared<TalentExecutor>();
  talent->RegistExeTalentData(*executor, TriggerTiming::Passive, nullptr, nullptr, nullptr);
  m_executors.push_back(std::move(executor));
}

// Starts run before ends, so an event whose start and end both fall due in one step is registered
// first and then deactivated. The other order would deactivate it too early and leave it running.
void MapManager::EarlyAction() {
  ActionStartEntryEvent();
  ActionEndEntryEvent();
}

void MapManager::LateAction() {
  if (m_mapStageEntryController) m_mapStageEntryController->Action(*this);
}

void MapManager::ActionStartEntryEvent() {
  const int now = GameSystem::Instance()->GameTime();
  // Catches up on every event due by now, not just one, so a jump in game time skips none. The
  // index only moves forward, which makes each event start once.
  while (m_startEventIndex < static_cast<int>(m_startEvent.size()) &&
         m_startEvent[static_cast<std::size_t>(m_startEventIndex)].time <= now) {
    const QuestEntryEvent& event = m_startEvent[static_cast<std::size_t>(m_startEventIndex++)];
    // Each event gets an executor of its own, kept in m_executors after the event has ended.
    auto executor = std::make_shared<TalentExecutor>();
    for (const auto& talent : event.talents)
      talent->RegistExeTalentData(*executor, TriggerTiming::Passive, nullptr, nullptr, nullptr);
    m_executors.push_back(std::move(executor));
  }
}

void MapManager::ActionEndEntryEvent() {
  const int now = GameSystem::Instance()->GameTime();
  while (m_endEventIndex < static_cast<int>(m_endEvent.size()) &&
         m_endEvent[static_cast<std::size_t>(m_endEventIndex)].time <= now) {
    const QuestEntryEvent& event = m_endEvent[static_cast<std::size_t>(m_endEventIndex++)];
    // Only the talents are switched off here; their executor stays until Destroy.
    for (const auto& talent : event.talents) talent->Deactivate();
  }
}

// This and the following calls pass through to the entry controller. Before it exists, commands do
// nothing and queries give false, 0 or an empty list.
bool MapManager::CallNextGroup() { return m_mapStageEntryController && m_mapStageEntryController->CallNextGroup(); }

void MapManager::AddOpenGroup(int group) {
  if (m_mapStageEntryController) m_mapStageEntryController->AddOpenGroup(group);
}

void MapManager::AddUpdateGroupFunction(std::function<void()> func) {
  if (m_mapStageEntryController) m_mapStageEntryController->AddUpdateGroupFunction(std::move(func));
}

bool MapManager::LotteryItemDropEnemy() {
  return m_mapStageEntryController && m_mapStageEntryController->LotteryItemDropEnemy();
}

void MapManager::SetItemDropEffectName(const std::string& effectName) {
  if (m_mapStageEntryController) m_mapStageEntryController->SetItemDropEffectName(effectName);
}

void MapManager::SetGroupSlaveMasterAppIndex(int group, int appIndex) {
  if (m_mapStageEntryController) m_mapStageEntryController->SetGroupSlaveMasterAppIndex(group, appIndex);
}

std::vector<std::shared_ptr<BattleEventAbility>> MapManager::GetEntryStateAbilityList() const {
  return m_mapStageEntryController ? m_mapStageEntryController->EntryStateAbilityList()
                                   : std::vector<std::shared_ptr<BattleEventAbility>>{};
}

int MapManager::GetTotalEnemyCount() const {
  return m_mapStageEntryController ? m_mapStageEntryController->GetAppEnemyTotal() : 0;
}

std::vector<int> MapManager::GetAppEnemyIndexes() const {
  return m_mapStageEntryController ? m_mapStageEntryController->GetAppEnemyIndexes() : std::vector<int>{};
}

std::vector<MapCreateElement::MapInformationData> MapManager::GetEnemyInformation() const {
  return m_mapStageEntryController ? m_mapStageEntryController->GetEnemyInformation()
                                   : std::vector<MapCreateElement::MapInformationData>{};
}

// Without an entry controller the answer is true, since there are no entries to wait for.
bool MapManager::IsAllEventFinished(bool isCheckNoNeedFlag, bool isCheckBattleEnd) const {
  return !m_mapStageEntryController || m_mapStageEntryController->IsAllEventFinished(isCheckNoNeedFlag, isCheckBattleEnd);
}

std::vector<std::string> MapManager::GetActivateBuffInfos() const {
  return m_mapStageEntryController ? m_mapStageEntryController->GetBuffInfos() : std::vector<std::string>{};
}

// Null without a layout, so callers must check before using the route.
const cMapRouteData* MapManager::GetEnemyRoute(int id) const {
  return m_mapLayoutController ? m_mapLayoutController->GetEnemyRoute(id) : nullptr;
}

void MapManager::SetEnablePlacementObject(int depId, bool enable) {
  if (m_mapLayoutController) m_mapLayoutController->SetEnablePlacementObject(depId, enable);
}

void MapManager::ApplyTrainingStatusAbility(PlayerData& playerData) const {
  if (m_trainingStatusAbility) PlayerPartyBuff::ApplyStatusBuff(playerData, *m_trainingStatusAbility);
}

void MapManager::ApplyTrainingStatusAbility(EnemyData& enemyData) const {
  if (m_trainingStatusAbility) PlayerPartyBuff::ApplyStatusBuff(enemyData, *m_trainingStatusAbility);
}

// The quest's status talents go first, then those of the entry controller. The enemy data is
// changed in place, so a second call would apply them again.
void MapManager::ApplyStatusAbility(EnemyData& enemyData) const {
  ApplyTrainingStatusAbility(enemyData);
  if (m_mapStageEntryController != nullptr) m_mapStageEntryController->ApplyStatusAbility(enemyData);
}

int MapManager::GetCoreLife() const { return m_questData ? m_questData->CoreLife() : 0; }
int MapManager::GetBgmIndex() const { return m_questData ? m_questData->BgmId() : 0; }
// The default is -1 here, not 0, so a missing quest can be told from a priority of 0.
int MapManager::GetBgmPrio() const { return m_questData ? m_questData->BgmPrio() : -1; }
std::string MapManager::GetBeforeStoryId() const { return m_questData ? m_questData->BtlBeforeStoryId() : ""; }
std::string MapManager::GetBeforeStoryChapter() const { return m_questData ? m_questData->BtlBeforeStoryChapterId() : ""; }
std::string MapManager::GetAfterStoryId() const { return m_questData ? m_questData->BtlAfterStoryId() : ""; }
std::string MapManager::GetAfterStoryChapter() const { return m_questData ? m_questData->BtlAfterStoryChapterId() : ""; }
int MapManager::GetLoseTimeLimitFrame() const { return m_questData ? m_questData->LoseTimeLimitFrame() : 0; }

// Asks the selector about the talents of all start events and keeps results of 0 and above; a
// negative result means no match. Results follow start time, and duplicates stay. Status talents
// are not covered, as they never enter the event list, and the list is empty until
// CreateQuestEntryEvents has run.
std::vector<int> MapManager::GetExtraUnitIndexes(const std::function<int(const TalentData&)>& selector) const {
  std::vector<int> out;
  for (const auto& event : m_startEvent) {
    for (const auto& talent : event.talents) {
      if (talent == nullptr || talent->GetTalentData() == nullptr) continue;
      const int index = selector(*talent->GetTalentData());
      if (index >= 0) out.push_back(index);
    }
  }
  return out;
}

std::vector<int> MapManager::GetExtraPlayerIndexes() const {
  return GetExtraUnitIndexes([](const TalentData& data) { return data.ExtraPlayerIndex(); });
}

// Falls back to the canvas size, so the conversions below never divide the work on a zero size
// even before a layout exists.
engine::Vector2 MapManager::GetMapSize() const {
  return m_mapLayoutController ? m_mapLayoutController->MapSize()
                               : engine::Vector2{static_cast<float>(MapLayoutController::CanvasWidth),
                                                 static_cast<float>(MapLayoutController::CanvasHeight)};
}

MapCreateElement::MapSize MapManager::GetMapSizeType() const {
  return m_mapLayoutController ? m_mapLayoutController->MapSizeType() : MapCreateElement::MapSize::None;
}

engine::Vector2 MapManager::GetStartViewPoint() const {
  return m_mapLayoutController ? m_mapLayoutController->StartViewPoint() : engine::Vector2{};
}

// Without a layout this is the value that a freshly made location record starts with.
engine::Vector4 MapManager::GetLockMapScrollRange() const {
  return m_mapLayoutController ? m_mapLayoutController->LockMapScrollRange() : oMapLocationData{}.m_lockScrollRange;
}

// Map units have their origin at the top left with y downwards; world units have it at the centre
// with y upwards. On a 1280 x 720 map (0, 0) becomes (-6.4, 3.6) and (640, 360) becomes (0, 0).
// The incoming z is dropped.
engine::Vector3 MapManager::ConvertOriginalPosToOperatePos(engine::Vector3 position) const {
  const engine::Vector2 size = GetMapSize();
  return {position.x / 100.f - size.x / 200.f, size.y / 200.f - position.y / 100.f, 0.f};
}

// Undoes the conversion above for x and y: on a 1280 x 720 map (6.4, -3.6) gives (1280, 720). It
// must change together with it.
engine::Vector3 MapManager::InversConvertOriginalPosToOperatePos(engine::Vector3 position) const {
  const engine::Vector2 size = GetMapSize();
  return {(position.x + size.x / 200.f) * 100.f, (size.y / 200.f - position.y) * 100.f, 0.f};
}

// Has no canvas fallback, unlike GetMapSize: until the layout has loaded, every position counts as
// outside.
bool MapManager::IsInMapAreaPos(engine::Vector3 position, float margin) const {
  return m_mapLayoutController != nullptr && m_mapLayoutController->IsLoaded() &&
         m_mapLayoutController->IsInMapAreaPos(position, margin);
}

// Measured in map units, not world units: 1280 x 720 gives about 1468.6.
float MapManager::GetDiagonalLength() const {
  const engine::Vector2 size = GetMapSize();
  return std::sqrt(size.x * size.x + size.y * size.y);
}

// Clears the executors of the time limit and the quest events before dropping them. The emptied
// list means that a second call does not clear them again.
void MapManager::Destroy() {
  if (m_omenDataManager) m_omenDataManager->Delete();
  for (const auto& executor : m_executors) executor->Clear(true);
  m_executors.clear();
}
