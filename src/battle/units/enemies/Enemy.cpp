/*
 * Carries an enemy from its creation record to its loss. CreateAs stores the record and calls
 * Setup, and the setup hooks copy route progress, flags and drop id from it into the enemy. In
 * each step ActionUpdate comes first: it looks for a blocker, pushes the enemy out of its range
 * and leaves a note for WaitUpdate or MoveUpdate, which then pick between waiting, attacking and
 * walking. Reaching the route's end evacuates the enemy and costs core life, while death goes
 * through ActFinalLost to the kill count and the effects. ModeChange rebuilds the same object
 * around other data, using a fresh record of its current state.
 */
#include "battle/units/enemies/Enemy.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <utility>

#include "account/battle/GameDataBuilders.h"
#include "account/units/GameDataFactory.h"
#include "battle/core/random/GameRandom.h"
#include "battle/core/ranges/BattleSizeRate.h"
#include "battle/core/system/BattleRoutineHost.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/standins/DeployedUnitStandIn.h"
#include "engine/core/SpareBlocks.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeCast.h"
#include "engine/tasks/Routine.h"
#include "foundation/core/Global.h"
#include "masterdata/quest/QuestDataBase.h"

using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;
using State = CharacterState::Type;

namespace {

constexpr float TouchColliderDepth = 10.f;

// The arguments are copied into the routine, so it needs nothing from the enemy once the wait is
// over. The step count is cut to a whole number: 3 seconds at a frame rate of 30 are 90 fixed
// steps.
engine::Routine CountKillLater(float seconds, bool countTarget, bool battleEnd) {
  // Battle time: fixed steps, so a paused battle does not count on.
  const int steps = static_cast<int>(seconds * static_cast<float>(Global::FrameRate()));
  for (int i = 0; i < steps; ++i) co_yield engine::WaitForFixedUpdate{};
  const auto& system = GameSystem::Instance();
  system->AddKillCount();
  if (countTarget) system->AddTargetKillCount();
  if (battleEnd) system->SetBattleEndFlag();
}

// The deploy-point view of a candidate target, cast once per dynamic type: the filter runs for
// every player-side candidate of every near attacker's search.
const DeployedUnitStandIn* DeployedUnitOf(const BattleObject& target) {
  return engine::CastByType<const DeployedUnitStandIn>(&target);
}

// Only blocks of an enemy's size and alignment are kept (a boss fits in one too, while it adds no
// more than the enemy's padding).
bool IsEnemyBlock(std::size_t size, std::align_val_t alignment) {
  // Operator new and operator delete both decide by this test, so a block from the spare list
  // returns to the list and a heap block to the heap. A derived class of another size goes to the
  // heap.
  return size == sizeof(Enemy) && alignment == std::align_val_t{alignof(Enemy)};
}
using EnemyBlocks = engine::SpareBlocks<sizeof(Enemy), alignof(Enemy)>;

}  // namespace

static_assert(alignof(Enemy) > __STDCPP_DEFAULT_NEW_ALIGNMENT__, "Enemy declares only the aligned forms");

void* Enemy::operator new(std::size_t size, std::align_val_t alignment) {
  if (IsEnemyBlock(size, alignment)) return EnemyBlocks::Take();
  return ::operator new(size, alignment);
}

void Enemy::operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept {
  // A null block skips the list and reaches the global delete, which ignores it.
  if (block != nullptr && IsEnemyBlock(size, alignment)) {
    EnemyBlocks::Give(block);
    return;
  }
  ::operator delete(block, size, alignment);
}

template <class T>
engine::Ref<T> Enemy::CreateAs(const std::shared_ptr<CreateElementEnemyData>& data) {
  // Tested before the game object exists, so a refused record leaves nothing behind; the caller
  // gets null.
  if (data == nullptr || data->Data == nullptr) {
    engine::Debug::LogError("enemy creation record without enemy data");
    return nullptr;
  }
  auto obj = engine::GameObject::Create(T::ClassName());
  engine::Ref<T> enemy = obj->template AddComponent<T>();
  // The record must be in place before Setup, because EarlySetup and LateSetup read it and skip
  // their copying when it is null.
  enemy->m_setupRecord = data;
  enemy->Setup(data->Data);
  return enemy;
}

engine::Ref<Enemy> Enemy::Create(const std::shared_ptr<CreateElementEnemyData>& data) { return CreateAs<Enemy>(data); }

engine::Ref<BossEnemy> BossEnemy::Create(const std::shared_ptr<CreateElementEnemyData>& data) {
  return CreateAs<BossEnemy>(data);
}

// The constant holds for a size rate of 1; at a rate of 2 the speed is 0.1.
float Enemy::GetPushBackSpeed() { return PushBackSpeed * BattleSizeRate::Get(); }

float Enemy::GetRandomPosRange() { return RandomPosRange * BattleSizeRate::Get(); }

void Enemy::ClearColliderAction() {
  if (m_attackData != nullptr) m_attackData->ClearBlock();
}

void Enemy::ReadDataOffsets() const {
  // The row of one data object never changes.
  m_grantOffsetData = Data;
  const auto* data = dynamic_cast<const EnemyData*>(Data.get());
  // uiOffset counts hundredths, so 50 becomes 0.5. Data that is null or not EnemyData gives 0.
  m_grantOffsetY = data != nullptr ? static_cast<float>(data->BaseData().uiOffset) / 100.f : 0.f;
  if (Data != nullptr) {
    m_drawOrderZ = static_cast<float>(Data->DrawOrder());
    m_drawLifted = IsMoveFly() || Data->AirFloating() > 0.f;
  }
}

engine::Vector2 Enemy::GrantObjectOffset() const {
  if (m_grantOffsetData != Data) ReadDataOffsets();
  return {0.f, m_grantOffsetY};
}

void Enemy::LateActSetPosition() {
  // The base call comes first because the offsets below are added to the local position it leaves.
  Character::LateActSetPosition();
  engine::Transform* own = transform();
  engine::Vector3 local = own->localPosition();
  if (m_useRandom) {
    local.x += m_randomPosRange.x;
    local.y += m_randomPosRange.y;
    // This sets z afresh from the shifted y, so the terms added to z below have to follow it.
    local.z = local.y * Global::DepthY;
  }
  // Every move asks: the figures of the data are read once per data object.
  if (m_grantOffsetData != Data) ReadDataOffsets();
  if (Data != nullptr) {
    local.z += m_drawOrderZ;
    if (m_drawLifted) local.z -= 10.f;
  }
  // y itself is not moved by the UI offset; depth alone shifts, as if the enemy stood half the
  // offset higher. An offset of 0.5 adds 0.25 times DepthY.
  local.z += m_grantOffsetY * 0.5f * Global::DepthY;
  own->SetLocalPosition(local);
}

void Enemy::PrefetchAction(int stage) const {
  Character::PrefetchAction(stage);
  if (stage != 0) return;
  // The move's fields lie together: the first and the last of them.
  __builtin_prefetch(&m_randomPosRange);
  __builtin_prefetch(&m_grantOffsetData);
}

void Enemy::EarlySetup(const std::shared_ptr<CharacterDataBase>& data) {
  Character::EarlySetup(data);
  // Only the attack motions are named otherwise than by the state (see GetSkeletonAnimName).
  m_stateAnimNamesFixed = true;
  if (m_setupRecord != nullptr) SetAppData(m_setupRecord->AppAnimFlag, m_setupRecord->AppInvincibleFlag);
}

void Enemy::LateSetup(const std::shared_ptr<CharacterDataBase>& data) {
  Character::LateSetup(data);
  // Route index and counters come from the record too, so an enemy made from another's state, or
  // set up again by ModeChange, goes on along the route from where that state was taken.
  if (m_setupRecord != nullptr) {
    const CreateElementEnemyData& r = *m_setupRecord;
    m_useRandom = r.UseRandom;
    SetMoveRoute(r.MoveRoute, r.NowRouteIndex, r.MoveCounter, r.MoveWaitCounter);
    EntryId = r.EntryId;
    DeployId = r.DeployId;
    m_ignoreDestroyTargetFlag = r.NoNeedToDestroyFlag;
    m_dropId = r.DropId;
    m_slaveMasterAppIndex = r.SlaveMasterAppIndex;
    Params = r.Params;
  }
  CreateTouchCollider(TouchColliderDepth, false);
  m_flyAnim = FlyText::eAnimType::Up;
  // Drawn for every enemy, used or not, so the battle's random sequence does not hang on it.
  const float r = GetRandomPosRange();
  // The range is centred on zero: at a size rate of 1 each axis falls between -0.1 and 0.1.
  // Separate statements fix the order of the two draws, which the random sequence depends on.
  const float x = GameRandom::Range(-r / 2.f, r / 2.f);
  const float y = GameRandom::Range(-r / 2.f, r / 2.f);
  m_randomPosRange = {x, y, 0.f};
  const engine::Vector2 offset = GrantObjectOffset();
  if (TouchCollider() != nullptr) {
    // Just x and y follow the UI offset; the collider keeps its own z, and so does the life bar
    // below.
    const float z = TouchCollider()->transform()->localPosition().z;
    TouchCollider()->transform()->SetLocalPosition({offset.x, offset.y, z});
  }
  if (LifePoint != nullptr) {
    const float z = LifePoint->transform()->localPosition().z;
    LifePoint->transform()->SetLocalPosition({offset.x, offset.y, z});
  }
  if (m_attackData != nullptr) {
    // The functions capture nothing and get the owner back as a plain BattleObject. Their static
    // casts rely on that owner being the enemy passed here.
    m_attackData->SetAttackTargetFilter(
        this, {[](const BattleObject& owner) { return static_cast<const Enemy&>(owner).FiltersAttackTargets(); },
               [](const BattleObject& owner, const BattleObject& target) {
                 return static_cast<const Enemy&>(owner).AcceptsAttackTarget(target);
               }});
  }
}

// Ranged and healing attacks are left unfiltered, and so is an enemy without attack data.
bool Enemy::FiltersAttackTargets() const {
  return m_attackData != nullptr && m_attackData->AttackType() == eAttackType::Near &&
         m_attackData->HitType() != eDamageCalcType::Heal;
}

bool Enemy::AcceptsAttackTarget(const BattleObject& target) const {
  // The group first: most candidates are told apart by it without a cast.
  if (!HasFlag(target.ObjectType(), eBattleObjectType::Player)) return true;
  const DeployedUnitStandIn* unit = DeployedUnitOf(target);
  if (unit == nullptr || !unit->HasSummonPoint()) return true;
  // The unit's blocking is read only by the kinds that ask for it.
  const auto blocksNobody = [&target] { return target.AttackData() == nullptr || target.AttackData()->BlockNum() == 0; };
  // Kinds 1 and 3 are accepted while the unit has no attack data or a BlockNum of 0, and kind 3
  // also needs the point type All. A kind 1 unit with a BlockNum of 2 is therefore refused. Kind 2
  // is refused outright, and other numbers pass.
  switch (unit->SummonTypeNumber()) {
    case 1: return blocksNobody();
    case 2: return false;
    case 3: return unit->SummonPointType() == eSummonPointType::All && blocksNobody();
    default: return true;
  }
}

bool Enemy::ActUpdateParamBuff() {
  if (Data != nullptr) {
    // Mostly the same: the line stays clean then.
    const int need = m_buffParamData.CalcParamNum(Data->NeedBlockNum(), BuffParamData::BuffTarget::NeedBlockNum);
    if (need != m_needBlockNum) m_needBlockNum = need;
  }
  return Character::ActUpdateParamBuff();
}

void Enemy::ApplyUIOffset(UIOffsetType type, engine::Transform* target) {
  if (Data == nullptr || target == nullptr) return;
  GameDataFactory::Instance()->SetEnemyUIOffset(Data->Id(), type, engine::Ref<engine::Transform>(target));
}

std::string Enemy::GetSkeletonAnimName(CharacterState::Type anim) const {
  if (anim != State::Attacking) return Character::GetSkeletonAnimName(anim);
  // An extra motion wins over the block and normal ones. Id 1 becomes AttackMotion value 20 and id
  // 2 becomes 21, so the enum's values must keep step with this offset.
  if (m_extraMotionId >= 1) return GetAttackAnimName(static_cast<AttackMotion>(m_extraMotionId + 19));
  return GetAttackAnimName(IsBlocking() ? AttackMotion::Block : AttackMotion::Normal);
}

// Takes the present state, not the one at creation: route index, counters and flags are as they
// stand now. The appearance animation is passed as false, so an enemy set up from this record is
// not told to play it again. If Data is not EnemyData the record has no data, and CreateAs refuses
// such a record.
std::shared_ptr<CreateElementEnemyData> Enemy::GetElementBaseData() const {
  auto data = std::dynamic_pointer_cast<EnemyData>(Data);
  return std::make_shared<CreateElementEnemyData>(std::move(data), m_moveRoute, m_useRandom, EntryId, DeployId,
                                                  HasFlag(ObjectType(), eBattleObjectType::Boss), m_nowRouteIndex,
                                                  m_moveCounter, m_moveWaitCounter, m_ignoreDestroyTargetFlag, m_dropId,
                                                  false, m_isAppInvincible, m_slaveMasterAppIndex, Params);
}

// Without a touch collider the action is dropped, so call this after LateSetup has made one.
void Enemy::SetOnTriggerTouchCollider(std::function<void()> action) {
  // The touch stand-in has no trigger of its own; the callback waits on the collider's object.
  if (TouchCollider() == nullptr) return;
  TouchCollider()->gameObject()->SetName(gameObject()->name());
  m_onTouch = std::move(action);
}

// --- Per tick ---

void Enemy::AdvanceRouteWaitWhileStill() {
  switch (m_actionState) {
    case State::Appear:
    case State::Attacking:
    case State::Revival:
    case State::Stun:
    case State::Petrifaction:
    case State::SpecialWait:
    case State::Special:
    case State::Frozen:
      // Time spent not walking counts toward the wait at the current point.
      if (IsNowRouteAvailable() && m_moveWaitCounter < GetWaitCount(m_moveRoute[static_cast<size_t>(m_nowRouteIndex)])) {
        // The counter stops at the point's wait count: with a wait of 60 and 45 already counted,
        // 15 more still ticks complete it and later ones add nothing. PushOut leaves the enemy in
        // place until this wait is complete.
        ++m_moveWaitCounter;
      }
      break;
    default: break;
  }
}

void Enemy::ActionUpdate() {
  BattleObject* blocker = m_attackData != nullptr ? m_attackData->BlockCharacter() : nullptr;
  m_stepFoundNoBlocker = blocker == nullptr;
  // Tokens and blockers that are themselves moving do not push the enemy.
  if (blocker != nullptr && !blocker->IsToken() && !blocker->IsMoving()) {
    if (blocker->InBlockRange(m_position, PushBackRange)) {
      PushOut(*blocker);
      SetLookAtRight(blocker->GetPosition().x >= m_position.x, false);
    } else {
      // Out of range the push is over; clearing the flag lets the next PushOut choose its
      // direction again.
      m_pushOutDoing = false;
    }
  }
  AdvanceRouteWaitWhileStill();
}

// Returns the index of the nearest route point outside the blocker's range in the given direction,
// or -1 if there is none. Backward starts at the current point, forward at the next one. At index
// 3, with points 2 to 4 inside the range, backward gives 1 and forward gives 5.
int Enemy::FindExit(const BattleObject& blocker, bool backward) const {
  const int step = backward ? -1 : 1;
  for (int i = m_nowRouteIndex + (backward ? 0 : 1); i >= 0 && i < static_cast<int>(m_moveRoute.size()); i += step) {
    const cMapPointData1& p = m_moveRoute[static_cast<size_t>(i)];
    const bool inside = blocker.InBlockRange({p.m_pos.x, p.m_pos.y, 0.f}, PushBackRange);
    if (!inside) return i;
    // A warp point still inside the range ends the search, so no exit is looked for beyond a warp.
    if (p.m_warp > 0) return -1;
  }
  return -1;
}

void Enemy::PushOut(BattleObject& blocker) {
  if (m_moveRoute.empty() || !IsNowRouteAvailable()) return;
  // An enemy that has not yet left its first point has no travelled route to be pushed along.
  if (m_nowRouteIndex == 0 && m_moveCounter == 0.f) return;
  if (m_moveWaitCounter < GetWaitCount(m_moveRoute[static_cast<size_t>(m_nowRouteIndex)])) return;
  // The direction is chosen once and kept for the whole push, so it does not flip as the enemy
  // moves. With one exit that one is taken, and with none no push begins.
  if (!m_pushOutDoing) {
    const int back = FindExit(blocker, true);
    const int forward = FindExit(blocker, false);
    if (forward < 0) {
      if (back < 0) return;
      m_pushBack = true;
    } else if (back < 0) {
      m_pushBack = false;
    } else {
      const engine::Vector2 exit = m_moveRoute[static_cast<size_t>(forward)].m_pos;
      const auto sq = [&exit](engine::Vector3 from) {
        const float dx = exit.x - from.x;
        const float dy = exit.y - from.y;
        return dx * dx + dy * dy;
      };
      // With both exits open, the enemy goes back if it is farther from the forward exit than the
      // blocker is. With the exit at x 5 and the blocker at x 3, an enemy at x 2 compares 9 with 4
      // and goes back; at x 4 it compares 1 with 4 and goes forward. A tie goes forward.
      m_pushBack = sq(m_position) > sq(blocker.GetPosition());
    }
    m_pushOutDoing = true;
  }
  const float pushSpeed = GetPushBackSpeed();
  const float previous = GetCorrectionOldMoveSpeed();
  const auto rescale = [this](float from, float to) {
    // Keeps counter times speed constant when the speed changes: a counter of 4 at speed 0.1
    // becomes 8 at 0.05, both 0.4.
    if (to != 0.f) m_moveCounter *= std::fabs(from / to);
  };
  // The counter is held in terms of the previous speed, so it is converted for the push and
  // converted back after it. A previous speed of 0 skips both conversions, since a factor of 0
  // would wipe the counter.
  if (previous != 0.f) rescale(previous, pushSpeed);
  if (m_pushBack) {
    m_moveCounter -= Global::DeltaTime();
    ActMovePrev(pushSpeed);
  } else {
    m_moveCounter += Global::DeltaTime();
    ActMoveNext(pushSpeed);
  }
  if (previous != 0.f) rescale(pushSpeed, previous);
}

BattleObject* Enemy::TakeStepBlocker() {
  // The note is cleared as it is read, so it answers one call; a further call asks the attack
  // data.
  if (std::exchange(m_stepFoundNoBlocker, false)) return nullptr;
  return m_attackData != nullptr ? m_attackData->BlockCharacter() : nullptr;
}

void Enemy::WaitUpdate() {
  if (const BattleObject* blocker = TakeStepBlocker()) {
    // Facing the blocker just found (as LookAtBlockTarget, without asking for it again).
    FaceTowards(blocker);
    if (!m_isPlayAttack && CanAttack()) ChangeState(State::Attacking, false);
    // A blocked enemy stays in Wait between attacks and does not get as far as the change to Move.
    return;
  }
  if (!m_moveRoute.empty() && !Status.IsMoveBan()) ChangeState(State::Move, false);
}

void Enemy::MoveUpdate() {
  // The blocker is asked for first, so the step's note is used up even while the enemy is bound. A
  // blocked enemy goes to Wait, and WaitUpdate starts its attack from there.
  if (TakeStepBlocker() != nullptr || Status.IsValid(CharacterStatus::Type::Bind)) {
    ChangeState(State::Wait, false);
  } else if (CanAttack()) {
    ChangeState(State::Attacking, false);
  } else {
    Move();
  }
  // Tested after Move, so an enemy that reaches its last point leaves in the same tick.
  if (IsMoveEnd()) Evacuate(false);
}

// --- Leaving ---

void Enemy::Evacuate(bool pseudo) {
  Character::Evacuate(pseudo);
  // An enemy with a master reports its leaving by firing a talent on that master; the timing tells
  // whether this enemy carried the no-destroy flag. If the master is not found, nothing is fired.
  if (m_slaveMasterAppIndex == CreateElementEnemyData::InvalidSlaveMasterAppIndex) return;
  const engine::Ref<Enemy> master = EnemyManager::Instance()->GetBattleEnemyByAppIndex(m_slaveMasterAppIndex);
  if (master == nullptr) return;
  master->ExecuteInstantTalent(
      m_ignoreDestroyTargetFlag ? TriggerTiming::EvacuateSlaveNoDestroy : TriggerTiming::EvacuateSlaveDestroy, nullptr,
      ActivateTiming::None, nullptr);
}

void Enemy::ActStartLost() {
  Character::ActStartLost();
  // Both kinds of evacuation cost core life, death does not, and an enemy with the no-destroy flag
  // leaves without cost.
  if ((m_lostCause == LostCause::Evacuate || m_lostCause == LostCause::EvacuatePseudo) && !m_ignoreDestroyTargetFlag) {
    GameSystem::Instance()->DamageCoreLife(m_coreDamage);
  }
}

void Enemy::ShowDropEffect() {
  if (const auto loader = ParticleResourceLoader::Instance(); loader != nullptr && !m_dropId.empty()) {
    loader->Generate(m_dropId, m_position);
  }
}

void Enemy::LateDead(TalentOption& option) {
  Character::LateDead(option);
  // A blown-off enemy shows its drop here because ActFinalLost returns before its own drop effect
  // in that case.
  if (IsBlowOff()) ShowDropEffect();
}

void Enemy::CountKill() {
  if (m_deadKillCountWaitSeconds > 0.f) {
    BattleRoutineHost::Run(CountKillLater(m_deadKillCountWaitSeconds, IsCountUpTarget, IsBattleEnd));
    return;
  }
  const auto& system = GameSystem::Instance();
  system->AddKillCount();
  if (IsCountUpTarget) system->AddTargetKillCount();
  if (IsBattleEnd) system->SetBattleEndFlag();
}

void Enemy::ActFinalLost() {
  Character::ActFinalLost();
  if (m_lostCause != LostCause::Dead) return;
  if (ParamExcec) ParamExcec(CharacterType::ParamActionTiming::Dead, Params);
  // The dead callback above runs for flagged enemies as well; the flag keeps them out of the kill
  // count alone.
  if (!m_ignoreDestroyTargetFlag) CountKill();
  // Comes after the count, so being blown off skips the effects but not the kill.
  if (IsBlowOff()) return;
  if (const auto loader = ParticleResourceLoader::Instance(); loader != nullptr && m_playDeadEffect) {
    loader->Generate(DeadEffectName, m_position);
  }
  ShowDropEffect();
}

// --- Mode change ---

void Enemy::ModeChange() {
  // The change happens in place: save what must survive, tear down, swap Data, run Setup again,
  // then put the saved values back. The values are read first because the teardown and Setup may
  // overwrite them.
  const auto* oldData = dynamic_cast<const EnemyData*>(Data.get());
  if (oldData == nullptr) return;
  const int life = Life();
  const int maxLife = MaxLife();
  // No life rate to keep from a zero maximum: the new form starts whole.
  int rate = 100;
  if (life != 0 && maxLife != 0) {
    // A whole percentage, worked out in 64 bits so the product cannot overflow. The lower bound
    // keeps a living enemy alive: 1 of 1000 would give 0 and becomes 1.
    rate = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(life) * 100 / maxLife, 1, 100));
  }
  const int keptSpeed = m_moveSpeed;
  const int previousSpeed = m_oldMoveSpeed;
  m_modeChangeTrackTime = m_gameGeneralDrawData->GetTrackTime();
  m_modeChangeTargetAnimation = m_modeChangeBeforeAnimation;
  m_startState = m_actionState;
  m_actionState = State::None;
  // Setup runs LateSetup, which draws a new random offset; the old one is restored later so the
  // enemy does not jump.
  const engine::Vector3 randomPos = m_randomPosRange;
  const engine::Vector3 position = m_position;
  BattleObject* blocker = m_attackData != nullptr ? m_attackData->BlockCharacter() : nullptr;
  const engine::Ref<BattleObject> keptBlocker(blocker);
  const bool lookRight = IsLookAtRight();
  const int masterIndex = m_slaveMasterAppIndex;

  DestroyObject(InGameObjectData::DestroyType::Instant, nullptr);
  std::shared_ptr<EnemyData> changed = GameDataBuilders::CreateEnemyData(m_modeChangeId, oldData->StatusRevision());
  // Without a row Data stays as it was, and the steps below set the enemy up again in its old
  // form.
  if (changed == nullptr) {
    engine::Debug::LogError("mode change to an enemy without a row: " + std::to_string(m_modeChangeId));
  } else {
    // The new form keeps the quest's buffs on enemies (training, endless challenge).
    if (const auto& map = GameSystem::Instance()->MapManager()) map->ApplyStatusAbility(*changed);
    Data = std::move(changed);
  }

  if (keptSpeed != 0 && keptSpeed != previousSpeed) ChangeMoveSpeed(previousSpeed, keptSpeed);
  // Taken after Data is swapped, so it joins the new form's data with the current route progress.
  // With the record from creation, LateSetup would send the enemy back to the route index it
  // entered with.
  m_setupRecord = GetElementBaseData();
  Setup(Data);
  SetLookAtRight(lookRight, true);

  if (LifePoint != nullptr) {
    const int newMax = MaxLife();
    // The percentage applies when the maximum changes: 500 of 1000 is 50, which gives 1500 of
    // 3000. With the same maximum the exact life is kept, since 333 of 1000 would shrink to 330
    // through the rounded rate.
    const int newLife = rate > 99 || newMax != maxLife ? static_cast<int>(static_cast<int64_t>(rate) * newMax / 100) : life;
    LifePoint->SetPoint(newLife, true);
    LifePoint->Action();
  }
  m_randomPosRange = randomPos;
  if (m_moveSpeed != 0) ChangeMoveSpeed(keptSpeed != 0 ? keptSpeed : previousSpeed, m_moveSpeed);
  // Both speeds are made equal, so the kept and previous speeds do not differ at the next mode
  // change unless the speed has changed since.
  m_oldMoveSpeed = m_moveSpeed;
  SetPosition(position, false);
  m_slaveMasterAppIndex = masterIndex;
  // Blocking is taken up again last, when the new data, life and position are in place.
  if (m_attackData != nullptr) m_attackData->ReBlock(keptBlocker.get());
}

// --- Boss ---

void BossEnemy::LateSetup(const std::shared_ptr<CharacterDataBase>& data) {
  Enemy::LateSetup(data);
  const int questId = GameSystem::Instance()->QuestID();
  // A quest id of 0 is not looked up and counts as not endless.
  mIsEndless = questId != 0 && QuestDataBase::Instance()->GetDataFromId(questId).IsEndless();
  if (mIsEndless) {
    m_playDeadEffect = true;
    m_isDeadDestroyObject = true;
    m_deadKillCountWaitSeconds = 0.f;
    m_coreDamage = EndlessCoreDamage;
  } else {
    m_playDeadEffect = false;
    m_isDeadDestroyObject = false;
    // A wait above 0 sends CountKill through CountKillLater; the 0 of an endless quest makes it
    // count at once. Core damage is left alone in this branch.
    m_deadKillCountWaitSeconds = KillCountDelaySeconds;
  }
  SetLoopLostMotion(true);
  if (LifePoint != nullptr) LifePoint->SetPassiveDrawMode(true);
}

void BossEnemy::LateDead(TalentOption& option) {
  if (LifePoint != nullptr) LifePoint->SetForceInactiveBar();
  // AppIndex is the number slaves hold as their master index. This call comes before the boss's
  // own death steps.
  EnemyManager::Instance()->DeadAllEnemyBySlaveMasterAppIndex(AppIndex);
  Enemy::LateDead(option);
}

// A boss is not pushed out of a blocker's range; just its route wait advances. It leaves no note
// about a missing blocker either, so TakeStepBlocker asks the attack data each time.
void BossEnemy::ActionUpdate() { AdvanceRouteWaitWhileStill(); }
