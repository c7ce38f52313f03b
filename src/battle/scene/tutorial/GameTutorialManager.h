#pragma once

#include <memory>
#include <vector>

#include "battle/scene/tutorial/GameTutorialButtonCover.h"
#include "battle/scene/tutorial/TutorialInstructPlayer.h"
#include "battle/scene/tutorial/TutorialMessageWindow.h"
#include "foundation/core/WorldSingleton.h"

class CharacterStandbyData;
class PlayerData;

// The state of a tutorial battle: its step, the clock pauses of the message chains, the deploy
// icons forced to look ready, the bans and the cover, message window and pointer it drives.
class GameTutorialManager : public WorldSingleton<GameTutorialManager> {
 public:
  enum class Step : int {
    None = 0,
    Quest_10001_Move_Can = 1,
    Quest_10001_Move_Active = 2,
    Quest_10005_BomBefore_Can = 3,
    Quest_10005_BomBefore_Active = 4,
    Quest_10005_BomAfter_Can = 5,
    Quest_10005_BomAfter_Active = 6,
    Quest_Tutorial = 7,
  };

  static constexpr const char* ButtonCoverPath = "UI/Common/TutorialButtonCover.prefab";
  static constexpr const char* InstructPlayerPath = "UI/Common/TutorialInstructPlayer.prefab";
  static constexpr const char* MessageWindowPath = "UI/Common/TutorialMessageWindow.prefab";
  static constexpr int BomTutorialQuestId = 10005;

  void Setup(engine::Ref<TutorialButtonCover> component);
  void SetupMessageWindow(engine::Ref<TutorialMessageWindow> window) { MessageWindow = std::move(window); }
  void SetupInstructPlayer(engine::Ref<TutorialInstructPlayer> player) { InstructPlayer = std::move(player); }

  void SetStep(Step step) { mStep = step; }
  Step GetStep() const { return mStep; }
  bool IsSetStep() const { return mStep != Step::None; }
  bool IsMatchStep(Step step) const { return mStep == step; }

  // The out-of-battle tutorial is unfinished, or the bom lesson's quest is not cleared yet.
  static bool IsTutorialBattle(int questId);
  // The battle's own quest; false outside a battle (quest 0).
  static bool IsTutorialBattle();

  void IncrementTimePause() { ++m_timePauseCount; }
  void DecrementTimePause() {
    if (m_timePauseCount > 0) --m_timePauseCount;
  }
  bool TimeUpdateFlag() const { return m_timePauseCount == 0; }
  int TimePauseCount() const { return m_timePauseCount; }

  // A deployment: a unit that is neither a token nor a bom satisfies "SUMMON_UNIT"; any unit
  // ends the waiting of the bom lesson's second half.
  void OnSummon(const PlayerData& playerData);
  void OnGraspIconStart();
  void OnGraspIconEnd();

  void AddIconForceReady(int unitId) { m_iconForceReadyIdList.push_back(unitId); }
  bool IsIconForceReady(const CharacterStandbyData& standbyData) const;
  // True when the list was not empty.
  bool ClearIconForceReady();

  GameTutorialButtonCover& GameButtonCover() { return m_gameButtonCover; }
  const GameTutorialButtonCover& GameButtonCover() const { return m_gameButtonCover; }

  engine::Ref<TutorialMessageWindow> MessageWindow;
  engine::Ref<TutorialInstructPlayer> InstructPlayer;
  bool IsHideRetireButton = false;
  bool IsEvacuateBan = false;
  bool IsMoveBan = false;

 protected:
  void ActClear() override;

 private:
  bool IsPlayingSummonInstruction() const;

  Step mStep = Step::None;
  int m_timePauseCount = 0;
  int m_hiddenMaskIndex = -1;  // the mask a drag of a deploy icon took away
  std::vector<int> m_iconForceReadyIdList;
  GameTutorialButtonCover m_gameButtonCover;
};
