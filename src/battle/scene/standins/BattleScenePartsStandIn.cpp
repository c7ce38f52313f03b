/*
 * Connects the battle's callers to the managers that do the work: a call arrives through the
 * BattleSceneParts interface, the manager's instance is fetched at that moment, and the call is
 * passed on. No manager is stored here, so nothing can go stale between battles. Calls that
 * concern a kind of unit choose among the player, enemy and token managers by an eBattleManager
 * value. Talks and cover pages go through the current GameScene instead, which may be absent.
 * CloseBattle clears the managers whose contents must not reach the next battle.
 */
#include "battle/scene/standins/BattleScenePartsStandIn.h"

#include <string>
#include <utility>

#include "battle/hud/cost/SortieCostManager.h"
#include "battle/hud/windows/BattlePauseWindows.h"
#include "battle/scene/cores/CoreManager.h"
#include "battle/scene/end/BattleEndReport.h"
#include "battle/scene/game/GameScene.h"
#include "battle/scene/talk/BattleCoverPage.h"
#include "battle/scene/talk/BattleTalkEvent.h"
#include "battle/scene/grid/CollisionManager.h"
#include "battle/scene/phases/cGamePhaseExpand.h"
#include "battle/scene/music/InGameBgmController.h"
#include "battle/scene/timers/InGameTimerManager.h"
#include "battle/scene/weather/WeatherManager.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/fields/DamageFieldManager.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/missiles/MissileManager.h"
#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/units/players/PlayerManager.h"
#include "battle/units/tokens/TokenManager.h"
#include "battle/scene/system/GameSystem.h"
#include "engine/core/Debug.h"

void BattleScenePartsStandIn::UpdateAutoSkill() { PlayerManager::Instance()->UpdateAutoSkill(); }
void BattleScenePartsStandIn::DamageCalcAction() { DamageCalcManager::Instance()->Action(); }
void BattleScenePartsStandIn::MissileAction() { MissileManager::Instance()->Action(); }
// Hands the flag on and remembers nothing: MissileAction goes on calling the manager while
// stopped, so honouring the stop is up to the manager. SetStopDamageField works the same way.
void BattleScenePartsStandIn::SetStopMissile(bool stop) { MissileManager::Instance()->SetStopMissile(stop); }
void BattleScenePartsStandIn::DamageFieldAction() { DamageFieldManager::Instance()->Action(); }
void BattleScenePartsStandIn::SetStopDamageField(bool stop) {
  DamageFieldManager::Instance()->SetStopDamageField(stop);
}

void BattleScenePartsStandIn::WeatherAction() { WeatherManager::Instance()->Action(); }

void BattleScenePartsStandIn::InGameTimerAction() { InGameTimerManager::Instance()->Action(); }

void BattleScenePartsStandIn::CollisionAction() { CollisionManager::Instance()->Action(); }
void BattleScenePartsStandIn::BuffAction() { BuffManager::Instance()->Action(); }
// There is no default case: a value outside the three does nothing, and the compiler can warn here
// when the enum gains a member.
void BattleScenePartsStandIn::ActionAnimInCaseOfInvalidPause(eBattleManager manager) {
  switch (manager) {
    case eBattleManager::Player: PlayerManager::Instance()->ActionAnimInCaseOfInvalidPause(); break;
    case eBattleManager::Enemy: EnemyManager::Instance()->ActionAnimInCaseOfInvalidPause(); break;
    case eBattleManager::Token: TokenManager::Instance()->ActionAnimInCaseOfInvalidPause(); break;
  }
}

void BattleScenePartsStandIn::BeforeAction(eBattleManager manager) {
  switch (manager) {
    case eBattleManager::Player: PlayerManager::Instance()->BeforeAction(); break;
    case eBattleManager::Enemy: EnemyManager::Instance()->BeforeAction(); break;
    case eBattleManager::Token: TokenManager::Instance()->BeforeAction(); break;
  }
}

// Steps one kind of unit per call. The order among the kinds, and between this and BeforeAction,
// is the caller's to keep.
void BattleScenePartsStandIn::Action(eBattleManager manager) {
  switch (manager) {
    case eBattleManager::Player: PlayerManager::Instance()->Action(); break;
    case eBattleManager::Enemy: EnemyManager::Instance()->Action(); break;
    case eBattleManager::Token: TokenManager::Instance()->Action(); break;
  }
}

void BattleScenePartsStandIn::KillMetamorphosedChara() { PlayerManager::Instance()->KillMetamorphosedChara(); }

// Whether the retire button is hidden is asked at the moment of opening, so the caller need not
// supply it.
void BattleScenePartsStandIn::OpenPausePage(const std::string& prefabPath, PauseSetup setup) {
  BattlePauseWindows::OpenPausePage(prefabPath, std::move(setup), IsHideRetireButton());
}

void BattleScenePartsStandIn::OpenReplayPausePage(const std::string& prefabPath, std::function<void()> onLeave) {
  BattlePauseWindows::OpenReplayPausePage(prefabPath, std::move(onLeave));
}

// Both branches must name the same holders: one paused but missing from the resume branch would
// stay frozen.
void BattleScenePartsStandIn::PauseAllPerformer(bool pause) {
  // May be null, hence the tests below; the three unit managers are used untested and must exist.
  const auto particles = ParticleResourceLoader::Instance();
  if (pause) {
    PlayerManager::Instance()->PauseAnimAllPerformer();
    TokenManager::Instance()->PauseAnimAllPerformer();
    EnemyManager::Instance()->PauseAnimAllPerformer();
    if (particles != nullptr) particles->PauseAnimAllPerformer();
  } else {
    PlayerManager::Instance()->ResumeAnimAllPerformer();
    TokenManager::Instance()->ResumeAnimAllPerformer();
    EnemyManager::Instance()->ResumeAnimAllPerformer();
    if (particles != nullptr) particles->ResumeAnimAllPerformer();
  }
}

// The wave-cleared test: no enemy that needs destroying is left, and none is still leaving.
bool BattleScenePartsStandIn::IsExcludeAllBattleObject() const { return EnemyManager::Instance()->IsExcludeAllBattleObject(); }

void BattleScenePartsStandIn::FinishServerFunc(eGamePhase phase) { BattleEndReport::FinishServerFuncOfScene(phase); }

void BattleScenePartsStandIn::FlashingCores() { CoreManager::Instance()->FlashingCores(); }

// The end callback is taken care of on both paths: with a scene it travels with the talk, without
// one it runs here at once, so a caller waiting for the end can carry on.
void BattleScenePartsStandIn::PlayTalkEvent(const std::string&, const std::string& chapterId, bool stopBgm,
                                            std::function<void()> onEnd) {
  // The scene names the story as well; the talk plays its chapter.
  if (const engine::Ref<GameScene> scene = GameScene::Find()) {
    scene->TalkEvent().PlayTalkEvent(chapterId, stopBgm, std::move(onEnd));
    // By now onEnd has been moved away, so the fallback below must not be reached.
    return;
  }
  if (onEnd) onEnd();
}

void BattleScenePartsStandIn::SetCoverPage(bool open) {
  const engine::Ref<GameScene> scene = GameScene::Find();
  // Without a scene there is no cover page, and the request is dropped.
  if (scene == nullptr) return;
  if (open) {
    scene->CoverPage().OpenCoverPage();
  } else {
    scene->CoverPage().CloseCoverPage();
  }
}

void BattleScenePartsStandIn::SortieCostAction() { SortieCostManager::Instance()->Action(); }

// The deploy-point pool and the weather are battle-scoped: the next battle starts from neither.
void BattleScenePartsStandIn::CloseBattle() {
  SortieCostManager::Instance()->Clear();
  WeatherManager::Instance()->Clear();
  // The timers and the music controller are emptied as well, since their instances are reached the
  // same shared way by the next battle.
  InGameTimerManager::Instance()->Clear();
  InGameBgmController::Instance()->Clear();
}
