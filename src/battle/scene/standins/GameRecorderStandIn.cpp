/*
 * Replays a battle log against the battle clock. Import fills the header and the records,
 * Reproduction rewinds and switches the replay on, and Action moves m_next forward as the records
 * fall due. Setup resets all of this for a new battle.
 */
#include "battle/scene/standins/GameRecorderStandIn.h"

#include "battle/scene/system/GameSystem.h"
#include "engine/core/Debug.h"

GameRecorder::eImportStatus GameRecorder::Import(std::string_view replay, const std::string& replayFileName,
                                                 const GameRecorderData::Expect& expect) {
  GameRecorderData::ImportResult result = GameRecorderData::Read(replay, expect);
  if (!result.ok()) return result.status;
  // Reached on success alone, so a failed import leaves the earlier log and its position
  // untouched.
  m_format = std::move(result.format);
  m_records = std::move(result.records);
  m_next = 0;
  m_fileName = replayFileName;
  m_isReproduction = false;
  return result.status;
}

void GameRecorder::Reproduction() {
  m_isReproduction = true;
  m_next = 0;
  // Said once per replay: without the command layer the recorded commands are passed over.
  if (!m_commandExecuter && !m_records.empty())
    engine::Debug::LogWarning("battle: replaying without the command layer; " + std::to_string(m_records.size()) +
                              " recorded commands will not run");
}

void GameRecorder::Setup(int questId, int questMode, int32_t seed, int tMenuRank, std::vector<int> tMenus) {
  m_format = {};
  m_format.questId = questId;
  m_format.questMode = questMode;
  m_format.seed = seed;
  m_format.tMenuRank = tMenuRank;
  m_format.tMenus = std::move(tMenus);
  m_records.clear();
  m_next = 0;
  m_fileName.clear();
  m_isReproduction = false;
}

bool GameRecorder::Action() {
  if (!m_isReproduction) return false;
  const int now = GameSystem::Instance()->GameTime();
  // Relies on records sorted by frame: with frames 3, 3 and 8 at time 5, two are taken and m_next
  // stops at 2.
  while (m_next < m_records.size() && m_records[m_next]->m_frame <= now) {
    const UserRecordData& record = *m_records[m_next++];
    // m_next has already moved on, so the command that ends the tick is not run twice.
    if (m_commandExecuter && m_commandExecuter(record)) return true;
  }
  return false;
}
