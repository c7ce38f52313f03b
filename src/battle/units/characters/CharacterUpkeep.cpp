// The per-tick upkeep of characters (lifetime, regeneration, damage over time, time stop, motion
// and state), the recomputation of their stats after the buffs ran, and their death, leave and
// comeback.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "battle/units/characters/Character.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "battle/scene/system/GameSystem.h"
#include "battle/units/players/PlayerManager.h"
#include "battle/units/tokens/TokenManager.h"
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

void QueueHit(const char* cause, int damage, Character* target, eDamageCalcType type) {
  DamageCalcManager::Instance()->Add(std::make_shared<DamageCalculater>(
      cause, damage, static_cast<const AttributeData*>(nullptr), target, type, true, 100));
}

}  // namespace

void Character::EarlyBeforeAction() { EarlyUpdateActionState(); }

void Character::LateAction() {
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
    if (Status.PoisonDamage > 0) QueueHit(DamageCalculater::PoisonCauseName, Status.PoisonDamage, this, eDamageCalcType::Ignore);
    if (Status.BurnDamage > 0) QueueHit(BurnCauseName, Status.BurnDamage, this, eDamageCalcType::Ignore);
    if (Status.ScratchDamage > 0) QueueHit(ScratchCauseName, Status.ScratchDamage, this, eDamageCalcType::Ignore);
  }
  if (!IsDead() && Status.IsValid(T::TimeStop)) return;
  if (!Status.IsPause()) UpdateMotion();
  EnterAction();
  ActionUpdate();
  UpdateActionState();
  UpdateEffectPosition();
}

void Character::ActUpdateParamBuff() {
  UpdateStatus();
  if (Data == nullptr) return;
  const CharacterDataBase& d = *Data;
  const BuffParamData& p = m_buffParamData;
  const CharacterStatusResistance* res = &Status.Resistance;
  static constexpr BT kResistanceTargets[16] = {
      BT::StunResistance,         BT::StunTerminalResistance,   BT::PetrifactionResistance,
      BT::PetrifactionTerminalResistance, BT::PoisonResistance, BT::PoisonDamageResistance,
      BT::BlowOffResistance,      BT::KnockBackResistance,      BT::BurnResistance,
      BT::ScratchResistance,      BT::FrozenResistance,         BT::DarknessResistance,
      BT::BaseStatusResistance,   BT::MoveSpeedResistance,      BT::AttackSpeedResistance,
      BT::AttackIntervalResistance};
  for (int i = 0; i < 16; ++i) ApplyStatusResistanceBuff(static_cast<RT>(i), kResistanceTargets[i]);

  if (LifePoint != nullptr) {
    LifePoint->SetMaxPoint(ClampStatusParam(p.CalcParamNum(d.Life(), BT::Life, res, RT::BaseStatus), d.Life()));
  }
  m_power = ClampStatusParam(p.CalcParamNum(d.Power(), BT::Power, res, RT::BaseStatus), d.Power());
  m_defense = ClampStatusParam(p.CalcParamNum(d.Defense(), BT::Defense, res, RT::BaseStatus), d.Defense());
  m_magicDefense =
      ClampStatusParam(p.CalcParamNum(d.MagicDefense(), BT::MagicDefense, res, RT::BaseStatus), d.MagicDefense());

  const bool useStatus = Status.IsValid(T::SpiderNet);
  m_attackSpeed = p.CalcParamNum(d.AttackSpeed(), BT::AttackSpeed, res, RT::AttackSpeed, useStatus);
  const int routeSpeed = Saturate(static_cast<int64_t>(d.MoveSpeed()) * m_routeSpeedScale / 100);
  m_moveSpeed = p.CalcParamNum(routeSpeed, BT::MoveSpeed, res, RT::MoveSpeed, useStatus);

  m_hitRate = ClampStatusParam(p.CalcParamNum(100, BT::HitRate), 0, 100);
  m_hate = p.CalcParamNum(0, BT::Hate);
  m_farHate = p.CalcParamNum(0, BT::FarHate);
  m_additiveReflectRate = p.CalcParamNum(0, BT::AdditiveReflectRate);

  m_attackInterval = p.CalcParamNum(d.AttackInterval(), BT::AttackInterval, res, RT::AttackInterval, useStatus);
  m_attackCount = p.CalcParamNum(d.AttackCount(), BT::AttackCount);

  const int range = p.CalcParamNum(d.AttackRange(), BT::AttackRange);
  if (range != m_rangeData->Range()) m_rangeData->SetRange(range);
  m_rangeData->SetShape(static_cast<eRangeShape>(p.CalcParamNum(1, BT::RangeShape)));

  m_criticalMax = ClampStatusParam(p.CalcParamNum(d.CriticalMax(), BT::CriticalMax), d.CriticalMax());
  m_criticalRateMax = ClampStatusParam(p.CalcParamNum(d.CriticalRateMax(), BT::CriticalDamageMax), d.CriticalRateMax());
  m_critical = ClampStatusParam(p.CalcParamNum(d.Critical(), BT::Critical), CharacterDataBase::MIN_CRITICAL, m_criticalMax);
  m_criticalRate = ClampStatusParam(p.CalcParamNum(d.CriticalRate(), BT::CriticalDamage),
                                    CharacterDataBase::MIN_CRITICAL_RATE, m_criticalRateMax);

  // During an attack the buffs were applied when it started.
  if (m_actionState != State::Attacking) ApplyParamBuffToAttackData();

  const int maxLife = MaxLife();
  m_regenePoint = Saturate(static_cast<int64_t>(p.CalcParamNum(maxLife, BT::RegenePoint)) - maxLife);

  Status.PoisonDamage = p.CalcParamNum(0, BT::PoisonDamage);
  Status.BurnDamage = p.CalcParamNum(0, BT::BurnDamage);
  Status.ScratchDamage = p.CalcParamNum(0, BT::ScratchDamage);

  if (Status.IsValid(T::Tentacle)) {
    m_moveSpeed = 0;
  } else if (Status.IsValid(T::KnockBack)) {
    m_moveSpeed = p.CalcParamNum(m_moveSpeed, BT::KnockBackSpeed);
  } else if (Status.IsValid(T::HitStop)) {
    m_moveSpeed = 0;
  }
}

void Character::LateDead(TalentOption& option) {
  m_isComeback = !m_isBlownOff && option.GetResult(TalentOption::ValueType::Comeback) > 0;
  if (option.GetResult(TalentOption::ValueType::TreatedEvacuate) > 0) {
    Evacuate(true);
    return;
  }
  m_lostCause = LostCause::Dead;
  m_isDeleteStandby = true;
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
      TalentExecutor executor =
          ExecuteInstantTalentExecutor(TriggerTiming::Lost, nullptr, nullptr, ActivateTiming::None);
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
