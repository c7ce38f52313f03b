/*
 * Holds the state of one unit on the player's side and answers questions about it, while its
 * changes over time come through overrides of the base's update hooks. The skill, the special
 * skill and the class action are shared pointers that may be empty, and the inline queries that
 * look inside one test it first. Two flags, standby and moving, describe a relocation and are kept
 * apart from the base's own walking state. The enums name the motion, warp stage or range style in
 * use, and the motion enums also key the tables of animation names.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/talents/skills/Skill.h"
#include "battle/units/characters/Character.h"
#include "battle/units/players/CreateElementPlayerData.h"
#include "battle/units/standins/DeployedUnitStandIn.h"
#include "masterdata/unit/cUnitCard.h"

// A forward declaration is enough because this header only stores and passes shared pointers to
// the point. Code that calls into the point needs its full header.
class SummonPoint;

// A unit of the player's side on the map: a deployed card, a token deployed like a unit or an
// allied unit placed by the map. It blocks enemies that reach it, carries a skill, a special
// skill and a class action with their gauges and notices, can be relocated to another deploy
// point or retreated for part of its cost, and rises into the air while it flies.
class Player : public Character, public DeployedUnitStandIn {
 public:
  using MoveActionType = ePlayerMoveActionType;
  using SkillRef = std::shared_ptr<Skill>;
  enum class SkillStatus : int { NoHaveSkill = 0, ActiveSkill = 1, ActiveSpecialSkill = 2 };
  // The numbers are built from steps. Below 8, Block adds 1, Skill adds 2 and Class adds 4, so
  // ClassSkillBlock is 4 + 2 + 1 = 7. From OverCharge at 8 on, Block still adds 1 but Class adds
  // only 2, so ClassOverChargeBlock is 8 + 2 + 1 = 11. The Class step therefore differs between
  // the two ranges.
  enum class WaitMotion : int {
    Normal = 0,
    Block = 1,
    Skill = 2,
    SkillBlock = 3,
    ClassNormal = 4,
    ClassBlock = 5,
    ClassSkill = 6,
    ClassSkillBlock = 7,
    OverCharge = 8,
    OverChargeBlock = 9,
    ClassOverCharge = 10,
    ClassOverChargeBlock = 11,
  };
  // There are no Block variants here, so the numbers do not match those of WaitMotion: OverCharge
  // is 4 here and 8 there. Convert by name, not by casting.
  enum class MoveMotion : int {
    Normal = 0,
    Skill = 1,
    ClassAction = 2,
    ClassActionSkill = 3,
    OverCharge = 4,
    ClassActionOverCharge = 5,
  };
  enum class WarpState : int { Init = 0, Start = 1, End = 2 };
  enum class eRangeStyle : int {
    None = 0,
    Normal = 1,
    OutRange = 2,
    SkillRange = 3,
    SpecialRange = 4,
    SpecialActionRange = 5,
    EnemyNormal = 6,
    EnemySpecial = 7,
  };

  static constexpr int EvacuateCostRate = 50;
  static constexpr float FlightLimit = 0.5f;
  static constexpr float FlightSpeed = 0.05f;
  static constexpr int SkillReadySe = 106001;
  static constexpr int LostSe = 102005;
  static constexpr const char* SkillAuraPath = "Battle/Btl_SkillAura/Btl_SkillAura";
  static constexpr const char* ClassActionAuraPath = "Battle/Btl_ClassActionAura/Btl_ClassActionAura";
  static constexpr const char* SkillNoticePath = "Battle/Btl_SkillNotice/Btl_SkillNotice_Skill";
  static constexpr const char* SpecialSkillNoticePath = "Battle/Btl_SkillNotice/Btl_SkillNotice_Special";
  static constexpr const char* ClassActionNoticePath = "Battle/Btl_SkillNotice/Btl_SkillNotice_ClassAction";
  static constexpr const char* RangeMarkerPath = "Battle/Btl_RangeMarker/Btl_RangeMarker";

  static const char* ClassName() { return "Player"; }
  static engine::Ref<Player> Create(const std::shared_ptr<CreateElementPlayerData>& data);

  // Overrides, in slot order.
  eBattleObjectType ObjectType() const override { return eBattleObjectType::Player; }
  // A player unit ignores this count. The cast to void only keeps the unused parameter from
  // raising a warning.
  void AddCountFieldObject(int count) override { (void)count; }
  void ClearColliderAction() override;
  void LateActSetPosition() override;
  bool EnableVoice() const override;
  eBarType HpBarType() const override { return eBarType::Player; }
  eBarType SkillBarType() const override { return eBarType::Skill; }
  // Without block range data the answer is 0, so callers need not test the pointer. A result of 0
  // therefore does not tell a missing range from one whose Range() is 0.
  int BlockRange() const override { return mBlockRangeData != nullptr ? mBlockRangeData->Range() : 0; }
  engine::Vector2 GrantObjectOffset() const override { return {}; }
  // Joins the base's walking state with this unit's relocation flag. IsClassActionBan builds on
  // it, so a relocating unit has its class action banned even when the base reports no movement.
  bool IsMoving() const override { return Character::IsMoving() || mIsMoving; }
  bool InBlockRange(engine::Vector3 target, int receiveRange) const override;
  // How far (world units) from the block range's centre InBlockRange can hold for receive ranges of
  // at most maxReceive: infinite when the block range is no circle, negative when it holds nowhere.
  float BlockReachBound(int64_t maxReceive) const;
  // Final, so that the before-action pass over the units calls it without their table.
  bool ActLoadExeTalent(TalentExecutor& executor, TalentDefine::TriggerTiming timing, BattleObject* owner,
                        BattleObject* guest, TalentOption* option) final;
  void LateSetup(const std::shared_ptr<CharacterDataBase>& data) override;
  void ActStartLost() override;
  bool ActUpdateParamBuff() override;
  void ActionUpdate() override;
  void StatusAilment() override;
  void StopSkill(const std::string& cause) override;
  void ApplyUIOffset(UIOffsetType type, engine::Transform* transform) override;
  bool IsWarping() const override;
  // Makes the same test as CanMoveWarp, so a change to the rule belongs in both.
  bool IsMoveWarp() const override { return MoveAction() == MoveActionType::Warp; }
  void SetMoveRoute(std::vector<cMapPointData1> setRoute, int startRouteIndex, float startMoveCounter,
                    int startMoveWaitCounter) override;
  void ActLateMove() override;
  void WaitUpdate() override;
  void MoveStart() override;
  void MoveUpdate() override;
  void MoveEnd() override;
  void AttackingUpdate() override;
  void SetupMotion() override;
  std::string GetSkeletonAnimName(CharacterState::Type anim) const override;
  std::string GetSkillAnimName(const std::string& animName) const override;

  // What the enemies' attack filter reads of the deploy point.
  bool HasSummonPoint() const override { return mSummonPoint != nullptr; }
  int SummonTypeNumber() const override;
  eSummonPointType SummonPointType() const override;

  // The death record: the unit's data without a point.
  std::shared_ptr<CreateElementPlayerData> GetElementBaseData() const;
  std::shared_ptr<PlayerData> GetPlayerData() const;

  // Skills.
  bool ExecuteSkill(bool checkAutoSkill);
  bool ExecuteSpecialSkill(bool checkAutoSkill);
  bool ExecuteClassAction();
  void SetSkill(int index);
  void SetSpecialSkill(int index);
  void SetClassAction(int index);
  // Binds these skill objects to the unit in place of its data's.
  void SetSkills(SkillRef skill, SkillRef specialSkill, SkillRef classAction);
  void UpdateSkillParam();
  void UpdateSpecialSkillParam();
  SkillStatus GetSkillStatus() const;
  // Gives 1 as soon as a class action is set, whether or not it is running. IsClassActionActivated
  // tells whether it is.
  int GetClassActionStatus() const { return mClassAction != nullptr ? 1 : 0; }
  // Returns only the share given by the rate, not the point plus that share: a rate of 20 and a
  // point of 50 give 20 * 50 / 100 = 10. The rate is cast to float before the arithmetic, so
  // fractions survive. With the starting rate of 0 the result is 0.
  float CalcClassActionPointUpValue(float point) const {
    return static_cast<float>(mClassActionPointUpRate) * point / 100.f;
  }
  bool IsActiveSkillNoticeIcon() const;
  bool IsActiveClassActionNoticeIcon() const;
  void SetActiveSpecialActionTargetNoticeIcon(bool set);
  bool IsActiveSpecialActionTargetNoticeIcon() const { return IsShown(mSpecialActionTargetNoticeIcon); }
  using RangeCallback = std::function<void(Player&)>;
  void GetAfterActivationStandbySkillRange(const RangeCallback& callback);
  void GetAfterActivationStandbyClassActionRange(const RangeCallback& callback);
  void GetAfterActivationSelectSkillRange(const RangeCallback& callback, const SkillRef& skill);

  // Retreat and relocation.
  int GetEvacuateCost();
  bool IsMovePossible() const;
  void UpdateMovingBlock();
  bool IsKeepOutNextSummonPoint() const;
  void EvacuateFromKeepOut();

  // Motions.
  WaitMotion GetWaitMotionType() const;
  MoveMotion GetMoveMotionType() const;
  AttackMotion GetAttackMotionType() const;
  std::string GetWaitAnimName(WaitMotion motion) const;
  std::string GetMoveAnimName(MoveMotion motion) const;
  void MoveFly();
  float GetNextRouteMoveProgress() const;
  void WarpStart();
  // Puts both warp fields back to their starting values, so the next warp counts its time from 0.
  // The state goes to Init and not to End, which leaves the unit reading like one that has not
  // warped yet.
  void WarpEnd() {
    m_warpState = WarpState::Init;
    m_warpTrackTime = 0.f;
  }

  // Read-only state.
  int Cost() const;
  int MoveCost() const { return mMoveCost; }
  MoveActionType MoveAction() const;
  // The reference follows the member: once the skill is replaced, it names the new one. Copy the
  // pointer to keep hold of the present skill across a call that may swap it.
  const SkillRef& GetSkill() const { return mSkill; }
  const SkillRef& GetOldSkill() const { return mOldSkill; }
  const SkillRef& GetSpecialSkill() const { return mSpecialSkill; }
  const SkillRef& GetClassAction() const { return mClassAction; }
  bool IsSkillActivated() const;
  bool IsClassActionActivated() const { return mClassAction != nullptr && mClassAction->IsActivated(); }
  bool IsOverChargeActivated() const { return mSkill != nullptr && mSkill->IsOverChargeActivated(); }
  const std::shared_ptr<SummonPoint>& GetSummonPoint() const { return mSummonPoint; }
  // Changes only this unit's link. The point is not told here; when a unit is created,
  // PlayerManager tells it through SummonPlayer.
  void SetSummonPoint(std::shared_ptr<SummonPoint> point) { mSummonPoint = std::move(point); }
  // Reads the relocation flags directly, so ordinary walking, which IsMoving would count, does not
  // make this true. The same holds for IsRelocating.
  bool IsMovingOrMoveStandby() const { return mIsMoving || mMoveStandby; }
  bool IsMoveStandby() const { return mMoveStandby; }
  bool IsRelocating() const { return mIsMoving; }
  bool IsMoveBan() const { return mIsMoveBan; }
  // The ban is a plain flag and not a count: one call with false lifts it, however many callers
  // had set it. The evacuate and fly bans work the same way.
  void SetMoveBan(bool set) { mIsMoveBan = set; }
  bool IsEvacuateBan() const { return mIsEvacuateBan; }
  void SetEvacuateBan(bool set) { mIsEvacuateBan = set; }
  bool IsMoveFlyBan() const { return mIsMoveFlyBan; }
  // PlayerManager copies its own IsMoveFlyBan in through this when a unit is created.
  void SetMoveFlyBan(bool set) { mIsMoveFlyBan = set; }
  int DrawRange() const;
  bool IsSkillBan() const;
  bool IsClassActionEnable() const { return mClassAction != nullptr; }
  // Says nothing about whether a class action exists. Ask IsClassActionEnable as well, since a
  // standing unit without one is not banned either.
  bool IsClassActionBan() const { return IsMoving(); }
  bool IsEnchantBan() const;
  bool IsFlight() const;
  int TargetNum() const;
  int MaxBlockNum() const;
  // Needs both the ability to fly and no ban, unlike CanMoveWarp, which looks at the move action
  // alone.
  bool CanMoveFly() const { return IsMoveFly() && !mIsMoveFlyBan; }
  bool CanMoveWarp() const { return MoveAction() == MoveActionType::Warp; }
  bool CanAutoSkill() const;
  float SkillFloating() const { return mSkillFloating; }
  float MoveFloating() const { return mMoveFloating; }
  WarpState GetWarpState() const { return m_warpState; }
  float WarpTrackTime() const { return m_warpTrackTime; }
  int ClassActionPointUpRate() const { return mClassActionPointUpRate; }
  const std::shared_ptr<RangeData>& BlockRangeData() const { return mBlockRangeData; }
  // The block rule: whether this unit may newly block the enemy.
  bool CanBlock(const BattleObject& enemy) const;

  eRangeStyle RangeStyle = eRangeStyle::None;
  int DeadCoreDamage = 0;
  // When set, PlayerManager gives back no sortie count as the unit leaves, unless the unit is a
  // token.
  bool IsNPC = false;
  bool IsMovableSkill = false;

 protected:
  void OnDestroy() override;
  // Leaves the warp time as it is; WarpEnd is the call that resets both.
  void ChangeWarpState(WarpState state) { m_warpState = state; }

 private:
  // One skill as gauge index; true when it is available now.
  bool UpdateOneSkill(const SkillRef& skill, int index);
  // The skill the gauge shows, none without one; held by this unit.
  Skill* UpdateSkill();
  void UpdateClassAction();
  // skillA is taken by value, so that skill stays alive for the whole call even if the member it
  // came from is reassigned meanwhile. skillB is a reference and has no such hold.
  bool ActivateSkill(bool checkAutoSkill, SkillRef skillA, const SkillRef& skillB);
  bool ActivateClassAction();
  void RestoreImpermanentSkill();
  void UpdateFloating();
  void SetupNotices();
  void ShowNotice(const engine::Ref<engine::GameObject>& notice, bool show);
  static bool IsShown(const engine::Ref<engine::GameObject>& notice);
  bool SetWaitAnimName(WaitMotion motion, const std::string& name, bool isSkill);
  bool SetWaitAnimName(WaitMotion motion, const std::vector<std::string>& names, const std::string& defaultName,
                       bool isSkill);
  bool SetMoveAnimName(MoveMotion motion, const std::string& name, bool isSkill);
  bool HasAnimation(const std::string& name) const;
  bool IsBlockingAnyone() const;

  int mMoveCost = 0;
  // May be null; BlockRange covers that case, while users of BlockRangeData must test for
  // themselves.
  std::shared_ptr<RangeData> mBlockRangeData;
  float mSkillFloating = 0.f;
  float mMoveFloating = 0.f;
  bool mMoveStandby = false;
  // Set for a relocation only. Walking along a route is tracked by the base.
  bool mIsMoving = false;
  bool mIsMoveBan = false;
  bool mIsEvacuateBan = false;
  bool mIsMoveFlyBan = false;
  // The notice offset roots stand apart while both notices show; their placement follows this alone.
  bool mNoticesSplit = false;
  std::shared_ptr<SummonPoint> mSummonPoint;
  engine::Ref<engine::GameObject> mSkillAura;
  engine::Ref<engine::GameObject> mClassActionAura;
  engine::Ref<engine::GameObject> mSkillNoticeIcon;
  engine::Ref<engine::GameObject> mSpecialSkillNoticeIcon;
  engine::Ref<engine::GameObject> mClassActionNoticeIcon;
  engine::Ref<engine::GameObject> mSpecialActionTargetNoticeIcon;
  engine::Ref<engine::GameObject> mSkillNoticeOffsetRoot;
  engine::Ref<engine::GameObject> mClassActionNoticeOffsetRoot;
  SkillRef mSkill;
  SkillRef mOldSkill;
  SkillRef mSpecialSkill;
  SkillRef mClassAction;
  int mClassActionPointUpRate = 0;
  std::map<WaitMotion, std::string> m_waitMotionData;
  std::map<MoveMotion, std::string> m_moveMotionData;
  WarpState m_warpState = WarpState::Init;
  float m_warpTrackTime = 0.f;
};
