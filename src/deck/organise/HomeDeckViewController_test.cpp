/*
 * Tests the deck screen without a server or real popups. A subclass of the screen overrides its
 * request and question hooks, so a send is queued until the test accepts it, while notices,
 * questions and rental fetches are answered on the spot. A recording service stands in for the
 * pick pages and keeps the paths opened and the last close callback. Tests prepare the account
 * mirror and the saved deck number first, then run Setup, act on the screen, and compare the sent
 * copy, the mirror and the shown state before and after acceptance.
 */
#include "deck/organise/HomeDeckViewController.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/units/GameDataFactory.h"
#include "account/units/UnitBasisData.h"
#include "account/units/talents/AbilityDataBase.h"
#include "deck/organise/IDeckPickPages.h"
#include "engine/core/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "engine/text/Markup.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/save/cSaveUtl.h"

namespace {

// Keeps every deck sent and answers when the test says so.
class DeckScreenUnderTest : public engine::Cloneable<DeckScreenUnderTest, HomeDeckViewController> {
 public:
  struct Sent {
    // The deck's values at the moment of sending, so a test can compare them with the mirror,
    // which must not have changed yet.
    std::shared_ptr<DeckData> deck;
    // The screen's success callback. Calling it plays the server's acceptance; leaving it uncalled
    // keeps the request pending, which is how the tests look at the state in between.
    std::function<void()> accept;
  };
  std::vector<Sent> sent;
  int notices = 0;

 protected:
  // Only records. Nothing runs onSuccess here, so a mirror or display that changes before accept()
  // shows that the screen did not wait for the server.
  void SendTeam(std::shared_ptr<DeckData> deck, std::function<void()> onSuccess) override {
    // A copy as it went out: later edits must not reach what was sent.
    sent.push_back({std::make_shared<DeckData>(*deck), std::move(onSuccess)});
  }
  // Closes at once, so whatever the screen does after the notice has already run when the
  // triggering call returns.
  void OpenNotice(int, std::function<void()> closed) override {
    ++notices;
    closed();
  }
  // Answers Yes immediately, so one call to OnResetButton goes straight through to the send.
  void OpenResetQuestion(std::function<void()> yes) override { yes(); }

 public:
  // Requests of the rental refresh, answered at once; the follow list has these pages' tokens.
  std::vector<std::string> requests;
  // Tokens still to be handed out, first one first. Once the list is empty the answer is an empty
  // token, which marks the last page and ends the paging.
  std::vector<std::string> followTokens;
  // Written at the moment the rental request arrives, because a check after the tap could not tell
  // whether the selection was cleared before or after the fetch.
  bool rentalSelectedWhenFetched = false;

 protected:
  void RequestRentalUnits(std::function<void()> done) override {
    requests.push_back("rental");
    rentalSelectedWhenFetched = UserData::Instance()->FriendState.SelectedRentalUnit != nullptr;
    done();
  }
  // Takes the next token off the list before calling done, since done may request the following
  // page from inside this call. With {"t2", "t3"} the requests carry "", "t2" and "t3", and the
  // third gets an empty token back.
  void RequestFollowFriends(const std::string& token, std::function<void(const std::string&)> done) override {
    requests.push_back("follow:" + token);
    std::string next;
    if (!followTokens.empty()) {
      next = followTokens.front();
      followTokens.erase(followTokens.begin());
    }
    done(next);
  }
};

struct RecordingPickPages : IDeckPickPages {
  std::vector<std::string> opened;
  // Holds the callback of the latest page only; each opening replaces the one before.
  std::function<void()> close;
  void OpenPickPage(const std::string& path, std::shared_ptr<cDeckViewStateData>,
                    std::function<void()> startClose) override {
    opened.push_back(path);
    close = std::move(startClose);
  }
  // Does nothing: the name tests call OnDecideDeckName directly, as the popup's decide would.
  void OpenDeckNameInput(const std::string&, const std::string&, int, std::function<void(const std::string&)>) override {}
  std::vector<std::shared_ptr<PlayerData>> rentalDetails;
  void OpenRentalUnitDetail(std::shared_ptr<PlayerData> unit) override { rentalDetails.push_back(std::move(unit)); }
};

class DeckScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The save file the screen keeps its deck number in.
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    SetDecks(4);
    ServiceLocator::Bind<IDeckPickPages>(pages);
  }
  // Takes the recording service out again so that the locator does not carry this test's pages
  // into the next one.
  void TearDown() override { ServiceLocator::Unbind<IDeckPickPages>(); }

  // Replaces the whole table with a single row in which only the number of decks varies. Call it
  // before Screen(), as the tab tests do, because the tabs and pages are worked out from it.
  static void SetDecks(int max) {
    auto table = std::make_shared<GameDeckDataTable>();
    table->table.push_back(GameDeckData{"unit_deck", 7, 1, max, 12, 12});
    GameDataFactory::Instance()->GameDeckDataTable = table;
  }
  static FormationData& Formation() { return UserData::Instance()->GetFormationData(); }

  // Builds a screen that is ready to use. The tab page size is set before Setup, which already
  // picks the first page from it, and the null state data makes the screen supply its own. A test
  // that needs the template's parts has to create the screen itself, because they must be in place
  // before Setup.
  engine::Ref<DeckScreenUnderTest> Screen(int tabMax = 1, std::optional<QuestData> quest = std::nullopt) {
    auto screen = engine::GameObject::Create("Deck")->AddComponent<DeckScreenUnderTest>();
    screen->SetTabMax(tabMax);
    screen->Setup(nullptr, std::move(quest));
    return screen;
  }

  engine::testing::World world;
  std::shared_ptr<RecordingPickPages> pages = std::make_shared<RecordingPickPages>();
};

// The first page is the one holding the saved deck, and each press moves one page on, back to 0
// after the last. With 7 decks and 3 per page, deck 5 has position 4, and 4 / 3 gives page 1;
// there are three pages, so the presses show 2, 0 and 1.
TEST_F(DeckScreenTest, TabPagesStepAndWrapAndNeverDivideByZero) {
  struct Case {
    int decks;
    int tabMax;
    int selected;
    int firstPage;
    std::vector<int> pagesAfterPresses;  // the page after each press of the count button
  };
  const Case cases[] = {
      {4, 1, 3, 2, {3, 0, 1}},
      {7, 3, 5, 1, {2, 0, 1}},  // the last page holds only deck 7
      {3, 5, 2, 0, {0, 0}},     // fewer decks than a page holds
      {0, 2, 1, 0, {0}},        // no deck row at all
  };
  for (const Case& c : cases) {
    SetDecks(c.decks);
    // Saved before the screen is made, because Setup takes the selected deck from the save.
    cSaveUtl::Save<int32_t>(c.selected, cSaveUtl::SaveKind::SelectDeck);
    auto screen = Screen(c.tabMax);
    EXPECT_EQ(screen->Counter(), c.firstPage) << c.decks << "/" << c.tabMax;
    for (int expected : c.pagesAfterPresses) {
      screen->OnCountButton();
      EXPECT_EQ(screen->Counter(), expected) << c.decks << "/" << c.tabMax;
      int i = 0;
      for (const auto& [id, tab] : screen->Category()) {
        // The map runs in ascending deck id, so i is the tab's position and i / tabMax its page.
        // Exactly the tabs of the current page may be shown.
        EXPECT_EQ(tab.shown, i / c.tabMax == expected) << "deck " << id;
        ++i;
      }
    }
  }
}

// A rental unit left over from earlier must not survive Setup. Choosing a tab is a local matter:
// it writes the deck number to the save and sends nothing to the server.
TEST_F(DeckScreenTest, SetupStartsWithoutRentalOnTheSavedDeckAndChoosingSavesIt) {
  auto& friends = UserData::Instance()->FriendState;
  friends.SelectedRentalUnit = std::make_shared<UnitBasisData>();
  friends.SelectedRentalUnit->CharaId = 501;
  cSaveUtl::Save<int32_t>(2, cSaveUtl::SaveKind::SelectDeck);
  auto screen = Screen();
  EXPECT_EQ(friends.SelectedRentalUnit, nullptr);
  EXPECT_EQ(screen->SelectDeckId(), 2);
  screen->SelectTeamTab(4);
  EXPECT_EQ(cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectDeck, 0), 4);
  EXPECT_TRUE(screen->sent.empty());
}

TEST_F(DeckScreenTest, RentalIsGreyedForBossAndSpecialChallenges) {
  struct Case {
    eQuestCategory category;
    bool greyed;
  };
  for (const Case c : {Case{eQuestCategory::BossChallenge, true}, Case{eQuestCategory::SpecialChallenge, true},
                       Case{eQuestCategory::StoryNormal, false}}) {
    auto row = std::make_shared<cQuestData>();
    row->id = 9;
    row->category = c.category;
    // The recorder is shared by all cases, so the count below would otherwise include pages from
    // the case before.
    pages->opened.clear();
    auto screen = engine::GameObject::Create("Deck")->AddComponent<DeckScreenUnderTest>();
    // The rental slot's empty image carries the button that greys.
    screen->m_friend.Empty = engine::GameObject::Create("Empty");
    auto emptyButton = screen->m_friend.Empty->AddComponent<ExpandComponent::ExpandButton>();
    screen->Setup(nullptr, QuestData(row, nullptr));
    EXPECT_EQ(screen->FriendSlotGreyed(), c.greyed);
    EXPECT_EQ(emptyButton->IsGrayOut(), c.greyed);
    // Greying has to block the tap too, not just change the look. In the allowed case the fetch is
    // answered at once, so the page is already open when this returns.
    screen->OnFriendSelect();
    EXPECT_EQ(pages->opened.size(), c.greyed ? 0u : 1u);
  }
}

// Both units carry sub-skill 77 but only one is owned, so the one in the second slot is set to 0
// in the deck that goes out.
TEST_F(DeckScreenTest, AnOverAttachedSubSkillIsTakenOffSentOnceAndToldOnce) {
  auto deck = Formation().GetDeckData(1);
  deck->SetSlots(std::vector<int>{11, 12});
  deck->GetDeckSlot(0)->SetAttachAbility(0, 77);
  deck->GetDeckSlot(1)->SetAttachAbility(0, 77);
  AbilityDataBase::Instance()->SetPossessCount(77, 1);
  cSaveUtl::Save<int32_t>(1, cSaveUtl::SaveKind::SelectDeck);
  auto screen = Screen();
  ASSERT_EQ(screen->sent.size(), 1u);
  EXPECT_EQ(screen->sent[0].deck->GetDeckSlot(1)->AttachAbilityIds[0], 0);
  EXPECT_EQ(screen->notices, 1);
  // The mirror keeps its deck until the server took the corrected one.
  EXPECT_EQ(deck->GetDeckSlot(1)->AttachAbilityIds[0], 77);
  screen->sent[0].accept();
  EXPECT_EQ(Formation().GetDeckData(1)->GetDeckSlot(1)->AttachAbilityIds[0], 0);
  // Runs the check again on the corrected mirror. It finds nothing to take off, so the counts of
  // sends and notices stay at one.
  screen->SelectDeck();
  EXPECT_EQ(screen->sent.size(), 1u);
  EXPECT_EQ(screen->notices, 1);
}

// Names are compared after line breaks are removed: "Ma\r\nin" becomes "Main", the name the deck
// already has, and is dropped like the unchanged one. Empty and blank names are refused as well.
TEST_F(DeckScreenTest, ARefusedNameIsNotSent) {
  Formation().GetDeckData(1)->SetDeckName("Main");
  auto screen = Screen();
  for (const std::string name : {"", "Main", "\r\n", "\xE3\x80\x80\xE3\x80\x80", " \t\xE3\x80\x80", "Ma\r\nin"}) {
    screen->OnDecideDeckName(1, name);
  }
  EXPECT_TRUE(screen->sent.empty());
  EXPECT_EQ(Formation().GetDeckData(1)->DeckName(), "Main");
}

TEST_F(DeckScreenTest, ANewNameReachesTheMirrorAndTheTabOnlyWhenAccepted) {
  auto screen = Screen();
  screen->OnDecideDeckName(2, "<b>Red</b>\n");
  ASSERT_EQ(screen->sent.size(), 1u);
  EXPECT_EQ(screen->sent[0].deck->DeckName(), "<b>Red</b>");
  EXPECT_EQ(screen->sent[0].deck->DeckNum(), 2);
  // A deck without a name of its own reads as "チーム" and its number, so the default here shows that
  // the mirror is still untouched.
  EXPECT_EQ(Formation().GetDeckData(2)->DeckName(), "チーム2");
  screen->sent[0].accept();
  EXPECT_EQ(Formation().GetDeckData(2)->DeckName(), "<b>Red</b>");
  // The tab renders markup: the name shows as typed, its tags inert.
  EXPECT_EQ(screen->Category().at(2).text, engine::text::EscapeMarkup("<b>Red</b>"));
  // Guards the check above, which would also pass if EscapeMarkup returned its input unchanged.
  EXPECT_NE(screen->Category().at(2).text, "<b>Red</b>");
}

TEST_F(DeckScreenTest, ResetSendsAnEmptyDefaultDeckAndClearsTheMirrorOnlyOnSuccess) {
  auto deck = Formation().GetDeckData(3);
  deck->SetSlots(std::vector<int>{11, 12, 13});
  deck->SetBom(7);
  deck->SetDeckName("Mine");
  deck->SetEnableBomStaticBuff(false);
  cSaveUtl::Save<int32_t>(3, cSaveUtl::SaveKind::SelectDeck);
  auto screen = Screen();
  screen->OnResetButton();
  ASSERT_EQ(screen->sent.size(), 1u);
  const DeckData& sent = *screen->sent[0].deck;
  EXPECT_EQ(sent.DeckName(), "チーム3");
  EXPECT_EQ(sent.SlotCount(), 12);
  EXPECT_TRUE(sent.IsEmpty());
  EXPECT_EQ(sent.GetBom(), 0);
  EXPECT_EQ(deck->GetSlots()[0], 11);
  EXPECT_EQ(deck->DeckName(), "Mine");
  screen->sent[0].accept();
  // This pointer was taken before the reset, so acceptance has to write into the existing mirror
  // deck. Swapping in another object would leave holders of the old one with stale units.
  EXPECT_TRUE(deck->IsEmpty());
  EXPECT_EQ(deck->GetBom(), 0);
  EXPECT_TRUE(deck->EnableBomStaticBuff());
  EXPECT_EQ(deck->DeckName(), "チーム3");
  EXPECT_EQ(screen->Category().at(3).text, "チーム3");
  // The redraw after acceptance finds no unit left in the shown deck, and an empty deck cannot be
  // copied.
  EXPECT_FALSE(screen->CopyInteractable());
}

TEST_F(DeckScreenTest, AutoSkillIsSentOnACopyAndShownWhenAccepted) {
  Formation().GetDeckData(1)->SetSlots(std::vector<int>{11});
  cSaveUtl::Save<int32_t>(1, cSaveUtl::SaveKind::SelectDeck);
  auto screen = Screen();
  EXPECT_TRUE(screen->CopyInteractable());
  ASSERT_TRUE(screen->Slots()[0].autoSkill);
  screen->ToggleAutoSkill(0);
  screen->ToggleAutoSkill(5);  // an empty slot sends nothing
  ASSERT_EQ(screen->sent.size(), 1u);
  EXPECT_FALSE(screen->sent[0].deck->GetDeckSlot(0)->AutoSkill);
  EXPECT_TRUE(Formation().GetDeckData(1)->GetDeckSlot(0)->AutoSkill);
  // The display follows the mirror, not the tap, so a refused request needs nothing undone on
  // screen.
  EXPECT_TRUE(screen->Slots()[0].autoSkill);
  screen->sent[0].accept();
  EXPECT_FALSE(Formation().GetDeckData(1)->GetDeckSlot(0)->AutoSkill);
  EXPECT_FALSE(screen->Slots()[0].autoSkill);
}

// Copying one's own deck still allows picking units and pasting, but not the bundle page or
// auto-fill. Copying another player's team also refuses unit taps and skill changes.
TEST_F(DeckScreenTest, CopyModeRefusesWhatItMustAndPickPagesRedrawOnClose) {
  Formation().GetDeckData(1)->SetSlots(std::vector<int>{11});
  cSaveUtl::Save<int32_t>(1, cSaveUtl::SaveKind::SelectDeck);
  using T = HomeDeckViewController::InteractionType;
  struct Case {
    bool otherPlayersTeam;
    T type;
    bool allowed;
  };
  const Case cases[] = {
      {false, T::UnitSelect, true},  {false, T::EmptySelect, true}, {false, T::Bundle, false},
      {false, T::AutoSelect, false}, {false, T::Paste, true},       {true, T::UnitSelect, false},
      {true, T::ChangeSkill, false},
  };
  for (const Case& c : cases) {
    auto screen = Screen();
    // A deck number here means one of the player's own decks is being copied. For another player's
    // team it stays 0 and the team info is set instead.
    screen->StateData()->selectCopyDeck = c.otherPlayersTeam ? 0 : 2;
    if (c.otherPlayersTeam) screen->StateData()->copyDeckTeamInfo = std::make_shared<IBattleTeamInfo>();
    EXPECT_EQ(screen->CheckPermitInteraction(c.type), c.allowed) << static_cast<int>(c.type);
  }
  auto screen = Screen();
  EXPECT_TRUE(screen->CheckPermitInteraction(T::Bundle));
  pages->opened.clear();
  screen->UnitSelect(11);
  screen->OnBundleButton();
  EXPECT_EQ(pages->opened,
            (std::vector<std::string>{HomeDeckViewController::UnitSelectPath, HomeDeckViewController::UnitSelectMultPath}));
  ASSERT_NE(screen->StateData()->formationDeckStock, nullptr);
  // The pick page works on a separate copy, so its edits cannot reach the mirror before the server
  // accepts them.
  EXPECT_NE(screen->StateData()->formationDeckStock, Formation().GetDeckData(1));
  // A pick page that put a unit in redraws the screen when it starts closing.
  Formation().GetDeckData(1)->SetSlots(std::vector<int>{11, 12});
  pages->close();
  EXPECT_EQ(screen->Slots()[1].invId, 12);
}

TEST_F(DeckScreenTest, TheSubSkillDialogOpensOnlyWithAnOwnedSubSkill) {
  Formation().GetDeckData(1)->SetSlots(std::vector<int>{11});
  cSaveUtl::Save<int32_t>(1, cSaveUtl::SaveKind::SelectDeck);
  auto screen = Screen();
  pages->opened.clear();
  // Needs an ability store with nothing owned; a count left behind by another test would open the
  // dialog here.
  screen->OnAttachAbilityClick(0, 0);
  EXPECT_TRUE(pages->opened.empty());
  AbilityDataBase::Instance()->SetPossessCount(77, 1);
  screen->OnAttachAbilityClick(0, 9);  // no such sub-skill place
  screen->OnAttachAbilityClick(3, 0);  // an empty slot
  EXPECT_TRUE(pages->opened.empty());
  screen->OnAttachAbilityClick(0, 1);
  EXPECT_EQ(pages->opened, std::vector<std::string>{HomeDeckViewController::AttachAbilityPath});
  // Despite its name the field receives the unit's inventory id, 11, and not its slot, 0.
  EXPECT_EQ(screen->StateData()->selectUnitIndex, 11);
}

}  // namespace

namespace {

// Two things trigger a fetch: no cached player outside the follow list, or a last refresh more
// than RentalStaleMinutes ago. The first tap covers the missing list, the loop covers the age.
TEST_F(DeckScreenTest, ARentalTapRefreshesOnlyWhenStaleAndClearsTheSelectionFirst) {
  ClientTime::SetServerTime(1'800'000'000);
  auto screen = Screen();
  auto& friends = UserData::Instance()->FriendState;
  // No player the player does not follow is cached: fetch, then every follow-list page.
  screen->followTokens = {"t2", "t3"};
  screen->OnFriendSelect();
  EXPECT_EQ(screen->requests, (std::vector<std::string>{"rental", "follow:", "follow:t2", "follow:t3"}));
  EXPECT_EQ(pages->opened, std::vector<std::string>{HomeDeckViewController::RentalSelectPath});
  ASSERT_TRUE(ClientTime::TryGetTimestamp(HomeDeckViewController::UpdateFriendsStamp).has_value());

  auto stranger = std::make_shared<Friend>();
  stranger->UserCode = "S";
  // With a stranger cached the list no longer counts as missing, so in the cases below age alone
  // decides.
  friends.UpdateByFriends({stranger});
  ASSERT_TRUE(friends.SelectFriend("S"));
  friends.SelectedRentalUnit = std::make_shared<UnitBasisData>();
  struct Case {
    int minutesLater;
    bool fetches;
  };
  // The limit itself is still fresh: 10 minutes (600 seconds) after the stamp reuses the list, 11
  // minutes (660 seconds) fetches again.
  for (const Case c : {Case{10, false}, Case{11, true}}) {
    screen->requests.clear();
    ClientTime::SetServerTime(1'800'000'000 + c.minutesLater * 60);
    screen->OnFriendSelect();
    EXPECT_EQ(!screen->requests.empty(), c.fetches) << c.minutesLater;
  }
  EXPECT_FALSE(screen->rentalSelectedWhenFetched);
  EXPECT_EQ(friends.SelectedRentalUnit, nullptr);
  EXPECT_TRUE(friends.NotFollowingFriends().empty());
  // One page per tap, whether or not it had to fetch: the first tap and the two cases.
  EXPECT_EQ(pages->opened.size(), 3u);
}

}  // namespace

namespace {

// Two widgets serve a deck with more slots than that, so the screen must cope with slots that have
// no widget.
TEST_F(DeckScreenTest, SlotWidgetsShowTheDeckAndReportEmptyTaps) {
  auto screen = engine::GameObject::Create("Deck")->AddComponent<DeckScreenUnderTest>();
  for (int i = 0; i < 2; ++i) {
    auto widget = engine::GameObject::Create("Slot" + std::to_string(i), screen->transform())->AddComponent<DeckUnitSlot>();
    widget->Empty = engine::GameObject::Create("Empty", widget->transform());
    screen->m_slotWidgets.push_back(widget);
  }
  // Setup comes after the widgets are added, since it fills them and connects their taps.
  screen->Setup(nullptr, std::nullopt);
  for (const auto& widget : screen->m_slotWidgets) {
    EXPECT_TRUE(widget->Empty->activeSelf());
    EXPECT_EQ(widget->Unit(), nullptr);
  }
  // The widget reports its own position, so the second one stores slot 1 as the place for the
  // picked unit before the page opens.
  screen->m_slotWidgets[1]->OnEmptyClick();
  EXPECT_EQ(screen->StateData()->selectSlotIndex, 1);
  EXPECT_EQ(pages->opened, std::vector<std::string>{HomeDeckViewController::UnitSelectPath});
}

}  // namespace
