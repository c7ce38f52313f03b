/*
 * Carries the player's commands in two stages. The Queue functions turn input into a record object
 * and hand it to the recorder's queue, leaving the battle untouched; the Act functions and
 * CallSummonAction change the battle at once and pass what happened to Record. Both stages lay out
 * their parameters in the same order, because a queued command has the form of the record that a
 * replay carries out. Units and points can change between the two stages, so the Act functions
 * test their conditions again.
 */
#include "battle/stage/commands/GameCmdExecuter.h"

#include <string>
#include <vector>

#include "account/battle/TokenData.h"
#include "battle/core/cost/SortieCostManager.h"
#include "battle/core/record/GameRecorderData.h"
#include "battle/stage/points/SummonPoint.h"
#include "battle/stage/relocation/CharacterMovement.h"
#include "battle/stage/replay/GameRecordData.h"
#include "battle/stage/replay/GameRecorder.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/players/Player.h"
#include "battle/units/players/PlayerManager.h"
#include "foundation/voices/eVoiceType.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/messages/cMessageExpand.h"

namespace {

// Every command that acts (and every summon, acted or refused) is noted for the state hash in
// live play and replay alike; only a live battle's recorder keeps the record.
void Record(eUserRecordType kind, std::vector<std::string> params, bool applied = true) {
  GameRecorder& recorder = *GameRecorder::Instance();
  // This must come before Add, which is given the parameters by move and may leave the vector
  // empty.
  recorder.NoteApplied(kind, params, applied);
  recorder.Add(kind, std::move(params));
}

// Skill records: battle index, log name, log position, the skill's name.
std::vector<std::string> SkillParams(const Player& unit, int skillId) {
  // A unit without a transform is logged at the origin, so that the record keeps its four
  // parameters.
  const engine::Vector3 pos = unit.transform() != nullptr ? unit.transform()->position() : engine::Vector3{};
  return {std::to_string(unit.AppIndex), GameCmdExecuter::LogName(unit), GameRecorderData::LogPosition(pos.x, pos.y),
          std::to_string(skillId)};
}

// A unit that lacks the skill is written with id 0.
int SkillId(const Player::SkillRef& skill) { return skill != nullptr ? skill->Data().id : 0; }

// Tells by identity, not by index, whether the entry sits in the list of members added during
// battle; the record keeps the answer as "1" or "0" beside the index, so that the index can be
// looked up in the right list.
bool IsAddedMember(const StandbyPlayerController::Entry& entry) {
  const auto& added = PlayerManager::Instance()->StandbyAddBattleMemberController.StandbyDataList();
  return std::find(added.begin(), added.end(), entry) != added.end();
}

// The player's command as the record a replay would carry out.
bool QueueCommand(eUserRecordType kind, std::vector<std::string> params) {
  std::unique_ptr<GameRecordData> command = GameRecordDataFactory::CreateRecordData(static_cast<int>(kind));
  // A kind for which the factory makes no record cannot be queued, and the caller hears false.
  if (command == nullptr) return false;
  command->m_param = std::move(params);
  GameRecorder::Instance()->QueueInput(std::move(command));
  return true;
}

// A touch waiting for the tick: never written, since the talent it takes up is recorded by itself.
class GameCmdQueuedTouch : public GameRecordData {
 public:
  explicit GameCmdQueuedTouch(engine::Vector3 worldPos)
      : GameRecordData(eUserRecordType::TouchAwakeTalent), m_worldPos(worldPos) {}
  bool IsActionRecord() const override { return false; }
  int UseActionParamCount() const override { return 0; }
  int UseParamCount() const override { return 0; }
  bool ActAction() override {
    // The touch is handed over when the tick runs this object, not when the finger came down. If a
    // talent takes it up, TouchAwakeTalentRecord writes the record.
    EnemyManager::Instance()->RegistExeTouchTalentData(m_worldPos);
    return false;
  }
  const char* ClassName() const override { return "GameCmdQueuedTouch"; }

 private:
  engine::Vector3 m_worldPos;
};

}  // namespace

bool GameCmdExecuter::QueueSummonAction(int standbyId, const std::shared_ptr<SummonPoint>& point, engine::Vector3 pos,
                                        bool isAddBattleMember) {
  // A summon is described either by its point's index or, without a point, by the x and y of pos;
  // pos is ignored when a point is given.
  return QueueCommand(eUserRecordType::Summon,
                      point != nullptr ? GameRecorderData::SummonParams(standbyId, point->GetIndex(), isAddBattleMember)
                                       : GameRecorderData::SummonParams(standbyId, pos.x, pos.y, isAddBattleMember));
}

bool GameCmdExecuter::QueueMoveTargetPoint(Player* unit, const std::shared_ptr<SummonPoint>& target) {
  if (unit == nullptr || target == nullptr) return false;
  // The third parameter is the point the unit leaves. It stays empty here, as it is known for
  // certain when the move is carried out; ActMoveTargetPoint fills it in its own record.
  return QueueCommand(eUserRecordType::MoveStart,
                      {std::to_string(unit->AppIndex), std::to_string(target->GetIndex()), std::string(), LogName(*unit)});
}

bool GameCmdExecuter::QueueEvacuate(Player* unit) {
  if (unit == nullptr) return false;
  return QueueCommand(eUserRecordType::Evacuate, {std::to_string(unit->AppIndex), LogName(*unit)});
}

bool GameCmdExecuter::QueueExecutePlayerSkill(Player* unit) {
  // The ban is tested here to refuse the input early and again in ActExecutePlayerSkill, since a
  // ban may begin while the command waits.
  if (unit == nullptr || unit->IsSkillBan()) return false;
  // The command is queued as an ordinary skill start even if the unit has a special skill; which
  // of the two fires is settled when it acts.
  return QueueCommand(eUserRecordType::SkillStart, SkillParams(*unit, SkillId(unit->GetSkill())));
}

bool GameCmdExecuter::QueueExecuteClassAction(Player* unit) {
  if (unit == nullptr || unit->IsClassActionBan()) return false;
  return QueueCommand(eUserRecordType::ClassActionStart, SkillParams(*unit, SkillId(unit->GetClassAction())));
}

bool GameCmdExecuter::QueueRecoverBom(const StandbyPlayerController::Entry& entry) {
  if (entry == nullptr) return false;
  return QueueCommand(eUserRecordType::RecoverBom, {std::to_string(entry->Index()), IsAddedMember(entry) ? "1" : "0"});
}

std::string GameCmdExecuter::LogName(const BattleObject& unit) {
  return GameRecorderData::LogName(unit.AppIndex, unit.Name());
}

bool GameCmdExecuter::CallSummonAction(int standbyId, const std::shared_ptr<SummonPoint>& point, engine::Vector3 pos,
                                       bool isAddBattleMember) {
  const bool summoned = PlayerManager::Instance()->Summon(standbyId, point, pos, isAddBattleMember);
  // Recorded whatever the result, so that a replay fails the same way.
  if (point != nullptr) {
    Record(eUserRecordType::Summon, GameRecorderData::SummonParams(standbyId, point->GetIndex(), isAddBattleMember),
           summoned);
  } else {
    Record(eUserRecordType::Summon, GameRecorderData::SummonParams(standbyId, pos.x, pos.y, isAddBattleMember), summoned);
  }
  return summoned;
}

bool GameCmdExecuter::ActMoveTargetPoint(Player* unit, const std::shared_ptr<SummonPoint>& target, bool isReplay) {
  if (unit == nullptr || target == nullptr) return false;
  // The starting point has to be read before Move, which takes the unit off it; the record needs
  // it afterwards.
  const std::shared_ptr<SummonPoint> from = unit->GetSummonPoint();
  // A replay searches again so that depths and paths are as they were when the player chose.
  if (isReplay) CharacterMovement::GetPickupableConnectPoint(unit);
  const bool direct = unit->IsMoveFly() || unit->IsMoveWarp();
  // The depth must be read now, because DropoffMovePoint below resets it to 0. With a move cost of
  // 5 and a target two links away the cost is 5 * 2 = 10.
  const int cost = unit->MoveCost() * target->Depth();
  // A failed move leaves here, before the listener, the voice and the record, so none of them
  // reports a move that did not happen.
  if (!CharacterMovement::Move(unit, target, direct)) return false;
  if (m_movePaid) m_movePaid(*unit, cost);
  unit->PlayVoice(static_cast<int>(eVoiceType::Move));
  CharacterMovement::DropoffMovePoint();
  Record(eUserRecordType::MoveStart, {std::to_string(unit->AppIndex), std::to_string(target->GetIndex()),
                                      from != nullptr ? std::to_string(from->GetIndex()) : std::string(), LogName(*unit)});
  return true;
}

bool GameCmdExecuter::ActEvacuate(Player* unit) {
  if (unit == nullptr) return false;
  // The refund is worked out and paid while the unit is still deployed. The unit is read once more
  // after Evacuate, for the record.
  SortieCostManager::Instance()->PlusPoint(unit->GetEvacuateCost());
  unit->Evacuate(false);
  Record(eUserRecordType::Evacuate, {std::to_string(unit->AppIndex), LogName(*unit)});
  return true;
}

bool GameCmdExecuter::ActExecutePlayerSkill(Player* unit, bool isCheckAutoSkill) {
  if (unit == nullptr || unit->IsSkillBan()) return false;
  // The special skill has precedence, and the ordinary one is tried when it did not start, so one
  // call starts and records at most one skill. The record's kind tells which one it was.
  if (unit->ExecuteSpecialSkill(isCheckAutoSkill)) {
    Record(eUserRecordType::SpecialSkillStart, SkillParams(*unit, SkillId(unit->GetSpecialSkill())));
  } else if (unit->ExecuteSkill(isCheckAutoSkill)) {
    Record(eUserRecordType::SkillStart, SkillParams(*unit, SkillId(unit->GetSkill())));
  }
  return true;
}

bool GameCmdExecuter::ActExecutePlayerSpecialSkillOnly(Player* unit) {
  if (unit == nullptr || unit->IsSkillBan()) return false;
  // Unlike ActExecutePlayerSkill, this answers false when the skill did not start, and it never
  // falls back to the ordinary skill.
  if (!unit->ExecuteSpecialSkill(false)) return false;
  Record(eUserRecordType::SpecialSkillStart, SkillParams(*unit, SkillId(unit->GetSpecialSkill())));
  return true;
}

bool GameCmdExecuter::ActExecuteClassAction(Player* unit) {
  if (unit == nullptr || unit->IsClassActionBan()) return false;
  if (unit->ExecuteClassAction())
    Record(eUserRecordType::ClassActionStart, SkillParams(*unit, SkillId(unit->GetClassAction())));
  return true;
}

bool GameCmdExecuter::ActRecoverBom(const StandbyPlayerController::Entry& entry) {
  if (entry == nullptr || entry->Data() == nullptr) return false;
  // The cast gives null for a standby card of another kind, which is refused like a bom that does
  // not support recovery.
  auto bom = std::dynamic_pointer_cast<BomData>(entry->Data());
  if (bom == nullptr || !bom->SupportsRecover()) return false;
  // Payment is the last condition, so a refused recovery costs nothing. It also comes before
  // Recover, which raises the cost of the next recovery.
  if (!SortieCostManager::Instance()->TryMinusPoint(bom->RecoverCost())) return false;
  bom->Recover();
  cToastTypeExpand::MakeToast(eToastType::Fast_Unscaled,
                              cMessageExpand::GetMessage(eMessage::BOM_RECOVERED_TOAST).message());
  Record(eUserRecordType::RecoverBom, {std::to_string(entry->Index()), IsAddedMember(entry) ? "1" : "0"});
  return true;
}

void GameCmdExecuter::QueueTouch(engine::Vector3 worldPos) {
  GameRecorder::Instance()->QueueInput(std::make_unique<GameCmdQueuedTouch>(worldPos));
}

void GameCmdExecuter::TouchAwakeTalentRecord(const BattleObject* owner, int multiplier) {
  if (owner == nullptr) return;
  // The owner is named by its game object, not by LogName, and the multiplier follows it as text.
  Record(eUserRecordType::TouchAwakeTalent, {owner->gameObject()->name(), std::to_string(multiplier)});
}
