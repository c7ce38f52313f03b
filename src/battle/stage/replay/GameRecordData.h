#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/core/record/eUserRecordType.h"

// One recorded command of a battle, with what it does when a replay reaches its tick. The tick
// is the battle time; m_tickCall tells apart the tick calls that share one battle time (frozen
// ticks), so that a command made during a freeze is replayed in the same frozen tick.
class GameRecordData {
 public:
  explicit GameRecordData(eUserRecordType type) : m_type(type) {}
  virtual ~GameRecordData() = default;

  // Whether the record is a player command written to the log.
  virtual bool IsActionRecord() const = 0;
  // Parameters written to the log.
  virtual int UseActionParamCount() const = 0;
  // Parameters the record needs when it is made.
  virtual int UseParamCount() const = 0;
  // Carries the record out during playback; true asks the tick to end at once.
  virtual bool ActAction() = 0;
  virtual const char* ClassName() const = 0;

  eUserRecordType m_type;
  int m_frameTime = 0;
  int m_tickCall = 0;
  std::vector<std::string> m_param;

 protected:
  const std::string& Param(std::size_t index) const;
  int IntParam(std::size_t index) const;
  bool FlagParam(std::size_t index) const { return Param(index) == "1"; }
};

// The command kinds: written to the log and replayed.
class GameRecordDataAction : public GameRecordData {
 public:
  using GameRecordData::GameRecordData;
  bool IsActionRecord() const override { return true; }
  int UseActionParamCount() const override;
  int UseParamCount() const override;
};

// The kinds that are read but never written; they do nothing when their tick comes.
class GameRecordDataSystem : public GameRecordData {
 public:
  using GameRecordData::GameRecordData;
  bool IsActionRecord() const override { return false; }
  int UseActionParamCount() const override { return 0; }
  int UseParamCount() const override { return 0; }
  bool ActAction() override { return false; }
};

#define GAME_RECORD_CLASS(Name, Base, Kind, Act)             \
  class Name : public Base {                                 \
   public:                                                   \
    Name() : Base(eUserRecordType::Kind) {}                  \
    const char* ClassName() const override { return #Name; } \
    Act                                                      \
  };

#define GAME_RECORD_ACTS bool ActAction() override;

GAME_RECORD_CLASS(UserActionRecordSummonData, GameRecordDataAction, Summon, GAME_RECORD_ACTS)
GAME_RECORD_CLASS(UserActionRecordMoveStartData, GameRecordDataAction, MoveStart, GAME_RECORD_ACTS)
GAME_RECORD_CLASS(UserActionRecordEvacuateData, GameRecordDataAction, Evacuate, GAME_RECORD_ACTS)
GAME_RECORD_CLASS(UserActionRecordSkillStart, GameRecordDataAction, SkillStart, GAME_RECORD_ACTS)
GAME_RECORD_CLASS(UserActionRecordSpecialSkillStart, GameRecordDataAction, SpecialSkillStart, GAME_RECORD_ACTS)
GAME_RECORD_CLASS(UserActionRecordRecoverBomData, GameRecordDataAction, RecoverBom, GAME_RECORD_ACTS)
GAME_RECORD_CLASS(UserActionRecordTouchAwakeTalent, GameRecordDataAction, TouchAwakeTalent, GAME_RECORD_ACTS)
GAME_RECORD_CLASS(UserActionRecordClassActionStart, GameRecordDataAction, ClassActionStart, GAME_RECORD_ACTS)

GAME_RECORD_CLASS(GameSystemRecordMoveFinishData, GameRecordDataSystem, MoveFinish, )
GAME_RECORD_CLASS(GameSystemRecordSkillFinish, GameRecordDataSystem, SkillFinish, )
GAME_RECORD_CLASS(GameSystemRecordSpecialSkillFinish, GameRecordDataSystem, SpecialSkillFinish, )
GAME_RECORD_CLASS(GameSystemRecordClickScreen, GameRecordDataSystem, ClickScreen, )
GAME_RECORD_CLASS(GameSystemRecordDragScreen, GameRecordDataSystem, DragScreen, )
GAME_RECORD_CLASS(GameSystemRecordPinchScreen, GameRecordDataSystem, PinchScreen, )
GAME_RECORD_CLASS(GameSystemRecordAppear, GameRecordDataSystem, Appear, )
GAME_RECORD_CLASS(GameSystemRecordAttackStart, GameRecordDataSystem, AttackStart, )
GAME_RECORD_CLASS(GameSystemRecordAttackFinish, GameRecordDataSystem, AttackFinish, )
GAME_RECORD_CLASS(GameSystemRecordLost, GameRecordDataSystem, Lost, )
GAME_RECORD_CLASS(GameSystemRecordTalentTarget, GameRecordDataSystem, TalentTarget, )
GAME_RECORD_CLASS(GameSystemRecordClassActionFinish, GameRecordDataSystem, ClassActionFinish, )

// Status and buff-parameter records share a base each.
class GameSystemRecordStatus : public GameRecordDataSystem {
 public:
  using GameRecordDataSystem::GameRecordDataSystem;
};
class GameSystemRecordBuffParam : public GameRecordDataSystem {
 public:
  using GameRecordDataSystem::GameRecordDataSystem;
};
GAME_RECORD_CLASS(GameSystemRecordStatusStart, GameSystemRecordStatus, StatusStart, )
GAME_RECORD_CLASS(GameSystemRecordStatusFinish, GameSystemRecordStatus, StatusFinish, )
GAME_RECORD_CLASS(GameSystemRecordBuffParamAdd, GameSystemRecordBuffParam, BuffParamAdd, )
GAME_RECORD_CLASS(GameSystemRecordBuffParamRemove, GameSystemRecordBuffParam, BuffParamRemove, )

#undef GAME_RECORD_ACTS
#undef GAME_RECORD_CLASS

class GameRecordDataFactory {
 public:
  // The record class of a stored kind id, stamped with its kind; none for 0, 21 and ids outside
  // 0-25.
  static std::unique_ptr<GameRecordData> CreateRecordData(int type);
};
