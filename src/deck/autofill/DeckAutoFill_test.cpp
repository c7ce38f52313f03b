/*
 * Checks the auto-fill at two levels: the selector and DeckAutoFill directly, and the deck screen
 * through a subclass that replaces its sending and its popups. A sent deck is held with its
 * success callback, so a test can look at the player's mirrored decks before and after the
 * server's answer. The inventory and the decks live in the UserData singleton, so tests set the
 * owned units first, then the decks, and build the screen last.
 */
#include "deck/autofill/DeckAutoFill.h"

#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "deck/autofill/cUnitAutoSelector.h"
#include "deck/organise/HomeDeckViewController.h"
#include "engine/core/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "foundation/save/cSaveUtl.h"
#include "masterdata/Property.h"
#include "masterdata/battle/BomDataTable.h"
#include "ui/icons/data/cIconKeysDataUnit.h"

namespace {

using F = ExtraDefine::Float;

// Keeps every deck sent and answers when the test says so.
class FillScreen : public engine::Cloneable<FillScreen, HomeDeckViewController> {
 public:
  // The accept callback stays unrun until a test calls it, which stands for the server's success
  // answer.
  struct Sent {
    std::shared_ptr<DeckData> deck;
    std::function<void()> accept;
  };
  std::vector<Sent> sent;
  std::vector<std::vector<int>> notOwnedListed;
  int notPossessMessages = 0;
  bool popupClosed = false;
  std::function<bool(const PlayerData&)> popupChoice;

 protected:
  void SendTeam(std::shared_ptr<DeckData> deck, std::function<void()> onSuccess) override {
    // The deck is copied by value, so later changes to the object the screen sent cannot alter
    // what the test compares.
    sent.push_back({std::make_shared<DeckData>(*deck), std::move(onSuccess)});
  }
  // The notice closes and the paste question says yes within the call, so a whole paste runs
  // inside OnPasteButton.
  void OpenNotice(int, std::function<void()> closed) override { closed(); }
  void OpenPasteQuestion(std::function<void()> yes) override { yes(); }
  void OpenNotPossUnitPopup(std::vector<std::shared_ptr<cIconKeysDataUnit>> icons) override {
    std::vector<int> ids;
    for (const auto& icon : icons) ids.push_back(icon->Id);
    notOwnedListed.push_back(ids);
  }
  void OpenAutoSelectPopup(
      std::function<void(std::function<bool(const PlayerData&)>, int, std::function<void()>)> decide) override {
    // Decides at once, as if the player pressed the button, with 100 as the popup's sorting order.
    decide(popupChoice, 100, [this] { popupClosed = true; });
  }
  void OpenAutoSelectNotPossess(int orderInLayer) override {
    // 150 is the popup's 100 plus 50: the message has to lie above the popup, which is still open
    // then.
    EXPECT_EQ(orderInLayer, 150);
    ++notPossessMessages;
  }
};

// Another player's team, by unit card.
class Team : public IBattleTeamInfo {
 public:
  std::vector<std::shared_ptr<PlayerData>> units;
  std::shared_ptr<PlayerData> bom;
  std::vector<std::shared_ptr<PlayerData>> Units() const override { return units; }
  std::shared_ptr<PlayerData> Bom() const override { return bom; }
};

// Cards of the unit tables: 101, 102, 104 (R) and 103 (SR); support units 201 and 9001. A unit's
// score is its level (every factor 1), so all units at level 1 tie on score and level.
class DeckAutoFillTest : public ::testing::Test {
 protected:
  // Adds the tables to the source before Load runs. The ASSERT ends the setup when loading fails,
  // and the test body is then not run.
  void SetUp() override {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    Property property;
    for (F f : {F::Game_AutoSelect_LevelScale, F::Game_AutoSelect_RarityCommonScale, F::Game_AutoSelect_RarityRareScale,
                F::Game_AutoSelect_RarityEpicScale, F::Game_AutoSelect_RarityLegendScale,
                F::Game_AutoSelect_NotDeckWeaponTypeScale, F::Game_AutoSelect_NotDeckClassScale,
                F::Game_AutoSelect_NotDeckSpearScale, F::Game_AutoSelect_NotDeckShamanWandScale}) {
      property.m_propertyFloat.push_back({f, 1.f});
    }
    tables.w.source->AddTable("property_sheet.asset", property);
    // Every rarity reaches level 1 at no experience.
    UnitRarityExperienceTable exp;
    exp.tables.resize(2);
    exp.tables[0].rarityId = 1;
    exp.tables[1].rarityId = 3;
    exp.tables[0].table = exp.tables[1].table = {0, 100, 300, 600};
    tables.w.source->AddTable("unit_level_exp_table.asset", exp);
    BomDataTable boms;
    for (int card : {201, 9001}) {
      TokenBomData bom;
      bom.id = card;
      bom.summonIndex = card;
      boms.table.push_back(bom);
    }
    tables.w.source->AddTable("bom_data.asset", boms);
    // The card id equals DeckAutoFill::DefaultBomCardId, so Fill can find the default support unit
    // in tests that own it.
    tables.w.source->folders[pav::database::DataBaseManager::FolderPath("BomCard")].push_back(
        masterdata_test::MakeAsset("c9001", account_test::Card(9001, 200, 0, 1)));
    ASSERT_TRUE(tables.Load());
    // The selected deck is saved state, and the own-deck copy test changes it to 2; writing 1 here
    // keeps the tests independent of their order.
    cSaveUtl::Save<int32_t>(1, cSaveUtl::SaveKind::SelectDeck);
  }

  // Each pair is an inventory id and a card. Clear comes first, so that the lists given are the
  // whole inventory, with nothing left from an earlier case.
  static void Own(std::vector<std::pair<int, int>> units, std::vector<std::pair<int, int>> boms = {}) {
    UserData::Instance()->Clear();
    std::vector<ServerData::PlayerUnit> u, b;
    for (auto [inv, card] : units) u.push_back(account_test::Unit(inv, card));
    for (auto [inv, card] : boms) b.push_back(account_test::Unit(inv, card));
    UserData::Instance()->SetUnitData(u);
    UserData::Instance()->SetBomData(b);
  }
  static std::vector<int> Cards(const std::vector<std::shared_ptr<PlayerData>>& units) {
    std::vector<int> ids;
    for (const auto& u : units) ids.push_back(u->Id());
    return ids;
  }
  static FormationData& Formation() { return UserData::Instance()->GetFormationData(); }
  // Setup gets no state here, so the screen starts outside copy mode; the team paste test passes
  // its own state instead.
  engine::Ref<FillScreen> Screen() {
    auto screen = engine::GameObject::Create("Deck")->AddComponent<FillScreen>();
    screen->Setup(nullptr, std::nullopt);
    return screen;
  }

  account_test::UnitTablesWorld tables;
};

TEST_F(DeckAutoFillTest, TiesGoToHigherRarityThenLowerInventoryIdAndNoUnitIsPickedTwice) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> owned;  // inventory id, card
    int slotNum;
    std::vector<int> cards;  // picked, in order
    std::vector<int> invIds;
  };
  // 103 is the only SR card and goes first; 101 and 104 are both R, so inventory id 3 beats 5. In
  // the last case both units of 101 look up as id 3: the selector still returns both, and
  // GetAutoSelectInvIds drops the repeat.
  const Case cases[] = {
      {"rarity first", {{5, 104}, {3, 101}, {9, 103}}, 1, {103}, {9}},
      {"then inventory id", {{5, 104}, {3, 101}, {9, 103}}, 3, {103, 101, 104}, {9, 3, 5}},
      {"fewer candidates than slots", {{5, 104}, {3, 101}}, 12, {101, 104}, {3, 5}},
      // The second unit of card 101 scores 0 while 104 still counts; each unit goes in once.
      {"one card twice", {{3, 101}, {4, 101}, {5, 104}}, 12, {101, 104, 101}, {3, 5}},
  };
  for (const Case& c : cases) {
    Own(c.owned);
    const auto candidates = DeckAutoFill::Candidates(nullptr);
    EXPECT_EQ(Cards(cUnitAutoSelector::Calculate(candidates, c.slotNum)), c.cards) << c.name;
    EXPECT_EQ(DeckAutoFill::GetAutoSelectInvIds(candidates, c.slotNum), c.invIds) << c.name;
  }
  // Without candidates the result is empty, whatever the slot number.
  EXPECT_TRUE(cUnitAutoSelector::Calculate({}, 12).empty());
}

TEST_F(DeckAutoFillTest, FillIsSentOnACopyAndGetsTheDefaultSupportUnitOnlyWhenNoneIsSet) {
  struct Case {
    bool ownsDefault;
    int bomBefore;
    int bomAfter;
  };
  // With the default owned and none set, its inventory id 70 goes in. Without it the deck stays at
  // 0. A support unit already set, 71, is kept although 70 is owned.
  for (const Case c : {Case{true, 0, 70}, Case{false, 0, 0}, Case{true, 71, 71}}) {
    Own({{3, 101}, {9, 103}}, c.ownsDefault ? std::vector<std::pair<int, int>>{{70, 9001}, {71, 201}}
                                            : std::vector<std::pair<int, int>>{{71, 201}});
    // The deck starts with unit 3 alone, so the later checks can tell the old first slot, 3, from
    // the filled one, 9.
    Formation().GetDeckData(1)->SetSlots(std::vector<int>{3});
    Formation().GetDeckData(1)->SetBom(c.bomBefore);
    auto screen = Screen();
    screen->AutoSelectDeck();
    ASSERT_EQ(screen->sent.size(), 1u);
    // Card 103 outranks 101 by rarity, so 9 comes before 3. The deck has 12 slots, and the ones
    // not filled read 0.
    EXPECT_EQ(screen->sent[0].deck->GetSlots(), (std::vector<int>{9, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(screen->sent[0].deck->GetBom(), c.bomAfter);
    // The mirror keeps its deck until the server accepted the filled one.
    EXPECT_EQ(Formation().GetDeckData(1)->GetSlots()[0], 3);
    screen->sent[0].accept();
    EXPECT_EQ(Formation().GetDeckData(1)->GetSlots()[0], 9);
    EXPECT_EQ(Formation().GetDeckData(1)->GetBom(), c.bomAfter);
    // The screen's own slots have to follow the accepted deck, not just the mirror.
    EXPECT_EQ(screen->Slots()[1].invId, 3);
  }
}

TEST_F(DeckAutoFillTest, ThePopupStaysOpenWhenNoUnitPassesItsChoiceAndCopyModeRefusesIt) {
  Own({{3, 101}});
  auto screen = Screen();
  // A choice that admits no unit leaves no candidates: the message appears, nothing is sent and
  // the popup stays open for another choice.
  screen->popupChoice = [](const PlayerData&) { return false; };
  screen->OnAutoSelectButton();
  EXPECT_EQ(screen->notPossessMessages, 1);
  EXPECT_FALSE(screen->popupClosed);
  EXPECT_TRUE(screen->sent.empty());
  screen->popupChoice = [](const PlayerData&) { return true; };
  screen->OnAutoSelectButton();
  EXPECT_TRUE(screen->popupClosed);
  EXPECT_EQ(screen->sent.size(), 1u);
  // A deck number here puts the screen in copy mode. The button then sends nothing, so the count
  // stays at 1 although the popup's choice still admits the unit.
  screen->StateData()->selectCopyDeck = 2;
  screen->OnAutoSelectButton();
  EXPECT_EQ(screen->sent.size(), 1u);
}

TEST_F(DeckAutoFillTest, PastingAnotherPlayersTeamTakesOwnedUnitsInOrderAndListsTheMissingOnes) {
  Own({{3, 101}, {5, 104}}, {{71, 201}});
  auto deck = Formation().GetDeckData(1);
  // The name, the slot and the switched-off buff differ from what the paste brings, so the checks
  // show which of them it replaces: slots and buff change, the name stays.
  deck->SetDeckName("Mine");
  deck->SetSlots(std::vector<int>{5});
  deck->SetEnableBomStaticBuff(false);
  auto team = std::make_shared<Team>();
  // Not owned: 103 and the support unit 9001; an empty entry; 101 comes twice.
  for (int card : {103, 104, 0, 101, 101}) {
    team->units.push_back(card != 0 ? GameDataBuilders::CreatePlayerData(card) : nullptr);
  }
  team->bom = GameDataBuilders::CreateBomData(9001);
  ASSERT_NE(team->bom, nullptr);
  auto state = std::make_shared<cDeckViewStateData>();
  state->copyDeckTeamInfo = team;
  auto screen = engine::GameObject::Create("Deck")->AddComponent<FillScreen>();
  // The team reaches the screen through the state given to Setup, so copy mode is on from the
  // start: the copy buttons show and unit selection is refused.
  screen->Setup(state, std::nullopt);
  EXPECT_TRUE(screen->CopyButtonsShown());
  EXPECT_FALSE(screen->CheckPermitInteraction(HomeDeckViewController::InteractionType::UnitSelect));
  screen->OnPasteButton();
  ASSERT_EQ(screen->sent.size(), 1u);
  const DeckData& sent = *screen->sent[0].deck;
  EXPECT_EQ(sent.GetSlots(), (std::vector<int>{5, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // A unit pasted from another player's team gets auto skill switched on.
  EXPECT_TRUE(sent.GetDeckSlot(0)->AutoSkill);
  EXPECT_TRUE(sent.EnableBomStaticBuff());
  EXPECT_EQ(sent.DeckName(), "Mine");
  EXPECT_EQ(sent.GetBom(), 0);  // the team's support unit is not owned: the target keeps its own
  // The mirror still has the buff off, because the paste worked on a copy and has not been
  // accepted.
  EXPECT_FALSE(Formation().GetDeckData(1)->EnableBomStaticBuff());
  // Accepting brings the buff into the mirror. In the list of missing units, numbering follows the
  // highest unit id, 5, which gives 6 for card 103 and 7 for the support unit; the owned support
  // unit's 71 does not count.
  screen->sent[0].accept();
  EXPECT_TRUE(Formation().GetDeckData(1)->EnableBomStaticBuff());
  EXPECT_EQ(Formation().GetDeckData(1)->DeckName(), "Mine");
  // 103 and the support unit, with ids above every inventory id.
  EXPECT_EQ(screen->notOwnedListed, (std::vector<std::vector<int>>{{6, 7}}));
  EXPECT_FALSE(screen->CopyButtonsShown());
  // -1 means that no deck is being copied, so the paste has ended copy mode.
  EXPECT_EQ(screen->StateData()->selectCopyDeck, -1);
}

TEST_F(DeckAutoFillTest, CopyingAnOwnDeckCopiesItsSettingsButNotOntoItself) {
  Own({{3, 101}, {5, 104}}, {{71, 201}});
  auto source = Formation().GetDeckData(2);
  source->SetSlots(std::vector<int>{5, 3});
  // Index 1 is the slot of unit 3. Auto skill and the buff are switched off, so that a copy which
  // fell back to the values of a pasted team would show.
  source->SetAutoSkill(1, false);
  source->SetBom(71);
  source->SetEnableBomStaticBuff(false);
  source->SetDeckName("Source");
  // Saved before the screen is built, so that it opens on deck 2, the source of the copy.
  cSaveUtl::Save<int32_t>(2, cSaveUtl::SaveKind::SelectDeck);
  auto screen = Screen();
  screen->OnCopyButton();
  EXPECT_TRUE(screen->PasteGreyed());
  // The greyed button is pressed anyway: the handler itself has to refuse a paste onto the source
  // deck.
  screen->OnPasteButton();
  EXPECT_TRUE(screen->sent.empty());
  screen->SelectTeamTab(3);
  EXPECT_FALSE(screen->PasteGreyed());
  screen->OnPasteButton();
  ASSERT_EQ(screen->sent.size(), 1u);
  const DeckData& sent = *screen->sent[0].deck;
  // The copy is addressed to deck 3 and takes the slots, auto skill, support unit and buff of deck
  // 2, but keeps the name of deck 3.
  EXPECT_EQ(sent.DeckNum(), 3);
  EXPECT_EQ(sent.GetSlots()[1], 3);
  EXPECT_FALSE(sent.GetDeckSlot(1)->AutoSkill);
  EXPECT_EQ(sent.GetBom(), 71);
  EXPECT_FALSE(sent.EnableBomStaticBuff());
  EXPECT_EQ(sent.DeckName(), "チーム3");
  // Deck 3 stays empty in the mirror until the answer arrives.
  EXPECT_TRUE(Formation().GetDeckData(3)->IsEmpty());
  screen->sent[0].accept();
  EXPECT_EQ(Formation().GetDeckData(3)->GetSlots()[0], 5);
  // An own deck holds owned units, so no list of missing ones opens.
  EXPECT_TRUE(screen->notOwnedListed.empty());
}

}  // namespace
