/*
 * Declares the state, hooks and records that one shot carries from its launch to its landing,
 * blast or loss. A Setup overload must run before the rest is used, because the data, context and
 * hit record pointers start out null. From then on the shot is advanced by Action and calls the
 * virtual steps, which a kind overrides to decide how it moves, when it lands and when it is over.
 * Landing and blast each have a base hit record that is copied for an object struck, while one
 * attack context serves both. The plain setters add targeting and picture details that Setup does
 * not receive.
 */
#pragma once

// A missile carries a hit across the battle map. The base owns the state machine, the flight
// step, the picture's arc, the landing and blast records, the reflection check and the blast; the
// kinds fill in the virtual steps.

#include <memory>
#include <optional>
#include <vector>

#include "account/units/eBattleObjectType.h"
#include "battle/core/bones/SkeletonBoneSearcher.h"
#include "battle/units/missiles/MissileData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "masterdata/unit/presentation/cPresentationTables.h"

// Forward declarations are enough because this header reaches these types through references,
// pointers and smart handles. An inline body here that touched their members would need the full
// include.
class AttackData;
class BattleObject;
class DamageCalculater;
class BattleArt;
class RangeData;

// Reflection and counter state of one shot, shared by its landing and blast hits.
class MissileAttackContext {
 public:
  MissileAttackContext(std::shared_ptr<MissileData> data, int characterResourceIndex);

  // The row data is shared rather than copied, so a hit that holds this context can still read the
  // row after the missile has let go of it.
  const std::shared_ptr<MissileData>& Data() const { return mData; }
  int CharacterResourceIndex() const { return mCharacterResourceIndex; }
  bool IsReflected() const { return mIsReflected; }
  bool IsBlasted() const { return mIsBlasted; }
  // Only a shot with a picture of its own can be reflected.
  bool CanReflect() const { return mCanReflect; }
  bool CanCounter() const { return mCanCounter; }
  // Reflected and blasted are one-way flags: each has a setter to true and no reset, so a context
  // cannot be reused for a second shot. The counter flag can go either way.
  void SetReflected() { mIsReflected = true; }
  void SetBlasted() { mIsBlasted = true; }
  void SetCanCounter(bool can) { mCanCounter = can; }

 private:
  std::shared_ptr<MissileData> mData;
  int mCharacterResourceIndex = 0;
  bool mIsReflected = false;
  bool mIsBlasted = false;
  // Has no setter, so whatever the constructor decides holds for the whole life of the shot.
  bool mCanReflect = false;
  // Countering is allowed unless a kind turns it off; a laser has already cleared this by the time
  // its creation returns.
  bool mCanCounter = true;
};

class Missile : public engine::Cloneable<Missile> {
 public:
  // A shot is normally Launching as soon as it has been created, but it can already be Lost at
  // that point, as a laser is when its picture has no line. Callers should therefore check the
  // state before assuming there is a flight to drive.
  enum class State : int { None = 0, Launching = 1, LaunchEnd = 2, ReturnShotPos = 3, Lost = 4, Max = 5 };
  enum class ReflectionCalcMode : int { Each = 0, First = 1 };
  enum class HitType : int { Landing = 0, LandingBlast = 1 };

  static constexpr int DeleteFadeTime = 1;
  // The floor and the rate work together. An expected flight of 2 s doubles to 4 s and is raised
  // to 5 s, while one of 4 s gives 8 s.
  static constexpr float GiveupTrackingMinTime = 5.0f;
  static constexpr float GiveupTrackingRate = 2.0f;

  // Kind steps; the base answers as a missile that does nothing and ends at once.
  virtual int LandEffect() const;
  virtual void SetupMissile(const std::shared_ptr<MissileData>& data, const DamageCalculater& assaultData,
                            engine::Vector3 shotPos) {
    (void)data, (void)assaultData, (void)shotPos;
  }
  virtual void LateSetup() {}
  virtual void SetMissilePosition(engine::Vector3 position, bool isSetDirection) { (void)position, (void)isSetDirection; }
  virtual void LateAction() {}
  virtual void Landing() {}
  virtual void LaunchEnd() {}
  // The odd one out among the defaults: landing answers false while the end checks below answer
  // true. A kind that overrides none of them therefore finishes without ever reporting a landing.
  virtual bool IsLanding() { return false; }
  virtual bool IsLaunchEnd() { return true; }
  virtual bool IsReturnShotPos() { return true; }
  virtual bool IsLost() { return true; }
  virtual bool IsUpdateTargetPos() const { return true; }
  // The one virtual Setup among three overloads. A kind that overrides it hides the other two by
  // name unless it adds a using declaration, although calls through a Missile pointer still find
  // them all.
  virtual void Setup(std::shared_ptr<MissileData> data, const DamageCalculater& assaultData, engine::Vector3 shotPos,
                     BattleObject* target, int characterResourceIndex);
  virtual engine::Vector3 GetMovePos();

  void Setup(std::shared_ptr<MissileData> data, const DamageCalculater& assaultData, engine::Vector3 shotPos,
             engine::Vector3 targetPos, int characterResourceIndex);
  void Setup(std::shared_ptr<MissileData> data, const DamageCalculater& assaultData, engine::Vector3 shotPos,
             int characterResourceIndex);
  void Action();
  void SetPosition(engine::Vector3 position, bool isSetDirection);
  void UpdateTargetPos();
  static engine::Vector3 GetTargetPosition(const MissileData* data, const BattleObject* obj);
  engine::Vector3 GetViewPos();
  bool IsInstantLand() const;
  void SetLocalRotation(engine::Vector3 beforePos, engine::Vector3 afterPos);
  int CalcReflection(BattleObject* target, ReflectionCalcMode mode, HitType hitType);
  std::vector<BattleObject*> LandingBlast();
  std::shared_ptr<RangeData> GetBlastRangeData() const;
  void CreateDamageField(int damageFieldId);
  void PlayEffect(int effectId, engine::Vector3 position, bool isMissileFront);
  void Delete();
  bool TryLostTarget(BattleObject* target);

  void SetAttackData(std::shared_ptr<::AttackData> attackData) { mAttackData = std::move(attackData); }
  // Passing an empty list still fills the optional, so "no list given" and "a list with nobody in
  // it" stay distinguishable. This setter cannot return it to the unset state.
  void SetExcludeObjects(std::vector<engine::Ref<BattleObject>> objects) { mExcludeObjects = std::move(objects); }
  void SetTargetNum(int targetNum) { mTargetNum = targetNum; }
  void SetBlastAngle(int angle) { mBlastAngle = angle; }
  void SetTargetCategory(eBattleObjectType group) { mTargetGroup = group; }
  void SetTargetPos(engine::Vector3 pos) { mTargetPos = pos; }
  void SetTargetObject(BattleObject* target);
  // Marks the shot itself as a reflection. This is separate from mReflection and from the
  // context's IsReflected, and setting one does not change the others.
  void SetReflect(bool reflect) { mIsReflectionMissile = reflect; }
  void SetDeleteTargetObjects(std::vector<engine::Ref<BattleArt>> objects);
  void SetStop(bool stop) { IsStop = stop; }

  const std::shared_ptr<MissileData>& Data() const { return mData; }
  engine::Vector3 ShotPos() const { return mShotPos; }
  engine::Vector3 TargetPos() const { return mTargetPos; }
  engine::Vector3 Position() const { return mPosition; }
  eBattleObjectType TargetGroup() const { return mTargetGroup; }
  bool IsReflectionMissile() const { return mIsReflectionMissile; }
  BattleObject* Attacker() const;
  BattleObject* TargetObject() const;
  State GetState() const { return mState; }
  int ElapsedTime() const { return mElapsedTime; }
  void SetElapsedTime(int elapsed) { mElapsedTime = elapsed; }
  int GiveupTrackingTime() const { return mGiveupTrackingTime; }
  int BlastWaitTime() const { return mBlastWaitTime; }
  const std::shared_ptr<MissileAttackContext>& AttackContext() const { return mMissileAttackContext; }
  // The returned pointer is const but the record behind it is not. A change made through it alters
  // the missile's own base, and so the hits copied from that base afterwards.
  const std::shared_ptr<DamageCalculater>& LandAssaultBaseData() const { return mLandAssaultBaseData; }
  const std::shared_ptr<DamageCalculater>& BlastAssaultBaseData() const { return mBlastAssaultBaseData; }

  bool IsDelete = false;
  bool IsStop = false;

 protected:
  // The blast's struck side: the shooter's own for a heal, the other side otherwise.
  eBattleObjectType StruckSide(int hitType) const;
  // The give-up tick of a tracking flight: twice the expected flight, at least 5 s.
  int CalcGiveupTrackingTime(engine::Vector3 shotPos, engine::Vector3 targetPos) const;
  // A copy of a base record for one object, with origin, context and reflection probability.
  void QueueHit(const DamageCalculater& base, BattleObject* object, engine::Vector3 origin, int probability);
  bool IsWithinStep(engine::Vector3 target) const;

  State mState = State::None;
  std::shared_ptr<MissileData> mData;
  std::shared_ptr<DamageCalculater> mLandAssaultBaseData;
  int mElapsedTime = 0;
  engine::Vector3 mPosition;
  engine::Vector3 mShotPos;
  engine::Vector3 mTargetPos;
  engine::Vector3 mTargetFootPos;
  // Empty for a shot fired at a point, which is a normal flight and not an error, so code using it
  // has to allow for no object.
  engine::Ref<BattleObject> mTargetObject;
  // Stays None through Setup when the loader builds the shot, since it assigns the group only
  // afterwards.
  eBattleObjectType mTargetGroup = eBattleObjectType::None;
  std::shared_ptr<MissileAttackContext> mMissileAttackContext;
  bool mReflection = false;
  BoneSearcher::BoneType mCollisionBone = BoneSearcher::BoneType::Target;
  std::shared_ptr<DamageCalculater> mBlastAssaultBaseData;
  int mShotWaitTime = 0;
  engine::Ref<BattleObject> mAttackerObject;
  std::shared_ptr<::AttackData> mAttackData;
  // Unset until SetExcludeObjects is called, so test for a value before reading the list.
  std::optional<std::vector<engine::Ref<BattleObject>>> mExcludeObjects;
  int mTargetNum = 0;
  int mBlastAngle = 0;
  // The loader passes at most one picture here, and an empty list when no picture could be made.
  std::vector<engine::Ref<BattleArt>> mDeleteTargetObjects;
  bool mIsReflectionMissile = false;
  // An answer is tied to both the object and the hit type, so a landing result for an object is
  // kept apart from its landing blast result.
  struct ReflectionAnswer {
    engine::Ref<BattleObject> target;
    HitType hitType;
    int probability;
  };
  std::vector<ReflectionAnswer> mAlreadyReflectionList;
  int mGiveupTrackingTime = 0;
  int mBlastWaitTime = 0;
  int mBlastWaitCounter = 0;
  // The tracked target's bone, looked up on every tick of the flight.
  SkeletonBoneSearcher::BoneCache mTargetBone;
};
