#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boot/jumps/StateCommandKinds.h"
#include "engine/anim/Animator.h"
#include "engine/tasks/Routine.h"
#include "foundation/routines/CoroutineRunner.h"
#include "masterdata/quest/QuestData.h"
#include "quest/state/QuestViewController.h"
#include "quest/state/cQuestSelectStateData.h"
#include "server/access/eQuestStateType.h"
#include "ui/pages/WindowCreatePage.h"

class cHeader;
class cQuestMapDetail;
class StandingPicture;
class WindowStateManager;
namespace ServerData {
class SkipQuestResponseData;
}

// The base of every page the quest state opens: the contract with the controller, the quest
// list, the detail window of a quest and the road from a page to the sortie window.
class cQuestStatePageBase : public engine::Cloneable<cQuestStatePageBase, WindowCreatePage> {
 public:
  enum class eLateSetupInstruction : int { None = 0, JumpToDeck = 1, OpenDetail = 2 };
  using BackAction = std::function<void(const QuestData&)>;

  static constexpr int DetailCanvasOrder = 610;
  static constexpr int CheckPointPopupOrder = 1050;

  virtual std::string QuestDetailPrefabName() const { return "UI/Quest/QuestDetail.prefab"; }
  virtual bool IsPlayRecomendInControl() { return true; }
  virtual void JumpToDeck(int questId);
  virtual void OpenDetail(int questId);
  virtual void Setup(int chapterId, int questId, engine::Ref<cHeader> header);
  virtual std::optional<engine::Routine> SetupAsync(int chapterId, int questId, engine::Ref<cHeader> header);
  virtual void ActLateSetup(const std::shared_ptr<QuestStateCmd>& cmd, eLateSetupInstruction instruction);
  virtual void SetupStateManager(const std::shared_ptr<WindowStateManager>& stateManager);
  virtual eQuestStateType GetQuestStateOnBackAction() { return eQuestStateType::Entrance; }
  virtual void ActSetupQuestSelectStateData(const QuestData& questData, cQuestSelectStateData& stateData);
  virtual void StartQuest(const QuestData& data, bool isPlayStory, bool isEveryonesKillThreeTimesSortie,
                          BackAction backAction, bool isBossRematch);
  virtual void OpenQuestInfo(const QuestData& data);
  virtual bool CanPlayScenario(const ServerData::SkipQuestResponseData& response, const QuestData& questData);
  virtual void QuestDetailSetting(engine::Ref<cQuestMapDetail> detail);
  virtual void SetTag(const std::string& tag);
  virtual engine::Ref<cQuestContent> GetQuestScrollCustomContent(const QuestData& data);

  void PlacementQuestIcon(std::shared_ptr<QuestViewController::AddInfo> data);
  void SetupQuestDetail(const QuestData& data);
  void SetupQuestDetail(const QuestData& data, std::function<void(engine::Ref<cQuestMapDetail>)> onSetup);
  void OnSortie(const QuestData& data, bool isPlayStory, bool isEveryonesKillThreeTimesSortie);
  void OnSetupFail(std::exception_ptr e);
  // Shows the unit's standing picture on the page; onCompleted runs once its figure task ends.
  void CreateUnitStandingPicture(int resourceIndex, engine::Ref<StandingPicture> stand, std::function<void()> onCompleted);
  // The skip run: the count picker, then the checks, the request and the result screens;
  // onComplete runs once the answer is in.
  void OnDelegation(const QuestData& data, std::function<void()> onComplete);
  void ActDelegationStart(const QuestData& data, int64_t ticketUseCount, std::function<void()> callback);
  void PlayScenario();
  void OpenAcquiredUniqueSubSkill();
  void Recomend();
  // The failure of the asynchronous set-up, reported by the routine or by OnSetupFail.
  std::exception_ptr SetupError() const;

  const std::shared_ptr<CoroutineRunner>& SetupAsyncRunner() const { return m_setupAsyncRunner; }
  const std::vector<QuestData>& Quests() const { return m_quests; }
  void SetQuests(std::vector<QuestData> quests) { m_quests = std::move(quests); }
  const std::optional<QuestData>& SelectedQuest() const { return m_selectedQuest; }
  void SetSelectedQuest(std::optional<QuestData> quest) { m_selectedQuest = std::move(quest); }
  bool IsPlayDelegation() const { return m_isPlayDelegation; }
  void SetPlayDelegation(bool playing) { m_isPlayDelegation = playing; }

  engine::Ref<QuestViewController> m_scrollView;
  engine::Ref<engine::Animator> m_animation;

 protected:
  // The quest a late-setup instruction acts on: below 1 the selected one, else the listed one.
  std::optional<QuestData> FindInstructionQuest(int questId) const;
  static engine::Routine StartQuestAsync(engine::Ref<cQuestStatePageBase> self, QuestData data, cQuestSelectStateData record,
                                         BackAction backAction);

  std::vector<QuestData> m_quests;
  std::optional<QuestData> m_selectedQuest;
  bool m_isPlayDelegation = false;
  std::shared_ptr<CoroutineRunner> m_setupAsyncRunner;
  std::exception_ptr m_setupError;
};
