/*
 * Applies the talent actions that alter a unit's skills, waits, mode and special action, and sets
 * two switches held by PlayerManager. GetActivateTiming turns a trigger into the moment of acting,
 * and ActExecute then works on the owner, the target or the target list, passing over objects of
 * the wrong kind. Effects that end with the talent leave a closure with SetDeactivateAction, which
 * holds its unit through engine::Ref. The skill replacements do their whole work in that closure,
 * so running them changes nothing yet.
 */
#include "battle/talents/actions/skillmode/TalentActionSkillModeFamily.h"

#include <string>

#include "battle/core/random/GameRandom.h"
#include "battle/talents/enemyacts/SpActionDatabase.h"
#include "battle/talents/lifecycle/Talent.h"
#include "battle/talents/skills/Skill.h"
#include "battle/talents/skills/SpSkill.h"
#include "battle/talents/utils/TalentUtl.h"
#include "battle/units/characters/Character.h"
#include "battle/units/players/Player.h"
#include "battle/units/players/PlayerManager.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "masterdata/battle/cBattleActionTables.h"
#include "masterdata/talents/SkillDataBase.h"

using AT = TalentDefine::ActivateTiming;
using TT = TalentDefine::TriggerTiming;
using VT = TalentOption::ValueType;

namespace {

// Talents of this type in the group form the lottery. It is the action's own type number, so a
// talent draws among its own kind.
constexpr int SkillRandomType = 1124;

// Null counts as no player, so the result of a target lookup can be passed straight in.
bool HasPlayerFlag(const BattleObject* object) {
  return object != nullptr && HasFlag(object->ObjectType(), eBattleObjectType::Player);
}

}  // namespace

// Skill replacements.

void TalentActionChangeSkillBase::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  // Only the end is armed here. Without a player target nothing is armed, and the end leaves the
  // object as it is.
  BattleObject* target = GetTargetBattleObject(owner, guest);
  if (!HasPlayerFlag(target)) return;
  engine::Ref<BattleObject> kept(target);
  // The closure also uses this, because OnEnd reads and writes the action's parameters, so it must
  // not run after the action is gone.
  SetDeactivateAction([this, kept] { OnEnd(kept.get()); });
}

// An end that finds p1 above 1 only lowers it; otherwise, or without p1, the skill is replaced by
// p0. With p1 = 3 the first two ends leave 2 and 1, and the third makes the change.
void TalentActionChangeSkillBase::OnEnd(BattleObject* target) {
  auto* unit = dynamic_cast<Player*>(target);
  if (IsParamLengthOver(1) && GetParam(1) > 1) {
    // Counted down across ends: the talent's own parameters carry the count to its next end.
    ChangeParam(1, GetParam(1) - 1);
    // The count goes down even when the target is no Player; just the write to the unit is
    // skipped.
    if (unit != nullptr) KeepPresent(*unit);
    return;
  }
  if (unit != nullptr) Change(*unit, GetParam(0));
}

void TalentActionChangeSkill::KeepPresent(Player& unit) const { unit.UpdateSkillParam(); }

void TalentActionChangeSkill::Change(Player& unit, int id) const {
  // Read before SetSkill, because GetSkill answers with the new skill afterwards. If the old skill
  // had collected 40, the new one gets 40 taken off its wait; without an old skill it gets 0.
  const int shortened = unit.GetSkill() != nullptr ? unit.GetSkill()->ShortenedWaitTime() : 0;
  unit.SetSkill(id);
  if (unit.GetSkill() != nullptr) unit.GetSkill()->ShortenWaitTime(shortened, false);
}

void TalentActionChangeSpecialSkill::KeepPresent(Player& unit) const { unit.UpdateSpecialSkillParam(); }

void TalentActionChangeSpecialSkill::Change(Player& unit, int id) const { unit.SetSpecialSkill(id); }

// Waits.

AT TalentActionSkillWaitTimeShortening::GetActivateTiming(TT triggerTiming) const {
  // At a death or loss the shortening acts at once; the base class decides for the other triggers.
  if (triggerTiming == TT::Dead || triggerTiming == TT::Lost) return AT::Instant;
  return TalentAction::GetActivateTiming(triggerTiming);
}

void TalentActionSkillWaitTimeShortening::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  for (BattleObject* object : GetTargetBattleObjectList(owner, guest, 0, false)) {
    if (object == nullptr || object->Data == nullptr) continue;
    // Either skill may be missing on its own, so each is looked up separately and shortened by the
    // same p0.
    if (const auto skill = object->Data->GetSkill()) skill->ShortenWaitTime(GetParam(0), false);
    if (const auto special = object->Data->GetSpecialSkill()) special->ShortenWaitTime(GetParam(0), false);
  }
}

AT TalentActionAddClassActionPoint::GetActivateTiming(TT triggerTiming) const {
  // Attack triggers act before the attacker's calculation and a block before the blocker's. The
  // four cases mapped to None give the action no moment to act, and the remaining triggers, such
  // as Dead, act at once.
  switch (triggerTiming) {
    case TT::Attack:
    case TT::BackAttack:
    case TT::Critical: return AT::BeforeCalcForAttacker;
    case TT::Block: return AT::BeforeCalcForBlocker;
    case TT::Organize:
    case TT::Sortie:
    case TT::Status:
    case TT::BattleStart: return AT::None;
    default: return AT::Instant;
  }
}

void TalentActionAddClassActionPoint::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  for (BattleObject* object : GetTargetBattleObjectList(owner, guest, 0, false)) {
    auto* unit = dynamic_cast<Player*>(object);
    if (unit == nullptr || unit->GetClassAction() == nullptr) continue;
    unit->GetClassAction()->ShortenWaitTime(GetParam(0), true);
  }
}

// Random skill.

int TalentActionSkillRandom::ChooseSkillId(const std::vector<std::pair<int, int>>& weightAndSkill, int draw) {
  // Each weight is taken off the draw until one covers the rest. With (1, 31), (1, 32), (2, 33) a
  // draw of 3 shrinks to 2 and then 1, which the weight 2 covers, giving 33. For draws from 1 up
  // the rest stays at least 1, so a weight of 0 is never chosen.
  int rest = draw;
  for (const auto& [weight, skillId] : weightAndSkill) {
    if (weight >= rest) return skillId;
    rest -= weight;
  }
  return 0;
}

int TalentActionSkillRandom::DrawSkillId() const {
  std::vector<std::pair<int, int>> entries;
  int total = 0;
  // One pass fills both entries and total, so the range of the draw matches the entries it is
  // applied to. A null talent counts in neither.
  for (const auto& talent : GetSameTypeTalent(SkillRandomType)) {
    if (talent == nullptr) continue;
    entries.emplace_back(talent->GetParam(0), talent->GetParam(1));
    total += talent->GetParam(0);
  }
  // The upper bound is exclusive, hence total + 1 for draws from 1 to total. An empty group yields
  // 0 whatever is drawn.
  return ChooseSkillId(entries, GameRandom::Range(1, total + 1));
}

TalentAction::TalentList TalentActionSkillRandom::ExtraTalents() const {
  // A flag marks the build as done, not a filled list, so an id without a skill row is looked up
  // just once too. Changes to p1 or the rate after the first call have no effect on the list.
  if (!m_isExtraTalentBuilt) {
    m_isExtraTalentBuilt = true;
    const cSkillData* skill = SkillDataBase::Instance()->GetSkillData(GetParam(1));
    if (skill != nullptr) m_extraTalent = TalentUtl::GetExtraTalents(&skill->talentList, m_paramRate);
  }
  return m_extraTalent;
}

void TalentActionSkillRandom::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  // Checked before drawing, so a run without an option or a player target uses up no random
  // number.
  if (option == nullptr || dynamic_cast<Player*>(GetTargetBattleObject(owner, guest)) == nullptr) return;
  // The unit itself stays untouched: the drawn id travels back to the caller in the option.
  option->Set(VT::ImpermanentChangeSkillId, DrawSkillId());
}

// Behaviour.

void TalentActionMovableSkill::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest, (void)option;
  auto* unit = dynamic_cast<Player*>(owner);
  if (unit == nullptr) return;
  unit->IsMovableSkill = true;
  engine::Ref<Player> kept(unit);
  SetDeactivateAction([kept] {
    if (kept != nullptr) kept->IsMovableSkill = false;
  });
}

AT TalentActionModeChange::GetActivateTiming(TT triggerTiming) const {
  if (triggerTiming == TT::Dead || triggerTiming == TT::EntryPoint) return AT::Instant;
  return TalentAction::GetActivateTiming(triggerTiming);
}

void TalentActionModeChange::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest;
  auto* character = dynamic_cast<Character*>(owner);
  if (character == nullptr) return;
  // Raised at a death, this makes the unit come back instead of being lost.
  if (option != nullptr) option->AddList(VT::Comeback, 1);
  // p0 = 0 means the same as no p0: both take the id from the unit's data. With 17 there, no
  // parameter or 0 gives 17, while 9 gives 9. Without data the id stays 0 and is set all the same.
  int id = IsParamLengthOver(0) ? GetParam(0) : 0;
  if (id == 0 && character->Data != nullptr) id = character->Data->ModeChangeId();
  character->SetModeChangeID(id);
  engine::Ref<Character> kept(character);
  // The resolved id is captured, so the end cancels exactly what was set here. A unit that is dead
  // by then keeps its mode change.
  SetDeactivateAction([kept, id] {
    if (kept != nullptr && !kept->IsDead()) kept->CancelModeChangeID(id);
  });
}

// Collects the missile of the action in p0 first, then those of its group's steps in slot order.
// Missiles that occur twice are listed twice.
std::vector<int> TalentActionSetCharacterSpecialAction::ExtraSpecialMissileIndexes() const {
  std::vector<int> out;
  const auto& database = SpecialActionDatabase::Instance();
  if (const cSpecialActionData* action = database->GetSpecialActionData(GetParam(0))) out.push_back(action->missile);
  // This is the second value inside p0, not p1. Zero or less means no group and is no error, while
  // a positive id without a row is logged.
  const int groupId = GetParam(0, 1);
  if (groupId <= 0) return out;
  const cSpecialActionGroupData* group = database->GetSpecialActionGroupData(groupId);
  if (group == nullptr) {
    engine::Debug::LogError(engine::text::Format("SpecialActionGroup Data not found. id:{0}", groupId));
    return out;
  }
  for (const cSpecialActionGroupParam& step : group->groupParams) {
    // Unused slots may lie between used ones, so the walk goes on instead of stopping here.
    if (step.specialActionId <= 0) continue;
    if (const cSpecialActionData* action = database->GetSpecialActionData(step.specialActionId)) {
      out.push_back(action->missile);
    }
  }
  return out;
}

void TalentActionSetCharacterSpecialAction::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  auto* character = dynamic_cast<Character*>(GetTargetBattleObject(owner, guest));
  if (character == nullptr || !character->IsCanSpecialAction(GetParam(0))) return;
  // p1 is passed on only when it was given, which keeps a missing p1 apart from a p1 of 0.
  std::vector<int> param;
  if (IsParamLengthOver(1)) param.push_back(GetParam(1));
  character->AllocateSpecialActionData(GetParam(0), GetParam(0, 1), param);
}

// Battle-wide switches.

AT TalentActionChangeUnitLookAt::GetActivateTiming(TT triggerTiming) const {
  if (triggerTiming == TT::Organize) return AT::Instant;
  return TalentAction::GetActivateTiming(triggerTiming);
}

void TalentActionChangeUnitLookAt::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  PlayerManager::Instance()->SetLookAtRightData(GetParam(0) == 0);
}

void TalentActionMoveFlyBan::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  // No deactivate action is set, so the ban outlasts the talent; a run with p0 = 0 lifts it.
  PlayerManager::Instance()->IsMoveFlyBan = GetParam(0) != 0;
}
