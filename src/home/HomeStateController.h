#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boot/jumps/StateCommandKinds.h"
#include "boot/menustate/WindowStateController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "home/HomeEntryNeighbours.h"
#include "home/HomeServer.h"
#include "home/hub/ShopSalesPeriodButton.h"
#include "masterdata/missions/cMissionDataTable.h"
#include "server/records/SyncData.h"
#include "ui/pages/MotionObject.h"

class cHomeUnitPlayer;

// The Home state (the player's my page): the home character, the left and right menus, badges
// and event buttons, and the loading pipeline that runs behind the loading cover at each entry.
class HomeStateController : public engine::Cloneable<HomeStateController, WindowStateController> {
 public:
  using AddState = HomeStateCmd::AddState;

  // The Home command; the jump commands' HomeStateCmd is its base, so a jump's added action runs too.
  class StateCmd : public HomeStateCmd {
   public:
    StateCmd() : HomeStateCmd(AddState::None) {}
    explicit StateCmd(AddState homeAddState) : HomeStateCmd(homeAddState) {}
    AddState HomeAddState() const { return m_addState; }
    // Returns the same command, so the call can be chained.
    StateCmd& SetSelectBattleLogFile(std::string fileName) {
      SelectBattleLogFile = std::move(fileName);
      return *this;
    }
    std::optional<std::string> SelectBattleLogFile;
  };

  static constexpr const char* UpdateFollowersTimestampKey = "UpdateFollowers";
  static constexpr int FollowerRefreshMinutes = 5;

  void ActUpdate() override;
  void ActSetActiveUI(bool set) override;
  void ActSubFunction(const WindowStateManager::Cmd& cmd) override;
  void ShowUI();
  void HideUI();

  // The one-second timer, driven by ActUpdate with the frame's scaled time.
  void UpdateSecondTimer(float deltaTime);
  float SecondTimer() const { return m_secondTimer; }

  // The start-dash panel-mission button; errorCallback runs when a period page fails.
  engine::Routine SetupBeginnerPanelMission(std::function<void()> errorCallback);
  static bool IsOpenPeriod(const pav::api::PeriodInfo& period);
  // A start-dash panel mission is achieved and its reward not yet received.
  static bool CheckNoticeStartDashPanelMission();
  engine::Routine SetupRevisionedReminder();
  // Refreshes the battle-log unread badge.
  void OnRevisionedReminderUpdate();
  // The beginner panel-mission button's flow: the view of the released frame of that type when
  // its first period is open; callback(true) once it has closed, callback(false) otherwise.
  engine::Routine OpenPanelMissionViews(eMissionType missionType, std::function<void(bool)> callback);
  engine::Routine OpenPanelMissionView(PanelMissionFrameData frameData, std::vector<pav::api::PeriodInfo> periodInfo);
  // The sales button, when the screen has one, shows the running sale and follows sales notices.
  void SetupShopSales();

  // Button handlers.
  // The first-purchase invitation; the maintenance dialog instead while the stone shop is closed.
  void OnOpenShopFirstPurchaseWindow();
  engine::Routine SetupFriendRevisionedReminder();

  bool IsNewsLoading() const { return m_isNewsLoading; }
  // Set by the news badge when the loaded news hold an item not viewed yet.
  void SetHasAnyNotViewNews(bool any) { m_hasAnyNotViewNews = any; }
  bool IsActiveNewsLoadingCover() const { return m_isActiveNewsLoadingCover; }
  // The news completion lowered the cover this controller raised.
  void ClearNewsLoadingCoverMark() { m_isActiveNewsLoadingCover = false; }
  void SetNewsLoading(bool loading) { m_isNewsLoading = loading; }
  bool LoadingStopped() const { return m_loadingStopped; }

  // Screen template.
  engine::Ref<engine::CanvasGroup> m_uiRootGroup;
  engine::Ref<cHomeUnitPlayer> m_homeUnit;
  engine::Ref<MotionObject> m_homeLeftMenu;
  engine::Ref<MotionObject> m_homeRightMenu;
  engine::Ref<engine::GameObject> m_showUiButton;
  engine::Ref<ShopSalesPeriodButton> m_shopSalesPeriodButton;
  engine::Ref<engine::GameObject> m_shopSpecialFavorButton;
  engine::Ref<engine::GameObject> m_beginnerPanelMissionButton;
  engine::Ref<engine::GameObject> m_bingoCampaignButton;
  engine::Ref<engine::GameObject> m_sugorokuEventButton;
  engine::Ref<engine::GameObject> m_popularVoteButton;
  engine::Ref<engine::GameObject> m_unitShiftButton;
  engine::Ref<engine::GameObject> m_presentNumber;
  engine::Ref<engine::GameObject> m_friendNumber;
  engine::Ref<engine::GameObject> m_battleLogUnreadBadge;

 protected:
  void ActLoadingInitialize() override;
  engine::Routine ActLoadingResources() override;
  void OnLoadingStart() override;
  engine::Routine ActLoadingStart() override;
  void ActLateLoadingStart() override;
  engine::Routine ActLoadingEnd() override;

 private:
  friend class HomeEntryFlows;
  static engine::Routine LoadingPipeline(engine::Ref<HomeStateController> self);
  // Requests pages until the token runs out; stops at a failed page. Gives whether every page came.
  static engine::Routine RequestAllPages(
      std::function<engine::Routine(std::optional<std::string>, std::shared_ptr<HomeRequestOutcome>)> page,
      std::shared_ptr<HomeRequestOutcome> all);
  // Every page of the period rows of that range, as RequestAllPages gives them.
  static engine::Routine RequestAllPeriodPages(std::string range, std::shared_ptr<HomeRequestOutcome> all);
  void SetFriendBadge();
  // The parts a template did not give are made here, once.
  void EnsureScreen();

  bool m_isOpenPanelMission = false;
  bool m_isNewsLoading = false;
  bool m_hasAnyNotViewNews = false;
  bool m_isActiveNewsLoadingCover = false;
  bool m_loadingStopped = false;
  float m_secondTimer = 0.f;
};
