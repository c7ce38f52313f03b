#pragma once

// STAND-IN for the battle recorder as the scene entry and the tick call it: it imports a log
// through the record reader, keeps the header a replay needs (seed, quest mode, training menus,
// team), switches to reproduction and, each tick, hands the recorded commands that are due to
// the command layer in log order. Recording itself and the command layer are the recorder and
// command issues, which replace this file.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/scene/record/GameRecorderData.h"
#include "foundation/core/Singleton.h"

class GameRecorder : public Singleton<GameRecorder> {
 public:
  using eImportStatus = GameRecorderData::eImportStatus;
  // Runs one replayed command; true when the command ends the tick.
  using CommandExecuter = std::function<bool(const UserRecordData&)>;

  // Reads a log; on failure keeps nothing of it and answers the reader's status.
  eImportStatus Import(std::string_view replay, const std::string& replayFileName,
                       const GameRecorderData::Expect& expect);
  void Reproduction();
  bool IsReproduction() const { return m_isReproduction; }
  // Starts a recorded battle.
  void Setup(int questId, int questMode, int32_t seed, int tMenuRank, std::vector<int> tMenus);
  void Stop() { m_isReproduction = false; }

  // While reproducing: runs every command due at the current battle time; true when one of them
  // ends the tick (the rest then wait for the next tick).
  bool Action();

  int32_t Seed() const { return m_format.seed; }
  int QuestId() const { return m_format.questId; }
  int QuestMode() const { return m_format.questMode; }
  int TMenuRank() const { return m_format.tMenuRank; }
  const std::vector<int32_t>& TMenus() const { return m_format.tMenus; }
  const GameRecorderData::Team& Team() const { return m_format.team; }
  const std::string& FileName() const { return m_fileName; }
  int PendingCommandCount() const { return static_cast<int>(m_records.size() - m_next); }

  CommandExecuter m_commandExecuter;

 private:
  GameRecorderData::Format m_format;
  std::vector<std::unique_ptr<UserRecordData>> m_records;
  std::size_t m_next = 0;
  std::string m_fileName;
  bool m_isReproduction = false;
};
