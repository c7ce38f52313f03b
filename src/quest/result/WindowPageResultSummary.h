#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/messages/eMessage.h"
#include "quest/result/ResultDialogs.h"
#include "quest/result/cResultData.h"
#include "quest/result/views/ResultIcon.h"
#include "quest/result/views/ResultSDParamView.h"
#include "quest/result/views/ResultUserParamView.h"
#include "ui/pages/WindowCreatePage.h"

class BattleLogMissionPrefs;
class MissionItemState;
class cEventData;
class cMissionData;

// The last page of a result: gold, the player's and the units' exp gauges, the reward icons (or
// the sub-skill rewards) and, for a skip run, the run count; then the closing dialogs. Its
// timeline's tracks move the gauges and its signals call the page's steps.
class WindowPageResultSummary : public engine::Cloneable<WindowPageResultSummary, WindowCreatePage> {
 public:
  static constexpr const char* UNIT_BAIND_NAME = "Slot{0}";
  static constexpr int ItemMaxWarningOrder = 3000;
  static constexpr int FollowOrder = 1600;
  static constexpr int MessageOrder = 1100;
  static constexpr int ReturnedCostsOrder = 1600;
  static constexpr int KillEventRewardOrder = 1050;
  static constexpr int ShareOrder = 1050;
  static constexpr int AlternativeOrder = 1100;
  static constexpr float EventPopupDelaySeconds = 1.f;
  using PopupMessage = std::optional<eMessage>;
  using ParentType = WindowPageController::ParentType;

  virtual void Setup(std::shared_ptr<cResultData> data, PopupMessage popupMessage, std::function<void()> onCloseAction);
  virtual void SetupRewards();
  virtual void SetupSkillReward();
  virtual void OnSkipButton();
  virtual void SkipShowItemAnimation();
  virtual void ShowReward();
  virtual void ShowItemAnimation();

  void OnDecideButton();
  void OnIconSelect(engine::Ref<ResultIcon> icon);

  // The closing dialogs, called by the timeline's signals.
  void ShowLevelupDialogEvent();
  void CloseLovelupDialog();
  void ShowOtherDialog();
  // The steps of the closing sequence; each ends when its dialog has closed, or at once when the
  // page went away or started closing.
  static engine::Routine ExecOtherDialog(engine::Ref<WindowPageResultSummary> self);
  static engine::Routine ShowEventDialog(engine::Ref<WindowPageResultSummary> self);
  static engine::Routine ShowEveryonesKillEventRewardDialog(engine::Ref<WindowPageResultSummary> self);
  static engine::Routine ShowEventCharacterGrowth(engine::Ref<WindowPageResultSummary> self, const cEventData* eventData);
  static engine::Routine ShowEventGetCharacterReward(engine::Ref<WindowPageResultSummary> self, const cEventData* eventData);
  static engine::Routine ShowCharacterReward(engine::Ref<WindowPageResultSummary> self);
  static engine::Routine ShowRentalFollow(engine::Ref<WindowPageResultSummary> self);
  static engine::Routine ShowMessagePopup(engine::Ref<WindowPageResultSummary> self, eMessage message);
  static engine::Routine ShowDelegateReturnItems(engine::Ref<WindowPageResultSummary> self);
  static engine::Routine ShowBattleLogShareDialog(engine::Ref<WindowPageResultSummary> self);

  // One possession given back, by wallet category and name.
  struct ReturnedCost {
    std::string category;
    std::string name;
    int64_t count = 0;
  };
  // The costs given back when a skip ran k times fewer than asked: k times the quest's cost of
  // its cost item (item-paid quests), and k skip tickets.
  static std::vector<ReturnedCost> DelegateReturnItems(const cResultData& data);
  // Whether the offer to share the battle log is due; flips the mission's shown flag when it is.
  static bool IsShareOfferDue(const cResultData& data, int missionId, const cMissionData* mission,
                              const MissionItemState* state, bool isMaxEvaluation, BattleLogMissionPrefs& prefs);
  // True while the page exists and has not started closing.
  static bool Alive(const engine::Ref<WindowPageResultSummary>& self);
  // The help shown after the tutorial's unit rewards; empty for other quests.
  static std::string GetQuestUnitRewardHelpId(int questId);

  void SetDialogs(std::shared_ptr<ResultDialogs> dialogs) { m_dialogs = std::move(dialogs); }
  ResultDialogs& Dialogs();
  const std::vector<engine::Ref<ResultIcon>>& Icons() const { return m_icons; }
  const std::vector<engine::Ref<ResultSDParamView>>& Units() const { return m_units; }
  bool EndItemAnim() const { return m_endItemAnim; }
  bool EndAllDialog() const { return m_endAllDialog; }
  bool IsShowLevelupDialog() const { return m_isShowLevelupDialog; }
  const std::shared_ptr<cResultData>& Data() const { return m_data; }

  engine::Ref<engine::Text> m_gold;
  engine::Ref<ResultUserParamView> m_userView;
  engine::Ref<engine::GameObject> m_unit;
  engine::Ref<ResultSDParamView> m_viewOrigin;
  engine::Ref<engine::GameObject> m_rewardRoot;
  engine::Ref<engine::GameObject> m_rewardContent;
  engine::Ref<ResultIcon> m_resultItemIcon;
  engine::Ref<engine::Text> m_resultItemContentText;
  engine::Ref<engine::GameObject> m_skillRewardRoot;
  engine::Ref<engine::GameObject> m_skillRewardContent;
  engine::Ref<ResultIcon> m_resultSkillIcon;
  engine::Ref<engine::Text> m_resultSkillContentText;
  engine::Ref<engine::GameObject> m_delegateField;
  engine::Ref<engine::Text> m_delegateNum;
  engine::Ref<engine::PlayableDirector> m_animation;
  engine::Ref<engine::Button> m_skipButton;
  engine::Ref<engine::Button> m_nextButton;
  engine::Ref<engine::GameObject> m_LevelUpEffect;
  engine::Ref<ResultTrainingParamView> m_trainingView;

 protected:
  void ActFinishOpenFunction() override;

  std::vector<engine::Ref<ResultIcon>> m_icons;
  bool m_endItemAnim = false;
  std::shared_ptr<cResultData> m_data;
  std::vector<engine::Ref<ResultSDParamView>> m_units;
  std::function<void()> m_onCloseAction;
  bool m_isLevelup = false;
  bool m_isShowLevelupDialog = false;
  bool m_endAllDialog = false;
  PopupMessage m_popupMessage;

 private:
  // The timeline's signals call the page's steps of the same names.
  void WireSignals();
  void SetupUnits();
  void SetupDelegateField();
  bool IsPartialSkip() const;
  void ClearIcons();
  void SetSkipInteractable(bool on);

  std::shared_ptr<ResultDialogs> m_dialogs;
  bool m_otherDialogStarted = false;
  bool m_signalsWired = false;
  bool m_decided = false;
};
