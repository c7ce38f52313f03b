/*
 * Exercises the profile screens on two levels. Tests on ProfileTest build bodies and pages by
 * hand, put recorders in place of the windows, the server and the follow dialog, and play the
 * answers back by calling the stored callbacks. Tests on ProfileTemplatesTest add a page manager
 * and canvases and open the templates, stepping the world until the page has arrived. Both share
 * one world: the player ME-1 and the friend P-2, whose rental list holds one unknown card and one
 * unit with the same inventory number as an owned unit.
 */
#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/states/social/Friend.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "deck/DeckTemplateTypes.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateEvent.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Clipboard.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/text/Markup.h"
#include "engine/ui/Canvas.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "home/profile/IProfileWindows.h"
#include "home/profile/LendUnitStateData.h"
#include "home/profile/OtherProfilePage.h"
#include "home/profile/ProfileMain.h"
#include "home/profile/ProfileTemplateTypes.h"
#include "home/profile/cPopupInputPlayerName.h"
#include "ui/input/InputManager.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/widgets/naming/INgWordCheck.h"
#include "unit/box/UnitDetailOpenerTestSupport.h"
#include "unit/detail/UnitDetailTemplateTypes.h"
#include "unit/status/UnitProfileStatus.h"

namespace {

// Answers both window services and logs their calls in one list, so an empty list shows that
// neither was asked to open anything.
struct RecordingWindows : IProfileWindows, IProfileLendWindow {
  std::vector<std::string> opened;
  LendDecided lendDecided;
  void OpenLendUnitSelect(int slot, int selectUnitIndex, int orderInLayer, LendDecided decided) override {
    opened.push_back("lend " + std::to_string(slot) + " unit " + std::to_string(selectUnitIndex) + " at " +
                     std::to_string(orderInLayer));
    // Kept so that a test can play the player's decision after the selector has opened.
    lendDecided = std::move(decided);
  }
  void OpenHomeStandSelect(int, int orderInLayer, std::function<void(int)>) override {
    opened.push_back("home stand at " + std::to_string(orderInLayer));
  }
  void OpenFriendsPage(int orderInLayer, std::function<void()>) override {
    opened.push_back("friends at " + std::to_string(orderInLayer));
  }
};

// The text edits with the input window and the server answered by the test.
class EditingMain : public engine::Cloneable<EditingMain, ProfileMain> {
 public:
  // The callback of the latest input; calling it plays the part of entering a text and confirming
  // it.
  std::function<void(const std::string&)> decide;
  std::string inputDefault;
  bool inputChecked = false;
  std::vector<std::string> sent;
  // The server's answer to the next request; false plays a refusal.
  bool accept = true;

 protected:
  void OpenNameInput(const std::string& defaultText, bool ngword, std::function<void(const std::string&)> d) override {
    inputDefault = defaultText;
    inputChecked = ngword;
    decide = std::move(d);
  }
  // Leaves inputChecked alone, so that flag describes the latest name input only.
  void OpenSelfIntroductionInput(const std::string& defaultText, std::function<void(const std::string&)> d) override {
    inputDefault = defaultText;
    decide = std::move(d);
  }
  void SendUserText(const std::string& key, const std::string& text, std::function<void(bool)> done) override {
    sent.push_back(key + "=" + text);
    // Answered inside the call, so label and mirror are already up to date when decide returns.
    done(accept);
  }
};

// Replaces the follow dialog with a log entry. The stored accepted callback is run by the test,
// which plays the server's consent.
class RecordingOtherProfile : public engine::Cloneable<RecordingOtherProfile, OtherProfilePage> {
 public:
  std::vector<std::string> asked;
  std::function<void()> accepted;

 protected:
  void OpenFollowQuestion(bool follow, const std::string& code, const std::string& name, std::function<void()> a) override {
    asked.push_back(std::string(follow ? "follow " : "unfollow ") + code + " " + name);
    accepted = std::move(a);
  }
};

// Makes a named child object with one component, so a body can be assembled without a prefab.
template <class T>
engine::Ref<T> Child(const engine::Ref<engine::GameObject>& parent, const std::string& name) {
  return engine::GameObject::Create(name, parent->transform())->AddComponent<T>();
}

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    // A failed ASSERT leaves SetUp at once, and gtest then skips the test body.
    ASSERT_TRUE(tables.Load());
    auto& user = *UserData::Instance();
    // The own code ME-1 and the nickname Me differ, so a test can tell which of the two a lookup
    // went by.
    UserMetaData meta("ME-1");
    meta.Nickname = "Me";
    user.SetMetaData(meta);
    // The arguments are the inventory id and the card: the player's unit 12 is card 102, while the
    // rival's unit 12 below is card 104.
    user.SetUnitData({account_test::Unit(11, 101), account_test::Unit(12, 102)});
    auto rival = std::make_shared<Friend>();
    rival->UserCode = "P-2";
    // The markup makes a missing escape show up in the label checks.
    rival->Nickname = "<b>Rival</b>";
    rival->Rank = 3;
    rival->FavUnitCardId = 104;
    rival->LastLoginAt = engine::DateTime(2026, 1, 1);
    // A unit of a card the master data lacks, then one it knows (the player owns a unit 12 too).
    rival->SetRentalUnits({std::make_shared<UnitBasisData>(account_test::Unit(5, 999)),
                           std::make_shared<UnitBasisData>(account_test::Unit(12, 104))});
    user.FriendState.UpdateByFriends({rival});
    ServiceLocator::Bind<IUnitDetailOpener>(opener);
    // One recorder is bound under both interfaces, which keeps their calls in a single ordered
    // log.
    ServiceLocator::Bind<IProfileWindows>(windows);
    ServiceLocator::Bind<IProfileLendWindow>(windows);
  }
  void TearDown() override {
    ServiceLocator::Unbind<IUnitDetailOpener>();
    ServiceLocator::Unbind<IProfileWindows>();
  }

  // A drawn slot as the unit screens' widget it is.
  static engine::Ref<UnitProfileStatus> Slot(const ProfileMain& main, int slot) {
    // find keeps the lookup free of side effects: operator[] would add a slot and spoil the checks
    // on the map's size.
    const auto found = main.m_lendUnitProfiles.find(slot);
    if (found == main.m_lendUnitProfiles.end()) return nullptr;
    return engine::Ref<UnitProfileStatus>(dynamic_cast<UnitProfileStatus*>(found->second.get()));
  }

  // A body with its labels and a slot template whose copies go under a parent.
  template <class Main = ProfileMain>
  static engine::Ref<Main> Body() {
    // The two experience labels stay unset, which ProfileView tolerates. The slots do not exist
    // until the caller runs Setup.
    auto root = engine::GameObject::Create("Body");
    auto main = root->AddComponent<Main>();
    auto view = root->AddComponent<ProfileView>();
    view->m_playerName = Child<engine::Text>(root, "Name");
    view->m_selfIntroduction = Child<engine::Text>(root, "Bio");
    view->m_friendIDText = Child<engine::Text>(root, "Code");
    view->m_rankValueText = Child<engine::Text>(root, "Rank");
    main->m_profileView = view;
    auto slot = Child<UnitProfileStatus>(root, "SlotTemplate");
    slot->m_emptyButton = Child<engine::Button>(engine::Ref<engine::GameObject>(slot->gameObject()), "Empty");
    main->m_unitProfileStatus = slot;
    main->m_unitProfileParent = engine::GameObject::Create("Slots", root->transform())->transform();
    return main;
  }

  account_test::UnitTablesWorld tables;
  // Shared ownership lets the service locator and the test hold the same recorder.
  std::shared_ptr<unitbox_test::RecordingOpener> opener = std::make_shared<unitbox_test::RecordingOpener>();
  std::shared_ptr<RecordingWindows> windows = std::make_shared<RecordingWindows>();
};

// Another player's profile shows the friend record, escaped, with the default greeting; the lent
// units are checked copies: the unknown card leaves its slot empty, the other never carries the
// owner's inventory id, and tapping it opens it as another player's unit. Empty slots do nothing.
TEST_F(ProfileTest, AnotherPlayersProfileShowsCheckedRecordsAndOpensTheirUnitsAsRentals) {
  auto state = std::make_shared<LendUnitStateData>("P-2", false);
  EXPECT_FALSE(state->IsOwn());
  ASSERT_EQ(state->unitsBaseData.size(), 2u);
  // The rejected unit leaves a null in its place, so the second one keeps index 1 and thus slot 1.
  EXPECT_EQ(state->unitsBaseData[0], nullptr);
  ASSERT_NE(state->unitsBaseData[1], nullptr);
  // The copy gives up inventory id 12, which in the player's own box names a different unit.
  EXPECT_EQ(state->unitsBaseData[1]->InvId, 0);
  EXPECT_EQ(state->exp.level, 3);

  auto main = Body();
  main->Setup(1100, state, false);
  EXPECT_TRUE(main->IsOtherUser());
  EXPECT_EQ(main->m_profileView->m_playerName->text(), engine::text::EscapeMarkup("<b>Rival</b>"));
  EXPECT_EQ(main->m_profileView->m_selfIntroduction->text(), "よろしくお願いします");
  EXPECT_EQ(main->m_profileView->m_friendIDText->text(), "P-2");
  EXPECT_EQ(main->m_profileView->m_rankValueText->text(), "3");
  // Three slots are drawn for a list of two; slot 2 lies past its end.
  ASSERT_EQ(main->m_lendUnitProfiles.size(), 3u);
  // The template is hidden again once the copies are made.
  EXPECT_FALSE(main->m_unitProfileStatus->gameObject()->activeSelf());
  EXPECT_EQ(main->m_lendUnitProfiles[0]->UnitData(), nullptr);
  EXPECT_EQ(main->m_lendUnitProfiles[2]->UnitData(), nullptr);

  // Two kinds of empty slot are tapped: slot 0 holds a null entry and slot 2 has no entry at all.
  Slot(*main, 0)->OnEmptyButton();
  Slot(*main, 2)->OnEmptyButton();
  EXPECT_TRUE(opener->opened.empty());
  EXPECT_TRUE(windows->opened.empty());
  main->OpenUnitDetail(1);
  // Card 104 is the rival's unit; a lookup of number 12 among the player's own units would have
  // given 102.
  EXPECT_EQ(opener->opened, std::vector<std::string>{"other 104 rental"});

  // Copying works on another player's profile too.
  int copied = 0;
  main->IdCopyEvent = [&copied] { ++copied; };
  main->OnIdCopyButton();
  // The code on the clipboard is the shown player's, not the ME-1 of the player doing the copying.
  EXPECT_EQ(engine::platform::Clipboard::GetText(), "P-2");
  EXPECT_EQ(copied, 1);
}

// Ownership is the opener's flag: a friend whose code equals the own nickname shows the friend.
TEST_F(ProfileTest, AFriendWhoseCodeIsTheOwnNicknameShowsTheFriend) {
  auto namesake = std::make_shared<Friend>();
  namesake->UserCode = "Me";
  namesake->Nickname = "Namesake";
  namesake->Rank = 7;
  UserData::Instance()->FriendState.UpdateByFriends({namesake});
  // The flag false requests the friend lookup, although the text also matches the own nickname.
  LendUnitStateData friendState("Me", false);
  EXPECT_FALSE(friendState.IsOwn());
  EXPECT_EQ(friendState.metaData.Nickname.value_or(""), "Namesake");
  EXPECT_EQ(friendState.exp.level, 7);
  // With true the same text gives the player's own record, recognisable by the code ME-1.
  LendUnitStateData own("Me", true);
  EXPECT_TRUE(own.IsOwn());
  EXPECT_EQ(own.metaData.Code, "ME-1");
}

// The own profile: an empty slot opens the lend selector 50 above the body's order, and the
// decided set redraws the slots.
TEST_F(ProfileTest, TheOwnProfilesEmptySlotOpensTheLendSelectorAndTakesTheNewSet) {
  auto state = std::make_shared<LendUnitStateData>("Me", true);
  EXPECT_TRUE(state->IsOwn());
  auto main = Body();
  main->Setup(1100, state, false);
  EXPECT_FALSE(main->IsOtherUser());
  EXPECT_EQ(main->m_profileView->m_playerName->text(), "Me");
  Slot(*main, 2)->OnEmptyButton();
  // Slot 2 has no lent unit, hence unit 0, and the order is 1100 + 50 = 1150.
  EXPECT_EQ(windows->opened, std::vector<std::string>{"lend 2 unit 0 at 1150"});
  ASSERT_TRUE(windows->lendDecided);
  // The decision carries the full set by position: two empty slots, then the owned unit with
  // inventory id 11.
  windows->lendDecided(2, 11, {nullptr, nullptr, UserData::Instance()->GetPossUnitFromInvId(11)});
  EXPECT_NE(main->m_lendUnitProfiles[2]->UnitData(), nullptr);
  EXPECT_EQ(Slot(*main, 2)->UnitInvId(), 11);
  // On the own profile a slot tap leads to the selector and not to the unit detail.
  EXPECT_TRUE(opener->opened.empty());
}

// Name and introduction edits: line breaks go, an unchanged or blank text (ideographic spaces
// included) sends nothing, an accepted one changes the label and the mirror, a refused one
// changes neither.
TEST_F(ProfileTest, TextEditsSendOnlyRealChangesAndApplyThemOnlyWhenAccepted) {
  // The edits run through the real ProfileMain code; only the input windows and the request are
  // replaced.
  auto main = Body<EditingMain>();
  main->Setup(1100, std::make_shared<LendUnitStateData>("Me", true), false);
  const auto name = main->m_profileView->m_playerName;
  main->OnInputPlayerNameWithNgWord(name);
  EXPECT_TRUE(main->inputChecked);
  EXPECT_EQ(main->inputDefault, "Me");
  // The third text mixes an ideographic space, an ordinary space and a line feed. None of the four
  // may reach SendUserText.
  for (const std::string& unchanged : {std::string("Me"), std::string(""), std::string("　 \n"), std::string("\r\n")}) {
    main->decide(unchanged);
  }
  EXPECT_TRUE(main->sent.empty());
  // The line feed is dropped without a space taking its place, and the angle brackets go to the
  // server as typed.
  main->decide("<New>\nName");
  EXPECT_EQ(main->sent, std::vector<std::string>{"player.name=<New>Name"});
  EXPECT_EQ(name->text(), engine::text::EscapeMarkup("<New>Name"));
  // The mirror holds the raw name while the label holds the escaped one.
  EXPECT_EQ(UserData::Instance()->MetaData->PlayerText->Name, "<New>Name");

  // The next edit starts from the name as typed, not from its escaped label.
  main->OnInputPlayerName(name);
  // The two entry points differ only in this flag, which asks the input for the forbidden-word
  // check.
  EXPECT_FALSE(main->inputChecked);
  EXPECT_EQ(main->inputDefault, "<New>Name");

  const auto bio = main->m_profileView->m_selfIntroduction;
  main->accept = false;
  main->OnInputSelfIntroduction(bio);
  main->decide("Hello\r\nall");
  // The request is logged even though it is refused; what must not happen is the change to label
  // and mirror below.
  EXPECT_EQ(main->sent.back(), "player.bio=Helloall");
  // The label still shows the greeting that stands for an empty introduction.
  EXPECT_EQ(bio->text(), "よろしくお願いします");
  EXPECT_TRUE(UserData::Instance()->MetaData->PlayerText->Bio.empty());
  main->accept = true;
  // The input is opened again because each one compares against the text captured when it opened.
  main->OnInputSelfIntroduction(bio);
  main->decide("Hello all");
  EXPECT_EQ(bio->text(), "Hello all");
  EXPECT_EQ(UserData::Instance()->MetaData->PlayerText->Bio, "Hello all");
}

// The follow state: count and limit, last login and the button the record asks for; an accepted
// follow or unfollow refreshes it.
TEST_F(ProfileTest, TheFollowStateFollowsTheRecordAndRefreshesAfterAnAcceptedFollow) {
  // No profile body is assigned to this page, so the checks concern the follow block and the
  // portrait.
  auto root = engine::GameObject::Create("Other");
  auto page = root->AddComponent<RecordingOtherProfile>();
  page->m_followButton = engine::GameObject::Create("Follow", root->transform());
  page->m_removeFollowButton = engine::GameObject::Create("Unfollow", root->transform());
  page->m_followNumText = Child<engine::Text>(root, "Num");
  page->m_followNumMaxText = Child<engine::Text>(root, "Max");
  page->m_playerLoginDateText = Child<engine::Text>(root, "Login");
  // A known text beforehand proves that Setup wrote the label, without fixing the wording of the
  // date.
  page->m_playerLoginDateText->SetText("stale");
  page->Setup("P-2");
  EXPECT_EQ(page->FriendPlayerCode(), "P-2");
  // P-2 is a known friend but is not followed yet, so it does not count.
  EXPECT_EQ(page->m_followNumText->text(), "0");
  EXPECT_NE(page->m_playerLoginDateText->text(), "stale");
  EXPECT_TRUE(page->m_followButton->activeSelf());
  EXPECT_FALSE(page->m_removeFollowButton->activeSelf());
  // Another player's favourite unit stands as the portrait.
  ASSERT_NE(page->PortraitUnit(), nullptr);
  EXPECT_EQ(page->PortraitUnit()->Id(), 104);

  page->OnFollow();
  ASSERT_EQ(page->asked, std::vector<std::string>{"follow P-2 <b>Rival</b>"});
  // The flag is set before accepted runs because the callback merely re-reads the mirror; the
  // other way round the buttons would keep the old state.
  UserData::Instance()->FriendState.FindFriend("P-2")->IsFollwedByMe = true;
  page->accepted();
  EXPECT_FALSE(page->m_followButton->activeSelf());
  EXPECT_TRUE(page->m_removeFollowButton->activeSelf());
  // The count rises from the changed flag alone, as the page does no counting of its own.
  EXPECT_EQ(page->m_followNumText->text(), "1");

  page->OnRemoveFollow();
  EXPECT_EQ(page->asked.back(), "unfollow P-2 <b>Rival</b>");
  // The mirror is again changed first, this time through its own unfollow call.
  UserData::Instance()->FriendState.UnFollowFriend("P-2");
  page->accepted();
  // Holds only if the friend record outlives the unfollow: without a record SetupFollowState would
  // leave the buttons as they were.
  EXPECT_TRUE(page->m_followButton->activeSelf());
  EXPECT_EQ(page->m_followNumText->text(), "0");
}

// Refuses a text that contains "bad", so a test can choose either outcome through the name it
// enters.
struct RefusingBad : INgWordCheck {
  bool IsEnableWord(const std::string& word) const override { return word.find("bad") == std::string::npos; }
};

// The shipped templates, opened as the client opens them.
class ProfileTemplatesTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    engine::Resources::SetRoot(uipages_test::ResourceRoot());
    // The system may still be there from an earlier test; the guard prevents a second asset update
    // per loop.
    if (!engine::PlayerLoop::HasSystem("assets.operations")) {
      engine::PlayerLoop::AddSystem(engine::LoopPhase::PreUpdate, "assets.operations",
                                    [] { engine::AssetOperations::Update(); });
    }
    // Types and handlers have to be registered before a template that names them is built.
    RegisterUiPageTemplateTypes();
    RegisterDeckTemplateTypes();
    RegisterProfileTemplateTypes();
    RegisterUnitDetailTemplateTypes();  // the profile's slots are the unit screens'
    engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
    pages = engine::GameObject::Create("WindowPageManager")->AddComponent<WindowPageManager>();
    engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    auto main = engine::GameObject::Create("UICanvasMain")->AddComponent<engine::Canvas>();
    pages->SetPageParent(WindowPageManager::ParentType::Main, main->transform());
    // OtherProfilePage opens on the top popup layer, so that layer needs a parent besides the main
    // one.
    auto top = engine::GameObject::Create("UICanvasTopPopup")->AddComponent<engine::Canvas>();
    pages->SetPageParent(WindowPageManager::ParentType::TopPopup, top->transform());
  }
  void TearDown() override {
    // A word check bound by one test would otherwise go on filtering names in later ones.
    ServiceLocator::Unbind<INgWordCheck>();
    ProfileTest::TearDown();
  }

  engine::Ref<WindowPageManager> pages;
};

TEST_F(ProfileTemplatesTest, AnotherPlayersProfileOpensFromItsTemplateAtTheGivenOrder) {
  engine::Ref<OtherProfilePage> opened;
  OtherProfilePage::Open("P-2", 610, [&opened](engine::Ref<OtherProfilePage> page) { opened = page; });
  // The page arrives through a callback after some updates, so the world is stepped until it is
  // there, with 60 as the bound.
  tables.w.world.StepUntil([&] { return opened != nullptr; }, 60);
  ASSERT_NE(opened, nullptr);
  // The order travels from Open through SetupCanvas to the page's canvas controller.
  EXPECT_EQ(opened->m_canvasOrderController->BaseCanvasSortingOrder(), 610);
  ASSERT_NE(opened->m_profileMain, nullptr);
  // Open also ran Setup, so the slots are already drawn when the callback hands the page over.
  EXPECT_EQ(opened->m_profileMain->m_lendUnitProfiles.size(), 3u);
  EXPECT_EQ(opened->m_profileMain->m_profileView->m_playerName->text(), engine::text::EscapeMarkup("<b>Rival</b>"));
  EXPECT_TRUE(opened->m_followButton->activeSelf());
  EXPECT_FALSE(opened->m_removeFollowButton->activeSelf());
  // Another player's profile installs no back action of its own.
  EXPECT_FALSE(opened->GetBackAction());
}

TEST_F(ProfileTemplatesTest, TheNameInputTakesTwelveCharactersRefusesForbiddenWordsAndHandsOnOneLine) {
  // Bound before the popup opens; the true passed below asks for the word check.
  ServiceLocator::Bind<INgWordCheck>(std::make_shared<RefusingBad>());
  std::vector<std::string> decided;
  cPopupInputPlayerName::Open(
      "Me", [&decided](const std::string& text) { decided.push_back(text); }, true, std::nullopt, -1, false,
      WindowPageManager::Adjunct::PanelBack);
  tables.w.world.StepUntil([&] { return pages->FindPageType<cPopupInputPlayerName>() != nullptr; }, 60);
  auto popup = pages->FindPageType<cPopupInputPlayerName>();
  ASSERT_NE(popup, nullptr);
  // The limit agrees with ProfileMain::NameLimit.
  EXPECT_EQ(popup->m_input->characterLimit(), 12);
  // A refused word neither reports a name nor closes the popup, so the next attempt goes to the
  // same popup.
  popup->OnDecide("bad name");
  EXPECT_TRUE(decided.empty());
  EXPECT_TRUE(popup->m_isPopup);
  // Passes the word check, and the line feed is removed before the name is handed on.
  popup->OnDecide("New\nName");
  EXPECT_EQ(decided, std::vector<std::string>{"NewName"});
}

TEST_F(ProfileTemplatesTest, AForcedNameNeedsVisibleTextAndIsReportedEvenUnchanged) {
  std::vector<std::string> decided;
  // Here 1300 is the canvas order and the true after it makes the input forced.
  cPopupInputPlayerName::Open(
      "Me", [&decided](const std::string& text) { decided.push_back(text); }, false, std::nullopt, 1300, true,
      WindowPageManager::Adjunct::PanelBack);
  tables.w.world.StepUntil([&] { return pages->FindPageType<cPopupInputPlayerName>() != nullptr; }, 60);
  auto popup = pages->FindPageType<cPopupInputPlayerName>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_canvas->sortingOrder(), 1300);
  // A forced input swaps the usual pair of buttons for a single one and offers no cancel, so it
  // cannot be left without a name.
  EXPECT_FALSE(popup->m_decideButton->gameObject()->activeSelf());
  EXPECT_FALSE(popup->m_cancelButton->gameObject()->activeSelf());
  ASSERT_TRUE(popup->m_forceDecideButton->gameObject()->activeSelf());
  struct Case {
    const char* text;
    bool enabled;
  };
  for (const Case& c :
       {Case{"", false}, Case{"\u3000\u3000\u3000", false}, Case{" \t\u3000", false}, Case{"A\u3000", true}}) {
    SCOPED_TRACE(c.text);
    popup->m_input->SetText(c.text);  // the field's change event reaches the popup
    EXPECT_EQ(popup->m_forceDecideButton->interactable(), c.enabled);
  }
  popup->OnDecide("Me\n");
  EXPECT_EQ(decided, std::vector<std::string>{"Me"}) << "forced: reported without the line feed, unchanged or not";
}

// Checks the text rule shared by the inputs and the profile body directly, with no popup and no
// world set up.
TEST(PlayerNameTextTest, UnchangedBlankOrEmptyNamesAreNotReportedUnforced) {
  // The line feed is dropped before the comparison, so the entry equals the current name.
  EXPECT_FALSE(cPopupInputDeckName::EditedText("Me\n", "Me"));
  EXPECT_FALSE(cPopupInputDeckName::EditedText("\u3000 ", "Me"));
  EXPECT_FALSE(cPopupInputDeckName::EditedText("", "Me"));
  // A real change comes back cleaned, without the carriage return and line feed.
  EXPECT_EQ(cPopupInputDeckName::EditedText("You\r\n", "Me"), std::optional<std::string>("You"));
}

// The own profile: the owned favourite unit stands as the portrait, and the back key re-picks the
// home unit and closes the page.
TEST_F(ProfileTemplatesTest, TheOwnProfileShowsTheFavouriteAndItsBackKeyClosesIt) {
  // Card 102 is owned as inventory id 12, so the portrait can be one of the player's own units.
  UserData::Instance()->HomePrefs.Update(std::string_view(R"({"fav_unit_card":102})"));
  engine::Ref<MyProfilePage> opened;
  MyProfilePage::Open("Me", 1100, [&opened](engine::Ref<MyProfilePage> page) { opened = page; });
  tables.w.world.StepUntil([&] { return opened != nullptr; }, 60);
  ASSERT_NE(opened, nullptr);
  ASSERT_NE(opened->PortraitUnit(), nullptr);
  EXPECT_EQ(opened->PortraitUnit()->Id(), 102);
  EXPECT_EQ(opened->m_profileMain->m_profileView->m_playerName->text(), "Me");
  tables.w.world.Step(10);
  ASSERT_TRUE(opened->GetBackAction());
  // The first call fetches the action and the second runs it.
  EXPECT_TRUE(opened->GetBackAction()());
  // Closing takes further updates, so the page is looked for only after these steps.
  tables.w.world.Step(60);
  EXPECT_EQ(pages->FindPageType<MyProfilePage>(), nullptr);
}

}  // namespace

namespace {

// The name control reaches only the filtered input; the unchecked one is not on the allow-list.
TEST_F(ProfileTemplatesTest, OnlyTheFilteredNameInputIsReachableFromATemplate) {
  // The names were registered in SetUp. OnInputPlayerName does exist on ProfileMain, so the
  // registration alone decides that a template cannot reach it.
  EXPECT_TRUE(engine::TemplateHandlers::IsAllowed("Profile.OnInputPlayerNameWithNgWord"));
  EXPECT_FALSE(engine::TemplateHandlers::IsAllowed("Profile.OnInputPlayerName"));
  EXPECT_TRUE(engine::TemplateHandlers::IsAllowed("Profile.OnInputSelfIntroduction"));
}

}  // namespace
