/*
 * Lets a test steer each answer the home entry gets and read back what was asked for. HomeWorld
 * owns both doubles and binds them in the service locator under their interfaces, while the test
 * keeps the concrete objects: it sets fields such as failing, followerPages or tutorialStep before
 * an entry and reads the calls lists after it. Requests and flows are kept in two lists, so order
 * is recorded within each list but not between them.
 */
#pragma once

// Test helpers of the home shell: a scripted home server, a recording double of the home entry
// flows and a world with the scene services, both bound.

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "account/mirror/UserData.h"
#include "boot/BootTestSupport.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/core/ServiceLocator.h"
#include "home/HomeEntryNeighbours.h"
#include "home/HomeServer.h"
#include "home/HomeStateController.h"

namespace home_test {

// Answers each request at the next frame; the requests named in `failing` fail. Follower and
// period lists come in pages whose tokens are the next page numbers.
class ScriptedHomeServer : public IHomeServer {
 public:
  // Has no outcome to fill in, so naming "visit" in failing changes nothing.
  void VisitHome() override { calls.push_back("visit"); }
  engine::Routine UpdateMicroMaintenance(Outcome outcome) override { return Answer("maintenance", outcome); }
  engine::Routine TryGetShopSpecialFavors(Outcome outcome) override { return Answer("favors", outcome); }
  // No token means page 0, and a token is the page number as text. With periodPages = 3, page 1
  // hands out "2" and page 2 an empty token, which ends the list. The token must be a number, as
  // std::stoi throws on other text.
  engine::Routine GetPeriodPage(std::string rangeName, std::optional<std::string> token, Outcome outcome) override {
    const int page = token ? std::stoi(*token) : 0;
    outcome->nextToken = page + 1 < periodPages ? std::to_string(page + 1) : "";
    // Each page carries one period. A page beyond the list leaves the outcome's periods untouched,
    // so periodPages may be larger than the list.
    if (page < static_cast<int>(periods.size())) outcome->periods = {periods[page]};
    return Answer("period " + rangeName + " " + std::to_string(page), outcome);
  }
  engine::Routine GetPresents(Outcome outcome) override {
    // Filled in at the call, before the answer is due and even when the request is set to fail;
    // whether it counts is told by ok alone.
    outcome->count = presents;
    return Answer("presents", outcome);
  }
  engine::Routine GetFollowerPage(std::optional<std::string> token, Outcome outcome) override {
    const int page = token ? std::stoi(*token) : 0;
    // With the default of one page, page 0 already gives the empty token.
    outcome->nextToken = page + 1 < followerPages ? std::to_string(page + 1) : "";
    return Answer("followers " + std::to_string(page), outcome);
  }

  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

  std::vector<std::string> calls;
  // Compared with the whole text of a call, page number included: "followers 1" fails the second
  // page and lets the first through, while "followers" alone matches nothing.
  std::set<std::string> failing;
  int followerPages = 1;
  int periodPages = 1;
  std::vector<pav::api::PeriodInfo> periods;
  int presents = 0;

 private:
  // Both parameters are taken by value because the coroutine goes on after its caller's
  // temporaries are gone; a reference to the built-up call text would dangle after the yield.
  engine::Routine Answer(std::string call, Outcome outcome) {
    calls.push_back(call);
    co_yield nullptr;
    // Looked up after the yield, so what counts is the content of failing when the answer arrives,
    // not when the request was made.
    outcome->ok = failing.count(call) == 0;
  }
};

// Records what the pipeline and hooks asked of the entry flows, buttons and badges.
class RecordingNeighbours : public IHomeEntryNeighbours, public IHomeEntryFlows {
 public:
  // The returned flag decides whether the after-entry flow still follows.
  bool TutorialStepAction(HomeStateController&) override {
    calls.push_back("tutorial step");
    return tutorialStep;
  }
  void AfterDateChangeProcessFlow(HomeStateController&, bool) override { calls.push_back("after day change"); }
  void AfterEnterHomeFlow(HomeStateController&, EnterType) override { calls.push_back("after entry"); }
  void ShowBanners(HomeStateController&) override { calls.push_back("banners"); }
  void SetupEventBannerAreas(HomeStateController&) override { calls.push_back("event banners"); }
  void ShowSpecialFavorButton(HomeStateController&) override { calls.push_back("special favour"); }
  void SetupBingoButton(HomeStateController&) override { calls.push_back("bingo"); }
  void SetupUnitShiftButton(HomeStateController&) override { calls.push_back("unit shift"); }
  void SetupSugorokuButton(HomeStateController&) override { calls.push_back("board game"); }
  void SetupPopularVoteButton(HomeStateController&) override { calls.push_back("popular vote"); }
  void StartRanchBadgeTimer(HomeStateController&) override { calls.push_back("ranch"); }
  // Acts instead of recording: it clears the controller's news-loading flag, so that home does not
  // go on counting as loading.
  void OnNewsLoadEnd(HomeStateController& home, bool) override { home.SetNewsLoading(false); }
  // Leaves no trace in calls, as does ShowSubMenuNum, so a full comparison of the list does not
  // have to name it.
  void ShowNoticeNum(HomeStateController&, const std::vector<MenuNewsEntry>&) override {}
  void ShowPresentBox(HomeStateController&, int count) override {
    calls.push_back("present badge " + std::to_string(count));
  }
  void ShowStoryNum(HomeStateController&) override { calls.push_back("story badge"); }
  void ShowSubMenuNum(HomeStateController&) override {}
  void UpdateBattleLogUnreadBadge(HomeStateController&) override { calls.push_back("battle-log badge"); }
  void UpdateSugorokuAppearance(HomeStateController&) override { calls.push_back("board-game look"); }
  void CloseOverlayPageForHome() override { calls.push_back("close overlay"); }
  bool IsUnitDetailPageOpen() const override { return unitDetailOpen; }
  void OnProfileButton(HomeStateController&) override { calls.push_back("profile"); }
  void OpenSugorokuStageSelect(HomeStateController&) override { calls.push_back("board-game select"); }
  // The flag picks the recorded text, so a test can tell the search from the plain friend list.
  void OpenFriend(HomeStateController&, bool search) override { calls.push_back(search ? "friend search" : "friends"); }

  bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

  // Grows over all entries until a test clears it.
  std::vector<std::string> calls;
  bool tutorialStep = false;
  bool unitDetailOpen = false;
};

// A world with the scene services, the scripted server and the recording flows bound, and an
// account whose game day has been checked already (no day-change process runs).
struct HomeWorld {
  // The members are built before this body runs, scenes first, so the doubles exist when they are
  // bound.
  HomeWorld() {
    ServiceLocator::Bind<IHomeServer>(server);
    ServiceLocator::Bind<IHomeEntryNeighbours>(neighbours);
    // The same object serves both interfaces, which puts the calls to either into one list in
    // their true order.
    ServiceLocator::Bind<IHomeEntryFlows>(neighbours);
    ClientTime::UpdateTimestampByNow(WindowStateController::LoginBonusTimestampKey);
  }
  // Sets the account's tutorial progress.
  static void SetProgress(int progress) {
    UserData& user = *UserData::Instance();
    // Existing metadata is kept and just its progress changes; a new account is made only when
    // there is none.
    if (user.MetaData == nullptr) user.MetaData = std::make_shared<UserMetaData>("P-1");
    user.MetaData->TutorialProgress = progress;
  }

  boot_test::SceneWorld scenes;
  std::shared_ptr<ScriptedHomeServer> server = std::make_shared<ScriptedHomeServer>();
  std::shared_ptr<RecordingNeighbours> neighbours = std::make_shared<RecordingNeighbours>();
};

}  // namespace home_test
