/*
 * Carries out player commands that were logged or queued, and builds the record object for a
 * stored kind. GameRecorder gets an object from the factory, fills in its time and parameters and
 * calls ActAction when it is due. Each ActAction turns its text parameters back into a unit, point
 * or standby entry of the running battle and hands them to GameCmdExecuter, or for a touch talent
 * to the owner itself. A refusal goes through Failed, which logs it in a replay only. The returned
 * flag does not mean success: true asks for the tick to end.
 */
#include "battle/stage/replay/GameRecordData.h"

#include <optional>
#include <string>

#include "battle/core/record/GameRecorderData.h"
#include "battle/core/record/cUserRecordTypeExpand.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/commands/GameCmdExecuter.h"
#include "battle/stage/points/SummonPoint.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/stage/replay/GameRecorder.h"
#include "battle/talents/actions/TalentOption.h"
#include "battle/talents/lifecycle/TalentExecutor.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/players/PlayerManager.h"
#include "battle/units/tokens/TokenManager.h"
#include "engine/core/Debug.h"

namespace {

// Units are recorded by AppIndex, since a pointer means nothing in another run. The result is null
// when no such unit is in the battle, and the actions below pass that null on to the executer.
Player* FindUnit(int appIndex) {
  for (const engine::Ref<Player>& unit : PlayerManager::Instance()->GetBattleObjects()) {
    if (unit != nullptr && unit->AppIndex == appIndex) return unit.get();
  }
  return nullptr;
}

// Null covers both a record without a point id and a battle without a point manager, so callers
// need only one test.
std::shared_ptr<SummonPoint> FindPoint(std::optional<int> id) {
  if (!id) return nullptr;
  const auto& points = GameSystem::Instance()->SummonPointManager();
  return points != nullptr ? points->GetPoint(*id) : nullptr;
}

// Works on any manager whose GetBattleObjects holds pointers to battle objects. The first object
// with the name wins, and the returned pointer owns nothing.
template <class Manager>
BattleObject* FindByName(const Manager& manager, const std::string& name) {
  for (const auto& object : manager.GetBattleObjects()) {
    if (object != nullptr && object->gameObject()->name() == name) return object.get();
  }
  return nullptr;
}

// A replayed command that fails means the replay went another way; the player's own input
// refused at its tick (the pool spent, the point taken meanwhile) is no error.
void Failed(const std::string& text) {
  if (GameRecorder::Instance()->IsReplay()) engine::Debug::LogError(text);
}

// Failure texts are also built when the unit was not found, so null needs a text of its own.
std::string UnitName(const Player* unit) { return unit != nullptr ? GameCmdExecuter::LogName(*unit) : "player Empty"; }

}  // namespace

// A record may carry fewer parameters than its action reads, as nothing here checks an imported
// one. A missing one reads as an empty text; the string is static so that the returned reference
// stays valid. With two parameters, Param(4) is empty and FlagParam(4) therefore false.
const std::string& GameRecordData::Param(std::size_t index) const {
  static const std::string empty;
  return index < m_param.size() ? m_param[index] : empty;
}

int GameRecordData::IntParam(std::size_t index) const { return GameRecorderData::ParseInt(Param(index)); }

// Fewer parameters may be written than are kept; GameRecorder cuts the surplus when it writes the
// log.
int GameRecordDataAction::UseActionParamCount() const { return cUserRecordTypeExpand::WrittenParamCount(m_type); }

int GameRecordDataAction::UseParamCount() const { return cUserRecordTypeExpand::KeptParamCount(m_type); }

// Parameters: 0 the standby id, 1 the point id, 2 and 3 the x and y position, 4 the added flag.
// The order is part of the log format.
bool UserActionRecordSummonData::ActAction() {
  const int standbyId = IntParam(0);
  const bool added = FlagParam(4);
  // Looked up before the summon, so that the failure text and the bom test below do not depend on
  // the entry still being on standby afterwards.
  const StandbyPlayerController::Entry entry = PlayerManager::Instance()->GetStanbyData(standbyId, added);
  const std::optional<int> pointId = GameRecorderData::ParsePointId(Param(1));
  const std::shared_ptr<SummonPoint> point = FindPoint(pointId);
  const engine::Vector3 pos{GameRecorderData::ParseCoordinate(Param(2)), GameRecorderData::ParseCoordinate(Param(3)), 0.f};
  const bool summoned = GameCmdExecuter::Instance()->CallSummonAction(standbyId, point, pos, added);
  if (!summoned) {
    // The id is named even when no point was found for it, so the message still tells where the
    // command was aimed.
    Failed((entry != nullptr && entry->Data() != nullptr ? entry->Data()->FullName() : std::string("standbyData Empty")) +
           " to " + "summonPoint " + (pointId ? std::to_string(*pointId) : std::string()) + " action failed " + ClassName());
    // A refused bom does not end the tick either: no cut-in has begun.
    return false;
  }
  // A bom's cut-in suspends the battle: nothing more may run in this tick.
  return entry != nullptr && entry->Data() != nullptr && HasFlag(entry->Data()->ObjectType(), eBattleObjectType::Bom);
}

// Parameters: 0 the unit's AppIndex, 1 the point id.
bool UserActionRecordMoveStartData::ActAction() {
  Player* unit = FindUnit(IntParam(0));
  const std::optional<int> pointId = GameRecorderData::ParsePointId(Param(1));
  const std::shared_ptr<SummonPoint> point = FindPoint(pointId);
  if (!GameCmdExecuter::Instance()->ActMoveTargetPoint(unit, point, true)) {
    // Reading *pointId is allowed here because FindPoint returns a point only when there is an id.
    Failed(UnitName(unit) + " to " + "summonPoint " + (point != nullptr ? std::to_string(*pointId) : "Empty") +
           " action failed " + ClassName());
  }
  // False lets the remaining commands of the same tick call go on, whether or not this one
  // succeeded.
  return false;
}

bool UserActionRecordEvacuateData::ActAction() {
  Player* unit = FindUnit(IntParam(0));
  if (!GameCmdExecuter::Instance()->ActEvacuate(unit)) Failed(UnitName(unit) + " action failed " + ClassName());
  return false;
}

bool UserActionRecordSkillStart::ActAction() {
  Player* unit = FindUnit(IntParam(0));
  if (!GameCmdExecuter::Instance()->ActExecutePlayerSkill(unit, false))
    Failed(UnitName(unit) + " action failed " + ClassName());
  return false;
}

bool UserActionRecordSpecialSkillStart::ActAction() {
  Player* unit = FindUnit(IntParam(0));
  if (!GameCmdExecuter::Instance()->ActExecutePlayerSpecialSkillOnly(unit))
    Failed(UnitName(unit) + " action failed " + ClassName());
  return false;
}

bool UserActionRecordClassActionStart::ActAction() {
  Player* unit = FindUnit(IntParam(0));
  if (!GameCmdExecuter::Instance()->ActExecuteClassAction(unit)) Failed(UnitName(unit) + " action failed " + ClassName());
  return false;
}

// Parameters: 0 the standby id, 1 the added flag. Success ends the tick, as it does for a summoned
// bom; a refusal is logged and the tick goes on.
bool UserActionRecordRecoverBomData::ActAction() {
  const StandbyPlayerController::Entry entry = PlayerManager::Instance()->GetStanbyData(IntParam(0), FlagParam(1));
  if (GameCmdExecuter::Instance()->ActRecoverBom(entry)) return true;
  Failed(std::string("BomRecover action failed. class:") + ClassName() + " name:" +
         (entry != nullptr && entry->Data() != nullptr ? entry->Data()->FullName() : std::string("standbyData Empty")));
  return false;
}

// Parameters: 0 the name of the touched object, 1 the number handed to the talent as
// ForceExeTouchAreaMagni.
bool UserActionRecordTouchAwakeTalent::ActAction() {
  const std::string& name = Param(0);
  BattleObject* owner = nullptr;
  // The base name within the object's name picks the manager to search. It may stand anywhere in
  // the name, and players are tested before enemies; a name with neither is looked for among the
  // tokens.
  if (name.find(PlayerManager::Instance()->ObjectBaseName()) != std::string::npos) {
    owner = FindByName(*PlayerManager::Instance(), name);
  } else if (name.find(EnemyManager::Instance()->ObjectBaseName()) != std::string::npos) {
    owner = FindByName(*EnemyManager::Instance(), name);
  } else {
    owner = FindByName(*TokenManager::Instance(), name);
  }
  // The object may have left the battle by now; the touch is then dropped without a message.
  if (owner == nullptr) return false;
  TalentExecutor executor;
  TalentOption option;
  // The option lives on the stack and is passed by address, so it lasts only until this function
  // returns.
  option.Set(TalentOption::ValueType::ForceExeTouchAreaMagni, IntParam(1));
  if (!owner->RegistExeTalentData(executor, TalentDefine::TriggerTiming::Touch, owner, nullptr, &option))
    Failed(GameCmdExecuter::LogName(*owner) + " action failed " + ClassName());
  return false;
}

// The new record carries its kind alone; frame time, tick call and parameters are for the caller
// to fill in.
std::unique_ptr<GameRecordData> GameRecordDataFactory::CreateRecordData(int type) {
  const auto kind = cUserRecordTypeExpand::FromId(type);
  if (!kind) return nullptr;
  switch (*kind) {
    case eUserRecordType::Summon: return std::make_unique<UserActionRecordSummonData>();
    case eUserRecordType::MoveStart: return std::make_unique<UserActionRecordMoveStartData>();
    // Kinds of the system family get an object too, so a log that holds them can still be
    // imported; their ActAction does nothing.
    case eUserRecordType::MoveFinish: return std::make_unique<GameSystemRecordMoveFinishData>();
    case eUserRecordType::Evacuate: return std::make_unique<UserActionRecordEvacuateData>();
    case eUserRecordType::SkillStart: return std::make_unique<UserActionRecordSkillStart>();
    case eUserRecordType::SpecialSkillStart: return std::make_unique<UserActionRecordSpecialSkillStart>();
    case eUserRecordType::SkillFinish: return std::make_unique<GameSystemRecordSkillFinish>();
    case eUserRecordType::SpecialSkillFinish: return std::make_unique<GameSystemRecordSpecialSkillFinish>();
    case eUserRecordType::ClickScreen: return std::make_unique<GameSystemRecordClickScreen>();
    case eUserRecordType::DragScreen: return std::make_unique<GameSystemRecordDragScreen>();
    case eUserRecordType::PinchScreen: return std::make_unique<GameSystemRecordPinchScreen>();
    case eUserRecordType::Appear: return std::make_unique<GameSystemRecordAppear>();
    case eUserRecordType::AttackStart: return std::make_unique<GameSystemRecordAttackStart>();
    case eUserRecordType::AttackFinish: return std::make_unique<GameSystemRecordAttackFinish>();
    case eUserRecordType::Lost: return std::make_unique<GameSystemRecordLost>();
    case eUserRecordType::StatusStart: return std::make_unique<GameSystemRecordStatusStart>();
    case eUserRecordType::StatusFinish: return std::make_unique<GameSystemRecordStatusFinish>();
    case eUserRecordType::BuffParamAdd: return std::make_unique<GameSystemRecordBuffParamAdd>();
    case eUserRecordType::BuffParamRemove: return std::make_unique<GameSystemRecordBuffParamRemove>();
    case eUserRecordType::TalentTarget: return std::make_unique<GameSystemRecordTalentTarget>();
    case eUserRecordType::RecoverBom: return std::make_unique<UserActionRecordRecoverBomData>();
    case eUserRecordType::TouchAwakeTalent: return std::make_unique<UserActionRecordTouchAwakeTalent>();
    case eUserRecordType::ClassActionStart: return std::make_unique<UserActionRecordClassActionStart>();
    case eUserRecordType::ClassActionFinish: return std::make_unique<GameSystemRecordClassActionFinish>();
    // Without a record class, GameRecorder::Add drops these kinds silently and Import refuses the
    // whole log.
    case eUserRecordType::None:
    case eUserRecordType::RandomParam: return nullptr;
  }
  // There is no default case, so a compiler can warn when a new kind is not listed; this return
  // serves a value outside the list.
  return nullptr;
}
