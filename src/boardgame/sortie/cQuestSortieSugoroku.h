/*
 * Declares a window page that gets its deck view through a public handle and its run, quest id and
 * callback through Setup, then exposes the run and the played flag to the callback's receiver.
 */
#pragma once

#include <functional>
#include <memory>

#include "boardgame/sortie/ISugorokuDeckView.h"
#include "quest/state/cQuestSelectStateData.h"
#include "ui/pages/WindowCreatePage.h"

class CoroutineRunner;
class cSugorokuContext;

// The sortie window of a board-game battle cell: the run's deck and a sortie button that hands
// the decision back to the board game once.
class cQuestSortieSugoroku : public engine::Cloneable<cQuestSortieSugoroku, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Quest/Quest_StandbySortie_Sugoroku.prefab";
  using SortieAction = std::function<void(engine::Ref<cQuestSortieSugoroku>)>;

  static std::shared_ptr<CoroutineRunner> Open(std::shared_ptr<cSugorokuContext> context, int questId,
                                               SortieAction onSortieAction);
  void Setup(std::shared_ptr<cSugorokuContext> context, int questId, SortieAction onSortieAction);
  void OnSortieButton(bool isPlayScenario);
  void ActGameStart(bool isPlayScenario);

  int QuestId() const { return m_questId; }
  bool IsSortiePlayed() const { return m_sortiePlayed; }
  const std::shared_ptr<cSugorokuContext>& Context() const { return m_context; }

  // Assign before Setup, which hooks the page events to it. When null, Setup can still resize the
  // deck but shows no view.
  engine::Ref<ISugorokuDeckView> m_deckView;

 private:
  int m_questId = 0;
  cQuestSelectStateData m_stateData;
  // Never cleared, so one window instance sorties once.
  bool m_sortiePlayed = false;
  // May be empty; the sortie is then only marked as played.
  SortieAction m_onSortieAction;
  std::shared_ptr<cSugorokuContext> m_context;
};
