/*
 * Carries out one enemy special action at a time. Allocate reads the action's rows, builds its
 * abilities, picks the target, hooks a handler to the main motion and puts up the omen, the
 * warning range on the ground. ActionWait and Action are then called as time passes; they run down
 * the counters and keep target and omen in step. When the motion reaches its event, OnEvent fires
 * missiles or raises a talent, depending on the action's type. Deallocate undoes all of this, and
 * Allocate calls it first, so state from the previous action does not leak into the next.
 */
#include "battle/talents/enemyacts/SpActionRunner.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "battle/core/bones/SkeletonBoneSearcher.h"
#include "battle/core/ranges/BattleSizeRate.h"
#include "battle/core/system/BattleRoutineHost.h"
#include "battle/stage/grid/CollisionManager.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/talents/enemyacts/SpActionDatabase.h"
#include "battle/talents/lifecycle/Talent.h"
#include "battle/talents/lifecycle/TalentData.h"
#include "battle/talents/lifecycle/TalentExecutor.h"
#include "battle/units/characters/Character.h"
#include "battle/units/hits/DamageCalculater.h"
#include "battle/units/missiles/MissileManager.h"
#include "battle/units/missiles/MissileResourceLoader.h"
#include "battle/units/players/Player.h"
#include "battle/units/targeting/AttackData.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "foundation/core/Global.h"

using Type = SpecialAction::ActionType;
using EventType = InGameObjectEvent::EventType;

namespace {

// Object types are bit flags, so a type is tested by its bit and not by equality.
bool HasBit(eBattleObjectType value, eBattleObjectType bit) {
  return (static_cast<int>(value) & static_cast<int>(bit)) != 0;
}

// The point turned about the centre by degrees in the map plane.
engine::Vector3 RotateAbout(engine::Vector3 point, engine::Vector3 center, int degrees) {
  // Example: (2, 0) turned by 90 degrees about (1, 0) has dx 1 and dy 0 and lands on (1, 1). The
  // height z is passed through unchanged. The sums are done in double and narrowed once at the
  // end.
  const double rad = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  const double dx = point.x - center.x;
  const double dy = point.y - center.y;
  return {static_cast<float>(center.x + dx * std::cos(rad) - dy * std::sin(rad)),
          static_cast<float>(center.y + dx * std::sin(rad) + dy * std::cos(rad)), point.z};
}

}  // namespace

SpecialActionRunner::~SpecialActionRunner() = default;

// Filters the list down to the side the hit is meant for and keeps the order of the input. Null
// entries are skipped, and a null character gives an empty result.
std::vector<BattleObject*> SpecialActionRunner::GetTargetGroupObjects(const BattleObject* character, eDamageCalcType hitType,
                                                                      const std::vector<BattleObject*>& targetList) {
  std::vector<BattleObject*> out;
  if (character == nullptr) return out;
  const eBattleObjectType own = character->ObjectType();
  const bool heal = hitType == eDamageCalcType::Heal;
  // Healing goes to the character's own side, other hits to the opposite one. A character without
  // the Player bit counts as an enemy here and so aims at players.
  const eBattleObjectType group =
      heal ? own : (HasBit(own, eBattleObjectType::Player) ? eBattleObjectType::Enemy : eBattleObjectType::Player);
  for (BattleObject* object : targetList) {
    if (object == nullptr) continue;
    const eBattleObjectType type = object->ObjectType();
    const bool kept = (HasBit(type, eBattleObjectType::Player) && HasBit(group, eBattleObjectType::Player)) ||
                      (HasBit(type, eBattleObjectType::Enemy) && HasBit(group, eBattleObjectType::Enemy));
    if (!kept) continue;
    // Covert objects can't be picked for an attack, but healing still reaches them.
    if (!heal && object->IsCovert()) continue;
    out.push_back(object);
  }
  return out;
}

// Returns the objects the action could aim at, best choice first, so callers take the front
// element. IsCanAction and ChooseTarget both use it and therefore agree on who can be a target.
std::vector<engine::Ref<BattleObject>> SpecialActionRunner::OrderedCandidates(const Character* character,
                                                                              const cSpecialActionData& row) const {
  std::vector<engine::Ref<BattleObject>> candidates;
  for (BattleObject* object : GetTargetGroupObjects(character, static_cast<eDamageCalcType>(row.hitType),
                                                    CollisionManager::Instance()->GetTargetableBattleObjectsAll(false))) {
    candidates.emplace_back(object);
  }
  if (candidates.empty()) return candidates;
  const ::AttackData* attackData = character->AttackData();
  // The sort setting is changed on a clone, so the character's own attack data keeps its normal
  // order. withSort owns that clone and must live until the sort below has finished, because
  // attackData merely points into it.
  std::shared_ptr<::AttackData> withSort;
  if (row.sortConfig != ExtraDefine::AttackSortConfig::None && attackData != nullptr) {
    withSort = attackData->Clone();
    withSort->SetSortConfig(static_cast<int>(row.sortConfig));
    attackData = withSort.get();
  }
  return SortConfigManager::Instance()->SortTargetList(attackData, std::move(candidates), m_targetComparer);
}

bool SpecialActionRunner::IsCanAction(const Character* character, int actionId) const {
  const cSpecialActionData* row = SpecialActionDatabase::Instance()->GetSpecialActionData(actionId);
  if (row == nullptr) {
    engine::Debug::LogError(engine::text::Format("not found SpecialAction:{0}", actionId));
    return false;
  }
  // Only these two types need somebody to aim at; the others may start with no target in reach,
  // even when character is null.
  if (row->type != Type::AttackTarget && row->type != Type::AttackTargetPoint) return true;
  if (character == nullptr) return false;
  return !OrderedCandidates(character, *row).empty();
}

// A rejected action leaves the runner empty, since the previous one has already been dropped by
// then. mData stays null in that case, which the other methods use as the sign that no action is
// loaded.
void SpecialActionRunner::Allocate(Character* character, const AllocateData& allocateData) {
  Deallocate();
  if (character == nullptr || !IsCanAction(character, allocateData.specialActionId)) return;
  const SpecialActionDatabase& database = *SpecialActionDatabase::Instance();
  // The row can be dereferenced without a check because IsCanAction has just found it under the
  // same id.
  const cSpecialActionData& row = *database.GetSpecialActionData(allocateData.specialActionId);
  // An action may have no missile row; it is then stored as an empty optional.
  const cMissileData* missile = database.GetSpecialMissileData(row.missile);
  mData =
      std::make_unique<SpecialActionData>(row, missile != nullptr ? std::optional<cMissileData>(*missile) : std::nullopt);
  for (size_t i = 0; i < row.ability.size(); ++i) {
    // A missing ability row is skipped while i keeps counting, so the statistics stay tied to the
    // position in the action's row: if entry 0 is missing, entry 1 is still booked under 1.
    const cAbilityData* abilityRow = database.GetSpecialAbilityData(row.ability[i]);
    if (abilityRow == nullptr) continue;
    auto ability = std::make_shared<Ability>(*abilityRow, static_cast<BattleObject*>(character));
    if (character->Data != nullptr) {
      ability->SetStatistics(character->Data->Statistics()->GetOrCreateAbilityStatistics(eAbilitySlotType::SpecialAction,
                                                                                         row.id, static_cast<int>(i)));
    }
    mAbilityList.push_back(std::move(ability));
  }
  mParam = allocateData.param;
  mOwnerCharacter = engine::Ref<Character>(character);
  mActionStartCounter = row.waitTime;
  // An activeTime of -1 means no time is set. With 30 the counter starts at 30 and
  // mIsSetAttackTime becomes true; with -1 or 0 the counter is 0 and the flag false.
  mActionAttackCounter = missile != nullptr && missile->activeTime != -1 ? missile->activeTime : 0;
  mIsSetAttackTime = mActionAttackCounter > 0;
  character->NoteSpecialActionMayWait();

  // The handler is empty on purpose of the wait phase: an event in the waiting motion launches
  // nothing.
  character->AddInGameObjectEventIncludeKeyframeAction(row.waitMotion, EventType::SP_ACTION,
                                                       [](const engine::SkeletonEvent*) {});
  // Has to come before the omens and the notice below, which read the target position and the
  // target character set here.
  ChooseTarget(character);

  if (row.type == Type::AttackLaser) {
    // A laser has one omen for each shot position. If the first request gives none, the others
    // would not either, as the answer depends on the same row, so the loop stops.
    for (const engine::Vector3& shot : ShotPositions()) {
      std::shared_ptr<RangeData> omen = GetBlastRangeData();
      if (omen == nullptr) break;
      omen->SetCenterPosition(shot.x, shot.y);
      mOmenRangeDataList.push_back(std::move(omen));
    }
  } else if (std::shared_ptr<RangeData> omen = GetBlastRangeData()) {
    mOmenRangeDataList.push_back(std::move(omen));
  }
  SetTargetNotice(true);
  // Puts the omen of a targeted action in place at once; GetBlastRangeData sets no centre for
  // those types.
  UpdateOmen();
}

void SpecialActionRunner::SetTargetNotice(bool set) {
  // The cast gives null both for no target and for a target that is not a player, so the notice
  // icon concerns players alone.
  if (auto* player = dynamic_cast<Player*>(mActionTargetCharacter.get()))
    player->SetActiveSpecialActionTargetNoticeIcon(set);
}

// AttackTarget remembers the character and can follow it, while AttackTargetPoint remembers just
// the place where it stood. The early return for an empty list also skips RegisterEvent.
void SpecialActionRunner::ChooseTarget(Character* character) {
  const SpecialActionData& data = *mData;
  const engine::Vector3 own = character->GetPosition();
  switch (data.Type()) {
    case Type::AttackTarget:
    case Type::AttackTargetPoint: {
      const auto ordered = OrderedCandidates(character, data.mBaseData);
      if (ordered.empty() || ordered.front() == nullptr) return;  // the motion plays without a missile
      BattleObject* first = ordered.front().get();
      mActionTargetPosition = first->GetPosition();
      if (data.Type() == Type::AttackTarget) {
        mActionTargetCharacter = ordered.front();
        // A target exactly level with the owner counts as being on the right.
        character->SetLookAtRight(first->GetPosition().x >= own.x, false);
      }
      break;
    }
    case Type::AttackAreaDirection: {
      const engine::Vector3 offset = data.Pos();
      // The x offset is mirrored with the facing: from x 5 with an offset of 2 the point is 7 when
      // looking right and 3 when looking left. The y and z offsets are not mirrored.
      mActionTargetPosition = {own.x + (character->IsLookAtRight() ? offset.x : -offset.x), own.y + offset.y,
                               own.z + offset.z};
      break;
    }
    case Type::AttackAreaPoint: mActionTargetPosition = data.Pos(); break;
    // The remaining types need no target point but still get their event handler below.
    default: break;
  }
  RegisterEvent(character);
}

void SpecialActionRunner::RegisterEvent(Character* character) {
  // The handler holds a plain pointer to this runner, so the runner has to stay alive while it is
  // registered. Deallocate takes it off again by the name of the main motion.
  character->AddInGameObjectEventIncludeKeyframeAction(mData->MainMotion(), EventType::SP_ACTION,
                                                       [this](const engine::SkeletonEvent* event) { OnEvent(event); });
}

void SpecialActionRunner::OnEvent(const engine::SkeletonEvent* event) {
  Character* owner = mOwnerCharacter.get();
  // An event that arrives after the action was dropped or the owner has gone does nothing.
  if (owner == nullptr || mData == nullptr) return;
  const Type type = mData->Type();
  switch (type) {
    case Type::AttackTarget:
    case Type::AttackTargetPoint: {
      // A target whose collider went off leaves the point it stood on.
      BattleObject* target = mActionTargetCharacter.get();
      const engine::Vector3 point = target != nullptr ? target->GetPosition() : mActionTargetPosition;
      owner->SetLookAtRight(point.x >= owner->GetPosition().x, false);
      // Exactly one of target and point is filled: a living target is passed as an object,
      // otherwise the missile is sent to the fixed point.
      ShootMissile(owner->GetShotPos(event), target, target != nullptr ? std::nullopt : std::optional(point));
      break;
    }
    case Type::AttackAreaDirection:
    case Type::AttackAreaPoint: ShootMissile(owner->GetShotPos(event), nullptr, mActionTargetPosition); break;
    case Type::AttackRange:
    case Type::AttackAll: {
      std::vector<BattleObject*> pool;
      if (type == Type::AttackRange) {
        // AttackRange takes what the owner itself can target, AttackAll takes the collision
        // manager's full list; both are then filtered to the right side.
        for (const auto& object : owner->GetTargetableBattleObjects()) pool.push_back(object.get());
      } else {
        pool = CollisionManager::Instance()->GetTargetableBattleObjectsAll(false);
      }
      const engine::Vector3 shot = owner->GetShotPos(event);
      // One missile is created for each object that passes the filter, all from the same shot
      // position.
      for (BattleObject* object : GetTargetGroupObjects(owner, static_cast<eDamageCalcType>(mData->HitType()), pool)) {
        ShootMissile(shot, object, std::nullopt);
      }
      break;
    }
    case Type::AttackLaser: {
      // The end point lies half the view's width plus a margin to the left of zero: for a view
      // 1000 wide, endX is -(1000 + 200) / 200 = -6. Start and end share the same y and z, which
      // keeps the path level.
      const std::vector<engine::Vector3> shots = ShotPositions();
      // Level to a point beyond the left edge of the view.
      const float endX = -(BattleRoutineHost::ViewSize.x + 200.f) / 200.f;
      for (size_t i = 0; i < shots.size(); ++i) {
        // Each further shot lies one unit lower in z, 500, 499, 498 and so on, so that no two
        // share a depth.
        const float z = 500.f - static_cast<float>(i);
        ShootMissile({shots[i].x, shots[i].y + 0.2f, z}, nullptr, engine::Vector3{endX, shots[i].y + 0.2f, z});
      }
      // The first event already fires all shots, so the keyframe handlers are cleared to keep a
      // later event in the motion from firing the set again.
      owner->ClearInGameObjectEventKeyframeActionList();
      break;
    }
    case Type::SummonSlave: RaiseSlaveTalent(static_cast<int>(TalentDefine::Type::SummonSlave)); break;
    case Type::ResurrectionSlave: RaiseSlaveTalent(static_cast<int>(TalentDefine::Type::ResurrectionSlave)); break;
    case Type::AddExtraConditionIndex:
      if (!mParam.empty()) owner->AddExtraConditionIndex(mParam[0]);
      break;
    default: break;
  }
  // Once the shot is away the warning has served its purpose. For the types not listed here an
  // omen stays until Deallocate.
  switch (type) {
    case Type::AttackTarget:
    case Type::AttackTargetPoint:
    case Type::AttackAreaDirection:
    case Type::AttackAreaPoint:
    case Type::AttackLaser: DeleteOmen(); break;
    default: break;
  }
}

// Builds a talent in memory and not from a table row, aimed at the owner and with the first
// parameter of the action as its number. Without parameters nothing is raised.
void SpecialActionRunner::RaiseSlaveTalent(int talentType) {
  if (mParam.empty()) return;
  Character* owner = mOwnerCharacter.get();
  cAbilityTalent::Param param;
  param.num = {mParam[0]};
  auto data = std::make_shared<TalentData>(talentType, std::make_shared<const std::vector<cAbilityTalent::Param>>(1, param),
                                           nullptr, TalentDefine::TriggerTiming::Passive, BuffParamData::BuffTiming::Normal,
                                           TalentDefine::RangeType::Owner, eSimultaneousPattern::Single, 0.f, 0);
  cAbilityTalent row;
  row.talentId = talentType;
  auto talent = std::make_shared<Talent>(std::move(row), std::move(data));
  // A fresh executor: the passive talent runs as it is taken up.
  TalentExecutor executor;
  talent->RegistExeTalentData(executor, TalentDefine::TriggerTiming::Passive, owner, nullptr, nullptr, false, false);
}

// Creates one missile with the action's damage settings and hands it to the missile manager. When
// point is given it decides the flight and target is not used.
void SpecialActionRunner::ShootMissile(engine::Vector3 shotPos, BattleObject* target, std::optional<engine::Vector3> point) {
  Character* owner = mOwnerCharacter.get();
  const cMissileData* row = mData->MissileBaseData();
  if (owner == nullptr || row == nullptr) return;
  DamageCalculater assault(owner, nullptr, &mAbilityList, true);
  // A fixed power wins over a rate, and with neither the calculator's own power stands. The rate
  // is a percentage: power 2000 at 150 gives 3000. The product is formed in 64 bits because it can
  // exceed an int before the division: 2,000,000 times 1500 is 3,000,000,000, though the result is
  // just 30,000,000.
  if (mData->AttackFixed() > 0) {
    assault.SetPower(mData->AttackFixed());
  } else if (mData->AttackRate() > 0) {
    assault.SetPower(static_cast<int>(static_cast<int64_t>(owner->Power()) * mData->AttackRate() / 100));
  }
  // A hit type of 0 means not specified and leaves the calculator's choice in place.
  if (mData->HitType() != 0) assault.SetHitType(static_cast<eDamageCalcType>(mData->HitType()));
  const int resourceId = owner->Data != nullptr ? owner->Data->ResourceId() : 0;
  auto& loader = *MissileResourceLoader::Instance();
  engine::Ref<Missile> missile =
      point.has_value() ? loader.CreateMissile(*row, resourceId, assault, shotPos, *point, owner->ObjectType(), false)
                        : loader.CreateMissile(*row, resourceId, assault, shotPos, target, owner->ObjectType(), false);
  if (missile == nullptr) return;
  missile->SetTargetNum(mData->TargetNum());
  // The angle changes sign with the facing, just as the omen's does, so that the blast covers the
  // ground that was marked.
  if (mData->Rotation() != 0) missile->SetBlastAngle(owner->IsLookAtRight() ? mData->Rotation() : -mData->Rotation());
  // Again a clone, so the action's sort order applies to this missile and not to the owner's
  // normal attacks.
  if (mData->SortConfig() != 0 && owner->AttackData() != nullptr) {
    auto attackData = owner->AttackData()->Clone();
    attackData->SetSortConfig(mData->SortConfig());
    missile->SetAttackData(std::move(attackData));
  }
  MissileManager::Instance()->AddMissile(missile);
}

// Gives the current world position of each weapon bone the action lists, in that order. The result
// follows the owner's pose, so the omens and the later shots may differ.
std::vector<engine::Vector3> SpecialActionRunner::ShotPositions() const {
  std::vector<engine::Vector3> out;
  const Character* owner = mOwnerCharacter.get();
  if (owner == nullptr || mData == nullptr) return out;
  const float rate = BattleSizeRate::Get();
  const engine::Vector3 own = owner->GetPosition();
  for (int bone : mData->ShotPosFlag()) {
    // A number below 1 selects the bone without a suffix: 0 gives EF_weapon, 2 gives EF_weapon2.
    const std::string name = bone < 1 ? std::string("EF_weapon") : "EF_weapon" + std::to_string(bone);
    const engine::Vector3 offset = SkeletonBoneSearcher::GetBonePosition(*owner->gameObject(), name);
    // The bone's offset is scaled by the battle size rate before the owner's position is added;
    // the position itself is not scaled.
    out.push_back({offset.x * rate + own.x, offset.y * rate + own.y, offset.z * rate + own.z});
  }
  return out;
}

// Besides building the range, this turns the stored target position for area actions that have a
// rotation. It must therefore run once per allocated action for those types, as a second call
// would turn the point again. The repeated calls for a laser skip that branch.
std::shared_ptr<RangeData> SpecialActionRunner::GetBlastRangeData() {
  const cMissileData* missile = mData->MissileBaseData();
  if (!mData->OmenFlag() || missile == nullptr || missile->blastShape == eRangeShape::None) return nullptr;
  auto range = RangeData::Create(missile->blastShape, eRangeStyle::SpecialActionRange);
  range->SetRange(missile->blastRange, missile->blastBreadth);
  range->SetAngle(missile->blastRotate);
  const Type type = mData->Type();
  if (type == Type::AttackAreaDirection || type == Type::AttackAreaPoint) {
    const Character* owner = mOwnerCharacter.get();
    if (mData->Rotation() != 0 && owner != nullptr) {
      const int angle = owner->IsLookAtRight() ? mData->Rotation() : -mData->Rotation();
      mActionTargetPosition = RotateAbout(mActionTargetPosition, owner->GetPosition(), angle);
      // The range's own angle is added to the turned one: rotation 30 with blastRotate 10 gives 40
      // when looking right and -20 when looking left.
      range->SetAngle(angle + missile->blastRotate);
    }
    range->SetCenterPosition(mActionTargetPosition.x, mActionTargetPosition.y);
  }
  // The drawing layer of the omens, made once, a little towards the viewer.
  if (mOmenDrawZone == nullptr) {
    engine::Transform* zone = Global::CreateLocalCanvas(OmenZoneName, OmenSortLayer);
    if (zone != nullptr) {
      engine::Vector3 p = zone->localPosition();
      p.z += OmenDepth;
      zone->SetLocalPosition(p);
      mOmenDrawZone = engine::Ref<engine::GameObject>(zone->gameObject());
    }
  }
  return range;
}

// The waiting and the attacking phase each run down their own counter, which stops at 0; the
// target is followed in both.
void SpecialActionRunner::ActionWait() {
  if (mActionStartCounter > 0) --mActionStartCounter;
  ActionAlways();
}

void SpecialActionRunner::Action() {
  if (mActionAttackCounter > 0) --mActionAttackCounter;
  ActionAlways();
}

void SpecialActionRunner::ActionAlways() {
  if (mActionTargetCharacter != nullptr) {
    // While the collider is on, the position is refreshed. Once it goes off, the last refreshed
    // position remains, and OnEvent shoots there.
    if (mActionTargetCharacter->IsActiveCollider()) {
      mActionTargetPosition = mActionTargetCharacter->GetPosition();
    } else {
      // The mark goes with the target: once dropped, nothing would switch it off.
      SetTargetNotice(false);
      mActionTargetCharacter = nullptr;
    }
  }
  UpdateOmen();
}

// For AttackTargetPoint the centre is the place stored when the target was chosen. For
// AttackTarget it follows the character, and after that is dropped the omen stays where it last
// was.
void SpecialActionRunner::UpdateOmen() {
  if (mData == nullptr) return;
  if (mData->Type() == Type::AttackTargetPoint) {
    for (const auto& omen : mOmenRangeDataList) omen->SetCenterPosition(mActionTargetPosition.x, mActionTargetPosition.y);
  } else if (mData->Type() == Type::AttackTarget && mActionTargetCharacter != nullptr) {
    const engine::Vector3 at = mActionTargetCharacter->GetPosition();
    for (const auto& omen : mOmenRangeDataList) omen->SetCenterPosition(at.x, at.y);
  }
}

// Needs mActionTargetCharacter to be still set, as the notice is switched off through it.
void SpecialActionRunner::DeleteOmen() {
  mOmenRangeDataList.clear();
  SetTargetNotice(false);
}

// Can be called with no action loaded; it then just resets fields that are already empty.
void SpecialActionRunner::Deallocate() {
  if (mData != nullptr) {
    // The handler is found by the main motion's name, which comes from mData, and the notice needs
    // the target, so both steps come before the fields are cleared.
    if (Character* owner = mOwnerCharacter.get())
      owner->RemoveInGameObjectEventKeyframeActionByAnimName(mData->MainMotion());
    DeleteOmen();
  }
  mOwnerCharacter = nullptr;
  mActionTargetCharacter = nullptr;
  mAbilityList.clear();
  mData.reset();
  mParam.clear();
  mActionStartCounter = 0;
  mActionAttackCounter = 0;
  mIsSetAttackTime = false;
}
