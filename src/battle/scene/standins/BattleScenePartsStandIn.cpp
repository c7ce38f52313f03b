#include "battle/scene/standins/BattleScenePartsStandIn.h"

#include <string>

#include "battle/scene/phases/cGamePhaseExpand.h"
#include "battle/units/fields/DamageFieldManager.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/missiles/MissileManager.h"
#include "engine/core/Debug.h"

void BattleScenePartsStandIn::DamageCalcAction() { DamageCalcManager::Instance()->Action(); }
void BattleScenePartsStandIn::MissileAction() { MissileManager::Instance()->Action(); }
void BattleScenePartsStandIn::SetStopMissile(bool stop) { MissileManager::Instance()->SetStopMissile(stop); }
void BattleScenePartsStandIn::DamageFieldAction() { DamageFieldManager::Instance()->Action(); }
void BattleScenePartsStandIn::SetStopDamageField(bool stop) {
  DamageFieldManager::Instance()->SetStopDamageField(stop);
}

void BattleScenePartsStandIn::FinishServerFunc(eGamePhase phase) {
  engine::Debug::Log("battle: the battle ended (" + cGamePhaseExpand::GetResultState(phase) +
                     "); reporting it is not built yet");
}
