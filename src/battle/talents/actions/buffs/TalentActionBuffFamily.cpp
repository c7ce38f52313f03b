/*
 * Builds buffs for talent actions and puts them on battle objects. Each Add method makes a buff
 * and hands it to PlaceBuff, which stamps the priority and chooses between an area buff in
 * BuffManager and a buff held by one character. Placements that a deactivation must take back
 * collect in m_placedBuffs, which RecordUndo fills and its deactivate action empties. The
 * parameter buff action at the end reads its talent parameters into Params and goes through the
 * same path, so a change to PlaceBuff reaches it as well.
 */
#include "battle/talents/actions/buffs/TalentActionBuffFamily.h"

#include <cstdint>
#include <string>
#include <utility>

#include "battle/units/areas/BuffArea.h"
#include "battle/units/buffs/BuffCharacterStatusWithParam.h"
#include "battle/units/buffs/BuffFixedDamage.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/buffs/BuffTalent.h"
#include "battle/units/buffs/cBuffTypeExpand.h"
#include "battle/units/characters/Character.h"
#include "battle/units/objects/BattleObject.h"

using AT = TalentDefine::ActivateTiming;
using TT = TalentDefine::TriggerTiming;
using Range = TalentDefine::Range;
using StatusType = CharacterStatus::Type;

// Triggers not listed keep the timing of the base action. Block is apart from the attack triggers
// because its buff has to be ready on the blocker's side of the calculation.
AT TalentActionAddBuff::GetActivateTiming(TT triggerTiming) const {
  switch (triggerTiming) {
    case TT::Attack:
    case TT::BackAttack:
    case TT::Critical: return AT::BeforeCalcForAttacker;
    case TT::Block: return AT::BeforeCalcForBlocker;
    case TT::Sortie:
    case TT::Dead:
    case TT::SummonMatchAtter: return AT::Instant;
    default: return TalentAction::GetActivateTiming(triggerTiming);
  }
}

// Writes into the caller's Params, so it has to run before the buff is made from them. Null is
// accepted because AddBuff and AddTargetBuff may be called without parameters.
void TalentActionAddBuff::ApplyTempMode(Params* buffParams) const {
  if (!m_isTempMode || buffParams == nullptr) return;
  buffParams->EffectId = 0;
  buffParams->FlyText = 0;
}

// An all range has no centre object, so the target lookup is skipped and callers must accept null.
BattleObject* TalentActionAddBuff::RangeTarget(BattleObject* owner, BattleObject* guest) const {
  return m_range == Range::All ? nullptr : GetTargetBattleObject(owner, guest);
}

void TalentActionAddBuff::RecordUndo(PlacedBuff placed) {
  m_placedBuffs.push_back(std::move(placed));
  // One action is enough: it reads m_placedBuffs when it runs, so buffs recorded later are covered
  // without setting it again. It captures this and must not run after the talent action is gone.
  if (HasDeactivateAction()) return;
  // A deactivation takes back every buff recorded since the last one and lets go of them, so
  // a talent that comes and goes does not hold each round's buffs for the rest of the battle.
  SetDeactivateAction([this] {
    // The list is moved out before anything is removed, so a placement recorded during a removal
    // goes into the emptied member and cannot disturb this loop.
    const std::vector<PlacedBuff> taken = std::move(m_placedBuffs);
    m_placedBuffs.clear();
    for (const PlacedBuff& placed : taken) {
      if (placed.area != nullptr) {
        BuffManager::Instance()->RemoveAreaBuff(placed.area);
      } else if (placed.holder != nullptr) {
        placed.holder->RemoveBuff(placed.buff);
      }
    }
  });
}

// Takes over the buff; a null one is ignored. For example, terminal 0 with a single range adds the
// buff to the character and records it, terminal 5 with an all range makes an area buff without a
// centre and records nothing outside a trial, and terminal -1 makes an area buff even for a single
// range.
void TalentActionAddBuff::PlaceBuff(std::shared_ptr<BuffBase> buff, Range range, BattleObject* target, int terminal) {
  if (buff == nullptr) return;
  buff->SetPriority(GetTalentPriority());
  // Terminal 0 has no duration of its own, so the deactivation has to end it. A trial run records
  // whatever the terminal is, since all its buffs must be taken back.
  const bool recordUndo = terminal == 0 || m_isTempMode;
  if (terminal < 0 || range != Range::Single) {
    auto* character = dynamic_cast<Character*>(target);
    // A single range passes no condition; wider ranges hand theirs over to be tested per object.
    // The character data stays null when the target is null or not a character.
    auto area = std::make_shared<BuffArea>(
        std::move(buff), range == Range::Single ? nullptr : m_activateCondition, range,
        m_rangeType == TalentDefine::RangeType::SpecialRange,
        character != nullptr ? std::shared_ptr<const CharacterDataBase>(character->Data) : nullptr,
        range == Range::All ? nullptr : target);
    BuffManager::Instance()->AddAreaBuff(area);
    if (recordUndo) RecordUndo({area, nullptr, nullptr});
    return;
  }
  auto* character = dynamic_cast<Character*>(target);
  // Only characters hold buffs directly, so another kind of target, or none, drops the buff
  // without a record.
  if (character == nullptr) return;
  // The pointer is passed on before the record below moves it away. Both refer to the same buff
  // object, which is how RemoveBuff is later given the one that was added.
  character->AddBuff(buff);
  if (recordUndo) RecordUndo({nullptr, engine::Ref<BattleObject>(character), std::move(buff)});
}

namespace {

// Null parameters become default ones, so the buff is still created.
std::shared_ptr<BuffBase> MakeBuff(eBuffType buffType, const BuffParamData::Params* buffParams, int terminal,
                                   BattleObject* owner, StatusType statusType) {
  return cBuffTypeExpand::CreateBuff(buffType, buffParams != nullptr ? *buffParams : BuffParamData::Params{}, terminal,
                                     owner, statusType);
}

}  // namespace

void TalentActionAddBuff::AddBuff(eBuffType buffType, BattleObject* owner, BattleObject* guest, Params* buffParams,
                                  int terminal) {
  ApplyTempMode(buffParams);
  PlaceBuff(MakeBuff(buffType, buffParams, terminal, owner, StatusType::None), m_range, RangeTarget(owner, guest), terminal);
}

void TalentActionAddBuff::AddTargetBuff(eBuffType buffType, BattleObject* owner, BattleObject* target, Params* buffParams,
                                        int terminal, StatusType statusType) {
  ApplyTempMode(buffParams);
  // The caller has already chosen the object, so the talent's own range is not used. A negative
  // terminal still makes an area buff centred on that object.
  PlaceBuff(MakeBuff(buffType, buffParams, terminal, owner, statusType), Range::Single, target, terminal);
}

void TalentActionAddBuff::AddStatusSubParamBuff(SubParamData subParam, eBuffType buffType, BattleObject* owner,
                                                BattleObject* guest, int terminal) {
  PlaceBuff(std::make_shared<BuffCharacterStatusSubParam>(buffType, terminal, std::move(subParam)), m_range,
            RangeTarget(owner, guest), terminal);
}

void TalentActionAddBuff::AddTargetStatusSubParamBuff(SubParamData subParam, eBuffType buffType, BattleObject* owner,
                                                      BattleObject* target, int terminal) {
  (void)owner;
  PlaceBuff(std::make_shared<BuffCharacterStatusSubParam>(buffType, terminal, std::move(subParam)), Range::Single, target,
            terminal);
}

void TalentActionAddBuff::AddTargetStatusBuffWithParam(eBuffType buffType, SubParamData subParam,
                                                       const BattleObjectIdentifier& identifier, int buffValue,
                                                       BattleObject* owner, BattleObject* target, int terminal,
                                                       StatusType statusType, ParamBuffList param) {
  std::vector<std::shared_ptr<BuffBase>> paramBuffs;
  // These inner buffs travel inside the status buff. PlaceBuff sets the priority and the undo
  // record on the outer one alone.
  for (auto& [type, params] : param) paramBuffs.push_back(MakeBuff(type, &params, terminal, owner, statusType));
  PlaceBuff(std::make_shared<BuffCharacterStatusWithParam>(buffType, buffValue, terminal, std::move(subParam), identifier,
                                                           std::move(paramBuffs)),
            Range::Single, target, terminal);
}

void TalentActionAddBuff::AddTalentBuff(std::vector<std::shared_ptr<Talent>> talentList, BattleObject* owner,
                                        BattleObject* guest, int terminal) {
  PlaceBuff(std::make_shared<BuffTalent>(std::move(talentList), terminal), m_range, RangeTarget(owner, guest), terminal);
}

void TalentActionAddBuff::AddAuraEffect(BuffAuraEffect::Data auraEffectData, BattleObject* owner, BattleObject* guest,
                                        int terminal) {
  PlaceBuff(std::make_shared<BuffAuraEffect>(auraEffectData, terminal), m_range, RangeTarget(owner, guest), terminal);
}

void TalentActionAddBuff::AddFixedDamage(int fixedDamage, BattleObject* owner, BattleObject* guest, int terminal) {
  PlaceBuff(std::make_shared<BuffFixedDamage>(fixedDamage, terminal), m_range, RangeTarget(owner, guest), terminal);
}

void TalentActionAddBuff::AddDamageTakeOver(BuffDamageTakeOver::Data takeOverOwnerData, BattleObject* owner,
                                            BattleObject* guest, int terminal) {
  PlaceBuff(std::make_shared<BuffDamageTakeOver>(std::move(takeOverOwnerData), terminal), m_range, RangeTarget(owner, guest),
            terminal);
}

// Parameter buffs.

int TalentActionAddParamBuff::ExtraMissileIndex() const {
  // For MissileFixed the buff value is itself the missile index; other types report -1 for none.
  return TalentType() == static_cast<int>(eBuffType::MissileFixed) ? GetParam(0) : -1;
}

int TalentActionAddParamBuff::GetTalentPriority() const {
  // A type without a row counts as not fixed and gets priority 0.
  const BuffData* row = cBuffTypeExpand::GetBuffData(static_cast<eBuffType>(TalentType()));
  const bool fixed = row != nullptr && row->BuffType == BuffParamData::BuffType::Fixed;
  return fixed ? TalentActionAddBuff::GetTalentPriority() : 0;
}

// Parameter 0 holds the value and, as its second part, the target mode; 1 the terminal, 2 the
// reference type and its parameter, 3 the effect and the floating text. Without an option the raw
// value is used.
void TalentActionAddParamBuff::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  int value = GetParam(0);
  if (option != nullptr) {
    // Rate contributions of earlier actions scale the value.
    option->Set(TalentOption::ValueType::Buff, value);
    value = option->GetResult(TalentOption::ValueType::Buff);
  }
  Params params;
  params.Timing = m_buffTiming;
  params.Param = value;
  params.ReferenceType = static_cast<BuffParamData::ReferenceType>(GetParam(2));
  params.ReferenceParam = GetParam(2, 1);
  params.EffectId = GetParam(3);
  // Floating text is on unless the parameter says otherwise: a missing second part gives 1, an
  // explicit 0 turns it off.
  params.FlyText = IsParamSubLengthOver(3, 1) ? GetParam(3, 1) : 1;
  const int terminal = GetParam(1);
  const auto type = static_cast<eBuffType>(TalentType());
  // Mode 1 gives each object of the target list a buff of its own; otherwise one buff is placed by
  // the talent's range.
  if (GetParam(0, 1) == 1) {
    for (BattleObject* target : GetTargetBattleObjectList(owner, guest, 0, false)) {
      // AddTargetBuff may change the parameters it is given, so each target works on a copy.
      Params own = params;
      AddTargetBuff(type, owner, target, &own, terminal, StatusType::None);
    }
    return;
  }
  AddBuff(type, owner, guest, &params, terminal);
}
