#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "battle/stage/endless/EndlessChallengeBuffs.h"
#include "battle/stage/map/MapCreateElement.h"
#include "battle/stage/map/records/cBattleEventData1.h"
#include "battle/stage/map/records/oMapEntryContainerData.h"
#include "battle/stage/waves/BattleEventAbility.h"
#include "battle/talents/lifecycle/TalentExecutor.h"
#include "battle/units/characters/CharacterTypeLookups.h"
#include "engine/tasks/Routine.h"
#include "masterdata/quest/QuestData.h"
#include "masterdata/talents/cAbilityDataTable.h"

class MapManager;

// Runs a stage's enemy entries: groups opened at the start, as waves or by talents; each tick
// the due deploys of every open group enter on their routes and its due battle events are
// offered to the talent engine. Tells when everything has entered and calls the next wave.
class MapStageEntryController {
 public:
  using ParamExecCallback = std::function<void(CharacterType::ParamActionTiming, const std::vector<int>&)>;
  using DeployPredicate = std::function<bool(const oMapDeployData1&)>;

  static constexpr const char* EntriesFileName = "entries_{0}";
  static constexpr int FrontEntryId = 1;
  static constexpr int StartEventId = 1;
  static constexpr int OmenEventId = 2;

  enum class ActiveState : int { None = 0, Still = 1, Continue = 2, Done = 3, Max = 4 };

  // An entry's deploys in timing order: made once when the map is built and shared, read only,
  // by the entry's template and every group opened from it (a wave opens one for good). Where the
  // deploys lie and how many there are is kept beside the handle: the per-tick walk asks every
  // open group for its next deploy without reading the shared list's own record.
  class DeployList {
   public:
    DeployList() = default;
    explicit DeployList(std::vector<oMapDeployData1> deploys)
        : m_deploys(std::make_shared<const std::vector<oMapDeployData1>>(std::move(deploys))),
          m_first(m_deploys->data()),
          m_count(m_deploys->size()) {}
    DeployList(const DeployList&) = default;
    DeployList& operator=(const DeployList&) = default;
    // A list moved from is left empty, its kept place and count with it.
    DeployList(DeployList&& other) noexcept
        : m_deploys(std::move(other.m_deploys)),
          m_first(std::exchange(other.m_first, nullptr)),
          m_count(std::exchange(other.m_count, 0)) {}
    DeployList& operator=(DeployList&& other) noexcept {
      m_deploys = std::move(other.m_deploys);
      m_first = std::exchange(other.m_first, nullptr);
      m_count = std::exchange(other.m_count, 0);
      return *this;
    }
    std::vector<oMapDeployData1>::const_iterator begin() const { return All().begin(); }
    std::vector<oMapDeployData1>::const_iterator end() const { return All().end(); }
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    const oMapDeployData1& operator[](std::size_t i) const { return m_first[i]; }

   private:
    const std::vector<oMapDeployData1>& All() const;
    std::shared_ptr<const std::vector<oMapDeployData1>> m_deploys;
    const oMapDeployData1* m_first = nullptr;
    std::size_t m_count = 0;
  };

  struct EntryState {
    struct BattleEvent {
      ActiveState state = ActiveState::Still;
      std::shared_ptr<BattleEventAbility> ability;
    };
    std::vector<BattleEvent> battleEvents;
    int entryId = 0;
    bool isBoot = false;
    int btlEvtIndex = 0;
    int deployIndex = 0;
    int noNeedDeployCount = 0;
    std::vector<cBattleEventData1> eventDataList;
    DeployList deployDataList;
    int startTime = 0;
    int callTime = 0;
    int slaveMasterAppIndex = -1;
    // Every deploy made and every event reached: the copy is skipped from then on.
    bool finished = false;

    // The number of this state's deploys of that enemy.
    int GetCountEnemyById(int enemyId) const;
  };

  struct SuccessionEntries {
    int EntryId = 0;
    int CallCount = 0;
  };

  // Loads the battle-event table and the stage's entry container, then builds the groups.
  engine::Routine LoadData(int mapStageId, int statusRevision, bool IsLoad);
  // The building part of LoadData, from loaded records.
  void Build(const oMapEntryContainerData* container, std::shared_ptr<const cAbilityDataTable> battleEvents,
             int statusRevision);
  bool IsLoaded() const { return m_loaded; }

  void Action(MapManager& mapManager);
  bool IsAllEventFinished(bool isCheckNoNeedFlag, bool isCheckBattleEnd) const;
  bool CallNextGroup();
  void AddOpenGroup(int group);
  void SetGroupSlaveMasterAppIndex(int group, int appIndex);
  void AddUpdateGroupFunction(std::function<void()> func);
  bool LotteryItemDropEnemy();
  void SetItemDropEffectName(const std::string& effectName);
  int GetAppEnemyTotal() const;
  std::vector<int> GetAppEnemyIndexes(const DeployPredicate& predicate = {}) const;
  std::vector<MapCreateElement::MapInformationData> GetEnemyInformation() const;
  const cAbilityData* GetLoadData(int index) const;
  const std::vector<std::shared_ptr<BattleEventAbility>>& EntryStateAbilityList() const { return mEntryStateAbilityList; }
  // The challenge buff lines in force (endless quests).
  std::vector<std::string> GetBuffInfos() const { return mChallengeBuffs.GetBuffInfos(); }
  const EndlessChallengeBuffs& ChallengeBuffs() const { return mChallengeBuffs; }
  // The base-parameter challenge buffs of an entering or changing enemy.
  void ApplyStatusAbility(EnemyData& enemyData) const { mChallengeBuffs.ApplyStatusAbility(enemyData); }
  // A start at a check point of an endless quest: skips the waves whose target enemies add up to
  // checkCount and opens the wave after them.
  void SetupCheckPointWave(int checkCount);
  int CountBootEntryTargetNum() const;

  ParamExecCallback ParamExec;

  const std::vector<EntryState>& OpenEntryStates() const { return mOpenEntryStateList; }
  const std::vector<SuccessionEntries>& Succession() const { return mCallInSuccessionEntryIds; }
  const EntryState* GetTemplate(int entryId) const;
  int NowWaveNumber() const { return mNowWaveNumber; }
  int ItemDropEnemyId() const { return mItemDropEnemyId; }
  const std::string& ItemDropEffectName() const { return mItemDropEffectName; }

 private:
  std::shared_ptr<BattleEventAbility> CreateAbility(const cBattleEventData1& event) const;
  void BuildSuccession(const oMapEntryContainerData& container);
  void EnterEnemy(MapManager& mapManager, const oMapDeployData1& deploy, int slaveMasterAppIndex);
  // False when there is no succession entry to start at (the boot groups open instead).
  bool StartAtCheckPoint(int checkCount);
  static bool HoldsEnd(const EntryState& state, bool isCheckNoNeedFlag, bool isCheckBattleEnd, int gameTime);

  std::shared_ptr<const cAbilityDataTable> mBattleEventDataBase;
  tsl::ordered_map<int, EntryState> mEntryStateDataDictionary;
  std::vector<EntryState> mOpenEntryStateList;
  // The leading open copies that are finished (a copy never stops being so): the per-tick walks
  // start after them, as every wave adds one for good.
  std::size_t mFinishedOpenCount = 0;
  std::vector<std::function<void()>> mUpdateGroupFunctionList;
  std::vector<std::shared_ptr<BattleEventAbility>> mEntryStateAbilityList;
  std::vector<SuccessionEntries> mCallInSuccessionEntryIds;
  int mStatusRevision = 0;
  int mItemDropEnemyId = 0;
  std::string mItemDropEffectName;
  int mNowSuccessionIndex = 0;
  std::optional<QuestData> mQuestData;
  int mNowWaveNumber = 1;
  int mStartWaveNumber = 1;
  int mEntryCallCount = 0;
  TalentExecutor mBattleEventTalentExecutor;
  EndlessChallengeBuffs mChallengeBuffs;
  bool m_loaded = false;
};
