#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/units/draw/InGameObjectData.h"

// The action states of characters with their animation names, extra names, loop types and the
// flags that say when special actions and mode changes may start.
class CharacterState {
 public:
  enum class Type : int {
    None = 0,
    Appear = 1,
    Wait = 2,
    Move = 3,
    Attacking = 4,
    Revival = 5,
    Lost = 6,
    Stun = 7,
    Petrifaction = 8,
    BlowOff = 9,
    SpecialWait = 10,
    Special = 11,
    Indomitable = 12,
    Frozen = 13,
    Darkness = 14,
    Victory = 15,
    Max = 16,
  };
  enum class ExtraWaitType : int {
    Normal_Block = 0,
    Skill_Wait = 1,
    Skill_Block = 2,
    Class_Wait = 3,
    Class_Block = 4,
    Skill_Class_Wait = 5,
    Skill_Class_Block = 6,
    OverCharge_Wait = 7,
    OverCharge_Block = 8,
    Class_OverCharge_Wait = 9,
    Class_OverCharge_Block = 10,
  };

  class Data {
   public:
    Data(InGameObjectData::LoopType loopType, std::string animName, std::vector<std::string> animNameExtra,
         bool modeChangeNowPossible, bool modeChangeNextPossible, bool specialActionNowPossible,
         bool specialActionNextPossible, bool specialActionAllocatePossible, bool moveChangeMotionPossible);

    InGameObjectData::LoopType loopType() const { return mLoopType; }
    const std::string& animName() const { return mAnimName; }
    const std::vector<std::string>& animNameExtra() const { return mAnimNameExtra; }
    bool modeChangeNowPossible() const { return mModeChangeNowPossible; }
    bool modeChangeNextPossible() const { return mModeChangeNextPossible; }
    bool specialActionNowPossible() const { return mSpecialActionNowPossible; }
    bool specialActionNextPossible() const { return mSpecialActionNextPossible; }
    bool specialActionAllocatePossible() const { return mSpecialActionAllocatePossible; }
    bool moveChangeMotionPossible() const { return mMoveChangeMotionPossible; }

   private:
    InGameObjectData::LoopType mLoopType;
    std::string mAnimName;
    std::vector<std::string> mAnimNameExtra;
    bool mModeChangeNowPossible;
    bool mModeChangeNextPossible;
    bool mSpecialActionNowPossible;
    bool mSpecialActionNextPossible;
    bool mSpecialActionAllocatePossible;
    bool mMoveChangeMotionPossible;
  };

  static const std::array<const char*, 11> WAIT_ANIM_NAME_EXTRA;
  static const std::array<const char*, 6> WALK_ANIM_NAME_EXTRA;
  static const std::array<const char*, 11> ATTACK_ANIM_NAME_EXTRA;

  // The row of a state; a state without a row gets a new empty row on each call.
  // The table's own row: read in every state check of every character each tick.
  static const Data& GetData(Type type);
  static bool HasRow(Type type);
};
