/*
 * Extends the quest world so that key counters have wallets to read. SetUp loads five wallet
 * templates and then starts the wallet manager; a test calls Hold afterwards to give the player
 * counts. The static helpers build a counter origin and a quest list under a parent the test
 * chooses.
 */
#pragma once

// Test helpers of the dungeon and dungeon-attack pages: the quest world with wallet templates
// for the keys, a wallet manager, and key counter and list objects made in code.

#include <string>
#include <vector>

#include "account/possessions/PossessionsTestSupport.h"
#include "account/possessions/cWalletManager.h"
#include "masterdata/quest/QuestTestSupport.h"
#include "quest/state/QuestViewController.h"

namespace dungeonpages_test {

class KeyWorld : public quest_test::QuestWorld {
 protected:
  void SetUp() override {
    QuestWorld::SetUp();
    cWalletTemplateTable wallets;
    wallets.table = {
        possessions_test::Wallet(1, "dungeon_key", "red", 999), possessions_test::Wallet(2, "dungeon_key", "blue", 999),
        possessions_test::Wallet(3, "quest_key", "normal", 999), possessions_test::Wallet(4, "quest_key", "premium", 999),
        possessions_test::Wallet(5, "quest_key", "ancient", 999)};
    // The table has to be in the source before Preload runs. If the preload fails, the ASSERT
    // leaves SetUp at once and no wallet manager is created.
    w.source->AddTable("wallet_template.asset", wallets);
    ASSERT_TRUE(w.Run(w.manager->Preload()));
    wallet = engine::GameObject::Create("Wallet")->AddComponent<cWalletManager>();
    wallet->Init();
  }
  // Each pair is a record's rid and its count, passed on through UpdateWalletData as one batch.
  void Hold(std::vector<std::pair<std::string, int64_t>> counts) {
    std::vector<ServerData::PlayerWallet> records;
    for (const auto& [rid, count] : counts) records.push_back(possessions_test::WalletRecord(rid, count));
    wallet->UpdateWalletData(records);
  }
  static engine::Ref<CostView> CounterOrigin(engine::Transform* parent) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("KeyCounter", parent);
    auto view = object->AddComponent<CostView>();
    view->m_before = engine::GameObject::Create("Value", object->transform())->AddComponent<engine::Text>();
    return view;
  }
  static engine::Ref<QuestViewController> List(engine::Transform* parent, const std::string& name) {
    return engine::GameObject::Create(name, parent)->AddComponent<QuestViewController>();
  }
  // No selection comes back as nullopt, so a test can compare the result directly with an id or
  // with nullopt.
  static std::optional<int> SelectedId(const engine::Ref<QuestViewController>& list) {
    const std::optional<QuestData> selected = list->GetSelectedData();
    return selected ? std::optional<int>(selected->Id()) : std::nullopt;
  }

  engine::Ref<cWalletManager> wallet;
};

}  // namespace dungeonpages_test
