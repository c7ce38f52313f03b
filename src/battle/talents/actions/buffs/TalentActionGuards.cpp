// The named actions of the buff family: paralysis at the end, down gauge, immortality, barrier,
// acting invincibility, aura and the indomitable stand.

#include <cstdint>
#include <memory>

#include "account/units/CharacterStatistics.h"
#include "battle/talents/actions/buffs/TalentActionBuffFamily.h"
#include "battle/units/barrier/Barrier.h"
#include "battle/units/characters/Character.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/hits/DamageCalculater.h"

using AT = TalentDefine::ActivateTiming;
using TT = TalentDefine::TriggerTiming;

// Places nothing while the talent runs. It registers the paralysis as the deactivation action, so
// Deactivate is what adds it, with parameter 0 as the duration.
void TalentActionFinishedParalyze::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  // The paralysis comes when the talent ends; a trial run ends before anything is shown.
  if (m_isTempMode) return;
  // The units may be gone by the time the talent ends, so they are captured as engine references
  // and not as raw pointers. The action itself is captured raw and must still exist then.
  SetDeactivateAction([this, ownerRef = engine::Ref<BattleObject>(owner), guestRef = engine::Ref<BattleObject>(guest)] {
    AddBuff(eBuffType::Paralyze, ownerRef.get(), guestRef.get(), nullptr, GetParam(0));
  });
}

void TalentActionAddDownData::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  BattleObject* target = GetTargetBattleObject(owner, guest);
  // Leaving here also skips the registration below, so a trial run cannot clear down data that it
  // never set.
  if (target == nullptr || m_isTempMode) return;
  target->SetDownData(GetParam(0), GetParam(1), GetParam(2), GetParam(3), GetParam(3, 1));
  SetDeactivateAction([targetRef = engine::Ref<BattleObject>(target)] {
    if (targetRef != nullptr) targetRef->ClearDownData();
  });
}

void TalentActionImmortal::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest, (void)option;
  // The cast gives null for a null owner as well as for one that is not a character, so one test
  // covers both.
  auto* character = dynamic_cast<Character*>(owner);
  if (character == nullptr || m_isTempMode) return;
  // 0 is a valid attack number; only a negative one means that no attack is called.
  if (GetParam(0) >= 0) character->CallAttack(GetParam(0), false, false);
  character->IsImmortal = true;
  SetDeactivateAction([this, ownerRef = engine::Ref<BattleObject>(owner)] {
    BattleObject* self = ownerRef.get();
    if (self == nullptr) return;
    self->IsImmortal = false;
    const int rate = GetParam(1);
    // Immortality has already ended at this point; a rate of 0 or less just leaves out the heal.
    if (rate <= 0) return;
    // The product is formed in 64 bits because it can pass the int range before the division. A
    // rate of 50 on 50,000,000 life gives 2,500,000,000, then 25,000,000.
    const int heal = static_cast<int>(static_cast<int64_t>(rate) * self->MaxLife() / 100);
    DamageCalcManager::Instance()->Add(
        std::make_shared<DamageCalculater>(EndHealCauseName, heal, 0, self, eDamageCalcType::Heal, true, 100));
  });
}

void TalentActionAddBarrier::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  if (m_isTempMode) return;
  for (BattleObject* object : GetTargetBattleObjectList(owner, guest, 0, false)) {
    auto* character = dynamic_cast<Character*>(object);
    // Tokens and objects that are not characters get no barrier, but the loop goes on to the
    // remaining targets.
    if (character == nullptr || character->IsToken()) continue;
    character->GetBarrier().Activate(owner, static_cast<Barrier::Type>(GetParam(0)), GetParam(1));
  }
}

void TalentActionActingInvincible::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  BattleObject* target = GetTargetBattleObject(owner, guest);
  if (target != nullptr && !m_isTempMode) target->EnableActingInvincible();
}

AT TalentActionAddPlayAuraEffect::GetActivateTiming(TT triggerTiming) const {
  // Only Lost is answered here; the other triggers keep the timing of the common buff table.
  if (triggerTiming == TT::Lost) return AT::Instant;
  return TalentActionAddBuff::GetActivateTiming(triggerTiming);
}

void TalentActionAddPlayAuraEffect::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  BuffAuraEffect::Data data;
  data.AuraEffectId = GetParam(0);
  // A missing third parameter means normal size, 100 / 100 = 1, whereas an explicit 0 is kept as
  // 0.
  data.Scale = static_cast<float>(IsParamLengthOver(2) ? GetParam(2) : 100) / 100.f;
  data.AppearPos = {static_cast<float>(GetParam(3)) / 100.f, static_cast<float>(GetParam(4)) / 100.f};
  data.AttachEffectParent = true;
  AddAuraEffect(data, owner, guest, GetParam(1));
}

AT TalentActionIndomitable::GetActivateTiming(TT triggerTiming) const {
  switch (triggerTiming) {
    case TT::Passive:
    case TT::Summon:
    case TT::Sortie: return AT::DeadlyForBlocker;
    default: return AT::None;
  }
}

void TalentActionIndomitable::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest;
  auto* character = dynamic_cast<Character*>(owner);
  if (character == nullptr || m_isTempMode) return;
  // Damage that ignores abilities kills through the stand.
  if (option != nullptr && option->GetData(TalentOption::ValueType::IsIgnoreAbility) == 1) return;
  const CharacterStatistics* statistics = character->Data != nullptr ? character->Data->Statistics().get() : nullptr;
  // A character without data or statistics counts as not having used the stand.
  const int count = statistics != nullptr ? statistics->IndomitableCount : 0;
  // The limit is the number of stands allowed: with 1, a count of 0 passes and a count of 1 stops
  // here. A limit of 0 never lets it through.
  if (count >= GetParam(1)) return;
  character->Indomitable(GetParam(0), GetParam(2), GetParam(3));
}
