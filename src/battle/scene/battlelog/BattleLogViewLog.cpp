/*
 * Keeps the seen-log record in a map by file name and moves it to and from the local save as JSON
 * text. Edits that change an entry set the dirty flag, and Save skips the write when the flag is
 * clear unless forced. The flag is cleared only after a successful write, so a failed save is
 * tried again at the next call.
 */
#include "battle/scene/battlelog/BattleLogViewLog.h"

#include "engine/core/Debug.h"
#include "engine/json/Record.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/save/cSaveUtl.h"

// The field names are the JSON keys, so renaming one would stop existing saves from being read as
// before.
ENGINE_JSON_FIELDS(BattleLogViewLog::Log, Nm, St)
ENGINE_JSON_FIELDS(BattleLogViewLog::SaveData, Logs)

BattleLogViewLog BattleLogViewLog::Load() {
  return FromText(cSaveUtl::Load<std::string>(cSaveUtl::SaveKind::ViewBattleLogs, std::string()));
}

BattleLogViewLog BattleLogViewLog::FromText(const std::string& text) {
  BattleLogViewLog record;
  if (text.empty()) return record;
  const std::optional<SaveData> data = engine::json::FromText<SaveData>(text);
  if (!data) {
    engine::Debug::LogError("BattleLogViewLog: the seen-log save cannot be read; starting empty");
    return record;
  }
  // Filling the map directly leaves the record clean; of two entries with the same name, the later
  // one wins.
  for (const Log& log : data->Logs) record.m_viewLogs[log.Nm] = log;
  return record;
}

std::string BattleLogViewLog::ToText() const {
  SaveData data;
  for (const auto& [name, log] : m_viewLogs) data.Logs.push_back(log);
  return engine::json::ToText(data);
}

void BattleLogViewLog::Set(const std::string& fileName, engine::DateTime sharedAt) {
  SetSeconds(fileName, ClientTime::ToUnixTimestamp(sharedAt));
}

void BattleLogViewLog::SetSeconds(const std::string& fileName, std::int64_t seconds) {
  const auto it = m_viewLogs.find(fileName);
  if (it != m_viewLogs.end() && it->second.St == seconds) return;
  m_viewLogs[fileName] = Log{fileName, seconds};
  m_isDirty = true;
}

void BattleLogViewLog::Update(const std::vector<pav::api::SharedLogProfile>& profiles) {
  for (const pav::api::SharedLogProfile& profile : profiles) {
    const auto it = m_viewLogs.find(profile.log_file_name);
    // Names not seen yet are skipped, since adding them would mark unseen logs as seen.
    if (it == m_viewLogs.end() || it->second.St == profile.shared_at) continue;
    it->second.St = profile.shared_at;
    m_isDirty = true;
  }
}

void BattleLogViewLog::RemoveGarbage(engine::DateTime olderSharedAt) {
  // With an oldest shared time of 1700000000 the cut-off is 1700000000 - 1209600 = 1698790400; an
  // entry at exactly that second stays.
  const std::int64_t cutOff = ClientTime::ToUnixTimestamp(olderSharedAt) - GarbageSeconds;
  m_removeCache.clear();
  for (const auto& [name, log] : m_viewLogs) {
    // Names are collected first because erasing inside this loop would invalidate its iterator.
    if (log.St < cutOff) m_removeCache.push_back(name);
  }
  for (const std::string& name : m_removeCache) m_viewLogs.erase(name);
  if (!m_removeCache.empty()) m_isDirty = true;
}

void BattleLogViewLog::Save(bool isForce) {
  if (!m_isDirty && !isForce) return;
  if (!cSaveUtl::Save(ToText(), cSaveUtl::SaveKind::ViewBattleLogs)) {
    engine::Debug::LogError("BattleLogViewLog: the seen-log save failed");
    return;
  }
  m_isDirty = false;
}

std::optional<std::int64_t> BattleLogViewLog::SecondsOf(const std::string& fileName) const {
  const auto it = m_viewLogs.find(fileName);
  if (it == m_viewLogs.end()) return std::nullopt;
  return it->second.St;
}
