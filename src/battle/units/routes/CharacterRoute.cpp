/*
 * Walks a unit along its map route tick by tick and handles its ways of leaving: evacuation and
 * being blown off. SetMoveRoute loads the points and places the unit; after that Move turns each
 * tick into waiting or walking time and MoveByMySpeed spends it forward or backward. Progress is a
 * point index plus a counter of ticks since that point, not a distance, so a speed change has to
 * rescale the counter. The current point and the gap to the next are cached, and each index change
 * is followed by RouteIndexChanged to keep them in step.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "battle/core/bones/SkeletonBoneSearcher.h"
#include "battle/core/ranges/BattleSizeRate.h"
#include "battle/core/system/BattleRoutineHost.h"
#include "battle/stage/points/BattleMarkEvents.h"
#include "battle/units/characters/Character.h"
#include "engine/core/Transform.h"
#include "foundation/core/Global.h"

using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;

namespace {

constexpr const char* KeepOutIconPath = "Battle/Btl_Overheadicon/Btl_Key";

// The length of a segment is its longer axis, not its diagonal: from (0, 0) to (-6, 2) big is 6,
// so a diagonal walk covers more ground per tick than a straight one.
RouteSegment GapBetween(engine::Vector2 from, engine::Vector2 to) {
  RouteSegment gap;
  gap.g = {to.x - from.x, to.y - from.y};
  gap.big = std::max(std::fabs(gap.g.x), std::fabs(gap.g.y));
  return gap;
}

RouteSegment GapBetween(const cMapPointData1& from, const cMapPointData1& to) { return GapBetween(from.m_pos, to.m_pos); }

// By state number, read from the rows once, before the first battle: the walk asks this on every
// tick, and a table filled on first use would be checked for it on every call.
const std::array<bool, static_cast<std::size_t>(CharacterState::Type::Max)> kAllowsMoveMotionChange = [] {
  std::array<bool, static_cast<std::size_t>(CharacterState::Type::Max)> a{};
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto type = static_cast<CharacterState::Type>(i);
    // HasRow is asked before GetData, and a state without a row counts as one that keeps its
    // motion.
    a[i] = CharacterState::HasRow(type) && CharacterState::GetData(type).moveChangeMotionPossible();
  }
  return a;
}();

bool AllowsMoveMotionChange(CharacterState::Type state) {
  const auto index = static_cast<std::size_t>(state);
  // A negative state becomes a huge index in the cast, so this one test covers both ends of the
  // table.
  return index < kAllowsMoveMotionChange.size() && kAllowsMoveMotionChange[index];
}

}  // namespace

void Character::SetMoveRoute(std::vector<cMapPointData1> setRoute, int startRouteIndex, float startMoveCounter,
                             int startMoveWaitCounter) {
  m_moveRoute = std::move(setRoute);
  // Lets GetMoveSpeedScaleByRouteIndex skip its backward search on routes that set no scale.
  m_existsMoveSpeedScale =
      std::any_of(m_moveRoute.begin(), m_moveRoute.end(), [](const cMapPointData1& p) { return p.m_speed_scale != 0; });
  m_nowRouteIndex = startRouteIndex;
  // The start point counts as reached already, so the walk does not fire its entry abilities; the
  // call at the end of this method does.
  m_reachedRouteIndex = startRouteIndex;
  m_moveCounter = startMoveCounter;
  m_moveWaitCounter = startMoveWaitCounter;
  // Has to follow the new route and index and come before the first MoveByMySpeed, which reads the
  // cached point and gap.
  RouteIndexChanged();
  if (HasMoveNext()) {
    const auto next = static_cast<size_t>(m_nowRouteIndex + 1);
    SetLookAtRight(CurrentPoint().m_pos.x < m_moveRoute[next].m_pos.x, false);
  }
  if (m_modeChangeId <= 0 && !IsMoveWarp()) MoveByMySpeed();
  AbilityActionEntryPoint();
}

std::string Character::GetNowPointTagName() const { return IsNowRouteAvailable() ? CurrentPoint().m_tag : std::string(); }

// The ticks spent at a point: its plain wait plus the hidden part of a warp. A wait of 0 with a
// warp of 5 gives 4, while a warp of 0 or 1 adds nothing.
int Character::GetWaitCount(const cMapPointData1& point) { return point.m_wait + std::max(0, point.m_warp - 1); }

float Character::GetBigGap(const cMapPointData1& nextPoint) const {
  if (!IsNowRouteAvailable()) return 0.f;
  return GapBetween(CurrentPoint(), nextPoint).big;
}

bool Character::IsMoveFly() const { return Data != nullptr && Data->MoveType() == CharacterType::Move::Fly; }

// Searches back from the index to the nearest point with a scale of its own, so a scale holds
// until another point sets one. The empty route is turned away first because the clamp needs a
// valid range; an index past the end means the last point.
int Character::GetMoveSpeedScaleByRouteIndex(int index) const {
  if (!m_existsMoveSpeedScale || m_moveRoute.empty()) return 100;
  for (int i = std::clamp(index, 0, RouteLength() - 1); i >= 0; --i) {
    const int scale = m_moveRoute[static_cast<size_t>(i)].m_speed_scale;
    if (scale > 0) return scale;
  }
  return 100;
}

// The per-tick upkeep scales the data's speed by the current point's scale.
void Character::RouteIndexChanged() {
  m_routeNow = RoutePointValuesAt(m_nowRouteIndex);
  // The last point has no segment ahead, so its gap is zero and UpdateCurrentPos leaves the unit
  // on the point.
  m_routeGap = HasMoveNext() ? GapBetween(m_routeNow.pos, RoutePointValuesAt(m_nowRouteIndex + 1).pos) : RouteSegment{};
  SetRouteSpeedScale(GetMoveSpeedScaleByRouteIndex(m_nowRouteIndex));
}

// The route never changes but through SetMoveRoute, nor the index but beside a RouteIndexChanged.
Character::RoutePointValues Character::RoutePointValuesAt(int index) const {
  if (index < 0 || index >= RouteLength()) return {};
  const cMapPointData1& point = m_moveRoute[static_cast<size_t>(index)];
  return {point.m_pos, point.m_wait, point.m_warp, GetWaitCount(point)};
}

void Character::AbilityActionEntryPoint() {
  ExecuteInstantTalent(TriggerTiming::EntryPoint, nullptr, ActivateTiming::None, nullptr);
}

void Character::ChangeMoveSpeed(int oldSpeed, int newSpeed) {
  // No rescale toward a standstill: the distance covered is kept for when the unit walks again.
  if (newSpeed == 0) return;
  // The counter is time, so it grows as the speed falls: 3 ticks at 10000 become 6 at 5000, the
  // same distance. The sign is dropped because the direction does not change how far the unit is
  // from its point.
  m_moveCounter *= std::fabs(static_cast<float>(oldSpeed) / static_cast<float>(newSpeed));
}

void Character::Move() {
  if (m_moveRoute.empty() || !HasMoveNext()) return;
  // The speed first: it is seldom 0, and both tests are free of side effects.
  if (m_moveSpeed == 0 && AllowsMoveMotionChange(m_actionState)) {
    ChangeAnimation(CharacterState::Type::Wait, false);
    return;
  }
  // Runs before this tick's time is added, since the counter still holds ticks of the old speed. A
  // speed of 0 is not stored, so a unit that starts again is rescaled from its last walking speed.
  if (m_moveSpeed != m_oldMoveSpeed && m_moveSpeed != 0) {
    ChangeMoveSpeed(m_oldMoveSpeed, m_moveSpeed);
    m_oldMoveSpeed = m_moveSpeed;
  }
  const bool waiting = IsNowRouteAvailable() && m_moveWaitCounter < m_routeNow.waitCount;
  // A unit pushed backward does not sit out its wait: its counter goes below 0 and ActMovePrev
  // takes it off the point.
  if (waiting && m_moveSpeed >= 0) {
    ++m_moveWaitCounter;
  } else if (m_moveSpeed != 0) {
    m_moveCounter += m_moveSpeed > 0 ? Global::DeltaTime() : -Global::DeltaTime();
  }
  // Standing still in a state that keeps its motion (a moving attack): a walk at speed 0 would
  // take every segment at once.
  if (m_moveSpeed == 0) return;
  MoveByMySpeed();
}

void Character::MoveByMySpeed() {
  // Speed 10000 is one map unit per tick. The sign picks the direction below, so s itself is never
  // negative.
  const float s = std::fabs(static_cast<float>(m_moveSpeed)) / 10000.f;
  if (m_moveSpeed < 0) {
    ActMovePrev(s);
  } else {
    ActMoveNext(s);
  }
  ActLateMove();
}

// Lends the unit a speed for one Move and puts its own back; 0 or less walks at the speed it has.
// Returns true once no next point is left, and then asks for the Wait state.
bool Character::CallMove(int speed) {
  const int keep = m_moveSpeed;
  if (speed > 0) m_moveSpeed = speed;
  Move();
  m_moveSpeed = keep;
  if (HasMoveNext()) return false;
  ChangeState(CharacterState::Type::Wait, false);
  return true;
}

// Spends the counter on as many segments as it covers, so one tick can pass several points: at
// speed 20000 a tick of 1 passes two points spaced 1 apart, each needing 0.5. The loop ends at a
// wait, a hidden warp, a segment not yet covered or the end of the route.
void Character::ActMoveNext(float s) {
  if (!IsNowRouteAvailable()) return;
  std::optional<RouteSegment> gap;
  while (true) {
    const RoutePointValues point = m_routeNow;
    const bool motionChange = AllowsMoveMotionChange(m_actionState);
    if (m_moveWaitCounter < point.wait) {
      if (motionChange) ChangeAnimation(CharacterState::Type::Wait, false);
      break;
    }
    if (!HasMoveNext()) break;
    float need = 0.f;
    if (point.warp < 1) {
      gap = m_routeGap;
      SetLookAtRight(gap->g.x >= 0.f, false);
      need = s > 0.f ? gap->big / s : 0.f;
    } else if (m_moveWaitCounter < point.waitCount) {
      // Parks a warping unit far outside the view with its collider off. The return skips
      // UpdateCurrentPos, which would put it back on its point.
      SetPosition({BattleRoutineHost::ViewSize.x * 10.f, BattleRoutineHost::ViewSize.y * 10.f, 0.f}, false);
      SetActiveCollider(false);
      IsWarpWait = true;
      return;
    } else {
      // The warp is over: the unit shows up on this point and, with need still 0, passes to the
      // next one in the same tick without walking the segment.
      SetPosition({point.pos.x, point.pos.y, 0.f}, false);
      SetActiveCollider(true);
      IsWarpWait = false;
      gap.reset();
    }
    if (motionChange) ChangeAnimation(CharacterState::Type::Move, false);
    if (m_moveCounter < need) break;
    m_moveWaitCounter = 0;
    // Keeps the time beyond the point for the next segment; dropping it would slow the unit at
    // each point.
    m_moveCounter -= need;
    ++m_nowRouteIndex;
    RouteIndexChanged();
    // Going over a point again after a push-back does not fire its abilities, as the reached index
    // is not lowered on the way back.
    if (m_nowRouteIndex > m_reachedRouteIndex) {
      m_reachedRouteIndex = m_nowRouteIndex;
      AbilityActionEntryPoint();
    } else {
      // Reached before a push-back: no second wait there.
      m_moveWaitCounter = m_routeNow.waitCount;
    }
    if (!HasMoveNext()) {
      // Without this the time left over would carry the unit past the last point.
      m_moveCounter = 0.f;
      break;
    }
  }
  if (gap.has_value()) {
    UpdateCurrentPos(gap->g, gap->big, s);
  } else {
    UpdateCurrentPos({}, 0.f, s);
  }
}

// Places the unit at its point plus the covered share of the segment. With a gap of (-6, 2), a
// counter of 3 and s of 1, t is 0.5 and the offset (-3, 1). A zero gap leaves it on the point and
// avoids the division.
void Character::UpdateCurrentPos(engine::Vector2 g, float bigGap, float s) {
  const engine::Vector2 current = m_routeNow.pos;
  engine::Vector3 pos{current.x, current.y, 0.f};
  if (bigGap != 0.f) {
    const float t = m_moveCounter * s / bigGap;
    pos.x += g.x * t;
    pos.y += g.y * t;
  }
  SetPosition(pos, false);
}

// Borrows time from the segment behind while the counter is below 0: at -1 with 2 units behind and
// s of 1, the unit lands on the earlier point with a counter of 1.
void Character::ActMovePrev(float s) {
  if (!IsNowRouteAvailable()) return;
  while (m_moveCounter < 0.f) {
    // A unit is not pushed back across a warp or before the first point; it stops on its current
    // point instead.
    if (m_nowRouteIndex > 0 && m_moveRoute[static_cast<size_t>(m_nowRouteIndex - 1)].m_warp < 1 && s > 0.f) {
      const cMapPointData1& prev = m_moveRoute[static_cast<size_t>(m_nowRouteIndex - 1)];
      m_moveCounter += GapBetween(CurrentPoint(), prev).big / s;
      --m_nowRouteIndex;
      RouteIndexChanged();
      // Marks the wait as served, so the unit walks on at once when the push ends.
      m_moveWaitCounter = GetWaitCount(prev);
    } else {
      m_moveCounter = 0.f;
      break;
    }
  }
  if (HasMoveNext()) {
    UpdateCurrentPos(m_routeGap.g, m_routeGap.big, s);
  } else {
    UpdateCurrentPos({}, 0.f, s);
  }
}

// Jumps to the last point without firing the entry abilities of the points between; the reached
// index and both counters stay as they were.
void Character::ActMoveWarp() {
  if (m_moveRoute.empty()) return;
  m_nowRouteIndex = RouteLength() - 1;
  RouteIndexChanged();
  const cMapPointData1& last = CurrentPoint();
  SetPosition({last.m_pos.x, last.m_pos.y, 0.f}, false);
}

void Character::Evacuate(bool pseudo) {
  if (Data != nullptr) Data->Statistics()->IncrementEvacuationCount();
  // The talents run before the lost cause and delete standby are set.
  ExecuteInstantTalent(TriggerTiming::Evacuate, nullptr, ActivateTiming::None, nullptr);
  m_lostCause = pseudo ? LostCause::EvacuatePseudo : LostCause::Evacuate;
  SetDeleteStandby(true);
}

// Empties the life, hangs the body under a pivot and throws it up and away from pos. Only the side
// of pos matters, not its distance: the direction is a diagonal, scaled to a length of 0.4 times
// the battle size rate.
void Character::BlowOff(engine::Vector3 pos) {
  if (LifePoint != nullptr) {
    LifePoint->SetPoint(0, true);
    LifePoint->Action();
  }
  SetActiveShadow(false);
  if (m_blowOffCenter == nullptr) {
    m_blowOffCenter = engine::GameObject::Create("BlowOff");
    m_blowOffCenter->transform()->SetParent(transform(), false);
  }
  // The pivot is placed before m_charaParent is hung under it, as moving it afterwards would drag
  // the child along.
  ApplyBlowOffOffset();
  if (m_charaParent != nullptr) m_charaParent->transform()->SetParent(m_blowOffCenter->transform(), true);
  const engine::Vector3 dir{m_position.x >= pos.x ? 1.f : -1.f, 1.f, 0.f};
  const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
  const float scale = 0.4f * BattleSizeRate::Get() / length;
  SetBlowOff({dir.x * scale, dir.y * scale, 0.f});
  Dead();
}

void Character::ApplyBlowOffOffset() {
  engine::Transform* pivot = m_blowOffCenter->transform();
  ApplyUIOffset(UIOffsetType::BlowOffCentert, pivot);
  const auto isZero = [](engine::Vector3 v) { return v.x == 0.f && v.y == 0.f && v.z == 0.f; };
  // An offset from the data wins; a pivot still at zero falls back to the Body bone, then to Waist
  // when Body gives zero for x and y.
  if (!isZero(pivot->localPosition())) return;
  engine::Vector3 bone = SkeletonBoneSearcher::GetBonePosition(*gameObject(), "Body");
  if (bone.x == 0.f && bone.y == 0.f) bone = SkeletonBoneSearcher::GetBonePosition(*gameObject(), "Waist");
  pivot->SetLocalPosition({bone.x, bone.y, pivot->localPosition().z});
}

engine::Ref<engine::GameObject> Character::GetKeepOutIcon() {
  // Made on first use and then kept. A failed creation leaves it null, so the next call tries
  // again.
  if (m_keepOutIcon == nullptr) {
    m_keepOutIcon = CreateStatusEffect(KeepOutIconPath);
    if (m_keepOutIcon != nullptr) BattleMarkEvents::KeepOutMade(*m_keepOutIcon);
  }
  return m_keepOutIcon;
}

void Character::SetKeepOutIconEnable(int number, int numColor, int imgColor) {
  // Counted even when the icon can't be made, so each later disable still has its match.
  ++m_showKeepOutIconNum;
  const engine::Ref<engine::GameObject> icon = GetKeepOutIcon();
  if (icon == nullptr) return;
  BattleMarkEvents::KeepOutShown(*icon, number, imgColor, numColor);
  icon->SetActive(true);
}

void Character::SetKeepOutIconDisable() {
  // A surplus disable is ignored; a negative count would make a later show and hide pair miss
  // zero.
  if (m_showKeepOutIconNum <= 0) return;
  --m_showKeepOutIconNum;
  if (m_showKeepOutIconNum == 0 && m_keepOutIcon != nullptr) m_keepOutIcon->SetActive(false);
}
