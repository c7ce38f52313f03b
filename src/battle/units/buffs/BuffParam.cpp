#include "battle/units/buffs/BuffParam.h"

#include "battle/units/buffs/BuffData.h"
#include "battle/units/characters/Character.h"

BuffParam::BuffParam(eBuffType buffType, const BuffParamData::Params& params, int terminal, Character* owner,
                     CharacterStatus::Type statusType)
    : BuffBase(buffType, terminal), m_statusType(statusType), m_params(params), m_owner(engine::Ref<Character>(owner)) {}

Character* BuffParam::Owner() const { return m_owner.Get(); }

void BuffParam::BuffAction(BattleObject* target, BuffParamData& param) {
  if (m_buffData == nullptr) return;
  // The holder's resistance lies two records away: looked up only for a buff it could hold off.
  const CharacterStatusResistance* resistance = nullptr;
  if (target != nullptr && target->Data != nullptr && BuffParamData::IsResistible(*m_buffData)) {
    resistance = target->Data->StatusResistance().get();
  }
  // The owner is passed unresolved: once it is gone its view answers as no owner does.
  param.SetParamBuff(this, *m_buffData, m_params, &m_owner, resistance);
}

BuffBase::Fill BuffParam::FillKind() const {
  if (m_buffData == nullptr) return Fill::Own;
  // A value that refers to something is read off its owner or its statistics in every pass.
  if (m_params.ReferenceType != BuffParamData::ReferenceType::None) return Fill::Other;
  return BuffParamData::IsResistible(*m_buffData) ? Fill::OwnResisted : Fill::Own;
}

Character* BuffParam::OwnerView::Get() const { return m_owner.get(); }

const CharacterDataBase* BuffParam::OwnerView::Data() const {
  const Character* c = m_owner.get();
  return c != nullptr ? c->Data.get() : nullptr;
}

int BuffParam::OwnerView::CurrentLife() const {
  const Character* c = m_owner.get();
  return c != nullptr ? c->Life() : 0;
}

int BuffParam::OwnerView::CurrentPower() const {
  const Character* c = m_owner.get();
  return c != nullptr ? c->Power() : 0;
}

int BuffParam::OwnerView::CurrentDefense() const {
  const Character* c = m_owner.get();
  return c != nullptr ? c->Defense() : 0;
}

int BuffParam::OwnerView::LifePercent() const {
  const Character* c = m_owner.get();
  return c != nullptr ? c->LifePercent() : 100;
}
