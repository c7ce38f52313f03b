/*
 * Checks the price lookup, the shortage text and the guard against double sending, using small
 * in-memory tables. SetUp loads the cost and wallet tables, creates the wallet manager and
 * registers units 10 and 11. The tests set balances with Hold and build a Dialog whose
 * SendClassChange override stores the callbacks instead of contacting a server. Calling ok or fail
 * on a stored entry plays the answer, so the test decides when it comes and how it ends.
 */
#include "unit/detail/cUnitClassChange.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/possessions/PossessionsTestSupport.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Resources.h"
#include "engine/loop/PlayerLoop.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

// Keeps every class change sent and answers when the test says so.
class ClassChangeUnderTest : public engine::Cloneable<ClassChangeUnderTest, cUnitClassChange> {
 public:
  struct Sent {
    int invId;
    std::function<void()> ok;
    std::function<void()> fail;
  };
  // Its size is the number of confirms that got past both the m_run and the cost check.
  std::vector<Sent> sent;

 protected:
  void SendClassChange(int invId, std::function<void()> onSuccess, std::function<void()> onError) override {
    sent.push_back({invId, std::move(onSuccess), std::move(onError)});
  }
};

class ClassChangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Rarity 1 changing to rank 1 costs 500 gold, to rank 2 three unit points.
    ClassChangeCostTable costs;
    costs.table = {{1, 1, 500, "wallet.point.gold"}, {1, 2, 3, "wallet.point.unit_pt"}};
    tables.w.source->AddTable("unit_upgrade_cost.asset", costs);
    cWalletTemplateTable wallets;
    wallets.table = {possessions_test::Wallet(1, "point", "gold", 999999),
                     possessions_test::Wallet(2, "point", "unit_pt", 999)};
    // The shortage text must show this display name rather than unit_pt, the name part of the id.
    wallets.table[1].wallet_name = "ユニットポイント";
    tables.w.source->AddTable("wallet_template.asset", wallets);
    ASSERT_TRUE(tables.Load());
    engine::Resources::SetRoot(uipages_test::ResourceRoot());
    // Added only when absent, so that the set-up of a later test does not register the same update
    // twice.
    if (!engine::PlayerLoop::HasSystem("assets.operations")) {
      engine::PlayerLoop::AddSystem(engine::LoopPhase::PreUpdate, "assets.operations",
                                    [] { engine::AssetOperations::Update(); });
    }
    RegisterUiPageTemplateTypes();
    engine::GameObject::Create("Wallet")->AddComponent<cWalletManager>()->Init();
    auto rank1 = account_test::Unit(11, 101);
    // At rank 1 the next rank is 2, so unit 11 is priced by the unit-point row, while unit 10
    // falls under the gold row.
    rank1.evoRank = 1;
    UserData::Instance()->SetUnitData({account_test::Unit(10, 101), rank1});
  }

  engine::Ref<ClassChangeUnderTest> Dialog(int invId) {
    auto dialog = engine::GameObject::Create("ClassChange")->AddComponent<ClassChangeUnderTest>();
    dialog->m_costAmountText = engine::GameObject::Create("Cost")->AddComponent<engine::Text>();
    // m_baseCanvas is left null here, so the sorting order passed in has no effect.
    dialog->Setup(invId, 1400);
    return dialog;
  }
  static void Hold(int64_t gold, int64_t unitPoints) {
    cWalletManager::Instance()->UpdateWalletData({possessions_test::WalletRecord("wallet.point.gold", gold),
                                                  possessions_test::WalletRecord("wallet.point.unit_pt", unitPoints)});
  }
  engine::testing::World& world() { return tables.w.world; }

  account_test::UnitTablesWorld tables;
};

TEST_F(ClassChangeTest, TheCostRowGoesByRarityAndTheNextRank) {
  struct Case {
    int invId;  // 10 is at rank 0, 11 at rank 1
    int64_t gold;
    int64_t unitPoints;
    int amount;
    bool covered;
  };
  // Exactly 500 gold is enough and 499 is not. The second and fourth cases hold plenty of the
  // other resource, which shows that only the resource named by the row counts.
  const Case cases[] = {{10, 500, 0, 500, true}, {10, 499, 99, 500, false}, {11, 0, 3, 3, true}, {11, 99999, 2, 3, false}};
  for (const Case& c : cases) {
    Hold(c.gold, c.unitPoints);
    auto dialog = Dialog(c.invId);
    EXPECT_EQ(dialog->GetCostAmount(), c.amount) << c.invId;
    EXPECT_EQ(dialog->HasCost(), c.covered) << c.invId << " " << c.gold << "/" << c.unitPoints;
  }
}

TEST_F(ClassChangeTest, NoCostRowCostsNothingAndIsNeverCovered) {
  auto rank2 = account_test::Unit(12, 101);
  rank2.evoRank = 2;  // no row for rank 3
  UserData::Instance()->SetUnitData({rank2});
  // Both balances are far above the known prices, so the refusal can only come from the missing
  // row.
  Hold(99999, 999);
  auto dialog = Dialog(12);
  EXPECT_EQ(dialog->GetCostAmount(), 0);
  EXPECT_FALSE(dialog->HasCost());
  dialog->OnRunClassChange();
  EXPECT_TRUE(dialog->sent.empty());
}

TEST_F(ClassChangeTest, AShortageNamesTheResourceThatIsShortAndSendsNothing) {
  Hold(0, 0);
  EXPECT_EQ(Dialog(10)->ShortageText(), "所持ゴールドが不足しています");
  EXPECT_EQ(Dialog(11)->ShortageText(), "所持ユニットポイントが不足しています");
  auto dialog = Dialog(11);
  // Neither confirm may send, and the page must not count as running, because the shortage branch
  // returns before m_run is set.
  dialog->OnRunClassChange();
  dialog->OnRunClassChange();
  EXPECT_TRUE(dialog->sent.empty());
  EXPECT_FALSE(dialog->IsRunning());
}

TEST_F(ClassChangeTest, ADoubleConfirmSendsOnceAndAFailureTakesTheNextConfirm) {
  Hold(500, 0);
  auto dialog = Dialog(10);
  int completed = 0;
  dialog->CompleteClassChangeEvent = [&] { ++completed; };
  dialog->OnRunClassChange();
  // Ignored, since the first confirm set m_run and no answer has arrived; sent therefore stays at
  // one entry.
  dialog->OnRunClassChange();
  ASSERT_EQ(dialog->sent.size(), 1u);
  EXPECT_EQ(dialog->sent[0].invId, 10);
  // The failure callback clears m_run, which is what lets the next confirm add a second entry.
  dialog->sent[0].fail();
  EXPECT_FALSE(dialog->IsRunning());
  dialog->OnRunClassChange();
  ASSERT_EQ(dialog->sent.size(), 2u);
  dialog->sent[1].ok();
  EXPECT_EQ(completed, 0);  // raised one frame later
  // Runs frames so that the completion routine can pass its first yield and raise the event.
  world().Step(2);
  EXPECT_EQ(completed, 1);
}

}  // namespace
