#include "battle/units/areas/BuffArea.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include "account/units/CharacterDataBase.h"
#include "battle/core/ranges/BattleSizeRate.h"
#include "battle/core/ranges/RangeData.h"
#include "battle/talents/conditions/InvokingCondition.h"
#include "battle/units/objects/BattleObject.h"

using Range = TalentDefine::Range;

BuffArea::BuffArea(std::shared_ptr<BuffBase> buff, std::shared_ptr<InvokingCondition> activateCondition, Range rangeType,
                   bool isSpecialRange, std::shared_ptr<const CharacterDataBase> targetCharacterData,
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

// The square of the circle test's reach at its size rate: the target's receive range and the
// range are both scaled by it (GetRangeLargeSizeRateInfluence scales the range by it).
float CircleReachSquared(int rangeUnits, float rate, int receiveRange) {
  const int64_t reachUnits =
      static_cast<int64_t>(RangeData::ScaleByRate(receiveRange, rate)) + RangeData::ScaleByRate(rangeUnits, rate);
  return KeptReachSquared(reachUnits);
}

// Whether the range type admits a unit of that data in the deploy preview.
bool IsRangeTypeData(Range rangeType, const BattleObject* center, const CharacterDataBase* targetData,
                     const CharacterDataBase* data) {
  switch (rangeType) {
    case Range::Single: return targetData != nullptr && !targetData->IsToken() && targetData == data;
    case Range::Multi: return center != nullptr;
    case Range::All: return true;
  }
  return false;
}

}  // namespace

BuffArea::Candidate::Candidate(BattleObject& object)
    : m_object(object), m_isActingInvincible(object.IsActingInvincible), m_isIndomitable(object.IsIndomitable) {}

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

bool BuffArea::CheckTarget(const Candidate& candidate) const { return PassCheck(*this).Covers(candidate); }

BuffArea::PassCheck::PassCheck(const BuffArea& area)
    : m_condition(area.m_activateCondition.get()), m_center(area.m_centerObject.get()) {
  switch (area.m_rangeType) {
    case Range::Single:
      m_noneAdmitted = m_center == nullptr;
      m_centreAlone = true;
      break;
    case Range::Multi: m_noneAdmitted = m_center == nullptr; break;
    case Range::All: break;
    default: m_noneAdmitted = true; break;
  }
  m_actingInvincibleEnable = area.m_buff->IsActingInvincibleEnable();
  m_specialRange = area.m_isSpecialRange;
  // A Single area covers its centre whatever its range; a special range is asked of the centre.
  if (m_center != nullptr && !m_centreAlone && !m_specialRange) m_range = m_center->GetRangeData().get();
  if (m_range != nullptr) {
    m_shape = m_range->Shape();
    m_rangeUnits = m_range->Range();
    m_circle = m_range->IsCircleTest();
  }
  if (m_condition != nullptr) HoldCondition();
}

bool BuffArea::PassCheck::PassesKind(const Candidate& candidate) const {
  if (m_noneAdmitted) return false;
  if (candidate.IsActingInvincible() && !m_actingInvincibleEnable) return false;
  return m_condition == nullptr || !IsTypeCondition() || TypeConditionHolds(candidate);
}

bool BuffArea::PassCheck::CoversObject(const Candidate& candidate) const {
  BattleObject& target = candidate.Object();
  if (!Admits(&target)) return false;
  // Asked only of an admitted object: it may claim an exclusive id. It destroys no object and
  // changes no area.
  if (m_condition != nullptr && !IsTypeCondition() && !m_condition->Check(&target, target.Data.get())) return false;
  return Reaches(target);
}

bool BuffArea::PassCheck::Reaches(const BattleObject& target) const {
  if (m_center == nullptr || m_centreAlone) return true;
  if (m_specialRange) return m_center->InSpecialRange(target);
  const RangeData* range = CircleRange();
  if (range == nullptr) return m_center->InRange(target.GetPosition(), target.ReceiveRange());
  const float reachSquared =
      CircleReachSquared(range->Range(), range->SizeRateAt(BattleSizeRate::Get()), target.ReceiveRange());
  return RangeData::WithinReachSquared(target.GetPosition(), range->CenterPosition(), reachSquared);
}

const RangeData* BuffArea::PassCheck::CircleRange() const {
  // Reshaped or resized since taken (by the centre's own update): asked afresh.
  if (m_range == nullptr || m_range->Shape() != m_shape || m_range->Range() != m_rangeUnits) {
    const RangeData* range = m_center->GetRangeData().get();
    return range->IsCircleTest() ? range : nullptr;
  }
  return m_circle ? m_range : nullptr;
}

bool BuffArea::PassCheck::CircleNow(Circle& circle) const {
  if (m_noneAdmitted || m_centreAlone || m_specialRange || m_center == nullptr) return false;
  if (m_condition != nullptr && !IsTypeCondition()) return false;
  const RangeData* range = CircleRange();
  if (range == nullptr) return false;
  circle = {range->CenterPosition(), range->Range(), range->Shape(), range->SizeRateAt(BattleSizeRate::Get())};
  return true;
}

bool BuffArea::PassCheck::CircleCovers(const Circle& circle, engine::Vector3 position, int receiveRange, double& margin) {
  const float reachSquared = CircleReachSquared(circle.rangeUnits, circle.rate, receiveRange);
  // The float test's square of the distance lies within a few units of its last place of the
  // exact one: an object farther than this band from the edge keeps its answer while it moves
  // less than its distance to the band. NaN positions fall in the band.
  constexpr double kRelative = 1e-5;
  constexpr double kAbsolute = 1e-4;
  const double reach = std::sqrt(static_cast<double>(reachSquared));
  const double dx = static_cast<double>(position.x) - circle.center.x;
  const double dy = static_cast<double>(position.y) - circle.center.y;
  const double distance = std::sqrt(dx * dx + dy * dy);
  const double inner = reach * (1.0 - kRelative) - kAbsolute;
  const double outer = reach * (1.0 + kRelative) + kAbsolute;
  margin = distance < inner ? inner - distance : distance > outer ? distance - outer : 0.0;
  return RangeData::WithinReachSquared(position, circle.center, reachSquared);
}

void BuffArea::PassCheck::HoldCondition() const {
  const std::vector<cAbilityTrigger>& rows = m_condition->Rows();
  m_held = {};
  m_held.revision = InvokingCondition::Revision();
  m_held.typeOnly = !rows.empty() && std::all_of(rows.begin(), rows.end(), [](const cAbilityTrigger& row) {
    switch (static_cast<eTalentCondType>(row.type)) {
      case eTalentCondType::IsToken:
      case eTalentCondType::IsPlayerUnit:
      case eTalentCondType::IsEnemyUnit:
      case eTalentCondType::IsBoss: return true;
      default: return false;
    }
  });
  // The gate Check itself applies before any row; it reads the object's state, not its type.
  m_held.indomitableGate = !m_condition->IsIgnoreAbility() && !m_condition->HasIndomitableCondition();
}

bool BuffArea::PassCheck::IsTypeCondition() const {
  // A row added or a flag set, by any condition (an action or a talent within the pass may).
  if (m_held.revision != InvokingCondition::Revision()) HoldCondition();
  return m_held.typeOnly;
}

bool BuffArea::PassCheck::TypeConditionHolds(const Candidate& candidate) const {
  BattleObject* target = &candidate.Object();
  if (m_held.indomitableGate && candidate.IsIndomitable()) return false;
  const eBattleObjectType type = candidate.Type();
  for (std::size_t i = 0; i < m_held.answerCount; ++i) {
    if (m_held.answers[i].type == type) return m_held.answers[i].holds;
  }
  const bool holds = m_condition->Check(target, target->Data.get());
  if (m_held.answerCount < m_held.answers.size()) m_held.answers[m_held.answerCount++] = {type, holds};
  return holds;
}

bool BuffArea::CheckIsRangeTypeTarget(const BattleObject* object, const CharacterDataBase* data, bool isBattleObject) const {
  if (isBattleObject) return PassCheck(*this).Admits(object);
  return IsRangeTypeData(m_rangeType, m_centerObject.get(), m_targetCharacterData.get(), data);
}

bool BuffArea::CheckInRange(const BattleObject* target) const { return PassCheck(*this).Reaches(*target); }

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
