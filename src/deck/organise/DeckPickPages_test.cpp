/*
 * Tests the behaviour of the four pick pages without templates or a server. Each page is
 * subclassed so that team requests are stored with their callbacks, and the test then plays the
 * server by accepting or refusing them. The recurring rule is that a numbered deck in UserData
 * changes after an accepted request, while a deck passed in the state is written directly. Icon
 * lists are compared by unit id, with -1 standing for the remove icon. Later fixtures add support
 * units and units lent by friends.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "deck/organise/DeckPickPages.h"
#include "deck/organise/cDeckViewPageIndividual.h"
#include "deck/organise/cDeckViewPageMulti.h"
#include "deck/organise/cDeckViewPageSelectBom.h"
#include "deck/organise/cDeckViewPageSelectRentalUnit.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/text/Markup.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/save/cSaveUtl.h"
#include "home/profile/OtherPlayerUnitCheck.h"
#include "home/tutorial/TutorialManager.h"
#include "ui/icons/data/cIconKeysDataFriend.h"
#include "ui/icons/views/RentalIcon.h"

namespace {

// A pick page whose requests the test answers and whose closings it counts.
template <class Page>
class PageUnderTest : public engine::Cloneable<PageUnderTest<Page>, Page> {
 public:
  // One captured request: the deck as it was sent, and the two answers the server could give.
  struct Sent {
    std::shared_ptr<DeckData> deck;
    std::function<void()> accept;
    std::function<void()> refuse;
  };
  std::vector<Sent> sent;
  int closed = 0;

 protected:
  void SendTeam(std::shared_ptr<DeckData> deck, std::function<void()> onSuccess, std::function<void()> onError) override {
    // The deck is copied at the moment of sending, so later changes on the page cannot alter what
    // the test compares.
    sent.push_back({std::make_shared<DeckData>(*deck), std::move(onSuccess), std::move(onError)});
  }
  // The closing is counted without running the page's own, so the page can still be examined
  // afterwards.
  void ClosePage() override { ++closed; }
};

int IdOf(const cIconKeysDataPtr& icon) {
  const auto* unit = dynamic_cast<const cIconKeysDataUnit*>(icon.get());
  return unit != nullptr ? unit->Id : -1;  // -1: the remove icon
}

// Gives the ids in display order, leaving out icons that are marked as excluded.
std::vector<int> Listed(const HomeSummonIconController& list) {
  std::vector<int> ids;
  for (const auto& e : list.IconKeysDatas()) {
    if (!e->Exclude) ids.push_back(IdOf(e));
  }
  return ids;
}

class PickPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    // Support units 41 and 42 in the later fixture are of card 201, so that card has to be in the
    // tables before they load.
    BomDataTable boms;
    TokenBomData bom;
    bom.id = 9;
    bom.summonIndex = 201;
    boms.table = {bom};
    tables.w.source->AddTable("bom_data.asset", boms);
    ASSERT_TRUE(tables.Load());
    UserMetaData meta("me");
    // Tutorial progress at its end gives the pages their normal behaviour; one test sets it back
    // on purpose.
    meta.TutorialProgress = TutorialManager::EndProgress;
    UserData::Instance()->SetMetaData(meta);
    // Units 11..14 of cards 101..104, unit 15 of card 104 again.
    UserData::Instance()->SetUnitData({account_test::Unit(11, 101), account_test::Unit(12, 102), account_test::Unit(13, 103),
                                       account_test::Unit(14, 104), account_test::Unit(15, 104)});
    // Deck 1 is the selected deck, which the pages use when the state brings no deck of its own.
    cSaveUtl::Save<int32_t>(1, cSaveUtl::SaveKind::SelectDeck);
  }

  static FormationData& Formation() { return UserData::Instance()->GetFormationData(); }

  template <class Page>
  engine::Ref<PageUnderTest<Page>> Open(std::shared_ptr<cDeckViewStateData> state) {
    // Builds a page by hand with an empty icon list and calls OnPageEnable itself, because no
    // window manager does so here. The list has to be assigned before Setup.
    auto page = engine::GameObject::Create("Page")->AddComponent<PageUnderTest<Page>>();
    page->m_scrollView = engine::GameObject::Create("Icons")->template AddComponent<HomeSummonIconController>();
    page->Setup(std::move(state));
    page->OnPageEnable();
    return page;
  }

  static std::shared_ptr<cDeckViewStateData> Slot(int slot) {
    auto state = std::make_shared<cDeckViewStateData>();
    state->selectSlotIndex = slot;
    return state;
  }

  // Finds the icon of a unit, or the remove icon for -1. It gives null when the id is not listed.
  static cIconKeysDataPtr Icon(const HomeSummonIconController& list, int id) {
    for (const auto& e : list.IconKeysDatas()) {
      if (IdOf(e) == id) return e;
    }
    return nullptr;
  }

  // Sets just the card of the rental unit, which is what the dimming rule compares.
  static void SelectRental(int cardId) {
    auto& friends = UserData::Instance()->FriendState;
    friends.SelectedRentalUnit = std::make_shared<UnitBasisData>();
    friends.SelectedRentalUnit->CharaId = cardId;
  }

  engine::testing::World world;
  account_test::UnitTablesWorld tables;
};

// Slot 2 is empty because the deck holds two units. Normally the first unit outside the deck, 13,
// is chosen in advance; in the tutorial's deck step nothing is, so the player has to tap.
TEST_F(PickPagesTest, AnEmptySlotHasNoRemoveIconAndPreselectsTheFirstUnitOutsideTheDeck) {
  struct Case {
    int tutorialProgress;
    int expectedChoice;  // 0: nothing chosen
  };
  // Progress 600 is the tutorial's deck step (Trans_Deck, 700).
  for (const Case c : {Case{TutorialManager::EndProgress, 13}, Case{600, 0}}) {
    ASSERT_EQ(TutorialManager::Convert(600), eTutorialStep::Trans_Deck);
    UserData::Instance()->MetaData->TutorialProgress = c.tutorialProgress;
    // Filled anew in each round so that both cases start from the same deck.
    Formation().GetDeckData(1)->SetSlots(std::vector<int>{11, 12});
    auto state = Slot(2);
    auto page = Open<cDeckViewPageIndividual>(state);
    EXPECT_FALSE(page->Info().RemoveFlag) << c.tutorialProgress;
    const auto listed = Listed(*page->m_scrollView);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), -1), 0) << "no remove icon";
    // The units of the other slots go last.
    EXPECT_EQ(listed, (std::vector<int>{13, 14, 15, 11, 12}));
    EXPECT_EQ(state->selectUnitIndex, c.expectedChoice) << c.tutorialProgress;
    EXPECT_EQ(page->ShownUnit() != nullptr, c.expectedChoice != 0);
  }
}

TEST_F(PickPagesTest, AFilledSlotLeadsWithRemoveThenItsUnitAndOtherSlotsGoLast) {
  Formation().GetDeckData(1)->SetSlots(std::vector<int>{11, 12});
  auto state = Slot(1);
  auto page = Open<cDeckViewPageIndividual>(state);
  EXPECT_TRUE(page->Info().RemoveFlag);
  // Order for the filled slot 1: the remove icon, its own unit 12, the free units, and last unit
  // 11 from slot 0.
  EXPECT_EQ(Listed(*page->m_scrollView), (std::vector<int>{-1, 12, 13, 14, 15, 11}));
  EXPECT_EQ(state->selectUnitIndex, 12);
  // The unit of the other slot cannot be chosen.
  page->IconSelect(Icon(*page->m_scrollView, 11));
  EXPECT_EQ(state->selectUnitIndex, 12);
}

TEST_F(PickPagesTest, RemoveAndConfirmClosesTheGapOnlyOnceTheServerAccepted) {
  Formation().GetDeckData(1)->SetSlots(std::vector<int>{11, 12, 13});
  auto page = Open<cDeckViewPageIndividual>(Slot(0));
  // The first call just marks the removal: the shown unit goes away and nothing is sent. The
  // second call confirms it.
  page->UnitRemoveAction();
  EXPECT_TRUE(page->IsSelectRemove());
  EXPECT_EQ(page->ShownUnit(), nullptr);
  EXPECT_TRUE(page->sent.empty());
  page->UnitRemoveAction();
  ASSERT_EQ(page->sent.size(), 1u);
  // Taking 11 out of slot 0 moves 12 and 13 up, and the sent deck still has its twelve entries
  // with zeros at the end.
  EXPECT_EQ(page->sent[0].deck->GetSlots(), (std::vector<int>{12, 13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // A second confirmation while the first waits sends nothing more.
  page->ActionOrganize();
  EXPECT_EQ(page->sent.size(), 1u);
  // A refusal leaves the mirror and the page as they were.
  page->sent[0].refuse();
  EXPECT_EQ(Formation().GetDeckData(1)->GetSlot(0), 11);
  EXPECT_EQ(page->closed, 0);
  // Sending works again after the refusal, which shows that the wait for an answer ends with an
  // error as well as with a success.
  page->ActionOrganize();
  ASSERT_EQ(page->sent.size(), 2u);
  page->sent[1].accept();
  // After the acceptance the mirror holds the closed-up deck: 12 is first, and the third slot,
  // which held 13, is 0.
  EXPECT_EQ(Formation().GetDeckData(1)->GetSlots()[0], 12);
  EXPECT_EQ(Formation().GetDeckData(1)->GetSlots()[2], 0);
  EXPECT_EQ(page->closed, 1);
}

TEST_F(PickPagesTest, ATapChoosesASecondTapConfirmsIntoTheSlot) {
  Formation().GetDeckData(1)->SetSlots(std::vector<int>{11});
  auto state = Slot(0);
  auto page = Open<cDeckViewPageIndividual>(state);
  // The first tap changes the choice in the state and sends nothing; the same icon tapped again
  // confirms it.
  page->IconSelect(Icon(*page->m_scrollView, 14));
  EXPECT_EQ(state->selectUnitIndex, 14);
  EXPECT_TRUE(page->sent.empty());
  page->IconSelect(Icon(*page->m_scrollView, 14));
  ASSERT_EQ(page->sent.size(), 1u);
  EXPECT_EQ(page->sent[0].deck->GetSlot(0), 14);
  // The request has not been answered, so the mirror still holds 11 in slot 0.
  EXPECT_EQ(Formation().GetDeckData(1)->GetSlot(0), 11);
}

// The rental unit is of card 104, the card of units 14 and 15. Both pages dim that card for a
// numbered deck and leave it free for a deck passed in the state.
TEST_F(PickPagesTest, TheRentalCardIsDimmedForNumberedDecksOnly) {
  SelectRental(104);
  struct Case {
    bool numbered;
    bool dimmed;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    auto state = Slot(0);
    if (!c.numbered) state->editDeckData = std::make_shared<DeckData>(-1, 12);
    auto single = Open<cDeckViewPageIndividual>(state);
    EXPECT_EQ(single->IsDropUnit(Icon(*single->m_scrollView, 14), false), c.dimmed) << c.numbered;
    // Unit 13 is of card 103, so it stays free in both cases and shows that the rule looks at the
    // card.
    EXPECT_FALSE(single->IsDropUnit(Icon(*single->m_scrollView, 13), false));
    // The state is used again for the second page, so a stock left in it is cleared and the multi
    // page starts from the deck.
    state->formationDeckStock = nullptr;
    auto multi = Open<cDeckViewPageMulti>(state);
    EXPECT_EQ(multi->IsEffective(Icon(*multi->m_scrollView, 15)), !c.dimmed) << c.numbered;
  }
}

TEST_F(PickPagesTest, TheDeckStateSortKeepsOtherSlotsInPlaceButDimmed) {
  Formation().GetDeckData(1)->SetSlots(std::vector<int>{11, 12});
  auto page = Open<cDeckViewPageIndividual>(Slot(0));
  const auto other = Icon(*page->m_scrollView, 12);
  // Unit 12 fills slot 1 while slot 0 is being edited, so it is dimmed.
  EXPECT_TRUE(page->IsDropUnit(other, false));
  auto state = Slot(0);
  // A unit listed as already in sortie is dimmed too, although it is in no slot of the deck.
  state->alreadySortieUnitInvIds = std::vector<int>{13};
  auto sortie = Open<cDeckViewPageIndividual>(state);
  EXPECT_TRUE(sortie->IsDropUnit(Icon(*sortie->m_scrollView, 13), false));
}

// No tap is needed: the deck is empty, so the page has already chosen the first unit, 11, and
// confirming writes it into the passed deck and closes the page.
TEST_F(PickPagesTest, AnOpenedRunDeckTakesTheSlotsWithoutARequest) {
  auto run = std::make_shared<DeckData>(-1, 4);
  auto state = Slot(0);
  state->editDeckData = run;
  auto page = Open<cDeckViewPageIndividual>(state);
  page->ActionOrganize();
  EXPECT_TRUE(page->sent.empty());
  EXPECT_EQ(run->GetSlot(0), 11);
  EXPECT_EQ(page->closed, 1);
}

TEST_F(PickPagesTest, FiveTapsIntoTwelveSlotsCountAndAFullDeckDimsTheRest) {
  std::vector<ServerData::PlayerUnit> units;
  // Ids 20 to 33 share the four cards 101 to 104 in turn, so the chosen units repeat cards: 20 and
  // 24 are both of card 101.
  for (int i = 0; i < 14; ++i) units.push_back(account_test::Unit(20 + i, 101 + i % 4));
  UserData::Instance()->SetUnitData(units);
  auto state = std::make_shared<cDeckViewStateData>();
  // The page edits this temporary copy of deck 1, which is why the taps leave the mirror alone.
  state->formationDeckStock = std::make_shared<TemporaryDeckData>(*Formation().GetDeckData(1));
  auto page = Open<cDeckViewPageMulti>(state);
  EXPECT_EQ(page->CountText(), "0/12");
  for (int id : {24, 21, 29, 20, 22}) page->IconSelect(Icon(*page->m_scrollView, id));
  EXPECT_EQ(page->CountText(), "5/12");
  // The slots follow the order of the taps, not the order of the ids.
  EXPECT_EQ(page->Stock()->GetSlots(), (std::vector<int>{24, 21, 29, 20, 22, 0, 0, 0, 0, 0, 0, 0}));
  // Tapping a chosen unit takes it out again, and 20 and 22 move up to fill the gap.
  page->IconSelect(Icon(*page->m_scrollView, 29));
  EXPECT_EQ(page->Stock()->GetSlots(), (std::vector<int>{24, 21, 20, 22, 0, 0, 0, 0, 0, 0, 0, 0}));
  // Four units are left after the removal, and these eight bring the deck to its limit of twelve.
  for (int id : {23, 25, 26, 27, 28, 30, 31, 32}) page->IconSelect(Icon(*page->m_scrollView, id));
  ASSERT_TRUE(page->Stock()->IsMaxFormation());
  EXPECT_EQ(page->CountText(), "12/12");
  // With a full deck an unchosen unit is dimmed, while a chosen one stays active so that it can be
  // taken out.
  EXPECT_FALSE(page->IsEffective(Icon(*page->m_scrollView, 33)));
  EXPECT_TRUE(page->IsEffective(Icon(*page->m_scrollView, 24)));
  // A tap on the dimmed unit changes nothing.
  page->IconSelect(Icon(*page->m_scrollView, 33));
  EXPECT_FALSE(page->Stock()->Contains(33));
  // Taking out 24 leaves eleven units, so 33 can be chosen again.
  page->IconSelect(Icon(*page->m_scrollView, 24));
  EXPECT_TRUE(page->IsEffective(Icon(*page->m_scrollView, 33)));
  // Nothing reached the mirror while tapping.
  EXPECT_TRUE(Formation().GetDeckData(1)->IsEmpty());
}

TEST_F(PickPagesTest, RemoveAllAndDecideSendsAnEmptyDeck) {
  Formation().GetDeckData(1)->SetSlots(std::vector<int>{11, 12, 13});
  auto state = std::make_shared<cDeckViewStateData>();
  state->formationDeckStock = std::make_shared<TemporaryDeckData>(*Formation().GetDeckData(1));
  auto page = Open<cDeckViewPageMulti>(state);
  EXPECT_EQ(page->CountText(), "3/12");
  page->OnRemoveAllButton();
  EXPECT_EQ(page->CountText(), "0/12");
  // An empty deck is a valid decision and is sent like any other; deck 1 keeps its units until the
  // request is accepted.
  page->OnDecideButton();
  ASSERT_EQ(page->sent.size(), 1u);
  EXPECT_TRUE(page->sent[0].deck->IsEmpty());
  EXPECT_EQ(Formation().GetDeckData(1)->GetSlot(0), 11);
  page->sent[0].accept();
  EXPECT_TRUE(Formation().GetDeckData(1)->IsEmpty());
  EXPECT_EQ(page->closed, 1);
}

// Adds two support units of the same card, 41 and 42, to the pick page fixture. The base SetUp has
// to run first because it loads the tables.
class BomPageTest : public PickPagesTest {
 protected:
  void SetUp() override {
    PickPagesTest::SetUp();
    UserData::Instance()->SetBomData({account_test::Unit(41, 201), account_test::Unit(42, 201)});
  }
};

TEST_F(BomPageTest, ADeckWithoutSupportUnitChoosesTheFirstAndConfirmSendsIt) {
  auto page = Open<cDeckViewPageSelectBom>(std::make_shared<cDeckViewStateData>());
  EXPECT_FALSE(page->Info().RemoveFlag);
  // Without a support unit in the deck the page chooses the first one in advance, so deciding at
  // once sends 41.
  EXPECT_EQ(page->BomInvId(), 41);
  page->OnDecideButton();
  ASSERT_EQ(page->sent.size(), 1u);
  EXPECT_EQ(page->sent[0].deck->GetBom(), 41);
  // The mirror takes the support unit only once the server accepted it.
  EXPECT_EQ(Formation().GetDeckData(1)->GetBom(), 0);
  page->sent[0].refuse();
  EXPECT_EQ(Formation().GetDeckData(1)->GetBom(), 0);
  // A refusal keeps the page open so that the player can try again.
  EXPECT_EQ(page->closed, 0);
}

TEST_F(BomPageTest, RemovingTheSupportUnitTakesTwoTapsAndSendsNone) {
  Formation().GetDeckData(1)->SetBom(42);
  auto page = Open<cDeckViewPageSelectBom>(std::make_shared<cDeckViewStateData>());
  EXPECT_TRUE(page->Info().RemoveFlag);
  // The remove icon leads, then the deck's current support unit 42, then the other one.
  EXPECT_EQ(Listed(*page->m_scrollView), (std::vector<int>{-1, 42, 41}));
  EXPECT_EQ(page->BomInvId(), 42);
  // As on the unit page, the first call marks the removal and the second sends it, with 0 meaning
  // no support unit.
  page->UnitRemoveAction();
  EXPECT_TRUE(page->sent.empty());
  page->UnitRemoveAction();
  ASSERT_EQ(page->sent.size(), 1u);
  EXPECT_EQ(page->sent[0].deck->GetBom(), 0);
  page->sent[0].accept();
  EXPECT_EQ(Formation().GetDeckData(1)->GetBom(), 0);
  EXPECT_EQ(page->closed, 1);
}

class RentalPageTest : public PickPagesTest {
 protected:
  // Builds a friend who lends the given pairs of inventory id and card. One flag sets the follow
  // state in both directions.
  static std::shared_ptr<Friend> Owner(const std::string& code, bool followed, std::vector<std::pair<int, int>> units) {
    auto f = std::make_shared<Friend>();
    f->UserCode = code;
    // Markup in the nickname lets the escaping test see whether a name from another player is
    // shown as plain text.
    f->Nickname = "<b>" + code + "</b>";
    f->IsFollwedByMe = followed;
    f->IsFollower = followed;
    std::vector<std::shared_ptr<UnitBasisData>> lent;
    for (auto [invId, card] : units) lent.push_back(std::make_shared<UnitBasisData>(account_test::Unit(invId, card)));
    f->SetRentalUnits(std::move(lent));
    return f;
  }
};

TEST_F(RentalPageTest, OffersCheckedUnitsOutsideTheDeckCardsAndConfirmsTheChoice) {
  Formation().GetDeckData(1)->SetSlots(std::vector<int>{11});
  auto& friends = UserData::Instance()->FriendState;
  // The unit lent by B is of a known card outside the deck, so its skin is the one reason left for
  // refusing it.
  auto badSkin = Owner("B", true, {{3, 104}});
  badSkin->RentalUnits()[0]->SkinId = 999;
  friends.UpdateByFriends({Owner("A", true, {{1, 101}, {2, 102}, {4, 777}}), badSkin});
  auto page = Open<cDeckViewPageSelectRentalUnit>(std::make_shared<cDeckViewStateData>());
  // Card 101 is in the deck, card 777 is unknown and skin 999 does not exist.
  EXPECT_EQ(Listed(*page->m_scrollView), (std::vector<int>{2}));
  EXPECT_FALSE(page->EmptyTextShown());
  // The one unit that passes is chosen in advance together with its owner, so deciding needs no
  // tap.
  EXPECT_EQ(page->SelectedFriendCode(), "A");
  EXPECT_EQ(page->SelectedUnitId(), 2);
  page->OnDecideButton();
  ASSERT_NE(friends.SelectedRentalUnit, nullptr);
  EXPECT_EQ(friends.SelectedRentalUnit->InvId, 2);
  EXPECT_EQ(page->closed, 1);
  // Nothing about another player's unit goes to the server as the player's deck.
  EXPECT_TRUE(Formation().GetDeckData(1)->ContainsUnitCard(101));
  // The choice is kept in the friend state; the lent unit's id 2 does not enter the player's own
  // deck.
  EXPECT_FALSE(Formation().GetDeckData(1)->Contains(2));
}

TEST_F(RentalPageTest, ConfirmingRemovalClearsTheSelection) {
  auto& friends = UserData::Instance()->FriendState;
  friends.UpdateByFriends({Owner("A", true, {{1, 101}})});
  // The owner is selected before the unit, because unit 1 is looked for among that friend's units.
  ASSERT_TRUE(friends.SelectFriend("A"));
  ASSERT_TRUE(friends.SelectRentalUnit(1));
  auto page = Open<cDeckViewPageSelectRentalUnit>(std::make_shared<cDeckViewStateData>());
  EXPECT_TRUE(page->Info().RemoveFlag);
  EXPECT_EQ(page->SelectedUnitId(), 1);
  // Two calls again, one to mark and one to confirm. The page then clears the rental choice and
  // closes.
  page->UnitRemoveAction();
  page->UnitRemoveAction();
  EXPECT_EQ(friends.SelectedRentalUnit, nullptr);
  EXPECT_EQ(page->closed, 1);
}

// The check corrects the unit in place and still accepts it: experience above the card's reach is
// cut down and a negative value becomes 0. A unit of an unknown card is refused instead.
TEST_F(RentalPageTest, ExperienceOfOtherPlayersIsClampedToTheCardsReach) {
  auto unit = std::make_shared<UnitBasisData>(account_test::Unit(1, 101));
  unit->LevelExp = 1'000'000'000;
  unit->SkillLevelExp = -5;
  ASSERT_TRUE(OtherPlayerUnitCheck::CheckOtherPlayerUnit(*unit));
  EXPECT_LE(unit->LevelExp, 600);
  EXPECT_EQ(unit->SkillLevelExp, 0);
  UnitBasisData unknown(account_test::Unit(2, 777));
  EXPECT_FALSE(OtherPlayerUnitCheck::CheckOtherPlayerUnit(unknown));
}

// Guards the split between the two window services: the four prefab paths are pick pages, while
// the sub-skill dialog's path is left to the other one.
TEST_F(PickPagesTest, OnlyThePickPagesAreOpenedFromTemplatesTheRestGoesOn) {
  for (const char* path : {cDeckViewPageIndividual::PrefabPath, cDeckViewPageMulti::PrefabPath,
                           cDeckViewPageSelectBom::PrefabPath, cDeckViewPageSelectRentalUnit::PrefabPath}) {
    EXPECT_TRUE(DeckPickPages::IsPickPage(path)) << path;
  }
  EXPECT_FALSE(DeckPickPages::IsPickPage("UI/Unit/Unit_Detail_AttachAbility.prefab"));
}

}  // namespace

namespace {

// Stands in for the window service and records which way a detail was asked for: by path, or with
// a rental unit, whose card it notes (0 for a null unit).
struct RentalDetails : IDeckPickPages {
  std::vector<std::string> opened;
  std::vector<int> rentalCards;
  void OpenPickPage(const std::string& path, std::shared_ptr<cDeckViewStateData>, std::function<void()>) override {
    opened.push_back(path);
  }
  void OpenDeckNameInput(const std::string&, const std::string&, int, std::function<void(const std::string&)>) override {}
  void OpenRentalUnitDetail(std::shared_ptr<PlayerData> unit) override {
    rentalCards.push_back(unit != nullptr ? unit->Id() : 0);
  }
};

// Inventory ids are unique per player only, so a lent unit can carry the same number as an own
// unit. Here both are 12, but the lent one is of card 104 and the own one of card 102.
TEST_F(RentalPageTest, TheDetailOfALentUnitShowsThatUnitNotThePlayersUnitOfItsNumberAndItsOwnerIsEscaped) {
  auto details = std::make_shared<RentalDetails>();
  ServiceLocator::Bind<IDeckPickPages>(details);
  auto& friends = UserData::Instance()->FriendState;
  // The lent unit's number 12 is also the player's own unit 12 (card 102).
  friends.UpdateByFriends({Owner("A", true, {{12, 104}})});
  auto page = Open<cDeckViewPageSelectRentalUnit>(std::make_shared<cDeckViewStateData>());
  ASSERT_EQ(page->SelectedUnitId(), 12);
  page->OnDetailButton();
  page->LongTapIcon(Icon(*page->m_scrollView, 12));
  // The detail button and the long press both give card 104; a lookup by number among the player's
  // own units would have given 102.
  EXPECT_EQ(details->rentalCards, (std::vector<int>{104, 104}));
  // Nothing went through the path-based call, which passes just an id and so could not tell the
  // two units apart.
  EXPECT_TRUE(details->opened.empty());
  // Unbound here because the fixture has no TearDown that would remove it.
  ServiceLocator::Unbind<IDeckPickPages>();

  auto icon = engine::GameObject::Create("Rental")->AddComponent<RentalIcon>();
  icon->m_friendNameText = engine::GameObject::Create("Name")->AddComponent<engine::Text>();
  icon->SetFriendInfo(friends.FindFriend("A")->Nickname, 3);
  // The tags have to appear as typed characters, so the text must equal the escaped nickname and
  // not the raw one.
  EXPECT_EQ(icon->m_friendNameText->text(), engine::text::EscapeMarkup("<b>A</b>"));
}

}  // namespace
