/*
 * Records the commands of a battle with their time, writes them out as a log and plays such a log
 * back. Add stamps a command with the battle time and tick call, and Export writes the list
 * together with the quest values and the team. Import fills the same fields from a log, and
 * Reproduction then moves its commands to the playback list. Action opens each tick call and
 * applies first the playback commands that are due, then the queued input. Recording and playback
 * must count tick calls alike, or a command made during a freeze lands in another tick.
 */
#include "battle/stage/replay/GameRecorder.h"

#include <algorithm>
#include <utility>

#include "account/units/UnitBasisData.h"
#include "battle/core/record/cUserRecordTypeExpand.h"
#include "battle/core/system/GameSystem.h"
#include "engine/core/Debug.h"
#include "masterdata/ExtraDefine.h"

namespace {

// Names only the kinds that are player commands; others show as their number in the error text.
std::string KindName(eUserRecordType kind) {
  switch (kind) {
    case eUserRecordType::Summon: return "Summon";
    case eUserRecordType::MoveStart: return "MoveStart";
    case eUserRecordType::Evacuate: return "Evacuate";
    case eUserRecordType::SkillStart: return "SkillStart";
    case eUserRecordType::SpecialSkillStart: return "SpecialSkillStart";
    case eUserRecordType::RecoverBom: return "RecoverBom";
    case eUserRecordType::TouchAwakeTalent: return "TouchAwakeTalent";
    case eUserRecordType::ClassActionStart: return "ClassActionStart";
    default: return std::to_string(static_cast<int>(kind));
  }
}

// Builds a new object on each call, so asking twice for the same unit gives two separate ones.
std::shared_ptr<UnitBasisData> UnitOf(const GameRecorderData::Unit& unit) {
  return std::make_shared<UnitBasisData>(unit.ToPlayerUnit());
}

}  // namespace

// The rented unit has no field of its own: it is stored last in units and marked by the rented
// flag. The getters for the team and the rental rely on that order.
void UserActionOrganizationData::FromDataOverwrite(int questId, const std::vector<std::shared_ptr<UnitBasisData>>& units,
                                                   const std::shared_ptr<UnitBasisData>& rental,
                                                   const std::shared_ptr<UnitBasisData>& bom,
                                                   const GameRecorderData::BomStaticBuff& buff) {
  m_questId = questId;
  // Emptied first so that nothing of an earlier team survives, such as its bom when this one has
  // none.
  Team = {};
  for (const auto& unit : units) {
    // Empty slots are left out and the rest move up: A, none, B is stored as A, B.
    if (unit != nullptr) Team.units.push_back(GameRecorderData::Unit::FromPlayerUnit(unit->GetOriginCloneData()));
  }
  if (rental != nullptr) Team.units.push_back(GameRecorderData::Unit::FromPlayerUnit(rental->GetOriginCloneData()));
  if (bom != nullptr) Team.bom = GameRecorderData::Unit::FromPlayerUnit(bom->GetOriginCloneData());
  Team.rented = rental != nullptr;
  Team.bomStaticBuff = buff;
}

// Start leaves these values alone, so Setup can come before it; Reset clears them.
void GameRecorder::Setup(int questId, int questMode, int32_t seed, int tMenuRank, std::vector<int32_t> tMenus) {
  m_questId = questId;
  m_questMode = questMode;
  m_seed = seed;
  m_tMenuRank = tMenuRank;
  m_tMenus = std::move(tMenus);
}

void GameRecorder::ExportOrganization(int questId, const std::vector<std::shared_ptr<UnitBasisData>>& units,
                                      const std::shared_ptr<UnitBasisData>& rental,
                                      const std::shared_ptr<UnitBasisData>& bom,
                                      const GameRecorderData::BomStaticBuff& buff) {
  m_organizationData.FromDataOverwrite(questId, units, rental, bom, buff);
}

void GameRecorder::ExportPossessionUnitData(const std::vector<int32_t>& cardIds) {
  m_possessionUnitData.clear();
  for (int32_t id : cardIds) m_possessionUnitData.push_back({id});
}

void GameRecorder::Start() {
  // An import that was never replayed must not leak its commands into this record.
  m_recordDataList.clear();
  m_reproductionRecordDataList.clear();
  m_inputQueue.clear();
  m_importFileName.reset();
  m_expected = {};
  // Counting begins at the present battle time, so commands given before the first tick call are
  // stamped 0.
  m_tickTime = GameSystem::Instance()->GameTime();
  m_tickCalls = 0;
  m_inTick = false;
  ForgetApplied();
  m_mode = Mode::Record;
}

// Gives the zero-based number of the tick call a command belongs to, on the same scale as the call
// number in Action. After three calls at this battle time, a command made inside the third gets 2
// and one made after it gets 3.
int GameRecorder::TickCallStamp() const {
  const int now = GameSystem::Instance()->GameTime();
  // The time has moved on since the last tick call, so the next one will be the first at the new
  // time.
  if (now != m_tickTime) return 0;
  // Inside a tick call the command belongs to that call; between calls, to the next one.
  return m_inTick ? m_tickCalls - 1 : m_tickCalls;
}

void GameRecorder::Add(eUserRecordType kind, std::vector<std::string> params) {
  // Commands are dropped while paused and during playback, so a replay does not record itself.
  if (m_mode != Mode::Record) return;
  std::unique_ptr<GameRecordData> record = GameRecordDataFactory::CreateRecordData(static_cast<int>(kind));
  if (record == nullptr) return;
  // Only a shortage is refused; surplus parameters are kept.
  if (static_cast<int>(params.size()) < record->UseParamCount()) {
    engine::Debug::LogError(KindName(kind) + " shortage param");
    return;
  }
  record->m_frameTime = GameSystem::Instance()->GameTime();
  // The stamp can be -1: when a command ends the first call of a battle time, ApplyFirst takes the
  // count from 1 back to 0 while m_inTick is still set.
  record->m_tickCall = std::max(0, TickCallStamp());
  record->m_param = std::move(params);
  m_recordDataList.push_back(std::move(record));
}

// Folds the commands into one number that depends on their order. Refused commands count as well,
// with the outcome as part of the digest, so the same command accepted in one run and refused in
// another gives different digests.
void GameRecorder::NoteApplied(eUserRecordType kind, const std::vector<std::string>& params, bool applied) {
  // FNV-1a over the kind, the outcome and each field with its length, chained onto the digest.
  uint64_t h = m_appliedDigest ^ 0xcbf29ce484222325ull;
  const auto take = [&h](uint64_t byte) { h = (h ^ byte) * 0x100000001b3ull; };
  take(static_cast<uint64_t>(kind) & 0xffu);
  take(applied ? 1u : 0u);
  for (const std::string& field : params) {
    // The length keeps field borders apart: "ab", "c" and "a", "bc" hold the same letters but
    // differ in their lengths.
    take(field.size() & 0xffu);
    // Through unsigned char, because a plain char may be signed and would then spread its sign
    // over the upper bits, giving another digest on another platform.
    for (const char c : field) take(static_cast<unsigned char>(c));
  }
  m_appliedDigest = h;
  ++m_appliedCount;
}

void GameRecorder::Pause() {
  // Limited to recording, so that a pause and resume during playback cannot turn it into
  // recording.
  if (m_mode == Mode::Record) m_mode = Mode::Pause;
}

void GameRecorder::Resume() {
  if (m_mode == Mode::Pause) m_mode = Mode::Record;
}

bool GameRecorder::Action() {
  const int now = GameSystem::Instance()->GameTime();
  // Frozen ticks leave the battle time as it is, so the count runs on through them and starts
  // again only when the time changes.
  if (now != m_tickTime) {
    m_tickTime = now;
    m_tickCalls = 0;
  }
  ++m_tickCalls;
  m_inTick = true;
  if (m_mode == Mode::Play) {
    const int call = m_tickCalls - 1;
    while (!m_reproductionRecordDataList.empty()) {
      const GameRecordData& record = *m_reproductionRecordDataList.front();
      // Only the front of the list is looked at, so the list has to be in time order: a later
      // command in front holds back those behind it.
      if (now < record.m_frameTime) break;
      // A command stamped time 120, call 2 waits through calls 0 and 1 at time 120 and runs in the
      // third. If time is already past 120, it runs at once.
      if (now == record.m_frameTime && call < record.m_tickCall) break;
      // After this call the reference record is dangling, as ApplyFirst has taken its object off
      // the list. On true, the commands left and the queued input wait for the next tick call.
      if (ApplyFirst(m_reproductionRecordDataList)) return true;
    }
  }
  // Input is all due: it was given before this call.
  while (!m_inputQueue.empty()) {
    if (ApplyFirst(m_inputQueue)) return true;
  }
  return false;
}

// Needs a list that is not empty. True means the command asked for the tick to end.
bool GameRecorder::ApplyFirst(std::vector<std::unique_ptr<GameRecordData>>& list) {
  // Taken off the list before it runs, so an action that adds to the list or clears it cannot
  // destroy the record in use.
  std::unique_ptr<GameRecordData> taken = std::move(list.front());
  list.erase(list.begin());
  // A summoned or recovered bom is what gives true here. If it came in the first call, the count
  // goes from 1 back to 0 and the next call at this time is call 0 again.
  if (!taken->ActAction()) return false;
  // The tick ends before it ran: it is not counted among the calls of this battle time, in the
  // live battle and its replay alike.
  --m_tickCalls;
  return true;
}

void GameRecorder::QueueInput(std::unique_ptr<GameRecordData> command) {
  if (command != nullptr) m_inputQueue.push_back(std::move(command));
}

std::string GameRecorder::Export() {
  // Paused recordings and playbacks give an empty text.
  if (m_mode != Mode::Record) return {};
  return CreateReplay();
}

std::string GameRecorder::CreateReplay() {
  GameRecorderData::Format format;
  format.version = ExtraDefine::GetDefineData(ExtraDefine::String::Game_BattleLog_Version);
  format.battleVersion = ExtraDefine::GetDefineData(ExtraDefine::Int::Game_BattleLog_BattleVersion);
  format.questId = m_questId;
  format.questMode = m_questMode;
  format.seed = m_seed;
  format.tMenuRank = m_tMenuRank;
  format.tMenus = m_tMenus;
  // The ids are stripped from the format's team, so the stored one keeps them for the running
  // battle.
  format.team = m_organizationData.Team;
  // Logs leave the device: the account's instance ids stay behind.
  const auto strip = [](GameRecorderData::Unit& unit) {
    unit.invId = 0;
    for (auto& equipment : unit.equipment) equipment.invId = 0;
  };
  for (auto& unit : format.team.units) strip(unit);
  strip(format.team.bom);
  format.possessionUnitDatas = m_possessionUnitData;
  for (const auto& record : m_recordDataList) {
    if (!record->IsActionRecord()) continue;
    const auto written = static_cast<std::size_t>(record->UseActionParamCount());
    // Cuts parameters that are needed when the record is made but not logged: with 5 kept and 4
    // written, the fifth goes. The record itself is shortened, so writing it again gives the same
    // result. Where both counts agree, surplus parameters stay in.
    if (record->UseActionParamCount() < record->UseParamCount() && record->m_param.size() > written)
      record->m_param.resize(written);
    GameRecorderData::Action action;
    action.type = static_cast<int>(record->m_type);
    action.frame = record->m_frameTime;
    action.param = record->m_param;
    action.tickCall = record->m_tickCall;
    format.action.push_back(std::move(action));
  }
  return GameRecorderData::Write(format);
}

// The records are built in a local list first, so a log that fails leaves the recorder as it was.
GameRecorder::eImportStatus GameRecorder::Import(std::string_view text, const std::string& fileName,
                                                 const GameRecorderData::Expect& expect) {
  GameRecorderData::ImportResult result = GameRecorderData::Read(text, expect);
  if (!result.ok()) return result.status;
  std::vector<std::unique_ptr<GameRecordData>> records;
  for (const auto& action : result.format.action) {
    std::unique_ptr<GameRecordData> record = GameRecordDataFactory::CreateRecordData(action.type);
    // One unknown kind refuses the whole log; leaving the command out would send the replay
    // another way.
    if (record == nullptr) return eImportStatus::UnknownActionType;
    record->m_frameTime = action.frame;
    // Call numbers start at 0, so a negative one from the log is raised to the first call.
    record->m_tickCall = std::max(0, action.tickCall);
    record->m_param = action.param;
    records.push_back(std::move(record));
  }
  const GameRecorderData::Format& f = result.format;
  m_recordDataList = std::move(records);
  m_questId = f.questId;
  m_questMode = f.questMode;
  m_seed = f.seed;
  m_tMenuRank = f.tMenuRank;
  m_tMenus = f.tMenus;
  m_organizationData.m_questId = f.questId;
  m_organizationData.Team = f.team;
  m_importFileName = fileName;
  // Playback mode begins here, but Action finds none of these commands until Reproduction has
  // moved them over.
  m_mode = Mode::Play;
  m_reproduced = false;
  m_possessionUnitData = f.possessionUnitDatas;
  m_expected = {};
  return eImportStatus::Success;
}

// Hands the commands over, so a second call without a new import adds nothing. They go behind any
// already in the playback list.
void GameRecorder::Reproduction() {
  for (auto& record : m_recordDataList) m_reproductionRecordDataList.push_back(std::move(record));
  m_recordDataList.clear();
  m_reproduced = true;
  m_inputQueue.clear();
  ForgetApplied();
  // The count starts from the same state as in Start, so that call numbers of log and replay
  // match.
  m_tickTime = GameSystem::Instance()->GameTime();
  m_tickCalls = 0;
  m_inTick = false;
}

// Appended without sorting: records have to be added in time order, as Action looks only at the
// front.
void GameRecorder::AddReproductionRecord(std::unique_ptr<GameRecordData> record) {
  if (record != nullptr) m_reproductionRecordDataList.push_back(std::move(record));
}

std::vector<std::shared_ptr<UnitBasisData>> GameRecorder::GetTeamUnitsData() const {
  const auto& units = m_organizationData.Team.units;
  // A rented unit is the last one and is left out: five units with one rented give four. The test
  // for an empty list keeps 0 - 1 from wrapping round.
  const std::size_t count = m_organizationData.Team.rented ? (units.empty() ? 0 : units.size() - 1) : units.size();
  std::vector<std::shared_ptr<UnitBasisData>> out;
  for (std::size_t i = 0; i < count; ++i) out.push_back(UnitOf(units[i]));
  return out;
}

std::shared_ptr<UnitBasisData> GameRecorder::GetTeamRentalUnitData() const {
  const auto& team = m_organizationData.Team;
  if (!team.rented || team.units.empty()) return nullptr;
  return UnitOf(team.units.back());
}

std::shared_ptr<UnitBasisData> GameRecorder::GetTeamBomData() const {
  const auto& bom = m_organizationData.Team.bom;
  // A card id of 0 stands for a team without a bom.
  if (bom.cardId == 0) return nullptr;
  return UnitOf(bom);
}

GameRecorderData::BomStaticBuff GameRecorder::GetBomStaticBuffData() const { return m_organizationData.Team.bomStaticBuff; }

// Reset leaves the mode as it is, so Stop is what ends recording or playback.
void GameRecorder::Stop() {
  m_mode = Mode::None;
  Reset();
}

void GameRecorder::Reset() {
  m_recordDataList.clear();
  m_reproductionRecordDataList.clear();
  m_inputQueue.clear();
  m_questId = 0;
  m_questMode = 0;
  m_seed = 0;
  m_tMenuRank = 0;
  m_tMenus.clear();
  m_organizationData = {};
  m_importFileName.reset();
  m_possessionUnitData.clear();
  m_expected = {};
  ForgetApplied();
  m_tickTime = 0;
  m_tickCalls = 0;
  m_inTick = false;
}

// Compares only the values the log is expected to give. An empty result means that nothing
// differed or that there was nothing to compare. A logged victory replayed as a defeat gives
// "result victory in the log, defeat in the replay"; further differences follow after a semicolon.
std::string GameRecorder::CompareOutcome(bool victory, int rating, int defeat) const {
  std::string differences;
  const auto add = [&](const std::string& what, const std::string& logged, const std::string& replayed) {
    if (!differences.empty()) differences += "; ";
    differences += what + " " + logged + " in the log, " + replayed + " in the replay";
  };
  if (m_expected.victory && *m_expected.victory != victory)
    add("result", *m_expected.victory ? "victory" : "defeat", victory ? "victory" : "defeat");
  if (m_expected.rating && *m_expected.rating != rating)
    add("rating", std::to_string(*m_expected.rating), std::to_string(rating));
  if (m_expected.defeat && *m_expected.defeat != defeat)
    add("defeat count", std::to_string(*m_expected.defeat), std::to_string(defeat));
  return differences;
}
