#include "battle/scene/standins/BattleScenePartsStandIn.h"

#include <string>

#include "battle/scene/cores/CoreManager.h"
#include "battle/scene/end/BattleEndReport.h"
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
#include "engine/core/Debug.h"

void BattleScenePartsStandIn::UpdateAutoSkill() { PlayerManager::Instance()->UpdateAutoSkill(); }
void BattleScenePartsStandIn::DamageCalcAction() { DamageCalcManager::Instance()->Action(); }
void BattleScenePartsStandIn::MissileAction() { MissileManager::Instance()->Action(); }
void BattleScenePartsStandIn::SetStopMissile(bool stop) { MissileManager::Instance()->SetStopMissile(stop); }
void BattleScenePartsStandIn::DamageFieldAction() { DamageFieldManager::Instance()->Action(); }
void BattleScenePartsStandIn::SetStopDamageField(bool stop) {
  DamageFieldManager::Instance()->SetStopDamageField(stop);
}

void BattleScenePartsStandIn::WeatherAction() { WeatherManager::Instance()->Action(); }
void BattleScenePartsStandIn::CloseBattle() {
  WeatherManager::Instance()->Clear();
  InGameTimerManager::Instance()->Clear();
  InGameBgmController::Instance()->Clear();
}

void BattleScenePartsStandIn::InGameTimerAction() { InGameTimerManager::Instance()->Action(); }

void BattleScenePartsStandIn::CollisionAction() { CollisionManager::Instance()->Action(); }
void BattleScenePartsStandIn::BuffAction() { BuffManager::Instance()->Action(); }
void BattleScenePartsStandIn::ActionAnimInCaseOfInvalidPause(eBattleManager manager) {
  if (manager == eBattleManager::Enemy) EnemyManager::Instance()->ActionAnimInCaseOfInvalidPause();
}

void BattleScenePartsStandIn::BeforeAction(eBattleManager manager) {
  if (manager == eBattleManager::Enemy) EnemyManager::Instance()->BeforeAction();
}

void BattleScenePartsStandIn::Action(eBattleManager manager) {
  if (manager == eBattleManager::Enemy) EnemyManager::Instance()->Action();
}

void BattleScenePartsStandIn::PauseAllPerformer(bool pause) {
  const auto particles = ParticleResourceLoader::Instance();
  if (pause) {
    EnemyManager::Instance()->PauseAnimAllPerformer();
    if (particles != nullptr) particles->PauseAnimAllPerformer();
  } else {
    EnemyManager::Instance()->ResumeAnimAllPerformer();
    if (particles != nullptr) particles->ResumeAnimAllPerformer();
  }
}

// The wave-cleared test: no enemy that needs destroying is left, and none is still leaving.
bool BattleScenePartsStandIn::IsExcludeAllBattleObject() const { return EnemyManager::Instance()->IsExcludeAllBattleObject(); }

void BattleScenePartsStandIn::FinishServerFunc(eGamePhase phase) { BattleEndReport::FinishServerFuncOfScene(phase); }

void BattleScenePartsStandIn::FlashingCores() { CoreManager::Instance()->FlashingCores(); }
