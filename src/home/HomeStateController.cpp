/*
 * Runs the Home state: it builds missing screen parts, hides the interface while loading, then
 * works through an ordered chain of server requests and interface setup. The loading routine waits
 * for one request at a time and fills in menus, badges and event buttons through the bound
 * neighbours, leaving popups to the bound entry flows. Requests report through shared outcome
 * objects, because a routine has no return value for its caller to read. Waits and callbacks can
 * outlast the screen, so the controller is held as a reference that is tested again before use.
 * After loading, a per-frame update drives the home character and a one-second badge refresh.
 */
#include "home/HomeStateController.h"

#include <utility>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "boot/SceneServices.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/routines/CoroutineRunner.h"
#include "home/HomeServer.h"
#include "home/ShowHideTriggers.h"
#include "home/cHomeUnitPlayer.h"
#include "home/open/IMissionPages.h"
#include "home/open/IShopPages.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/missions/cMissionDataTable.h"
#include "server/access/MicroMaintenance.h"
#include "server/access/ServerAccessManager.h"
#include "ui/pages/WindowPage.h"
#include "ui/widgets/standing/StandingPicture.h"

namespace {

// The bound flows; the locator keeps them alive.
IHomeEntryNeighbours* Neighbours() { return ServiceLocator::Find<IHomeEntryNeighbours>().get(); }
IHomeEntryFlows* BoundEntryFlows() { return ServiceLocator::Find<IHomeEntryFlows>().get(); }

// The released panel-mission frame of that type; none without the table or such a frame.
std::optional<PanelMissionFrameData> ReleasedFrame(eMissionType type) {
  // A missing database or an uncached table gives no frame, which callers treat like a panel that
  // is not released. Nothing is loaded from here beyond the cache lookup.
  const auto& db = pav::database::DataBaseManager::Instance();
  if (db == nullptr) return std::nullopt;
  auto table = db->LoadFromCache<PanelMissionFrameDataTable>(
      std::string(pav::database::DataBaseManager::FILE_NAME_MISSION_PANEL_FRAME));
  if (table == nullptr) return std::nullopt;
  // The first match in table order wins when several frames of the type are released. It is
  // returned by value, so callers can keep it across waits without depending on the table.
  for (const auto& frame : table->table)
    if (frame.IsMatchMissionType(type) && frame.IsReleased()) return frame;
  return std::nullopt;
}

// Accepts a null object and skips the call when the object's own flag already matches, so repeated
// refreshes, such as those from the timer, do not switch an object again.
void SetActive(const engine::Ref<engine::GameObject>& obj, bool active) {
  if (obj != nullptr && obj->activeSelf() != active) obj->SetActive(active);
}

}  // namespace

// Tests each field separately, so a template may supply some parts and leave out others, and a
// second call creates nothing new. The sales button is not made here; code using it has to accept
// null.
void HomeStateController::EnsureScreen() {
  engine::Transform* root = transform();
  // A part supplied by the template returns early and keeps its own active state; the active
  // argument applies to newly created parts alone. Buttons and badges start inactive so that they
  // stay unseen until their setup decides otherwise.
  auto part = [root](engine::Ref<engine::GameObject>& field, const char* name, bool active) {
    if (field != nullptr) return;
    field = engine::GameObject::Create(name, root);
    field->SetActive(active);
  };
  if (m_uiRootGroup == nullptr) m_uiRootGroup = gameObject()->AddComponent<engine::CanvasGroup>();
  if (m_homeLeftMenu == nullptr)
    m_homeLeftMenu = engine::GameObject::Create("HomeLeftMenu", root)->AddComponent<MotionObject>();
  if (m_homeRightMenu == nullptr)
    m_homeRightMenu = engine::GameObject::Create("HomeRightMenu", root)->AddComponent<MotionObject>();
  part(m_showUiButton, "ShowUIButton", false);
  part(m_shopSpecialFavorButton, "ShopSpecialFavorButton", false);
  part(m_beginnerPanelMissionButton, "BeginnerPanelMissionButton", false);
  part(m_bingoCampaignButton, "BingoCampaignButton", false);
  part(m_sugorokuEventButton, "SugorokuEventButton", false);
  part(m_popularVoteButton, "PopularVoteButton", false);
  part(m_unitShiftButton, "UnitShiftButton", false);
  part(m_presentNumber, "PresentNumber", false);
  part(m_friendNumber, "FriendNumber", false);
  part(m_battleLogUnreadBadge, "BattleLogUnreadBadge", false);
  // The character is built as one block. When the template supplies m_homeUnit, none of its inner
  // parts are filled in here, so that template has to bring the picture, speech frame and texts
  // itself.
  if (m_homeUnit == nullptr) {
    engine::Ref<engine::GameObject> unit = engine::GameObject::Create("HomeUnit", root);
    engine::Ref<StandingPicture> picture = unit->AddComponent<StandingPicture>();
    picture->m_characterBasePosObject = engine::GameObject::Create("CharacterBasePos", unit->transform())->transform();
    m_homeUnit = unit->AddComponent<cHomeUnitPlayer>();
    m_homeUnit->m_homeUnitStandingPicture = picture;
    engine::Ref<engine::GameObject> bubble = engine::GameObject::Create("SpeechFrame", unit->transform());
    m_homeUnit->m_speechFrameAnimation = bubble->AddComponent<engine::Animator>();
    m_homeUnit->m_speechFrameAnimation->SetController(ShowHideTriggers::Controller());
    m_homeUnit->m_fadeSpeech = bubble->AddComponent<cFadeSpeech>();
    m_homeUnit->m_fadeSpeech->m_balloon = bubble->AddComponent<engine::CanvasGroup>();
    m_homeUnit->m_speechText = engine::GameObject::Create("SpeechText", bubble->transform())->AddComponent<engine::Text>();
    m_homeUnit->m_unitSpeechText =
        engine::GameObject::Create("UnitSpeechText", unit->transform())->AddComponent<engine::Text>();
  }
}

// Connects outside events to the badges. The parts have to exist first, since these callbacks lead
// to code that updates them. Each callback looks up the neighbours when it fires, so neighbours
// bound later are still found and an event without them is ignored.
void HomeStateController::ActLoadingInitialize() {
  EnsureScreen();
  engine::Ref<HomeStateController> self(this);
  OnNoticeOpenEnd = [self](const std::vector<MenuNewsEntry>& news) {
    if (self != nullptr && Neighbours() != nullptr) Neighbours()->ShowNoticeNum(*self, news);
  };
  OnPresentOpenEnd = [self](int count) {
    if (self != nullptr && Neighbours() != nullptr) Neighbours()->ShowPresentBox(*self, count);
  };
  if (const auto& user = UserData::Instance()) {
    // This hook is a single slot, not a list: assigning it replaces whatever was there before.
    user->UpdateStoryStateHook = [self](StoryState&) {
      if (self != nullptr && Neighbours() != nullptr) Neighbours()->ShowStoryNum(*self);
    };
  }
  if (engine::Ref<cWalletManager> wallets = cWalletManager::Instance()) {
    wallets->SubScribe(
        [self](const cWalletManager::Batch&) {
          if (self != nullptr && Neighbours() != nullptr) Neighbours()->ShowSubMenuNum(*self);
        },
        this);
  }
}

// Holds loading back until the access manager has no connection in progress, testing once per
// resume. The instance is fetched again each time round because it may disappear during the wait;
// a missing manager ends the wait.
engine::Routine HomeStateController::ActLoadingResources() {
  while (true) {
    engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
    if (access == nullptr || !access->IsConnecting()) break;
    co_yield nullptr;
  }
}

// Makes the root transparent and hides the event buttons so that a previous entry's state does not
// show. A button comes back only when its setup step activates it, so a pipeline that stops early
// leaves the later ones hidden.
void HomeStateController::OnLoadingStart() {
  if (m_uiRootGroup != nullptr) m_uiRootGroup->SetAlpha(0.f);
  for (const auto& button : {m_beginnerPanelMissionButton, m_shopSpecialFavorButton, m_bingoCampaignButton,
                             m_unitShiftButton, m_sugorokuEventButton, m_popularVoteButton}) {
    SetActive(button, false);
  }
}

// Counterpart of OnLoadingStart: the root becomes opaque again before the menus start their fade,
// since a root alpha of 0 would keep the fades invisible.
void HomeStateController::ActLateLoadingStart() {
  if (m_uiRootGroup != nullptr) m_uiRootGroup->SetAlpha(1.f);
  if (m_homeLeftMenu != nullptr) m_homeLeftMenu->PlayFadeIn();
  if (m_homeRightMenu != nullptr) m_homeRightMenu->PlayFadeIn();
  if (m_homeUnit != nullptr) m_homeUnit->Setup();
}

// Waits for the character's closing routine; without a character there is nothing to wait for.
engine::Routine HomeStateController::ActLoadingEnd() {
  if (m_homeUnit == nullptr) co_return;
  co_yield m_homeUnit->PageClose();
}

// Delegates to a static routine that receives a reference. A member coroutine would keep a bare
// this across its waits and could not tell that the controller was destroyed.
engine::Routine HomeStateController::ActLoadingStart() { return LoadingPipeline(engine::Ref<HomeStateController>(this)); }

// The order matters: later steps rely on what earlier requests brought in. A failure in the
// maintenance, special-favor, panel-mission or present step sets m_loadingStopped and skips
// everything after it. Missing neighbours or flows also end the routine, but leave the flag false,
// so that case does not count as a failed load.
engine::Routine HomeStateController::LoadingPipeline(engine::Ref<HomeStateController> self) {
  if (self == nullptr) co_return;
  self->m_loadingStopped = false;
  IHomeServer& server = HomeServices::Server();
  // The controller may already be gone when a wait returns, so the flag is written only if it
  // still exists.
  auto stop = [&self] {
    if (self != nullptr) self->m_loadingStopped = true;
  };
  // 1. The visit goes beside the pipeline; the partial-maintenance list is waited for.
  server.VisitHome();
  {
    // The outcome is shared between this routine and the request, so it stays valid for whichever
    // finishes last. Its ok starts as false, so a request that ends without reporting counts as
    // failed.
    auto outcome = std::make_shared<HomeRequestOutcome>();
    co_yield server.UpdateMicroMaintenance(outcome);
    if (!outcome->ok || self == nullptr) {
      stop();
      co_return;
    }
  }
  // 2. News loads beside the pipeline.
  self->m_isNewsLoading = true;
  // The loading flag is raised before this call, so a completion that arrives immediately is not
  // overwritten by it. The two callbacks differ in the success value they pass on, and neither
  // holds up the pipeline.
  MenuChoreServices::Neighbours().UpdateNews(
      [self] {
        if (self != nullptr && Neighbours() != nullptr) Neighbours()->OnNewsLoadEnd(*self, true);
      },
      [self] {
        if (self != nullptr && Neighbours() != nullptr) Neighbours()->OnNewsLoadEnd(*self, false);
      });
  IHomeEntryNeighbours* neighbours = Neighbours();
  if (neighbours == nullptr) {
    engine::Debug::LogError("home: no home entry flows are bound; the Home state shows without them");
    co_return;
  }
  IHomeEntryFlows* flows = BoundEntryFlows();
  if (flows == nullptr) {
    engine::Debug::LogError("home: no home entry flows are bound; the Home state shows without its popups");
    co_return;
  }
  // 3.
  self->SetupShopSales();
  // The user's units are refreshed before the menus and banners below are drawn.
  if (const auto& user = UserData::Instance()) {
    user->UpdateHomeUnit();
    user->UpdateProfileUnit();
  }
  neighbours->ShowSubMenuNum(*self);
  neighbours->ShowBanners(*self);
  neighbours->SetupEventBannerAreas(*self);
  // 4. and 5.
  bool usualFlow = false;
  // Exactly one of three paths is taken. If the tutorial acts, neither the date change nor the
  // usual flow runs. Otherwise a due date change or login bonus runs its process, whose callback
  // starts the follow-up flow. If neither is due, usualFlow is set and the usual entry flow waits
  // until the end of the pipeline.
  if (!flows->TutorialStepAction(*self)) {
    if (WindowStateController::ShouldExecuteDateChangeProcess() || MenuChoreServices::Neighbours().ShouldLoginBonusApi()) {
      // Routines made with captures are held in locals before they are waited on.
      engine::Routine dateChange = WindowStateController::DateChangeProcess([self] {
        if (self != nullptr && BoundEntryFlows() != nullptr) BoundEntryFlows()->AfterDateChangeProcessFlow(*self, false);
      });
      co_yield std::move(dateChange);
    } else {
      usualFlow = true;
    }
  }
  // The date-change wait above may have outlasted the controller, and the next calls dereference
  // it.
  if (self == nullptr) co_return;
  // 6.
  neighbours->ShowStoryNum(*self);
  {
    auto outcome = std::make_shared<HomeRequestOutcome>();
    co_yield server.TryGetShopSpecialFavors(outcome);
    if (!outcome->ok || self == nullptr) {
      stop();
      co_return;
    }
  }
  // 7.
  neighbours->ShowSpecialFavorButton(*self);
  {
    // The panel routine reports failure through a callback, so a shared flag carries it back here.
    // A hidden button is a normal result and leaves the flag false.
    auto failed = std::make_shared<bool>(false);
    engine::Routine panel = self->SetupBeginnerPanelMission([failed] { *failed = true; });
    co_yield std::move(panel);
    if (*failed || self == nullptr) {
      stop();
      co_return;
    }
  }
  // 8.
  neighbours->SetupBingoButton(*self);
  neighbours->SetupUnitShiftButton(*self);
  neighbours->SetupSugorokuButton(*self);
  neighbours->SetupPopularVoteButton(*self);
  neighbours->StartRanchBadgeTimer(*self);
  {
    auto outcome = std::make_shared<HomeRequestOutcome>();
    co_yield server.GetPresents(outcome);
    if (!outcome->ok || self == nullptr) {
      stop();
      co_return;
    }
    neighbours->ShowPresentBox(*self, outcome->count);
  }
  // 9.
  co_yield self->SetupRevisionedReminder();
  // 10.
  if (usualFlow && self != nullptr) flows->AfterEnterHomeFlow(*self, IHomeEntryFlows::EnterType::Usually);
}

// Follows next-page tokens and collects the period rows in order. If the answers carry the tokens
// "a", "b" and an empty one, three requests go out: with no token, with "a" and with "b". Only
// periods and ok are written to the combined outcome; count and nextToken are not filled in.
engine::Routine HomeStateController::RequestAllPages(
    std::function<engine::Routine(std::optional<std::string>, std::shared_ptr<HomeRequestOutcome>)> page,
    std::shared_ptr<HomeRequestOutcome> all) {
  std::optional<std::string> token;
  while (true) {
    // A fresh outcome for each page keeps the previous page's token and rows from being read
    // again.
    auto outcome = std::make_shared<HomeRequestOutcome>();
    engine::Routine request = page(token, outcome);
    co_yield std::move(request);
    // A failed page ends the list: sending it again would loop for as long as the server fails.
    if (!outcome->ok) {
      // Rows from earlier pages remain in the list, so callers have to test ok before using them.
      all->ok = false;
      co_return;
    }
    all->periods.insert(all->periods.end(), outcome->periods.begin(), outcome->periods.end());
    if (outcome->nextToken.empty()) break;
    token = outcome->nextToken;
  }
  all->ok = true;
}

// The range name is moved into the lambda, which needs it again for each page after this function
// has returned.
engine::Routine HomeStateController::RequestAllPeriodPages(std::string range, std::shared_ptr<HomeRequestOutcome> all) {
  return RequestAllPages(
      [range = std::move(range)](std::optional<std::string> token, std::shared_ptr<HomeRequestOutcome> outcome) {
        return HomeServices::Server().GetPeriodPage(range, std::move(token), std::move(outcome));
      },
      std::move(all));
}

// Shows the button when the tutorial is over, a start-dash frame is released and the first period
// row is open now. An unmet condition hides the button without reporting an error; errorCallback
// is kept for failed requests.
engine::Routine HomeStateController::SetupBeginnerPanelMission(std::function<void()> errorCallback) {
  engine::Ref<HomeStateController> self(this);
  const std::optional<PanelMissionFrameData> frame = ReleasedFrame(eMissionType::StartDashPanel);
  const auto& user = UserData::Instance();
  const bool tutorialOver = user != nullptr && user->MetaData != nullptr && user->MetaData->TutorialProgress == 9999;
  if (!tutorialOver || !frame.has_value()) {
    SetActive(m_beginnerPanelMissionButton, false);
    co_return;
  }
  auto all = std::make_shared<HomeRequestOutcome>();
  engine::Routine pages = RequestAllPeriodPages(frame->get_period_key, all);
  co_yield std::move(pages);
  // The failure is reported before the controller is tested, so the caller hears of it even if the
  // screen has gone in the meantime.
  if (!all->ok) {
    if (errorCallback) errorCallback();
    co_return;
  }
  if (self == nullptr) co_return;
  // The empty test has to come first, because front() on an empty list is undefined. Rows after
  // the first do not affect the button.
  SetActive(m_beginnerPanelMissionButton, !all->periods.empty() && IsOpenPeriod(all->periods.front()));
}

// Requests the periods again instead of relying on the button's earlier check, as the period may
// have ended since. If the controller is destroyed during the request, the callback is not called
// at all.
engine::Routine HomeStateController::OpenPanelMissionViews(eMissionType missionType, std::function<void(bool)> callback) {
  engine::Ref<HomeStateController> self(this);
  const std::optional<PanelMissionFrameData> frame = ReleasedFrame(missionType);
  if (!frame.has_value()) {
    if (callback) callback(false);
    co_return;
  }
  auto all = std::make_shared<HomeRequestOutcome>();
  engine::Routine pages = RequestAllPeriodPages(frame->get_period_key, all);
  co_yield std::move(pages);
  if (self == nullptr) co_return;
  if (all->ok && !all->periods.empty() && IsOpenPeriod(all->periods.front())) {
    engine::Routine view = self->OpenPanelMissionView(*frame, all->periods);
    co_yield std::move(view);
    if (callback) callback(true);
  } else if (callback) {
    callback(false);
  }
}

// Stays suspended until the view has closed, so a caller can continue afterwards. Without bound
// mission pages it ends at once.
engine::Routine HomeStateController::OpenPanelMissionView(PanelMissionFrameData frameData,
                                                          std::vector<pav::api::PeriodInfo> periodInfo) {
  // Both flags are shared with callbacks that may run after this routine has ended, so they cannot
  // be plain locals.
  auto open = std::make_shared<bool>(true);
  auto created = std::make_shared<bool>(false);
  auto missions = ServiceLocator::Find<IMissionPages>();
  if (missions == nullptr) co_return;
  // periodInfo is a by-value parameter and lives in the coroutine's frame, which keeps the pointer
  // passed here valid while the routine waits.
  std::shared_ptr<CoroutineRunner> load =
      missions->OpenPanelMissionView(frameData, &periodInfo, [open, created](engine::Ref<WindowPage> view) {
        *created = true;
        // A null view, or one already closing, ends the wait directly, because a close handler
        // added now might not be called.
        if (view == nullptr || view->IsStartClosing()) {
          *open = false;
          return;
        }
        view->AddFinishCloseFunction([open] { *open = false; });
      });
  // A view that could not be made is not waited for.
  while (*open) {
    // Gives up only while no view has been reported and the load is absent or finished. Once the
    // callback has run, the open flag alone decides how long to wait.
    if (!*created && (load == nullptr || !load->IsRunning())) break;
    co_yield nullptr;
  }
}

// One achieved mission of the start-dash category is enough, so the search ends at the first
// match. Without user data there is nothing to announce.
bool HomeStateController::CheckNoticeStartDashPanelMission() {
  const auto& user = UserData::Instance();
  if (user == nullptr) return false;
  for (const auto& state : user->MissionState.MissionStates()) {
    if (state != nullptr && state->IsAchieved() && state->MissionData != nullptr &&
        state->MissionData->category == eMissionType::StartDashPanel)
      return true;
  }
  return false;
}

// A row without a period is tested with a default-constructed one, so the optional is never read
// while empty. Both ends go through the same conversion before the comparison with the client
// clock.
bool HomeStateController::IsOpenPeriod(const pav::api::PeriodInfo& period) {
  const pav::api::Period range = period.period.value_or(pav::api::Period{});
  return ClientTime::IsInRange(ClientTime::FromUnixTimeSeconds(range.start_at, true),
                               ClientTime::FromUnixTimeSeconds(range.end_at, true));
}

void HomeStateController::OnRevisionedReminderUpdate() {
  if (Neighbours() != nullptr) Neighbours()->UpdateBattleLogUnreadBadge(*this);
}

// Refreshes the badge once directly, since the subscription reports later changes only, then waits
// for the friend part.
engine::Routine HomeStateController::SetupRevisionedReminder() {
  engine::Ref<HomeStateController> self(this);
  OnRevisionedReminderUpdate();
  if (const auto& user = UserData::Instance()) {
    user->SubScribe(
        [self](UserData&) {
          if (self != nullptr) self->OnRevisionedReminderUpdate();
        },
        this, {UserData::Param::RevisionedReminderUpdate});
  }
  co_yield SetupFriendRevisionedReminder();
}

void HomeStateController::SetupShopSales() {
  if (m_shopSalesPeriodButton != nullptr) m_shopSalesPeriodButton->Setup();
}

void HomeStateController::OnOpenShopFirstPurchaseWindow() {
  if (MicroMaintenance::Instance()->ShowDialogIfInMaintenance(MicroMaintenance::SubCategory::StoneShop)) return;
  if (auto shop = ServiceLocator::Find<IShopPages>()) shop->OpenFirstPurchaseInduction();
}

// Reads the reminder from the user data each time; without user data the badge is hidden.
void HomeStateController::SetFriendBadge() {
  const auto& user = UserData::Instance();
  SetActive(m_friendNumber, user != nullptr && user->IsActiveFriendRevisionedReminder(
                                                   RevisionedReminderFriend::RevisionedReminderFriendType::None));
}

// Hides the badge, subscribes to friend updates, then decides whether the follower list needs
// fetching. Subscribing before the request means that an update arriving while pages load is not
// missed.
engine::Routine HomeStateController::SetupFriendRevisionedReminder() {
  engine::Ref<HomeStateController> self(this);
  SetActive(m_friendNumber, false);
  if (const auto& user = UserData::Instance()) {
    user->SubScribe(
        [self](UserData&) {
          if (self != nullptr) self->SetFriendBadge();
        },
        this, {UserData::Param::RevisionedReminderUpdateFriend});
  }
  const std::optional<engine::DateTime> last = ClientTime::TryGetTimestamp(UpdateFollowersTimestampKey);
  // The limit is inclusive: a list fetched exactly 5 minutes ago is still fresh and one second
  // more triggers a request. With no timestamp the list is always requested.
  if (last.has_value() && ClientTime::Now() - *last <= engine::TimeSpan::FromMinutes(FollowerRefreshMinutes)) {
    SetFriendBadge();
    co_return;
  }
  auto all = std::make_shared<HomeRequestOutcome>();
  engine::Routine pages = RequestAllPages(
      [](std::optional<std::string> token, std::shared_ptr<HomeRequestOutcome> outcome) {
        return HomeServices::Server().GetFollowerPage(std::move(token), std::move(outcome));
      },
      all);
  // Nothing is read from the pages afterwards except ok; on this path the badge is refreshed
  // through the subscription above.
  co_yield std::move(pages);
  // Only a whole list counts as fresh; after a failure the next entry asks again.
  if (all->ok) ClientTime::UpdateTimestampByNow(UpdateFollowersTimestampKey);
}

void HomeStateController::ActUpdate() {
  if (m_homeUnit != nullptr) m_homeUnit->ActUpdate();
  UpdateSecondTimer(engine::Time::deltaTime());
}

// Adds up frame times and refreshes two badges once a second has passed. With frames of 0.4 s the
// sum goes 0.4, 0.8, 1.2, so it fires on the third frame and counts from 0 again, making the real
// interval 1.2 s.
void HomeStateController::UpdateSecondTimer(float deltaTime) {
  m_secondTimer += deltaTime;
  if (m_secondTimer < 1.f) return;
  // The excess is dropped, so a long frame fires once.
  m_secondTimer = 0.f;
  if (Neighbours() != nullptr) {
    Neighbours()->UpdateBattleLogUnreadBadge(*this);
    Neighbours()->UpdateSugorokuAppearance(*this);
  }
}

// Runs the extra action a command carries. Commands of other kinds are ignored.
void HomeStateController::ActSubFunction(const WindowStateManager::Cmd& cmd) {
  auto* home = dynamic_cast<HomeStateCmd*>(cmd.get());
  if (home == nullptr) return;
  // A jump may send the plain base command, which has no battle-log file; this cast then gives
  // null and the log opens without a selected file.
  auto* full = dynamic_cast<StateCmd*>(home);
  IHomeEntryNeighbours* neighbours = Neighbours();
  switch (home->m_addState) {
    case AddState::OpenProfile:
      if (neighbours != nullptr) neighbours->OnProfileButton(*this);
      break;
    case AddState::OpenBattleLog: OpenBattleLog(full != nullptr ? full->SelectBattleLogFile : std::nullopt); break;
    case AddState::OpenSugoroku:
      if (neighbours != nullptr) neighbours->OpenSugorokuStageSelect(*this);
      break;
    case AddState::OpenFriend:
      if (neighbours != nullptr) neighbours->OpenFriend(*this, false);
      break;
    case AddState::OpenFriendSearch:
      if (neighbours != nullptr) neighbours->OpenFriend(*this, true);
      break;
    case AddState::None: break;
  }
}

// Switches the two menus together and gives the show button the opposite state, so a way back
// remains while they are hidden.
void HomeStateController::ActSetActiveUI(bool set) {
  if (m_homeLeftMenu != nullptr) SetActive(engine::Ref<engine::GameObject>(m_homeLeftMenu->gameObject()), set);
  if (m_homeRightMenu != nullptr) SetActive(engine::Ref<engine::GameObject>(m_homeRightMenu->gameObject()), set);
  SetActive(m_showUiButton, !set);
  engine::Ref<engine::GameObject> unit =
      m_homeUnit != nullptr ? engine::Ref<engine::GameObject>(m_homeUnit->gameObject()) : nullptr;
  // The character stays visible even when the menus are hidden. The exception follows: with the
  // unit detail page open, both the character and the show button are switched off, overriding the
  // lines above.
  SetActive(unit, true);
  if (!set && Neighbours() != nullptr && Neighbours()->IsUnitDetailPageOpen()) {
    SetActive(unit, false);
    SetActive(m_showUiButton, false);
  }
}

// Asks the current scene instead of switching the parts here, so the change covers whatever the
// scene controls. Without a changer or a current scene nothing happens.
void HomeStateController::ShowUI() {
  if (engine::Ref<SceneChanger> changer = SceneChanger::Instance()) {
    if (engine::Ref<BaseScene> scene = changer->GetNowScene()) scene->ShowUI();
  }
}

void HomeStateController::HideUI() {
  if (engine::Ref<SceneChanger> changer = SceneChanger::Instance()) {
    if (engine::Ref<BaseScene> scene = changer->GetNowScene()) scene->HideUI();
  }
}
