/*
 * Runs what follows the entry into the home screen: tutorial guidance, the end of the tutorial,
 * and a chain of notices, rewards and popups shown one after another. FinishTutorial leads through
 * the day change to AfterDateChangeProcess and on to AfterTutorialAction, which either opens a
 * help window and comes back to itself or goes on to AfterEnterHome. The flows are coroutines;
 * callbacks report to them through shared flags that they poll once a frame. Home can be left
 * during a wait, so the controller reference is tested again before it is used.
 */
#include "home/HomeEntryFlows.h"

#include <memory>
#include <utility>
#include <vector>

#include "account/analytics/TrackingService.h"
#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/states/TemporaryData.h"
#include "boot/CanvasManager.h"
#include "boot/SceneServices.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/text/Format.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/save/cSaveUtl.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "home/HomeFeedsNeighbours.h"
#include "home/HomeStateController.h"
#include "home/open/IBoardGamePages.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "home/stone/WindowPageExpiredItemViewPopup.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/boardgame/SugorokuDataBase.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/event/EveryonesKillEventDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowPlayerRankupPage.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/UiNeighbourServices.h"
#include "ui/pages/WindowPageHelp.h"
#include "ui/pages/WindowPageManager.h"

namespace {

using ParentType = WindowPageController::ParentType;
using Home = HomeEntryFlows::Home;

// Ids of enhance-event reminders that could not be shown or checked off.
// OpenCharacterEnhanceRewards picks the first reminder outside this set, so an id must either land
// here or leave the reminder list, or its loop would find the same one again.
struct HomeFlowSkippedEnhanceRewardIds {
  std::set<int> ids;
};

std::set<int>& HomeFlowSkippedIds() { return engine::ResettableStatic<HomeFlowSkippedEnhanceRewardIds>().ids; }

// A page of the flows is touched only while it exists and is not on its way out.
bool FlowPageUsable(const engine::Ref<WindowPage>& page) {
  return page != nullptr && !page->IsStartClosing() && !page->IsClosing();
}

// Waits for a queued request of the access manager; a refused request ends at once.
engine::Routine FlowWaitRequest(ServerAccessManager::Handle handle) {
  if (!handle.has_value()) co_return;
  while (!handle->IsCompleted()) co_yield nullptr;
}

// The controller is inactive while its loading pipeline runs (the day-change process calls back
// from there); a flow asked for then starts on it once the state has been entered. A controller
// that stays inactive while Home is the current state (a screen without its canvas) has the flow
// run on the boot object instead.
constexpr int kHomeFlowActivationFrames = 120;

// A state change in progress counts as well, because the manager may not report Home as its
// current state until the change is over.
bool HomeFlowHomeIsCurrent(const Home& home) {
  const std::shared_ptr<WindowStateManager> manager = home != nullptr ? home->GetStateManager() : nullptr;
  return manager != nullptr && (manager->GetNowState() == eHomeStateData::Home || manager->IsChanging());
}

// Waits up to 120 frames for the controller to become active, then decides once where the flow
// runs. The flow is moved out of the shared pointer, so it can be started a single time; in the
// last branch it is dropped without having started.
engine::Routine HomeFlowStartWhenActive(Home home, std::shared_ptr<engine::Routine> flow) {
  for (int frame = 0; home != nullptr && !home->isActiveAndEnabled() && frame < kHomeFlowActivationFrames; ++frame) {
    co_yield nullptr;
  }
  // The loop also ends when the controller goes away, and then there is nothing left to run the
  // flow for.
  if (home == nullptr) co_return;
  if (home->isActiveAndEnabled()) {
    CoroutineRunner::Run(std::move(*flow), engine::Ref<engine::Behaviour>(home.get()));
  } else if (HomeFlowHomeIsCurrent(home)) {
    CanvasManager::RunHosted(std::move(*flow));
  } else {
    engine::Debug::LogWarning("home: the Home state was left before its entry popups; they are dropped");
  }
}

// Runs a flow on the controller, so it ends when Home is left.
void RunHomeFlow(Home home, engine::Routine flow) {
  if (home == nullptr) return;
  if (home->isActiveAndEnabled()) {
    CoroutineRunner::Run(std::move(flow), engine::Ref<engine::Behaviour>(home.get()));
    return;
  }
  // The waiting itself cannot run on the inactive controller, so the boot object hosts it.
  CanvasManager::RunHosted(HomeFlowStartWhenActive(home, std::make_shared<engine::Routine>(std::move(flow))));
}

// Looked up again at each use and not kept. The result is null when no feeds service is
// registered, and callers test for that.
IHomeFeedsNeighbours* HomeFlowFeeds() { return ServiceLocator::Find<IHomeFeedsNeighbours>().get(); }

// Loads the help window and opens it over the main page parent; onClosed runs once it has closed.
void OpenFlowHelpWindow(const std::string& helpId, std::function<void()> onClosed) {
  WindowPageManager::CreateWindowAsync<WindowPageHelp>(
      TutorialManager::HelpWindowPath,
      [helpId, onClosed = std::move(onClosed)](engine::Ref<WindowPageHelp> page) {
        if (page == nullptr) return;
        page->Setup(helpId);
        // Registered before the page is opened, so the close cannot come first and be missed.
        if (onClosed) page->AddFinishCloseFunction(onClosed);
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::Adjunct::PanelBack, ParentType::Main);
        }
      },
      CanvasCoverManager::Type::None, true);
}

}  // namespace

const std::set<int>& HomeEntryFlows::SkippedEnhanceRewards() { return HomeFlowSkippedIds(); }
void HomeEntryFlows::ClearSkippedEnhanceRewards() { HomeFlowSkippedIds().clear(); }

// Returns true when the current step has started something here, and false when the tutorial is
// over or the step has no action on the home screen.
bool HomeEntryFlows::TutorialStepAction(HomeStateController& home) {
  TutorialManager& tutorial = *TutorialManager::Instance();
  if (tutorial.IsEndTutorial()) return false;
  switch (tutorial.CurrentTutorialStep()) {
    case eTutorialStep::Trans_Quest4:
      tutorial.FooterAttractCover(eHomeStateData::Quest, eMessage::TUTORIAL_QUEST_4_FOOTER);
      break;
    case eTutorialStep::Trans_Gacha:
      tutorial.FooterAttractCover(eHomeStateData::Gacha, eMessage::TUTORIAL_GACHA_FOOTER);
      break;
    case eTutorialStep::Trans_Deck: tutorial.FooterAttractCover(eHomeStateData::Deck, eMessage::NONE); break;
    case eTutorialStep::Trans_Quest5:
      tutorial.FooterAttractCover(eHomeStateData::Quest, eMessage::TUTORIAL_QUEST_5_FOOTER);
      break;
    case eTutorialStep::Trans_Last_Home: {
      // Saved first, so closing the client now still counts the tutorial as once cleared.
      cSaveUtl::Save(true, cSaveUtl::SaveKind::OnceTutorialClear);
      // The help window closes much later than this call returns, so the callback holds a
      // reference it can test instead of the plain one.
      Home self(&home);
      OpenFlowHelpWindow(tutorial.TUTORIAL_LAST_HELP_ID(), [self] {
        if (self == nullptr) return;
        // Hosted on the boot object rather than on the controller, so leaving Home does not cut
        // off the story requests and the day change.
        CanvasManager::RunHosted(FinishTutorial(self));
      });
      break;
    }
    default: return false;
  }
  return true;
}

// Marks the unread stories as read one request at a time, sends the completion event, then goes
// through the day change into AfterDateChangeProcess. The controller is needed for that last part
// alone, so the requests and the event go ahead without it.
engine::Routine HomeEntryFlows::FinishTutorial(Home home) {
  const auto& user = UserData::Instance();
  // Collected before the first request, because the coroutine is suspended between requests and
  // the user's story list could change under a loop still walking it.
  std::vector<std::shared_ptr<Story>> unread;
  if (user != nullptr) {
    for (const auto& story : user->StoryState.AllStories())
      if (story != nullptr && !story->IsAlreadyRead) unread.push_back(story);
  }
  for (const auto& story : unread) {
    engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
    // Without server access the remaining stories stay unread, but the completion event and the
    // day change still follow.
    if (access == nullptr) break;
    // Held in locals first: a temporary of the awaited expression does not outlive the co_yield.
    engine::Routine read = FlowWaitRequest(access->ReadStory(story->category, story->storyId, story->id, nullptr, nullptr));
    co_yield std::move(read);
  }
  TrackingService::SendTutorialCompletionEvent(TutorialCompletionProgress);
  // The day-change process calls back only when it had something to do; without that call the
  // flow that follows it would never run, so it runs here all the same.
  auto completed = std::make_shared<bool>(false);
  // The flag is shared with the callback and set before the callback tests home. The check after
  // the wait therefore starts the follow-up flow only if the callback never came, and the flow
  // does not run twice.
  engine::Routine dateChange = WindowStateController::DateChangeProcess([home, completed] {
    *completed = true;
    if (home == nullptr) return;
    RunHomeFlow(home, AfterDateChangeProcess(home, true));
  });
  co_yield std::move(dateChange);
  if (!*completed && home != nullptr) RunHomeFlow(home, AfterDateChangeProcess(home, true));
}

// Wraps the plain reference in one that can be tested, since the flow goes on long after this call
// has returned.
void HomeEntryFlows::AfterDateChangeProcessFlow(HomeStateController& home, bool callFromFinishTutorial) {
  Home self(&home);
  RunHomeFlow(self, AfterDateChangeProcess(self, callFromFinishTutorial));
}

// Shows the reward of a running everyone's-kill event, asks for a suspended sugoroku session,
// lists the paid lots that expire soon, and then hands over to AfterTutorialAction. Each part is
// waited for before the next begins.
engine::Routine HomeEntryFlows::AfterDateChangeProcess(Home home, bool callFromFinishTutorial) {
  if (const auto& kill = EveryonesKillEventDataBase::Instance()) {
    if (std::optional<EveryonesKillEventData> event = kill->GetEnableEvent()) {
      engine::Routine reward = WindowStateController::ShowEveryonesKillEventReward(*event, nullptr);
      co_yield std::move(reward);
    }
  }
  if (const auto& sugoroku = SugorokuDataBase::Instance(); sugoroku != nullptr && sugoroku->ReceivableEventExists()) {
    if (engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance()) {
      // No callbacks are passed: the flow just waits until the request is over, and a refused
      // request does not hold it up.
      engine::Routine query = FlowWaitRequest(access->QuerySugorokuSuspendedSession(nullptr, nullptr));
      co_yield std::move(query);
    }
  }
  if (home == nullptr) co_return;
  // Straight after the tutorial the list of expiring lots is left out.
  if (!callFromFinishTutorial) {
    // Set at once when no lot expires soon, otherwise when the popup starts to close.
    auto complete = std::make_shared<bool>(false);
    StartGetVcrRecordList([complete] { *complete = true; });
    while (!*complete) co_yield nullptr;
    if (home == nullptr) co_return;
  }
  AfterTutorialAction(home);
}

// The callback runs by one of two ways: directly when the list is empty, or through the popup.
// AfterDateChangeProcess waits for it before going on.
void HomeEntryFlows::StartGetVcrRecordList(std::function<void()> callback) {
  CanvasManager::RunHosted(ServerAccessGetVcrRecordList([callback = std::move(callback)](ExpiredItems lots) {
    if (lots.empty()) {
      if (callback) callback();
      return;
    }
    WindowPageExpiredItemViewPopup::Open(std::move(lots), ExpiredItemsSortingOrder,
                                         [callback](engine::Ref<WindowPageExpiredItemViewPopup> popup) {
                                           // Tied to the start of closing, so the waiting flow
                                           // goes on while the popup is still on its way out.
                                           if (callback) popup->AddStartCloseFunction(callback);
                                         });
  }));
}

HomeEntryFlows::ExpiredItems HomeEntryFlows::ExpiringSoon(const ExpiredItems& lots) {
  // Read once, so that the lots are all measured against the same moment.
  const engine::DateTime now = ClientTime::Now();
  ExpiredItems soon;
  for (const auto& lot : lots)
    if (lot.IsExpiringSoon(now)) soon.push_back(lot);
  return soon;
}

// Fetches the lots page by page under a cover and passes on those that expire soon. For example,
// if the first answer carries the token "a", the loop asks again with "a"; if the second answer
// has no token, the loop ends and the lots of both pages are filtered together.
engine::Routine HomeEntryFlows::ServerAccessGetVcrRecordList(std::function<void(ExpiredItems)> callback) {
  SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, true);
  auto lots = std::make_shared<ExpiredItems>();
  auto token = std::make_shared<std::string>();
  auto answered = std::make_shared<bool>(false);
  // Used for each page. It captures shared pointers, so an answer that arrives after the coroutine
  // has ended still writes to live objects.
  auto take = [lots, token, answered](std::shared_ptr<ServerData::GetVcrRecordListResponseData> page) {
    *answered = true;
    // Cleared before the page is read, so a null page or one without a token ends the loop instead
    // of asking for the same page again.
    token->clear();
    if (page == nullptr) return;
    if (page->expiredItems) lots->insert(lots->end(), page->expiredItems->begin(), page->expiredItems->end());
    if (page->sequenceToken) *token = *page->sequenceToken;
  };
  bool first = true;
  bool whole = true;
  // The token is empty before the first request, so the first flag is what lets the loop begin.
  while (first || !token->empty()) {
    engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
    if (access == nullptr) {
      engine::Debug::LogError("home: no server access to list the paid lots");
      whole = false;
      break;
    }
    *answered = false;
    // The answered flag has just been reset; otherwise the answer to an earlier page would hide
    // the failure of this one.
    ServerAccessManager::Handle task =
        first ? access->GetVcrRecord(take, nullptr) : access->GetVcrRecordByToken(*token, take, nullptr);
    first = false;
    engine::Routine page = FlowWaitRequest(std::move(task));
    co_yield std::move(page);
    // A failed page ends the listing: asking again would loop for as long as the server fails.
    if (!*answered) {
      whole = false;
      break;
    }
  }
  // What came before a failed page is still shown; the cover comes down either way.
  if (!whole) engine::Debug::LogWarning("home: the paid lots were listed only in part");
  // Called before the cover is lowered, so the popup is requested while the screen is still
  // covered.
  if (callback) callback(ExpiringSoon(*lots));
  SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, false);
}

// Handles a rank-up first, then lets the tutorial manager look for an unlocked quest that has a
// help page. If it finds one, AfterTutorialBrowsing shows the help and calls this function again;
// the round ends when nothing is found and AfterEnterHome starts.
void HomeEntryFlows::AfterTutorialAction(Home home) {
  if (home == nullptr) return;
  WindowPlayerRankupPage::UpdateRank(
      [home] {
        if (home == nullptr) return;
        const bool helped = TutorialManager::Instance()->AfterTutorialUnlockQuest(
            [home](const std::string& key, const std::string& helpId) { AfterTutorialBrowsing(home, key, helpId); });
        if (!helped) {
          RunHomeFlow(home, AfterEnterHome(home, EnterType::AfterTutorialAction));
        }
      },
      ParentType::Main, RankupSortingOrder);
}

// The browsing state of the key is updated first and the help opens from that callback. Closing
// the help leads back to AfterTutorialAction, so several help pages appear one after another.
void HomeEntryFlows::AfterTutorialBrowsing(Home home, const std::string& key, const std::string& helpId) {
  TutorialManager::Instance()->UpdateAfterTutorialBrowsing(key, [home, helpId] {
    if (home == nullptr) return;
    OpenFlowHelpWindow(helpId, [home] { AfterTutorialAction(home); });
  });
}

void HomeEntryFlows::AfterEnterHomeFlow(HomeStateController& home, EnterType enterType) {
  Home self(&home);
  RunHomeFlow(self, AfterEnterHome(self, enterType));
}

// Shows the entry popups in a fixed order, waiting for each awaited part to end. The beginner
// panel, the shop offers and the news belong to AfterTutorialAction alone; the announcements, the
// vote ranking, the two reward popups and the board-game clean-up run for the other enter types
// too.
engine::Routine HomeEntryFlows::AfterEnterHome(Home home, EnterType enterType) {
  const bool afterTutorial = enterType == EnterType::AfterTutorialAction;
  if (home == nullptr) co_return;
  if (afterTutorial) {
    engine::Routine panel = home->SetupBeginnerPanelMission(nullptr);
    co_yield std::move(panel);
  }
  if (IHomeFeedsNeighbours* feeds = HomeFlowFeeds()) {
    engine::Routine images = feeds->OpenNewAnnounceImages();
    co_yield std::move(images);
  }
  {
    engine::Routine vote = OpenPopularVoteRankingView();
    co_yield std::move(vote);
  }
  if (home == nullptr) co_return;
  if (afterTutorial) {
    engine::Ref<TemporaryData> temporary = TemporaryData::Instance();
    if (temporary != nullptr && temporary->CheckRecomend().CheckRecomend()) {
      auto done = std::make_shared<bool>(false);
      // The flow stays here until the offer window's callback sets the flag, so nothing later in
      // the chain opens over it.
      UiNeighbourServices::OpenRecomend()([done] { *done = true; });
      while (!*done) co_yield nullptr;
      if (home == nullptr) co_return;
    }
  }
  // A value of 0 in the master data turns the automatic news off.
  if (afterTutorial && ExtraDefine::GetDefineData(ExtraDefine::Int::Game_News_AutoShow) != 0) {
    if (home->IsNewsLoading()) {
      SceneServices::Covers().SetActiveCover(CoverType::Connecting, true);
      // Records that the cover is up on behalf of the news. The flag and the cover have to change
      // together, because the check after the wait relies on the flag to decide whether the cover
      // must still be lowered.
      home->m_isActiveNewsLoadingCover = true;
      while (home != nullptr && home->IsNewsLoading()) co_yield nullptr;
      if (home == nullptr) co_return;
      // The news completion lowers it; a cover it left up would block the screen.
      if (home->m_isActiveNewsLoadingCover) {
        SceneServices::Covers().SetActiveCover(CoverType::Connecting, false);
        home->m_isActiveNewsLoadingCover = false;
      }
    }
    // Opened only for news not yet viewed. The flow does not wait for the news to close before it
    // goes on to the rewards.
    if (home->m_hasAnyNotViewNews) home->ShowNews(false);
  }
  engine::Routine premium = OpenPremiumRewards();
  co_yield std::move(premium);
  engine::Routine enhance = OpenCharacterEnhanceRewards();
  co_yield std::move(enhance);
  engine::Routine boardGame = EndExpiredSugorokuPlay();
  co_yield std::move(boardGame);
}

// Shows the vote ranking once per revision. It ends early when there is no feeds service, no
// current revision, or a revision equal to the saved one.
engine::Routine HomeEntryFlows::OpenPopularVoteRankingView() {
  IHomeFeedsNeighbours* feeds = HomeFlowFeeds();
  if (feeds == nullptr) co_return;
  const std::optional<std::string> current = feeds->CurrentRankingRev();
  if (!current.has_value() || current == feeds->RankingRev()) co_return;
  // Saved before the request, so a failed request does not show the same revision again.
  feeds->SaveRankingRev(*current);
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) co_return;
  auto done = std::make_shared<bool>(false);
  ServerAccessManager::Handle request = access->GetVoteRanking(
      feeds->CampaignId(), feeds->RoundNo(),
      [done](std::shared_ptr<ServerData::GetVoteRankingResponseData>) {
        // Looked up again, because the answer arrives later and the service may be gone by then.
        // Without it the record list is empty, so the pointer is not used past the check below.
        IHomeFeedsNeighbours* answered = HomeFlowFeeds();
        const std::vector<pav::api::VoteRankRecord> records =
            answered != nullptr ? answered->RankingRecordList() : std::vector<pav::api::VoteRankRecord>{};
        if (records.empty()) {
          *done = true;
          return;
        }
        // The flag now depends on the ranking view's own callback, so the flow waits for the view
        // and not merely for the server.
        answered->OpenRankingView(records, [done] { *done = true; });
      },
      [done](std::exception_ptr) { *done = true; });
  // A refused request may never run either callback, and waiting for the flag could then go on for
  // ever.
  if (!request.has_value()) co_return;
  while (!*done) co_yield nullptr;
}

// Shows the premium rewards of the user in one popup and returns when it has closed, or at once
// when the state asks for no window.
engine::Routine HomeEntryFlows::OpenPremiumRewards() {
  const auto& user = UserData::Instance();
  if (user == nullptr || !user->ZuvPremiumState.ShouldOpenWindow()) co_return;
  WindowPageRewardItemViewBase::Rewards rewards;
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  for (const auto& reward : user->ZuvPremiumState.Rewards) {
    // Without the wallet manager the reward is still listed with its count, but its icon data is
    // null.
    rewards.emplace_back(wallets != nullptr ? WalletIcons::CreateIconData(*wallets, reward.rid) : nullptr, reward.count);
  }
  auto open = std::make_shared<bool>(true);
  auto created = std::make_shared<bool>(false);
  std::shared_ptr<CoroutineRunner> load = WindowPageRewardItemViewBase::Open(
      std::move(rewards), user->ZuvPremiumState.GetMessageData(), ParentType::Main, RewardSortingOrder,
      [open, created](engine::Ref<WindowPageRewardItemViewBase> page) {
        *created = true;
        // Recorded as soon as the load delivers, even if the page turns out to be unusable. A load
        // that is dropped never gets here and leaves the state as it was.
        if (const auto& owner = UserData::Instance()) owner->ZuvPremiumState.UpdateShow(true);
        // A page that is missing or already closing cannot be relied on to report its close, so
        // the wait is ended here.
        if (!FlowPageUsable(engine::Ref<WindowPage>(page))) {
          *open = false;
          return;
        }
        page->AddFinishCloseFunction([open] { *open = false; });
      });
  // A load dropped by a state change delivers no page; the flow does not wait for it.
  while (*open) {
    if (!*created && (load == nullptr || !load->IsRunning())) break;
    co_yield nullptr;
  }
}

// Shows one popup for each enhance-event reminder until none is left. Say reminders 3 and 5 exist
// and 3 has no event data: the first round puts 3 in the skipped set, the second shows 5 and
// checks it off, and the third finds nothing and ends the flow.
engine::Routine HomeEntryFlows::OpenCharacterEnhanceRewards() {
  while (true) {
    // Fetched anew in each round, since the user data may have been replaced during the waits of
    // the round before.
    const auto& user = UserData::Instance();
    if (user == nullptr) co_return;
    std::optional<int> eventId;
    for (const auto& key : user->FlaggedReminderState.Reminders()) {
      if (key.GroupType == RevisionReminderGroupType::EnhanceEventReward && HomeFlowSkippedIds().count(key.Id) == 0) {
        // The id is copied out, because the reminder it comes from can be removed while this round
        // is still running.
        eventId = key.Id;
        break;
      }
    }
    if (!eventId.has_value()) co_return;
    const auto& events = EventDataBase::Instance();
    const EventEnhanceCharaPropsData* props = events != nullptr ? events->GetEnhanceEventProps(*eventId) : nullptr;
    const cEventData* event = events != nullptr ? events->GetEventData(*eventId) : nullptr;
    std::shared_ptr<UnitBasisData> unit;
    // Reminders without event properties are skipped without a log line, unlike a missing event or
    // unit. This test also has to come before reward_card_id is read.
    if (props == nullptr) {
      HomeFlowSkippedIds().insert(*eventId);
      continue;
    }
    if (event == nullptr) {
      engine::Debug::Log(engine::text::Format("ID{0}のイベントが存在しません", *eventId));
      HomeFlowSkippedIds().insert(*eventId);
      continue;
    }
    // The popup shows the player's own unit, so a card the player does not hold cannot be
    // displayed and its reminder is skipped.
    unit = user->GetPossUnitFromCardId(props->reward_card_id);
    if (unit == nullptr) {
      engine::Debug::Log(engine::text::Format("カードID{0}のユニットを所持していません", props->reward_card_id));
      HomeFlowSkippedIds().insert(*eventId);
      continue;
    }
    WindowPageRewardItemViewBase::Rewards rewards;
    rewards.emplace_back(
        std::make_shared<cIconKeysDataUnit>(eIconType::PictureUnit, GameDataBuilders::CreatePlayerData(unit.get(), false),
                                            props->reward_card_id),
        1);
    auto open = std::make_shared<bool>(true);
    auto created = std::make_shared<bool>(false);
    std::shared_ptr<CoroutineRunner> load = WindowPageRewardItemViewBase::Open(
        std::move(rewards), cMessageExpand::GetMessage(eMessage::GET_CHARACTER_ENHANCE_REWARD_ITEM_TEXT, {event->name}),
        ParentType::Main, RewardSortingOrder, EnhanceRewardPrefabPath,
        [open, created](engine::Ref<WindowPageRewardItemViewBase> page) {
          *created = true;
          // As with the premium rewards, an unusable page must end the wait itself.
          if (!FlowPageUsable(engine::Ref<WindowPage>(page))) {
            *open = false;
            return;
          }
          page->AddFinishCloseFunction([open] { *open = false; });
        });
    // Checked off while the popup is shown.
    const int id = *eventId;
    auto checkedOff = std::make_shared<bool>(false);
    if (engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance()) {
      // The local list follows the answer even when Home is left before this flow goes on.
      std::function<void(std::shared_ptr<ServerData::ResponseDataBase>)> onCheckedOff =
          [checkedOff, id](std::shared_ptr<ServerData::ResponseDataBase>) {
            *checkedOff = true;
            if (const auto& owner = UserData::Instance())
              owner->FlaggedReminderState.Remove(RevisionReminderGroupType::EnhanceEventReward, id);
          };
      // Sent while the popup loads or is already open, so the check-off does not depend on the
      // player closing it.
      ServerAccessManager::Handle checkoff = access->UpdateFlaggedReminder(
          static_cast<int>(RevisionReminderGroupType::EnhanceEventReward), id, std::move(onCheckedOff), nullptr);
      engine::Routine wait = FlowWaitRequest(std::move(checkoff));
      co_yield std::move(wait);
    }
    if (*checkedOff) {
      // Repeats the callback's removal on the user data present now, so the next round cannot pick
      // this id again.
      if (const auto& owner = UserData::Instance())
        owner->FlaggedReminderState.Remove(RevisionReminderGroupType::EnhanceEventReward, id);
    } else {
      // Not checked off: the next start shows it again; this run goes on with the next one.
      HomeFlowSkippedIds().insert(id);
    }
    // Waiting for the close comes after the check-off, which keeps the next reward from opening
    // over this one.
    while (*open) {
      if (!*created && (load == nullptr || !load->IsRunning())) break;
      co_yield nullptr;
    }
  }
}

// Ends a board-game play left open after its event. It does nothing when there is no user, no play
// id, no reason to force the end, or no board-game service.
engine::Routine HomeEntryFlows::EndExpiredSugorokuPlay() {
  const auto& user = UserData::Instance();
  if (user == nullptr) co_return;
  const int playId = user->SugorokuState.PlayId();
  // An id of 0 means that no play is open.
  if (playId == 0) co_return;
  const auto& sugoroku = SugorokuDataBase::Instance();
  const cSugorokuData* row = sugoroku != nullptr ? sugoroku->GetData(playId) : nullptr;
  if (!ShouldForceEndSugorokuPlay(row)) co_return;
  auto board = ServiceLocator::Find<IBoardGamePages>();
  if (board == nullptr) co_return;
  engine::Routine resume = board->ForceEndPlay(playId);
  co_yield std::move(resume);
}

// True just for a known row that has no my-page button and is not a session game. An unknown id
// gives a null row and therefore false, so such a play is left alone.
bool HomeEntryFlows::ShouldForceEndSugorokuPlay(const cSugorokuData* row) {
  return row != nullptr && !row->my_page_btn && !SugorokuDataBase::IsSessionSugorokuData(*row);
}
