#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "account/units/eBattleObjectType.h"
#include "battle/core/ranges/cRangeStypeExpand.h"
#include "battle/talents/definitions/TalentDefine.h"
#include "battle/units/buffs/BuffBase.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

class BattleObject;
class CharacterDataBase;
class InvokingCondition;
class RangeData;

// One buff laid on every battle object a range covers: the objects in the centre object's range
// (or special range), every object meeting the activation condition, or the centre alone. The
// buff object is shared by all of them; the manager applies it after each object's own buffs.
class BuffArea {
 public:
  // Without the optional settings: an area over the whole map with no condition.
  explicit BuffArea(std::shared_ptr<BuffBase> buff, std::shared_ptr<InvokingCondition> activateCondition = nullptr,
                    TalentDefine::Range rangeType = TalentDefine::Range::All, bool isSpecialRange = false,
                    std::shared_ptr<const CharacterDataBase> targetCharacterData = nullptr,
                    BattleObject* centerObject = nullptr);

  int Priority() const { return m_buff->Priority(); }
  void Action(BattleObject* target, BuffParamData& param) { m_buff->Action(target, param); }
  void UpdateTime() { m_buff->UpdateTime(); }
  bool IsArrivalTerminal() const;
  // End time -2 and the centre it was laid around has been lost.
  bool CheckLimitedPermanentTerminal() const;
  bool IsNeedCenterObjectUpdate() const;
  void UpdateCenterObject(BattleObject* target);

  // One object's turn in the area pass: what the checks of every area read of it, read once (no
  // area's action changes it). Its type is asked on the first condition that needs it.
  class Candidate {
   public:
    explicit Candidate(BattleObject& object);
    BattleObject& Object() const { return m_object; }
    bool IsActingInvincible() const { return m_isActingInvincible; }
    bool IsIndomitable() const { return m_isIndomitable; }
    eBattleObjectType Type() const;

   private:
    BattleObject& m_object;
    bool m_isActingInvincible;
    bool m_isIndomitable;
    mutable bool m_typeRead = false;
    mutable eBattleObjectType m_type = eBattleObjectType::None;
  };

  // An area's checks as one pass asks them: what they read of the area, taken once. Within a
  // pass no area comes, goes or is re-bound, and no object is destroyed (destruction waits for the
  // frame's end), so the centre stays; its range's shape and size are read on each check, as a
  // centre's own update may change them.
  class PassCheck {
   public:
    explicit PassCheck(const BuffArea& area);
    // area.CheckTarget(target).
    bool Covers(const Candidate& target) const { return PassesKind(target) && CoversObject(target); }
    // The checks every object of one type, invincibility and indomitability answers alike, at
    // the conditions' revision; CoversObject asks the rest of an object that passes them.
    bool PassesKind(const Candidate& target) const;
    bool CoversObject(const Candidate& target) const;
    // Whether CoversObject answers yes to every object that passes the kind checks, at the
    // conditions' revision: no centre, no centre-alone test and no per-object condition.
    bool CoversEveryKindPassing() const {
      return m_center == nullptr && !m_centreAlone && (m_condition == nullptr || IsTypeCondition());
    }
    // Whether PassesKind answers every object as other's does, at one conditions' revision.
    bool PassesKindAs(const PassCheck& other) const {
      return m_noneAdmitted == other.m_noneAdmitted && m_actingInvincibleEnable == other.m_actingInvincibleEnable &&
             m_condition == other.m_condition;
    }
    // The range type's test of a battle object, and the range's.
    bool Admits(const BattleObject* object) const { return !m_noneAdmitted && (!m_centreAlone || object == m_center); }
    bool Reaches(const BattleObject& target) const;

    // A circle test's parts: the range's centre, size and shape, and its size rate.
    struct Circle {
      engine::Vector2 center;
      int rangeUnits = 0;
      eRangeShape shape = eRangeShape::None;
      float rate = 1.f;
      // Bit for bit: the same parts give the same answers.
      bool operator==(const Circle& other) const {
        return std::bit_cast<uint64_t>(center) == std::bit_cast<uint64_t>(other.center) && rangeUnits == other.rangeUnits &&
               shape == other.shape && std::bit_cast<uint32_t>(rate) == std::bit_cast<uint32_t>(other.rate);
      }
    };
    // Whether CoversObject answers an object that passes the kind checks by the circle test of
    // the centre's range alone, as the range stands now (no centre-alone test, special range or
    // per-object condition), and then that circle.
    bool CircleNow(Circle& circle) const;
    const BattleObject* Center() const { return m_center; }
    // CoversObject's answer by that circle for an object at position with that receive range,
    // and in margin how far it may move, its receive range the same, before the answer could
    // change, float rounding allowed for (0 when it stands too near the edge).
    static bool CircleCovers(const Circle& circle, engine::Vector3 position, int receiveRange, double& margin);

   private:
    // The range Reaches tests by its circle, or null when its test is another shape's.
    const RangeData* CircleRange() const;
    // The activation condition on a battle object. A condition whose rows only ask the object's
    // type answers the same for every object of one type (past the indomitable gate): its answers
    // are held by type while no condition's rows or flag change. Its check reads and changes
    // nothing else, so it is asked with the kind's checks; any other is asked per object.
    bool IsTypeCondition() const;
    bool TypeConditionHolds(const Candidate& target) const;
    // Works out again what the condition's rows and flag say, at the conditions' revision.
    void HoldCondition() const;

    struct TypeAnswer {
      eBattleObjectType type = eBattleObjectType::None;
      bool holds = false;
    };
    struct HeldCondition {
      uint64_t revision = 0;
      bool typeOnly = false;
      // Whether an indomitable object fails before any row.
      bool indomitableGate = false;
      uint8_t answerCount = 0;
      std::array<TypeAnswer, 4> answers{};
    };

    // Whether every object fails the range type, or only the centre passes it.
    bool m_noneAdmitted = false;
    bool m_centreAlone = false;
    bool m_actingInvincibleEnable = false;
    bool m_specialRange = false;
    InvokingCondition* m_condition;
    const BattleObject* m_center;
    // The centre's own range when the check tests it, with the shape and size it had when taken:
    // while they hold, whether its test is the circle one is known.
    const RangeData* m_range = nullptr;
    eRangeShape m_shape = eRangeShape::None;
    int m_rangeUnits = 0;
    bool m_circle = false;
    mutable HeldCondition m_held;
  };

  bool CheckTarget(BattleObject* target) const;
  bool CheckTarget(const Candidate& target) const;
  bool CheckIsRangeTypeTarget(const BattleObject* object, const CharacterDataBase* data, bool isBattleObject) const;
  bool CheckInRange(const BattleObject* target) const;
  // The deploy preview: a unit of that data standing at point.
  bool CheckTarget(const CharacterDataBase* data, engine::Vector3 point) const;
  bool CheckInRange(engine::Vector3 point, int range) const;

  const std::shared_ptr<BuffBase>& Buff() const { return m_buff; }
  const std::shared_ptr<InvokingCondition>& ActivateCondition() const { return m_activateCondition; }
  TalentDefine::Range RangeType() const { return m_rangeType; }
  bool IsSpecialRange() const { return m_isSpecialRange; }
  const std::shared_ptr<const CharacterDataBase>& TargetCharacterData() const { return m_targetCharacterData; }
  // None when there is none or it has been destroyed.
  BattleObject* CenterObject() const;

 private:
  std::shared_ptr<BuffBase> m_buff;
  std::shared_ptr<InvokingCondition> m_activateCondition;
  TalentDefine::Range m_rangeType;
  bool m_isSpecialRange;
  std::shared_ptr<const CharacterDataBase> m_targetCharacterData;
  engine::Ref<BattleObject> m_centerObject;
  // A centre was bound once: a destroyed centre of a -2 area was lost before it went.
  bool m_hadCenterObject;
};
