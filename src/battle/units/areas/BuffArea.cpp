#include "battle/units/areas/BuffArea.h"

#include <utility>

#include "account/units/CharacterDataBase.h"
#include "battle/talents/conditions/InvokingCondition.h"
#include "battle/units/objects/BattleObject.h"

using Range = TalentDefine::Range;

BuffArea::BuffArea(std::shared_ptr<BuffBase> buff, std::shared_ptr<InvokingCondition> activateCondition,
                   Range rangeType, bool isSpecialRange, std::shared_ptr<const CharacterDataBase> targetCharacterData,
                   BattleObject* centerObject)
    : m_buff(std::move(buff)),
      m_activateCondition(std::move(activateCondition)),
      m_rangeType(rangeType),
      m_isSpecialRange(isSpecialRange),
      m_targetCharacterData(std::move(targetCharacterData)),
      m_centerObject(centerObject),
      m_hadCenterObject(centerObject != nullptr) {}

BattleObject* BuffArea::CenterObject() const { return m_centerObject.get(); }

bool BuffArea::IsArrivalTerminal() const { return m_buff->IsArrivalTerminal() || CheckLimitedPermanentTerminal(); }

bool BuffArea::CheckLimitedPermanentTerminal() const {
  if (!m_buff->IsLimitedPermanent() || !m_hadCenterObject) return false;
  const BattleObject* center = m_centerObject.get();
  return center == nullptr || center->IsLost();
}

bool BuffArea::IsNeedCenterObjectUpdate() const {
  return m_centerObject == nullptr && m_rangeType != Range::All && m_targetCharacterData != nullptr &&
         !m_targetCharacterData->IsToken();
}

void BuffArea::UpdateCenterObject(BattleObject* target) {
  if (target == nullptr || target->Data == nullptr || target->Data.get() != m_targetCharacterData.get()) return;
  m_centerObject = engine::Ref<BattleObject>(target);
  m_hadCenterObject = true;
}

bool BuffArea::CheckTarget(BattleObject* target) const {
  if (target == nullptr) return false;
  if (target->IsActingInvincible && !m_buff->IsActingInvincibleEnable()) return false;
  if (!CheckIsRangeTypeTarget(target, nullptr, true)) return false;
  if (m_activateCondition != nullptr && !m_activateCondition->Check(target, target->Data.get())) return false;
  return CheckInRange(target);
}

bool BuffArea::CheckIsRangeTypeTarget(const BattleObject* object, const CharacterDataBase* data,
                                      bool isBattleObject) const {
  const BattleObject* center = m_centerObject.get();
  switch (m_rangeType) {
    case Range::Single:
      if (isBattleObject) return center != nullptr && object == center;
      return m_targetCharacterData != nullptr && !m_targetCharacterData->IsToken() &&
             m_targetCharacterData.get() == data;
    case Range::Multi:
      return center != nullptr;
    case Range::All:
      return true;
  }
  return false;
}

bool BuffArea::CheckInRange(const BattleObject* target) const {
  const BattleObject* center = m_centerObject.get();
  // A Single area covers its centre alone, whatever the centre's own range: a unit without an
  // attack range keeps a buff laid on it.
  if (center == nullptr || m_rangeType == Range::Single) return true;
  if (m_isSpecialRange) return center->InSpecialRange(*target);
  // The centre's own range: a negative range covers nothing; the receive range is scaled by the
  // battle size when the range uses it.
  return center->InRange(target->GetPosition(), target->ReceiveRange());
}

bool BuffArea::CheckTarget(const CharacterDataBase* data, engine::Vector3 point) const {
  if (!CheckIsRangeTypeTarget(nullptr, data, false)) return false;
  if (m_activateCondition != nullptr && !m_activateCondition->Check(nullptr, data)) return false;
  return CheckInRange(point, data != nullptr ? data->ReceiveRange() : 0);
}

bool BuffArea::CheckInRange(engine::Vector3 point, int range) const {
  const BattleObject* center = m_centerObject.get();
  if (center == nullptr || m_rangeType == Range::Single) return true;
  if (m_isSpecialRange) return center->InSpecialRange(point, range);
  return center->InRange(point, range);
}
