#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/core/bones/SkeletonBoneSearcher.h"
#include "battle/stage/map/records/cMapPointData1.h"
#include "battle/talents/enemyacts/SpActionRunner.h"
#include "battle/units/ailments/CharaStatus.h"
#include "battle/units/barrier/Barrier.h"
#include "battle/units/characters/CharacterState.h"
#include "battle/units/objects/BattleObject.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "foundation/draw/art/BattleArt.h"
#include "masterdata/unit/presentation/cCharacterUIOffsetDataTable.h"
#include "masterdata/unit/presentation/cPresentationTables.h"

class TokenData;

// The way from one route point to the next, and the larger of |g.x| and |g.y|.
struct RouteSegment {
  engine::Vector2 g;
  float big = 0.f;
};

// The common base of the moving, fighting units on the map (player units and enemies): an
// action-state machine that picks the motion and the per-state hook of each tick, the table of
// attack motions, special actions and mode changes, revival and the indomitable stand, the
// status ailments and their effects, the per-tick upkeep and the leave from the field.
class Character : public BattleObject {
 public:
  enum class LostCause : int { None = 0, Dead = 1, Evacuate = 2, EvacuatePseudo = 3, KeepOut = 4, Max = 5 };
  enum class AttackMotion : int {
    Normal = 0,
    Block = 1,
    SkillNormal = 2,
    SkillBlock = 3,
    Move = 4,
    SkillMove = 5,
    NormalTop = 6,
    NormalBottom = 7,
    ClassAction = 8,
    ClassActionBlock = 9,
    ClassActionSkill = 10,
    ClassActionSkillBlock = 11,
    ClassActionMove = 12,
    ClassActionSkillMove = 13,
    OverCharge = 14,
    OverChargeMove = 15,
    OverChargeBlock = 16,
    ClassActionOverCharge = 17,
    ClassActionOverChargeBlock = 18,
    ClassActionOverChargeMove = 19,
    Extra1 = 20,
    Extra2 = 21,
    Extra3 = 22,
    Extra4 = 23,
    Extra5 = 24,
    Extra6 = 25,
  };
  enum class ParticleCacheIndex : int { StunStart = 0, Petrifaction = 1, Max = 2 };
  using UIOffsetType = cCharacterUIOffsetDataTable::Type;
  using StatusType = CharacterStatus::Type;
  using LostCallback = std::function<void(Character&)>;

  struct MotionNameData {
    std::string defaultMotion;
    std::vector<std::string> motionList;
  };
  // The attack motions by key and the motions in the order they were added. Read-only once made:
  // objects whose motion names depend only on their kind share one (SharesAttackMotions).
  struct AttackMotionTable {
    std::map<AttackMotion, cMotionData> data;
    std::vector<cMotionData> list;
  };

  static constexpr int InciteHate = 100000;
  static constexpr int InvalidExtraMotionId = -1;
  static constexpr const char* StunStartEffectName = "ef_10040";
  static constexpr const char* PetrifactionEffectName = "ef_10042";
  static constexpr const char* AuraTemplatePath = "Battle/Btl_SkillAura/Btl_SkillAura_{0}";
  static constexpr const char* RegeneHealCauseName = "自動回復";
  static constexpr const char* RegeneLossCauseName = "持続被害";
  static constexpr const char* BurnCauseName = "火傷ダメージ";
  static constexpr const char* ScratchCauseName = "裂傷ダメージ";
  static constexpr eBuffType BindBuffType = eBuffType::Bind;
  static constexpr eBuffType DarknessBuffType = eBuffType::Darkness;
  static const std::map<AttackMotion, MotionNameData>& ClassActionAttackMotionDict();

  // Virtual operations, in slot order.
  virtual InGameObjectData::DestroyType DeadDestroyType() const { return InGameObjectData::DestroyType::SuitableAfterFade; }
  virtual InGameObjectData::DestroyType EvacuateDestroyType() const { return InGameObjectData::DestroyType::Fade; }
  virtual InGameObjectData::DestroyType EvacuatePseudoDestroyType() const {
    return InGameObjectData::DestroyType::SuitableAfterFade;
  }
  virtual void ActionUpdate() {}
  virtual void StatusAilment() {}
  virtual void StopSkill(const std::string& cause) { (void)cause; }
  virtual void ApplyUIOffset(UIOffsetType type, engine::Transform* transform) { (void)type, (void)transform; }
  virtual void Evacuate(bool pseudo);
  virtual bool IsWarping() const { return IsMoveWarping(); }
  virtual bool IsMoveWarp() const { return false; }
  virtual void ModeChange() {}
  virtual void AppearStart() {}
  virtual void AppearUpdate() {}
  virtual void AppearEnd() {}
  virtual void WaitStart() {}
  virtual void WaitUpdate() {}
  virtual void WaitEnd() {}
  virtual void MoveStart() {}
  virtual void MoveUpdate() {}
  virtual void MoveEnd() {}
  virtual void AttackingStart() {}
  virtual void AttackingUpdate() {}
  virtual void AttackingEnd() {}
  virtual void RevivalStart() {}
  virtual void RevivalUpdate() {}
  virtual void RevivalEnd() {}
  virtual void IndomitableStart() {}
  virtual void IndomitableUpdate() {}
  virtual void IndomitableEnd() {}
  virtual void StunStart() {}
  virtual void StunUpdate() {}
  virtual void StunEnd() {}
  virtual void PetrifactionStart() {}
  virtual void PetrifactionUpdate() {}
  virtual void PetrifactionEnd() {}
  virtual void FrozenStart() {}
  virtual void FrozenUpdate() {}
  virtual void FrozenEnd() {}
  virtual void SpecialWaitStart() {}
  virtual void SpecialWaitUpdate() {}
  virtual void SpecialWaitEnd() {}
  virtual void SpecialStart() {}
  virtual void SpecialUpdate() {}
  virtual void SpecialEnd() {}
  virtual void SetupMotion() {}
  virtual std::string GetSkeletonAnimName(CharacterState::Type anim) const;
  virtual std::string GetSkillAnimName(const std::string& animName) const { return animName; }
  // True where GetSkillAnimName gives every name as written: the attack-motion table then depends
  // only on the data's master motions and the art's animations, and one table serves the kind.
  virtual bool SharesAttackMotions() const { return false; }

  // Overrides of the battle object.
  int Hate() const override;
  bool IsLifeChangeEnable() const override;
  std::string Name() const override;
  int HitRate() const override { return m_hitRate; }
  eDamageCalcType HitType() const override;
  const AttributeData* Attribute() const override;
  bool IsCovert() const override { return Status.IsValid(StatusType::Covert); }
  bool IsMoving() const override { return m_actionState == CharacterState::Type::Move; }
  bool IsBlocking() const override;
  void PauseAnim() override;
  void ResumeAnim() override;
  void StartAttack() override;
  Barrier* CharacterBarrier() override { return &GetBarrier(); }
  bool HasScratchAilment() const override { return Status.IsValid(StatusType::Scratch); }
  void LateSetup(const std::shared_ptr<CharacterDataBase>& data) override;
  // Final, so that the before-action pass over characters calls it without their table.
  // Inline: on most ticks no special action may wait, no mode change is asked and no next state
  // is set, and the update would do nothing.
  void EarlyBeforeAction() final {
    if (m_specialActionMayWait || m_modeChangeId > 0 || m_nextActionState != CharacterState::Type::None)
      EarlyUpdateActionState();
  }
  void LateAction() override;
  void LateDead(TalentOption& option) override;
  void ActStartLost() override;
  void LateLostAction() override;
  void ActComeback() override;
  bool ActUpdateParamBuff() override;

  // State requests and the machine.
  void ChangeState(CharacterState::Type changeState, bool bForce);
  void ChangeActionState(bool instant);
  using FieldObject::ChangeAnimation;
  void ChangeAnimation(CharacterState::Type actionState, bool instant);
  InGameObjectData::LoopType GetSkeletonAnimLoopType(CharacterState::Type state) const;
  void UpdateActionState();
  void EarlyUpdateActionState();
  void SetupActionState();
  bool CheckAddionalAttack();
  void CallAttack(int extraMotionId, bool isOnceSkill, bool isActual);
  void ChangeExtraMotion(int extraMotionId);
  void ResetWaitMotion();
  void SetAppData(bool appAnimFlag, bool appInvincibleFlag);
  void Revive(int rate, int extraMotionId, BattleObject* executeObject);
  void Indomitable(int time, int effectId, int modeId);
  void SetModeChangeID(int targetID) { m_modeChangeId = targetID; }
  void CancelModeChangeID(int targetID);
  void SetStartState(CharacterState::Type state) { m_startState = state; }
  void SetModeChangeTrackTime(CharacterState::Type target, float time);
  void SetLoopLostMotion(bool loop) { m_isLoopLostMotion = loop; }

  // Special actions.
  void AllocateSpecialActionData(int specialActionId, int specialActionGroupId, const std::vector<int>& param);
  bool IsCanSpecialAction(int specialActionId) const;
  void PrepareNextSpecialAction();
  SpecialActionRunner& GetSpecialAction() { return m_specialAction; }
  // Called by the runner with every allocation, also one made through a reference kept over
  // ticks: the before-action looks at the runner again.
  void NoteSpecialActionMayWait() { m_specialActionMayWait = true; }
  bool HasSpecialActionAllocateData() const { return m_specialActionAllocateData.has_value(); }
  int SpecialActionGroupStep() const { return m_specialActionGroupStep; }
  bool HasSpecialActionGroup() const { return m_specialActionGroupData.has_value(); }

  // Attack motions.
  void SetupAttackMotion();
  std::string GetAttackAnimName(AttackMotion attackMotion) const;
  const std::map<AttackMotion, cMotionData>& AttackMotionData() const;
  const std::vector<cMotionData>& AttackMotionList() const { return m_attackMotionList; }

  // Lost callbacks, extra conditions, tokens.
  int AddLostCall(LostCallback callback);
  void RemoveLostCall(int id);
  void AddExtraConditionIndex(int index) { m_extraConditionIndices.insert(index); }
  void RemoveExtraConditionIndex(int index) { m_extraConditionIndices.erase(index); }
  std::vector<int> GetExtraConditionIndices() const;
  void AddServantToken(std::shared_ptr<TokenData> data);
  void AddSummonToken(std::shared_ptr<TokenData> data);
  const std::shared_ptr<TokenData>& GetServantTokenData() const { return m_servantTokenData; }
  const std::shared_ptr<TokenData>& GetSummonTokenData() const { return m_summonTokenData; }
  bool IsEqualServantToken(const TokenData* data) const;
  bool IsEqualSummonToken(const TokenData* data) const;
  // Both token families hear that the owner of the token left or replaced it.
  static void LostTokenOwner(const std::shared_ptr<TokenData>& data);
  void AddEnchantToken(std::shared_ptr<EnchantTokenLink> token);
  void FadeIn(int count) { m_gameGeneralDrawData->FadeIn(count); }
  void FadeOut(int count) { m_gameGeneralDrawData->FadeOut(count); }

  // Status ailments.
  void UpdateStatus();
  void BeginStatus(StatusType status);
  void EndStatus(StatusType status);
  std::shared_ptr<BuffBase> GetStatusBuff(StatusType type) const;
  void RemoveStatusBuff(StatusType type);
  using SubParamComparer = std::function<bool(const StatusBuffSubParam& entry, const StatusBuffSubParam& current)>;
  int GetStatusSubParamValue(eBuffType buffType, bool isPriorityPermanent, const SubParamComparer& coordi) const;
  void SetupStatus();
  void ApplyStatusResistanceBuff(CharacterStatusResistance::Type resistanceType, BuffParamData::BuffTarget buffTarget);
  void DrawStatusFlyText(StatusType status);
  void SetTentacleType(const std::string& type);
  void SetSkeletonColor(engine::Color color);
  engine::Color BurnColor();
  engine::Color FrozenColor();
  engine::Ref<engine::GameObject> StatusEffectObject(StatusType type) const;

  // Effects on the character.
  engine::Ref<BattleArt> GenerateParticle(int effectIndex, UIOffsetType type, bool isAttachEffectParent);
  engine::Ref<BattleArt> GenerateParticle(const std::string& effectName, UIOffsetType type, bool isAttachEffectParent);
  engine::Ref<BattleArt> GenerateParticleById(int effectId, UIOffsetType type, bool isAttachEffectParent);
  engine::Ref<BattleArt> GenerateParticle(int effectIndex, float effectScale, engine::Vector3 appearPos, UIOffsetType type,
                                          bool isAttachEffectParent);
  void AdjustEffect(const engine::Ref<engine::GameObject>& effect, float effectScale, engine::Vector3 appearPos,
                    bool isAttachEffectParent, const std::string& boneType, UIOffsetType offsetType);
  void GenerateAuraParticle(int auraEffectId, float effectScale, engine::Vector3 appearPos, bool isAttachEffectParent);
  void DeleteAuraParticle();
  void GenerateAdditiveParticle(int effectId, int& playId, engine::Ref<BattleArt>& playObj);
  void DeleteAdditiveParticle(int& playId, engine::Ref<BattleArt>& playObj);
  engine::Ref<engine::GameObject> CreateStatusEffect(const std::string& path);
  void GenerateParticle(ParticleCacheIndex index, const std::string& effectName, bool isForce);
  void DestroyParticle(ParticleCacheIndex index);
  engine::Ref<BattleArt> CachedParticle(ParticleCacheIndex index) const;
  void UpdateEffectPosition();
  void AttachToEffectParent(engine::Transform& effect, bool worldPositionStays);

  // Read-only state.
  CharacterState::Type ActionState() const { return m_actionState; }
  CharacterState::Type NextActionState() const { return m_nextActionState; }
  bool HasForceNextState() const { return m_nextActionState != CharacterState::Type::None && m_forceNextState; }
  Barrier& GetBarrier() { return m_barrier; }
  LostCause GetLostCause() const { return m_lostCause; }
  void SetLostCause(LostCause cause) { m_lostCause = cause; }
  int RegenePoint() const { return m_regenePoint; }
  int ExtraMotionId() const { return m_extraMotionId; }
  int ModeChangeId() const { return m_modeChangeId; }
  bool IsEndMotion() const { return m_isEndMotion; }
  bool IsOnceSkill() const { return m_isOnceSkill; }
  bool IsPlayAttack() const { return m_isPlayAttack; }
  bool IsCallAttack() const { return m_isCallAttack; }
  bool IsAppInvincible() const { return m_isAppInvincible; }
  float IndomitableHealDelta() const { return m_indomitableHealDelta; }
  int MoveSpeed() const { return m_moveSpeed; }
  int AttackSpeed() const { return m_attackSpeed; }
  int AttackIntervalValue() const { return m_attackInterval; }
  int AttackCountValue() const { return m_attackCount; }
  bool IsBlownOff() const { return m_isBlownOff; }
  void SetBlowOff(engine::Vector3 speed) {
    m_isBlownOff = true;
    m_blowOffSpeed = speed;
  }
  int RouteSpeedScale() const { return m_routeSpeedScale; }
  void SetRouteSpeedScale(int scale) {
    m_routeSpeedScale = scale;
    ForgetHeldParamBuff();
  }
  engine::Ref<engine::GameObject> CharaParent() const { return m_charaParent; }
  // Whoever is handed the container may attach to it.
  engine::Ref<engine::GameObject> EffectParent() const {
    m_effectsMayBeAttached = true;
    return m_effectParent;
  }
  int PlayAuraEffectId() const { return m_playAuraEffectId; }
  int PlayBindEffectId() const { return m_playBindEffectId; }
  int PlayDarknessAddEffectId() const { return m_playDarknessAddEffectId; }

  // Route movement, evacuation, blow-off and the keep-out marker (battle/units/routes).
  virtual void SetMoveRoute(std::vector<cMapPointData1> setRoute, int startRouteIndex, float startMoveCounter,
                            int startMoveWaitCounter);
  virtual std::string GetNowPointTagName() const;
  virtual void ActLateMove() {}
  void Move();
  void MoveByMySpeed();
  bool CallMove(int speed);
  void ChangeMoveSpeed(int oldSpeed, int newSpeed);
  void ActMoveWarp();
  int GetMoveSpeedScaleByRouteIndex(int index) const;
  void AbilityActionEntryPoint();
  void BlowOff(engine::Vector3 pos);
  // numColor picks the number label, imgColor the image.
  void SetKeepOutIconEnable(int number, int numColor, int imgColor);
  void SetKeepOutIconDisable();
  engine::Ref<engine::GameObject> GetKeepOutIcon();
  float GetCorrectionMoveSpeed() const { return static_cast<float>(m_moveSpeed) / 10000.f; }
  float GetCorrectionOldMoveSpeed() const { return static_cast<float>(m_oldMoveSpeed) / 10000.f; }
  static int GetWaitCount(const cMapPointData1& point);
  float GetBigGap(const cMapPointData1& nextPoint) const;
  bool IsNowRouteAvailable() const { return m_nowRouteIndex >= 0 && m_nowRouteIndex < RouteLength(); }
  bool HasMoveNext() const { return m_nowRouteIndex >= 0 && m_nowRouteIndex + 1 < RouteLength(); }
  bool IsMoveFinish() const { return m_moveRoute.empty() || !HasMoveNext(); }
  bool IsMoveWaiting() const { return IsNowRouteAvailable() && m_moveWaitCounter < m_routeNow.wait; }
  bool IsMoveWarping() const { return IsNowRouteAvailable() && m_moveWaitCounter < m_routeNow.warp; }
  bool IsMoveFly() const;
  bool IsMoveNext() const { return m_moveSpeed >= 0; }
  bool IsBlowOff() const { return m_blowOffSpeed.x != 0.f || m_blowOffSpeed.y != 0.f || m_blowOffSpeed.z != 0.f; }
  const std::vector<cMapPointData1>& MoveRoute() const { return m_moveRoute; }
  float MoveCounter() const { return m_moveCounter; }
  int MoveWaitCounter() const { return m_moveWaitCounter; }
  int NowRouteIndex() const { return m_nowRouteIndex; }
  int ReachedRouteIndex() const { return m_reachedRouteIndex; }
  int OldMoveSpeed() const { return m_oldMoveSpeed; }
  void SetMoveSpeed(int speed) {
    m_moveSpeed = speed;
    ForgetAppliedBuffFigures();
  }
  int KeepOutIconShowCount() const { return m_showKeepOutIconNum; }
  engine::Vector3 BlowOffSpeed() const { return m_blowOffSpeed; }
  engine::Ref<engine::GameObject> BlowOffCenter() const { return m_blowOffCenter; }

  CharaStatus Status;
  bool IsWarpWait = false;

 protected:
  // False while nothing was ever attached to the effect container: every tick's placing of it is
  // skipped without reading it. In the padding after the flag above, on the state's line: a field
  // of its own there moved every later one.
  mutable bool m_effectsMayBeAttached = false;
  // Set with every allocation data stored and every allocation in the runner; cleared once
  // neither is held: while it is clear, the before-action reads not their line. In the padding, as
  // the flag above.
  bool m_specialActionMayWait = false;
  void OnDestroy() override;

  // What the step, the walk and the buff pass read of every character on every tick, on few lines
  // right after the status: the state, the upkeep's counters, the walk's values and links.
  CharacterState::Type m_actionState = CharacterState::Type::None;
  CharacterState::Type m_nextActionState = CharacterState::Type::None;
  // The state m_sameAnimName was asked for; it answers for the name where the names of the
  // looping states depend on the state alone (m_stateAnimNamesFixed, set by such a subclass).
  CharacterState::Type m_sameAnimState = CharacterState::Type::None;
  bool m_stateAnimNamesFixed = false;
  bool m_forceNextState = false;
  bool m_isBlownOff = false;
  bool m_existsMoveSpeedScale = false;
  int m_modeChangeId = 0;
  int m_regenePoint = 0;
  int m_moveSpeed = 0;
  int m_oldMoveSpeed = 0;
  float m_moveCounter = 0.f;
  int m_moveWaitCounter = 0;
  int m_nowRouteIndex = 0;
  int m_reachedRouteIndex = 0;
  int m_routeSpeedScale = 100;
  // The current and next route points' values, refreshed on every change of the index or the route:
  // the walk of every tick reads them here instead of in the route's own block.
  struct RoutePointValues {
    engine::Vector2 pos;
    int wait = 0;
    int warp = 0;
    int waitCount = 0;  // GetWaitCount of the point
  };
  RoutePointValues m_routeNow;
  // The segment from the current point to the next, kept with them (none past the last point):
  // every tick's walk reads it instead of working it out.
  RouteSegment m_routeGap;
  // Keeps the fields that follow on their lines.
  std::array<std::byte, 8> m_routeGapPad{};
  engine::Vector3 m_blowOffSpeed;
  engine::Ref<engine::GameObject> m_charaParent;
  engine::Ref<engine::GameObject> m_effectParent;
  // The last animation found playing, and the art's stamp then (see ChangeAnimation).
  std::uint64_t m_sameAnimStamp = 0;
  std::vector<cMapPointData1> m_moveRoute;
  SkeletonBoneSearcher::BoneCache m_legBone;
  LostCause m_lostCause = LostCause::None;
  bool m_isAppInvincible = false;
  std::shared_ptr<TokenData> m_servantTokenData;
  std::shared_ptr<TokenData> m_summonTokenData;
  std::set<int> m_extraConditionIndices;
  std::vector<std::pair<int, LostCallback>> m_lostCallDelegateList;
  engine::Ref<engine::GameObject> m_blowOffCenter;
  std::map<StatusType, engine::Ref<engine::GameObject>> m_statusEffects;
  engine::Ref<engine::GameObject> m_keepOutIcon;
  int m_playAuraEffectId = -1;
  engine::Ref<BattleArt> m_playAuraEffectObject;
  int m_playBindEffectId = -1;
  engine::Ref<BattleArt> m_playBindEffectObject;
  int m_playDarknessAddEffectId = -1;
  engine::Ref<BattleArt> m_playDarknessAddEffectObject;
  int m_showKeepOutIconNum = 0;
  std::optional<engine::Color> m_burnColor;
  std::optional<engine::Color> m_frozenColor;
  Barrier m_barrier;
  void ActMoveNext(float s);
  void ActMovePrev(float s);
  // The current point plus g scaled by the progress; no offset for a zero gap.
  void UpdateCurrentPos(engine::Vector2 g, float bigGap, float s);
  void ApplyBlowOffOffset();

  std::shared_ptr<const AttackMotionTable> m_attackMotions;
  // The object's own copy of the table's list: setting up the attack data writes its frames.
  std::vector<cMotionData> m_attackMotionList;
  CharacterState::Type m_startState = CharacterState::Type::None;
  CharacterState::Type m_modeChangeBeforeAnimation = CharacterState::Type::None;
  CharacterState::Type m_modeChangeTargetAnimation = CharacterState::Type::None;
  std::string m_sameAnimName;
  float m_modeChangeTrackTime = 0.f;
  int m_extraMotionId = InvalidExtraMotionId;
  bool m_isLoopLostMotion = false;
  std::optional<SpecialActionRunner::AllocateData> m_specialActionAllocateData;
  SpecialActionRunner m_specialAction;
  std::optional<cSpecialActionGroupData> m_specialActionGroupData;
  int m_specialActionGroupStep = 0;
  bool m_isOnceSkill = false;
  bool m_isPlayAttack = false;
  bool m_isEndMotion = false;
  std::map<ParticleCacheIndex, engine::Ref<BattleArt>> mParticleCacheDic;
  float m_indomitableHealDelta = 0.f;
  float m_indomitableHealPoint = 0.f;
  int m_indomitableEffectId = 0;
  int m_indomitableEndModeId = 0;
  bool m_isCallAttack = false;
  CharacterBuffFigures m_buffFigures;
  void DeriveBuffFigures(bool useStatus);
  // For every writer of a field the buff update copies its figures into: the next update copies
  // them again.
  void ForgetAppliedBuffFigures() {
    m_buffFigures.Applied = false;
    ForgetHeldParamBuff();
  }

 public:
  // The character's part of BattleObject::PrefetchBuffPass, stages 1 and 2.
  void PrefetchBuffFigures(int stage) const;
  // Asks for what Action reads first, a few steps ahead of the object's turn in the pass: stage 0
  // the object's own lines (read nothing), stage 1 the slots of its handles and what its pointers
  // point at, stage 2 what the handles resolve to. Changes nothing.
  void PrefetchAction(int stage) const;
  // BattleObject's, with the lines far into the character that its early step reads at once (the
  // action state and what the state's row decides on): the managers' pass over the objects of a
  // type calls this one.
  void PrefetchBeforeAction() const;

 private:
  int RouteLength() const { return static_cast<int>(m_moveRoute.size()); }
  const cMapPointData1& CurrentPoint() const { return m_moveRoute[static_cast<size_t>(m_nowRouteIndex)]; }
  void RouteIndexChanged();
  RoutePointValues RoutePointValuesAt(int index) const;
  void LeaveState(CharacterState::Type next);
  void EnterState();
  void RegisterEndDetection(CharacterState::Type state);
  // The part of ChangeAnimation past its first answer, which asks the animation's name; stamp is
  // the art's animation stamp (0 for a state that restarts its animation).
  void ChangeAnimationByName(CharacterState::Type actionState, bool instant, std::uint64_t stamp);
  // Where the state alone names the animation, the same state is the same name: not asked again.
  bool NameByState(CharacterState::Type state) const {
    return m_stateAnimNamesFixed && state != CharacterState::Type::Special && state != CharacterState::Type::SpecialWait;
  }
  void ShowStatusEffect(StatusType type, bool show);
  engine::Ref<engine::GameObject> EnsureStatusEffect(StatusType type);
  int m_nextLostCallId = 0;
};
