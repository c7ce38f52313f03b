/*
 * Wraps a buff and forwards its action only to targets that CheckTarget accepts. The check looks
 * at the loss of the centre, then a missing target, the range type, the activation condition and
 * last the centre's range. It also changes state: m_isCenterLost is never cleared once set.
 */
#include "battle/talents/standins/BuffAreaCoverageStandIn.h"

#include <utility>

#include "battle/talents/conditions/InvokingCondition.h"

using Range = TalentDefine::Range;

TalentAreaBuffStandIn::TalentAreaBuffStandIn(eBuffType buffType, int terminal, std::shared_ptr<BuffBase> buff,
                                             std::shared_ptr<InvokingCondition> activateCondition,
                                             Range rangeType, bool isSpecialRange,
                                             std::shared_ptr<const CharacterDataBase> targetData,
                                             BattleObject* centerObject)
    : BuffBase(buffType, terminal),
      m_buff(std::move(buff)),
      m_activateCondition(std::move(activateCondition)),
      m_rangeType(rangeType),
      m_isSpecialRange(isSpecialRange),
      m_targetCharacterData(std::move(targetData)),
      m_centerObject(centerObject),
      m_hasCenter(centerObject != nullptr) {
  // Reads m_buff because the parameter has been moved from by now. The wrapped buff must not be
  // null.
  m_priority = m_buff->Priority();
}

bool TalentAreaBuffStandIn::CheckTarget(BattleObject* target) {
  // Null means either never given or gone since; m_hasCenter tells the two apart.
  BattleObject* center = m_centerObject.get();
  // A buff that lasts as long as its centre ends when the centre is lost, even if it comes back.
  if (IsLimitedPermanent() && m_hasCenter && (center == nullptr || center->IsLost())) m_isCenterLost = true;
  if (m_isCenterLost) return false;
  // The deploy preview has no object: only an area over the whole map reaches it.
  if (target == nullptr) return m_rangeType == Range::All && m_activateCondition == nullptr;
  switch (m_rangeType) {
    case Range::Single:
      if (center == nullptr || target != center) return false;
      break;
    case Range::Multi:
      if (center == nullptr) return false;
      break;
    default:
      break;
  }
  if (m_activateCondition != nullptr && !m_activateCondition->Check(target)) return false;
  // Without a centre, a type that is neither Single nor Multi covers every target here. With one,
  // even Range::All goes on to the range test.
  if (center == nullptr || m_rangeType == Range::Single) return true;
  return m_isSpecialRange ? center->InSpecialRange(*target) : center->InRange(*target);
}

void TalentAreaBuffStandIn::BuffAction(BattleObject* target, BuffParamData& param) {
  if (CheckTarget(target)) m_buff->Action(target, param);
}
