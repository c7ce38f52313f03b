/*
 * Starts battles and sets up the scene they run in. A normal start, a retry or a replay is packed
 * into a JSON boot record, sent through the scene changer and read back by ActBootAction, which
 * fills in quest, formation and random seed before handing them to the rules. CallGameScene also
 * stores its arguments in PlayBattleData, from which Retry repeats them. The scene gets a battle
 * world on boot, unless the host already runs one, and ends it in ActDestroy. Where parts or entry
 * neighbours are not bound, do-nothing objects answer instead.
 */
#include "battle/scene/game/GameScene.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "account/mirror/UserData.h"
#include "account/units/UnitBasisData.h"
#include "account/units/decks/DeckData.h"
#include "account/units/decks/DeckSlotData.h"
#include "battle/core/cores/CoreManager.h"
#include "battle/core/random/GameRandom.h"
#include "battle/core/record/GameRecorderData.h"
#include "battle/core/system/BattleQuestState.h"
#include "battle/core/system/GameSceneSubjects.h"
#include "battle/core/system/GameSystem.h"
#include "battle/core/world/BattleWorld.h"
#include "battle/scene/camera/BattleSizeChangeManager.h"
#include "battle/scene/entry/BootGameData.h"
#include "battle/scene/entry/IBattleEntryNeighbours.h"
#include "battle/scene/utils/GeneralObjectFactory.h"
#include "battle/stage/replay/GameRecorder.h"
#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/talents/enemyacts/SpActionDatabase.h"
#include "battle/talents/ordering/SortConfigManager.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/fields/DamageFieldManager.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/missiles/MissileManager.h"
#include "battle/units/missiles/MissileResourceLoader.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "foundation/core/Global.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/save/cSaveUtl.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/talents/SkillDataBase.h"
#include "ui/input/InputManager.h"

namespace {

// Answers when nothing is bound (the lookup has logged it): no part acts and nothing shows.
class UnboundParts : public IBattleSceneParts {
 public:
  void UpdateAutoSkill() override {}
  void ActionAnimInCaseOfInvalidPause(eBattleManager) override {}
  void MissileAction() override {}
  void DamageCalcAction() override {}
  void SetScrollActive(bool) override {}
  bool IsCharacterGraspIconShowing() const override { return false; }
  bool IsPlayerInfoZoneShowing() const override { return false; }
  void SortieCostAction() override {}
  void WeatherAction() override {}
  void BeforeAction(eBattleManager) override {}
  void BuffAction() override {}
  void CollisionAction() override {}
  void Action(eBattleManager) override {}
  void DamageFieldAction() override {}
  void KillMetamorphosedChara() override {}
  void InGameTimerAction() override {}
  void PauseAllPerformer(bool) override {}
  void SetStopMissile(bool) override {}
  void SetStopDamageField(bool) override {}
  void SetCoverPage(bool) override {}
  void AdjustCharacterSpeed() override {}
  engine::Vector2 MainCameraPosition() const override { return {}; }
  float MainCameraOrthographicSize() const override { return 0.f; }
  bool IsExcludeAllBattleObject() const override { return false; }
  void CancelSelectPlayer() override {}
  void CancelActionViewSelect() override {}
  void ResetScrollStartPosition() override {}
  engine::Routine SetHeaderFooterAnimation(eGamePhase) override { co_return; }
  // Reports a null motion rather than nothing, so code waiting for made gets its call but must
  // cope with null.
  engine::Routine CreateActionObject(eBattleMotionData, std::function<void(std::shared_ptr<IPhaseMotion>)> made) override {
    if (made) made(nullptr);
    co_return;
  }
  float DefaultOrthographicRateScale() const override { return 1.f; }
  engine::Routine PlayDefeatEffect() override { co_return; }
  void ChangeBgm(int) override {}
  void PlayBattleResultBgm() override {}
  void PlaySe(int) override {}
  // Ends the talk at once; a flow that continues from onEnd would stop here otherwise.
  void PlayTalkEvent(const std::string&, const std::string&, bool, std::function<void()> onEnd) override {
    if (onEnd) onEnd();
  }
  void FlashingCores() override {}
  bool IsCoreLifeRedZonePlaying() const override { return false; }
  void PlayCoreLifeRedZone() override {}
  void StopCoreLifeRedZone() override {}
  void FinishServerFunc(eGamePhase) override {}
  void SetEnemyCountActive(bool) override {}
  void SetKillCounterActive(bool) override {}
  void SetStatusPanelActive(bool) override {}
  void SetKillCounterMax(int) override {}
  void SetKillCounterValue(int) override {}
  void ShowBuffLines(const std::vector<std::string>&) override {}
  void SetTargetInfoActiveChanged(std::function<void(bool)>) override {}
  void SetReplayBlockers(bool) override {}
  void SetAutoSkillButton(bool) override {}
  void SetupAutoSkillToggle(bool, int) override {}
  void CloseBattle() override {}
};

// Lets a battle start without entry neighbours: CallGameAdv goes straight on to onEnd, so the
// opening story is skipped. Step 0 is neither a deck step nor TutorialEndStep, so IsDeckStep and
// IsEndTutorial both answer false.
class UnboundEntryNeighbours : public IBattleEntryNeighbours {
 public:
  void SetQuest(const QuestData&) override {}
  std::vector<std::string> GetNextListInMainAndEvent(const std::string&, const std::string&) override { return {}; }
  void CallGameAdv(std::vector<std::string>, std::function<void()> onEnd, bool) override {
    if (onEnd) onEnd();
  }
  int CurrentTutorialStep() const override { return 0; }
  bool IsTutorialBattle(int) const override { return false; }
  void ShowReplayImportError(GameRecorderData::eImportStatus) override {}
};

// The reference owns nothing, so it is fetched at each use and not stored; a later binding is then
// picked up as well.
IBattleEntryNeighbours& EntryNeighbours() {
  if (IBattleEntryNeighbours* bound = ServiceLocator::Find<IBattleEntryNeighbours>().get()) return *bound;
  static UnboundEntryNeighbours unbound;  // stateless: shared by every thread
  return unbound;
}

// The battle worlds the battle scenes of this thread made, each with its scene.
struct GameSceneOwnWorlds {
  // The scene pointer is only a key to compare with. BeginSceneWorld adds at most one entry per
  // scene.
  std::vector<std::pair<const GameScene*, std::unique_ptr<BattleWorld>>> worlds;
};

// The battle's world: made when the battle starts, unless the host runs the battle in a world of
// its own (the headless runner), and ended with the battle.
void BeginSceneWorld(const GameScene& scene) {
  // A scene that already has its world keeps it, so booting the same scene twice makes no second
  // one.
  GameSceneOwnWorlds& own = engine::ThreadStatic<GameSceneOwnWorlds>();
  for (const auto& [owner, world] : own.worlds)
    if (owner == &scene) return;
  // More worlds alive than this list holds means that the host made one. With no own world and one
  // alive, 1 > 0 and the host's is used; with one own world and one alive, 1 > 1 fails and the new
  // scene gets its own.
  if (BattleWorld::Alive() > static_cast<int>(own.worlds.size())) return;
  // The master tables the title loaded, and a replay imported for this battle, come along.
  std::shared_ptr<SkillDataBase> skills = SkillDataBase::Instance();
  // These instances are fetched before the new world exists, because the slots filled below are
  // those of the new world.
  std::shared_ptr<SortConfigManager> sorts = SortConfigManager::Instance();
  std::shared_ptr<SpecialActionDatabase> actions = SpecialActionDatabase::Instance();
  std::shared_ptr<GameRecorder> imported = GameRecorder::Instance();
  // Only a recorder with a replay still waiting is carried over; otherwise the new world does not
  // take on the recorder of before.
  if (!imported->HasPendingImport()) imported.reset();
  own.worlds.emplace_back(&scene, std::make_unique<BattleWorld>());
  WorldSingletonSlot::Get<SkillDataBase>() = std::move(skills);
  WorldSingletonSlot::Get<SortConfigManager>() = std::move(sorts);
  WorldSingletonSlot::Get<SpecialActionDatabase>() = std::move(actions);
  if (imported != nullptr) WorldSingletonSlot::Get<GameRecorder>() = std::move(imported);
}

// Does nothing for a scene without an own world, so a world of the host is left alone.
void EndSceneWorld(const GameScene& scene) {
  auto& worlds = engine::ThreadStatic<GameSceneOwnWorlds>().worlds;
  const auto it = std::find_if(worlds.begin(), worlds.end(), [&](const auto& entry) { return entry.first == &scene; });
  if (it == worlds.end()) return;
  std::unique_ptr<BattleWorld> world = std::move(it->second);
  // The entry goes first, so the list no longer counts a world that is about to be destroyed.
  worlds.erase(it);
  // A replay imported while this battle was open belongs to the next scene: it outlives the world.
  std::shared_ptr<GameRecorder> imported;
  {
    // Within this scope Instance() answers from the ending world. The shared pointer taken here
    // keeps the recorder alive past world.reset(), and it is put back only afterwards, into the
    // slot outside that world.
    const BattleWorld::Scope inBattle(*world);
    if (GameRecorder::Instance()->HasPendingImport()) imported = GameRecorder::Instance();
  }
  world.reset();
  if (imported != nullptr) WorldSingletonSlot::Get<GameRecorder>() = std::move(imported);
}

// Out-of-battle tutorial steps that organise the deck.
constexpr int Battle_Quest2_Deck = 250;
constexpr int Battle_Quest3_Deck = 350;

}  // namespace

GameScene::GameScene() : m_MainPhaseFunctionData(std::make_shared<MainPhaseFunctionData>()) {}

// Never null: callers can use the parts without a check, and unbound parts simply do nothing.
IBattleSceneParts& GameScene::Parts() {
  if (IBattleSceneParts* bound = ServiceLocator::Find<IBattleSceneParts>().get()) return *bound;
  static UnboundParts unbound;  // stateless: shared by every thread
  return unbound;
}

// One mutable record, handed out by reference: CallGameScene writes through it, and the board-game
// checks read it.
PlayBattleData& GameScene::GetPlayBattleData() { return engine::ResettableStatic<PlayBattleData>(); }

// Tells of the last start through CallGameScene. PlayReplay does not touch that record, so during
// a replay the answer still concerns the earlier normal battle.
bool GameScene::IsSugorokuBattle() { return GetPlayBattleData().SugorokuContext != nullptr; }

// Null when no battle scene is loaded; with several, the first one found is taken.
engine::Ref<GameScene> GameScene::Find() {
  const auto scenes = engine::FindObjectsOfType<GameScene>();
  return scenes.empty() ? nullptr : scenes.front();
}

void GameScene::RegisterScene() {
  engine::SceneManager::RegisterScene(SceneTypeExpand::GetSceneName(SceneType::Game), [](engine::Scene) {
    engine::GameObject::Create("GameScene")->AddComponent<GameScene>();
    // Scene-resident: the first of each stays across battles; a later copy removes itself.
    engine::GameObject::Create("GeneralObjectFactory")->AddComponent<GeneralObjectFactory>();
    engine::GameObject::Create("ParticleResourceLoader")->AddComponent<ParticleResourceLoader>();
  });
}

// Needs a victory and a quest with a master row. A premium dungeon must also have its unique sub
// skill acquired; other categories pass without that. m_playScenario is not consulted here.
bool GameScene::CanPlayScenario(eGamePhase phase) const {
  if (phase != eGamePhase::Victory) return false;
  const QuestData quest = QuestDataBase::Instance()->GetDataFromId(m_questId);
  if (quest.Row() == nullptr) return false;
  return quest.Category() != eQuestCategory::PremiumDungeon || quest.IsAcquiredUniqueSubSkill();
}

bool GameScene::IsTutorialBattle() const { return EntryNeighbours().IsTutorialBattle(m_questId); }

// Matches the two steps exactly: 250 and 350 count, a step between them such as 300 does not.
bool GameScene::IsDeckStep() {
  const int step = EntryNeighbours().CurrentTutorialStep();
  return step == Battle_Quest2_Deck || step == Battle_Quest3_Deck;
}

// The boot text travels as the only scene argument. Without a scene changer the error is logged
// and the caller is not told.
void GameScene::MoveToGame(const std::string& bootText) {
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  if (changer == nullptr) {
    engine::Debug::LogError("battle: no scene changer to enter the battle");
    return;
  }
  changer->MoveScene(SceneType::Game, std::vector<std::string>{bootText});
}

// Records the arguments for Retry first, then either plays the opening story and starts the battle
// from its end callback, or starts the battle directly. playPreAdv suppresses only the opening
// story; playScenario still reaches the battle as given.
void GameScene::CallGameScene(int questId, bool playScenario, const std::string& txid,
                              const std::vector<ServerData::PlayerSubSkill>* subSkillList, bool isReplay, bool useReplayUnit,
                              bool playPreAdv, int questMode, std::shared_ptr<IBoardGameBattle> sugorokuContext) {
  PlayBattleData& retry = GetPlayBattleData();
  retry.QuestId = questId;
  retry.PlayScenario = playScenario;
  retry.Txid = txid;
  // Keeps a null list apart from an empty one, so that Retry can pass null again.
  retry.HasSubSkillList = subSkillList != nullptr;
  retry.SubSkillList = subSkillList != nullptr ? *subSkillList : std::vector<ServerData::PlayerSubSkill>{};
  retry.IsReplay = isReplay;
  retry.UseReplayUnit = useReplayUnit;
  retry.QuestMode = questMode;
  retry.SugorokuContext = std::move(sugorokuContext);

  const QuestData quest = QuestDataBase::Instance()->GetDataFromId(questId);
  EntryNeighbours().SetQuest(quest);

  // The boot record carries only the ids; the full sub skill records stay in PlayBattleData.
  std::vector<int> prizeSubSkillIds;
  if (subSkillList != nullptr) {
    for (const auto& subSkill : *subSkillList) prizeSubSkillIds.push_back(subSkill.subSkillId);
  }

  if (!quest.BtlBeforeStoryId().empty() && playScenario && playPreAdv) {
    std::vector<std::string> stories =
        EntryNeighbours().GetNextListInMainAndEvent(quest.BtlBeforeStoryChapterId(), quest.BtlBeforeStoryId());
    // The chapter id leads the list: chapter "ch1" with the stories "s2" and "s3" is played as
    // "ch1", "s2", "s3".
    stories.insert(stories.begin(), quest.BtlBeforeStoryChapterId());
    // Everything is captured by value because the callback can run long after this function has
    // returned, when the txid reference and the subSkillList pointer may no longer be valid.
    EntryNeighbours().CallGameAdv(
        std::move(stories),
        [questId, questMode, playScenario, txid, prizeSubSkillIds, isReplay, useReplayUnit] {
          StartBattle(questId, questMode, playScenario, txid, prizeSubSkillIds, isReplay, useReplayUnit);
        },
        false);
    return;
  }
  StartBattle(questId, questMode, playScenario, txid, std::move(prizeSubSkillIds), isReplay, useReplayUnit);
}

void GameScene::StartBattle(int questId, int questMode, bool playScenario, const std::string& txid,
                            std::vector<int> prizeSubSkillIds, bool isReplay, bool useReplayUnit) {
  cSaveUtl::Save<int>(questId, cSaveUtl::SaveKind::SelectQuest);
  BootGameData boot;
  boot.questId = questId;
  boot.questMode = questMode;
  boot.playScenario = playScenario;
  boot.txid = txid;
  boot.prizeSubSkillIds = std::move(prizeSubSkillIds);
  boot.isReplay = isReplay;
  boot.useReplayUnit = useReplayUnit;
  // -1 means no replacement of the kill target; ActBootAction looks at this member only for a
  // replay.
  boot.replayDefeatMax = -1;
  boot.isDebugReplay = false;
  MoveToGame(boot.ToJson());
}

// Imports the log before anything is saved, so a refused replay leaves the selected quest as it
// was. The imported log is not part of the boot record: it waits in the recorder until
// BeginSceneWorld carries it into the battle's world. True means that the import succeeded and the
// move was asked for, not that the scene has changed.
bool GameScene::PlayReplay(int questId, const std::string& replay, const std::string& replayFileName, int defeatMax,
                           bool isDebug) {
  if (replay.empty()) return false;
  // A log from a file or another player: it must be this battle version's and this quest's.
  GameRecorderData::Expect expect;
  expect.questId = questId;
  const int battleVersion = ExtraDefine::GetDefineData(ExtraDefine::Int::Game_BattleLog_BattleVersion);
  // A defined version of 0 sets no expectation, leaving expect.battleVersion at its default.
  if (battleVersion != 0) expect.battleVersion = battleVersion;
  const GameRecorderData::eImportStatus status = GameRecorder::Instance()->Import(replay, replayFileName, expect);
  if (status != GameRecorderData::eImportStatus::Success) {
    engine::Debug::LogError("battle: the replay " + replayFileName + " cannot be played (import status " +
                            std::to_string(static_cast<int>(status)) + ")");
    EntryNeighbours().ShowReplayImportError(status);
    return false;
  }
  cSaveUtl::Save<int>(questId, cSaveUtl::SaveKind::SelectQuest);
  BootGameData boot;
  boot.questId = questId;
  // The mode comes from the log, so this can only be read after a successful import.
  boot.questMode = GameRecorder::Instance()->QuestMode();
  boot.playScenario = false;
  boot.isReplay = true;
  boot.useReplayUnit = true;
  boot.replayDefeatMax = defeatMax;
  boot.isDebugReplay = isDebug;
  MoveToGame(boot.ToJson());
  return true;
}

// The battle state receives the address of the scene's own member, so the member is assigned
// first. An empty quest is passed on as null.
void GameScene::SetQuestData(std::optional<QuestData> quest) {
  m_QuestData = std::move(quest);
  BattleQuestState::Instance()->SetQuest(m_QuestData ? &*m_QuestData : nullptr);
}

void GameScene::Retry() {
  // A copy, not a reference: CallGameScene overwrites the shared record while it still reads the
  // txid and the sub skill list through what it was passed.
  const PlayBattleData retry = GetPlayBattleData();
  // QuestId stays 0 until the first normal start, so a retry before that does nothing.
  if (retry.QuestId < 1) return;
  if (engine::Ref<GameScene> scene = Find()) scene->ChangePhase(eGamePhase::None);
  CallGameScene(retry.QuestId, retry.PlayScenario, retry.Txid, retry.HasSubSkillList ? &retry.SubSkillList : nullptr,
                retry.IsReplay, retry.UseReplayUnit, false, retry.QuestMode, retry.SugorokuContext);
}

// Sets the battle up in a fixed order: world, boot record, quest data, formation and seed, battle
// state, then the parts on screen. The replay and the normal branch fill the same members, so what
// follows needs no knowledge of where they came from.
engine::Routine GameScene::ActBootAction(std::string actionName) {
  // Comes first so that the singletons used below belong to the battle's world. If the record then
  // proves unreadable, the world stays until ActDestroy ends it.
  BeginSceneWorld(*this);
  const std::optional<BootGameData> boot = BootGameData::FromJson(actionName);
  if (!boot) co_return;
  m_questId = boot->questId;
  m_questMode = boot->questMode;
  m_txid = boot->txid;
  m_playScenario = boot->playScenario;
  m_prizeSubSkillIds = boot->prizeSubSkillIds;
  m_isReplay = boot->isReplay;
  m_isDebugReplay = boot->isDebugReplay;
  GameSystem::Instance()->SetQuestId(m_questId);
  GameSystem::Instance()->SetQuestMode(m_questMode);

  const std::shared_ptr<GameRecorder>& recorder = GameRecorder::Instance();
  // A replay uses the training menus in its log, not the player's present ones, so the quest data
  // is built as it was for the recorded battle.
  std::vector<int> trainingMenuIds =
      m_isReplay ? recorder->TMenus() : UserData::Instance()->TrainingMenuRecord.Load(m_questId);
  m_QuestData = QuestDataBase::Instance()->GetBattleDataFromId(m_questId, trainingMenuIds);

  if (m_isReplay) {
    recorder->Reproduction();
    // Starting from the logged seed repeats the recorded random sequence.
    GameRandom::Init(recorder->Seed());
    FixFormationFromReplay();
    // A value other than -1 replaces the quest's own kill target: 5 makes the target 5.
    if (boot->replayDefeatMax != -1) m_QuestData->SetTargetMaxkillCount(boot->replayDefeatMax);
  } else {
    FixFormationFromDeck();
    int trainingRank = 0;
    // Adds up the ranks of the chosen menus, so ranks 2 and 3 give 5; null entries are skipped and
    // no menus give 0.
    for (const cTrainingEventMenuData* menu : EventDataBase::Instance()->GetTrainingData(trainingMenuIds)) {
      if (menu != nullptr) trainingRank += menu->rank;
    }
    // The fresh seed goes into the recorder with the quest and menus, since a later replay starts
    // from it.
    const int32_t seed = GameRandom::Init();
    recorder->Setup(m_questId, m_questMode, seed, trainingRank, trainingMenuIds);
  }
  // The rules read the quest and the flags from the battle's world.
  BattleQuestState::Instance()->SetBattle(m_playScenario, m_isReplay);
  // Passed on after the kill target has been replaced, so the rules get the finished quest data.
  BattleQuestState::Instance()->SetQuest(m_QuestData ? &*m_QuestData : nullptr);

  IBattleSceneParts& parts = Parts();
  parts.SetReplayBlockers(m_isReplay);
  parts.SetAutoSkillButton(!m_isReplay);
  m_IsAutoSkill = false;
  parts.SetupAutoSkillToggle(false, 0);
  SetTutorial();
  co_return;
}

// Rebuilds the formation from the log alone, without the player's units or deck. All formation
// members are reset or overwritten, so nothing of an earlier formation remains.
void GameScene::FixFormationFromReplay() {
  const GameRecorderData::Team& team = GameRecorder::Instance()->Team();
  m_formationUnitArray.clear();
  m_formationRentalUnit.reset();
  m_formationBom.reset();
  // The rented unit stands last in a log's team.
  const std::size_t own = team.rented && !team.units.empty() ? team.units.size() - 1 : team.units.size();
  // With a rented unit among four, own is 3: indexes 0 to 2 are the team's and index 3 is the
  // rental. The check for an empty list above matters because 0 - 1 would wrap around in size_t.
  for (std::size_t i = 0; i < team.units.size(); ++i) {
    auto unit = std::make_shared<UnitBasisData>(team.units[i].ToPlayerUnit());
    if (i < own) {
      m_formationUnitArray.push_back(std::move(unit));
    } else {
      m_formationRentalUnit = std::move(unit);
    }
  }
  // A cardId of 0 stands for no bom, and m_formationBom then stays null from the reset above.
  if (team.bom.cardId != 0) m_formationBom = std::make_shared<UnitBasisData>(team.bom.ToPlayerUnit());
  m_enableBomStaticBuff = team.bomStaticBuff.enabled;
  m_possBomNum = team.bomStaticBuff.possNum;
  m_bomLvSum = team.bomStaticBuff.lvSum;
  m_autoSkillDisabledUnitIds.clear();
}

// Builds the formation from the board game's deck or the player's selected one. A board-game
// battle has no rental. The deck can be null, in which case there is no bom and no static buff.
void GameScene::FixFormationFromDeck() {
  const std::shared_ptr<UserData>& user = UserData::Instance();
  std::shared_ptr<DeckData> deck;
  std::shared_ptr<UnitBasisData> rental;
  if (IsSugorokuBattle()) {
    deck = GetPlayBattleData().SugorokuContext->DeckData();
  } else {
    deck = user->GetFormationData().GetDeckData(cSaveUtl::Load<int>(cSaveUtl::SaveKind::SelectDeck, 0));
    rental = user->FriendState.SelectedRentalUnit;
  }
  m_formationUnitArray = user->EnumerateDeckUnits(deck.get());
  m_formationRentalUnit = rental;
  m_formationBom = deck != nullptr ? user->GetPossBomFromInvId(deck->GetBom()) : nullptr;
  m_autoSkillDisabledUnitIds.clear();
  // Null entries are skipped here but stay in m_formationUnitArray, so its readers must expect
  // them.
  for (const auto& unit : m_formationUnitArray) {
    if (unit == nullptr || deck == nullptr) continue;
    // The slot is looked up by InvId, while the list stores CharaId. A unit without a slot is not
    // listed, so its auto skill counts as allowed.
    const std::shared_ptr<DeckSlotData> slot = deck->GetDeckSlotByUnitInvId(unit->InvId);
    if (slot != nullptr && !slot->AutoSkill) m_autoSkillDisabledUnitIds.push_back(unit->CharaId);
  }
  m_enableBomStaticBuff = deck != nullptr && deck->EnableBomStaticBuff();
  // The level sum and the count cover the boms the player possesses, not just the one in the deck.
  m_bomLvSum = user->GetPossBomSkillLvSum();
  m_possBomNum = user->GetPossBomCount();
  // The rental is in no deck slot, so its auto skill choice is read from FriendState.
  if (rental != nullptr && !user->FriendState.SelectedRentalUnitAutoSkill)
    m_autoSkillDisabledUnitIds.push_back(rental->CharaId);
}

// Ignores the flag, so going to the background and coming back both drop a touch in progress,
// though only in the main phase. The input manager may be absent.
void GameScene::ActOnApplicationPause(bool) {
  if (m_Phase != eGamePhase::Main) return;
  if (engine::Ref<InputManager> input = InputManager::Instance()) input->CancelTouching();
}

void GameScene::ActDestroy() {
  // A battle scene destroyed without closing still ends its battle.
  if (!m_isClosed) ActClose();
  // Must come last: ActClose above still runs with the battle's world in place, and this call
  // destroys it.
  EndSceneWorld(*this);
}
