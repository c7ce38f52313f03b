#pragma once

#include <memory>

#include "foundation/core/WorldSingleton.h"

class QuestData;

// What the battle was started with that the rules read: its quest's record, whether the quest's
// scenario plays, and whether it is a replay. The battle scene sets them as it boots; until then
// no battle stands, there is no quest and both flags are off.
class BattleQuestState : public WorldSingleton<BattleQuestState> {
 public:
  const QuestData* Quest() const { return m_quest.get(); }
  bool Stands() const { return m_stands; }
  bool PlayScenario() const { return m_playScenario; }
  bool IsReplay() const { return m_replay; }

  // A copy of quest (none when null).
  void SetQuest(const QuestData* quest);
  void SetBattle(bool playScenario, bool replay) {
    m_stands = true;
    m_playScenario = playScenario;
    m_replay = replay;
  }

 private:
  std::shared_ptr<const QuestData> m_quest;
  bool m_stands = false;
  bool m_playScenario = false;
  bool m_replay = false;
};
