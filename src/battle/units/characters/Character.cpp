/*
 * Sets a character up from its data and takes the requests that change what it does: states,
 * attacks, revival, the indomitable stand, special actions and tokens. LateSetup builds the object
 * in a fixed order and ends by applying the first state. After that, most requests only store
 * values; ChangeState fills one pending slot, which the state machine empties later. Special
 * actions work the same way through a stored allocation and, for groups, a step counter. OnDestroy
 * removes the attached effects before the base cleans up.
 */
#include "battle/units/characters/Character.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "account/battle/GameDataDrawCharacter.h"
#include "account/battle/TokenData.h"
#include "battle/core/math/BattleMath.h"
#include "battle/talents/enemyacts/SpActionDatabase.h"
#include "battle/talents/lifecycle/TalentData.h"
#include "battle/units/players/PlayerManager.h"
#include "battle/units/tokens/TokenManager.h"
#include "engine/core/SortingGroup.h"
#include "engine/core/Transform.h"

using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;
using State = CharacterState::Type;

namespace {

// A block about to be freed: its start and the heap's header just before it.
void AskForBlock(const void* block) {
  // Without this check, the subtraction below would wrap a null address round to the top of the
  // address space.
  if (block == nullptr) return;
  const auto at = reinterpret_cast<std::uintptr_t>(block);
  // The address is worked out as an integer because pointer arithmetic may not leave the block.
  // The 1 asks for the line for writing, as freeing writes there, and a prefetch does not fault on
  // a bad address.
  __builtin_prefetch(reinterpret_cast<const void*>(at - 16), 1);
  __builtin_prefetch(block, 1);
}

// Calls `visit` with each talent of the abilities.
template <typename Visit>
void ForEachTalent(const std::vector<BattleObject::AbilityRef>& abilities, Visit visit) {
  for (const auto& ability : abilities) {
    // Empty slots are skipped here and for talents below, so the visitors can take references.
    if (ability == nullptr) continue;
    for (const auto& talent : ability->Talents()) {
      if (talent != nullptr) visit(*talent);
    }
  }
}

// Calls `visit` with each talent action of the abilities' talents.
template <typename Visit>
void ForEachAction(const std::vector<BattleObject::AbilityRef>& abilities, Visit visit) {
  ForEachTalent(abilities, [&](Talent& talent) {
    // A talent may have no data, and data may have no action; either way it is passed over.
    if (talent.GetTalentData() == nullptr) return;
    if (const TalentAction* action = talent.GetTalentData()->GetTalentAction().get()) visit(*action);
  });
}

// The abilities and what hangs on them are freed with the character, at the end of the frame,
// long after they were last read: each level of them is asked for at once (the abilities, their
// talent lists, the talents, their data and conditions, the actions, their parameter lists and
// the parameters), so that the frees meet cached lines instead of waiting on them one after
// another.
void AskForAbilities(const std::vector<BattleObject::AbilityRef>& abilities) {
  if (abilities.empty()) return;
  // Reads only the pointers in the list, not the abilities. Each later pass follows only pointers
  // whose blocks an earlier pass asked for, so merging the loops would make every read wait for
  // its own line.
  for (const auto& ability : abilities) AskForBlock(ability.get());
  for (const auto& ability : abilities) {
    if (ability == nullptr) continue;
    AskForBlock(ability->Talents().data());
    AskForBlock(ability->Statistics().get());
  }
  ForEachTalent(abilities, [](Talent& talent) { AskForBlock(&talent); });
  ForEachTalent(abilities, [](Talent& talent) {
    AskForBlock(talent.GetTalentData().get());
    AskForBlock(talent.TriggerCondition().get());
  });
  ForEachTalent(abilities, [](Talent& talent) {
    if (talent.GetTalentData() == nullptr) return;
    AskForBlock(talent.GetTalentData()->GetTalentAction().get());
    AskForBlock(talent.GetTalentData()->Statistics().get());
  });
  ForEachAction(abilities, [](const TalentAction& action) {
    AskForBlock(action.Params().data());
    AskForBlock(action.ActivateCondition().get());
  });
  ForEachAction(abilities, [](const TalentAction& action) {
    for (const auto& param : action.Params()) AskForBlock(param.num.data());
  });
}

}  // namespace

void Character::OnDestroy() {
  // This only asks for memory and frees nothing, so the abilities are still whole when the base's
  // OnDestroy runs.
  AskForAbilities(Abilities());
  DeleteAuraParticle();
  DeleteAdditiveParticle(m_playBindEffectId, m_playBindEffectObject);
  DeleteAdditiveParticle(m_playDarknessAddEffectId, m_playDarknessAddEffectObject);
  BattleObject::OnDestroy();
}

// Incite adds 100000 to the stored hate without changing it, so the old figure is back once the
// status ends. The sum is made in 64 bits and capped: 50 gives 100050, while 2147483600 gives
// 2147483647 instead of overflowing to a negative number.
int Character::Hate() const {
  if (!Status.IsValid(StatusType::Incite)) return m_hate;
  const int64_t hate = static_cast<int64_t>(m_hate) + InciteHate;
  return static_cast<int>(std::min<int64_t>(hate, std::numeric_limits<int>::max()));
}

// Goes by the state being played. A Lost or BlowOff that is only pending in m_nextActionState does
// not block life changes yet.
bool Character::IsLifeChangeEnable() const { return m_actionState != State::BlowOff && m_actionState != State::Lost; }

// This and the two getters below can be called before the data is set and then give an empty name,
// None and null.
std::string Character::Name() const { return Data != nullptr ? Data->FullName() : std::string(); }

eDamageCalcType Character::HitType() const { return Data != nullptr ? Data->HitType() : eDamageCalcType::None; }

const AttributeData* Character::Attribute() const { return Data != nullptr ? Data->Attribute() : nullptr; }

bool Character::IsBlocking() const { return m_attackData != nullptr && m_attackData->IsBlocking(); }

// While the status pauses the character, this call and ResumeAnim are dropped, not stored. An
// outside resume therefore cannot restart the animation, and neither call is made up for
// afterwards.
void Character::PauseAnim() {
  if (!Status.IsPause()) FieldObject::PauseAnim();
}

void Character::ResumeAnim() {
  if (!Status.IsPause()) FieldObject::ResumeAnim();
}

void Character::StartAttack() {
  BattleObject::StartAttack();
  // m_isPlayAttack comes from the last CallAttack and is true when that call was not an actual
  // attack.
  if (m_isPlayAttack) ExecuteInstantTalent(TriggerTiming::PlayAttack, nullptr, ActivateTiming::None, nullptr);
}

// Null data is logged and leaves the character untouched. The steps below depend on their order:
// the containers come before the art placed in them, and the motions and attack data before the
// first state. The containers are made only when absent, so a second setup reuses them.
void Character::LateSetup(const std::shared_ptr<CharacterDataBase>& data) {
  if (data == nullptr) {
    engine::Debug::LogError("character set up without its data");
    return;
  }
  if (LifePoint != nullptr) {
    // The maximum goes first, because the next line reads it back to fill the gauge to 100
    // percent.
    LifePoint->SetMaxPoint(data->Life());
    LifePoint->SetPoint(BattlePercentOf(LifePoint->MaxPoint(), 100));
    LifePoint->ChangeDrawState(false);
  }
  m_moveSpeed = data->MoveSpeed();
  m_oldMoveSpeed = m_moveSpeed;
  // Written only on a difference, and compared again at the end, after abilities, status and the
  // first state have been set up.
  if (ReceiveRange() != data->ReceiveRange()) m_receiveRangeData->SetRange(data->ReceiveRange());
  if (LifePoint != nullptr) {
    AddFloatingObject(engine::Ref<engine::GameObject>(LifePoint->gameObject()));
    LifePoint->transform()->SetLocalPosition({0.f, 0.f, -300.f});
  }
  for (const auto& pointer : {m_targetPointer, m_enemyTargetPointer}) {
    if (pointer == nullptr) continue;
    // Only the depth is replaced; x and y stay as they were, whereas the gauge above gets a whole
    // new position.
    engine::Vector3 local = pointer->transform()->localPosition();
    local.z = -480.f;
    pointer->transform()->SetLocalPosition(local);
  }
  m_barrier.Setup(this);
  SetDeleteStandby(false);
  m_isDelete = false;
  m_isComeback = false;
  SetupAbility();
  SetupStatus();
  // Comes after SetupAbility and SetupStatus, so that both still run with the abilities taken
  // over.
  ClearTakeoverAbility();
  SetFloatingPosition({0.f, data->AirFloating(), 0.f});

  if (m_charaParent == nullptr) {
    m_charaParent = engine::GameObject::Create("Chara");
    m_charaParent->AddComponent<engine::SortingGroup>();
    AddFloatingObject(m_charaParent);
  }
  const std::string startAnim = CharacterState::GetData(State::None).animName();
  engine::Ref<engine::GameObject> art = GameDataDrawCharacter::GetLoadObjectDrawCharacter(*data, startAnim, false);
  // Without art the setup goes on, and the character simply has no figure.
  if (art != nullptr) {
    m_gameGeneralDrawData->SetupObject(BattleArtFactory::DressFigure(art, art->name()));
    m_gameGeneralDrawData->SetDefaultColor(data->ColorSetting());
    art->transform()->SetParent(m_charaParent->transform(), false);
  }
  if (m_effectParent == nullptr) {
    m_effectParent = engine::GameObject::Create("CharaEffect");
    m_effectParent->transform()->SetParent(m_charaParent->transform(), false);
  }

  SetupShadow();
  SetupMotion();
  std::shared_ptr<::AttackData> attackData = CreateAttackData();
  SetupAttackMotion();
  // Receives the address of the object's own motion list, so SetupAttackMotion has to run first.
  SetupAttackData(std::move(attackData), &m_attackMotionList);
  // The gauge's maximum, the move speed and the attack data were set from the data alone.
  ForgetAppliedBuffFigures();
  SetupActionState();
  if (ReceiveRange() != data->ReceiveRange()) m_receiveRangeData->SetRange(data->ReceiveRange());
}

void Character::SetupActionState() {
  // A character whose statistics already count a revival gets the changed tail on being set up
  // again.
  if (Data != nullptr && Data->Statistics()->RevivalCount > 0) m_gameGeneralDrawData->ChangeTail();
  // A start state wins over a pending request and is used once. Otherwise a request made before
  // the setup, such as Appear from SetAppData, is kept, and Wait is the fallback. The state is
  // applied at once instead of at the next update.
  if (m_startState != State::None) {
    ChangeState(m_startState, false);
    m_startState = State::None;
  } else if (m_nextActionState == State::None) {
    ChangeState(State::Wait, false);
  }
  ChangeActionState(true);
}

// There is one slot and the last caller wins, flag included: an unforced request made after a
// forced one replaces it and clears the force.
void Character::ChangeState(State changeState, bool bForce) {
  m_nextActionState = changeState;
  m_forceNextState = bForce;
}

void Character::CallAttack(int extraMotionId, bool isOnceSkill, bool isActual) {
  m_isOnceSkill = isOnceSkill;
  m_extraMotionId = extraMotionId;
  m_isPlayAttack = !isActual;
  m_isCallAttack = true;
  // An actual attack locks on to its targets; a played one drops them.
  if (isActual) {
    LockOnTarget();
  } else if (m_attackData != nullptr) {
    m_attackData->ClearTarget();
  }
  ChangeState(State::Attacking, true);
}

void Character::ChangeExtraMotion(int extraMotionId) {
  // Stored before the animation changes, so that the new id is already in place. The state machine
  // is bypassed: no state is left or entered.
  m_extraMotionId = extraMotionId;
  ChangeAnimation(State::Attacking, true);
}

void Character::ResetWaitMotion() {
  if (m_actionState == State::Wait) ChangeAnimation(State::Wait, false);
}

void Character::SetAppData(bool appAnimFlag, bool appInvincibleFlag) {
  // The invincible flag is stored whether or not the appear animation is asked for.
  m_isAppInvincible = appInvincibleFlag;
  if (appAnimFlag) ChangeState(State::Appear, false);
}

// The life is set to rate percent of MaxLife(). A negative extraMotionId, such as
// InvalidExtraMotionId, revives without the Revival state, but the count and the Revival talents
// follow in both cases.
void Character::Revive(int rate, int extraMotionId, BattleObject* executeObject) {
  if (LifePoint != nullptr) LifePoint->SetPoint(BattlePercentOf(MaxLife(), rate));
  UpdateStatus();
  if (Data != nullptr) Data->Statistics()->IncrementRevivalCount();
  if (extraMotionId >= 0) {
    m_extraMotionId = extraMotionId;
    if (m_attackData != nullptr) m_attackData->ClearTarget();
    ChangeState(State::Revival, false);
  }
  RequestInstantTalent(TriggerTiming::Revival, nullptr, nullptr, ActivateTiming::None, executeObject);
}

void Character::Indomitable(int time, int effectId, int modeId) {
  // A second call during a stand is ignored, so the first call's effect, mode and healing pace
  // remain.
  if (IsIndomitable) return;
  // The buffs go before the status update, so that the update no longer finds the ailments they
  // carried.
  ClearBuffList();
  UpdateStatus();
  m_barrier.Deactivate();
  m_indomitableEffectId = effectId;
  m_indomitableEndModeId = modeId;
  IsIndomitable = true;
  // The healing starts from nothing at each stand. The pace below is a float to keep fractions: a
  // maximum of 1000 over a time of 300 is about 3.33, where whole numbers would lose a tenth.
  m_indomitableHealPoint = 0.f;
  // A stand without a positive time heals to full at its first tick instead of dividing by zero.
  m_indomitableHealDelta =
      time > 0 ? static_cast<float>(MaxLife()) / static_cast<float>(time) : static_cast<float>(MaxLife());
  ChangeState(State::Indomitable, false);
}

void Character::CancelModeChangeID(int targetID) {
  // Clears only the caller's own request; a different id set since then stays. Zero means that no
  // change is asked.
  if (m_modeChangeId == targetID) m_modeChangeId = 0;
}

void Character::SetModeChangeTrackTime(State target, float time) {
  m_modeChangeTargetAnimation = target;
  m_modeChangeTrackTime = time;
}

void Character::AllocateSpecialActionData(int specialActionId, int specialActionGroupId, const std::vector<int>& param) {
  m_specialActionAllocateData = SpecialActionRunner::AllocateData{specialActionId, param};
  // Without this flag EarlyBeforeAction could skip its update, and the stored action would go on
  // waiting.
  m_specialActionMayWait = true;
  // A group id of 0 leaves the running group and its step alone, which PrepareNextSpecialAction
  // relies on. A positive id starts that group from step 0, and an unknown one drops any earlier
  // group.
  if (specialActionGroupId > 0) {
    const cSpecialActionGroupData* group =
        SpecialActionDatabase::Instance()->GetSpecialActionGroupData(specialActionGroupId);
    if (group != nullptr) {
      m_specialActionGroupData = *group;
    } else {
      m_specialActionGroupData.reset();
    }
    m_specialActionGroupStep = 0;
  }
}

bool Character::IsCanSpecialAction(int specialActionId) const { return m_specialAction.IsCanAction(this, specialActionId); }

void Character::PrepareNextSpecialAction() {
  m_specialAction.Deallocate();
  while (m_specialActionGroupData && !m_specialActionGroupData->IsFinish(m_specialActionGroupStep)) {
    const cSpecialActionGroupParam* row = m_specialActionGroupData->GetGroupParam(m_specialActionGroupStep);
    // The step moves on before the row is tested, so a row that cannot run is skipped for good. At
    // step 1, with row 1 refused and row 2 allowed, row 2 is allocated and the step becomes 3.
    ++m_specialActionGroupStep;
    if (row != nullptr && IsCanSpecialAction(row->specialActionId)) {
      AllocateSpecialActionData(row->specialActionId, 0, row->specialActionParams);
      return;
    }
  }
  // Reached when no usable row is left, or when there was no group at all.
  m_specialActionGroupData.reset();
  m_specialActionGroupStep = 0;
}

int Character::AddLostCall(LostCallback callback) {
  // Real ids start at 1 and are not handed out again after removal, so 0 can mean that nothing was
  // registered.
  if (!callback) return 0;
  m_lostCallDelegateList.emplace_back(++m_nextLostCallId, std::move(callback));
  return m_nextLostCallId;
}

void Character::RemoveLostCall(int id) {
  // An unknown id, 0 included, removes nothing.
  std::erase_if(m_lostCallDelegateList, [id](const auto& entry) { return entry.first == id; });
}

std::vector<int> Character::GetExtraConditionIndices() const {
  // A sorted copy without duplicates; the caller may add or remove indices while walking it.
  return std::vector<int>(m_extraConditionIndices.begin(), m_extraConditionIndices.end());
}

void Character::AddServantToken(std::shared_ptr<TokenData> data) {
  if (data == nullptr) return;
  // The old token's managers are told before the link is overwritten. Null returns earlier, so it
  // cannot be used to clear the link.
  if (m_servantTokenData != nullptr) LostTokenOwner(m_servantTokenData);
  m_servantTokenData = data;
  PlayerManager::Instance()->AddStandbyPlayer(std::move(data));
}

void Character::AddSummonToken(std::shared_ptr<TokenData> data) {
  if (data == nullptr) return;
  if (m_summonTokenData != nullptr) LostTokenOwner(m_summonTokenData);
  // Unlike a servant token, a summon token is not added to the standby players here.
  m_summonTokenData = std::move(data);
}

void Character::LostTokenOwner(const std::shared_ptr<TokenData>& data) {
  if (data == nullptr) return;
  PlayerManager::Instance()->LostCallTokenOwner(data);
  TokenManager::Instance()->LostCallTokenOwner(data.get());
}

bool Character::IsEqualServantToken(const TokenData* data) const {
  // Compares identity, not content. Null matches nothing, even when no token is held.
  return data != nullptr && m_servantTokenData.get() == data;
}

bool Character::IsEqualSummonToken(const TokenData* data) const {
  return data != nullptr && m_summonTokenData.get() == data;
}

void Character::AddEnchantToken(std::shared_ptr<EnchantTokenLink> token) {
  // The link is stored even when it is null or has no art; the checks below only decide whether
  // art is moved.
  SetEnchantToken(token);
  if (token == nullptr || token->Token == nullptr || m_charaParent == nullptr) return;
  engine::Transform* art = token->Token->GetInGameObjectData().GetArtObject() != nullptr
                               ? token->Token->GetInGameObjectData().GetArtObject()->transform()
                               : nullptr;
  if (art == nullptr) return;
  engine::Vector3 local = art->localPosition();
  // The depth is cleared before the art joins the character's container. SetParent with false
  // keeps the local position, so the art ends up at depth 0 within that container.
  local.z = 0.f;
  art->SetLocalPosition(local);
  art->SetParent(m_charaParent->transform(), false);
}
