#include "battle/units/buffs/BuffBase.h"

#include "battle/units/buffs/cBuffTypeExpand.h"

BuffBase::BuffBase(eBuffType buffType, int terminalTime)
    : m_terminalTime(terminalTime), m_buffData(cBuffTypeExpand::GetBuffData(buffType)) {}

bool BuffBase::IsActingInvincibleEnable() const {
  return m_buffData != nullptr && m_buffData->BuffTarget == BuffParamData::BuffTarget::Power &&
         m_buffData->BuffType == BuffParamData::BuffType::Fixed;
}
