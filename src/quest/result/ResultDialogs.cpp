/*
 * Turns the requests of the result pages into popups, reward and help views, server calls, sounds
 * and cover changes, and reports the outcome through plain callbacks. The results wait on these
 * callbacks, so several methods also run them when a server manager, template or view is missing.
 * Popups made by the canned dialogs arrive in a creation callback and still have to be opened,
 * which OnMain does for several methods here. The object itself stores nothing: state that must
 * outlive a call sits in shared pointers captured by the callbacks.
 */
#include "quest/result/ResultDialogs.h"

#include "account/states/Prefs.h"
#include "battle/scene/game/GameScene.h"
#include "engine/core/Debug.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/sound/SoundManager.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/dialogs/WindowPlayerRankupPage.h"
#include "ui/pages/UiNeighbourServices.h"
#include "ui/pages/WindowPageHelp.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/pages/cPageTemplateLoader.h"

namespace {

// Button labels take plain text, while the popups take the message object that GetMessage returns.
std::string Text(eMessage key) { return cMessageExpand::GetMessage(key).message(); }

// Opens a popup the canned dialogs handed over under Main with a back panel.
WindowMessagePopupManager::Callback OnMain(std::function<void()> onClosed = nullptr) {
  // The returned callback may run after OnMain has returned, so it keeps its own copy of onClosed.
  return [onClosed](engine::Ref<WindowMessagePopup> popup) {
    // Without a popup no close will ever come, so onClosed runs here and whoever waits for the
    // close goes on.
    if (popup == nullptr) {
      if (onClosed) onClosed();
      return;
    }
    // Attached before the page opens, so that no close can slip past it. Without onClosed the
    // popup is just opened.
    if (onClosed) popup->AddFinishCloseFunction(onClosed);
    popup->OpenPage(WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
  };
}

}  // namespace

std::shared_ptr<ResultDialogs> ResultDialogs::Default() { return std::make_shared<ResultDialogs>(); }

void ResultDialogs::RestartNotification() {
  // The restart is a hook held by the neighbour services; while none is set the call does nothing.
  if (auto& restart = UiNeighbourServices::RestartMissionNotification()) restart();
}

void ResultDialogs::UpdateRank(Done closed) {
  WindowPlayerRankupPage::UpdateRank(std::move(closed), WindowPageController::ParentType::Result, std::nullopt);
}

void ResultDialogs::OpenFollow(const std::string& playerCode, const std::string& nickname, int order, Done done) {
  // Two routes lead to finish, the follow popup itself and the close of the following popup. They
  // share one holder, so done runs at most once whichever comes first.
  auto once = std::make_shared<Done>(std::move(done));
  auto finish = [once] {
    // The holder is emptied before the call, so a finish that comes again from inside d finds
    // nothing to run. The explicit null is needed because a moved-from std::function has no
    // guaranteed state.
    Done d = std::move(*once);
    *once = nullptr;
    if (d) d();
  };
  // A yes opens the second popup with finish tied to its close, or run at once by OnMain if that
  // popup is null. The finish passed directly ends the wait without a second popup.
  WindowMessagePopupManager::OpenFollowPopup(
      playerCode, nickname, order,
      [order, finish] { WindowMessagePopupManager::OpenFollowingPopup(order, nullptr, nullptr, OnMain(finish)); }, finish,
      nullptr);
}

void ResultDialogs::OpenMessage(eMessage message, int order, Done closed) {
  WindowMessagePopup::Open(order, cMessageExpand::GetMessage(message), [closed](engine::Ref<WindowMessagePopup> popup) {
    // Checked here although OnMain checks too, because the button is set up on the popup before
    // OnMain sees it.
    if (popup == nullptr) {
      if (closed) closed();
      return;
    }
    // The button only continues the close; closed hangs on the finished close, which OnMain
    // attaches.
    popup->SetupOkButton(Text(eMessage::COMMON_CLOSE), [](WindowMessagePopup::Continuation close) { close(); });
    OnMain(closed)(popup);
  });
}

void ResultDialogs::OpenRewardView(Rewards rewards, eMessage message, ParentType parent, int order, bool reopenOnMain,
                                   bool endAtStartClose, Done closed) {
  // A view that cannot be made may be reported twice, by a null view in the callback and by the
  // null handle below. The shared holder turns the second report into nothing.
  auto once = std::make_shared<Done>(std::move(closed));
  auto finish = [once] {
    Done d = std::move(*once);
    *once = nullptr;
    if (d) d();
  };
  auto handle = WindowPageRewardItemViewBase::Open(
      std::move(rewards), cMessageExpand::GetMessage(message), parent, order,
      [finish, reopenOnMain, endAtStartClose](engine::Ref<WindowPageRewardItemViewBase> view) {
        if (view == nullptr) {
          finish();
          return;
        }
        // With endAtStartClose the results go on while the view is still closing; otherwise they
        // wait until it has gone.
        if (endAtStartClose) {
          view->AddStartCloseFunction(finish);
        } else {
          view->AddFinishCloseFunction(finish);
        }
        // The same view is opened again, not a new one, so the close function attached above still
        // counts. Without a page manager it stays as Open left it.
        if (reopenOnMain) {
          if (engine::Ref<WindowPageManager> pages = WindowPageManager::Instance()) {
            pages->OpenPage(view, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
          }
        }
      },
      eRewardItemViewPopupWindowType::None);
  // A view that could not be made (no template) ends the wait instead of holding the results.
  if (handle == nullptr) finish();
}

void ResultDialogs::OpenShareConfirm(int order, eMessage message, std::function<void(bool)> answered) {
  // Both answers come back through one function, true from the first callback and false from the
  // second, so the caller continues from a single place.
  WindowMessagePopupManager::OpenResultBattleLogShareConfirm(
      order, message,
      [answered] {
        if (answered) answered(true);
      },
      [answered] {
        if (answered) answered(false);
      });
}

void ResultDialogs::ShareBattleLog(const std::string& fileName, Done done) {
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  // Without a manager no request goes out and no answer would come, so done runs here.
  if (access == nullptr) {
    engine::Debug::LogError("result: no server access to share the battle log");
    if (done) done();
    return;
  }
  // Errors are the access manager's; the offer ends either way.
  access->ShareBattleLog(
      fileName, true, std::nullopt,
      [done](auto) {
        // The answer is not looked at, and done carries no success flag: the caller learns that
        // the attempt is over, not how it ended.
        if (done) done();
      },
      [done](auto&&...) {
        if (done) done();
      });
}

void ResultDialogs::OpenShared(int order, Done closed) {
  WindowMessagePopupManager::OpenResultBattleLogShared(order, std::move(closed));
}

void ResultDialogs::StorePrefs(const Prefs& prefs) {
  // Without a server manager the preferences are not sent, and the caller is not told.
  if (engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance()) {
    access->UpdatePrefs(prefs, nullptr, nullptr, true, false);
  }
}

void ResultDialogs::ConfirmGrowChara(
    int eventId, std::function<void(std::shared_ptr<const ServerData::ConfirmGrowCharaResponseData>)> done) {
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  // A null answer stands both for a missing manager and for a failed request, so done must accept
  // null.
  if (access == nullptr) {
    engine::Debug::LogError("result: no server access for the growth confirmation");
    if (done) done(nullptr);
    return;
  }
  access->ConfirmGrowChara(
      eventId,
      [done](std::shared_ptr<ServerData::ConfirmGrowCharaResponseData> answer) {
        // The answer converts to a pointer to const here, so the caller can keep it but not change
        // it.
        if (done) done(answer);
      },
      [done](auto&&...) {
        if (done) done(nullptr);
      });
}

void ResultDialogs::OpenHelp(const std::string& helpId, Done complete) {
  // A help page that cannot be made must not hold the results that wait for its close.
  if (cPageTemplateLoader::Preload(WindowPageHelp::PrefabPath) == nullptr) {
    engine::Debug::LogError("result: no help page template; help " + helpId + " is skipped");
    if (complete) complete();
    return;
  }
  WindowPageHelp::Open(helpId, std::move(complete));
}

bool ResultDialogs::HasHelp(const std::string& helpId) const {
  // An empty id is ruled out first, so the help database is not asked about it.
  return !helpId.empty() && HelpWindowDataBase::Instance()->ContainsKey(helpId);
}

bool ResultDialogs::IsEndTutorial() const { return TutorialManager::Instance()->IsEndTutorial(); }

void ResultDialogs::OpenItemMaxWarning(int order, Done onOk, Done created) {
  // Shared by the popup callback and the fallback: whichever comes first sets it, and the other
  // then does nothing.
  auto delivered = std::make_shared<bool>(false);
  // Without the warning the results must still end: the summary closes and the close action runs.
  auto notCreated = [delivered, onOk, created] {
    if (*delivered) return;
    *delivered = true;
    engine::Debug::LogError("result: the possession-cap warning could not be created");
    // Same order as with a real popup, where created comes at the opening and onOk at the button.
    if (created) created();
    if (onOk) onOk();
  };
  auto handle = WindowMessagePopupManager::OpenItemMaxWarning(order, onOk,
                                                              [delivered, created](engine::Ref<WindowMessagePopup> popup) {
                                                                if (*delivered) return;
                                                                *delivered = true;
                                                                // OnMain gets no close function, since the OK action
                                                                // was already handed to OpenItemMaxWarning. The
                                                                // popup is opened before created runs, so the caller
                                                                // can count on it being up.
                                                                OnMain()(popup);
                                                                if (created) created();
                                                              });
  // A load that is already over may have delivered its popup during the call. notCreated then sees
  // the flag set and returns; otherwise it ends the results now.
  if (handle == nullptr || !handle->IsRunning()) {
    notCreated();
    return;
  }
  // Waits for the load to end and then tries the fallback, which does nothing if the popup came.
  // The lambda captures nothing and takes its values as parameters, because a coroutine copies
  // parameters into its frame but not the captures of a temporary lambda.
  CoroutineRunner::Run([](std::shared_ptr<CoroutineRunner> loading, std::function<void()> done) -> engine::Routine {
    while (loading->IsRunning()) co_yield nullptr;
    done();
  }(handle, notCreated));
}

void ResultDialogs::OpenOk(eMessage message, Done decide) {
  WindowMessagePopupManager::OpenSimpleOK(1400, cMessageExpand::GetMessage(message), std::move(decide), OnMain());
}

void ResultDialogs::OpenBattleRetry(int order, Done yes) {
  // Opened by its own callback instead of OnMain, since it goes under TopPopup and has its time
  // mode set before the page opens.
  WindowMessagePopupManager::OpenBattleRetry(order, std::move(yes), nullptr, [](engine::Ref<WindowMessagePopup> popup) {
    if (popup == nullptr) return;
    popup->SetPlayableTimeUpdateModeInUnscaledGameTime();
    popup->OpenPage(WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::TopPopup);
  });
}

void ResultDialogs::OpenRetireConfirm(int order, eMessage message, Done yes) {
  WindowMessagePopupManager::OpenRetireConfirmPopup(order, std::move(yes), nullptr, cMessageExpand::GetMessage(message));
}

void ResultDialogs::StartQuestAndBattle(int questId, int deckNumber, std::optional<std::string> friendCode, int questMode,
                                        std::optional<std::vector<int>> trainingMenu, bool playScenario, bool isReplay,
                                        bool useReplayUnit) {
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError("result: no server access to start the quest again");
    return;
  }
  // The battle starts from the answer, because the scene call needs its txid. Quest id, mode and
  // flags are copied into the callback, as it may run after this method has returned.
  access->StartQuest(
      questId, deckNumber, friendCode, questMode,
      [questId, playScenario, isReplay, useReplayUnit,
       questMode](std::shared_ptr<ServerData::StartQuestResponseData> answer) {
        if (answer == nullptr) return;
        // Null when the answer has no list. Otherwise it points into the answer, so it holds only
        // as long as the answer is kept alive.
        const std::vector<ServerData::PlayerSubSkill>* subSkills =
            answer->sub_skill_list ? &*answer->sub_skill_list : nullptr;
        GameScene::CallGameScene(questId, playScenario, answer->txid, subSkills, isReplay, useReplayUnit, false, questMode,
                                 nullptr);
      },
      nullptr, std::move(trainingMenu));
}

void ResultDialogs::PlaySe(int seId) {
  // Without a sound manager the effect is dropped and the caller goes on.
  if (auto sound = SoundManager::Instance()) sound->PlaySe(seId);
}

void ResultDialogs::SetCover(bool set) {
  // Callers set the cover and later take it away again with the same call, as around the star
  // help, where "cover down" comes before the help and "cover up" after it.
  if (engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance()) {
    covers->SetActiveCover(CanvasCoverManager::Type::CanvasCover, set);
  }
}
