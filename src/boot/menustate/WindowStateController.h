#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boot/WindowController.h"
#include "engine/assets/Template.h"
#include "foundation/routines/CoroutineRunner.h"
#include "masterdata/event/EveryonesKillEventData.h"
#include "ui/pages/WindowPage.h"
#include "ui/pages/WindowPageTypes.h"

struct MenuNewsEntry;

// The base of the menu-state controllers: the loading pipeline the state manager drives when the
// state is entered or left, the state's header type and music, and a load that can drop a result
// arriving after the state began to change. The pipeline runs on the boot object, because this
// object is inactive before the entry routine and after the exit routine.
class WindowStateController : public WindowController {
 public:
  WindowStateController();

  // Runs ActLoadingInitialize on the first call only.
  void LoadingInitialize();
  void LoadingFinalize();
  std::shared_ptr<CoroutineRunner> LoadingResources();
  // Sets the State page parent, then starts the entry routine.
  std::shared_ptr<CoroutineRunner> LoadingStart();
  std::shared_ptr<CoroutineRunner> LoadingEnd();

  int HeaderType() const { return m_headerType; }
  int BgmId() const { return m_bgmId; }
  void SetHeaderType(int headerType) { m_headerType = headerType; }
  void SetBgmId(int bgmId) { m_bgmId = bgmId; }
  bool IsInitialized() const { return mInitFlag; }
  int LowestHierarchy() const { return mLowestHierarchy; }
  void SetLowestHierarchy(int hierarchy) { mLowestHierarchy = hierarchy; }

  // Opens the state's main page at this hierarchy under the State parent (queued, not at once);
  // pages from that hierarchy up close when the state is left. With isBackToHome the back key
  // goes to the home state.
  void ActChangeMainState(engine::Ref<WindowPage> stateBasePage, int hierarchy, bool isBackToHome,
                          WindowPageAdjunct adjunct);
  // With a back command the back key asks the state manager for it and counts as handled; without
  // one the page keeps whatever back action it has.
  void ActChangeMainState(engine::Ref<WindowPage> stateBasePage, int hierarchy, WindowStateManager::Cmd backCmd,
                          WindowPageAdjunct adjunct);

  // Loads a template; the callback gets it unless ignoreIfStateChanged is set and a state change
  // began in the current scene meanwhile.
  std::shared_ptr<CoroutineRunner> LoadAssetAsync(std::string path,
                                                  std::function<void(std::shared_ptr<engine::Template>)> callback,
                                                  bool ignoreIfStateChanged);

  // Buttons of the header, the footer and the state pages.
  void OnNoticeButton() { ShowNews(true); }
  // Opens the news list once news and banners are refreshed; a failed news refresh is reported
  // only when asked for. The connecting cover it raises is lowered on every path.
  void ShowNews(bool isShowErrorDialog);
  void OnPresentButton();
  void OnItemListButton();
  void OnBattleLogButton() { OpenBattleLog(std::nullopt); }
  void OpenBattleLog(std::optional<std::string> selectLogFile);
  void ShowOptionButton();
  // Run with the news list when the news page is set up, and with the presents left to receive
  // when the present box has opened.
  std::function<void(const std::vector<MenuNewsEntry>&)> OnNoticeOpenEnd;
  std::function<void(int)> OnPresentOpenEnd;

  // The date-change rule of home entry: no "LoginBonus" timestamp yet, or a later game day since.
  static bool ShouldExecuteDateChangeProcess();
  static constexpr const char* LoginBonusTimestampKey = "LoginBonus";
  // Home entry on a new game day (or with a login bonus due): friends, payments, missions, login
  // bonus and flags. complete runs once the login-bonus pages are done, or at once when there
  // was nothing to do.
  static engine::Routine DateChangeProcess(std::function<void()> complete);
  static engine::Routine ShowLoginBonus(std::function<void()> callback);
  // Confirms the event's progress and shows the rewards it newly granted; callback runs when
  // the popup closed, at once without new rewards, and also when the confirmation failed.
  static engine::Routine ShowEveryonesKillEventReward(EveryonesKillEventData eventData, std::function<void()> callback);
  static engine::Routine ResumeIncompletePayments();
  static constexpr int PaymentDialogSortingOrder = 2921;
  static constexpr int RewardPopupSortingOrder = 630;
  static constexpr int NewsErrorSortingOrder = 1050;

  // The default back command: the home state.
  const WindowStateManager::Cmd DEFALT_BACK_PAGE;

 protected:
  virtual void ActLoadingInitialize() {}
  virtual void ActLoadingFinalize() {}
  virtual engine::Routine ActLoadingResources();
  virtual void OnLoadingStart() {}
  virtual void ActLateLoadingStart() {}
  virtual engine::Routine ActLoadingStart();
  virtual engine::Routine ActLoadingEnd();
  virtual void ActLateLoadingEnd() {}

  int m_headerType = 0;
  int m_bgmId = 0;
  bool mInitFlag = false;
  int mLowestHierarchy = 0;

 private:
  static engine::Routine ResourcesRoutine(engine::Ref<WindowStateController> self);
  static engine::Routine EntryRoutine(engine::Ref<WindowStateController> self);
  static engine::Routine ExitRoutine(engine::Ref<WindowStateController> self);
};
