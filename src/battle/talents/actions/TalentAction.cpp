/*
 * Carries a talent action from its data row to its effect. Setup fixes parameters, timings, range
 * and condition, and has to succeed before Execute lets anything through; Execute then tests the
 * condition and the limit and calls the subclass's ActExecute. An effect can ask for its targets,
 * which are gathered by range type and filtered by the same activation condition. It can also
 * leave an undo for Deactivate, or queue itself for later, where the queue shares ownership of the
 * action.
 */
#include "battle/talents/actions/TalentAction.h"

#include <algorithm>

#include "battle/core/random/GameRandom.h"
#include "battle/core/ranges/RangeData.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/grid/CollisionManager.h"
#include "battle/talents/lifecycle/Talent.h"
#include "battle/talents/lifecycle/TalentData.h"
#include "battle/talents/utils/TalentUtl.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/objects/BattleObject.h"
#include "battle/units/tokens/TokenManager.h"
#include "engine/core/Debug.h"

using AT = TalentDefine::ActivateTiming;
using RT = TalentDefine::RangeType;
using TT = TalentDefine::TriggerTiming;

TalentAction::~TalentAction() = default;

std::vector<int> TalentAction::ExtraEnemyIndexes() const {
  // The selector is built on the first call and shared by all actions; it holds no per-action
  // state. The other index lists below follow the same pattern with another TalentData getter.
  static const TalentUtl::IndexSelector kSelector = TalentUtl::Selector(&TalentData::ExtraEnemyIndex);
  return TalentUtl::GetExtraIndexes(ExtraTalents(), kSelector);
}
std::vector<int> TalentAction::ExtraTokenIndexes() const {
  static const TalentUtl::IndexSelector kSelector = TalentUtl::Selector(&TalentData::ExtraTokenIndex);
  return TalentUtl::GetExtraIndexes(ExtraTalents(), kSelector);
}
std::vector<int> TalentAction::ExtraMissileIndexes() const {
  static const TalentUtl::IndexSelector kSelector = TalentUtl::Selector(&TalentData::ExtraMissileIndex);
  return TalentUtl::GetExtraIndexes(ExtraTalents(), kSelector);
}
std::vector<int> TalentAction::ExtraSpecialMissileIndexes() const {
  static const TalentUtl::IndexSelector kSelector = TalentUtl::Selector(&TalentData::ExtraSpecialMissileIndex);
  return TalentUtl::GetExtraIndexes(ExtraTalents(), kSelector);
}
std::vector<int> TalentAction::ExtraDamageFieldIndexes() const {
  static const TalentUtl::IndexSelector kSelector = TalentUtl::Selector(&TalentData::ExtraDamageFieldIndex);
  return TalentUtl::GetExtraIndexes(ExtraTalents(), kSelector);
}
std::vector<int> TalentAction::ExtraEffectIndexes() const {
  static const TalentUtl::IndexSelector kSelector = TalentUtl::Selector(&TalentData::ExtraEffectIndex);
  return TalentUtl::GetExtraIndexes(ExtraTalents(), kSelector);
}

// Collects the types in order of first appearance, without values of 0 or below and without
// repeats: 2, 0, 2, 1 gives 2, 1. The linear search keeps that order, which a set would lose.
std::vector<TalentDefine::ExtraResourceType> TalentAction::ExtraTalentResourceTypes() const {
  std::vector<TalentDefine::ExtraResourceType> out;
  for (const auto& talent : ExtraTalents()) {
    if (talent == nullptr || talent->GetTalentData() == nullptr) continue;
    for (TalentDefine::ExtraResourceType type : talent->GetTalentData()->ExtraResourceTypes()) {
      if (static_cast<int>(type) > 0 && std::find(out.begin(), out.end(), type) == out.end()) out.push_back(type);
    }
  }
  return out;
}

engine::Routine TalentAction::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  (void)data;
  // This statement makes the body a coroutine, so the default is a routine that finishes without
  // doing anything.
  co_return;
}

AT TalentAction::GetActivateTiming(TT triggerTiming) const { return TalentDefine::GetBaseActivateTiming(triggerTiming); }

// The higher of the two priorities wins, so a condition can raise the priority but not lower it:
// with a stored 0 and 1 from the condition the result is 1.
int TalentAction::GetTalentPriority() const {
  const int fromCondition = m_activateCondition != nullptr ? m_activateCondition->GetTalentPriorityFromCondition() : 0;
  return std::max(m_priority, fromCondition);
}

// The flag is held in both the action and its condition, and both must agree. Setup resets it to
// false, so a trial run has to set it afterwards.
void TalentAction::SetTempMode(bool set) {
  m_isTempMode = set;
  if (m_activateCondition != nullptr) m_activateCondition->SetTempMode(set);
}

void TalentAction::Setup(int type, cAbilityTalent::ParamSets param, std::shared_ptr<InvokingCondition> invokingCondition,
                         TT timing, BuffParamData::BuffTiming buffTiming, RT rangeType,
                         eSimultaneousPattern simultaneousPattern, float paramRate, int priority) {
  // Too few parameters: the action stays unset and never runs.
  const int count = param != nullptr ? static_cast<int>(param->size()) : 0;
  if (count < ParamRequiredCount()) return;
  m_actionType = type;
  m_param = std::move(param);
  // From here on the condition is not null, which Execute relies on when it checks the limit
  // without a test of its own.
  m_activateCondition = invokingCondition != nullptr ? std::move(invokingCondition) : std::make_shared<InvokingCondition>();
  m_activateCondition->SetIsIgnoreAbility(IsIgnoreAbility());
  // A repeated Setup forgets a pending undo without running it; call Deactivate first if the
  // effect has to be taken back.
  m_deactivateAction = nullptr;
  m_isTempMode = false;
  m_activateCondition->SetTempMode(false);

  const TalentDefine::RangeTypeData range = TalentDefine::GetRangeTypeData(rangeType);
  m_range = range.range;
  m_target = range.target;
  // The range's own requirement becomes one more condition row, as with EnemyInRange and
  // IsEnemyUnit. It goes into the very object that was handed in, so two actions given the same
  // condition would share the row.
  if (range.condition != eTalentCondType::None) m_activateCondition->AddCondition(range.condition, 1);

  // Manual and Passive are replaced by what the subclass names for them. The else keeps this to
  // one step: a Manual that becomes Passive stays Passive and is not passed through the second
  // hook.
  if (timing == TT::Manual) {
    timing = ManualTriggerTiming();
  } else if (timing == TT::Passive) {
    timing = PassiveTriggerTiming();
  }
  m_triggerTiming = timing;
  // Derived from the replaced timing, so this must come after the step above.
  m_activateTiming = GetActivateTiming(timing);

  m_buffTiming = buffTiming;
  m_rangeType = rangeType;
  m_mainPhaseFunctionSimultaneousPattern = simultaneousPattern;
  m_paramRate = paramRate;
  // Class-action triggers get at least 1 and the others at least 0: ClassActionStart with 0 gives
  // 1 and with 3 stays 3, while Attack with -2 gives 0.
  const int floor = (timing == TT::ClassActionStart || timing == TT::ClassActionFinish) ? 1 : 0;
  m_priority = std::max(priority, floor);
  m_isSetUp = true;
}

// The gates run in order: set up, condition, limit. A false result means ActExecute was not
// called. The activation count is not raised here, so the caller has to keep it.
bool TalentAction::Execute(BattleObject* owner, BattleObject* guest, TalentOption* option, const TalentData* talentData) {
  if (!m_isSetUp) return false;
  if (IsConditionCheck() && !CheckActivateCondition(owner, guest)) return false;
  // Without talent data there is no count to compare, and the limit is not applied.
  if (talentData != nullptr && m_activateCondition->CheckLimit(*talentData)) return false;
  ActExecute(owner, guest, option);
  return true;
}

bool TalentAction::CheckActivateCondition(BattleObject* owner, BattleObject* guest) const {
  if (m_activateCondition == nullptr) return false;
  // An activation condition is about the guest unless it asks for the owner.
  BattleObject* subject = m_activateCondition->HasOwnerCondition() ? owner : guest;
  // With an owner condition the guest is not looked at, so the result is the same for any guest
  // given with that owner.
  return m_activateCondition->Check(subject);
}

// The undo is taken out of the member before it runs. If it calls Deactivate again nothing runs
// twice, and if it sets a new undo that one survives.
void TalentAction::Deactivate() {
  if (!m_deactivateAction) return;
  std::function<void()> action = std::move(m_deactivateAction);
  // A moved-from std::function has an unspecified value, so the member is emptied explicitly.
  m_deactivateAction = nullptr;
  action();
}

BattleObject* TalentAction::GetTargetBattleObject(BattleObject* owner, BattleObject* guest) const {
  return TalentDefine::GetTargetCharacter(m_target, owner, guest);
}

// Works in two passes: the range type picks the candidates, then the activation condition filters
// them. Friend and enemy ranges can therefore share one source, because the row added in Setup
// tells them apart. The order of the source is kept.
std::vector<BattleObject*> TalentAction::GetTargetBattleObjectList(BattleObject* owner, BattleObject* guest, int range,
                                                                   bool isIncludeInvincible) {
  std::vector<BattleObject*> candidates;
  switch (m_rangeType) {
    case RT::Owner:
    case RT::Guest:
      if (BattleObject* target = GetTargetBattleObject(owner, guest)) candidates.push_back(target);
      break;
    case RT::FriendInRange:
    case RT::EnemyInRange:
    case RT::InRange:
      candidates = GetInRangeBattleObjects(CollisionManager::Instance()->GetTargetableBattleObjectsAll(isIncludeInvincible),
                                           owner, range);
      break;
    case RT::FriendAll:
    case RT::EnemyAll:
    case RT::All: candidates = CollisionManager::Instance()->GetTargetableBattleObjectsAll(isIncludeInvincible); break;
    case RT::TokenInRange:
      candidates = GetInRangeBattleObjects(TokenManager::Instance()->GetTargetableTokens(), owner, range);
      break;
    case RT::TokenAll: candidates = TokenManager::Instance()->GetTargetableTokens(); break;
    case RT::BossInRange:
      // The given range is ignored: 0 selects the owner's own range. The invincible flag has no
      // part in the token and boss sources either.
      candidates = GetInRangeBattleObjects(EnemyManager::Instance()->GetTargetableEnemies(), owner, 0);
      break;
    case RT::SpecialRange:
      // The -1 selects the owner's special range, whatever range the caller gave.
      candidates = GetInRangeBattleObjects(CollisionManager::Instance()->GetTargetableBattleObjectsAll(isIncludeInvincible),
                                           owner, -1);
      break;
    // Range types without a source here, such as SamePoint, end with an empty list.
    default: break;
  }
  std::vector<BattleObject*> out;
  for (BattleObject* candidate : candidates) {
    // The candidate takes the guest's place. This filter applies even if IsConditionCheck is
    // false, since that switch is read in Execute alone.
    if (CheckActivateCondition(owner, candidate)) out.push_back(candidate);
  }
  return out;
}

// The range chooses the test: 1 or more is a circle of that radius around the owner, 0 is the
// owner's own range and a negative value its special range. Null candidates are dropped.
std::vector<BattleObject*> TalentAction::GetInRangeBattleObjects(const std::vector<BattleObject*>& battleObjects,
                                                                 BattleObject* owner, int range) {
  std::vector<BattleObject*> out;
  if (owner == nullptr) return out;
  if (range >= 1) {
    // The circle is made once and kept; a query with another radius takes that radius.
    if (m_rangeData == nullptr) m_rangeData = RangeData::Create(eRangeShape::Circle, eRangeStyle::None);
    if (m_rangeData->Range() != range) m_rangeData->SetRange(range);
    // The centre is set again for each query, because the owner may have moved while the circle
    // was kept.
    const engine::Vector3 center = owner->GetPosition();
    m_rangeData->SetCenterPosition(center.x, center.y);
  }
  for (BattleObject* candidate : battleObjects) {
    if (candidate == nullptr) continue;
    bool in;
    if (range >= 1) {
      in = m_rangeData->InRange(candidate->GetPosition(), candidate->ReceiveRange());
    } else if (range == 0) {
      in = owner->InRange(*candidate);
    } else {
      in = owner->InSpecialRange(*candidate);
    }
    if (in) out.push_back(candidate);
  }
  return out;
}

const std::vector<TalentAction::Param>& TalentAction::Params() const {
  // Gives the reference something lasting to point at before Setup has stored any sets. A
  // reference to real sets must not be kept across ChangeParam, which replaces them.
  static const std::vector<Param> none;
  return m_param != nullptr ? *m_param : none;
}

// Out-of-range reads give 0. With {{10, 20}, {30}}, (0, 1) gives 20 and (1, 1) gives 0, so a
// stored 0 and a missing value look alike; the length checks tell them apart.
int TalentAction::GetParam(int index, int subIndex) const {
  const std::vector<Param>& sets = Params();
  if (index < 0 || index >= static_cast<int>(sets.size())) return 0;
  const std::vector<int>& num = sets[static_cast<size_t>(index)].num;
  if (subIndex < 0 || subIndex >= static_cast<int>(num.size())) return 0;
  return num[static_cast<size_t>(subIndex)];
}

void TalentAction::ChangeParam(int index, int subIndex, int value) {
  const std::vector<Param>& sets = Params();
  if (index < 0 || index >= static_cast<int>(sets.size())) return;
  if (subIndex < 0 || subIndex >= static_cast<int>(sets[static_cast<size_t>(index)].num.size())) return;
  // The row's sets are shared by every action made from it: the change goes to a copy of its own.
  auto changed = std::make_shared<std::vector<Param>>(sets);
  (*changed)[static_cast<size_t>(index)].num[static_cast<size_t>(subIndex)] = value;
  // The pointer is replaced last, because the old vector may be freed here and the local reference
  // still points to it.
  m_param = std::move(changed);
}

// True when subLength is itself a valid index: for {10, 20}, 1 gives true and 2 gives false.
bool TalentAction::IsParamSubLengthOver(int index, int subLength) const {
  const std::vector<Param>& sets = Params();
  if (index < 0 || index >= static_cast<int>(sets.size())) return false;
  return static_cast<int>(sets[static_cast<size_t>(index)].num.size()) > subLength;
}

// Texts are kept apart from the numbers and Setup does not fill them, so an empty string is the
// normal answer until a subclass does.
std::string TalentAction::GetParamText(int index, int subIndex) const {
  if (index < 0 || index >= static_cast<int>(m_paramText.size())) return {};
  const std::vector<std::string>& texts = m_paramText[static_cast<size_t>(index)];
  if (subIndex < 0 || subIndex >= static_cast<int>(texts.size())) return {};
  return texts[static_cast<size_t>(subIndex)];
}

// A draw of 42 passes at 43 and fails at 42. Rates of 100 and above pass every time, rates of 0
// and below never do.
bool TalentAction::IsActivationRandomAbility(int activationRate) const {
  // A trial run (the skill-range preview) must not move the battle's random sequence: it draws
  // nothing and shows every chance above 0 as taken.
  if (m_isTempMode) return activationRate > 0;
  // One battle draw in 0..99, whatever the rate.
  return GameRandom::Range(0, 100) < activationRate;
}

// The owner is stored in the condition, so this has no effect before Setup and must be repeated if
// Setup installs another condition.
void TalentAction::SetOwnerData(BattleObject* ownerObject) {
  if (m_activateCondition != nullptr) m_activateCondition->SetOwnerData(ownerObject);
}

void TalentAction::SetOwnerData(std::shared_ptr<const CharacterDataBase> ownerCharacterData) {
  if (m_activateCondition != nullptr) m_activateCondition->SetOwnerData(std::move(ownerCharacterData));
}

// Expired group members are skipped and group order is kept. The returned list holds strong
// references, so its talents live at least as long as the list.
TalentAction::TalentList TalentAction::GetGiveTypeTalent(int index) const {
  TalentList out;
  for (const auto& weak : m_sameGroupTalents) {
    auto talent = weak.lock();
    if (talent != nullptr && talent->GetGiveIndex() == index) out.push_back(std::move(talent));
  }
  return out;
}

TalentAction::TalentList TalentAction::GetSameTypeTalent(int type) const {
  TalentList out;
  for (const auto& weak : m_sameGroupTalents) {
    auto talent = weak.lock();
    if (talent != nullptr && talent->TalentType() == type) out.push_back(std::move(talent));
  }
  return out;
}

// Uses weak_from_this because shared_from_this would throw for an action no shared pointer owns;
// here that case is logged and nothing is queued.
void TalentAction::AddLateFunction() {
  // The late-action list keeps the action alive until it has run.
  std::shared_ptr<TalentAction> self = weak_from_this().lock();
  if (self == nullptr) {
    engine::Debug::LogError(std::string(ClassName()) + " is not owned by a talent; its late action is dropped");
    return;
  }
  GameSystem::Instance()->AddLateAction([self] { self->ExecuteLateFunction(); });
}

void TalentAction::AddMainPhaseFunction() {
  std::shared_ptr<TalentAction> self = weak_from_this().lock();
  if (self == nullptr) {
    engine::Debug::LogError(std::string(ClassName()) + " is not owned by a talent; its main-phase function is dropped");
    return;
  }
  // The pattern is read now, so a later Setup does not change the queued entry. The lambda holds
  // the action, while a coroutine frame of ExecuteFunction has just the raw object pointer, so the
  // queued function has to outlive the routine it starts.
  GameSystem::Instance()->AddMainPhaseEvent(RegisterMainPhaseFunction(
      m_mainPhaseFunctionSimultaneousPattern,
      [self](std::shared_ptr<MainPhaseFunctionData> data) { return self->ExecuteFunction(std::move(data)); }));
}
