/*
 * Carries a fighting object from set-up through its per-tick phases, attacks and loss, calling
 * subclass hooks at fixed points on the way. Set-up stores the data, lets go of the old talent
 * sources, makes sure there is a life gauge and then builds the pointers. Attack and death steps
 * offer their moments to talents, passing an option record that the talents can write and the step
 * reads back. The collider doubles as the targetable state, so the invincible flag, the loss and
 * the comeback all work through it. Voice, fly text and gauges are made when first needed and
 * tested for null before use.
 */
#include "battle/units/objects/BattleObject.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "battle/core/math/BattleMath.h"
#include "battle/core/random/GameRandom.h"
#include "battle/core/ranges/BattleSizedObjects.h"
#include "battle/core/system/GameSystem.h"
#include "battle/units/barrier/DownData.h"
#include "battle/units/objects/cBattleObjectTypeExpand.h"
#include "battle/units/tokens/Token.h"
#include "engine/core/SpareBlocks.h"
#include "engine/core/Transform.h"
#include "foundation/core/Global.h"

using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;

namespace {
// The span one read-ahead asks for.
constexpr std::size_t kCacheLine = 64;
}  // namespace

// The voice is stopped while the object is still whole, before the field layer tears its own part
// down.
void BattleObject::OnDestroy() {
  StopVoice();
  FieldObject::OnDestroy();
}

// Keeps the special range centred on the object; without one there is nothing to move.
void BattleObject::LateActSetPosition() {
  if (SpecialRangeData != nullptr) SpecialRangeData->SetCenterPosition(m_position.x, m_position.y);
}

// Reads the flag again only when the data object differs from the one last seen. Null data answers
// false, which is also the value held before any data is set.
bool BattleObject::DataLookReversed() const {
  if (m_lookReversedData != Data) {
    m_lookReversedData = Data;
    m_lookReversed = Data != nullptr && Data->LookReversed();
  }
  return m_lookReversed;
}

// The field layer's flag is relative to the data's own orientation, so the wanted side is
// translated first. With data that is not reversed, looking right is stored as false (true ==
// false); with reversed data it is stored as true.
void BattleObject::SetLookAtRight(bool lookRight, bool isForce) {
  FieldObject::SetLookAtRight(lookRight == DataLookReversed(), isForce);
}

// The inverse of the translation in SetLookAtRight: a stored false with data that is not reversed
// gives false == false, so right. The two must change together or facing no longer survives a set
// and a read.
bool BattleObject::IsLookAtRight() const { return FieldObject::IsLookAtRight() == DataLookReversed(); }

// Serves both the first set-up and a later one with new data. Data is stored before EarlySetup so
// that the hook already sees the new object, and the held buff update is dropped because the
// figures it left may no longer fit.
void BattleObject::Setup(std::shared_ptr<CharacterDataBase> data) {
  Data = data;
  ForgetHeldParamBuff();
  EarlySetup(data);
  // Abilities wait in the take-over list; the late set-up takes back those the data still has.
  for (auto& ability : m_ability) m_takeoverAbility.push_back(std::move(ability));
  m_ability.clear();
  m_summonAbility.clear();
  m_additionalTalents.clear();
  // Told after the lists are emptied, so that whatever is derived from the talent sources is not
  // kept for sources that are gone.
  NoteTalentSourceChange();
  if (LifePoint == nullptr) {
    // The common part runs inside the callback, once LifePoint is set, because it hands the
    // attribute to the gauge.
    PointManagementObject::Create(HpBarType(), [this, &data](engine::Ref<PointManagementObject> gauge) {
      LifePoint = gauge;
      SetupCommon(data);
    });
  } else {
    // A re-set-up (an enemy's mode change) keeps the gauge, held out of the size tagging meanwhile.
    const engine::Ref<engine::GameObject> gauge(LifePoint->gameObject());
    BattleSizedObjects::ResetTag(gauge);
    SetupCommon(data);
    BattleSizedObjects::RegisterImmutableSize(gauge);
  }
}

// The pointers are created only when missing, so a second set-up reuses them. The direction lock
// is read after LateSetup and is false without data.
void BattleObject::SetupCommon(const std::shared_ptr<CharacterDataBase>& data) {
  if (LifePoint != nullptr) LifePoint->SetAttribute(Attribute());
  CreatePointer();
  CreateEnemyTargetPointer();
  BattleSizedObjects::RegisterSize(engine::Ref<engine::GameObject>(gameObject()));
  LateSetup(data);
  m_directionLock = data != nullptr && data->DirectionLock();
}

std::shared_ptr<::AttackData> BattleObject::CreateAttackData() {
  // One with every spawn, dropped with the object: the block is kept for the next.
  return engine::MakeSpareShared<::AttackData>(this, Data);
}

// Makes one skill gauge at most, and none for a bar type of None. The gauge starts full and hangs
// on the object as a floating object.
void BattleObject::CreateSkillBar() {
  if (SkillPoint != nullptr || SkillBarType() == eBarType::None) return;
  PointManagementObject::Create(SkillBarType(), [this](engine::Ref<PointManagementObject> gauge) {
    SkillPoint = gauge;
    gauge->SetPoint(gauge->MaxPoint());
    gauge->SetPassiveDrawMode(true);
    AddFloatingObject(engine::Ref<engine::GameObject>(gauge->gameObject()));
    gauge->transform()->SetLocalPosition({0.f, 0.f, -300.f});
  });
}

// Like the skill gauge, but its bar type is fixed, so the only test is whether one exists already.
void BattleObject::CreateClassActionBar() {
  if (ClassActionPoint != nullptr) return;
  PointManagementObject::Create(eBarType::ClassAction, [this](engine::Ref<PointManagementObject> gauge) {
    ClassActionPoint = gauge;
    gauge->SetPoint(gauge->MaxPoint());
    gauge->SetPassiveDrawMode(true);
    AddFloatingObject(engine::Ref<engine::GameObject>(gauge->gameObject()));
    gauge->transform()->SetLocalPosition({0.f, 0.f, -300.f});
  });
}

// Returns an empty reference when the cache has no template or it yields no instance, and the
// callers then keep a null pointer. A new pointer starts hidden, until one of the visibility
// setters shows it.
engine::Ref<engine::GameObject> BattleObject::CreatePointerFrom(const char* path) {
  // The cache is keyed by string: the two pointer paths are made once, not for every object.
  static const std::string rangePath(RangeTargetPath);
  static const std::string enemyRangePath(EnemyRangeTargetPath);
  // A view compares the characters, not the addresses, so an equal path from elsewhere still finds
  // the ready-made key.
  const std::string_view wanted(path);
  const std::shared_ptr<engine::Template> cached = wanted == rangePath ? GameSystem::Instance()->GetCacheObject(rangePath)
                                                   : wanted == enemyRangePath
                                                       ? GameSystem::Instance()->GetCacheObject(enemyRangePath)
                                                       : GameSystem::Instance()->GetCacheObject(std::string(wanted));
  if (cached == nullptr) return {};
  engine::Ref<engine::GameObject> pointer = cached->Instantiate();
  if (pointer == nullptr) return {};
  AddFloatingObject(pointer);
  pointer->SetActive(false);
  BattleSizedObjects::RegisterImmutableSize(pointer);
  const engine::Vector2 offset = GrantObjectOffset();
  pointer->transform()->SetLocalPosition({offset.x, offset.y, 0.f});
  return pointer;
}

void BattleObject::CreatePointer() {
  if (m_targetPointer == nullptr) m_targetPointer = CreatePointerFrom(RangeTargetPath);
}

void BattleObject::CreateEnemyTargetPointer() {
  if (m_enemyTargetPointer == nullptr && !IsEnchantTokenObject()) {
    m_enemyTargetPointer = CreatePointerFrom(EnemyRangeTargetPath);
  }
}

void BattleObject::SetVisibleTargetPointer(bool visible) {
  if (m_targetPointer != nullptr) m_targetPointer->SetActive(visible);
}

// Does nothing for an enchant token, which never gets this pointer.
void BattleObject::SetVisibleEnemyTargetPointer(bool visible) {
  if (m_enemyTargetPointer != nullptr) m_enemyTargetPointer->SetActive(visible);
}

void BattleObject::PrefetchBeforeAction() const {
  // What the offers read lies on several lines of the object: it is asked for at once, so those
  // misses overlap instead of following one another. The data's line holds the counter and the
  // leave flags; the executors' checks, the own timings, the existence count, the extras flags and
  // the per-tick plan's first bytes lie on two lines, from the own timings' line on. The object's
  // head is left out: a pass that knows its objects' hooks (BeforeActionOf) reads no table.
  __builtin_prefetch(&Data);
  // Rounds the address down to the start of its cache line: 0x1050 becomes 0x1040. The end is
  // exclusive, so an end of 0x10A8 asks for the lines at 0x1040 and 0x1080.
  const auto first = reinterpret_cast<std::uintptr_t>(&m_ownOfferTimings) & ~std::uintptr_t{kCacheLine - 1};
  const auto end = reinterpret_cast<std::uintptr_t>(&m_offerPlans[0]) + TalentOfferPlan::kTickCheckBytes;
  for (std::uintptr_t line = first; line < end; line += kCacheLine) __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// Ties the pending existence count to the current data's statistics, or to none without data. The
// before-action step calls it when the data pointer has changed, before it counts the tick, so
// that tick goes to the new data.
void BattleObject::FollowTickStatistics() {
  m_tickStatisticsData = Data;
  m_tickStatisticsDataSeen = Data.get();
  m_existenceCounter.Attach(Data != nullptr ? Data->Statistics() : nullptr, &m_pendingExistence);
}

void BattleObject::StepGauges() {
  PointManagementObject::StepMirrored(LifePoint, m_lifeGaugeQuiet, *this);
  PointManagementObject::StepMirrored(SkillPoint, m_skillGaugeQuiet, *this);
}

// The gauges step between the hooks, so a change made in EarlyAction is there for them and
// LateAction runs after they have stepped.
void BattleObject::Action() {
  EarlyAction();
  StepGauges();
  // Mostly nothing to show: the HUD is told only while the interval runs.
  if (m_flyTextWaiting && m_flyTextLane != nullptr) m_flyTextLane->Acted();
  LateAction();
}

// The counterpart of Action with its own pair of hooks; the gauges still step, but the fly text
// lane is not told.
void BattleObject::LostAction() {
  EarlyLostAction();
  StepGauges();
  LateLostAction();
}

// Ignored once the object is marked to leave. Both option values start at 0, the talents of the
// Dead trigger may change them, and LateDead receives the outcome to act on.
void BattleObject::Dead() {
  if (m_isDeleteStandby) return;
  EarlyDead();
  TalentOption option;
  option.Set(TalentOption::ValueType::Comeback, 0);
  option.Set(TalentOption::ValueType::TreatedEvacuate, 0);
  ExecuteInstantTalent(TriggerTiming::Dead, nullptr, ActivateTiming::None, &option);
  LateDead(option);
}

// The hook runs first, while the enchant token, the colliders and the talents are still in place;
// the rest then detaches or stops them.
void BattleObject::StartLost() {
  ActStartLost();
  SeparationObject();
  DeleteEnchantToken();
  SetActiveCollider(false);
  SetActiveTouchCollider(false);
  StopAbility();
  StopAdditionalTalent();
  StopGiveTalent();
}

void BattleObject::DeleteEnchantToken() {
  if (m_enchantToken == nullptr) return;
  // The member is emptied before Lost runs, so a call back into this function finds no token and
  // returns, while the local share keeps the link alive until the end.
  const std::shared_ptr<EnchantTokenLink> link = std::move(m_enchantToken);
  m_enchantToken = nullptr;
  if (auto* token = dynamic_cast<Token*>(link->Token.get())) token->Lost(InGameObjectData::DestroyType::Fade, false);
}

// The lost flag is already set when the hook runs.
void BattleObject::FinalLost() {
  m_isLost = true;
  ActFinalLost();
  ClearFlyTextStock();
}

// Takes back the leave marks after the hook. The collider comes on again only if the object is not
// acting invincible, as it would otherwise become targetable.
void BattleObject::StartComeback() {
  ActComeback();
  ClearFlyTextStock();
  m_isDeleteStandby = false;
  m_isDelete = false;
  m_isComeback = false;
  if (!IsActingInvincible) SetActiveCollider(true);
}

// The shot values start at 0 for each attack, so a rapid fire granted by talents lasts for that
// attack only. Talents already held by the main executor act first, then the instant ones, all on
// the same option record.
void BattleObject::StartAttack() {
  if (Data != nullptr) Data->Statistics()->IncrementAttackCount();
  ClearActivateForBackAttack();
  TalentOption option;
  option.Set(TalentOption::ValueType::ShotCount, 0);
  option.Set(TalentOption::ValueType::ShotInterval, 0);
  option.Set(TalentOption::ValueType::Result, 0);
  m_talentExecutor.Action(ActivateTiming::AttackStart, this, nullptr, &option);
  ExecuteInstantTalent(TriggerTiming::Attack, nullptr, ActivateTiming::AttackStart, &option);
  // The back-attack test uses the target locked before this point; a new lock asked for through
  // Result comes later and does not affect it.
  BattleObject* target = m_attackData != nullptr ? m_attackData->LockTarget() : nullptr;
  if (IsBackAttackTarget(this, target)) {
    ExecuteInstantTalent(TriggerTiming::BackAttack, nullptr, ActivateTiming::AttackStart, &option);
  }
  m_shotCount = option.GetResult(TalentOption::ValueType::ShotCount);
  m_shotInterval = option.GetResult(TalentOption::ValueType::ShotInterval);
  if (option.GetResult(TalentOption::ValueType::Result) == 1) LockOnTarget();
  // Drawn on every attack, voices or not, so the battle's random sequence never depends on them.
  if (GameRandom::Range(0, 100) <= 19) PlayVoice(AttackVoiceType);
}

void BattleObject::EndAttack() {
  m_talentExecutor.Action(ActivateTiming::AttackEnd, this, nullptr, nullptr);
  ExecuteInstantTalent(TriggerTiming::Attack, nullptr, ActivateTiming::AttackEnd, nullptr);
}

// The first hit of an attack, at counter 0, offers FirstLaunchAttack and then LaunchAttack; later
// hits offer LaunchAttack alone.
void BattleObject::ActAttackHit(const engine::SkeletonEvent*) {
  if (m_attackCounter == 0) ExecuteInstantTalent(TriggerTiming::FirstLaunchAttack, nullptr, ActivateTiming::None, nullptr);
  ExecuteInstantTalent(TriggerTiming::LaunchAttack, nullptr, ActivateTiming::None, nullptr);
}

bool BattleObject::LockOnTarget() { return m_attackData != nullptr && m_attackData->LockOnTarget(false); }

bool BattleObject::LockOnBlocker() { return m_attackData != nullptr && m_attackData->LockOnTarget(true); }

// The order matters: no lock is attempted until the interval has run out.
bool BattleObject::CanAttack() { return IsAttackReady() && LockOnTarget(); }

// IsTargetable answers from the collider, so objects whose collider is off are left out.
std::vector<engine::Ref<BattleObject>> BattleObject::GetTargetableBattleObjects() const {
  return GetTargetObjects<BattleObject>([](const BattleObject& o) { return o.IsTargetable(); });
}

bool BattleObject::InBlockRange(const FieldObject& fieldObject) const {
  return InBlockRange(fieldObject.GetPosition(), fieldObject.ReceiveRange());
}

// True when the attacker stands on the side the target faces away from. A target at x 5 looking
// right is hit from behind by an attacker at x 3, not by one at x 7; at equal x it is never a back
// attack.
bool BattleObject::IsBackAttackTarget(const BattleObject* attacker, const BattleObject* target) {
  if (attacker == nullptr || target == nullptr) return false;
  const float ax = attacker->transform()->position().x;
  const float tx = target->transform()->position().x;
  return target->IsLookAtRight() ? ax < tx : ax > tx;
}

bool BattleObject::IsFriend(const BattleObject* other) const {
  if (other == nullptr) return false;
  return cBattleObjectTypeExpand::IsFriend(ObjectType(), other->ObjectType());
}

// Compares by animation name alone, so states sharing a name cannot be told apart.
bool BattleObject::CheckNowAnim(CharacterState::Type stateType) const {
  return m_gameGeneralDrawData->CheckSameNowBaseAnim(CharacterState::GetData(stateType).animName());
}

// The flag is kept besides switching the collider off, so that UpdateActiveCollider and
// StartComeback do not switch it on again.
void BattleObject::EnableActingInvincible() {
  IsActingInvincible = true;
  SetActiveCollider(false);
}

void BattleObject::UpdateActiveCollider(bool isActive) { SetActiveCollider(isActive && !IsActingInvincible); }

// Changes the existing range in place, so holders of the shared pointer see the new shape. A new
// range is centred at once, since LateActSetPosition only catches up when it is next called.
void BattleObject::SetSpecialRangeData(eRangeShape shape, int range, int angle, int breadth) {
  if (SpecialRangeData == nullptr) {
    SpecialRangeData = RangeData::Create(shape, eRangeStyle::None);
    SpecialRangeData->SetCenterPosition(m_position.x, m_position.y);
  }
  SpecialRangeData->SetShape(shape);
  // SetRange takes the breadth too, so the current one is passed back unchanged. The breadth
  // argument counts only for shapes that need it.
  if (SpecialRangeData->Range() != range) SpecialRangeData->SetRange(range, SpecialRangeData->Breadth());
  SpecialRangeData->SetAngle(angle);
  if (cRangeStypeExpand::IsNeedBreadth(shape)) SpecialRangeData->SetBreadth(breadth);
}

bool BattleObject::InSpecialRange(engine::Vector3 point, int range) const {
  return SpecialRangeData != nullptr && SpecialRangeData->InRange(point, range);
}

bool BattleObject::InSpecialRange(const FieldObject& target) const {
  return InSpecialRange(target.GetPosition(), target.ReceiveRange());
}

// The channel is made at the first voice. If the listener gives none, the voice is dropped and the
// next call asks again.
void BattleObject::PlayVoice(int type) {
  if (!EnableVoice()) return;
  if (m_voiceChannel == nullptr) m_voiceChannel = BattleSounds::MakeVoice(*this);
  if (m_voiceChannel != nullptr) m_voiceChannel->Play(type);
}

void BattleObject::StopVoice() {
  if (m_voiceChannel != nullptr) m_voiceChannel->Stop();
}

// The lane is made with the first text; when none can be made, the text is dropped.
void BattleObject::AddFlyText(std::shared_ptr<const FlyText::DataBase> data) {
  if (m_flyTextLane == nullptr) m_flyTextLane = FlyText::Lanes::Make(*this);
  if (m_flyTextLane != nullptr) m_flyTextLane->Raise(std::move(data));
}

// Lets the lane set the flag that Action tests before it reads the lane at all.
void FlyText::Lane::SetWaiting(BattleObject& object, bool waiting) { object.m_flyTextWaiting = waiting; }

void BattleObject::ClearFlyTextStock() {
  if (m_flyTextLane != nullptr) m_flyTextLane->Clear();
}

// Counts whole frame-rate spans and adds one: at a rate of 30, a life time of 89 gives 3 and 90
// gives 4.
int BattleObject::LifeTimePerFrame() const { return m_lifeTime / Global::FrameRate() + 1; }

void BattleObject::SetDownData(int addDownPoint, int removeDownDamage, int downTime, int downDefenseRate,
                               int downMagicResistRate) {
  // A replaced gauge would leave its down reductions on the object for good.
  ClearDownData();
  m_downData =
      std::make_shared<DownData>(this, addDownPoint, removeDownDamage, downTime, downDefenseRate, downMagicResistRate);
  m_downData->SetOffset(GrantObjectOffset());
}

// The pointer stays set after the release, so GetDownData can return a released gauge, and a
// second clear or a later SetDownData calls Deallocate on it again.
void BattleObject::ClearDownData() {
  if (m_downData != nullptr) m_downData->Deallocate();
}
