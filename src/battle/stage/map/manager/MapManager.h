#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/stage/map/MapCreateElement.h"
#include "battle/stage/map/layout/MapLayoutController.h"
#include "battle/stage/map/loading/MapAssetLoad.h"
#include "battle/stage/map/manager/MapView.h"
#include "battle/stage/map/records/cMapRouteContainerData.h"
#include "battle/talents/lifecycle/Talent.h"
#include "battle/talents/lifecycle/TalentExecutor.h"
#include "battle/units/characters/CharacterTypeLookups.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/tasks/Routine.h"
#include "foundation/draw/art/BattleArt.h"
#include "masterdata/quest/QuestData.h"

class Ability;
class BattleEventAbility;
class EnemyData;
class MapData;
class MapLayoutController;
class MapStageEntryController;
class PlayerData;
class SummonPointManager;

// The battle's one entry to the quest's map: loads it, builds its scene objects, applies the
// quest's battle settings and entry talents, runs the map's early and late steps of the tick and
// answers the map queries of the rest of the battle.
class MapManager {
 public:
  using ParamExecCallback = std::function<void(CharacterType::ParamActionTiming, const std::vector<int>&)>;

  static constexpr const char* BackGroundColliderName = "BackGroundCollider";
  static constexpr const char* MapStagePackPath = "MapStage/mapStage_{0}";
  static constexpr const char* MapObjectParentName = "MapObjectParent";
  static constexpr int SetTimeLimitLoseType = 1068;

  struct QuestEntryEvent {
    int time = 0;
    Talent::TalentList talents;
  };

  MapManager();
  virtual ~MapManager();

  // Loading.
  engine::Routine LoadData(std::optional<QuestData> questData);
  engine::Routine BeforeLoadData(std::optional<QuestData> questData);
  engine::Routine AfterLoadData();
  // False after a load that met a missing map file: the battle must not start on this map.
  bool IsLoaded() const { return m_loaded; }
  template <class T>
  static engine::Routine LoadJsonAssetFunction(int id, std::string packName, std::string filePath,
                                               std::function<void(std::shared_ptr<const T>)> callback) {
    return MapAssetLoad::Load<T>(id, std::move(packName), std::move(filePath), std::move(callback));
  }
  static std::string GetMapStagePackName(int mapStageId) { return "MapStage/mapStage_" + std::to_string(mapStageId); }

  // Building.
  using SummonPointCallback = MapLayoutController::SummonPointCallback;
  // Asked for a copy of the NPC mark; none leaves the NPC unmarked.
  using NpcEffectCallback = std::function<engine::Ref<BattleArt>(engine::Ref<BattleArt>)>;
  // The view told while the map builds (its camera, background touches and warnings); none
  // builds the map alone.
  void SetView(MapView view) { m_view = std::move(view); }
  const MapView& View() const { return m_view; }
  engine::Routine CreateObjectData(SummonPointManager* manager,
                                   std::function<void(engine::Ref<engine::GameObject>)> callback,
                                   SummonPointCallback summonPointCallback, bool simpleDraw,
                                   std::shared_ptr<MapTemplateCache> cache = nullptr);
  // Makes the background collider under baseTransform and tells the view the map's layout.
  void InitScrollCamera(engine::Transform* baseTransform);
  void SetTimeLimit();

  // Battle members and NPCs of the quest; none when the quest names no group or it is missing.
  std::optional<std::vector<std::shared_ptr<PlayerData>>> CreateBattleMemberPlayerDataList() const;
  std::optional<std::vector<std::shared_ptr<PlayerData>>> CreateNPCPlayerDataList() const;
  engine::Routine LoadNPCResource();
  void CreateNPC(const NpcEffectCallback& callback);
  const engine::Ref<BattleArt>& ShowNPCEffect() const { return mShowNPCEffect; }

  // Per tick.
  virtual void EarlyAction();
  virtual void LateAction();
  void ActionStartEntryEvent();
  void ActionEndEntryEvent();

  // Entries and waves.
  virtual bool CallNextGroup();
  void AddOpenGroup(int group);
  void AddUpdateGroupFunction(std::function<void()> func);
  bool LotteryItemDropEnemy();
  void SetItemDropEffectName(const std::string& effectName);
  void SetGroupSlaveMasterAppIndex(int group, int appIndex);
  std::vector<std::shared_ptr<BattleEventAbility>> GetEntryStateAbilityList() const;
  int GetTotalEnemyCount() const;
  std::vector<int> GetAppEnemyIndexes() const;
  std::vector<MapCreateElement::MapInformationData> GetEnemyInformation() const;
  virtual bool IsAllEventFinished(bool isCheckNoNeedFlag, bool isCheckBattleEnd) const;
  virtual std::vector<std::string> GetActivateBuffInfos() const;

  // Layout.
  const cMapRouteData* GetEnemyRoute(int id) const;
  void SetEnablePlacementObject(int depId, bool enable);

  // Status abilities.
  void ApplyTrainingStatusAbility(PlayerData& playerData) const;
  void ApplyTrainingStatusAbility(EnemyData& enemyData) const;
  void ApplyStatusAbility(EnemyData& enemyData) const;

  // Quest queries; neutral answers without a quest.
  int GetCoreLife() const;
  int GetBgmIndex() const;
  int GetBgmPrio() const;
  std::string GetBeforeStoryId() const;
  std::string GetBeforeStoryChapter() const;
  std::string GetAfterStoryId() const;
  std::string GetAfterStoryChapter() const;
  int GetLoseTimeLimitFrame() const;
  const std::vector<int>& GetQuestEntryDamageFieldIdList() const { return m_questEntryDamageFieldIdList; }
  std::vector<int> GetExtraPlayerIndexes() const;
  std::vector<int> GetExtraUnitIndexes(const std::function<int(const TalentData&)>& selector) const;

  // Map queries.
  engine::Vector2 GetMapSize() const;
  MapCreateElement::MapSize GetMapSizeType() const;
  std::string GetMapSizeText() const { return MapCreateElement::GetText(GetMapSizeType()); }
  float GetZoomExpansionLimitRate() const { return MapCreateElement::GetZoomExpansionLimitRate(GetMapSizeType()); }
  engine::Vector2 GetStartViewPoint() const;
  engine::Vector4 GetLockMapScrollRange() const;
  MapViewLayout GetViewLayout() const;
  engine::Vector3 ConvertOriginalPosToOperatePos(engine::Vector3 position) const;
  engine::Vector3 InversConvertOriginalPosToOperatePos(engine::Vector3 position) const;
  bool IsInMapAreaPos(engine::Vector3 position, float margin) const;
  float GetDiagonalLength() const;
  // The camera zoom a Large map asks for, none for other sizes.
  std::optional<float> GetBattleZoom() const;

  void Destroy();

  const ParamExecCallback& ParamExec() const { return m_paramExec; }
  void SetParamExec(ParamExecCallback callback);
  const std::optional<QuestData>& GetQuestData() const { return m_questData; }
  const std::shared_ptr<MapData>& GetMapData() const { return m_mapData; }
  const std::shared_ptr<MapLayoutController>& GetLayoutController() const { return m_mapLayoutController; }
  const std::shared_ptr<MapStageEntryController>& GetEntryController() const { return m_mapStageEntryController; }
  const std::vector<QuestEntryEvent>& StartEvents() const { return m_startEvent; }
  int StartEventIndex() const { return m_startEventIndex; }
  int EndEventIndex() const { return m_endEventIndex; }
  // Executors of the entry talents and the time limit registered so far.
  int ExecutorCount() const { return static_cast<int>(m_executors.size()); }
  const std::vector<QuestEntryEvent>& EndEvents() const { return m_endEvent; }
  const std::shared_ptr<Ability>& TrainingStatusAbility() const { return m_trainingStatusAbility; }
  const engine::Ref<engine::GameObject>& MapRoot() const { return m_mapCreateObject; }
  const engine::Ref<engine::GameObject>& BackGroundColl() const { return m_backGroundColl; }
  // The warnings made by the view at the last build; none without a view.
  MapOmenMarks* GetOmenDataManager() const { return m_omenDataManager.get(); }

  // The quest's timed entry talents as start and end events (part of the build; a caller
  // without a scene may run it alone).
  void CreateQuestEntryEvents();

 private:
  int m_startEventIndex = 0;
  int m_endEventIndex = 0;
  std::vector<QuestEntryEvent> m_startEvent;
  std::vector<QuestEntryEvent> m_endEvent;
  std::shared_ptr<MapLayoutController> m_mapLayoutController;
  std::shared_ptr<MapStageEntryController> m_mapStageEntryController;
  MapView m_view;
  std::unique_ptr<MapOmenMarks> m_omenDataManager;
  engine::Ref<engine::GameObject> m_mapCreateObject;
  std::shared_ptr<MapData> m_mapData;
  std::optional<QuestData> m_questData;
  std::vector<int> m_questEntryDamageFieldIdList;
  std::shared_ptr<Ability> m_trainingStatusAbility;
  engine::Ref<BattleArt> mShowNPCEffect;
  engine::Ref<engine::GameObject> m_backGroundColl;
  ParamExecCallback m_paramExec;
  // Each registration of entry talents and of the time limit has its own executor.
  std::vector<std::shared_ptr<TalentExecutor>> m_executors;
  bool m_loaded = false;
};
