#include "devserver/StaminaApi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devserver/ApiTestSupport.h"
#include "devserver/DevServer.h"
#include "devserver/GameAccountApi.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kToken = "tok-stamina-api";
constexpr const char* kPassword = "pw-stamina-api";
constexpr const char* kAccount = "p1";

Json Wallet(const char* category, const char* name, int val) {
  return Json{{"category", category}, {"name", name}, {"val", val}};
}

// 10 of a 60 gauge, 200 at most; 150 free and 300 paid stones; 4 fixed-30 and 3 half-gauge potions.
Json Account() {
  return Json{
      {"player", {{"player_code", "P1"}}},
      {"modules",
       {{"stamina", Json::array({Json{{"section", "basic"}, {"amount", 10}, {"capacity", 60}, {"max_capacity", 200}}})},
        {"experience", Json::array({Json{{"section", "basic"}, {"exp", 5}, {"level", 2}}})}}},
      {"wallets",
       Json::array({Wallet("money", "free_coin", 150), Wallet("money", "paid_coin", 300), Wallet("potion", "stamina_30", 4),
                    Wallet("potion", "stamina_half", 3), Wallet("potion", "exp_up", 9)})},
      {"potions",
       {{"stamina_30", {{"eff_type", "V"}, {"eff_val", 30}}}, {"stamina_half", {{"eff_type", "P"}, {"eff_val", 50}}}}}};
}

class StaminaApiTest : public api_test::SealedApiTest {
 protected:
  StaminaApiTest() : SealedApiTest("stamina_api", kToken, kPassword) {}
  void SetUp() override {
    MakeServer();
    ASSERT_TRUE(server_->Accounts()->Save(kAccount, account_));
    stamina_ = std::make_unique<StaminaApi>(*api_, *server_->Accounts(), kAccount);
    StartServer();
  }

  Json Stored() { return server_->Accounts()->Load(kAccount).document; }

  static std::int64_t HeldIn(const Json& doc, const std::string& name) {
    for (const Json& w : doc["wallets"]) {
      if (w["name"] == name) return w["val"].get<std::int64_t>();
    }
    return -1;
  }

  Json account_ = Account();
  std::unique_ptr<StaminaApi> stamina_;
};

TEST_F(StaminaApiTest, StonesPayFreeFirstThenPaidAndAddTheGaugeMaximumEach) {
  struct Case {
    const char* what;
    Json price;  // the document's stamina_price, or null for none
    int num;
    std::int64_t amount, freeCoin, paidCoin;
  };
  const Case cases[] = {
      {"default price, free stones only", nullptr, 1, 70, 50, 300},
      {"default price, into paid stones", nullptr, 3, 190, 0, 150},
      {"document's price", 40, 2, 130, 70, 300},
      {"a price of 0 keeps the default", 0, 1, 70, 50, 300},
  };
  for (const Case& c : cases) {
    Json doc = Account();
    if (!c.price.is_null()) doc["stamina_price"] = c.price;
    ASSERT_TRUE(server_->Accounts()->Save(kAccount, doc));
    const api_test::SealedAnswer answer = Call("player/restore/stamina/coin", Json{{"num", c.num}});
    ASSERT_EQ(answer.status, 200) << c.what << " " << answer.body.dump();
    const Json stored = Stored();
    EXPECT_EQ(stored["modules"]["stamina"][0]["amount"], c.amount) << c.what;
    EXPECT_EQ(HeldIn(stored, "free_coin"), c.freeCoin) << c.what;
    EXPECT_EQ(HeldIn(stored, "paid_coin"), c.paidCoin) << c.what;
    EXPECT_EQ(stored["modules"]["experience"], doc["modules"]["experience"]) << c.what;

    // The answer syncs the new stamina and every wallet spent, as stored.
    const Json& sync = answer.body["sync"];
    EXPECT_EQ(sync["module_prop"][0]["scope"], "player@P1") << c.what;
    EXPECT_EQ(sync["module_prop"][0]["data"]["stamina"][0], stored["modules"]["stamina"][0]) << c.what;
    ASSERT_TRUE(sync["wallet"][0]["data"].is_array()) << c.what;
    for (const Json& row : sync["wallet"][0]["data"]) {
      EXPECT_EQ(row["val"], HeldIn(stored, row["name"].get<std::string>())) << c.what << " " << row.dump();
    }
    EXPECT_EQ(sync["wallet"][0]["data"].size(), c.paidCoin < 300 ? 2u : 1u) << c.what;
  }
  EXPECT_EQ(stamina_->Restores(), 4);
}

TEST_F(StaminaApiTest, PotionsSpendTheHeldWalletAndAddTheirValueOrShareOfTheGauge) {
  struct Case {
    const char* name;
    int num;
    std::int64_t amount, held;
  };
  for (const Case& c : {Case{"stamina_30", 4, 130, 0}, Case{"stamina_half", 2, 70, 1}}) {
    ASSERT_TRUE(server_->Accounts()->Save(kAccount, Account()));
    const api_test::SealedAnswer answer = Call("player/restore/stamina/item", Json{{"name", c.name}, {"num", c.num}});
    ASSERT_EQ(answer.status, 200) << c.name << " " << answer.body.dump();
    const Json stored = Stored();
    EXPECT_EQ(stored["modules"]["stamina"][0]["amount"], c.amount) << c.name;
    EXPECT_EQ(HeldIn(stored, c.name), c.held) << c.name;
    EXPECT_EQ(HeldIn(stored, "free_coin"), 150) << c.name;
    EXPECT_EQ(answer.body["sync"]["module_prop"][0]["data"]["stamina"][0]["amount"], c.amount) << c.name;
    EXPECT_EQ(
        answer.body["sync"]["wallet"][0]["data"],
        Json::array({Json{{"category", "potion"}, {"name", c.name}, {"val", c.held}, {"revision", 0}, {"created_at", 0}}}))
        << c.name;
  }
}

TEST_F(StaminaApiTest, ARefusedRecoveryChangesNothing) {
  Json noCeiling = Account();
  noCeiling["modules"]["stamina"][0].erase("max_capacity");
  Json noModule = Account();
  noModule.erase("modules");
  struct Case {
    const char* what;
    Json doc;
    const char* path;
    Json body;
    int status;
    const char* reason;
  };
  const Case cases[] = {
      {"num missing", Account(), "player/restore/stamina/coin", Json::object(), 400, nullptr},
      {"num 0", Account(), "player/restore/stamina/coin", Json{{"num", 0}}, 400, nullptr},
      {"num negative", Account(), "player/restore/stamina/item", Json{{"name", "stamina_30"}, {"num", -1}}, 400, nullptr},
      {"num as text", Account(), "player/restore/stamina/coin", Json{{"num", "1"}}, 400, nullptr},
      {"num past int32", Account(), "player/restore/stamina/coin", Json{{"num", 4294967297LL}}, 400, nullptr},
      {"no potion name", Account(), "player/restore/stamina/item", Json{{"num", 1}}, 400, nullptr},
      {"not a stamina potion", Account(), "player/restore/stamina/item", Json{{"name", "exp_up"}, {"num", 1}}, 400, nullptr},
      {"no stamina module", noModule, "player/restore/stamina/coin", Json{{"num", 1}}, 400, nullptr},
      {"stones past the ceiling", Account(), "player/restore/stamina/coin", Json{{"num", 4}}, 422, "EXCESSIVE_STAMINA"},
      {"potions past the ceiling", Account(), "player/restore/stamina/item", Json{{"name", "stamina_30"}, {"num", 7}}, 422,
       "EXCESSIVE_STAMINA"},
      {"no ceiling stored", noCeiling, "player/restore/stamina/item", Json{{"name", "stamina_30"}, {"num", 1}}, 422,
       "EXCESSIVE_STAMINA"},
      {"too few potions", Account(), "player/restore/stamina/item", Json{{"name", "stamina_half"}, {"num", 4}}, 422,
       "NOT_ENOUGH_CURRENCY"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(server_->Accounts()->Save(kAccount, c.doc));
    const api_test::SealedAnswer answer = Call(c.path, c.body);
    EXPECT_EQ(answer.status, c.status) << c.what;
    if (c.reason != nullptr) {
      EXPECT_EQ(answer.body["data"]["rejected_reason"], c.reason) << c.what;
    }
    EXPECT_EQ(Stored(), c.doc) << c.what;
  }

  // Too few stones in all: neither wallet is touched, though the free ones would cover part.
  Json poor = Account();
  poor["wallets"][1]["val"] = 0;
  poor["modules"]["stamina"][0]["max_capacity"] = 999;
  ASSERT_TRUE(server_->Accounts()->Save(kAccount, poor));
  const api_test::SealedAnswer answer = Call("player/restore/stamina/coin", Json{{"num", 2}});
  EXPECT_EQ(answer.status, 422);
  EXPECT_EQ(answer.body["data"]["rejected_reason"], "NOT_ENOUGH_CURRENCY");
  EXPECT_EQ(Stored(), poor);
  EXPECT_EQ(stamina_->Restores(), 0);
}

// The road the client walks: a quest needs more stamina than is left, stones refill it, the quest
// starts and takes its cost.
TEST_F(StaminaApiTest, AQuestStartTakesTheStaminaCostTheDocumentNames) {
  GameAccountApi quests(*api_, *server_->Accounts(), kAccount);
  Json doc = Account();
  doc["quest_stamina"] = {{"7", 25}, {"8", 0}};
  ASSERT_TRUE(server_->Accounts()->Save(kAccount, doc));

  const api_test::SealedAnswer refused = Call("quest/start", Json{{"quest_id", 7}});
  EXPECT_EQ(refused.status, 422);
  EXPECT_EQ(refused.body["data"]["rejected_reason"], "NOT_ENOUGH_COST");
  EXPECT_EQ(Stored(), doc);

  ASSERT_EQ(Call("player/restore/stamina/coin", Json{{"num", 1}}).status, 200);
  const api_test::SealedAnswer started = Call("quest/start", Json{{"quest_id", 7}});
  ASSERT_EQ(started.status, 200) << started.body.dump();
  EXPECT_FALSE(started.body["data"]["txid"].get<std::string>().empty());
  EXPECT_EQ(Stored()["modules"]["stamina"][0]["amount"], 45);
  EXPECT_EQ(started.body["sync"]["module_prop"][0]["data"]["stamina"][0]["amount"], 45);

  // Quests without a named cost (or with 0) start free and sync nothing.
  for (int quest : {8, 9}) {
    const api_test::SealedAnswer free = Call("quest/start", Json{{"quest_id", quest}});
    ASSERT_EQ(free.status, 200) << quest;
    EXPECT_FALSE(free.body.contains("sync")) << quest;
  }
  EXPECT_EQ(Stored()["modules"]["stamina"][0]["amount"], 45);
}

}  // namespace
}  // namespace devserver
