#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/core/record/GameRecorderData.h"
#include "battle/stage/replay/GameRecordData.h"
#include "foundation/core/WorldSingleton.h"

class UnitBasisData;

// The sortie team of a battle as its log stores it.
class UserActionOrganizationData {
 public:
  UserActionOrganizationData() = default;
  // Deck units (an absent list is empty), then the rental unit; the bom apart.
  void FromDataOverwrite(int questId, const std::vector<std::shared_ptr<UnitBasisData>>& units,
                         const std::shared_ptr<UnitBasisData>& rental, const std::shared_ptr<UnitBasisData>& bom,
                         const GameRecorderData::BomStaticBuff& buff);

  int m_questId = 0;
  GameRecorderData::Team Team;
};

// Records the player's commands during a live battle and plays them back in a replay, at the
// start of the tick whose battle time (and tick call within that time) they were made at.
class GameRecorder : public WorldSingleton<GameRecorder> {
 public:
  enum class Mode : int { None = -1, Play = 0, Record = 1, Pause = 2 };
  using eImportStatus = GameRecorderData::eImportStatus;

  // What a replay is expected to end with, from the battle-log entry it was started from.
  struct ExpectedOutcome {
    std::optional<bool> victory;
    std::optional<int> rating;
    std::optional<int> defeat;
  };

  void Setup(int questId, int questMode, int32_t seed, int tMenuRank, std::vector<int32_t> tMenus);
  void ExportOrganization(int questId, const std::vector<std::shared_ptr<UnitBasisData>>& units,
                          const std::shared_ptr<UnitBasisData>& rental, const std::shared_ptr<UnitBasisData>& bom,
                          const GameRecorderData::BomStaticBuff& buff);
  void ExportPossessionUnitData(const std::vector<int32_t>& cardIds);
  // Recording starts from an empty list, whatever an import left behind.
  void Start();
  void Add(eUserRecordType kind, std::vector<std::string> params);
  // A command the command layer carried out (or, for a summon, tried) with its record's fields
  // and whether it took effect; live and replayed alike, whatever the mode. The state hash reads
  // the running count and digest: a command applied at another tick, with another outcome or not
  // at all changes the hash from the first tick where the two runs differ in it.
  void NoteApplied(eUserRecordType kind, const std::vector<std::string>& params, bool applied);
  int AppliedCommandCount() const { return m_appliedCount; }
  uint64_t AppliedCommandDigest() const { return m_appliedDigest; }
  void Pause();
  void Resume();
  // The player's input: a command record, carried out at the start of the next tick call in the
  // start and main phases, at the very step where a replay carries out the recorded ones and by
  // the same record code. Its fields are those the record keeps; the time and tick call are
  // stamped when it acts, so a live run and its replay apply each command at the same point.
  void QueueInput(std::unique_ptr<GameRecordData> command);
  int QueuedInputCount() const { return static_cast<int>(m_inputQueue.size()); }
  // The command step at the start of each tick in the start and main phases: the recorded
  // commands now due (in a replay), then the queued input; true ends the tick.
  bool Action();
  // Called once a tick call is over (also after Action ended it).
  void EndTick() { m_inTick = false; }
  std::string Export();
  std::string CreateReplay();
  // Reads a log for playback; a refused log leaves the recorder as it was and answers why.
  eImportStatus Import(std::string_view text, const std::string& fileName, const GameRecorderData::Expect& expect = {});
  void Reproduction();
  std::vector<std::shared_ptr<UnitBasisData>> GetTeamUnitsData() const;
  std::shared_ptr<UnitBasisData> GetTeamRentalUnitData() const;
  std::shared_ptr<UnitBasisData> GetTeamBomData() const;
  GameRecorderData::BomStaticBuff GetBomStaticBuffData() const;
  void Stop();
  void Reset();

  bool IsReplay() const { return m_mode == Mode::Play; }
  // An import that waits for the scene it was made for: closing the scene before must keep it.
  bool HasPendingImport() const { return m_mode == Mode::Play && !m_reproduced; }
  Mode CurrentMode() const { return m_mode; }
  int QuestId() const { return m_questId; }
  int QuestMode() const { return m_questMode; }
  int32_t Seed() const { return m_seed; }
  int TMenuRank() const { return m_tMenuRank; }
  const std::vector<int32_t>& TMenus() const { return m_tMenus; }
  const std::vector<GameRecorderData::PossessionUnitData>& PossessionUnitData() const { return m_possessionUnitData; }
  const std::optional<std::string>& ImportFileName() const { return m_importFileName; }
  const GameRecorderData::Team& Team() const { return m_organizationData.Team; }
  const std::vector<std::unique_ptr<GameRecordData>>& RecordDataList() const { return m_recordDataList; }
  int PendingCommandCount() const { return static_cast<int>(m_reproductionRecordDataList.size()); }
  // Queues one record for playback after the imported ones.
  void AddReproductionRecord(std::unique_ptr<GameRecordData> record);

  // The replay's end against what the log's entry says; empty when they agree (or nothing is
  // known), else a line naming each difference.
  void SetExpectedOutcome(ExpectedOutcome outcome) { m_expected = outcome; }
  std::string CompareOutcome(bool victory, int rating, int defeat) const;

 protected:
  void ActClear() override { Stop(); }

 private:
  // Tick calls that shared the current battle time so far, counting the one running.
  int TickCallStamp() const;

  int m_questId = 0;
  int m_questMode = 0;
  int32_t m_seed = 0;
  int m_tMenuRank = 0;
  std::vector<int32_t> m_tMenus;
  std::vector<std::unique_ptr<GameRecordData>> m_recordDataList;
  std::vector<std::unique_ptr<GameRecordData>> m_reproductionRecordDataList;
  Mode m_mode = Mode::None;
  UserActionOrganizationData m_organizationData;
  std::vector<GameRecorderData::PossessionUnitData> m_possessionUnitData;
  std::optional<std::string> m_importFileName;
  ExpectedOutcome m_expected;

  // Carries out the list's first command; true when it ends the tick, which then is not counted.
  bool ApplyFirst(std::vector<std::unique_ptr<GameRecordData>>& list);

  std::vector<std::unique_ptr<GameRecordData>> m_inputQueue;
  int m_appliedCount = 0;
  uint64_t m_appliedDigest = 0;
  void ForgetApplied() {
    m_appliedCount = 0;
    m_appliedDigest = 0;
  }

  int m_tickTime = 0;
  int m_tickCalls = 0;
  bool m_inTick = false;
  bool m_reproduced = false;
};
