// The per-tick upkeep of characters (lifetime, regeneration, damage over time, time stop, motion
// and state), the recomputation of their stats after the buffs ran, and their death, leave and
// comeback.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>

#include "battle/core/system/GameSystem.h"
#include "battle/units/characters/Character.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/players/PlayerManager.h"
#include "battle/units/tokens/TokenManager.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/core/Global.h"

using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;
using BT = BuffParamData::BuffTarget;
using RT = CharacterStatusResistance::Type;
using State = CharacterState::Type;
using T = CharacterStatus::Type;

namespace {

int Saturate(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Equal values: a resistance holds nothing else.
bool SameResistance(const CharacterStatusResistance& a, const CharacterStatusResistance& b) {
  static_assert(sizeof(CharacterStatusResistance) == 16 * sizeof(int));
  uint64_t x[8];
  uint64_t y[8];
  std::memcpy(x, &a, sizeof x);
  std::memcpy(y, &b, sizeof y);
  uint64_t diff = 0;
  for (int i = 0; i < 8; ++i) diff |= x[i] ^ y[i];
  return diff == 0;
}

void QueueHit(const char* cause, int damage, Character* target, eDamageCalcType type) {
  DamageCalcManager::Instance()->Add(std::make_shared<DamageCalculater>(
      cause, damage, static_cast<const AttributeData*>(nullptr), target, type, true, 100));
}

}  // namespace

void Character::PrefetchBeforeAction() const {
  BattleObject::PrefetchBeforeAction();
  // The state's line, which holds the next state, the force flag, the mode change and the flag
  // that a special action may wait too. The special action's line is left to the rare tick the
  // flag is set: asking for it by the flag would wait on the state's line here.
  __builtin_prefetch(&m_actionState);
}

void Character::LateAction() {
  // The step reads through a chain of objects apart from this one (the draw wrapper and its art,
  // the ranges, the attack data, the containers and their transforms): what this object points at
  // is asked for now, the next links once the motion update ran, so the misses overlap instead of
  // following one another.
  transform()->PrefetchPlacementForWrite();
  for (const void* link : {static_cast<const void*>(m_gameGeneralDrawData.get()),
                           static_cast<const void*>(m_attackData.get()), static_cast<const void*>(Data.get()),
                           static_cast<const void*>(FloatingHeightPlaced() ? nullptr : m_floatingParentObject.get()),
                           static_cast<const void*>(m_receiveColliderHandedOut ? m_receiveColliderObject.get() : nullptr),
                           static_cast<const void*>(m_effectsMayBeAttached ? m_effectParent.get() : nullptr)})
    __builtin_prefetch(link);
  // The move writes the ranges only when they keep their own centres.
  if (m_movePlacesRangeCentres) {
    __builtin_prefetch(m_rangeData.get(), 1);
    __builtin_prefetch(m_receiveRangeData.get(), 1);
  }
  if (m_lifeTime >= 0) {
    if (m_lifeTime == 0) {
      if (LifePoint != nullptr) {
        LifePoint->SetPoint(0);
        LifePoint->ChangeDrawState(false);
      }
      Dead();
    } else {
      --m_lifeTime;
    }
  }
  const int gameTime = GameSystem::Instance()->GameTime();
  const int second = Global::FrameRate();
  if (m_regenePoint != 0 && gameTime % second == 0) {
    if (m_regenePoint < 1) {
      QueueHit(RegeneLossCauseName, Saturate(-static_cast<int64_t>(m_regenePoint)), this, eDamageCalcType::Ignore);
    } else if (!Status.IsHealBan()) {
      QueueHit(RegeneHealCauseName, m_regenePoint, this, eDamageCalcType::Heal);
    }
  }
  if (gameTime % (3 * second) == 0) {
    // The amounts count, not the flags.
    if (Status.PoisonDamage > 0)
      QueueHit(DamageCalculater::PoisonCauseName, Status.PoisonDamage, this, eDamageCalcType::Ignore);
    if (Status.BurnDamage > 0) QueueHit(BurnCauseName, Status.BurnDamage, this, eDamageCalcType::Ignore);
    if (Status.ScratchDamage > 0) QueueHit(ScratchCauseName, Status.ScratchDamage, this, eDamageCalcType::Ignore);
  }
  // The flag first: it is rarely set, and both tests are free of side effects.
  if (Status.IsValid(T::TimeStop) && !IsDead()) return;
  if (!Status.IsPause()) UpdateMotion();
  for (const engine::Ref<engine::GameObject>* container : {FloatingHeightPlaced() ? nullptr : &m_floatingParentObject,
                                                           m_receiveColliderHandedOut ? &m_receiveColliderObject : nullptr,
                                                           m_effectsMayBeAttached ? &m_effectParent : nullptr}) {
    if (container == nullptr) continue;
    if (const engine::GameObject* o = container->get()) o->transform()->PrefetchPlacementForWrite();
  }
  // The animation check resolves the art's and the dispatcher's animation handles (the stamp is
  // kept in the wrapper): their slots are asked for now, and come in while the step runs up to it.
  // Only asked for: resolving them here would wait on them, and the walk reads neither the art nor
  // the animation.
  m_gameGeneralDrawData->PrefetchHandleSlots();
  EnterAction();
  ActionUpdate();
  UpdateActionState();
  UpdateEffectPosition();
}

void Character::PrefetchAction(int stage) const {
  if (stage == 0) {
    // The lines the step reads first, one field each (what shares its line in brackets): the
    // head, the first container [the enter callback], the draw wrapper [the target list], the
    // attack data [the receive collider, the attack counters], the gauges' handles [the fly text counter, the lifetime,
    // the facing's flag, the data], the facing's data [the special range, the gauges' mirrors], the
    // status, the state [the upkeep's counters and flags, the mode change], the walk's values, the
    // route [the other containers, the kept animation]. The gauges themselves are read only while
    // they show.
    for (const void* field : {static_cast<const void*>(this), static_cast<const void*>(&m_floatingParentObject),
                              static_cast<const void*>(&m_gameGeneralDrawData), static_cast<const void*>(&m_attackData),
                              static_cast<const void*>(&LifePoint), static_cast<const void*>(&m_lookReversedData),
                              static_cast<const void*>(&Status), static_cast<const void*>(&m_actionState),
                              static_cast<const void*>(&m_routeNow), static_cast<const void*>(&m_moveRoute)})
      __builtin_prefetch(field);
    return;
  }
  if (stage == 1) {
    // LateAction follows the containers' handles at once (the floating one only to move it).
    if (!FloatingHeightPlaced()) m_floatingParentObject.PrefetchSlot();
    // A move looks the receive collider's handle up even while it does not place it.
    m_receiveColliderObject.PrefetchSlot();
    if (m_effectsMayBeAttached) m_effectParent.PrefetchSlot();
    __builtin_prefetch(m_gameGeneralDrawData.get());
    m_gameGeneralDrawData->PrefetchEventLines();
    transform()->PrefetchPlacement();
    return;
  }
  __builtin_prefetch(Data.get());
  __builtin_prefetch(m_attackData.get());
  // The wrapper came in with stage 1: the step resolves its handles, whose slots are asked for now.
  m_gameGeneralDrawData->PrefetchHandleSlots();
}

bool Character::ActUpdateParamBuff() {
  UpdateStatus();
  // Only a status buff's action sets a flag, and only a fill runs one: while none is collected
  // the commit stays a no-op.
  const bool statusQuiet = Status.Flags() == T::None && Status.NextFlags() == T::None && Status.InvalidFlags() == T::None &&
                           Status.NextInvalidFlags() == T::None;
  if (Data == nullptr) return statusQuiet;
  const BuffParamData& p = m_buffParamData;
  // Most characters hold no status: no flag below is asked then.
  const bool anyStatus = Status.Flags() != T::None;
  const bool useStatus = anyStatus && Status.IsValid(T::SpiderNet);
  // Most ticks leave a character's ledger as it was: the figures of the last derivation hold.
  if (!m_buffFigures.IsFor(p, Data.get(), useStatus, m_routeSpeedScale)) DeriveBuffFigures(useStatus);
  CharacterBuffFigures& f = m_buffFigures;
  const bool attacking = m_actionState == State::Attacking;
  // The same figures, and nothing wrote over their last copy: it would write what is there.
  // Leaving a state forgets the copy: a held update need not watch the attack.
  if (f.Applied && !anyStatus && (f.AttackApplied || attacking)) return statusQuiet;

  // Mostly equal: told so without the library compare the assignment makes.
  if (!SameResistance(Status.Resistance, f.Resistance)) Status.Resistance = f.Resistance;
  // The gauge is looked up once: setting its maximum destroys nothing.
  PointManagementObject* const life = LifePoint.get();
  if (life != nullptr) life->SetMaxPoint(f.MaxLife);
#define PAV_UNIT_STAT(name, member) member = f.name;
#include "account/units/UnitStats.inc"
#undef PAV_UNIT_STAT
  m_attackSpeed = f.AttackSpeed;
  m_moveSpeed = f.MoveSpeed;
  m_hitRate = f.HitRate;
  m_hate = f.Hate;
  m_farHate = f.FarHate;
  m_additiveReflectRate = f.AdditiveReflectRate;
  m_attackInterval = f.AttackInterval;
  m_attackCount = f.AttackCount;
  if (f.AttackRange != m_rangeData->Range()) m_rangeData->SetRange(f.AttackRange);
  // Setting the shape it has changes nothing: the call is made only for another.
  if (const auto shape = static_cast<eRangeShape>(f.RangeShape); shape != m_rangeData->Shape()) m_rangeData->SetShape(shape);

  // During an attack the buffs were applied when it started.
  if (!attacking) ApplyAttackBuffFigures(f.Attack);

  // The maximum life is read back: the gauge may keep another.
  const int maxLife = life != nullptr ? life->MaxPoint() : 0;
  m_regenePoint = Saturate(static_cast<int64_t>(p.CalcParamNum(maxLife, BT::RegenePoint)) - maxLife);

  Status.PoisonDamage = f.PoisonDamage;
  Status.BurnDamage = f.BurnDamage;
  Status.ScratchDamage = f.ScratchDamage;

  // A status makes the move speed below depend on more than the figures.
  f.Applied = !anyStatus;
  f.AttackApplied = !attacking;
  // Without a status the next update finds the copy standing.
  if (!anyStatus) return statusQuiet;
  if (Status.IsValid(T::Tentacle)) {
    m_moveSpeed = 0;
  } else if (Status.IsValid(T::KnockBack)) {
    m_moveSpeed = p.CalcParamNum(m_moveSpeed, BT::KnockBackSpeed);
  } else if (Status.IsValid(T::HitStop)) {
    m_moveSpeed = 0;
  }
  return false;
}

void Character::PrefetchBuffFigures(int stage) const {
  // A held update reads none of it; the flag came in with the kept fill at stage 0.
  if (m_paramBuffHeld) return;
  if (stage == 1) {
    // What tells whether the figures hold and their copy stands: the data they were derived from,
    // the flags beside it, and the kept ledger's stamp. The figures themselves are read only for a
    // copy.
    __builtin_prefetch(&m_buffFigures);
    __builtin_prefetch(&m_buffFigures.RouteSpeedScale);
    __builtin_prefetch(&m_buffFigures.Ledger);
    // The status' flags, past the resistance, which only a copy reads.
    __builtin_prefetch(reinterpret_cast<const char*>(&Status.Resistance) + sizeof Status.Resistance);
    __builtin_prefetch(&m_actionState);
    __builtin_prefetch(&m_routeSpeedScale);
    return;
  }
  // What only a copy reads and writes, mostly skipped; the flag came in at stage 1.
  if (m_buffFigures.Applied) return;
  const char* figures = reinterpret_cast<const char*>(&m_buffFigures.Resistance);
  const char* const end = reinterpret_cast<const char*>(&m_buffFigures.Ledger);
  for (; figures < end; figures += 64) __builtin_prefetch(figures);
  __builtin_prefetch(&Status);
  __builtin_prefetch(&m_power);
  LifePoint.PrefetchSlot();
}

void Character::DeriveBuffFigures(bool useStatus) {
  const CharacterDataBase& d = *Data;
  const BuffParamData& p = m_buffParamData;
  CharacterBuffFigures& f = m_buffFigures;
  static constexpr BT kResistanceTargets[16] = {
      BT::StunResistance,       BT::StunTerminalResistance, BT::PetrifactionResistance, BT::PetrifactionTerminalResistance,
      BT::PoisonResistance,     BT::PoisonDamageResistance, BT::BlowOffResistance,      BT::KnockBackResistance,
      BT::BurnResistance,       BT::ScratchResistance,      BT::FrozenResistance,       BT::DarknessResistance,
      BT::BaseStatusResistance, BT::MoveSpeedResistance,    BT::AttackSpeedResistance,  BT::AttackIntervalResistance};
  static_assert(std::size(kResistanceTargets) == static_cast<std::size_t>(RT::Max));
  // The status resistances come first: the stats below are weakened by them.
  for (int i = 0; i < 16; ++i) {
    ApplyStatusResistanceBuff(static_cast<RT>(i), kResistanceTargets[i]);
    f.Resistance.Set(static_cast<RT>(i), Status.Resistance.Get(static_cast<RT>(i)));
  }
  const CharacterStatusResistance* res = &Status.Resistance;

  f.MaxLife = ClampStatusParam(p.CalcParamNum(d.Life(), BT::Life, res, RT::BaseStatus), d.Life());
  f.Power = ClampStatusParam(p.CalcParamNum(d.Power(), BT::Power, res, RT::BaseStatus), d.Power());
  f.Defense = ClampStatusParam(p.CalcParamNum(d.Defense(), BT::Defense, res, RT::BaseStatus), d.Defense());
  f.MagicDefense =
      ClampStatusParam(p.CalcParamNum(d.MagicDefense(), BT::MagicDefense, res, RT::BaseStatus), d.MagicDefense());

  f.AttackSpeed = p.CalcParamNum(d.AttackSpeed(), BT::AttackSpeed, res, RT::AttackSpeed, useStatus);
  const int routeSpeed = Saturate(static_cast<int64_t>(d.MoveSpeed()) * m_routeSpeedScale / 100);
  f.MoveSpeed = p.CalcParamNum(routeSpeed, BT::MoveSpeed, res, RT::MoveSpeed, useStatus);

  f.HitRate = ClampStatusParam(p.CalcParamNum(100, BT::HitRate), 0, 100);
  f.Hate = p.CalcParamNum(0, BT::Hate);
  f.FarHate = p.CalcParamNum(0, BT::FarHate);
  f.AdditiveReflectRate = p.CalcParamNum(0, BT::AdditiveReflectRate);

  f.AttackInterval = p.CalcParamNum(d.AttackInterval(), BT::AttackInterval, res, RT::AttackInterval, useStatus);
  f.AttackCount = p.CalcParamNum(d.AttackCount(), BT::AttackCount);

  f.AttackRange = p.CalcParamNum(d.AttackRange(), BT::AttackRange);
  f.RangeShape = p.CalcParamNum(1, BT::RangeShape);

  f.CriticalMax = ClampStatusParam(p.CalcParamNum(d.CriticalMax(), BT::CriticalMax), d.CriticalMax());
  f.CriticalRateMax = ClampStatusParam(p.CalcParamNum(d.CriticalRateMax(), BT::CriticalDamageMax), d.CriticalRateMax());
  f.Critical = ClampStatusParam(p.CalcParamNum(d.Critical(), BT::Critical), CharacterDataBase::MIN_CRITICAL, f.CriticalMax);
  f.CriticalRate = ClampStatusParam(p.CalcParamNum(d.CriticalRate(), BT::CriticalDamage),
                                    CharacterDataBase::MIN_CRITICAL_RATE, f.CriticalRateMax);
  f.Attack = DeriveAttackBuffFigures();

  f.PoisonDamage = p.CalcParamNum(0, BT::PoisonDamage);
  f.BurnDamage = p.CalcParamNum(0, BT::BurnDamage);
  f.ScratchDamage = p.CalcParamNum(0, BT::ScratchDamage);

  p.KeepContents(f.Ledger);
  f.Applied = false;
  f.Data = Data;
  f.UseStatus = useStatus;
  f.RouteSpeedScale = m_routeSpeedScale;
}

void Character::LateDead(TalentOption& option) {
  m_isComeback = !m_isBlownOff && option.GetResult(TalentOption::ValueType::Comeback) > 0;
  if (option.GetResult(TalentOption::ValueType::TreatedEvacuate) > 0) {
    Evacuate(true);
    return;
  }
  m_lostCause = LostCause::Dead;
  SetDeleteStandby(true);
  if (!m_isComeback && Data != nullptr) Data->Statistics()->IncrementDeathCount();
}

void Character::ActStartLost() {
  // Callbacks added while these run wait for a later leave.
  auto calls = std::exchange(m_lostCallDelegateList, {});
  for (auto& [id, call] : calls) {
    (void)id;
    if (call) call(*this);
  }
  ClearBuffList();
  UpdateStatus();
  if (m_servantTokenData != nullptr) LostTokenOwner(m_servantTokenData);
  if (m_summonTokenData != nullptr) LostTokenOwner(m_summonTokenData);
  m_specialAction.Deallocate();
  m_barrier.Deactivate();
}

void Character::LateLostAction() {
  ChangeState(m_isBlownOff ? State::BlowOff : State::Lost, false);
  ChangeActionState(false);
  UpdateMotion();
  if ((m_actionState == State::BlowOff || m_actionState == State::Lost) && !m_isDelete) {
    if (m_isBlownOff) {
      SetPosition({m_position.x + m_blowOffSpeed.x, m_position.y + m_blowOffSpeed.y, m_position.z + m_blowOffSpeed.z},
                  false);
      if (m_blowOffCenter != nullptr) {
        engine::Vector3 angles = m_blowOffCenter->transform()->localEulerAngles();
        angles.z += m_blowOffSpeed.x > 0.f ? -30.f : 30.f;
        m_blowOffCenter->transform()->SetLocalEulerAngles(angles);
      }
    }
    if (m_isEndMotion) {
      TalentExecutor executor = ExecuteInstantTalentExecutor(TriggerTiming::Lost, nullptr, nullptr, ActivateTiming::None);
      TalentOption option;
      option.Set(TalentOption::ValueType::TimeShortening, m_lostCause == LostCause::KeepOut ? 100 : 0);
      executor.Action(ActivateTiming::BeforeLost, this, nullptr, &option);
      executor.Action(ActivateTiming::Lost, this, nullptr, &option);
      m_isDelete = true;
    }
  }
  UpdateEffectPosition();
}

void Character::ActComeback() { ChangeState(State::Wait, false); }
