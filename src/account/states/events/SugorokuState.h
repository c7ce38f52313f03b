#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// Board-game event state: the stage being played (0 for none), the stages cleared and the
// fast-play switch of each event.
class SugorokuState {
 public:
  // The fast-play switch as last changed, for one event.
  struct PlaySetting {
    int EventId = 0;
    bool FastMode = false;
  };

  std::int32_t PlayId() const { return m_playId; }
  // A non-zero id is also saved, so the stage list can open at the last played stage; 0 keeps
  // the saved one.
  void SetPlayId(std::int32_t id);
  // The saved last play id; 0 when none is saved.
  static std::int32_t GetLastPlayId();
  const std::vector<std::int32_t>& ClearStageList() const { return m_clearStages; }
  void SetClearStageList(const std::vector<std::int32_t>* list) {
    m_clearStages = list ? *list : std::vector<std::int32_t>{};
  }
  bool IsStageCleared(std::int32_t id) const {
    return std::find(m_clearStages.begin(), m_clearStages.end(), id) != m_clearStages.end();
  }
  // False (and fastMode false) when nothing is saved for this event.
  static bool TryLoadPlaySetting(int eventId, bool& fastMode);
  static void SavePlaySetting(int eventId, bool fastMode);
  // Adds the stage once.
  void AddClearStageList(std::int32_t id) {
    if (std::find(m_clearStages.begin(), m_clearStages.end(), id) == m_clearStages.end()) m_clearStages.push_back(id);
  }

 private:
  std::int32_t m_playId = 0;
  std::vector<std::int32_t> m_clearStages;
};
