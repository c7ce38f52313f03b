// The battle scene's late start, its start-up pass at battle time -1 and its close.

#include <algorithm>

#include "account/battle/CharacterResourceLoader.h"
#include "account/battle/EnemyData.h"
#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/mirror/UserData.h"
#include "account/units/GameDataFactory.h"
#include "battle/core/cores/CoreManager.h"
#include "battle/core/cores/GameTimeLimitCounter.h"
#include "battle/core/cost/SortieCostManager.h"
#include "battle/core/gauges/cBarTypeExpand.h"
#include "battle/core/ranges/BattleSizeRate.h"
#include "battle/core/ranges/BattleSizedObjects.h"
#include "battle/core/system/BattleRoutineHost.h"
#include "battle/core/system/BattleSceneRoot.h"
#include "battle/core/system/BattleView.h"
#include "battle/core/system/GameSceneSubjects.h"
#include "battle/core/system/GameSystem.h"
#include "battle/scene/camera/BattleSizeChangeManager.h"
#include "battle/scene/camera/MainScrollCameraView.h"
#include "battle/scene/draw/DrawObjectArtFactory.h"
#include "battle/scene/draw/TimeLimitRedZone.h"
#include "battle/scene/draw/WeatherFollowsCamera.h"
#include "battle/scene/end/BattleEndReport.h"
#include "battle/scene/game/GameScene.h"
#include "battle/scene/game/GameSceneRuleCalls.h"
#include "battle/scene/input/BattleInput.h"
#include "battle/scene/input/TouchColliderTap.h"
#include "battle/scene/mapview/MapSceneView.h"
#include "battle/scene/music/InGameBgmBattleOutput.h"
#include "battle/scene/presentation/BattleStartPresentation.h"
#include "battle/scene/startup/BattleEnemyPreload.h"
#include "battle/scene/startup/BattlePrayTalents.h"
#include "battle/scene/startup/BattleUnitSetup.h"
#include "battle/scene/startup/IBattleHudViews.h"
#include "battle/scene/talk/BattleCoverPage.h"
#include "battle/scene/talk/BattleTalkEvent.h"
#include "battle/scene/tutorial/GameTutorialManager.h"
#include "battle/scene/utils/GeneralObjectFactory.h"
#include "battle/stage/commands/GameCmdExecuter.h"
#include "battle/stage/map/MapCreateElement.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/stage/replay/GameRecorder.h"
#include "battle/stage/waves/BattleEventAbility.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/talents/conditions/InvokingCondition.h"
#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/talents/lifecycle/TalentData.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/fields/DamageFieldManager.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/missiles/MissileManager.h"
#include "battle/units/missiles/MissileResourceLoader.h"
#include "battle/units/objects/FlyTextRecord.h"
#include "battle/units/players/Player.h"
#include "battle/units/players/PlayerManager.h"
#include "battle/units/tokens/TokenManager.h"
#include "boot/CanvasManager.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "foundation/core/Global.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/resources/PreloadAssetPathList.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/save/cSaveUtl.h"
#include "masterdata/quest/QuestDataBase.h"

// The two sizes are separate constants, so changing only one of them stops the build here instead
// of shifting the battle's layout against the canvas.
static_assert(BattleRoutineHost::ViewSize.x == CanvasManager::CanvasSize.x &&
                  BattleRoutineHost::ViewSize.y == CanvasManager::CanvasSize.y,
              "the battle is laid out for the canvas");

namespace {

// The map is given this name and the particle loader preloads the same one, so both uses must keep
// sharing this constant.
constexpr const char* kItemDropEffectName = "ef_90001_C1";
constexpr int kTutorialQuestId = 10000;

// Waits for a particle load when there is one.
engine::Routine Await(std::shared_ptr<CoroutineRunner> runner) {
  // With a null runner the routine ends at once, so callers can pass on a loader's result without
  // testing it.
  if (runner != nullptr) co_yield runner->WaitForComplete();
}

// Does nothing when there is no particle loader. Effects that are not tied to one character here,
// such as those of damage fields, are asked for with 0 as resource and skin.
engine::Routine PreloadEffectId(int effectId, int resourceId, int skinId) {
  const engine::Ref<ParticleResourceLoader> particles = ParticleResourceLoader::Instance();
  if (particles == nullptr) co_return;
  co_yield Await(particles->PreLoadFromEffectId(effectId, resourceId, skinId));
}

// Sorts the ids an ability can call for into the lists they are loaded from. Cards and omen icons
// go to lists of the caller, because cards must first become players and omens are preloaded
// through the map; the rest goes straight into the collection.
void AddAbilityResources(const Ability& ability, std::vector<int>& cardIds, BattleResourceCollection& resources,
                         std::vector<int>& omenIds) {
  BattleResourceCollection::AddIds(cardIds, ability.GetExtraPlayerIndexes());
  BattleResourceCollection::AddIds(resources.tokenIds, ability.GetExtraTokenIndexes());
  BattleResourceCollection::AddIds(resources.bomIds, ability.GetExtraBomIndexes());
  BattleResourceCollection::AddIds(resources.damageFieldIds, ability.GetExtraDamageFieldIndexes());
  BattleResourceCollection::AddIds(resources.effectIds, ability.GetExtraEffectIndexes());
  BattleResourceCollection::AddIds(omenIds, ability.GetOmenIconIndexes());
}

// Makes units that carry nothing but a card id, enough to gather their resources. A card that
// yields no player is skipped, so the result can be shorter than the input.
BattleUnitSetup::PlayerList PlayersOfCards(const std::vector<int>& cardIds) {
  BattleUnitSetup::PlayerList players;
  for (int cardId : cardIds) {
    UnitBasisData bare;
    bare.CharaId = cardId;
    if (auto player = GameDataBuilders::CreatePlayerData(&bare, false)) players.push_back(player);
  }
  return players;
}

}  // namespace

// Made on the first call and then kept by the scene, so later calls return the same object.
BattleStartPresentation& GameScene::Presentation() {
  if (m_presentation == nullptr) m_presentation = std::make_shared<BattleStartPresentation>();
  return *m_presentation;
}

// Brings the battle up in a fixed order: hooks, map, points, HUD, units, the loading of their
// resources, talents, the pass before battle time 0, and at last the Start phase. Later steps read
// what earlier ones registered with GameSystem, so moving one means checking what it needs.
engine::Routine GameScene::ActLateStart() {
  // The scene can go away while the routine waits. The reference then compares equal to null, and
  // the checks after the waits end the routine before it goes on with the scene's members.
  engine::Ref<GameScene> self(this);
  // The rules' long routines run on the boot object, which outlives the battle's objects.
  BattleRoutineHost::Set([](engine::Routine routine) { return CanvasManager::RunHosted(std::move(routine)); });
  // The talents' scrolls and zooms move the main camera's scroller.
  BattleView::Set(std::make_unique<MainScrollCameraView>());
  // The cores, points, map and units draw what they keep with the scene's draw objects.
  DrawObjectArtFactory::Install();
  // The points' and units' touch colliders report their taps to the input.
  TouchColliderTap::Install();
  // The rules' talks, windows, tutorial calls and treasure toasts reach this scene.
  GameSceneRuleCalls::Install();
  // The points' and units' marks and the units' floating texts show on the HUD, and their sounds are heard.
  if (const std::shared_ptr<IBattleHudViews> hudViews = ServiceLocator::Find<IBattleHudViews>())
    hudViews->InstallForBattle();
  IBattleSceneParts& parts = Parts();
  InvokingCondition::Clear();
  // What ran before this battle (another battle, a screen's figures) is not this battle's.
  TalentData::ClearCountedActivations();
  // Filled first and loaded later: units, abilities, enemies, tokens and boms add their ids here,
  // and the preload loops further down work through the lists. Anything added after its loop has
  // run would not be loaded by it.
  BattleResourceCollection resources;
  const int questId = cSaveUtl::Load<int>(cSaveUtl::SaveKind::SelectQuest, 0);
  const std::shared_ptr<GameSystem> system = GameSystem::Instance();

  // Walks the enum by number with both ends included, so the bar types from Player to ClassAction
  // must stay consecutive and each needs a prefab path.
  for (int bar = static_cast<int>(eBarType::Player); bar <= static_cast<int>(eBarType::ClassAction); ++bar)
    co_yield BattleUnitSetup::PreloadPrefab(cBarTypeExpand::GetPrefabPath(static_cast<eBarType>(bar)));
  for (const char* path : {"Battle/Btl_RangeTarget/Btl_RangeTarget.prefab",
                           "Battle/Btl_RangeTarget/Btl_EnemyRangeTarget.prefab", "Battle/Btl_Route/Btl_WarpIcon.prefab"})
    co_yield BattleUnitSetup::PreloadPrefab(path);
  if (self == nullptr) co_return;

  // The map and the weather hang under the scene the battle runs in.
  BattleSceneRoot::Set([] {
    // Looks the scene up whenever the root is asked for instead of keeping it from now, and
    // answers null when there is no changer or no current scene.
    const engine::Ref<SceneChanger> changer = SceneChanger::Instance();
    const engine::Ref<BaseScene> scene = changer != nullptr ? changer->GetNowScene() : nullptr;
    return scene != nullptr ? scene->transform() : nullptr;
  });
  // What is drawn follows the battle's size rate, which the map's layout sets as it loads.
  BattleSizeRate::OnChange([](float) { BattleSizeChangeManager::UpdateSizeRate(); });
  BattleSizedObjects::OnZoomedChild([](engine::GameObject& obj) { BattleSizeChangeManager::UpdateZoomedSize(obj); });
  // A move's cost shows over the unit that paid it.
  GameCmdExecuter::Instance()->OnMovePaid([](Player& unit, int cost) {
    unit.AddFlyText(std::make_shared<FlyText::DataNormal>(
        FlyText::eType::Default, FlyText::eAnimType::Down, FlyText::eGiveType::Add, FlyText::eBuffType::Normal,
        cMessageExpand::GetMessage(eMessage::FLY_TEXT_COST_MINUS, {cost}).message()));
  });
  // Kept in a local until it has loaded; GameSystem learns of the map only after the check below,
  // so a map that failed to load is not registered there.
  auto map = std::make_shared<MapManager>();
  // The enemies' parameter stories reach the talks through the map's wave entries.
  map->SetParamExec([self](CharacterType::ParamActionTiming timing, const std::vector<int>& param) {
    if (self != nullptr) self->TalkEvent().ParamExec(timing, param);
  });
  co_yield map->LoadData(m_QuestData);
  if (self == nullptr) co_return;
  if (!map->IsLoaded()) {
    // Nothing of this battle can stand on a half-loaded map: the player goes home instead of
    // waiting on a battle that never starts.
    engine::Debug::LogError(engine::text::Format("battle: the map of quest {0} did not load; back home", m_questId));
    if (std::unique_ptr<BattleEndReport> report = BattleEndReport::CreateForScene())
      report->MoveHomeScene(false, eGamePhase::None);
    co_return;
  }
  system->SetMapManager(map);
  // The talents' music plays over the quest's own, which the map knows.
  InGameBgmBattleOutput::Install();
  // The route callback is set before the map creates its objects, and GameSystem gets the points
  // only after that creation has been waited for.
  auto points = std::make_shared<SummonPointManager>();
  // Points put under keep-out or released change where units may move to.
  points->SetChangeMoveRouteInfoCall([self] {
    if (self != nullptr) self->Input().ActChangeMoveRouteInfo();
  });
  // The main camera follows the map, the input hears its background, the scene shows its warnings.
  map->SetView(MapSceneView::For(nullptr));
  co_yield map->CreateObjectData(points.get(), nullptr, nullptr, false);
  if (self == nullptr) co_return;
  system->SetSummonPointManager(points);

  // The lottery draws from the battle randomness: every battle draws, so that a replay, which
  // cannot know whether its battle had prizes, draws as its battle did. Only a battle with
  // prizes (or its replay) shows the drop.
  const bool dropDrawn = map->LotteryItemDropEnemy();
  // A replay sets up the effect whenever an enemy was drawn, even if its own prize list is empty.
  // Outside a replay an empty prize list leaves out the effect, though the draw itself has already
  // been made.
  if (!m_prizeSubSkillIds.empty() || m_isReplay) {
    if (dropDrawn) {
      map->SetItemDropEffectName(kItemDropEffectName);
      if (const engine::Ref<ParticleResourceLoader> particles = ParticleResourceLoader::Instance()) {
        const std::string effectName = kItemDropEffectName;
        engine::Routine load = Await(particles->PreLoad(effectName, 0, 0));
        co_yield std::move(load);
      }
    }
  }

  // The weather shown stays over the camera.
  WeatherFollowsCamera::Install();
  co_yield parts.SetupWeather();
  // A battle without quest data counts as not endless.
  const bool endless = m_QuestData && m_QuestData->IsEndless();
  co_yield parts.SetupBattleHud(m_isReplay, endless);
  GameTimeLimitCounter::CreateCallback keepCounter = [](std::shared_ptr<GameTimeLimitCounter> counter) {
    if (counter == nullptr) return;
    if (const std::shared_ptr<IBattleHudViews> hudViews = ServiceLocator::Find<IBattleHudViews>())
      hudViews->ShowTimeLimit(*counter);
    ShowTimeLimitRedZone(*counter);
    // The move comes last because the lines above still read the counter through this pointer;
    // after it GameSystem holds the counter.
    GameSystem::Instance()->SetGameTimeLimitCounter(std::move(counter));
  };
  engine::Routine createCounter = GameTimeLimitCounter::Create(endless, std::move(keepCounter));
  co_yield std::move(createCounter);
  if (self == nullptr) co_return;
  // Only map sizes that allow zooming get the buttons, so this has to wait until the map is loaded
  // and its size type is known.
  if (MapCreateElement::IsEnableZoom(map->GetMapSizeType())) co_yield parts.SetupMapZoomButtons();
  if (self == nullptr) co_return;

  // A template that did not load is left out, so the cache gets no null entry under its path.
  PreloadAssetPathList::Callback cacheLoaded = [](const std::string& path, std::shared_ptr<engine::Template> loaded) {
    if (loaded != nullptr) GameSystem::Instance()->SetCacheObject(path, std::move(loaded));
  };
  engine::Routine preloadList =
      PreloadAssetPathList::LoadAndPreloadAsync("Battle/Btl_Setting/PreloadAssetPathList.asset", std::move(cacheLoaded));
  co_yield std::move(preloadList);
  if (const engine::Ref<ParticleResourceLoader> particles = ParticleResourceLoader::Instance())
    co_yield particles->PreLoadCommon();
  if (GameTutorialManager::Instance()->IsSetStep()) co_yield parts.SetupTutorialTemplates();
  if (self == nullptr) co_return;
  if (endless) SetupEndless();

  // Units.
  BattleUnitSetup::Formation formation{
      m_formationUnitArray, m_formationRentalUnit, m_formationBom, m_autoSkillDisabledUnitIds, m_enableBomStaticBuff,
      m_bomLvSum,           m_possBomNum,          m_isReplay};
  // The tutorial step is passed as a plain number and compared in there with
  // Quest_10005_BomBefore_Can: at step 3 the bom stays out of the standby list.
  BattleUnitSetup setup(formation, BattleUnitSetup::MapSource::FromMap(map.get()),
                        static_cast<int>(GameTutorialManager::Instance()->GetStep()));
  // Must be set before CreateStandbyPlayers, which calls it when the map offers battle members. It
  // refers to a local of this routine, as the set-up itself is one.
  setup.SetOnBattleMembers([&parts] { parts.ShowSwitchBattleMemberButton(); });
  // The current list goes in first and is read back afterwards, because the set-up may keep it: a
  // replay without possession records leaves it as it was.
  setup.SetPossessPlayerList(m_possessPlayerList);
  setup.CreatePossessionPlayerData();
  m_possessPlayerList = setup.PossessPlayerList();
  const BattleUnitSetup::PlayerList standby = setup.CreateStandbyPlayers();
  BattleUnitSetup::SetupCharacterResourceForPlayer(standby, resources);
  // A transformed unit is in the list in its new form, so the resources of the unit it came from
  // are gathered separately.
  for (const auto& player : standby) {
    if (player != nullptr && player->IsMetamorphosed() && player->MetamorphoseOrigin() != nullptr)
      BattleUnitSetup::SetupCharacterResourceForPlayer({player->MetamorphoseOrigin()}, resources);
  }
  if (auto npcs = map->CreateNPCPlayerDataList()) BattleUnitSetup::SetupCharacterResourceForPlayer(*npcs, resources);

  std::vector<int> extraCardIds;
  std::vector<int> omenIds;
  for (const auto& entryAbility : map->GetEntryStateAbilityList()) {
    if (entryAbility == nullptr) continue;
    // Built only to ask the row which cards, tokens, fields and omens it can call for; it is gone
    // at the end of each turn.
    const Ability ability(entryAbility->Row());
    AddAbilityResources(ability, extraCardIds, resources, omenIds);
  }
  BattleUnitSetup::SetupCharacterResourceForPlayer(PlayersOfCards(extraCardIds), resources);
  if (MapOmenMarks* omens = map->GetOmenDataManager()) {
    for (int omenId : omenIds) co_yield omens->Preload(omenId);
  }
  if (self == nullptr) co_return;

  // Enemies, to any depth of the enemies they bring in.
  BattleEnemyPreload::CollectEnemyIds(
      map->GetAppEnemyIndexes(), [](int id) { return GameDataBuilders::CreateEnemyData(id, 100); },
      [&resources](const std::shared_ptr<EnemyData>& enemy) { BattleUnitSetup::SetupCharacterResource(enemy, resources); });
  // Goes by index and reads the size anew each turn, because SetupCharacterResource receives the
  // whole collection and may append further tokens. If token 5 added token 8 to a list of one, the
  // size would become 2 and 8 would get its turn. A range-based loop would hold iterators that
  // such growth makes invalid.
  for (std::size_t i = 0; i < resources.tokenIds.size(); ++i) {
    if (auto token = GameDataBuilders::CreateTokenData(resources.tokenIds[i], nullptr))
      BattleUnitSetup::SetupCharacterResource(token, resources);
  }
  // By index for the same reason as the tokens. An id without bom data is logged and the loop goes
  // on with the next.
  for (std::size_t i = 0; i < resources.bomIds.size(); ++i) {
    if (auto bom = GameDataBuilders::CreateBomData(resources.bomIds[i])) {
      BattleUnitSetup::SetupCharacterResource(bom, resources);
    } else {
      engine::Debug::LogError(engine::text::Format("Bom Data not found. id:{0}", resources.bomIds[i]));
    }
  }
  // The quest's own fields join those named by abilities; fields named by missiles follow below,
  // all before the field effects are loaded.
  BattleResourceCollection::AddIds(resources.damageFieldIds, map->GetQuestEntryDamageFieldIdList());

  co_yield BattleUnitSetup::PreloadCharacterEffects();
  // The drawing and the unit's effects are loaded with the same resource id and illustration, so
  // both match the form the character is shown in.
  for (const auto& character : resources.characters) {
    co_yield CharacterResourceLoader::Instance()->PreLoadSDAsync(character->ResourceId(), character->SdCharaDrawIllust());
    co_yield ParticleResourceLoader::LoadUnitEffectAsync(character->Effect(), character->ResourceId(),
                                                         static_cast<int>(character->SdCharaDrawIllust()));
  }
  if (self == nullptr) co_return;
  // Has to run before the damage field loop, since missiles can name fields of their own. Adding
  // them here does not disturb this loop, which walks a different list.
  for (const auto& missile : resources.missiles) {
    if (missile.MissileData == nullptr) continue;
    co_yield MissileResourceLoader::Instance()->PreLoad(missile);
    co_yield PreloadEffectId(missile.MissileData->landEffect, missile.CharacterResourceId, missile.SkinId);
    co_yield PreloadEffectId(missile.MissileData->blastEffect, missile.CharacterResourceId, missile.SkinId);
    for (int field : missile.MissileData->damageField) {
      // Entries of 0 or below name no field and would only be logged as not found later on.
      if (field > 0) BattleResourceCollection::AddId(resources.damageFieldIds, field);
    }
  }
  const auto& fieldTable = GameDataFactory::Instance()->DamageFieldTable;
  for (int fieldId : resources.damageFieldIds) {
    // Without a table each id ends in the error below, and the battle still starts without those
    // effects.
    const cDamageFieldData* field = fieldTable != nullptr ? fieldTable->GetData(fieldId) : nullptr;
    if (field == nullptr) {
      engine::Debug::LogError(engine::text::Format("DamageField Data not found. id:{0}", fieldId));
      continue;
    }
    co_yield PreloadEffectId(field->damageEffect, 0, 0);
    co_yield PreloadEffectId(field->fieldEffect, 0, 0);
  }
  for (int effectId : resources.effectIds) co_yield PreloadEffectId(effectId, 0, 0);
  co_yield BattleUnitSetup::LoadExtraResourceFromType(resources.extraResourceTypes);
  if (self == nullptr) co_return;

  // Talents outside the units.
  system->LoadPossessionPlayerTalent(m_possessPlayerList);
  system->ExecuteInstantTalent(TalentDefine::TriggerTiming::Possession, nullptr, nullptr, nullptr,
                               TalentDefine::ActivateTiming::None);
  BattleUnitSetup::AddStandbyPlayers(standby);
  // GameSystem keeps this function and can outlive the scene, hence the test of self before the
  // scene's animation is touched. The damage function below does the same and also plays the
  // damage effect.
  system->SetHealFunction([self] {
    if (self == nullptr) return;
    Parts().ShowCoreLife(GameSystem::Instance()->CoreLife());
    self->UpdateCoreLifeAnimation();
  });
  system->SetDamageFunction([self] {
    if (self == nullptr) return;
    Parts().ShowCoreLife(GameSystem::Instance()->CoreLife());
    Parts().PlayCoreLifeDamage();
    self->UpdateCoreLifeAnimation();
  });
  BattlePrayTalents::Register();

  // Registered with this scene as its owner and for the drop count only, so changes to other user
  // data do not redraw the number. The call after it shows the first value.
  UserData::Instance()->SubScribe([](UserData&) { Parts().ShowRewardNumber(); }, this, {UserData::Param::DropCount});
  parts.ShowRewardNumber();
  ChangeGameSpeed(1);
  system->ResetDeadCount();
  UserData::Instance()->ClearDropItem();
  parts.ShowCoreLife(system->CoreLife());
  parts.ShowTotalEnemyCount(map->GetTotalEnemyCount());
  // The map stores this function itself. Holding the map strongly in it would make the map keep
  // itself alive, so it is held weakly and locked for each call.
  map->AddUpdateGroupFunction([map_weak = std::weak_ptr<MapManager>(map)] {
    if (const auto live = map_weak.lock()) Parts().ShowTotalEnemyCount(live->GetTotalEnemyCount());
  });
  parts.SetupBattleInput();

  // The pass runs with everything loaded and registered, but before the NPCs are created and
  // before the phase turns to Start.
  co_yield SetupStartGameTime();
  if (self == nullptr) co_return;

  // The NPCs' resources have to be there before CreateNPC puts the units on the map.
  co_yield map->LoadNPCResource();
  if (self == nullptr) co_return;
  map->CreateNPC([](engine::Ref<BattleArt> mark) { return GameScene::CreateShowNPCEffect(mark); });

  ChangePhase(eGamePhase::Start);
  parts.SetCoverPage(true);
  // Both must hold: the battle is a tutorial and the quest selected in the save is 10000. Other
  // tutorial battles keep the player icons' trigger.
  if (IsTutorialBattle() && questId == kTutorialQuestId) parts.SetPlayerIconTrigger(false);

  // A replay is not recorded again. For other battles the formation and the possession units are
  // exported before the recorder starts, so the record holds the deck ahead of the battle's
  // course.
  if (!m_isReplay) {
    const std::shared_ptr<GameRecorder>& recorder = GameRecorder::Instance();
    recorder->ExportOrganization(m_questId, m_formationUnitArray, m_formationRentalUnit, m_formationBom,
                                 {m_enableBomStaticBuff, m_possBomNum, m_bomLvSum});
    std::vector<int32_t> possessionCards;
    for (const auto& player : m_possessPlayerList) {
      if (player != nullptr) possessionCards.push_back(player->Id());
    }
    recorder->ExportPossessionUnitData(possessionCards);
    recorder->Start();
  }

  // Uses the quest id from the save, read at the beginning of the routine, and not the scene's
  // m_questId.
  const QuestData saved = QuestDataBase::Instance()->GetDataFromId(questId);
  const bool noOpeningStory = saved.BtlBeforeStoryId().empty() && saved.BtlBeforeStoryChapterId().empty();
  // Goes straight on when the quest has no opening story or stories are not to be played. With a
  // story id set and m_playScenario true, the after-load action is not started here. Either of the
  // two ids is enough to count as a story.
  if (noOpeningStory || !m_playScenario) StartLoadAfterAction(true);
  engine::Input::SetMultiTouchEnabled(true);
}

// Runs one round of the map's and the scene's updates on the clock set just before the battle,
// then puts the clock back. What is due ahead of the first tick, such as early map actions, is
// thereby done when play begins.
engine::Routine GameScene::SetupStartGameTime() {
  engine::Ref<GameScene> self(this);
  const std::shared_ptr<GameSystem> system = GameSystem::Instance();
  system->SetUndercardGameTime();
  const std::shared_ptr<MapManager> map = system->MapManager();
  if (map != nullptr) {
    map->EarlyAction();
    map->LateAction();
  }
  UpdateLateFunction();
  engine::Routine run;
  // The function fills run and returns true only when there is something to wait for; otherwise
  // the pass goes on without a pause.
  if (UpdateMainPhaseFunction(run)) co_yield std::move(run);
  if (self == nullptr) co_return;
  GameSystem::Instance()->ResetGameTime();
  // The map is fetched again, since the wait above may have changed what GameSystem holds. The
  // limit is set after the clock's reset, so it does not start from the time of the pass.
  if (const std::shared_ptr<MapManager> now = GameSystem::Instance()->MapManager()) now->SetTimeLimit();
}

// Takes the battle down: first the phase and the HUD, then the units and managers, then the
// loaders and the map, and last the hooks that ActLateStart installed. A hook or manager added to
// the start needs its counterpart here, or it carries over into the next scene.
void GameScene::ActClose() {
  m_isClosed = true;
  ChangePhase(eGamePhase::None);
  engine::Input::SetMultiTouchEnabled(false);
  IBattleSceneParts& parts = Parts();
  parts.CloseBattleHud();
  if (m_coverPage != nullptr) m_coverPage->ClearCoverPage();

  PlayerManager::Instance()->Clear();
  EnemyManager::Instance()->Clear();
  TokenManager::Instance()->Clear();
  BuffManager::Instance()->Clear();
  MissileManager::Instance()->Clear();
  DamageFieldManager::Instance()->Clear();
  CoreManager::Instance()->Clear();
  if (const auto particles = ParticleResourceLoader::Instance()) particles->Clear();
  // Taken before GameSystem is cleared, because the map is still needed for Destroy further down
  // and could no longer be fetched from there.
  const std::shared_ptr<MapManager> map = GameSystem::Instance()->MapManager();
  GameSystem::Instance()->Clear();
  SortieCostManager::Instance()->Clear();
  DamageCalcManager::Instance()->Clear();
  MissileResourceLoader::Instance()->Clear();
  // The weather, battle tutorial, in-game timers and music controller.
  parts.CloseBattle();
  // Listeners are told only after the managers and GameSystem are cleared, so they must not expect
  // to find units or a map.
  GameSceneSubjects::OnClose().Invoke();

  // Loaders that are engine objects may already be gone when the scene closes, so they are tested
  // first.
  if (const engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance()) loader->Clear();
  CharacterResourceLoader::Instance()->Clear();
  if (const auto factory = GeneralObjectFactory::Instance()) factory->Clear();
  // Destroyed after the units, points and loaders have been cleared. It is null when the battle
  // closes before a map was registered, as after a failed load.
  if (map != nullptr) map->Destroy();

  // The battle's listeners go with it; the rate is back to 1 for what is drawn after it.
  BattleSizeRate::OnChange(nullptr);
  BattleSizedObjects::OnZoomedChild(nullptr);
  GameCmdExecuter::Instance()->OnMovePaid(nullptr);
  BattleSceneRoot::Set(nullptr);
  // Set once the listeners are off, so putting the rate back does not reach the battle's objects
  // through them.
  BattleSizeChangeManager::SetSizeRate(1.f);
  Global::ResetTimeScale();
  // A replay imported while this battle was still open belongs to the next scene.
  if (!GameRecorder::Instance()->HasPendingImport()) GameRecorder::Instance()->Stop();
}
