// The friends page, the local account deletion and the account transfer against the stand-in
// server: the client's popups and requests, the server's account store.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <system_error>
#include <thread>

#include "LocalClientFixture.h"
#include "account/mirror/UserData.h"
#include "boot/BootScenes.h"
#include "boot/BootTestSupport.h"
#include "boot/ClientWiring.h"
#include "boot/title/TitleScene.h"
#include "boot/title/cooperation/DataCooperationRequestConfirmationPopup.h"
#include "boot/title/cooperation/DataCooperationRequestFailurePopup.h"
#include "boot/title/cooperation/DataCooperationRequestPopup.h"
#include "boot/title/cooperation/PopupInputField.h"
#include "boot/title/pages/cPopupAccountDeletion.h"
#include "boot/title/pages/cPopupAccountDeletionConfirmation.h"
#include "devserver/DataLinkApi.h"
#include "devserver/DevServer.h"
#include "devserver/PlatformStore.h"
#include "devserver/SampleBundles.h"
#include "devserver/SocialApi.h"
#include "devserver/TitleRoad.h"
#include "devserver/TitleRoadHost.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/save/cSaveUtl.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "home/HomeScene.h"
#include "home/friends/FriendView.h"
#include "home/friends/OtherFriendsPage.h"
#include "ui/dialogs/WindowMessagePopup.h"

namespace {

using Json = nlohmann::ordered_json;

// Runs the client against a local server and checks both sides: what popups and pages show, which
// requests the server counted and what its account store holds. SetUp starts the server, seeds the
// other players into its store and starts the client last, so the first lists it fetches already
// contain them. A test then walks either to home or to a chosen stop on the title screen, opens a
// page or popup and presses its buttons. Request counts run from the start of the server, so a
// path that the walk itself may already have used is compared with a count taken beforehand.
class FriendsAndAccountIntegration : public LocalClientFixture {
 protected:
  FriendsAndAccountIntegration() : LocalClientFixture("friends-account", true) {}
  void SetUp() override {
    StartServer();
    // A failed ASSERT inside StartServer() returns from that function alone, so the failure has to
    // be checked here before the store is used.
    if (HasFatalFailure()) return;
    std::string error;
    ASSERT_TRUE(devserver::SocialApi::SeedPlayers(*server_.Accounts(), devserver::TitleRoad::SampleAccountId,
                                                  engine::testing::SourceRoot() / "data/sample/social_players.json", &error))
        << error;
    StartClient();
  }
  // Taps every target the title waits for until it waits for `target`.
  bool RunUntilTitleWaitsFor(const std::string& target) {
    // The condition runs once a frame. It touches whatever other target the title waits for, which
    // moves the title on, and stops at the wanted one without touching it. With no title, or
    // nothing waited for, it just lets the frames run on.
    return Pump([&] {
      engine::Ref<TitleScene> title = TitleScene::Current();
      if (title == nullptr || title->WaitingFor().empty()) return false;
      if (title->WaitingFor() == target) return true;
      title->Touch(title->WaitingFor());
      return false;
    });
  }
  template <class T>
  engine::Ref<T> WaitForOpen(int frames = 3000) {
    // Looks up the object anew each frame and accepts it once it is active in the hierarchy. If
    // none turns up within the frames the result is null, which the callers check with ASSERT_NE.
    engine::Ref<T> found;
    Pump(
        [&] {
          found = engine::FindObjectOfType<T>();
          return found != nullptr && found->gameObject()->activeInHierarchy();
        },
        frames);
    return found;
  }
};

TEST_F(FriendsAndAccountIntegration, TheFriendsPageFetchesEachListOnceAndShowsThePlayers) {
  ASSERT_TRUE(RunToHome());
  // The way to home may already have fetched the follow lists, so only the difference counts for
  // these two paths. The follower and recommended lists are compared with plain totals.
  const long followsBefore = Count("/api/social/follow/list");
  const long continuesBefore = Count("/api/social/follow/list/continue");
  engine::Ref<OtherFriendsPage> page;
  OtherFriendsPage::Open(
      500, [&](engine::Ref<OtherFriendsPage> p) { page = p; }, eFriendViewTab::Search);
  // The page arrives through the callback and its connecting routine may start later, so both are
  // tested for null before asking whether the routine has finished.
  ASSERT_TRUE(Pump([&] { return page != nullptr && page->Connecting() != nullptr && !page->Connecting()->IsRunning(); }));
  // 30 followed players in pages of 25: the first page and one continuation.
  EXPECT_EQ(Count("/api/social/follow/list") - followsBefore, 1);
  EXPECT_EQ(Count("/api/social/follow/list/continue") - continuesBefore, 1);
  EXPECT_EQ(Count("/api/social/follower/list"), 1);
  EXPECT_EQ(Count("/api/social/player/selects/recommended"), 1);
  ASSERT_NE(page->m_friendView, nullptr);
  EXPECT_EQ(page->m_friendView->CurrentTab(), eFriendViewTab::Search);
  const auto shown = page->m_friendView->ShownCodes();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "LENDER01"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "NEWBIE01"), shown.end());
  ASSERT_NE(UserData::Instance()->FriendState.FindFriend("LENDER01"), nullptr);
  // The rental units come from the seeded player data, so this shows that the details of a player
  // arrive and not only the code.
  EXPECT_EQ(UserData::Instance()->FriendState.FindFriend("LENDER01")->RentalUnits().size(), 3u);

  // The sample account already follows 30 players, past the cap of its rank: the follow popup's
  // yes opens the limit dialog and sends nothing.
  page->m_friendView->OnFollow("NEWBIE01");
  engine::Ref<WindowMessagePopup> ask = WaitForOpen<WindowMessagePopup>();
  ASSERT_NE(ask, nullptr);
  ask->OnDecideButton();
  // A request that must not be sent gives nothing to wait for, so thirty frames are run in which
  // one could have gone out.
  world_.Step(30);
  EXPECT_EQ(Count("/api/social/follow/entry"), 0);
  EXPECT_FALSE(UserData::Instance()->FriendState.FindFriend("NEWBIE01")->IsFollwedByMe);
  // The follow question and the limit dialog are both message popups. They must be gone before the
  // unfollow, or the next WaitForOpen could return one of them instead of the new confirmation.
  for (const auto& open : engine::FindObjectsOfType<WindowMessagePopup>()) {
    if (open != nullptr) open->Close();
  }
  ASSERT_TRUE(Pump([] { return engine::FindObjectOfType<WindowMessagePopup>() == nullptr; }, 600));

  // An unfollow through its confirmation: the server drops the follow, the row turns and the
  // toast says so.
  page->m_friendView->OnRemoveFollow("P-FRIEND-1");
  ask = WaitForOpen<WindowMessagePopup>();
  ASSERT_NE(ask, nullptr);
  ask->OnDecideButton();
  // The client's mirror is what changes on success, so the wait is on the flag, and the request is
  // counted afterwards.
  ASSERT_TRUE(Pump([] { return !UserData::Instance()->FriendState.FindFriend("P-FRIEND-1")->IsFollwedByMe; }));
  EXPECT_EQ(Count("/api/social/follow/delete"), 1);
  ASSERT_TRUE(Pump([&] { return page->m_fastToast != nullptr && page->m_fastToast->gameObject()->activeSelf(); }, 300));
  ASSERT_TRUE(Pump([] { return engine::FindObjectOfType<WindowMessagePopup>() == nullptr; }, 600));

  // The back key re-picks the home unit and closes the page; a second opening within five
  // minutes sends nothing.
  page->Close();
  // Nothing here resets page; the reference reads as null once the page object is destroyed.
  ASSERT_TRUE(Pump([&] { return page == nullptr; }));
  // The number of all requests is kept, so the second opening is held to sending nothing at all,
  // not merely no friend list.
  const std::size_t before = Paths().size();
  engine::Ref<OtherFriendsPage> again;
  OtherFriendsPage::Open(
      500, [&](engine::Ref<OtherFriendsPage> p) { again = p; }, eFriendViewTab::None);
  ASSERT_TRUE(Pump([&] { return again != nullptr && !again->Connecting()->IsRunning(); }));
  EXPECT_EQ(Paths().size(), before);
  // Opening with None leaves the choice of tab to the page, which settles on MutualFollow.
  EXPECT_EQ(again->m_friendView->CurrentTab(), eFriendViewTab::MutualFollow);
}

TEST_F(FriendsAndAccountIntegration, TheDeletionShowsTheAccountOnceFetchedAndWipesTheSavesButTheTutorialFlag) {
  ASSERT_TRUE(RunUntilTitleWaitsFor("title"));
  // One save that must survive and one that must go. Both differ from the defaults used when
  // loading below, true against false and 7 against 0, so a wiped value can be told from a kept
  // one.
  ASSERT_TRUE(cSaveUtl::Save(true, cSaveUtl::SaveKind::OnceTutorialClear));
  ASSERT_TRUE(cSaveUtl::Save(7, cSaveUtl::SaveKind::SelectQuest));
  // The title may already have fetched the player by now, so the popup's own fetch is measured as
  // one more than this.
  const long playerGets = Count("/api/player/get");
  ASSERT_TRUE(TitleScene::Current()->Press("title.accountdelete"));
  engine::Ref<cPopupAccountDeletion> popup = WaitForOpen<cPopupAccountDeletion>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->idText->text(), "P-SAMPLE-1");
  EXPECT_EQ(popup->rankText->text(), "1");
  // The sample account holds no "wallet.point.paid_coin".
  EXPECT_EQ(popup->stoneText->text(), "0");
  EXPECT_EQ(Count("/api/player/get"), playerGets + 1);
  EXPECT_EQ(Count("/api/wallet/all"), 1);
  // The button stays locked until the confirmation toggle is pressed further down.
  EXPECT_FALSE(popup->deleteButton->interactable());

  // Opened again in the same title visit: no second fetch.
  popup->Close();
  // The old popup must be destroyed first, or the next WaitForOpen could find it again.
  ASSERT_TRUE(Pump([&] { return popup == nullptr; }));
  ASSERT_TRUE(TitleScene::Current()->Press("title.accountdelete"));
  popup = WaitForOpen<cPopupAccountDeletion>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Count("/api/player/get"), playerGets + 1);

  popup->confirmToggle->OnPressed();
  ASSERT_TRUE(popup->deleteButton->interactable());
  // Deleting takes two steps: this opens the confirmation, and the confirmation's own OnDelete()
  // carries it out.
  popup->OnDelete();
  engine::Ref<cPopupAccountDeletionConfirmation> confirm = WaitForOpen<cPopupAccountDeletionConfirmation>();
  ASSERT_NE(confirm, nullptr);
  confirm->OnDelete();
  // The deleter lets go of its target account when it has finished, so the saves are read only
  // after that.
  ASSERT_TRUE(Pump([] { return !TitleScene::Current()->Deleter().TargetAccount().has_value(); }, 200));
  EXPECT_TRUE(cSaveUtl::Load<bool>(cSaveUtl::SaveKind::OnceTutorialClear, false));
  EXPECT_EQ(cSaveUtl::Load<int>(cSaveUtl::SaveKind::SelectQuest, 0), 0);
}

TEST_F(FriendsAndAccountIntegration, TheTransferConfirmsTheAccountAndCarriesItOverWithoutLoggingThePassword) {
  // The old account is a copy of the sample with another code, name and level. The popup's values
  // can therefore not be mistaken for the client's own account, which has rank 1.
  Json old = devserver::TitleRoad::SampleAccount();
  old["player"]["player_code"] = "OLDACC01";
  // The markup in the name is deliberate data: the confirmation must show these characters exactly
  // as stored.
  old["player"]["nickname"] = "<i>Veteran</i>";
  old["modules"]["experience"][0]["level"] = 42;
  // The second argument lies 3600 seconds after the current time, so the password is set up afresh
  // for each run.
  old["data_link"] = devserver::DataLinkApi::HashPassword("aB3dE5gH", static_cast<std::int64_t>(std::time(nullptr)) + 3600);
  ASSERT_TRUE(server_.Accounts()->Save("old-account", old));

  ASSERT_TRUE(RunUntilTitleWaitsFor("title"));
  ASSERT_TRUE(TitleScene::Current()->Press("title.cooperation"));
  engine::Ref<DataCooperationRequestPopup> request = WaitForOpen<DataCooperationRequestPopup>();
  ASSERT_NE(request, nullptr);
  // A wrong password first: refused, and the popup stays for another try.
  request->playerIdInput->SetValue("OLDACC01");
  // The wrong password differs from the right one in its last character only; the log check at the
  // end relies on the part they share.
  request->passwordInput->SetValue("aB3dE5gX");
  request->OnRequest();
  engine::Ref<DataCooperationRequestFailurePopup> failure = WaitForOpen<DataCooperationRequestFailurePopup>();
  ASSERT_NE(failure, nullptr);
  EXPECT_EQ(request->Refusals(), 1);
  EXPECT_GT(request->RetryWait(), 0.f);
  failure->Close();

  // The same popup takes the second try. Its player id is still filled in, so only the password is
  // set again.
  request->passwordInput->SetValue("aB3dE5gH");
  request->OnRequest();
  engine::Ref<DataCooperationRequestConfirmationPopup> confirm = WaitForOpen<DataCooperationRequestConfirmationPopup>();
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->playerIdText->text(), "OLDACC01");
  EXPECT_EQ(confirm->playerNameText->text(), "<i>Veteran</i>");
  EXPECT_EQ(confirm->rankText->text(), "42");
  // The sample account names no login time.
  EXPECT_EQ(confirm->lastLoginAtText->text(), "");
  confirm->OnOk();
  // Waits for the request to be counted and for the confirmation to be gone, then looks into the
  // store.
  ASSERT_TRUE(Pump([&] { return Count("/api/data_link/password/exec") == 1 && confirm == nullptr; }));
  // The client's own account id is loaded here, not the old one: after the transfer it holds the
  // old player's code.
  const auto carried = server_.Accounts()->Load(devserver::TitleRoad::SampleAccountId);
  EXPECT_EQ(carried.document["player"]["player_code"], "OLDACC01");
  // Searches every log line for the first seven characters, which both passwords have in common,
  // so a trace of either one fails the test.
  for (const auto& l : world_.Logs()) EXPECT_EQ(l.message.find("aB3dE5g"), std::string::npos) << l.message;
}

}  // namespace
