/*
 * Exercises the editing rules of DeckData and how FormationData and TemporaryDeckData build on
 * them, largely by comparing slot ids with an expected list. Each test gets a new engine World
 * from the fixture. Tests that depend on possessed units or ability counts first set them through
 * the UserData and AbilityDataBase singletons.
 */
#include "account/units/decks/DeckData.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/decks/FormationData.h"
#include "account/units/decks/TemporaryDeckData.h"
#include "account/units/talents/AbilityDataBase.h"
#include "engine/testing/World.h"

namespace {

using account_test::Unit;
using Ids = std::vector<int>;

constexpr int A = 11, B = 12, C = 13, D = 14, E = 15;

// Fills up with 0, the id of an empty slot, so that expectations need to name just the units.
Ids Padded(Ids ids) {
  ids.resize(DeckData::MaxSlots, 0);
  return ids;
}

class DeckDataTest : public ::testing::Test {
 protected:
  DeckData Deck(const Ids& ids) {
    DeckData deck(1, DeckData::MaxSlots);
    deck.SetSlots(ids);
    return deck;
  }
  engine::testing::World world;
};

TEST_F(DeckDataTest, NewDeckOfFormationHasTwelveEmptySlotsAndTheDefaultName) {
  FormationData formation;
  auto deck = formation.GetDeckData(3);
  EXPECT_EQ(deck->SlotCount(), 12);
  EXPECT_TRUE(deck->IsEmpty());
  EXPECT_EQ(deck->DeckName(), "チーム3");
  EXPECT_EQ(deck->GetBom(), 0);
  EXPECT_TRUE(deck->EnableBomStaticBuff());
  // The first request created and registered deck 3; asking again returns the same object.
  EXPECT_EQ(formation.GetDeckData(3), deck);
  EXPECT_EQ(formation.GetAllRegistKey(), Ids{3});
}

TEST_F(DeckDataTest, SetSlotMovesRemovesAndReplaces) {
  struct Case {
    int slot;
    int id;
    Ids expected;
  };
  const Case cases[] = {
      {1, B, {A, C}},        // choosing the unit the slot holds removes it
      {1, D, {A, D, C}},     // a new unit replaces the slot's unit
      {5, D, {A, B, C, D}},  // past the last unit it closes up
      {0, 0, {B, C}},        // 0 empties the slot
      {12, D, {A, B, C}},    // outside the slots: nothing
      {-1, D, {A, B, C}},
  };
  for (const auto& c : cases) {
    // Each case starts from a new {A, B, C}, so the cases do not build on one another.
    auto deck = Deck({A, B, C});
    deck.SetSlot(c.slot, c.id);
    EXPECT_EQ(deck.GetSlots(), Padded(c.expected)) << c.slot << "," << c.id;
  }
}

TEST_F(DeckDataTest, SwitchSlotRemovesOrAppendsAndRefusesAFullDeck) {
  auto deck = Deck({A, B, C});
  EXPECT_TRUE(deck.SwitchSlot(B));
  EXPECT_EQ(deck.GetSlots(), Padded({A, C}));
  EXPECT_TRUE(deck.SwitchSlot(E));
  EXPECT_EQ(deck.GetSlots(), Padded({A, C, E}));

  Ids full;
  // Ids 100 to 111 take all twelve slots, leaving SwitchSlot no empty one.
  for (int i = 0; i < DeckData::MaxSlots; ++i) full.push_back(100 + i);
  auto fullDeck = Deck(full);
  EXPECT_TRUE(fullDeck.IsMaxFormation());
  EXPECT_FALSE(fullDeck.SwitchSlot(E));
  EXPECT_EQ(fullDeck.GetSlots(), full);
}

TEST_F(DeckDataTest, SetSlotsFillsWhatFits) {
  Ids many;
  // Fourteen ids for twelve slots: 13 and 14 are dropped.
  for (int i = 0; i < 14; ++i) many.push_back(1 + i);
  auto deck = Deck(many);
  EXPECT_EQ(deck.GetSlots(), Ids(many.begin(), many.begin() + 12));
  deck.SetSlots(Ids{A, B});
  EXPECT_EQ(deck.GetSlots(), Padded({A, B}));
  // Selects the pointer overload, where null means no units.
  deck.SetSlots(nullptr);
  EXPECT_TRUE(deck.IsEmpty());
}

TEST_F(DeckDataTest, SlotsOfUnknownUnitsTakeDefaultsAndOwnedUnitsTheirOwnChoices) {
  auto owned = Unit(A, 500, {3, 0, 0, 0});
  owned.skillIndex = 2;
  // Has to come before Deck, because a slot reads the unit's choices when it is created. A is
  // possessed and brings skill 2 and sub-skill 3; B is unknown and gets the defaults.
  UserData::Instance()->SetUnitData({owned});
  auto deck = Deck({A, B});
  EXPECT_EQ(deck.GetDeckSlot(0)->SkillIndex, 2);
  EXPECT_EQ(deck.GetDeckSlot(0)->AttachAbilityIds, (Ids{3, 0, 0, 0}));
  EXPECT_EQ(deck.GetDeckSlot(1)->SkillIndex, 0);
  EXPECT_EQ(deck.GetDeckSlot(1)->AttachAbilityIds, (Ids{0, 0, 0, 0}));
  EXPECT_TRUE(deck.ContainsUnitCard(500));
  // B's slot has no known unit and ten slots are empty, yet none of them may match card 0.
  EXPECT_FALSE(deck.ContainsUnitCard(0));
  EXPECT_EQ(deck.GetDeckSlotByUnitInvId(0), nullptr);
  EXPECT_EQ(deck.GetDeckSlot(12), nullptr);
  EXPECT_EQ(deck.GetSlot(-1), 0);
}

TEST_F(DeckDataTest, RemoveInvIdsKeepsTheOthersInOrder) {
  auto deck = Deck({A, B, C, D});
  // A null list changes nothing here, whereas SetSlots empties the deck for one.
  deck.RemoveInvIds(nullptr);
  EXPECT_EQ(deck.GetSlots(), Padded({A, B, C, D}));
  const Ids remove{B, D};
  deck.RemoveInvIds(&remove);
  EXPECT_EQ(deck.GetSlots(), Padded({A, C}));
}

TEST_F(DeckDataTest, SanitizeClearsSubSkillsBeyondWhatIsHeldFromTheLastSlot) {
  auto deck = Deck({A, B, C});
  // Three slots use sub-skill 77 and one is held, so two have to go: slot 2 loses its copy first,
  // then slot 1, and slot 0 keeps it.
  for (int i = 0; i < 3; ++i) deck.GetDeckSlot(i)->SetAttachAbility(0, 77);
  AbilityDataBase::Instance()->SetPossessCount(77, 1);
  EXPECT_EQ(deck.GetAttachAbilityUseCount(77), 3);
  EXPECT_TRUE(deck.Sanitize());
  EXPECT_EQ(deck.GetDeckSlot(0)->AttachAbilityIds[0], 77);
  EXPECT_EQ(deck.GetDeckSlot(1)->AttachAbilityIds[0], 0);
  EXPECT_EQ(deck.GetDeckSlot(2)->AttachAbilityIds[0], 0);
  // One used against one held is within the allowance, so a second run reports no change.
  EXPECT_FALSE(deck.Sanitize());
}

TEST_F(DeckDataTest, OverwriteAndClearNeedAStoredDeck) {
  FormationData formation;
  DeckData loose(4, DeckData::MaxSlots);
  EXPECT_FALSE(formation.OverwriteDeckData(loose));
  // The refused overwrite must not register deck 4 as a side effect.
  EXPECT_TRUE(formation.GetAllRegistKey().empty());
  EXPECT_FALSE(formation.ClearDeck(4));
  EXPECT_TRUE(formation.GetOrganizedUnitIds(4).empty());

  // Requesting the deck stores it, after which the same overwrite succeeds.
  auto stored = formation.GetDeckData(4);
  loose.SetSlots(Ids{A, B});
  loose.SetBom(9);
  loose.SetDeckName("mine");
  EXPECT_TRUE(formation.OverwriteDeckData(loose));
  EXPECT_EQ(stored->GetSlots(), Padded({A, B}));
  EXPECT_EQ(stored->GetDeckSlot(0), loose.GetDeckSlot(0));  // shared, not copied
  EXPECT_EQ(stored->DeckName(), "mine");
  EXPECT_TRUE(formation.ClearDeck(4));
  // The pointer taken earlier still refers to the stored deck, so the clearing shows through it.
  EXPECT_TRUE(stored->IsEmpty());
  EXPECT_EQ(stored->GetBom(), 0);
}

TEST_F(DeckDataTest, TemporaryDeckRemembersSettingsOfUnitsOutsideTheDeck) {
  UserData::Instance()->SetUnitData({Unit(A, 1), Unit(D, 4)});
  TemporaryDeckData temp(Deck({A}));
  EXPECT_TRUE(temp.IsTemporary());
  // D is possessed but not in the deck; the temporary deck still hands out a slot whose settings
  // can be edited.
  auto outside = temp.GetDeckSlotByUnitInvId(D);
  ASSERT_NE(outside, nullptr);
  outside->SetSkillIndex(2);
  outside->SetAttachAbility(1, 55);
  // The attachment on the outside slot counts already, although D has not joined the deck.
  EXPECT_EQ(temp.GetAttachAbilityPossessCountDiff(55), -1);
  temp.SetSlot(1, D);
  // Adding D puts in the edited object itself, so skill 2 and sub-skill 55 are kept.
  EXPECT_EQ(temp.GetDeckSlot(1), outside);
  temp.SetSlot(1, D);  // removed again: the overlay forgets it
  EXPECT_EQ(temp.GetTemporaryDeckSlotByUnitInvId(D), nullptr);
  EXPECT_EQ(temp.GetDeckSlotByUnitInvId(0), nullptr);
}

}  // namespace
