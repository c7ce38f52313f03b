// The actions of the buffs that reach into their holder's take-over links and given talents.

#include "battle/units/buffs/BuffDamageTakeOver.h"
#include "battle/units/buffs/BuffTalent.h"
#include "battle/units/objects/BattleObject.h"

void BuffDamageTakeOver::BuffAction(BattleObject* target, BuffParamData& param) {
  (void)param;
  if (target == nullptr || m_data.m_parent == target) return;
  target->AddDamageTakeOverChara(m_data.m_parent, m_data.m_ratio, m_data.m_type);
}

void BuffTalent::BuffAction(BattleObject* target, BuffParamData& param) {
  (void)param;
  if (target != nullptr) target->AddGiveTalent(m_talents);
}
