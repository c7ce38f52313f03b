// The battle's seams as the running battle reaches them: the sample quest played headless, its
// state looked at between ticks.

#include "HeadlessBattle.h"

#include <gtest/gtest.h>

#include "account/units/talents/eAbilitySlotType.h"
#include "battle/core/bones/SkeletonBoneSearcher.h"
#include "battle/core/cores/CoreManager.h"
#include "battle/core/music/InGameBgmController.h"
#include "battle/core/ranges/BattleSizeRate.h"
#include "battle/core/record/GameRecorderData.h"
#include "battle/core/record/eUserRecordType.h"
#include "battle/core/system/BattleQuestState.h"
#include "battle/core/system/BattleRoutineHost.h"
#include "battle/core/system/BattleSceneRoot.h"
#include "battle/core/system/BattleView.h"
#include "battle/core/system/GameSystem.h"
#include "battle/core/system/GameTouchCollider.h"
#include "battle/core/tutorial/BattleTutorial.h"
#include "battle/hud/input/BattleInputParts.h"
#include "battle/scene/camera/BattleSizeChangeManager.h"
#include "battle/scene/camera/MainScrollCameraView.h"
#include "battle/scene/draw/DrawObjectArtFactory.h"
#include "battle/scene/game/GameScene.h"
#include "battle/scene/tutorial/GameTutorialManager.h"
#include "battle/scene/warnings/OmenDataManager.h"
#include "battle/stage/commands/GameCmdExecuter.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/stage/points/SummonPoint.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/stage/relocation/CharacterMovement.h"
#include "battle/stage/weather/WeatherManager.h"
#include "battle/talents/actions/rewards/TreasureToasts.h"
#include "battle/talents/actions/talk/BattleTalkStage.h"
#include "battle/talents/conditions/InvokingCondition.h"
#include "battle/talents/conditions/eTalentCondType.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/players/PlayerManager.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/routines/CoroutineRunner.h"
#include "masterdata/talents/cAbilityDataTable.h"
#include "masterdata/talents/cAbilityTrigger.h"
#include "ui/input/InputTrigger.h"

namespace {

// The power of the first deployed unit at that tick of the sample quest with that deck, its first
// card deployed at tick 30 on the far point; -1 when none was deployed then.
int PowerAt(std::vector<int> deck, int tick, std::size_t* possessionAbilities) {
  HeadlessBattle::Setup setup;
  setup.deck = std::move(deck);
  setup.script = {{30, 0, 2}};
  setup.maxTicks = tick;
  int power = -1;
  setup.onTick = [&](int time) {
    if (time != tick) return;
    *possessionAbilities = GameSystem::Instance()->PossessionAbilityList().size();
    const auto& units = PlayerManager::Instance()->GetBattleObjects();
    if (!units.empty() && units.front() != nullptr) power = units.front()->Power();
  };
  HeadlessBattle battle(std::move(setup));
  const HeadlessBattle::Result result = battle.Play();
  EXPECT_TRUE(result.loaded) << result.error;
  return power;
}

// The sample near card (10001) has a possession ability: owning it makes every unit hit harder,
// whether or not it is deployed.
TEST(BattleSeamsPossession, OwningTheNearCardRaisesTheDeployedFarCardsPower) {
  std::size_t withAbilities = 0, withoutAbilities = 0;
  const int with = PowerAt({10002, 10001}, 600, &withAbilities);
  const int without = PowerAt({10002}, 600, &withoutAbilities);
  EXPECT_EQ(withAbilities, 1u);
  EXPECT_EQ(withoutAbilities, 0u);
  ASSERT_GT(without, 0);
  EXPECT_EQ(with, without * 110 / 100);
}

// The battle's own input parts, counting the move-route refreshes they are asked for.
class CountingInputParts : public BattleInputParts {
 public:
  void RefreshMoveRouteInfo(const std::string& heldName) override {
    ++refreshes;
    BattleInputParts::RefreshMoveRouteInfo(heldName);
  }
  int refreshes = 0;
};

// Points going under keep-out and coming back each refresh the move targets through the scene.
TEST(BattleSeamsKeepOut, KeepOutStartAndEndRefreshTheMoveTargets) {
  HeadlessBattle::Setup setup;
  setup.maxTicks = 300;
  auto parts = std::make_shared<CountingInputParts>();
  std::vector<int> seen;
  setup.onTick = [&](int time) {
    if (time == 1) ServiceLocator::Bind<IBattleInputParts>(parts);
    const auto& points = GameSystem::Instance()->SummonPointManager();
    if (points == nullptr) return;
    if (time == 100) {
      seen.push_back(parts->refreshes);
      points->ToKeepOutSummonPoint(1, -1, 0, 0);
      seen.push_back(parts->refreshes);
    } else if (time == 200) {
      points->ReleaseKeepOutSummonPoint(1, -1);
      seen.push_back(parts->refreshes);
    }
  };
  HeadlessBattle battle(std::move(setup));
  ASSERT_TRUE(battle.Play().loaded);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

// The reference battle's first near card carries a turret token from its deploy on; at tick 200
// it is moved to the next point of its lane or taken back. Gives whether the unit carried a token
// before, and whether it still did after.
std::pair<bool, bool> TokenAroundCommand(bool move) {
  HeadlessBattle::Setup setup = HeadlessBattle::Reference(50);
  setup.script.resize(1);
  setup.autoSkill = false;
  setup.maxTicks = 240;
  bool before = false, after = true;
  engine::Ref<Player> unit;
  engine::Ref<BattleObject> token;
  setup.onTick = [&](int time) {
    if (time == 200) {
      const auto& units = PlayerManager::Instance()->GetBattleObjects();
      if (units.empty()) return;
      unit = units.front();
      before = unit->GetEnchantToken() != nullptr;
      if (before) token = unit->GetEnchantToken()->Token;
      if (move) {
        // As the player's pick does: the reachable points first, then the move.
        CharacterMovement::GetPickupableConnectPoint(unit.get());
        EXPECT_TRUE(GameCmdExecuter::Instance()->ActMoveTargetPoint(
            unit.get(), GameSystem::Instance()->SummonPointManager()->GetPoint(2), false));
      } else {
        GameCmdExecuter::Instance()->ActEvacuate(unit.get());
      }
    } else if (time == 203) {
      after = unit != nullptr && unit->GetEnchantToken() != nullptr;
      // The token fades out, not dead.
      EXPECT_TRUE(token == nullptr || token->IsDeleteStandby() || token->IsDelete()) << (move ? "move" : "evacuate");
    }
  };
  HeadlessBattle battle(std::move(setup));
  EXPECT_TRUE(battle.Play().loaded);
  return {before, after};
}

// A moving unit leaves its token behind at once, so the token shares no hits while it fades; a
// unit taken off the field drops its token the same way.
TEST(BattleSeamsEnchantToken, MovingOrLeavingDropsTheTokenLink) {
  EXPECT_EQ(TokenAroundCommand(true), std::make_pair(true, false));
  EXPECT_EQ(TokenAroundCommand(false), std::make_pair(true, false));
}

// The first enemy of the reference battle at tick 150, turned into its own kind again; with the
// quest's training event when `trained`. Gives its power before and after the change.
std::pair<int, int> PowerAroundModeChange(bool trained) {
  HeadlessBattle::Setup setup = HeadlessBattle::Reference(50);
  setup.script.clear();
  setup.maxTicks = 260;
  if (trained) {
    cAbilityTalent powerUp;
    powerUp.talentId = 6;  // power rate up
    powerUp.AddParam({50});
    powerUp.AddParam({0});
    powerUp.timing = static_cast<int>(TalentDefine::TriggerTiming::Status);
    powerUp.range = static_cast<int>(TalentDefine::RangeType::EnemyAll);
    setup.trainingEvents.push_back({1, 1, -1, -1, {powerUp}});
  }
  engine::Ref<Enemy> enemy;
  int before = -1, after = -1;
  setup.onTick = [&](int time) {
    if (time == 150) {
      const auto& enemies = EnemyManager::Instance()->GetBattleObjects();
      if (enemies.empty()) return;
      enemy = enemies.front();
      before = enemy->Power();
      enemy->SetModeChangeID(enemy->Data->Id());
    } else if (time > 150 && enemy != nullptr && enemy->ModeChangeId() == 0 && after < 0) {
      after = enemy->Power();
    }
  };
  HeadlessBattle battle(std::move(setup));
  EXPECT_TRUE(battle.Play().loaded);
  return {before, after};
}

// An enemy changing mode in a quest that buffs its enemies keeps the buff in its new form.
TEST(BattleSeamsModeChange, TheNewFormKeepsTheQuestsStatusAbilities) {
  const auto [plainBefore, plainAfter] = PowerAroundModeChange(false);
  const auto [trainedBefore, trainedAfter] = PowerAroundModeChange(true);
  ASSERT_GT(plainBefore, 0);
  EXPECT_EQ(plainAfter, plainBefore);
  EXPECT_EQ(trainedBefore, plainBefore * 150 / 100);
  EXPECT_EQ(trainedAfter, trainedBefore);
}

// Random commands move units of every kind of move and press the speed button; the record of such
// a battle, played at the normal speed, replays tick for tick.
TEST(BattleSeamsRandomCommands, RelocationsAndSpeedChangesReplayExactly) {
  HeadlessBattle::Setup setup = HeadlessBattle::RandomReference(50, 7, 1500);
  int fastTicks = 0;
  setup.onTick = [&](int) {
    const engine::Ref<GameScene> scene = GameScene::Find();
    if (scene != nullptr && scene->GameSpeed() > 1) ++fastTicks;
  };
  HeadlessBattle live(setup);
  const HeadlessBattle::Result played = live.Play();
  ASSERT_TRUE(played.loaded) << played.error;
  int moves = 0;
  const auto doc = engine::json::Json::parse(played.record);
  for (const auto& action : doc.at("action"))
    if (action.at("type").get<int>() == static_cast<int>(eUserRecordType::MoveStart)) ++moves;
  EXPECT_GT(moves, 0);
  EXPECT_GT(fastTicks, 0);
  setup.onTick = nullptr;
  HeadlessBattle again(setup);
  const HeadlessBattle::Result replay = again.Replay(played.record);
  ASSERT_TRUE(replay.loaded) << replay.error;
  EXPECT_EQ(HeadlessBattle::FirstDifference(played.hashes, replay.hashes), std::nullopt);
}

engine::Routine ResumeBattleAfter(int frames, int* pausedFrames) {
  for (int i = 0; i < frames; ++i) {
    ++*pausedFrames;
    co_yield nullptr;
  }
  GameSystem::Instance()->Resume();
}

// Among the random player's deploys, moves, retreats and speed changes, the player pauses the
// battle, retreats a unit and uses another's skill while it stands still: both wait in the input
// queue and act at the first tick after the pause, as the replay, which never pauses and plays at
// the normal speed, applies them; every tick hashes alike.
TEST(BattleSeamsPausedInput, InputGivenDuringAPauseActsAtTheFirstTickAfterItAndReplaysExactly) {
  HeadlessBattle::Setup setup = HeadlessBattle::RandomReference(50, 7, 1500);
  int pausedFrames = 0;
  int queuedAt = -1;
  int fastTicks = 0;
  std::vector<int> ticks;
  setup.onTick = [&](int time) {
    ticks.push_back(time);
    const engine::Ref<GameScene> scene = GameScene::Find();
    if (scene != nullptr && scene->GameSpeed() > 1) ++fastTicks;
    if (time != 400) return;
    const auto& units = PlayerManager::Instance()->GetBattleObjects();
    if (units.size() < 2) return;
    GameSystem::Instance()->Suspend();
    EXPECT_TRUE(GameCmdExecuter::Instance()->QueueEvacuate(units[0].get()));
    EXPECT_TRUE(GameCmdExecuter::Instance()->QueueExecutePlayerSkill(units[1].get()));
    queuedAt = time;
    engine::Routine resume = ResumeBattleAfter(20, &pausedFrames);
    CoroutineRunner::Run(std::move(resume));
  };
  HeadlessBattle live(setup);
  const HeadlessBattle::Result played = live.Play();
  ASSERT_TRUE(played.loaded) << played.error;
  ASSERT_EQ(queuedAt, 400);
  EXPECT_EQ(pausedFrames, 20);
  EXPECT_GT(fastTicks, 0);
  // The battle time stood still: no tick was skipped or repeated.
  for (std::size_t i = 1; i < ticks.size(); ++i) ASSERT_EQ(ticks[i], ticks[i - 1] + 1);
  bool evacuated = false;
  int evacuations = 0;
  const auto doc = engine::json::Json::parse(played.record);
  for (const auto& action : doc.at("action")) {
    if (action.at("type").get<int>() != static_cast<int>(eUserRecordType::Evacuate)) continue;
    ++evacuations;
    if (action.at("frame").get<int>() == 400) evacuated = true;
  }
  EXPECT_TRUE(evacuated) << played.record;
  EXPECT_GT(evacuations, 1) << "the random player's retreats too";
  setup.onTick = nullptr;
  HeadlessBattle again(setup);
  const HeadlessBattle::Result replay = again.Replay(played.record);
  ASSERT_TRUE(replay.loaded) << replay.error;
  EXPECT_EQ(HeadlessBattle::FirstDifference(played.hashes, replay.hashes), std::nullopt);
  EXPECT_EQ(HeadlessBattle::Outcome(played), HeadlessBattle::Outcome(replay));
}

// An enemy of the reference battle gets a touch talent (its power up) at tick 100, in the live
// battle and in its replay alike; the live battle touches it at tick 150 through the input queue.
// The touch is taken up at the next tick's start, recorded, and the replay is equal on every tick.
TEST(BattleSeamsTouch, ATouchQueuedLiveTakesUpAnEnemysTouchTalentAndReplaysExactly) {
  HeadlessBattle::Setup setup = HeadlessBattle::Reference(50);
  setup.maxTicks = 400;
  cAbilityData row;
  cAbilityTalent powerUp;
  powerUp.talentId = 6;  // power rate up
  powerUp.AddParam({50});
  powerUp.AddParam({0});
  powerUp.timing = static_cast<int>(TalentDefine::TriggerTiming::Touch);
  powerUp.range = static_cast<int>(TalentDefine::RangeType::Owner);
  row.talentList.push_back(powerUp);
  bool touching = true;
  bool queued = false, takenBefore = true;
  engine::Ref<Enemy> enemy;
  setup.onTick = [&](int time) {
    if (time == 100) {
      const auto& enemies = EnemyManager::Instance()->GetBattleObjects();
      if (enemies.empty()) return;
      enemy = enemies.front();
      enemy->AddAbilityRow(std::shared_ptr<const cAbilityData>(std::shared_ptr<const cAbilityData>(), &row),
                           eAbilitySlotType::BasePassive, 0);
    } else if (time == 150 && touching && enemy != nullptr && !enemy->IsDelete()) {
      const engine::Vector3 at =
          enemy->GetPosition() + SkeletonBoneSearcher::GetBonePosition(*enemy->gameObject(), std::string("Body"));
      // Nothing runs before the tick: the click's answer comes from the test alone.
      const int talentsBefore = enemy->MainTalentExecutor().Count();
      ASSERT_TRUE(EnemyManager::Instance()->TakesTouchAt(at));
      GameCmdExecuter::Instance()->QueueTouch(at);
      takenBefore = enemy->MainTalentExecutor().Count() != talentsBefore;
      queued = true;
    }
  };
  HeadlessBattle live(setup);
  const HeadlessBattle::Result played = live.Play();
  ASSERT_TRUE(played.loaded) << played.error;
  ASSERT_TRUE(queued);
  EXPECT_FALSE(takenBefore);
  int touches = 0;
  const auto doc = engine::json::Json::parse(played.record);
  for (const auto& action : doc.at("action")) {
    if (action.at("type").get<int>() != static_cast<int>(eUserRecordType::TouchAwakeTalent)) continue;
    ++touches;
  }
  EXPECT_EQ(touches, 1) << played.record;
  touching = false;
  enemy = nullptr;
  HeadlessBattle again(setup);
  const HeadlessBattle::Result replay = again.Replay(played.record);
  ASSERT_TRUE(replay.loaded) << replay.error;
  EXPECT_EQ(HeadlessBattle::FirstDifference(played.hashes, replay.hashes), std::nullopt);
  EXPECT_EQ(HeadlessBattle::Outcome(played), HeadlessBattle::Outcome(replay));
  // Without the touch the battle goes otherwise: the talent did its work.
  GameRecorderData::ImportResult read = GameRecorderData::Read(played.record);
  ASSERT_TRUE(read.ok());
  std::erase_if(read.format.action, [](const GameRecorderData::Action& action) {
    return action.type == static_cast<int>(eUserRecordType::TouchAwakeTalent);
  });
  HeadlessBattle untouched(setup);
  const HeadlessBattle::Result without = untouched.Replay(GameRecorderData::Write(read.format));
  ASSERT_TRUE(without.loaded) << without.error;
  EXPECT_NE(HeadlessBattle::FirstDifference(played.hashes, without.hashes), std::nullopt);
}

// The map's layout sets the battle's size rate; the running battle scene resizes what is drawn
// to follow each rate set.
TEST(BattleSeamsSizeRate, TheBattleSceneResizesWhatIsDrawnToEachRateTheBattleSets) {
  HeadlessBattle::Setup setup;
  setup.maxTicks = 3;
  float before = 0.f, after = 0.f, kept = 0.f;
  setup.onTick = [&](int time) {
    if (time != 2) return;
    engine::Ref<engine::GameObject> drawn = engine::GameObject::Create("drawn");
    BattleSizeChangeManager::RegisterSize(drawn);
    before = drawn->transform()->localScale().x;
    kept = BattleSizeRate::Get();
    BattleSizeRate::Set(kept * 1.75f);
    after = drawn->transform()->localScale().x;
    BattleSizeRate::Set(kept);
  };
  HeadlessBattle battle(std::move(setup));
  ASSERT_TRUE(battle.Play().loaded);
  ASSERT_GT(kept, 0.f);
  EXPECT_FLOAT_EQ(before, kept);
  EXPECT_FLOAT_EQ(after, kept * 1.75f);
}

// The battle scene names itself as the root the battle hangs its map under, and forgets it when
// the battle is over.
TEST(BattleSeamsSceneRoot, TheMapHangsUnderTheBattleScene) {
  HeadlessBattle::Setup setup;
  setup.maxTicks = 3;
  const engine::Transform* root = nullptr;
  const engine::Transform* scene = nullptr;
  const engine::Transform* mapParent = nullptr;
  setup.onTick = [&](int time) {
    if (time != 2) return;
    root = BattleSceneRoot::Get();
    if (const engine::Ref<GameScene> battle = GameScene::Find()) scene = battle->transform();
    if (const engine::Ref<engine::GameObject> map = engine::GameObject::Find(MapManager::MapObjectParentName))
      mapParent = map->transform()->parent();
  };
  HeadlessBattle battle(std::move(setup));
  ASSERT_TRUE(battle.Play().loaded);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(root, scene);
  EXPECT_EQ(mapParent, scene);
}

// The routine a rule starts to outlive its object runs on the host the battle scene names, and the
// rules' scrolls and zooms go to the view it names: the main camera's scroller.
engine::Routine CountSeamFrames(int* frames) {
  for (int i = 0; i < 3; ++i) {
    ++*frames;
    co_yield nullptr;
  }
}

TEST(BattleSeamsRoutineHost, TheBattleSceneNamesTheRulesHostAndTheirView) {
  BattleView::Set(nullptr);
  HeadlessBattle::Setup setup;
  setup.maxTicks = 12;
  int frames = 0;
  bool hosted = false;
  bool cameraView = false;
  setup.onTick = [&](int time) {
    if (time != 2) return;
    hosted = BattleRoutineHost::Run(CountSeamFrames(&frames)) != nullptr;
    cameraView = dynamic_cast<MainScrollCameraView*>(BattleView::Current()) != nullptr;
  };
  HeadlessBattle battle(std::move(setup));
  ASSERT_TRUE(battle.Play().loaded);
  EXPECT_TRUE(hosted);
  EXPECT_EQ(frames, 3) << "the hosted routine ran to its end while the battle went on";
  EXPECT_TRUE(cameraView);
}

// The battle scene names the maker of the rules' drawn objects: the cores it places are drawn.
TEST(BattleSeamsDrawMaker, TheBattleSceneNamesTheDrawMakerAndTheCoresAreDrawn) {
  BattleArtFactory::Set(nullptr);
  HeadlessBattle::Setup setup;
  setup.maxTicks = 3;
  bool named = false;
  std::size_t cores = 0;
  std::size_t drawn = 0;
  setup.onTick = [&](int time) {
    if (time != 2) return;
    named = dynamic_cast<const DrawObjectArtFactory*>(BattleArtFactory::Current()) != nullptr;
    for (const CoreManager::CoreEntry& core : CoreManager::Instance()->Cores()) {
      ++cores;
      if (!core.drawObjects.empty()) ++drawn;
    }
  };
  HeadlessBattle battle(std::move(setup));
  ASSERT_TRUE(battle.Play().loaded);
  EXPECT_TRUE(named);
  EXPECT_GT(cores, 0u);
  EXPECT_EQ(drawn, cores);
}

// The battle scene names the map's view and the touch colliders' taps: the camera hears the map's
// layout and zoom, the background and every point and unit answer touches, and the warnings are
// the scene's.
TEST(BattleSeamsMapView, TheBattleSceneMakesTheMapsViewAndEveryColliderTappable) {
  GameTouchCollider::SetTapMaker(nullptr);
  HeadlessBattle::Setup setup = HeadlessBattle::Reference(50);
  setup.maxTicks = 400;
  bool background = false, warnings = false, followed = false;
  std::size_t points = 0, tappablePoints = 0, units = 0, tappableUnits = 0;
  setup.onTick = [&](int time) {
    if (time != 2 && time != 400) return;
    const std::shared_ptr<MapManager>& map = GameSystem::Instance()->MapManager();
    if (map == nullptr) return;
    if (time == 2) {
      background = map->BackGroundColl() != nullptr && map->BackGroundColl()->GetComponent<InputTrigger>() != nullptr;
      warnings = dynamic_cast<OmenDataManager*>(map->GetOmenDataManager()) != nullptr;
      followed = map->View().onLayout && map->View().onBattleZoom;
      for (const auto& [id, point] : GameSystem::Instance()->SummonPointManager()->Points()) {
        ++points;
        const auto touch = point->Object()->GetComponentInChildren<GameTouchCollider>(true);
        if (touch != nullptr && touch->IsTappable()) ++tappablePoints;
      }
      return;
    }
    for (const auto& unit : PlayerManager::Instance()->GetBattleObjects()) {
      ++units;
      if (unit->TouchCollider() != nullptr && unit->TouchCollider()->IsTappable()) ++tappableUnits;
    }
    for (const auto& unit : EnemyManager::Instance()->GetBattleObjects()) {
      ++units;
      if (unit->TouchCollider() != nullptr && unit->TouchCollider()->IsTappable()) ++tappableUnits;
    }
  };
  HeadlessBattle battle(std::move(setup));
  ASSERT_TRUE(battle.Play().loaded);
  EXPECT_TRUE(background);
  EXPECT_TRUE(warnings);
  EXPECT_TRUE(followed);
  EXPECT_GT(points, 0u);
  EXPECT_EQ(tappablePoints, points);
  EXPECT_GT(units, 0u);
  EXPECT_EQ(tappableUnits, units);
}

// The battle scene installs what the rules tell and ask of it: the talk stage, the tutorial, which
// hears the first deploy (tick 30 of the main phase), the treasure toast, and the music output,
// which takes a request; and it gives the battle its quest and flags, which the conditions read.
TEST(BattleSeamsSceneCalls, TheBattleSceneInstallsTheTalkStageTheTutorialTheToastAndTheMusic) {
  BattleTalkStage::Set(nullptr);
  BattleTutorial::Set(nullptr);
  TreasureToasts::Set(nullptr);
  HeadlessBattle::Setup setup;
  setup.script = {{30, 0, 2}};
  setup.maxTicks = 400;
  bool stage = false;
  bool tutorial = false;
  bool toast = false;
  bool music = false;
  bool quest = false;
  GameTutorialManager::Step stepAfterDeploy = GameTutorialManager::Step::None;
  setup.onTick = [&](int time) {
    if (time == 2) {
      stage = BattleTalkStage::Current() != nullptr;
      tutorial = BattleTutorial::Current() != nullptr;
      toast = TreasureToasts::Show(1, "treasure");
      int uid = 0;
      music = InGameBgmController::Instance()->PlayBgm(1, 1000, uid);
      if (music) InGameBgmController::Instance()->StopBgmFromUID(uid);
      const engine::Ref<GameScene> scene = GameScene::Find();
      const std::shared_ptr<BattleQuestState>& battle = BattleQuestState::Instance();
      quest = scene != nullptr && scene->GetQuestData().has_value() && battle->Stands() && battle->Quest() != nullptr &&
              battle->Quest()->Id() == scene->GetQuestData()->Id() && battle->IsReplay() == scene->IsReplay() &&
              battle->PlayScenario() == scene->PlayScenario();
      GameTutorialManager::Instance()->SetStep(GameTutorialManager::Step::Quest_10005_BomAfter_Can);
    }
    if (time == 400) stepAfterDeploy = GameTutorialManager::Instance()->GetStep();
  };
  HeadlessBattle battle(std::move(setup));
  ASSERT_TRUE(battle.Play().loaded);
  EXPECT_TRUE(stage);
  EXPECT_TRUE(tutorial);
  EXPECT_TRUE(toast);
  EXPECT_TRUE(music);
  EXPECT_TRUE(quest);
  EXPECT_NE(stepAfterDeploy, GameTutorialManager::Step::Quest_10005_BomAfter_Can) << "the deploy reached the tutorial";
  EXPECT_NE(stepAfterDeploy, GameTutorialManager::Step::None);
}

// A weather condition reads the battle's weather: none at first, then the rain the reference
// battle's first wave calls.
TEST(BattleSeamsWeather, AWeatherConditionFollowsTheBattlesWeather) {
  HeadlessBattle::Setup setup = HeadlessBattle::Reference(50);
  setup.maxTicks = 600;
  std::vector<cAbilityTrigger> rows(1);
  rows[0].type = static_cast<int>(eTalentCondType::Weather);
  rows[0].num = {1};
  const auto rain = InvokingCondition::Create(&rows);
  std::vector<std::pair<int, bool>> changes;  // (weather, condition) each time the weather changes
  int last = -1;
  setup.onTick = [&](int) {
    const int now = WeatherManager::Instance()->NowWeatherId();
    if (now == last) return;
    last = now;
    changes.emplace_back(now, rain->Check(static_cast<BattleObject*>(nullptr)));
  };
  HeadlessBattle battle(std::move(setup));
  ASSERT_TRUE(battle.Play().loaded);
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}}));
}

}  // namespace
