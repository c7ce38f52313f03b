/*
 * Checks which owned units are offered for a product that gives awakening points: those whose
 * rarity and class system match the points' wallet template. The tables are registered and loaded
 * first, then the wallet manager is initialised and the units stored, since the candidates are
 * worked out from all of these.
 */
#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/possessions/PossessionsTestSupport.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/UnitTablesTestSupport.h"
#include "masterdata/shop/cShopDataTable.h"
#include "shop/window/WindowPurchaseBase.h"
#include "ui/icons/data/cIconKeysDataUnit.h"

namespace {

// Cards 101 (class 100, R), 103 (class 100, SR) and 104 (class 200, R); class 100 is of system
// 7 and class 200 of system 8; the awakening points are for R units of system 7.
TEST(AwakePointCandidatesTest, OnlyOwnedUnitsOfTheRarityAndClassSystemAreOffered) {
  account_test::UnitTablesWorld tables;
  cJobDataTable jobs;
  for (auto [id, system] : {std::pair{100, 7}, std::pair{101, 7}, std::pair{102, 7}, std::pair{200, 8}}) {
    cJobData job;
    job.id = id;
    job.system_id = system;
    jobs.table.push_back(job);
  }
  tables.w.source->AddTable("job_data.asset", jobs);
  cWalletTemplateTable wallets;
  // The product names only "awake_pt_r_7"; the rarity and system to match come from this template.
  cWalletTemplate points = possessions_test::Wallet(1, "spap", "awake_pt_r_7", 99);
  points.unit_rarity = "R";
  points.class_system_id = 7;
  wallets.table = {points};
  tables.w.source->AddTable("wallet_template.asset", wallets);
  tables.w.source->AddTable("item_template.asset", cItemTemplateTable{});
  ASSERT_TRUE(tables.Load());
  auto host = engine::GameObject::Create("Wallet");
  auto manager = host->AddComponent<cWalletManager>();
  manager->Init();

  std::vector<ServerData::PlayerUnit> owned;
  int invId = 1;
  for (int card : {104, 101, 103, 101}) {
    ServerData::PlayerUnit unit;
    // Inventory ids follow the list order, so card 104 gets 1, 101 gets 2, 103 gets 3 and the
    // second 101 gets 4.
    unit.invId = invId++;
    unit.cardId = card;
    owned.push_back(unit);
  }
  UserData::Instance()->SetUnitData(owned);

  cShopData product;
  product.id = 1;
  product.shopItems = cRewardTable({cReward("spap", "awake_pt_r_7", 1)});
  std::vector<int> offered;
  for (const auto& icon : WindowPurchaseBase::AwakePointCandidates(product)) offered.push_back(icon->Id);
  // Both copies of card 101 are offered separately, by inventory id. 103 fails on rarity and 104
  // on class system.
  EXPECT_EQ(offered, (std::vector<int>{2, 4}));

  cShopData unknown = product;
  // Points without a wallet template give no condition to match, so nothing is offered.
  unknown.shopItems = cRewardTable({cReward("spap", "no_such_points", 1)});
  EXPECT_TRUE(WindowPurchaseBase::AwakePointCandidates(unknown).empty());
}

}  // namespace
