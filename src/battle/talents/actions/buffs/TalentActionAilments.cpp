// The status buff actions: plain status buffs and the ailments with their resistances.

#include <cstdint>
#include <string>

#include "battle/talents/actions/buffs/TalentActionBuffFamily.h"
#include "battle/talents/standins/UnitDefenceStandIns.h"
#include "battle/units/characters/Character.h"

using StatusType = CharacterStatus::Type;
using ResType = CharacterStatusResistance::Type;
using Params = BuffParamData::Params;

namespace {

// Fills the timing and the value only; the other fields keep their defaults.
Params Value(BuffParamData::BuffTiming timing, int value) {
  Params params;
  params.Timing = timing;
  params.Param = value;
  return params;
}

// Gives the part of a value that passes the target's resistance, still multiplied by 100, so
// callers can test for less than one whole unit before they divide. With 60 left after resistance,
// a value of 50 gives 3000, which is 30 once divided. The product is 64 bits wide so that large
// values do not overflow.
int64_t Through(const Character& character, ResType type, int64_t value) {
  return (CharacterStatusResistance::Max - character.Status.Resistance.Get(type)) * value;
}

}  // namespace

// The talent type number is used directly as the buff type, so the two numberings must agree for
// each talent that runs this method.
void TalentActionAddStatusBuff::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  AddBuff(static_cast<eBuffType>(TalentType()), owner, guest, nullptr, GetParam(0));
}

// Common target search of the ailments. Objects that are not characters are dropped, as they have
// no status to change. With the immunity test on, a character is also left out when the status is
// invalid for it now or when its unit data has the maximum resistance.
std::vector<Character*> TalentActionAddStatusBuff::AilmentTargets(BattleObject* owner, BattleObject* guest,
                                                                  StatusType status, bool immunityTest) {
  std::vector<Character*> out;
  for (BattleObject* object : GetTargetBattleObjectList(owner, guest, 0, false)) {
    auto* character = dynamic_cast<Character*>(object);
    if (character == nullptr) continue;
    if (immunityTest) {
      if (character->Status.IsInvalid(status)) continue;
      // Data or its resistance table may be missing; such a character counts as not immune.
      if (character->Data != nullptr && character->Data->StatusResistance() != nullptr &&
          character->Data->StatusResistance()->IsMaxStatus(static_cast<int64_t>(status))) {
        continue;
      }
    }
    out.push_back(character);
  }
  return out;
}

// Resistance lowers the chance itself: with 50 left after resistance, a chance of 25 becomes 1250
// / 100 = 12, the fraction being dropped.
bool TalentActionAddStatusBuff::ChanceTest(const Character& character, ResType type, int chance) const {
  return IsActivationRandomAbility(static_cast<int>(Through(character, type, chance) / 100));
}

bool TalentActionAddStatusBuff::ScaleDuration(const Character& character, ResType type, int& duration) {
  // A duration below 1 is no countdown, so resistance leaves it as it is.
  if (duration < 1) return true;
  const int64_t product = Through(character, type, duration);
  // Less than one whole unit would be cut to 0, which falls in the range treated above as no
  // countdown. It therefore counts as fully resisted, and duration stays unchanged. With 40 left
  // after resistance, 90 becomes 36; with 5 left, 10 gives 50 and is refused.
  if (product < 100) return false;
  duration = static_cast<int>(product / 100);
  return true;
}

void TalentActionAddBind::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  const int effectId = IsParamLengthOver(1) ? GetParam(1) : -1;
  // Bind asks for no immunity test here and rolls no chance, so each character of the range gets
  // the buff call.
  for (Character* character : AilmentTargets(owner, guest, StatusType::Bind, false)) {
    AddTargetStatusSubParamBuff({eBuffType::Bind, effectId, nullptr}, eBuffType::Bind, owner, character, GetParam(0));
  }
}

void TalentActionAddStun::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  // The stun gauge fills at once and cannot be undone.
  if (ChangesStateAtOnce()) return;
  for (Character* character : AilmentTargets(owner, guest, StatusType::Stun, true)) {
    if (character->Status.IsStunDisable()) continue;
    // The gauge is changed before the duration is scaled, so a target that resists the whole
    // duration has still taken the gauge points.
    if (!character->Status.AddStun(GetParam(0))) continue;
    int duration = GetParam(1);
    if (!ScaleDuration(*character, ResType::StunTerminal, duration)) continue;
    AddTargetBuff(eBuffType::Stun, owner, character, nullptr, duration, StatusType::None);
  }
}

void TalentActionAddPetrifaction::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  // An amount of 0 stands for the default here, whereas the frozen action keeps a 0 that is given.
  const int amount = GetParam(2) != 0 ? GetParam(2) : DefaultAmount;
  for (Character* character : AilmentTargets(owner, guest, StatusType::Petrifaction, true)) {
    if (character->Status.IsPetrifactionDisable()) continue;
    if (!ChanceTest(*character, ResType::Petrifaction, GetParam(0))) continue;
    int duration = GetParam(1);
    if (!ScaleDuration(*character, ResType::PetrifactionTerminal, duration)) continue;
    AddTargetBuff(eBuffType::Petrifaction, owner, character, nullptr, duration, StatusType::None);
    Params defense = Value(m_buffTiming, amount);
    // The defence rises and the magic resistance falls by the same amount. Both use the scaled
    // duration of the petrifaction itself, so neither is given a longer time than the ailment.
    AddTargetBuff(eBuffType::DefenseActualPlus, owner, character, &defense, duration, StatusType::Petrifaction);
    Params magic = Value(m_buffTiming, amount);
    AddTargetBuff(eBuffType::MagicResistActualMinus, owner, character, &magic, duration, StatusType::Petrifaction);
  }
}

// Works through AddBuff with the whole range, so none of the ailment tests of this file (immunity,
// chance, scaled duration) apply.
void TalentActionAddSpiderNet::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  const int duration = GetParam(1);
  AddBuff(eBuffType::SpiderNet, owner, guest, nullptr, duration);
  for (eBuffType type :
       {eBuffType::AttackSpeedRateMinus, eBuffType::AttackIntervalRatePlus, eBuffType::MoveSpeedRateMinus}) {
    // Uses the Status timing and not the action's own timing. The one value of the first parameter
    // serves all three speed changes.
    Params params = Value(BuffParamData::BuffTiming::Status, GetParam(0));
    AddBuff(type, owner, guest, &params, duration);
  }
}

void TalentActionAddPoison::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  for (Character* character : AilmentTargets(owner, guest, StatusType::Poison, true)) {
    const int64_t product = Through(*character, ResType::PoisonDamage, GetParam(1));
    if (product < 100) continue;
    // The comparison uses the damage after resistance: with 50 left, a poison of 30 counts as 15
    // and is refused when 15 is already in force. Resistance lowers the damage and the chance, but
    // the duration stays whole.
    const int damage = static_cast<int>(product / 100);
    // A poison no stronger than the one in force changes nothing.
    if (character->Status.PoisonDamage >= damage) continue;
    if (!ChanceTest(*character, ResType::Poison, GetParam(0))) continue;
    const int duration = GetParam(2);
    AddTargetBuff(eBuffType::Poison, owner, character, nullptr, duration, StatusType::None);
    Params params = Value(m_buffTiming, damage);
    AddTargetBuff(eBuffType::PoisonDamage, owner, character, &params, duration, StatusType::Poison);
  }
}

void TalentActionAddBlowOff::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  // A blow-off kills: never in a trial run.
  if (ChangesStateAtOnce()) return;
  for (Character* character : AilmentTargets(owner, guest, StatusType::BlowOff, true)) {
    if (!ChanceTest(*character, ResType::BlowOff, GetParam(0))) continue;
    // Blown off from itself it flies to the right; from the owner, away from it.
    engine::Vector3 origin = character->GetPosition();
    // Without an owner the origin stays the character's own position, so the guest case falls back
    // to the flight to the right.
    if (m_target == TalentDefine::Target::Guest && owner != nullptr) origin = owner->GetPosition();
    UnitDefenceStandIn::BlowOff(*character, origin);
  }
}

void TalentActionAddKnockBack::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  // Each knock-back counts against the next one.
  if (ChangesStateAtOnce()) return;
  for (Character* character : AilmentTargets(owner, guest, StatusType::KnockBack, true)) {
    // A unit held at a route point is not pushed, and the push is not counted.
    if (character->IsMoveWaiting()) continue;
    // AddKnockBack both counts this push and returns the percentage left for it. At 50 percent a
    // strength of 300 gives 15000, so the speed value below is -150; the negative divisor turns
    // the push backwards. A push too weak to reach 1 is skipped but has been counted.
    const int64_t strength = static_cast<int64_t>(GetParam(0)) * character->Status.AddKnockBack();
    if (strength < 100) continue;
    const int duration = GetParam(1);
    AddTargetBuff(eBuffType::KnockBack, owner, character, nullptr, duration, StatusType::None);
    Params params = Value(m_buffTiming, static_cast<int>(strength / -100));
    AddTargetBuff(eBuffType::KnockBackSpeed, owner, character, &params, duration, StatusType::KnockBack);
  }
}

void TalentActionAddTentacle::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  const int duration = GetParam(0);
  for (Character* character : AilmentTargets(owner, guest, StatusType::Tentacle, true)) {
    if (const std::shared_ptr<BuffBase> held = character->GetStatusBuff(StatusType::Tentacle)) {
      // A timed tentacle is kept when it has at least as long to run as the new one: with 60
      // remaining, 60 is refused and 61 accepted. A new duration below 1 replaces a timed one. A
      // permanent one is compared by its terminal time instead.
      if (held->IsPermanent() ? duration >= held->TerminalTime() : duration > 0 && held->RemainingTime() >= duration) {
        continue;
      }
    }
    AddTargetBuff(eBuffType::Tentacle, owner, character, nullptr, duration, StatusType::None);
    // Set only after the checks, so a refused tentacle does not change the type of the one being
    // held.
    character->SetTentacleType(std::to_string(GetParam(1)));
  }
}

void TalentActionAwakeAttrAbility::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  // Attribute 0 matches every deploy-point attribute.
  SubParamData entry{eBuffType::AwakeAttrAbility, GetParam(0), [](const SubParamData& self, int attribute) {
                       return self.SubParam == 0 || attribute == self.SubParam;
                     }};
  AddStatusSubParamBuff(std::move(entry), eBuffType::AwakeAttrAbility, owner, guest, GetParam(1));
}

void TalentActionAddBurn::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  for (Character* character : AilmentTargets(owner, guest, StatusType::Burn, true)) {
    // The damage is a share of the burning character's own power, not of the owner's: 10 percent
    // of 200 gives 20. A burn already in force is not compared, unlike poison and scratch.
    const int64_t product = static_cast<int64_t>(GetParam(1)) * character->Power();
    if (product < 100) continue;
    if (!ChanceTest(*character, ResType::Burn, GetParam(0))) continue;
    const int duration = GetParam(2);
    AddTargetBuff(eBuffType::Burn, owner, character, nullptr, duration, StatusType::None);
    Params params = Value(m_buffTiming, static_cast<int>(product / 100));
    AddTargetBuff(eBuffType::BurnDamage, owner, character, &params, duration, StatusType::Burn);
  }
}

void TalentActionAddScratch::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  const int damage = GetParam(1);
  for (Character* character : AilmentTargets(owner, guest, StatusType::Scratch, true)) {
    // Scratch damage is taken as given, since resistance acts on the chance alone. An equal or
    // stronger scratch is kept before any chance is tried.
    if (character->Status.ScratchDamage >= damage) continue;
    if (!ChanceTest(*character, ResType::Scratch, GetParam(0))) continue;
    const int duration = GetParam(2);
    AddTargetBuff(eBuffType::Scratch, owner, character, nullptr, duration, StatusType::None);
    Params params = Value(m_buffTiming, damage);
    AddTargetBuff(eBuffType::ScratchDamage, owner, character, &params, duration, StatusType::Scratch);
  }
}

void TalentActionAddFrozen::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  // A third parameter that is present counts even when it is 0; only a missing one gives the
  // default.
  const int amount = IsParamLengthOver(2) ? GetParam(2) : DefaultAmount;
  for (Character* character : AilmentTargets(owner, guest, StatusType::Frozen, true)) {
    if (character->Status.IsFrozenDisable()) continue;
    if (!ChanceTest(*character, ResType::Frozen, GetParam(0))) continue;
    const int duration = GetParam(1);
    AddTargetBuff(eBuffType::Frozen, owner, character, nullptr, duration, StatusType::None);
    Params defense = Value(m_buffTiming, amount);
    // The reverse of petrifaction: defence falls and magic resistance rises. The duration is not
    // shortened by resistance.
    AddTargetBuff(eBuffType::DefenseActualMinus, owner, character, &defense, duration, StatusType::Frozen);
    Params magic = Value(m_buffTiming, amount);
    AddTargetBuff(eBuffType::MagicResistActualPlus, owner, character, &magic, duration, StatusType::Frozen);
  }
}

void TalentActionAddDarkness::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  const int strength = GetParam(1);
  const int effectId = IsParamLengthOver(3) ? GetParam(3) : -1;
  const BattleObjectIdentifier giver = owner != nullptr ? BattleObjectIdentifier(*owner) : BattleObjectIdentifier();
  for (Character* character : AilmentTargets(owner, guest, StatusType::Darkness, true)) {
    // Only the strongest darkness decides. With 30 in force, 20 is refused, 40 is added beside it,
    // and 30 is accepted only from the same giver.
    const std::shared_ptr<BuffBase> strongest = character->GetMaxValueBuffBySubParam(Character::DarknessBuffType);
    if (strongest != nullptr && strongest->BuffValue() > strength) continue;
    if (!ChanceTest(*character, ResType::Darkness, GetParam(0))) continue;
    if (strongest != nullptr && strongest->BuffValue() == strength) {
      // An equal darkness of another giver stays; one of this giver is renewed.
      const auto& held = strongest->OwnerIdentifier();
      if (!held.has_value() || !held->Equals(giver)) continue;
      // Removed only after the chance has succeeded, so a failed attempt does not cost the
      // target's present darkness.
      character->RemoveBuff(strongest);
    }
    // The strength is passed twice: as the value by which later darkness is compared, and as the
    // loss of hit rate.
    AddTargetStatusBuffWithParam(eBuffType::Darkness, {eBuffType::Darkness, effectId, nullptr}, giver, strength, owner,
                                 character, GetParam(2), StatusType::Darkness,
                                 {{eBuffType::HitRateMinus, Value(m_buffTiming, strength)}});
  }
}
