#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "server/records/game/BattleLogRows.h"

// Which shared logs of other players the player has seen, by file name, with the shared time
// (Unix seconds) each was seen at. Kept in a local save.
class BattleLogViewLog {
 public:
  struct Log {
    std::string Nm;
    std::int64_t St = 0;
  };
  struct SaveData {
    std::vector<Log> Logs;
  };

  static constexpr std::int64_t GarbageSeconds = 14LL * 24 * 60 * 60;

  // An empty or unreadable save gives an empty record.
  static BattleLogViewLog Load();
  static BattleLogViewLog FromText(const std::string& text);
  std::string ToText() const;

  bool Contains(const std::string& fileName) const { return m_viewLogs.contains(fileName); }
  void Set(const std::string& fileName, engine::DateTime sharedAt);
  void SetSeconds(const std::string& fileName, std::int64_t seconds);
  void Update(const std::vector<pav::api::SharedLogProfile>& profiles);
  void RemoveGarbage(engine::DateTime olderSharedAt);
  // Written only when changed, or when forced.
  void Save(bool isForce);

  bool IsDirty() const { return m_isDirty; }
  std::optional<std::int64_t> SecondsOf(const std::string& fileName) const;

 private:
  std::map<std::string, Log> m_viewLogs;
  // The names a purge removes, kept between purges.
  std::vector<std::string> m_removeCache;
  bool m_isDirty = false;
};
