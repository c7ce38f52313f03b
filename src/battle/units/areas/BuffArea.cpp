#include "battle/units/areas/BuffArea.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include "account/units/CharacterDataBase.h"
#include "battle/talents/conditions/InvokingCondition.h"
#include "battle/scene/ranges/RangeData.h"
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

namespace {

// The square of a circle's reach, kept for the last few reaches asked: the targets of an area
// mostly share a receive range.
float KeptReachSquared(int64_t reachUnits) {
  struct Kept {
    int64_t units = std::numeric_limits<int64_t>::min();
    float squared = 0.f;
  };
  thread_local std::array<Kept, 16> kept{};
  Kept& k = kept[static_cast<std::size_t>(reachUnits) % kept.size()];
  if (k.units != reachUnits) k = {reachUnits, RangeData::ReachSquared(reachUnits)};
  return k.squared;
}

// center->InRange(target's position, target's receive range), with the circle's parts read once.
bool CenterRangeCovers(const BattleObject& center, const BattleObject& target) {
  const RangeData& range = *center.GetRangeData();
  if (!range.IsCircleTest()) return center.InRange(target.GetPosition(), target.ReceiveRange());
  // The size rate is read once for both scalings (GetRangeLargeSizeRateInfluence scales the range by it).
  const float rate = range.SizeRate();
  const int64_t reachUnits = static_cast<int64_t>(RangeData::ScaleByRate(target.ReceiveRange(), rate)) +
                             RangeData::ScaleByRate(range.Range(), rate);
  return RangeData::WithinReachSquared(target.GetPosition(), range.CenterPosition(), KeptReachSquared(reachUnits));
}

// A Single area covers its centre alone, whatever the centre's own range: a unit without an
// attack range keeps a buff laid on it.
bool InRangeOf(const BattleObject* center, Range rangeType, bool isSpecialRange, const BattleObject& target) {
  if (center == nullptr || rangeType == Range::Single) return true;
  if (isSpecialRange) return center->InSpecialRange(target);
  // The centre's own range: a negative range covers nothing; the receive range is scaled by the
  // battle size when the range uses it.
  return CenterRangeCovers(*center, target);
}

// Whether the range type admits the object (or, in the deploy preview, a unit of that data), with
// the centre already looked up.
bool IsRangeTypeTarget(Range rangeType, const BattleObject* center, const CharacterDataBase* targetData,
                       const BattleObject* object, const CharacterDataBase* data, bool isBattleObject) {
  switch (rangeType) {
    case Range::Single:
      if (isBattleObject) return center != nullptr && object == center;
      return targetData != nullptr && !targetData->IsToken() && targetData == data;
    case Range::Multi:
      return center != nullptr;
    case Range::All:
      return true;
  }
  return false;
}

}  // namespace

BuffArea::Candidate::Candidate(BattleObject& object)
    : m_object(object), m_isActingInvincible(object.IsActingInvincible) {}

eBattleObjectType BuffArea::Candidate::Type() const {
  if (!m_typeRead) {
    m_type = m_object.ObjectType();
    m_typeRead = true;
  }
  return m_type;
}

bool BuffArea::CheckTarget(BattleObject* target) const {
  if (target == nullptr) return false;
  return CheckTarget(Candidate(*target));
}

bool BuffArea::CheckTarget(const Candidate& candidate) const {
  if (candidate.IsActingInvincible() && !m_buff->IsActingInvincibleEnable()) return false;
  BattleObject* target = &candidate.Object();
  // The centre is looked up once: the condition check destroys no object.
  const BattleObject* center = m_centerObject.get();
  if (!IsRangeTypeTarget(m_rangeType, center, m_targetCharacterData.get(), target, nullptr, true)) return false;
  if (m_activateCondition != nullptr && !ConditionHolds(candidate)) return false;
  return InRangeOf(center, m_rangeType, m_isSpecialRange, *target);
}

bool BuffArea::ConditionHolds(const Candidate& candidate) const {
  BattleObject* target = &candidate.Object();
  InvokingCondition& condition = *m_activateCondition;
  const std::vector<cAbilityTrigger>& rows = condition.Rows();
  // Rows are only ever appended: a new count is a changed list.
  if (rows.size() != m_conditionRowsSeen) {
    m_conditionRowsSeen = rows.size();
    m_typeAnswerCount = 0;
    m_conditionAsksTypeOnly = !rows.empty() && std::all_of(rows.begin(), rows.end(), [](const cAbilityTrigger& row) {
      switch (static_cast<eTalentCondType>(row.type)) {
        case eTalentCondType::IsToken:
        case eTalentCondType::IsPlayerUnit:
        case eTalentCondType::IsEnemyUnit:
        case eTalentCondType::IsBoss:
          return true;
        default:
          return false;
      }
    });
  }
  if (!m_conditionAsksTypeOnly) return condition.Check(target, target->Data.get());
  // The gate Check itself applies before any row; it reads the object's state, not its type.
  if (!condition.IsIgnoreAbility() && target->IsIndomitable && !condition.HasIndomitableCondition()) return false;
  const eBattleObjectType type = candidate.Type();
  for (std::size_t i = 0; i < m_typeAnswerCount; ++i) {
    if (m_typeAnswers[i].type == type) return m_typeAnswers[i].holds;
  }
  const bool holds = condition.Check(target, target->Data.get());
  if (m_typeAnswerCount < m_typeAnswers.size()) m_typeAnswers[m_typeAnswerCount++] = {type, holds};
  return holds;
}

bool BuffArea::CheckIsRangeTypeTarget(const BattleObject* object, const CharacterDataBase* data,
                                      bool isBattleObject) const {
  return IsRangeTypeTarget(m_rangeType, m_centerObject.get(), m_targetCharacterData.get(), object, data,
                           isBattleObject);
}

bool BuffArea::CheckInRange(const BattleObject* target) const {
  return InRangeOf(m_centerObject.get(), m_rangeType, m_isSpecialRange, *target);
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
