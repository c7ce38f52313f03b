/*
 * Chooses the animations of a player unit and runs its movement along a route. SetupMotion fills
 * two maps from motion to animation name with what the skeleton really has, and the getters turn
 * the current skill, over-charge, class action and block state into a key for them. Movement
 * starts from SetMoveRoute, which puts the unit on standby; WaitUpdate then enters the Move state,
 * and MoveStart, MoveUpdate and MoveEnd carry it on by MoveActionType. mIsMoving stays set while a
 * move is merely interrupted by an attack or a bind, and m_warpState keeps the phase of a warp
 * across such breaks.
 */
#include <algorithm>

#include "battle/core/cost/SortieCostManager.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/points/SummonPoint.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/units/missiles/MissileManager.h"
#include "battle/units/players/Player.h"
#include "battle/units/targeting/AttackData.h"
#include "battle/units/tokens/Token.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"

using State = CharacterState::Type;
using Extra = CharacterState::ExtraWaitType;

namespace {

// Ten times the reference canvas (1280 x 720): far off screen while a warp hides the unit.
constexpr engine::Vector3 WarpHideOffset{12800.f, 7200.f, 0.f};

// An index outside the list gives an empty name instead of failing, and HasAnimation turns empty
// names down, so a short list just makes the lookup go on to the next candidate. The empty string
// is static because a reference to it is returned.
const std::string& ExtraName(const std::vector<std::string>& extras, int index) {
  static const std::string empty;
  return index >= 0 && index < static_cast<int>(extras.size()) ? extras[static_cast<size_t>(index)] : empty;
}

}  // namespace

// Revival shares the attack animations, and states without a player-specific choice go to the base
// class.
std::string Player::GetSkeletonAnimName(State anim) const {
  switch (anim) {
    case State::Attacking:
    case State::Revival: return GetAttackAnimName(GetAttackMotionType());
    case State::Move: return GetMoveAnimName(GetMoveMotionType());
    case State::Wait: return GetWaitAnimName(GetWaitMotionType());
    default: return Character::GetSkeletonAnimName(anim);
  }
}

bool Player::IsBlockingAnyone() const { return m_attackData != nullptr && m_attackData->IsBlocking(); }

// Over-charge outranks the skill, and class action and block then pick the variant. A unit with
// skill and class action active that blocks someone gets ClassSkillBlock; if its over-charge is
// active too, ClassOverChargeBlock.
Player::WaitMotion Player::GetWaitMotionType() const {
  const bool block = IsBlockingAnyone();
  const bool cls = IsClassActionActivated();
  if (IsOverChargeActivated()) {
    if (cls) return block ? WaitMotion::ClassOverChargeBlock : WaitMotion::ClassOverCharge;
    return block ? WaitMotion::OverChargeBlock : WaitMotion::OverCharge;
  }
  if (IsSkillActivated()) {
    if (cls) return block ? WaitMotion::ClassSkillBlock : WaitMotion::ClassSkill;
    return block ? WaitMotion::SkillBlock : WaitMotion::Skill;
  }
  if (cls) return block ? WaitMotion::ClassBlock : WaitMotion::ClassNormal;
  return block ? WaitMotion::Block : WaitMotion::Normal;
}

// Uses the same ranking as the wait motions, but has no block variants.
Player::MoveMotion Player::GetMoveMotionType() const {
  const bool cls = IsClassActionActivated();
  if (IsOverChargeActivated()) return cls ? MoveMotion::ClassActionOverCharge : MoveMotion::OverCharge;
  if (cls) return IsSkillActivated() ? MoveMotion::ClassActionSkill : MoveMotion::ClassAction;
  return IsSkillActivated() ? MoveMotion::Skill : MoveMotion::Normal;
}

Character::AttackMotion Player::GetAttackMotionType() const {
  // A positive extra motion id overrides the whole choice below and is mapped by number, so id 1
  // becomes the enumerator with value 20. Renumbering AttackMotion would therefore change which
  // motion plays.
  if (m_extraMotionId > 0) return static_cast<AttackMotion>(19 + m_extraMotionId);
  const bool oc = IsOverChargeActivated();
  const bool skill = IsSkillActivated();
  const bool cls = IsClassActionActivated();
  const MoveActionType action = MoveAction();
  // Tested before the block, so a unit that shoots on the move keeps its moving attack even while
  // it blocks someone.
  if (mIsMoving && (action == MoveActionType::Shoot || action == MoveActionType::FlyShoot)) {
    if (oc) return cls ? AttackMotion::ClassActionOverChargeMove : AttackMotion::OverChargeMove;
    if (cls) return skill ? AttackMotion::ClassActionSkillMove : AttackMotion::ClassActionMove;
    return skill ? AttackMotion::SkillMove : AttackMotion::Move;
  }
  if (IsBlockingAnyone()) {
    if (oc) return cls ? AttackMotion::ClassActionOverChargeBlock : AttackMotion::OverChargeBlock;
    if (skill) return cls ? AttackMotion::ClassActionSkillBlock : AttackMotion::SkillBlock;
    return cls ? AttackMotion::ClassActionBlock : AttackMotion::Block;
  }
  if (oc) return cls ? AttackMotion::ClassActionOverCharge : AttackMotion::OverCharge;
  if (skill) return cls ? AttackMotion::ClassActionSkill : AttackMotion::SkillNormal;
  return cls ? AttackMotion::ClassAction : AttackMotion::Normal;
}

// Falls back in two steps: a motion that SetupMotion found no animation for uses the Normal entry,
// and if the map is still empty the plain state name is used.
std::string Player::GetWaitAnimName(WaitMotion motion) const {
  auto it = m_waitMotionData.find(motion);
  if (it == m_waitMotionData.end()) it = m_waitMotionData.find(WaitMotion::Normal);
  return it != m_waitMotionData.end() ? it->second : CharacterState::GetData(State::Wait).animName();
}

std::string Player::GetMoveAnimName(MoveMotion motion) const {
  auto it = m_moveMotionData.find(motion);
  if (it == m_moveMotionData.end()) it = m_moveMotionData.find(MoveMotion::Normal);
  return it != m_moveMotionData.end() ? it->second : CharacterState::GetData(State::Move).animName();
}

// Skill number 2 or higher adds a suffix, so a name "Skill" with number 2 becomes "Skill_2".
// Number 1, or data that is not PlayerData, leaves the name as it is.
std::string Player::GetSkillAnimName(const std::string& animName) const {
  const auto* unit = dynamic_cast<const PlayerData*>(Data.get());
  if (unit != nullptr && unit->SkillNo() >= 2) return engine::text::Format("{0}_{1}", animName, unit->SkillNo());
  return animName;
}

bool Player::HasAnimation(const std::string& name) const {
  return !name.empty() && GetInGameObjectData().IsEnableAnimation(name);
}

// Tries the numbered skill name first and the plain one after it. The map is written just when the
// skeleton has the animation; on false any earlier entry stays, which lets callers try one name
// after another.
bool Player::SetWaitAnimName(WaitMotion motion, const std::string& name, bool isSkill) {
  if (isSkill) {
    const std::string numbered = GetSkillAnimName(name);
    if (HasAnimation(numbered)) {
      m_waitMotionData[motion] = numbered;
      return true;
    }
  }
  if (!HasAnimation(name)) return false;
  m_waitMotionData[motion] = name;
  return true;
}

// The first name found wins, so the order of the list is the priority. Both the numbered and the
// plain form of one name are tried before the next name, so a plain early name beats a numbered
// later one.
bool Player::SetWaitAnimName(WaitMotion motion, const std::vector<std::string>& names, const std::string& defaultName,
                             bool isSkill) {
  for (const std::string& name : names)
    if (SetWaitAnimName(motion, name, isSkill)) return true;
  return SetWaitAnimName(motion, defaultName, isSkill);
}

bool Player::SetMoveAnimName(MoveMotion motion, const std::string& name, bool isSkill) {
  if (isSkill) {
    const std::string numbered = GetSkillAnimName(name);
    if (HasAnimation(numbered)) {
      m_moveMotionData[motion] = numbered;
      return true;
    }
  }
  if (!HasAnimation(name)) return false;
  m_moveMotionData[motion] = name;
  return true;
}

// Builds both maps by going from the most specific animation to the most general. A motion for
// which nothing is found gets no entry and is played as Normal by the getters.
void Player::SetupMotion() {
  // Clearing first keeps names from an earlier setup from surviving where the new lookup finds
  // nothing.
  m_waitMotionData.clear();
  m_moveMotionData.clear();
  const CharacterState::Data& wait = CharacterState::GetData(State::Wait);
  const auto& we = wait.animNameExtra();
  const auto x = [&we](Extra e) { return ExtraName(we, static_cast<int>(e)); };
  const std::string& w = wait.animName();
  // Stored without checking the skeleton, so the final fallback of GetWaitAnimName has an entry.
  m_waitMotionData[WaitMotion::Normal] = w;
  SetWaitAnimName(WaitMotion::Block, {}, x(Extra::Normal_Block), false);
  SetWaitAnimName(WaitMotion::Skill, {}, x(Extra::Skill_Wait), true);
  SetWaitAnimName(WaitMotion::SkillBlock, {x(Extra::Skill_Block)}, x(Extra::Skill_Wait), true);
  SetWaitAnimName(WaitMotion::ClassNormal, {x(Extra::Class_Wait)}, w, false);
  SetWaitAnimName(WaitMotion::ClassBlock, {x(Extra::Class_Block), x(Extra::Class_Wait)}, x(Extra::Normal_Block), false);
  SetWaitAnimName(WaitMotion::ClassSkill, {x(Extra::Skill_Class_Wait), x(Extra::Skill_Wait)}, x(Extra::Class_Wait), true);
  // The skill counts for more than the class action here. A skeleton that has just Skill_Wait and
  // Class_Wait misses the first three names and then takes Skill_Wait.
  SetWaitAnimName(WaitMotion::ClassSkillBlock,
                  {x(Extra::Skill_Class_Block), x(Extra::Skill_Class_Wait), x(Extra::Skill_Block), x(Extra::Skill_Wait),
                   x(Extra::Class_Block), x(Extra::Class_Wait)},
                  x(Extra::Normal_Block), true);
  // The over-charge waits pass false for isSkill, so numbered names are not tried for them; the
  // over-charge moves further down do try them.
  SetWaitAnimName(WaitMotion::OverCharge, {x(Extra::OverCharge_Wait), x(Extra::Skill_Wait)}, w, false);
  SetWaitAnimName(WaitMotion::OverChargeBlock,
                  {x(Extra::OverCharge_Block), x(Extra::OverCharge_Wait), x(Extra::Skill_Block), x(Extra::Skill_Wait)},
                  x(Extra::Normal_Block), false);
  SetWaitAnimName(
      WaitMotion::ClassOverCharge,
      {x(Extra::Class_OverCharge_Wait), x(Extra::Skill_Class_Wait), x(Extra::OverCharge_Wait), x(Extra::Skill_Wait)}, w,
      false);
  SetWaitAnimName(WaitMotion::ClassOverChargeBlock,
                  {x(Extra::Class_OverCharge_Block), x(Extra::Class_OverCharge_Wait), x(Extra::Skill_Class_Block),
                   x(Extra::Skill_Class_Wait), x(Extra::OverCharge_Block), x(Extra::OverCharge_Wait), x(Extra::Skill_Block),
                   x(Extra::Skill_Wait)},
                  x(Extra::Normal_Block), false);

  const CharacterState::Data& move = CharacterState::GetData(State::Move);
  const auto& me = move.animNameExtra();
  const auto m = [&me](int i) { return ExtraName(me, i); };
  const bool warp = CanMoveWarp();
  // For a warping unit the second extra name replaces the walking animation. The warp events below
  // are attached to that same name, so the two must stay in step.
  const std::string normal = warp ? m(1) : move.animName();
  m_moveMotionData[MoveMotion::Normal] = normal;
  SetMoveAnimName(MoveMotion::Skill, m(0), true);
  if (!SetMoveAnimName(MoveMotion::ClassAction, m(2), false)) SetMoveAnimName(MoveMotion::ClassAction, normal, false);
  // The loop stops at the first animation that exists. With extras 0 and 2 present but not 3, the
  // entry becomes 0, so the skill's animation is preferred to the class action's.
  for (int i : {3, 0, 2})
    if (SetMoveAnimName(MoveMotion::ClassActionSkill, m(i), true)) break;
  for (int i : {4, 0})
    if (SetMoveAnimName(MoveMotion::OverCharge, m(i), true)) break;
  for (int i : {5, 3, 4, 0})
    if (SetMoveAnimName(MoveMotion::ClassActionOverCharge, m(i), true)) break;

  if (warp) {
    engine::Ref<Player> self(this);
    AddInGameObjectEventIncludeKeyframeAction(m(1), InGameObjectEvent::EventType::WARP_START,
                                              [self](const engine::SkeletonEvent*) {
                                                if (self == nullptr) return;
                                                self->ChangeWarpState(WarpState::Start);
                                                // This moves the transform alone and leaves
                                                // m_position as it is, so the unit is out of sight
                                                // while its place on the route is unchanged.
                                                self->transform()->SetLocalPosition(WarpHideOffset);
                                              });
    AddInGameObjectEventIncludeKeyframeAction(m(1), InGameObjectEvent::EventType::WARP_END,
                                              [self](const engine::SkeletonEvent*) {
                                                if (self == nullptr) return;
                                                // The state becomes End before the unit is moved, so
                                                // the Start test in IsWarping no longer holds when
                                                // ActMoveWarp runs.
                                                self->ChangeWarpState(WarpState::End);
                                                self->ActMoveWarp();
                                              });
  }
}

void Player::SetMoveRoute(std::vector<cMapPointData1> setRoute, int startRouteIndex, float startMoveCounter,
                          int startMoveWaitCounter) {
  Character::SetMoveRoute(std::move(setRoute), startRouteIndex, startMoveCounter, startMoveWaitCounter);
  // Nothing moves yet: this flag makes the next WaitUpdate that is free of a move ban enter the
  // Move state.
  mMoveStandby = true;
  if (!CanMoveWarp() || m_moveRoute.empty()) return;
  MissileManager::Instance()->LostMissileTarget(this);
  // The route is known not to be empty here, so the upper bound is at least 0, as std::clamp needs
  // a range that is not reversed.
  const int index = std::clamp(m_nowRouteIndex, 0, static_cast<int>(m_moveRoute.size()) - 1);
  // The unit faces its final destination, not the next point. From x 2 to x 5 it looks right; with
  // equal x it looks left.
  SetLookAtRight(m_moveRoute[static_cast<size_t>(index)].m_pos.x < m_moveRoute.back().m_pos.x, true);
}

void Player::WaitUpdate() {
  // A pending or interrupted move goes before an attack. Under a move ban the first test fails, so
  // the unit may still attack from where it stands.
  if ((mMoveStandby || mIsMoving) && !Status.IsMoveBan()) {
    ChangeState(State::Move, false);
  } else if (!m_isPlayAttack && CanAttack()) {
    ChangeState(State::Attacking, false);
  }
}

// Gives up what ties the unit to its old place: the running skill, the enchant token and the
// blocked enemies. Under mIsMoveBan it returns before touching anything, so the standby flag
// survives.
void Player::MoveStart() {
  if (mIsMoveBan) return;
  mMoveStandby = false;
  mIsMoving = true;
  StopSkill(Skill::MoveCause);
  DeleteEnchantToken();
  if (m_attackData != nullptr) m_attackData->ClearBlock();
  switch (MoveAction()) {
    case MoveActionType::Warp:
      WarpStart();
      // The collider stays off until MoveEnd sees the move finished and turns it on again.
      SetActiveCollider(false);
      break;
    case MoveActionType::Rush: {
      engine::Ref<Player> self(this);
      // A rushing unit does not stop to attack; whatever target it runs into is hit through this
      // hook, which MoveEnd removes. The attack data is looked up again on contact, since it may
      // be gone by then.
      SetActionEnter([self](FieldObject& entered) {
        if (self == nullptr || self->m_attackData == nullptr) return;
        auto* target = dynamic_cast<BattleObject*>(&entered);
        if (target != nullptr && self->m_attackData->IsTarget(*target)) self->m_attackData->ActAttack(target, {});
      });
      break;
    }
    default: break;
  }
}

void Player::MoveUpdate() {
  // Reaching the last point is not enough for a warp: its animation must also have ended and put
  // the state back to Init. mIsMoving is cleared before the state change, because MoveEnd reads it
  // to tell a finished move from an interrupted one.
  if (!HasMoveNext() && m_warpState == WarpState::Init) {
    mIsMoving = false;
    ChangeState(State::Wait, false);
    return;
  }
  // A bound unit waits with mIsMoving still set, so WaitUpdate can take the move up again.
  if (Status.IsValid(StatusType::Bind)) {
    ChangeState(State::Wait, false);
    return;
  }
  switch (MoveAction()) {
    case MoveActionType::Normal:
      UpdateMovingBlock();
      // A walking unit stops to fight just when it blocks someone, whereas the shooting types
      // below attack whenever they can.
      if (IsBlockingAnyone() && CanAttack()) {
        ChangeState(State::Attacking, false);
        return;
      }
      Move();
      MoveFly();
      return;
    case MoveActionType::Shoot:
    case MoveActionType::FlyShoot:
      if (CanAttack()) {
        ChangeState(State::Attacking, false);
        return;
      }
      Move();
      MoveFly();
      return;
    // A warp takes no steps here; its position changes in the WARP_END event.
    case MoveActionType::Warp: return;
    default:
      Move();
      MoveFly();
      return;
  }
}

// A walker keeps its blocks up to date during an attack but stands still, while the shooting types
// go on along the route.
void Player::AttackingUpdate() {
  switch (MoveAction()) {
    case MoveActionType::Normal:
      if (mIsMoving) UpdateMovingBlock();
      return;
    case MoveActionType::Shoot:
    case MoveActionType::FlyShoot:
      if (!mIsMoving) return;
      Move();
      MoveFly();
      return;
    default: return;
  }
}

void Player::MoveEnd() {
  // With mIsMoving cleared the move is over, and what MoveStart set up is undone: blocks, warp
  // collider or rush hook. Otherwise the move is just interrupted, and all that is kept is how far
  // a hidden warp had played.
  if (!mIsMoving) {
    if (m_attackData != nullptr) m_attackData->ClearBlock();
    if (MoveAction() == MoveActionType::Warp) {
      WarpEnd();
      SetActiveCollider(true);
    } else if (MoveAction() == MoveActionType::Rush) {
      SetActionEnter(nullptr);
    }
    return;
  }
  if (m_warpState == WarpState::Start) m_warpTrackTime = GetInGameObjectData().GetTrackTime();
}

// Serves both a new warp and one taken up again. After End the state starts over from Init; in
// Start the animation continues from the time MoveEnd saved, so the hidden unit still reaches its
// WARP_END event.
void Player::WarpStart() {
  if (m_warpState == WarpState::End) m_warpState = WarpState::Init;
  if (m_warpState == WarpState::Start) GetInGameObjectData().SetTrackTime(m_warpTrackTime, false);
  engine::Ref<Player> self(this);
  GetInGameObjectData().AddAnimationEndCall([self] {
    if (self != nullptr) self->ChangeWarpState(WarpState::Init);
  });
}

bool Player::IsWarping() const { return Character::IsWarping() || m_warpState == WarpState::Start; }

void Player::UpdateMovingBlock() {
  if (IsFlight() || IsCovert() || (mIsMoving && IsWarping())) return;
  if (m_attackData != nullptr) m_attackData->UpdateMovingBlock();
}

void Player::MoveFly() {
  if (!IsMoveFly() || mIsMoveFlyBan) return;
  const float p = GetNextRouteMoveProgress();
  const int length = static_cast<int>(m_moveRoute.size());
  if (m_nowRouteIndex == 0 && p < 0.2f) {
    mMoveFloating = p / 0.1f * FlightLimit;
  } else if (m_nowRouteIndex + 2 >= length && p > 0.8f) {
    mMoveFloating = (1.f - p) * 10.f * FlightLimit;
  } else {
    mMoveFloating = FlightLimit;
  }
  const float air = Data != nullptr ? Data->AirFloating() : 0.f;
  // The cap covers skill and move floating together; the unit's own AirFloating is added on top of
  // it.
  SetFloatingPosition({0.f, air + std::min(FlightLimit, mSkillFloating + mMoveFloating), 0.f});
  SetPosition(m_position, true);
}

// Progress is the distance covered over the length of the leg: speed 0.05 with counter 10 on a leg
// of 2 gives 0.25. The finish test must come first because the next point is read by index, and
// points that coincide count as reached instead of dividing by zero.
float Player::GetNextRouteMoveProgress() const {
  if (IsMoveFinish()) return 1.f;
  const cMapPointData1& next = m_moveRoute[static_cast<size_t>(m_nowRouteIndex + 1)];
  const float distance = GetBigGap(next);
  if (distance <= 0.f) return 1.f;
  return std::min(1.f, GetCorrectionMoveSpeed() * m_moveCounter / distance);
}

void Player::ActLateMove() {
  if (IsKeepOutNextSummonPoint()) EvacuateFromKeepOut();
}

// Looks along the direction of travel for the first route point with a summon point id, and that
// one alone decides. Moving forward from index 1 with an id just at index 3, it skips 2 and checks
// 3. At the end of the route it starts from the current point, and an unknown summon point counts
// as open.
bool Player::IsKeepOutNextSummonPoint() const {
  const int length = static_cast<int>(m_moveRoute.size());
  if (length == 0) return false;
  const int direction = IsMoveNext() ? 1 : -1;
  int index = m_nowRouteIndex + direction;
  if (index < 0 || index >= length) index = m_nowRouteIndex;
  const auto& manager = GameSystem::Instance()->SummonPointManager();
  for (; index >= 0 && index < length; index += direction) {
    const cMapPointData1& point = m_moveRoute[static_cast<size_t>(index)];
    if (!point.m_pointId.has_value()) continue;
    const std::shared_ptr<SummonPoint> summonPoint = manager != nullptr ? manager->GetPoint(*point.m_pointId) : nullptr;
    return summonPoint != nullptr && summonPoint->IsKeepOut();
  }
  return false;
}

void Player::EvacuateFromKeepOut() {
  // Each move step asks again until the unit is gone; one leave is refunded once.
  if (IsDeleteStandby() || m_lostCause != LostCause::None) return;
  const auto unit = GetPlayerData();
  // The full cost goes back to the player, since the unit is forced out. A unit without player
  // data leaves with no refund.
  if (unit != nullptr) SortieCostManager::Instance()->PlusPoint(unit->Cost());
  Evacuate(false);
  // Written after Evacuate so that KeepOut is the cause that remains, and it also makes the guard
  // above stop a second refund.
  m_lostCause = LostCause::KeepOut;
}
