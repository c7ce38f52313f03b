#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "masterdata/quest/QuestData.h"
#include "quest/detail/IQuestSortieDeckView.h"
#include "quest/detail/cQuestSortieChecks.h"
#include "quest/state/cQuestSelectStateData.h"
#include "ui/pages/WindowCreatePage.h"

// The sortie window: the deck to take along and the sortie button, which runs the sortie checks
// in their order, asks the server to start the quest and hands over to the battle scene.
class cQuestSortie : public engine::Cloneable<cQuestSortie, WindowCreatePage> {
 public:
  static constexpr int PopupOrder = 1400;
  static constexpr int StaminaConfirmOrder = 610;

  void Setup(const cQuestSelectStateData& stateData, engine::Ref<WindowCreatePage> beforePage);
  void OnSortieButton(bool isPlayScenario);
  void PlaySortie(bool isPlayScenario);
  void ActGameStart(bool isPlayScenario, bool acceptEmpty);
  void TutorialStepAction();
  void AfterTutorialAction();
  void AfterTutorialBrowsing(const std::string& key, const std::string& helpId);

  // The server refused or failed the start: the player may try again.
  void OnQuestStartFailed();

  bool IsGameStarting() const { return m_onGameStart; }
  const std::optional<QuestData>& Quest() const { return m_questData; }
  const cQuestSelectStateData& StateData() const { return m_stateData; }
  // Whether the story plays on this sortie.
  bool ShouldPlayStory() const;

  engine::Ref<engine::GameObject> m_sortieButton;
  // The deck organisation screen the window hosts.
  engine::Ref<IQuestSortieDeckView> m_deckView;

 protected:
  void ClearBusy() { m_onGameStart = false; }
  void Refuse(cQuestSortieChecks::eRefusal refusal, const SortieFacts& facts, bool isPlayScenario, bool acceptEmpty);
  void RequestStart(bool isPlayScenario, int questMode);

  std::optional<QuestData> m_questData;
  engine::Ref<WindowCreatePage> m_beforePage;
  cQuestSelectStateData m_stateData;
  bool m_onGameStart = false;
  std::function<bool()> m_backBeforeStart;
};
