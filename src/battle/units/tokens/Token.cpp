/*
 * Runs tokens on the battlefield: a shared life cycle, one kind that rides on a character and one
 * that stands in the field and fires its own skill. Create must hand over the record before Setup,
 * because the early step copies the parent side and the carrier from it; the late step then builds
 * the gauge, art and attack from the token data. Each tick spends lifetime and drives either the
 * appearance or a three-state attack, whose animation callbacks set flags that a later tick acts
 * on. Lost only marks a token, and ActStartLost carries out the removal.
 */
#include "battle/units/tokens/Token.h"

#include "account/battle/GameDataDrawCharacter.h"
#include "account/units/GameDataFactory.h"
#include "battle/core/bones/SkeletonBoneSearcher.h"
#include "battle/core/ranges/BattleSizeRate.h"
#include "battle/stage/points/SummonPoint.h"
#include "battle/units/characters/Character.h"
#include "battle/units/players/Player.h"
#include "battle/units/targeting/AttackData.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeCast.h"
#include "engine/text/Format.h"
#include "foundation/voices/eVoiceType.h"

using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;
using BT = BuffParamData::BuffTarget;
using Loop = InGameObjectData::LoopType;
using State = CharacterState::Type;

CreateElementTokenData::CreateElementTokenData(std::shared_ptr<TokenData> tokenData, eBattleObjectType parent,
                                               std::shared_ptr<SummonPoint> point, engine::Vector3 pos)
    : CreateElementPlayerData(std::move(tokenData), point), Parent(parent), Pos(pos) {
  // The base receives a copy of point, so it is still readable here. With no point, or nobody on
  // it, Target stays null and an enchant token stops after the shared part of its set-up.
  if (point != nullptr && point->SummonCharacter() != nullptr)
    Target = engine::Ref<Character>(point->SummonCharacter().get());
}

CreateElementTokenData::CreateElementTokenData(std::shared_ptr<TokenData> tokenData, engine::Ref<Character> target,
                                               bool isSummon)
    : CreateElementPlayerData(std::move(tokenData), nullptr), Target(std::move(target)), IsSummon(isSummon) {
  // The side follows the carrier; a null target leaves Parent at None.
  if (Target != nullptr) Parent = Target->ObjectType();
}

bool Token::EnableVoice() const {
  const TokenData* data = GetTokenData();
  return data != nullptr && data->IsPlayVoice();
}

eDamageCalcType Token::HitType() const { return Data != nullptr ? Data->HitType() : eDamageCalcType::None; }

const AttributeData* Token::Attribute() const { return Data != nullptr ? Data->Attribute() : nullptr; }

int Token::TargetNum() const {
  // Attack data takes precedence once it exists. A token that does not attack builds none in
  // LateSetup, so its count comes from the plain data.
  if (m_attackData != nullptr) return m_attackData->TargetNum();
  return Data != nullptr ? Data->TargetNum() : 0;
}

void Token::EarlySetup(const std::shared_ptr<CharacterDataBase>& data) {
  BattleObject::EarlySetup(data);
  if (m_setupRecord != nullptr) m_parentType = m_setupRecord->Parent;
}

// Reads m_damageType, so that field must be set first. Any damage type other than Normal switches
// the collider off.
void Token::SetColliderForDamageType() { SetActiveCollider(m_damageType == DamageType::Normal); }

void Token::LateSetup(const std::shared_ptr<CharacterDataBase>& data) {
  const TokenData* token = GetTokenData();
  if (token == nullptr) {
    engine::Debug::LogError("token set up without token data");
    return;
  }
  m_isAttackFuncEnable = token->IsAttack();
  m_damageType = token->DamageType();
  m_lifeTime = token->Time();
  SetDirectionLock(token->DirectionLock());
  m_flyAnim = FlyText::eAnimType::Down;
  SetColliderForDamageType();
  SetupAbility();
  if (AttackRange() != token->AttackRange()) m_rangeData->SetRange(token->AttackRange());
  if (LifePoint != nullptr) {
    LifePoint->SetMaxPoint(token->Life());
    LifePoint->SetPoint(token->Life(), true);
    LifePoint->ChangeDrawState(false);
  }
  const std::string waitAnim = CharacterState::GetData(State::Wait).animName();
  engine::Ref<engine::GameObject> art = GameDataDrawCharacter::GetLoadObjectDrawCharacter(*data, waitAnim, false);
  if (art != nullptr) {
    m_gameGeneralDrawData->SetupObject(BattleArtFactory::DressFigure(art, art->name()));
    AddFloatingObject(art);
  }
  // The attack uses exactly one motion row. If the master data has none for this token, a default
  // row carrying just the Attacking animation name stands in. The attack data receives a pointer
  // to the member list, so the list is filled before the call.
  if (m_isAttackFuncEnable) {
    const std::optional<cMotionData> master = GameDataFactory::Instance()->GetMotionData(token->AttackMotion());
    cMotionData row;
    if (master) {
      row = *master;
    } else {
      row.motionName = CharacterState::GetData(State::Attacking).animName();
    }
    m_attackMotions = {row};
    SetupAttackData(CreateAttackData(), &m_attackMotions);
  }
  // While m_useAppearance is set, LateAction runs the appearance instead of the attack.
  if (token->IsAppearAnim()) {
    m_useAppearance = true;
    m_isEndAppearAnim = false;
  }
  // The gauge, the range and the attack data were set from the bare data above.
  ForgetHeldParamBuff();
}

void Token::LateAction() {
  // Zero ends the token and a negative lifetime never counts down, so it has no time limit. A
  // lifetime of 3 gives three acting ticks (3 to 2, 2 to 1, 1 to 0), and the fourth call finds 0
  // and marks the token lost.
  if (m_lifeTime == 0) {
    Lost(InGameObjectData::DestroyType::Suitable, true);
    return;
  }
  if (m_lifeTime > 0) --m_lifeTime;
  UpdateMotion();
  ActSkill();
  // The skill step above runs during the appearance too, but attacks wait. The tick that finishes
  // the appearance does not attack either; the first attack step comes one tick later.
  if (m_useAppearance) {
    UpdateAppearance();
  } else if (m_isAttackFuncEnable) {
    ActAttack();
    UpdateAttack();
  }
  ActAction();
}

// Works over several ticks: one call starts the animation, its callback raises m_isEndAppearAnim,
// and the next call restores the collider and returns to the wait animation.
void Token::UpdateAppearance() {
  InGameObjectData& art = *m_gameGeneralDrawData;
  // This exit comes before the collider is switched off, so a token whose art lacks the animation
  // keeps the collider state from LateSetup and starts attacking on the next tick.
  if (!art.IsEnableAnimation(AppearAnimName)) {
    engine::Debug::LogError(engine::text::Format("{0} is not found.", AppearAnimName));
    m_useAppearance = false;
    return;
  }
  if (m_isEndAppearAnim) {
    SetColliderForDamageType();
    ChangeAnimation(CharacterState::GetData(State::Wait).animName(), Loop::Normal, nullptr);
    m_useAppearance = false;
    return;
  }
  // Without this check the animation would restart on every tick. The collider stays off until the
  // appearance ends.
  if (!art.CheckSameNowAnim(AppearAnimName)) {
    SetActiveCollider(false);
    engine::Ref<Token> self(this);
    // The callback runs later, when the token may already be gone, hence the null test on the
    // captured reference.
    ChangeAnimation(AppearAnimName, Loop::None, [self] {
      if (self != nullptr) self->m_isEndAppearAnim = true;
    });
  }
}

void Token::UpdateAttack() {
  if (m_attackData == nullptr) return;
  // Attack speed is a percentage: 150 plays the animation at 1.5 times its normal rate.
  const float speed = static_cast<float>(m_attackSpeed) / 100.f;
  switch (m_attackState) {
    case AttackState::Idle: {
      // The interval counter advances only in Idle, so time spent in the attack animation does not
      // count towards the next attack.
      IncrementAttackIntervalCounter();
      if (!CanAttack()) return;
      engine::Ref<Token> self(this);
      ChangeAnimation(CharacterState::GetData(State::Attacking).animName(), Loop::None, [self] {
        if (self != nullptr) self->SetAttackState(AttackState::End);
      });
      // The buffed figures go in first and the critical is set on top of them. ActUpdateParamBuff
      // leaves the attack data alone while the state is Attacking, so this swing keeps the figures
      // it started with.
      ApplyParamBuffToAttackData();
      if (EvaluateCritical()) {
        m_attackData->SetCritical(m_criticalRate);
        RegistExeTalentData(m_talentExecutor, TriggerTiming::Critical, this, nullptr, nullptr);
      }
      LookAtAttackTarget();
      m_gameGeneralDrawData->ChangeTimeScale(speed);
      SetAttackState(AttackState::Attacking);
      return;
    }
    // Set again on each tick, so a change of attack speed takes effect in the middle of a swing.
    case AttackState::Attacking: m_gameGeneralDrawData->ChangeTimeScale(speed); return;
    // Reached on the tick after the animation callback. The time scale must go back to 1, or the
    // wait animation would keep running at attack speed.
    case AttackState::End:
      ChangeAnimation(CharacterState::GetData(State::Wait).animName(), Loop::Normal, nullptr);
      ResetAttackData(true);
      m_gameGeneralDrawData->ChangeTimeScale(1.f);
      SetAttackState(AttackState::Idle);
      return;
  }
}

// ActUpdateParamBuff gives a different result depending on the state, so a held result is dropped
// with each change. Writing m_attackState directly would skip that.
void Token::SetAttackState(AttackState state) {
  m_attackState = state;
  ForgetHeldParamBuff();
}

void Token::LateLostAction() { UpdateMotion(); }

// Only records how the token goes. With isDead true, ActStartLost also runs the Lost talents and
// plays the knocked-out voice; with false, as when another enchant token takes its place, it
// leaves without either.
void Token::Lost(InGameObjectData::DestroyType lostDestroyType, bool isDead) {
  m_lostDestroyType = lostDestroyType;
  SetDeleteStandby(true);
  m_isDead = isDead;
}

void Token::LateDead(TalentOption& option) {
  (void)option;
  Lost(InGameObjectData::DestroyType::Suitable, true);
}

void Token::ActStartLost() {
  engine::Ref<Token> self(this);
  // The Lost talents run inside the callback and before SetDelete, while the token can still act
  // as their owner.
  DestroyObject(m_lostDestroyType, [self] {
    if (self == nullptr) return;
    if (self->m_isDead) {
      TalentOption option;
      TalentExecutor executor =
          self->ExecuteInstantTalentExecutor(TriggerTiming::Lost, nullptr, &option, ActivateTiming::None);
      executor.Action(ActivateTiming::Lost, self.get(), nullptr, &option);
    }
    self->SetDelete(true);
  });
  StopAbility();
  if (LifePoint != nullptr) {
    engine::Destroy(LifePoint->gameObject());
    // Cleared because ActUpdateParamBuff and the enchant token's ActAction test this pointer
    // before using the gauge.
    LifePoint = nullptr;
  }
  if (m_isDead) PlayVoice(static_cast<int>(eVoiceType::KnockedOut));
}

// Each figure is worked out afresh from the token data and the current buffs, not from its
// previous value, so repeated calls do not pile buffs up. Returns false, changing nothing, when
// the data is not token data.
bool Token::ActUpdateParamBuff() {
  // Per tick: the cast is looked up by the data's type.
  const TokenData* d = engine::CastByType<const TokenData>(static_cast<const CharacterDataBase*>(Data.get()));
  if (d == nullptr) return false;
  const BuffParamData& p = m_buffParamData;
  if (LifePoint != nullptr) LifePoint->SetMaxPoint(ClampStatusParam(p.CalcParamNum(d->Life(), BT::Life), d->Life()));
  m_power = ClampStatusParam(p.CalcParamNum(d->Power(), BT::Power), d->Power());
  m_defense = ClampStatusParam(p.CalcParamNum(d->Defense(), BT::Defense), d->Defense());
  m_magicDefense = ClampStatusParam(p.CalcParamNum(d->MagicDefense(), BT::MagicDefense), d->MagicDefense());
  // The base of 100 is the percentage that UpdateAttack divides by 100, so an unbuffed token plays
  // at normal speed.
  m_attackSpeed = p.CalcParamNum(100, BT::AttackSpeed);
  m_hitRate = ClampStatusParam(p.CalcParamNum(100, BT::HitRate), 0, 100);
  m_hate = p.CalcParamNum(0, BT::Hate);
  m_farHate = p.CalcParamNum(0, BT::FarHate);
  m_attackInterval = p.CalcParamNum(d->AttackInterval(), BT::AttackInterval);
  m_attackCount = p.CalcParamNum(d->AttackCount(), BT::AttackCount);
  SetAttackInterval(m_attackInterval);
  SetAttackCount(m_attackCount);
  const int range = p.CalcParamNum(d->AttackRange(), BT::AttackRange);
  if (range != m_rangeData->Range()) m_rangeData->SetRange(range);
  m_rangeData->SetShape(static_cast<eRangeShape>(p.CalcParamNum(1, BT::RangeShape)));
  // The two maxima come first because they are the upper bounds for the critical chance and
  // critical rate computed below.
  m_criticalMax = ClampStatusParam(p.CalcParamNum(CharacterDataBase::DEFAULT_CRITICAL_MAX, BT::CriticalMax),
                                   CharacterDataBase::DEFAULT_CRITICAL_MAX);
  m_criticalRateMax = ClampStatusParam(p.CalcParamNum(CharacterDataBase::DEFAULT_CRITICAL_RATE_MAX, BT::CriticalDamageMax),
                                       CharacterDataBase::DEFAULT_CRITICAL_RATE_MAX);
  m_critical = ClampStatusParam(p.CalcParamNum(CharacterDataBase::DEFAULT_CRITICAL, BT::Critical),
                                CharacterDataBase::MIN_CRITICAL, m_criticalMax);
  m_criticalRate = ClampStatusParam(p.CalcParamNum(CharacterDataBase::DEFAULT_CRITICAL_RATE, BT::CriticalDamage),
                                    CharacterDataBase::MIN_CRITICAL_RATE, m_criticalRateMax);
  // Skipped in mid-swing so that the running attack keeps the figures and critical given to it in
  // UpdateAttack.
  if (m_attackState != AttackState::Attacking) ApplyParamBuffToAttackData();
  // What it reads besides the ledger and the data, and what else writes its figures (the set-up,
  // the attack state's changes and the attack reset with them), drop the hold.
  return true;
}

// Enchant tokens.

engine::Ref<EnchantToken> EnchantToken::Create(const std::shared_ptr<CreateElementTokenData>& record) {
  // CharacterData is a dynamic cast, so data of another type gives null here just as absent data
  // does.
  if (record == nullptr || record->CharacterData() == nullptr) return nullptr;
  auto obj = engine::GameObject::Create("BattleObject");
  engine::Ref<EnchantToken> token = obj->AddComponent<EnchantToken>();
  token->SetSetupRecord(record);
  token->Setup(record->Data);
  return token;
}

// It stands off its carrier while its ranges are centred on it.
EnchantToken::EnchantToken() { KeepOwnRangeCentres(); }

BattleObject* EnchantToken::EnchantTarget() const { return mEnchantTarget.get(); }

void EnchantToken::EarlySetup(const std::shared_ptr<CharacterDataBase>& data) {
  Token::EarlySetup(data);
  if (m_setupRecord != nullptr) mEnchantTarget = m_setupRecord->Target;
}

void EnchantToken::LateSetup(const std::shared_ptr<CharacterDataBase>& data) {
  Token::LateSetup(data);
  // Without a carrier the token keeps its shared set-up but gets no link, shadow or carrier
  // position.
  if (mEnchantTarget == nullptr) return;
  if (LifePoint != nullptr) {
    LifePoint->transform()->SetParent(mEnchantTarget->transform(), true);
    // Read after the gauge is re-parented, since local coordinates are relative to the new parent.
    // Only the depth is replaced.
    engine::Vector3 local = LifePoint->transform()->localPosition();
    LifePoint->transform()->SetLocalPosition({local.x, local.y, -300.f});
  }
  for (const auto& pointer : {m_targetPointer, m_enemyTargetPointer}) {
    if (pointer == nullptr) continue;
    engine::Vector3 local = pointer->transform()->localPosition();
    pointer->transform()->SetLocalPosition({local.x, local.y, -480.f});
  }
  SetupPosition();
  auto link = std::make_shared<EnchantTokenLink>();
  link->DamageType = static_cast<eEnchantDamageType>(m_damageType);
  link->Token = engine::Ref<BattleObject>(this);
  // A carrier's earlier token is retired before the new link is added. It goes with Instant and
  // isDead false, so replacement triggers no Lost talents and no voice.
  if (const auto& old = mEnchantTarget->GetEnchantToken(); old != nullptr && old->Token != nullptr) {
    if (auto* oldToken = dynamic_cast<Token*>(old->Token.get()); oldToken != nullptr && oldToken != this) {
      oldToken->Lost(InGameObjectData::DestroyType::Instant, false);
    }
  }
  mEnchantTarget->AddEnchantToken(link);
  const engine::Vector3 carrier = mEnchantTarget->GetPosition();
  m_rangeData->SetCenterPosition(carrier.x, carrier.y);
  // Needs the base position from SetupPosition above. The negated height cancels the token's lift:
  // a base y of 40 puts the shadow at -40 from it.
  SetupShadow({0.f, -mDrawBasePosition.y, 2.f});
  SetLookAtRight(mEnchantTarget->IsLookAtRight(), true);
}

void EnchantToken::SetupPosition() {
  const TokenData* data = GetTokenData();
  if (data == nullptr || mEnchantTarget == nullptr) return;
  mDrawBasePosition = {data->OffsetX(), data->OffsetY(), mDrawBasePosition.z};
  engine::Vector3 bone;
  const auto type = static_cast<BoneSearcher::BoneType>(data->EnchantBone());
  const auto offset = [this](Character::UIOffsetType t) {
    return mEnchantTarget->Data != nullptr
               ? GameDataFactory::Instance()->GetUnitUIOffsetPosition(mEnchantTarget->Data->Id(), t)
               : engine::Vector3{};
  };
  switch (type) {
    case BoneSearcher::BoneType::Default: bone = mEnchantTarget->FloatingPosition(); break;
    case BoneSearcher::BoneType::Leg: bone = offset(Character::UIOffsetType::TokenLeg); break;
    case BoneSearcher::BoneType::EnchantGround: bone = offset(Character::UIOffsetType::TokenGround); break;
    case BoneSearcher::BoneType::EnchantFly: bone = offset(Character::UIOffsetType::TokenFly); break;
    default: break;
  }
  // Mirrors the bone offset to the side the token's own offset points to. With a bone x of 5, an
  // offset of 20 gives 25 and an offset of -20 gives -25.
  if (mDrawBasePosition.x < 0.f) bone.x = -bone.x;
  mDrawBasePosition = {mDrawBasePosition.x + bone.x, mDrawBasePosition.y + bone.y, mDrawBasePosition.z + bone.z};
  UpdatePosition();
}

void EnchantToken::UpdatePosition() {
  const TokenData* data = GetTokenData();
  if (data == nullptr || mEnchantTarget == nullptr) return;
  switch (static_cast<BoneSearcher::BoneType>(data->EnchantBone())) {
    case BoneSearcher::BoneType::Default:
    case BoneSearcher::BoneType::Leg:
    case BoneSearcher::BoneType::Target:
    case BoneSearcher::BoneType::EnchantFly:
      SetFloatingPosition(mEnchantTarget->FloatingPosition());
      SetPosition(mEnchantTarget->GetPosition(), false);
      return;
    // Unlike the cases above, this one follows the carrier's position without taking over its
    // floating position.
    case BoneSearcher::BoneType::EnchantGround: SetPosition(mEnchantTarget->GetPosition(), false); return;
    default: return;
  }
}

void EnchantToken::ActAction() {
  if (LifePoint != nullptr) LifePoint->Action();
  UpdatePosition();
}

void EnchantToken::ActAttack() {
  // Runs on every tick: GetTokenData's cast, looked up by the data's type.
  const auto* data = engine::CastByType<const TokenData>(static_cast<const CharacterDataBase*>(Data.get()));
  if (data == nullptr || mEnchantTarget == nullptr || m_attackData == nullptr) return;
  // LateAction calls this just before UpdateAttack, so a Block token starts its attack with the
  // carrier's current block list. If the carrier has no attack data, the list stays as it was.
  if (data->TargetType() == eEngageType::Block && mEnchantTarget->AttackData() != nullptr) {
    m_attackData->SetBlockList(mEnchantTarget->AttackData()->BlockList());
  }
}

void EnchantToken::LateActSetPosition() {
  Token::LateActSetPosition();
  if (mEnchantTarget == nullptr) return;
  const TokenData* data = GetTokenData();
  engine::Vector3 p = mDrawBasePosition;
  // The leg bone is read from the carrier's skeleton on each call and added to the fixed offset,
  // so the token follows the leg as it moves.
  if (data != nullptr && static_cast<BoneSearcher::BoneType>(data->EnchantBone()) == BoneSearcher::BoneType::Leg) {
    const engine::Vector3 leg =
        SkeletonBoneSearcher::GetBonePosition(*mEnchantTarget->gameObject(), SkeletonBoneSearcher::BoneType::Leg);
    p = {p.x + leg.x, p.y + leg.y, p.z + leg.z};
  }
  // Offsets are kept for a carrier facing right and flipped otherwise: an x of 30 becomes -30 when
  // it faces left.
  const float x = mEnchantTarget->IsLookAtRight() ? p.x : -p.x;
  const engine::Vector3 carrier = mEnchantTarget->GetPosition();
  m_position = {carrier.x + x, carrier.y + p.y, carrier.z + p.z};
  const float rate = BattleSizeRate::Get();
  // The art's local offset is divided by the battle size rate, so 30 at a rate of 1.5 becomes 20.
  // A rate of zero skips the step, as it cannot be divided by.
  if (engine::Ref<engine::GameObject> art = m_gameGeneralDrawData->GetArtObject(); art != nullptr && rate != 0.f) {
    art->transform()->SetLocalPosition({x / rate, p.y / rate, p.z / rate});
  }
}

// Field tokens.

engine::Ref<FieldToken> FieldToken::Create(const std::shared_ptr<CreateElementTokenData>& record) {
  if (record == nullptr || record->CharacterData() == nullptr) return nullptr;
  auto obj = engine::GameObject::Create("BattleObject");
  engine::Ref<FieldToken> token = obj->AddComponent<FieldToken>();
  token->SetSetupRecord(record);
  token->Setup(record->Data);
  return token;
}

// The skill is this token's source of talents here; without one, nothing is loaded and the result
// is false.
bool FieldToken::ActLoadExeTalent(TalentExecutor& executor, TriggerTiming timing, BattleObject* owner, BattleObject* guest,
                                  TalentOption* option) {
  return mSkill != nullptr && mSkill->LoadExeTalent(executor, timing, owner, guest, option);
}

void FieldToken::LateSetup(const std::shared_ptr<CharacterDataBase>& data) {
  Token::LateSetup(data);
  if (LifePoint != nullptr) {
    engine::Vector3 local = LifePoint->transform()->localPosition();
    LifePoint->transform()->SetLocalPosition({local.x, local.y, -250.f});
  }
  for (const auto& pointer : {m_targetPointer, m_enemyTargetPointer}) {
    if (pointer == nullptr) continue;
    engine::Vector3 local = pointer->transform()->localPosition();
    pointer->transform()->SetLocalPosition({local.x, local.y, -430.f});
  }
  // Each field token charges its own copy of the data's skill.
  mSkill = data != nullptr && data->GetSkill() != nullptr ? data->GetSkill()->Clone() : nullptr;
  if (mSkill != nullptr) {
    mSkill->Setup(this);
    mSkill->ChangeRemainTimeByPercent(0);
  }
}

void FieldToken::ActSkill() {
  if (mSkill == nullptr) return;
  mSkill->ActUpdate();
  // The skill fires by itself as soon as it is available. The IsActivated test prevents a second
  // activation, and a repeated voice, while it is already active.
  if (mSkill->IsAvailable() && !mSkill->IsActivated()) {
    mSkill->Activate();
    PlayVoice(static_cast<int>(eVoiceType::ActivateSkill));
  }
}
