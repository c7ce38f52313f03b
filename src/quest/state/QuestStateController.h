#pragma once

#include <memory>
#include <optional>
#include <string>

#include "boot/jumps/StateCommandKinds.h"
#include "boot/menustate/WindowStateController.h"
#include "masterdata/quest/eQuestCategory.h"
#include "masterdata/tables/cTextTables.h"
#include "quest/state/cQuestStatePageBase.h"
#include "quest/state/cQuestStateTypeExpand.h"
#include "server/access/eQuestStateType.h"

// The home menu's Quest state: from the command that entered it, decides which quest page to
// show, opens it from its template, wires its back navigation and hands it the chapter and quest
// to select.
class QuestStateController : public engine::Cloneable<QuestStateController, WindowStateController> {
 public:
  // The Quest-state command: a quest to select (optionally going straight on to its sortie
  // window) or a category to show; ShowDetail is set by callers after construction.
  class StateCmd : public QuestStateCmd {
   public:
    StateCmd(int id, bool redirectToDeck) : QuestStateCmd(id, redirectToDeck) {}
    explicit StateCmd(eQuestCategory questCategory) : QuestStateCmd(questCategory) {}
    int Id() const { return m_questId; }
    eQuestCategory QuestCategory() const { return m_questCategory; }
    bool RedirectToDeck() const { return m_redirectToDeck; }
    bool ShowDetail() const { return m_showDetail; }
    void SetShowDetail(bool show) { m_showDetail = show; }
  };

  static constexpr int EntranceHierarchy = 10;

  void ActSubFunction(const WindowStateManager::Cmd& subString) override;
  void ActSetActiveUI(bool set) override;

  void ShowQuestView(eQuestCategory category, int questId);
  void ShowQuestView(eQuestCategory category) { ShowQuestView(category, TutorialStepAction()); }
  virtual void ChangeMainState(eQuestStateType mainState);
  void SelectEntrance();
  template <class T = cQuestStatePageBase>
  void SelectQuestMenu(eQuestStateType type);
  bool BackButton(engine::Ref<cQuestStatePageBase> page);
  void ShowSubStoryView() { ChangeMainState(eQuestStateType::SubStory); }
  void ShowEventView(const std::string& eventTag) { ShowResidentEventView(eventTag, TransitionCategory::QuestEvent); }
  void ShowResidentEventView(const std::string& eventTag, TransitionCategory transition);
  int TutorialStepAction() const;

  int SelectChapter() const { return m_selectChapter; }
  int SelectQuestId() const { return m_selectQuestId; }
  const std::shared_ptr<QuestStateCmd>& CurrentCommand() const { return m_stateCmd; }
  // The tag of the current command; empty without one.
  std::string Tag() const;
  // The late-setup instruction the current command gives a page; clears the flag that acts.
  cQuestStatePageBase::eLateSetupInstruction TakeLateSetupInstruction();
  // A skip run for a caller without a quest page; callback runs when its result screens are done.
  void ActDelegationStart(const QuestData& questData, int ticketUseCount, std::function<void()> callback);
  // The shop's newly offered items, when there are any, as a page finishes opening.
  static void OpenNewRecomend();

 protected:
  engine::Routine ActLoadingResources() override;
  static engine::Routine SetupQuestMenuAsync(engine::Ref<QuestStateController> self, eQuestStateType type,
                                             engine::Ref<cQuestStatePageBase> page);
  void OpenQuestMenu(eQuestStateType type, const std::string& path);

  int m_selectChapter = 0;
  int m_selectQuestId = 0;
  std::shared_ptr<QuestStateCmd> m_stateCmd;
};

template <class T>
void QuestStateController::SelectQuestMenu(eQuestStateType type) {
  static_assert(std::is_base_of_v<cQuestStatePageBase, T>);
  OpenQuestMenu(type, cQuestStateTypeExpand::GetPrefabPath(type, Tag()));
}
