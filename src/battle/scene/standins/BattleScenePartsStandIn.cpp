#include "battle/scene/standins/BattleScenePartsStandIn.h"

#include <string>

#include "battle/scene/phases/cGamePhaseExpand.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "engine/core/Debug.h"

void BattleScenePartsStandIn::DamageCalcAction() { DamageCalcManager::Instance()->Action(); }

void BattleScenePartsStandIn::BuffAction() { BuffManager::Instance()->Action(); }

void BattleScenePartsStandIn::FinishServerFunc(eGamePhase phase) {
  engine::Debug::Log("battle: the battle ended (" + cGamePhaseExpand::GetResultState(phase) +
                     "); reporting it is not built yet");
}
