/*
 * Checks the support buff windows against small buff tables put into the unit test world. The
 * fixture adds the tables, loads them and then initialises the ability database, an order the
 * lookups depend on. SwitchView replaces the server request with a record of it, so that a test
 * decides when the request is accepted or refused and can look at the deck, the account's copy and
 * the redraw count in between.
 */
#include "deck/support/BomStaticBuffView.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/units/UnitTablesTestSupport.h"
#include "account/units/decks/DeckData.h"
#include "account/units/talents/AbilityDataBase.h"
#include "engine/core/GameObject.h"
#include "masterdata/battle/cBomLevelBuffDataTable.h"
#include "masterdata/battle/cBomNumBuffDataTable.h"

namespace {

// A max of 0 stands for a row without an upper end, and an ability of 0 for a row that gives
// nothing.
cBomBuffBaseData Row(int id, int min, int max, int ability) {
  cBomBuffBaseData r;
  r.id = id;
  r.active_min = min;
  r.active_max = max;
  r.ability_id = ability;
  return r;
}

// Keeps each request open instead of sending it: calling an entry of sent is the server's
// acceptance, and Refuse is its refusal of the last deck.
class SwitchView : public engine::Cloneable<SwitchView, BomStaticBuffView> {
 public:
  std::vector<std::function<void()>> sent;
  std::shared_ptr<DeckData> lastSent;
  void Refuse() { OnSendFailed(lastSent); }

 protected:
  void SendTeam(std::shared_ptr<DeckData> deck, std::function<void()> onSuccess) override {
    lastSent = std::move(deck);
    // The closure is stored and not run, which leaves the view busy just as a running request
    // would.
    sent.push_back(std::move(onSuccess));
  }
};

// Abilities 900 "Valor", 901 "Grace", 902 "Guard" of the unit tables.
class StaticBuffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cBomNumBuffDataTable num;
    // 1..2 Valor; from 3 up Grace (no upper end); a row without an ability is never active.
    num.table = {Row(1, 1, 2, 900), Row(2, 3, 0, 901), Row(3, 5, 0, 0)};
    tables.w.source->AddTable("bom_num_buff_data.asset", num);
    cBomLevelBuffDataTable level;
    // Guard from 1 and Grace from 20, with a row from 10 that has no ability; the gap shows that a
    // step is a table position and not a count of active rows.
    level.table = {Row(1, 1, 0, 902), Row(2, 10, 0, 0), Row(3, 20, 0, 901)};
    tables.w.source->AddTable("bom_lv_buff_data.asset", level);
    ASSERT_TRUE(tables.Load());
    AbilityDataBase::Instance()->Init();
  }
  account_test::UnitTablesWorld tables;
};

// One value is looked up in both tables. At 2 the first count row still holds, at 3 the second
// takes over. At 25 the third level row is the last active one, index 2, hence step 3.
TEST_F(StaticBuffTest, RowsAreActiveFromTheirMinimumAndNeverWithoutAnAbility) {
  struct Case {
    int value;
    std::string numBuff;
    std::string levelBuff;
    int step;
  };
  const Case cases[] = {
      {0, "", "", 0},
      {1, "Valor", "Guard", 1},
      {2, "Valor", "Guard", 1},
      {3, "Grace", "Guard", 1},
      {15, "Grace", "Guard", 1},  // the level row from 10 has no ability
      {25, "Grace", "Grace", 3},
      {1000, "Grace", "Grace", 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BomStaticBuffView::NumBuffName(c.value), c.numBuff) << c.value;
    EXPECT_EQ(BomStaticBuffView::LevelBuffName(c.value), c.levelBuff) << c.value;
    EXPECT_EQ(BomStaticBuffView::LevelBuffStep(c.value), c.step) << c.value;
  }
}

// Covers both ends of the tables: an account without support units, and figures past the last row
// that has an ability.
TEST_F(StaticBuffTest, WithoutSupportUnitsNothingIsActiveAndTheNextStepsAreShown) {
  auto root = engine::GameObject::Create("View");
  auto view = root->AddComponent<SwitchView>();
  for (auto* label : {&view->m_possNumText, &view->m_possAbilityText, &view->m_levelText, &view->m_levelAbilityText}) {
    *label = engine::GameObject::Create("Label", root->transform())->AddComponent<engine::Text>();
  }
  // The callback may be empty, since Finish tests it before calling.
  view->Setup(std::make_shared<DeckData>(1, 12), nullptr);
  EXPECT_EQ(view->m_possNumText->text(), "0");
  EXPECT_EQ(view->m_possAbilityText->text(), "");
  EXPECT_EQ(view->m_levelText->text(), "0");

  struct Case {
    int count;
    int sum;
    bool countMax;
    bool levelMax;
  };
  // With 5 and 25 both halves are at their maximum: the count row from 5 has no ability, so Grace
  // from 3 is the last one, and no level row starts above 20.
  for (const Case c : {Case{0, 0, false, false}, Case{5, 25, true, true}}) {
    auto next = engine::GameObject::Create("Next")->AddComponent<BomStaticBuffLevelView>();
    // The other labels stay unbound, which Setup has to put up with.
    next->m_possNumText = next->gameObject()->AddComponent<engine::Text>();
    for (auto* obj :
         {&next->m_possNumTextObj, &next->m_possMaxLevelTextObj, &next->m_levelTextObj, &next->m_levelMaxLevelTextObj}) {
      *obj = engine::GameObject::Create("Obj", next->transform());
    }
    next->Setup(c.count, c.sum, BomStaticBuffView::LevelBuffStep(c.sum));
    EXPECT_EQ(next->m_possMaxLevelTextObj->activeSelf(), c.countMax);
    EXPECT_EQ(next->m_possNumTextObj->activeSelf(), !c.countMax);
    EXPECT_EQ(next->m_levelMaxLevelTextObj->activeSelf(), c.levelMax);
    // From a count of 0 the next row is the one with minimum 1.
    if (!c.countMax) {
      EXPECT_EQ(next->m_possNumText->text(), "1");
    }
  }
}

// Three presses: the state the deck already has, a real change of deck 1, and a change of a
// temporary deck. Just the second may produce a request.
TEST_F(StaticBuffTest, TheSwitchSendsOnlyAChangeOfANumberedDeckAndTheMirrorWaitsForTheAnswer) {
  auto mirror = UserData::Instance()->GetFormationData().GetDeckData(1);
  int redraws = 0;
  struct Case {
    int deckNum;
    bool press;
    std::size_t sends;
  };
  for (const Case c : {Case{1, true, 0}, Case{1, false, 1}, Case{-1, false, 0}}) {
    // Deck 1 is a copy, as a flip on the shared object would change the account's deck before any
    // answer.
    auto deck = c.deckNum == 1 ? std::make_shared<DeckData>(*mirror) : std::make_shared<DeckData>(-1, 12);
    auto view = engine::GameObject::Create("View")->AddComponent<SwitchView>();
    view->Setup(deck, [&redraws] { ++redraws; });
    redraws = 0;
    view->OnOffButton(c.press);
    ASSERT_EQ(view->sent.size(), c.sends) << c.deckNum << c.press;
    if (c.sends == 0) {
      // Pressing the current state closes without a redraw; a temporary deck redraws at once.
      EXPECT_EQ(redraws, c.deckNum == 1 ? 0 : 1);
      continue;
    }
    // The view's deck is already off here, while the account's deck still waits for the answer.
    EXPECT_TRUE(mirror->EnableBomStaticBuff());
    EXPECT_EQ(redraws, 0);
    view->OnOffButton(true);  // busy while the request runs
    EXPECT_EQ(view->sent.size(), 1u);
    // A refused update leaves the switch as the account has it, so that pressing again sends again.
    view->Refuse();
    EXPECT_TRUE(deck->EnableBomStaticBuff());
    view->OnOffButton(false);
    // The refused request stays in the list, so the repeated one is entry 1.
    ASSERT_EQ(view->sent.size(), 2u);
    EXPECT_TRUE(mirror->EnableBomStaticBuff());
    // Acceptance copies the deck into the account and runs the redraw callback once.
    view->sent[1]();
    EXPECT_FALSE(mirror->EnableBomStaticBuff());
    EXPECT_EQ(redraws, 1);
  }
}

}  // namespace
