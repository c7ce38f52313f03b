/*
 * Runs a deployed player unit from its data record until it is lost. LateSetup fills the three
 * action slots (skill, special skill, class action), then builds the gauges and notice icons that
 * show them. ActionUpdate advances those slots each time it is called, then updates blocking, the
 * notice layout and the floating height, in that order. The Execute methods start an action, and a
 * talent may swap the skill for a temporary one, which waits in mOldSkill until
 * RestoreImpermanentSkill puts it back. Token data is shared by several units, so code that
 * changes a slot treats tokens apart from ordinary units.
 */
#include "battle/units/players/Player.h"

#include <algorithm>
#include <limits>

#include "account/battle/TokenData.h"
#include "account/units/GameDataFactory.h"
#include "battle/core/cost/SortieCostManager.h"
#include "battle/core/ranges/BattleSizeRate.h"
#include "battle/core/ranges/BattleSizedObjects.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/points/SummonPoint.h"
#include "battle/talents/actions/TalentOption.h"
#include "battle/talents/skills/ClassAction.h"
#include "battle/talents/skills/SkillFactory.h"
#include "battle/talents/skills/SpSkill.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/objects/BattleSounds.h"
#include "battle/units/objects/cBattleObjectTypeExpand.h"
#include "battle/units/targeting/AttackData.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeCast.h"
#include "foundation/voices/eVoiceType.h"
#include "masterdata/talents/SkillDataBase.h"

using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;
using State = CharacterState::Type;
using BT = BuffParamData::BuffTarget;

namespace {

constexpr float TouchColliderDepth = 10.f;
constexpr int ReSortieTalentType = 1015;

void PlaySe(int id) { BattleSounds::Se(id); }

// The copy starts inactive, so a notice stays hidden until ShowNotice turns it on. A path that is
// not cached gives null, which ShowNotice and IsShown both accept.
engine::Ref<engine::GameObject> CopyCached(const char* path, engine::Transform* parent) {
  const auto cached = GameSystem::Instance()->GetCacheObject(path);
  if (cached == nullptr) return nullptr;
  engine::Ref<engine::GameObject> copy = cached->Instantiate();
  if (copy == nullptr) return nullptr;
  copy->transform()->SetParent(parent, false);
  copy->SetActive(false);
  BattleSizedObjects::RegisterImmutableSize(copy);
  return copy;
}

// One bar of a gauge: its maximum and its point.
void SetBar(PointManagementObject* bar, int index, int point, int max) {
  if (bar == nullptr) return;
  bar->SetMaxPoint(max, index);
  bar->SetPoint(point, true, index);
}

engine::Ref<engine::GameObject> Child(const char* name, engine::Transform* parent, float depth) {
  engine::Ref<engine::GameObject> child = engine::GameObject::Create(name);
  child->transform()->SetParent(parent, false);
  child->transform()->SetLocalPosition({0.f, 0.f, depth});
  return child;
}

}  // namespace

// Only the data goes to Setup. The record's Point is not applied here, so a new unit is not yet
// tied to a deploy point by this call.
engine::Ref<Player> Player::Create(const std::shared_ptr<CreateElementPlayerData>& data) {
  if (data == nullptr || data->CharacterData() == nullptr) {
    engine::Debug::LogError("player creation record without unit data");
    return nullptr;
  }
  auto obj = engine::GameObject::Create("BattleObject");
  engine::Ref<Player> unit = obj->AddComponent<Player>();
  unit->Setup(data->Data);
  return unit;
}

std::shared_ptr<PlayerData> Player::GetPlayerData() const { return std::dynamic_pointer_cast<PlayerData>(Data); }

// Makes a new record on each call, sharing the unit data and leaving the deploy point empty. If
// the data is not PlayerData the record holds null, and Create refuses it.
std::shared_ptr<CreateElementPlayerData> Player::GetElementBaseData() const {
  return std::make_shared<CreateElementPlayerData>(GetPlayerData(), nullptr);
}

void Player::ClearColliderAction() {
  if (m_attackData != nullptr) m_attackData->ClearBlock();
}

void Player::LateActSetPosition() {
  Character::LateActSetPosition();
  // A flying or floating unit is drawn 10 nearer on z than the place the base call gave it. The
  // block range below is centred on m_position, so this shift has no effect on blocking.
  if ((mIsMoving && IsMoveFly()) || mSkillFloating + mMoveFloating > 0.f) {
    engine::Vector3 local = transform()->localPosition();
    local.z -= 10.f;
    transform()->SetLocalPosition(local);
  }
  if (mBlockRangeData != nullptr) mBlockRangeData->SetCenterPosition(m_position.x, m_position.y);
}

bool Player::EnableVoice() const {
  if (const auto* token = dynamic_cast<const TokenData*>(Data.get())) return token->IsPlayVoice();
  return true;
}

// A negative range means the unit has no block area at all, while 0 is still tested. The scaled
// receive range is cut to a whole number: 50 at a size rate of 1.25 gives 62.5 and is tested as
// 62.
bool Player::InBlockRange(engine::Vector3 target, int receiveRange) const {
  if (mBlockRangeData == nullptr || mBlockRangeData->Range() < 0) return false;
  float radius = static_cast<float>(receiveRange);
  if (mBlockRangeData->m_useLargeSizeRate) radius *= BattleSizeRate::Get();
  return mBlockRangeData->InRange(target, static_cast<int>(radius));
}

// Gives a distance beyond which InBlockRange cannot succeed, for a cheap test before the exact
// one. It is -1 when nothing can be in range and infinity when the range is not tested as a
// circle, since no radius bounds it then. Any change to the scaling in InBlockRange must be
// matched here, or units within reach would be ruled out.
float Player::BlockReachBound(int64_t maxReceive) const {
  if (mBlockRangeData == nullptr || mBlockRangeData->Range() < 0) return -1.f;
  if (!mBlockRangeData->IsCircleTest()) return std::numeric_limits<float>::infinity();
  // The receive range is scaled twice (above and by the range's own test), each truncation below 1.
  const double rate = std::max(1.0, static_cast<double>(BattleSizeRate::Get()));
  // The spare units cover the truncations, and the last factor and addend cover float rounding.
  // With a rate of 1, a receive range of 100 and a block range of 150, the sum is 100 + 2 + 150 +
  // 1 = 253, so the bound is 2.53 * 1.001 + 0.01, about 2.543 instead of the bare 2.5.
  const double units =
      static_cast<double>(maxReceive) * rate * rate + 2.0 + static_cast<double>(mBlockRangeData->Range()) * rate + 1.0;
  return static_cast<float>(units / 100.0 * 1.001 + 0.01);
}

bool Player::ActLoadExeTalent(TalentExecutor& executor, TriggerTiming timing, BattleObject* owner, BattleObject* guest,
                              TalentOption* option) {
  bool any = false;
  for (const SkillRef* skill : {&mSkill, &mSpecialSkill, &mClassAction}) {
    // The flag is set after the call and not tested before it, so a slot that loaded something
    // does not keep the later slots from loading theirs.
    if (*skill != nullptr && (*skill)->LoadExeTalent(executor, timing, owner, guest, option)) any = true;
  }
  return any;
}

// The base setup runs first, and the slots are filled before their bars are made. Data of another
// kind is logged and leaves the unit with the base setup only: no block range, skills or notices.
void Player::LateSetup(const std::shared_ptr<CharacterDataBase>& data) {
  Character::LateSetup(data);
  const auto unit = std::dynamic_pointer_cast<PlayerData>(data);
  if (unit == nullptr) {
    engine::Debug::LogError("player unit set up without unit data");
    return;
  }
  const auto* token = dynamic_cast<const TokenData*>(unit.get());
  if (token != nullptr) {
    m_lifeTime = token->Time();
    SetDirectionLock(token->DirectionLock());
    if (token->IsAppearAnim()) SetAppData(true, false);
  }
  if (LifePoint != nullptr) LifePoint->SetPassiveDrawMode(true);
  mBlockRangeData = RangeData::Create(eRangeShape::Circle, ::eRangeStyle::None);
  mBlockRangeData->SetRange(unit->BlockRange());
  m_flyAnim = FlyText::eAnimType::Down;
  mIsMoveBan = unit->MoveAction() == MoveActionType::None;

  // A token's data serves every copy of the token: each deployment charges its own skills.
  const auto own = [token](SkillRef skill) { return token != nullptr && skill != nullptr ? skill->Clone() : skill; };
  mSkill = own(unit->GetSkill());
  mSpecialSkill = own(unit->GetSpecialSkill());
  mClassAction = own(unit->GetClassAction());
  if (mSkill != nullptr) {
    mSkill->Setup(this);
    // The shortened or lengthened first wait applies to the normal skill only, and has to follow
    // Setup, which binds the skill to this unit.
    mSkill->ChangeRemainTimeByPercent(unit->SkillFirstWaitRate());
  }
  if (mSpecialSkill != nullptr) mSpecialSkill->Setup(this);
  if (mClassAction != nullptr) {
    mClassAction->Setup(this);
    CreateClassActionBar();
  }
  CreateSkillBar();

  // The wait before another sortie is handled as an extra talent fired when the unit is lost; an
  // interval of 0 or less adds none.
  if (unit->ReSortieInterval() > 0) {
    AddAdditionalTalent(Talent::Create(ReSortieTalentType, TriggerTiming::Lost, {unit->ReSortieInterval()}));
  }
  CreateTouchCollider(TouchColliderDepth, true);
  if (m_attackData != nullptr) {
    engine::Ref<Player> self(this);
    // Puts CanBlock in charge of which enemies may be blocked. The callback tests its reference on
    // each call and refuses the enemy when the unit is gone.
    m_attackData->SetSelectBlockTargetFunction(
        [self](const BattleObject& enemy) { return self != nullptr && self->CanBlock(enemy); });
  }
  mSkillAura = CreateStatusEffect(SkillAuraPath);
  mClassActionAura = CreateStatusEffect(ClassActionAuraPath);
  SetupNotices();
}

// Builds one notice node with two roots under it: the skill and special skill icons share the
// first, the class action icon has the second. ActionUpdate moves the roots, never the icons, when
// both sides are showing.
void Player::SetupNotices() {
  // Must match the new roots, which start at the centre. If a true value were left over,
  // ActionUpdate would see no change and leave two visible icons on top of each other.
  mNoticesSplit = false;
  engine::Ref<engine::GameObject> notice = Child("SkillNotice", transform(), -310.f);
  mSkillNoticeOffsetRoot = Child("SkillNoticeOffsetRoot", notice->transform(), 0.f);
  mClassActionNoticeOffsetRoot = Child("ClassActionNoticeOffsetRoot", notice->transform(), 0.f);
  engine::Ref<engine::GameObject> targetPoint = Child("TargetPoint", transform(), -480.f);
  mSkillNoticeIcon = CopyCached(SkillNoticePath, mSkillNoticeOffsetRoot->transform());
  mSpecialSkillNoticeIcon = CopyCached(SpecialSkillNoticePath, mSkillNoticeOffsetRoot->transform());
  mSpecialActionTargetNoticeIcon = CopyCached(RangeMarkerPath, targetPoint->transform());
  mClassActionNoticeIcon = CopyCached(ClassActionNoticePath, mClassActionNoticeOffsetRoot->transform());
  for (const auto& icon : {mSkillNoticeIcon, mSpecialSkillNoticeIcon, mClassActionNoticeIcon}) {
    if (icon == nullptr) continue;
    for (engine::Transform* child : icon->transform()->children()) {
      // The unit's own overhead offset goes on the sprite inside the icon, so it adds to the
      // sideways shift of the root and is not overwritten by it.
      if (child->gameObject()->name() == "Sprite") ApplyUIOffset(UIOffsetType::OverheadDefault, child);
    }
  }
}

int Player::SummonTypeNumber() const { return Data != nullptr ? static_cast<int>(Data->SummonType()) : 0; }

// Type of the point the unit occupies, None once it has left it. SummonTypeNumber reads the type
// from the unit's data instead, and the two can differ.
eSummonPointType Player::SummonPointType() const {
  return mSummonPoint != nullptr ? mSummonPoint->SummonPointType() : eSummonPointType::None;
}

// Compares the block number, buffs included, with what the enemy needs, then applies the rules for
// units on a Far point. An enemy without attack data is treated as a Near attacker that does not
// heal.
bool Player::CanBlock(const BattleObject& enemy) const {
  const auto* asEnemy = dynamic_cast<const Enemy*>(&enemy);
  const int need = asEnemy != nullptr ? asEnemy->NeedBlockNum() : (enemy.Data != nullptr ? enemy.Data->NeedBlockNum() : 1);
  if (m_attackData == nullptr || m_attackData->BlockNum() < need) return false;
  const eSummonPointType summonType = Data != nullptr ? Data->SummonType() : eSummonPointType::None;
  const bool onFarPoint = mSummonPoint != nullptr && mSummonPoint->SummonPointType() == eSummonPointType::Far;
  const ::AttackData* attack = enemy.AttackData();
  const bool healer = attack != nullptr && attack->HitType() == eDamageCalcType::Heal;
  const eAttackType attackType = attack != nullptr ? attack->AttackType() : eAttackType::Near;
  // Healers and Far attackers are refused only by a Far unit standing on a Far point; an All unit
  // on the same point may still block them.
  if (healer || attackType == eAttackType::Far) return !(summonType == eSummonPointType::Far && onFarPoint);
  if (attackType == eAttackType::Near) {
    const bool farOrAll = summonType == eSummonPointType::Far || summonType == eSummonPointType::All;
    // The unbuffed block number is used on purpose of the rule: a Far unit on a Far point with 1
    // in its data refuses Near attackers, while one with 0 in its data that a buff raised to 1
    // gets past this test and blocks.
    const int dataBlock = Data != nullptr ? Data->BlockNum() : 0;
    return !(farOrAll && dataBlock >= 1 && onFarPoint);
  }
  return true;
}

// The slots are advanced first, since the auras, the icon layout and the floating below all read
// the state they leave.
void Player::ActionUpdate() {
  const Skill* shown = UpdateSkill();
  if (shown != nullptr && shown->IsActivated()) {
    ShowNotice(mSkillAura, true);
    ShowNotice(mSkillNoticeIcon, false);
    ShowNotice(mSpecialSkillNoticeIcon, false);
  } else {
    ShowNotice(mSkillAura, false);
  }
  UpdateClassAction();
  if (mClassAction != nullptr && mClassAction->IsActivated()) ShowNotice(mClassActionNoticeIcon, false);
  ShowNotice(mClassActionAura, IsClassActionActivated());

  if (!mIsMoving && !Status.IsBlockBan() && m_attackData != nullptr) m_attackData->UpdateBlock();

  // Read only after both updates have settled the icons, so the layout fits what is shown now. The
  // roots are moved only when the answer changes: 0.2 to each side when both are visible, back to
  // the centre otherwise.
  const bool skillNotice = IsShown(mSkillNoticeIcon) || IsShown(mSpecialSkillNoticeIcon);
  const bool both = skillNotice && IsShown(mClassActionNoticeIcon);
  if (both != mNoticesSplit) {
    mNoticesSplit = both;
    for (const auto& [root, x] : {std::pair{mSkillNoticeOffsetRoot, -0.2f}, std::pair{mClassActionNoticeOffsetRoot, 0.2f}}) {
      if (root == nullptr) continue;
      engine::Vector3 local = root->transform()->localPosition();
      root->transform()->SetLocalPosition(both ? engine::Vector3{x, local.y, local.z} : engine::Vector3{});
    }
  }
  UpdateFloating();
}

// Raises the unit step by step while the Flight status holds and lowers it once the status ends.
// When the height is already at its end value it returns early, so the position is not set again
// for nothing.
void Player::UpdateFloating() {
  if (Status.IsValid(StatusType::Flight) && mSkillFloating < FlightLimit) {
    mSkillFloating = std::min(FlightLimit, mSkillFloating + FlightSpeed);
  } else if (!Status.IsValid(StatusType::Flight) && mSkillFloating > 0.f) {
    mSkillFloating = std::max(0.f, mSkillFloating - FlightSpeed);
  } else {
    return;
  }
  const float air = Data != nullptr ? Data->AirFloating() : 0.f;
  // Skill and move floating share one cap, so flying by both does not double the height. With a
  // limit of 1, heights of 0.8 and 0.5 give 1, not 1.3; the unit's own air height is added on top,
  // outside the cap.
  SetFloatingPosition({0.f, air + std::min(FlightLimit, mSkillFloating + mMoveFloating), 0.f});
  SetPosition(m_position, true);
}

// Advances one of the two skills per call and returns it. The special skill gets the turn while it
// runs, when there is no normal skill, or when the normal skill is ready; otherwise the normal
// skill does. With both present, the special skill therefore starts charging only after the normal
// one is full.
Skill* Player::UpdateSkill() {
  const bool specialRuns = mSpecialSkill != nullptr && mSpecialSkill->IsActivated();
  if (mSpecialSkill != nullptr && (specialRuns || mSkill == nullptr || mSkill->IsAvailable())) {
    const bool available = UpdateOneSkill(mSpecialSkill, 1);
    const bool special = available && !IsMoving();
    ShowNotice(mSpecialSkillNoticeIcon, special);
    // While the special skill is still charging, the normal one can be used, so its icon stays up
    // until the special icon replaces it.
    ShowNotice(mSkillNoticeIcon, !special && mSkill != nullptr && mSkill->IsAvailable());
    return mSpecialSkill.get();
  }
  if (mSkill != nullptr) {
    const bool available = UpdateOneSkill(mSkill, 0);
    ShowNotice(mSkillNoticeIcon, available && !IsMoving());
    ShowNotice(mSpecialSkillNoticeIcon, false);
    return mSkill.get();
  }
  ShowNotice(mSkillNoticeIcon, false);
  ShowNotice(mSpecialSkillNoticeIcon, false);
  return nullptr;
}

bool Player::UpdateOneSkill(const SkillRef& skill, int index) {
  // The gauge stand-in draws no flicker and no per-bar visibility, which is all the index picks.
  (void)index;
  // The state is taken before ActUpdate so that a change can be seen: the ready sound plays on the
  // step where the skill or its overcharge becomes available, not on each step it stays so.
  const bool wasAvailable = skill->IsAvailable();
  const bool wasOverCharge = skill->IsOverChargeAvailable();
  const bool wasRunning = skill->IsActivated();
  skill->ActUpdate();
  const bool available = skill->IsAvailable();
  const bool overCharge = skill->IsOverChargeAvailable();
  // A temporary skill that has just run out gives its place back here. The parameter refers to the
  // mSkill member itself, so after the swap the bar code below already draws the restored skill.
  if (wasRunning && !skill->IsActivated() && skill == mSkill) RestoreImpermanentSkill();
  PointManagementObject* bar = SkillPoint.get();
  if (!wasAvailable && available) {
    PlaySe(SkillReadySe);
  } else if (!wasOverCharge && overCharge) {
    PlaySe(SkillReadySe);
  }
  if (bar != nullptr) {
    if (skill->IsActivated()) {
      if (skill->IsPermanent()) {
        SetBar(bar, 0, 1, 1);
        SetBar(bar, 2, 1, 1);
      } else {
        // While running, bar 0 counts down the main part and bar 2 the overcharge part. The part
        // that is not active is set to 0 of 0, which empties its bar.
        const bool part = skill->IsSkillActivated();
        SetBar(bar, 0, part ? skill->GetDurationCount() : 0, part ? skill->GetDurationTime() : 0);
        const bool oc = skill->IsOverChargeActivated();
        SetBar(bar, 2, oc ? skill->GetDurationCount() : 0, oc ? skill->GetOverChargeDurationTime() : 0);
      }
    } else {
      // While charging, the bar shows the time already waited: a cool time of 300 with 120 left
      // gives 180 of 300. The wait is cut to a whole number first, so 119.5 left shows as 181.
      SetBar(bar, 0, skill->CoolTimeFrame() - static_cast<int>(skill->GetWaitTime()), skill->CoolTimeFrame());
      SetBar(bar, 2, skill->OverChargeCoolTimeFrame() - static_cast<int>(skill->OverChargeWaitTime()),
             skill->OverChargeCoolTimeFrame());
    }
  }
  return available;
}

// Works as UpdateOneSkill does, but with a single bar and no overcharge. The icon is hidden for an
// empty slot because SetClassAction can clear it while the icon is up.
void Player::UpdateClassAction() {
  if (mClassAction == nullptr) {
    ShowNotice(mClassActionNoticeIcon, false);
    return;
  }
  const bool wasAvailable = mClassAction->IsAvailable();
  mClassAction->ActUpdate();
  const bool available = mClassAction->IsAvailable();
  PointManagementObject* bar = ClassActionPoint.get();
  if (!wasAvailable && available) {
    PlaySe(SkillReadySe);
  }
  if (bar != nullptr) {
    if (mClassAction->IsActivated() && mClassAction->IsPermanent()) {
      SetBar(bar, 0, 1, 1);
    } else if (mClassAction->IsActivated()) {
      SetBar(bar, 0, mClassAction->GetDurationCount(), mClassAction->GetDurationTime());
    } else {
      SetBar(bar, 0, mClassAction->CoolTimeFrame() - static_cast<int>(mClassAction->GetWaitTime()),
             mClassAction->CoolTimeFrame());
    }
  }
  ShowNotice(mClassActionNoticeIcon, available && !IsMoving());
}

// Called on each update with the wanted state, so it touches the object only when that state
// differs. A null notice is skipped.
void Player::ShowNotice(const engine::Ref<engine::GameObject>& notice, bool show) {
  if (notice != nullptr && notice->activeSelf() != show) notice->SetActive(show);
}

bool Player::IsShown(const engine::Ref<engine::GameObject>& notice) { return notice != nullptr && notice->activeSelf(); }

bool Player::IsActiveSkillNoticeIcon() const { return IsShown(mSpecialSkillNoticeIcon) || IsShown(mSkillNoticeIcon); }

bool Player::IsActiveClassActionNoticeIcon() const { return IsShown(mClassActionNoticeIcon); }

void Player::SetActiveSpecialActionTargetNoticeIcon(bool set) { ShowNotice(mSpecialActionTargetNoticeIcon, set); }

// Once the special skill is ready it takes precedence, and the normal skill is refused until it
// has been used.
bool Player::ExecuteSkill(bool checkAutoSkill) {
  if (mSpecialSkill != nullptr && mSpecialSkill->IsAvailable()) return false;
  return ActivateSkill(checkAutoSkill, mSkill, mSpecialSkill);
}

bool Player::ExecuteSpecialSkill(bool checkAutoSkill) { return ActivateSkill(checkAutoSkill, mSpecialSkill, mSkill); }

// Starts skillA and resets the wait of skillB, so one use costs both slots their charge. skillA is
// taken by value: it keeps the started skill alive while mSkill is replaced below, and can be
// pointed at the replacement.
bool Player::ActivateSkill(bool checkAutoSkill, SkillRef skillA, const SkillRef& skillB) {
  if (skillA == nullptr || !skillA->IsAvailable()) return false;
  if (checkAutoSkill && skillA->IsInvalidAutoSkill()) return false;
  if (Data != nullptr) Data->Statistics()->IncrementSkillCount();
  skillA->Activate();
  if (skillB != nullptr) skillB->ResetWaitTime();
  // Declared before the executor, which is given its address, so that it is destroyed after it.
  // The id starts at 0, and a talent that wants a temporary skill writes its own id there.
  TalentOption option;
  option.Set(TalentOption::ValueType::ImpermanentChangeSkillId, 0);
  TalentExecutor executor = ExecuteInstantTalentExecutor(TriggerTiming::SkillStart, nullptr, &option, ActivateTiming::None);
  if (skillA->IsOverChargeActivated()) {
    RegistExeTalentData(executor, TriggerTiming::OverChargeSkillStart, this, nullptr, &option);
  }
  const int temporary = option.GetData(TalentOption::ValueType::ImpermanentChangeSkillId);
  if (temporary > 0 && mSkill != nullptr) {
    const auto unit = GetPlayerData();
    SkillRef replacement = SkillFactory::CreateSkill(*SkillDataBase::Instance(), temporary, unit.get());
    if (replacement != nullptr) {
      // The current skill is stopped and kept in mOldSkill before the slot is overwritten;
      // RestoreImpermanentSkill relies on finding it there. If no replacement could be made, the
      // skill started above simply goes on.
      mSkill->Stop("");
      mOldSkill = mSkill;
      mSkill = replacement;
      mSkill->Setup(this);
      mSkill->Activate();
      // The start talents were gathered before the replacement was in its slot, so its own are
      // added to the same executor here.
      mSkill->LoadExeTalent(executor, TriggerTiming::SkillStart, this, nullptr, &option);
      skillA = mSkill;
    }
  }
  PlayVoice(static_cast<int>(eVoiceType::ActivateSkill));
  // Asks the skill that really runs, which is the replacement if there was a swap.
  if (!skillA->IsPlayAttack()) ResetWaitMotion();
  return true;
}

bool Player::ExecuteClassAction() { return ActivateClassAction(); }

// Simpler than ActivateSkill: no other slot is reset, and no talent can swap the action. A refused
// call returns before the use is counted.
bool Player::ActivateClassAction() {
  if (mClassAction == nullptr || !mClassAction->IsAvailable()) return false;
  if (Data != nullptr) Data->Statistics()->IncrementClassActionCount();
  mClassAction->Activate();
  ExecuteInstantTalent(TriggerTiming::ClassActionStart, nullptr, ActivateTiming::None, nullptr);
  PlayVoice(static_cast<int>(eVoiceType::ActivateSkill));
  if (!mClassAction->IsPlayAttack()) ResetWaitMotion();
  return true;
}

// Puts the original skill back with the temporary skill's cool time, less the wait already
// shortened. With a cool time of 300 and 120 shortened, 180 remain and the overcharge wait is
// full. With 350 shortened, nothing remains and the surplus of 50 comes off the overcharge wait,
// so 400 becomes 350.
void Player::RestoreImpermanentSkill() {
  if (mOldSkill == nullptr || mSkill == nullptr) return;
  const int coolTime = mSkill->CoolTimeFrame();
  mOldSkill->OverwriteCoolTime(coolTime);
  const int a = coolTime - mOldSkill->ShortenedWaitTime();
  mOldSkill->SetRemainTime(static_cast<float>(std::max(0, a)));
  mOldSkill->SetOverChargeRemainTime(
      static_cast<float>(std::max(0, mOldSkill->OverChargeCoolTimeFrame() - (a < 0 ? -a : 0))));
  mSkill = mOldSkill;
  // Emptied so that a second call, such as StopSkill after the skill ran out by itself, returns at
  // once.
  mOldSkill = nullptr;
}

// A skill that allows movement survives a stop caused by moving, but no other cause. The original
// skill is restored last, after the temporary one has been stopped, and the class action is left
// running.
void Player::StopSkill(const std::string& cause) {
  if (IsMovableSkill && cause == Skill::MoveCause) return;
  if (mSkill != nullptr) mSkill->Stop(cause);
  if (mSpecialSkill != nullptr) mSpecialSkill->Stop(cause);
  RestoreImpermanentSkill();
}

// For a token the new skill goes to this unit alone, since writing it to the shared data would
// change the other copies; an index below 1 empties the slot. For other units the data is changed
// and the skill read back from it, so both agree.
void Player::SetSkill(int index) {
  const auto unit = GetPlayerData();
  if (unit == nullptr) return;
  if (dynamic_cast<const TokenData*>(unit.get()) != nullptr) {
    mSkill = index < 1 ? nullptr : SkillFactory::CreateSkill(*SkillDataBase::Instance(), index, unit.get());
  } else {
    unit->SetSkill(index);
    mSkill = unit->GetSkill();
  }
  if (mSkill != nullptr) mSkill->Setup(this);
}

// Same split between tokens and other units as in SetSkill; Setup must follow in either case, as
// the new object has no owner yet.
void Player::SetSpecialSkill(int index) {
  const auto unit = GetPlayerData();
  if (unit == nullptr) return;
  if (dynamic_cast<const TokenData*>(unit.get()) != nullptr) {
    mSpecialSkill = index < 1 ? nullptr : SkillFactory::CreateSpecialSkill(*SkillDataBase::Instance(), index, unit.get());
  } else {
    unit->SetSpecialSkill(index);
    mSpecialSkill = unit->GetSpecialSkill();
  }
  if (mSpecialSkill != nullptr) mSpecialSkill->Setup(this);
}

void Player::SetClassAction(int index) {
  const auto unit = GetPlayerData();
  if (unit == nullptr) return;
  if (dynamic_cast<const TokenData*>(unit.get()) != nullptr) {
    mClassAction = index < 1 ? nullptr : SkillFactory::CreateClassAction(*SkillDataBase::Instance(), index, unit.get());
  } else {
    unit->SetClassAction(index);
    mClassAction = unit->GetClassAction();
  }
  if (mClassAction != nullptr) mClassAction->Setup(this);
}

// Takes ready-made skills and binds them to this unit. The unit data keeps its former ones until
// UpdateSkillParam and UpdateSpecialSkillParam write the slots back.
void Player::SetSkills(SkillRef skill, SkillRef specialSkill, SkillRef classAction) {
  mSkill = std::move(skill);
  mSpecialSkill = std::move(specialSkill);
  mClassAction = std::move(classAction);
  for (const SkillRef* s : {&mSkill, &mSpecialSkill, &mClassAction})
    if (*s != nullptr) (*s)->Setup(this);
}

// Writes the slot back to the unit data, except for tokens, whose data is shared. The qualified
// call reaches the base setter that takes a skill object, where SetSkill passes an index.
void Player::UpdateSkillParam() {
  const auto unit = GetPlayerData();
  if (unit != nullptr && dynamic_cast<const TokenData*>(unit.get()) == nullptr)
    unit->CharacterData<cUnitCard>::SetSkill(mSkill);
}

void Player::UpdateSpecialSkillParam() {
  const auto unit = GetPlayerData();
  if (unit == nullptr || dynamic_cast<const TokenData*>(unit.get()) != nullptr) return;
  // The cast gives null for an empty slot, so the data's special skill is then cleared too.
  unit->CharacterData<cUnitCard>::SetSpecialSkill(std::dynamic_pointer_cast<SpecialSkill>(mSpecialSkill));
}

// With both slots filled, the special skill is the active one when the normal skill is usable or
// the special one is in use, in line with the turns UpdateSkill gives them.
Player::SkillStatus Player::GetSkillStatus() const {
  using S = Skill::Status;
  if (mSkill == nullptr) return mSpecialSkill != nullptr ? SkillStatus::ActiveSpecialSkill : SkillStatus::NoHaveSkill;
  if (mSpecialSkill == nullptr) return SkillStatus::ActiveSkill;
  if (mSkill->GetStatus() == S::Usable || mSpecialSkill->GetStatus() == S::Using) return SkillStatus::ActiveSpecialSkill;
  return SkillStatus::ActiveSkill;
}

void Player::GetAfterActivationStandbySkillRange(const RangeCallback& callback) {
  const bool special = mSpecialSkill != nullptr && (mSpecialSkill->IsAvailable() || mSpecialSkill->IsActivated());
  GetAfterActivationSelectSkillRange(callback, special ? mSpecialSkill : mSkill);
}

void Player::GetAfterActivationStandbyClassActionRange(const RangeCallback& callback) {
  GetAfterActivationSelectSkillRange(callback, mClassAction);
}

// Applies the skill for a moment so the callback can read the unit's ranges as they would be, then
// takes it back. The callback must read them during the call, as they are gone afterwards. With no
// skill, or one already running, it is not called at all.
void Player::GetAfterActivationSelectSkillRange(const RangeCallback& callback, const SkillRef& skill) {
  if (skill == nullptr || skill->IsActivated()) return;
  SetBuffDrawMode(false);
  SetBuffTempMode(true);
  skill->ExecuteTemp();
  ClearParamBuff();
  UpdateParamBuff();
  if (callback) callback(*this);
  SetBuffTempMode(false);
  skill->StopTemp();
  // The parameters are rebuilt a second time without the trial buffs; otherwise their values would
  // stay on the unit. Drawing is switched back on only after that, so the trial is not shown.
  ClearParamBuff();
  UpdateParamBuff();
  SetBuffDrawMode(true);
}

// Each value is worked out from the unbuffed data, never from the last result, so repeated calls
// do not pile buffs up. The block number set here is the one CanBlock compares.
bool Player::ActUpdateParamBuff() {
  if (Data != nullptr) {
    const BuffParamData& p = m_buffParamData;
    if (m_attackData != nullptr) m_attackData->SetBlockNum(p.CalcParamNum(Data->BlockNum(), BT::BlockNum));
    // Per tick: the cast is looked up by the data's type, with no count taken on the data.
    const PlayerData* unit = engine::CastByType<const PlayerData>(static_cast<const CharacterDataBase*>(Data.get()));
    mMoveCost = p.CalcParamNum(unit != nullptr ? unit->MoveCost() : 0, BT::MoveCost);
    mClassActionPointUpRate = p.CalcParamNum(100, BT::ClassActionPointUpRate);
  }
  return Character::ActUpdateParamBuff();
}

// Talents may change the rate in the option, a percentage of the unit's unconverted cost. It
// multiplies before dividing: a cost of 15 at 50 gives 750 / 100 = 7, with the fraction dropped.
int Player::GetEvacuateCost() {
  TalentOption option;
  option.Set(TalentOption::ValueType::EvacuateCost, EvacuateCostRate);
  ExecuteTalent(ActivateTiming::EvacuateCostUp, this, nullptr, &option);
  const auto unit = GetPlayerData();
  const int cost = unit != nullptr ? unit->Cost() : 0;
  return cost * option.GetResult(TalentOption::ValueType::EvacuateCost) / 100;
}

bool Player::IsMovePossible() const {
  // Compares with the buffed move cost from ActUpdateParamBuff, so a cost buff takes effect once
  // the parameters are rebuilt.
  return !IsMoving() && !Status.IsMoveBan() && SortieCostManager::Instance()->GetPoint() >= mMoveCost &&
         m_lostCause == LostCause::None;
}

int Player::Cost() const {
  const auto unit = GetPlayerData();
  return unit != nullptr ? SortieCostManager::Instance()->ConvertCost(unit->Cost(), *unit) : 0;
}

Player::MoveActionType Player::MoveAction() const {
  // Asked on every step of an attack.
  const auto* unit = engine::CastByType<const PlayerData>(static_cast<const CharacterDataBase*>(Data.get()));
  return unit != nullptr ? unit->MoveAction() : MoveActionType::None;
}

bool Player::IsSkillActivated() const {
  return (mSkill != nullptr && mSkill->IsActivated()) || (mSpecialSkill != nullptr && mSpecialSkill->IsActivated());
}

int Player::DrawRange() const {
  // The block range stands in only for a unit whose data has a negative attack range and whose
  // current range is below 1. If the data says 0, the attack range is still drawn.
  if (AttackRange() < 1 && Data != nullptr && Data->AttackRange() < 0) return BlockRange();
  return AttackRange();
}

bool Player::IsSkillBan() const { return IsMoving() || Status.IsSkillBan(); }

void Player::OnDestroy() {
  // The skills were bound to this unit in Setup, and those of ordinary units also belong to the
  // unit data, so they may outlive it and must let go of it first.
  for (const SkillRef* skill : {&mSkill, &mSpecialSkill, &mClassAction})
    if (*skill != nullptr) (*skill)->ReleaseOwnerData();
  Character::OnDestroy();
}

bool Player::IsEnchantBan() const { return IsMoving() || Status.IsValid(StatusType::EnchantBan); }

bool Player::IsFlight() const { return Status.IsValid(StatusType::Flight) || (mIsMoving && CanMoveFly()); }

int Player::TargetNum() const { return m_attackData != nullptr ? m_attackData->TargetNum() : 0; }

int Player::MaxBlockNum() const { return m_attackData != nullptr ? m_attackData->BlockNum() : 0; }

bool Player::CanAutoSkill() const {
  // Asked of every unit on every tick.
  const auto* unit = engine::CastByType<const PlayerData>(static_cast<const CharacterDataBase*>(Data.get()));
  return unit == nullptr || unit->CanAutoSkill;
}

void Player::StatusAilment() { PlayVoice(static_cast<int>(eVoiceType::StatusAilment)); }

void Player::ApplyUIOffset(UIOffsetType type, engine::Transform* target) {
  if (Data == nullptr || target == nullptr) return;
  GameDataFactory::Instance()->SetUnitUIOffset(Data->Id(), type, engine::Ref<engine::Transform>(target));
}

// Voice, dead count and core damage apply only to a death, not to other ways of leaving; a token's
// death is not counted but still does the rest. Freeing the blocks and the deploy point applies to
// every cause.
void Player::ActStartLost() {
  Character::ActStartLost();
  if (m_lostCause == LostCause::Dead) {
    if (!IsToken()) GameSystem::Instance()->AddDeadCount();
    PlayVoice(static_cast<int>(eVoiceType::KnockedOut));
    if (DeadCoreDamage > 0) GameSystem::Instance()->DamageCoreLife(DeadCoreDamage);
  }
  if (m_attackData != nullptr) m_attackData->ClearBlock();
  if (mSummonPoint != nullptr) {
    // The point is told it is empty before the unit drops its own reference, or it would go on
    // holding a lost unit.
    mSummonPoint->SetSummonCharacter(nullptr);
    mSummonPoint = nullptr;
  }
  PlaySe(LostSe);
  // Stops movable skills as well, since their exemption covers moving only, and brings back an
  // original skill that a temporary one had replaced.
  StopSkill(Skill::LostCause);
}
