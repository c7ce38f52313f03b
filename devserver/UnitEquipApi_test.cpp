/*
 * Sends unit growth requests to a running test server and checks both the answer and the account
 * document that ends up in the store. SetUp saves one fixed account, registers UnitEquipApi for it
 * and starts the server, so each test begins from the same stock. Tests go through Call, then read
 * the result back with Stored and Item. The expected numbers all follow from the rows in Account,
 * so a change there has to be carried into the tests.
 */
#include "devserver/UnitEquipApi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devserver/ApiTestSupport.h"
#include "devserver/DevServer.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kToken = "tok-unit-equip-api";
constexpr const char* kPassword = "pw-unit-equip-api";
// The account is saved, served and read back under this one id; the three uses must agree.
constexpr const char* kAccount = "p1";

// Amounts are chosen so that each request just succeeds or just fails. Gold 1000 pays for the
// class change (500) or the weapon (600), but not for both. Recipe 5 wants sub-skill 40 twice,
// while stock has one copy and unit 2 wears the other. Unit 1 already has its weapon at level 1,
// unit 2 has none. With "max_rank" 1, a single class change reaches the last class.
Json Account() {
  return Json{
      {"player", {{"player_code", "P1"}}},
      {"units", Json::array({Json{{"instance_id", 1},
                                  {"card_id", 101},
                                  {"rank", 0},
                                  {"uqw_lv", 1},
                                  {"gear_set", {{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}}}},
                             Json{{"instance_id", 2},
                                  {"card_id", 101},
                                  {"rank", 0},
                                  {"uqw_lv", 0},
                                  {"aa", {{"s1", 0}, {"s2", 40}, {"s3", 0}, {"s4", 0}}}}})},
      {"wallets", Json::array({Json{{"category", "point"}, {"name", "gold"}, {"val", 1000}}})},
      {"skins", Json::array({Json{{"cid", 101}, {"skins", Json::array({3})}}})},
      {"items", Json::array({Json{{"id", "item.equip.11"}, {"val", 1}}, Json{{"id", "item.equip.12"}, {"val", 1}},
                             Json{{"id", "item.equip.13"}, {"val", 1}}, Json{{"id", "item.equip.14"}, {"val", 1}},
                             Json{{"id", "skill.attachable.40"}, {"val", 1}}, Json{{"id", "item.sskill_rcp.5"}, {"val", 1}},
                             Json{{"id", "item.uqw.30"}, {"val", 3}}, Json{{"id", "item.uqw.50"}, {"val", 1}},
                             Json{{"id", "item.uqw_mat"}, {"val", 2}}})},
      {"growth_tables",
       {{"cards",
         {{"101",
           {{"rarity", 3},
            {"max_rank", 1},
            {"uqw_max_level", 3},
            {"uqw_create", {{"gold", 600}, {"materials", Json::array({Json{{"rid", "item.uqw_mat"}, {"count", 2}}})}}}}}}},
        {"upgrade_costs",
         Json::array({Json{{"rarity", 3}, {"times", 1}, {"cost_num", 500}, {"cost_resource", "wallet.point.gold"}}})},
        {"recipes",
         Json::array({Json{
             {"recipe_id", 5}, {"item", "item.sskill_rcp.5"}, {"combined", 77}, {"materials", Json::array({40, 40})}}})},
        {"uqw_items", Json::array({Json{{"id", 1}, {"rid", "item.uqw.30"}, {"rate", 30}},
                                   Json{{"id", 2}, {"rid", "item.uqw.50"}, {"rate", 50}}})}}}};
}

// The slot is passed as plain text so that a test can also send a name outside A to D.
Json EquipBody(int unit, const char* slot, int id) {
  return Json{{"instance_id", unit}, {"equip", Json::array({Json{{"slot", slot}, {"id", id}}})}};
}

class UnitEquipApiTest : public api_test::SealedApiTest {
 protected:
  UnitEquipApiTest() : SealedApiTest("unit_equip_api", kToken, kPassword) {}
  // The order matters: the server object supplies the store, the account must be in it before a
  // request arrives, and the routes are registered before StartServer. The fixed seed 7 makes the
  // weapon roll repeatable.
  void SetUp() override {
    MakeServer();
    ASSERT_TRUE(server_->Accounts()->Save(kAccount, Account()));
    api_equip_ = std::make_unique<UnitEquipApi>(*api_, *server_->Accounts(), kAccount, 7u);
    StartServer();
  }

  // Loads from the store on each call and returns a copy, so a result kept as "before" is not
  // touched by later requests.
  Json Stored() { return server_->Accounts()->Load(kAccount).document; }
  // Gives 0 for a missing row as well as for a row with "val" 0, so an expected 0 accepts either
  // form of used up.
  static std::int64_t Item(const Json& doc, const std::string& id) {
    for (const auto& row : doc["items"]) {
      if (row["id"] == id) return row["val"].get<std::int64_t>();
    }
    return 0;
  }

  // Kept as a member so that tests can read Changes() after their requests.
  std::unique_ptr<UnitEquipApi> api_equip_;
};

TEST_F(UnitEquipApiTest, EquippingUsesOnePieceAndFillsTheSlot) {
  const auto answer = Call("unit/gear/equip", EquipBody(1, "B", 12));
  ASSERT_EQ(answer.status, 200);
  const Json doc = Stored();
  EXPECT_EQ(doc["units"][0]["gear_set"]["B"], 12);
  EXPECT_EQ(Item(doc, "item.equip.12"), 0);
  EXPECT_EQ(answer.body["sync"]["unit"][0]["data"][0]["gear_set"]["B"], 12);
  // A piece that is used up is still reported, as a row with "val" 0, so the client learns that
  // the count fell.
  EXPECT_EQ(answer.body["sync"]["item"][0]["data"][0], (Json{{"id", "item.equip.12"}, {"val", 0}}));
}

// Runs every case against the same account. This works only because a refusal leaves the document
// as it was; a case that changed something would disturb those after it.
TEST_F(UnitEquipApiTest, RefusalsChangeNothing) {
  struct Case {
    const char* what;
    const char* path;
    Json body;
    int status;
    // Null for the 400 and 404 answers, where only the status is compared.
    const char* reason;
  };
  // The weapon case sends 2 x 30 + 50 = 110, above the limit of 100, with all pieces in stock, so
  // the rate alone causes the refusal. In the last case "alt" names no unit, leaving one stock
  // copy of sub-skill 40 for a recipe that needs two.
  const Case cases[] = {
      {"unknown slot", "unit/gear/equip", EquipBody(1, "E", 11), 422, "INVALID_GEAR_SLOT"},
      {"piece not held", "unit/gear/equip", EquipBody(1, "A", 19), 422, "NOT_ENOUGH_MATERIAL"},
      {"no such unit", "unit/gear/equip", EquipBody(9, "A", 11), 404, nullptr},
      {"slots not worn", "unit/upgrade", Json{{"instance_id", 1}}, 422, "CONDITIONS_VIOLATION"},
      {"second 30 passes 100", "unit/enhancement/uniqueWeapon",
       Json{{"instance_id", 1},
            {"items", Json::array({Json{{"id", 1}, {"quantity", 2}}, Json{{"id", 2}, {"quantity", 1}}})}},
       400, nullptr},
      {"weapon not created", "unit/enhancement/uniqueWeapon",
       Json{{"instance_id", 2}, {"items", Json::array({Json{{"id", 1}, {"quantity", 1}}})}}, 422, "CONDITIONS_VIOLATION"},
      {"created twice", "unit/enhancement/uniqueWeapon", Json{{"instance_id", 1}, {"items", nullptr}}, 422,
       "ALREADY_MAX_LEVEL"},
      {"material twice, one attached elsewhere", "item/subskill/synthesize",
       Json{{"recipe_id", 5}, {"alt", {{"s1", 0}, {"s2", 0}, {"s3", 0}, {"s4", 0}}}}, 422, "NOT_ENOUGH_MATERIAL"},
  };
  const Json before = Stored();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto answer = Call(c.path, c.body);
    EXPECT_EQ(answer.status, c.status);
    if (c.reason != nullptr) {
      EXPECT_EQ(answer.body["data"]["rejected_reason"], c.reason);
    }
    // Compared after each case, inside the trace, so a failure names the request that caused the
    // change.
    EXPECT_EQ(Stored(), before);
  }
  EXPECT_EQ(api_equip_->Changes(), 0);
}

TEST_F(UnitEquipApiTest, TheClassChangeNeedsAllFourPiecesAndThePriceAndUsesThemUp) {
  // The first pair is spelled out because the type of the list is deduced from it; the braces that
  // follow convert to it.
  for (auto [slot, id] : {std::pair{"A", 11}, {"B", 12}, {"C", 13}, {"D", 14}}) {
    ASSERT_EQ(Call("unit/gear/equip", EquipBody(1, slot, id)).status, 200);
  }
  const auto answer = Call("unit/upgrade", Json{{"instance_id", 1}});
  ASSERT_EQ(answer.status, 200);
  EXPECT_EQ(answer.body["data"]["unit"]["rank"], 1);
  const Json doc = Stored();
  // The worn pieces are consumed, not returned to stock. The comparison of ordered_json objects
  // also depends on key order.
  EXPECT_EQ(doc["units"][0]["gear_set"], (Json{{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}}));
  // The cost row for rarity 3 and times 1 (rank 0 + 1) takes 500 of the 1000 gold.
  EXPECT_EQ(doc["wallets"][0]["val"], 500);
  EXPECT_EQ(answer.body["sync"]["wallet"][0]["data"][0]["val"], 500);
  // At the last class no further change is sold.
  EXPECT_EQ(Call("unit/upgrade", Json{{"instance_id", 1}}).body["data"]["rejected_reason"], "THERE_NO_UPGRADE");
}

// The 2 in "alt" names unit 2, whose slot s2 holds the second copy of sub-skill 40. One copy comes
// from stock (1 to 0) and the other out of that slot, which is left at 0.
TEST_F(UnitEquipApiTest, ACombinationTakesStockAndTheNamedUnitsCopy) {
  const Json body{{"recipe_id", 5},
                  {"alt", {{"s1", 0}, {"s2", 2}, {"s3", 0}, {"s4", 0}}},
                  {"wc_skill", {{"s1", 0}, {"s2", 0}, {"s3", 0}, {"s4", 0}}},
                  {"wc_alt", {{"s1", nullptr}, {"s2", nullptr}, {"s3", nullptr}, {"s4", nullptr}}}};
  const auto answer = Call("item/subskill/synthesize", body);
  ASSERT_EQ(answer.status, 200);
  const Json doc = Stored();
  EXPECT_EQ(Item(doc, "skill.attachable.40"), 0);
  EXPECT_EQ(Item(doc, "skill.attachable.77"), 1);
  EXPECT_EQ(Item(doc, "item.sskill_rcp.5"), 0);
  EXPECT_EQ(doc["units"][1]["aa"]["s2"], 0);
  EXPECT_EQ(answer.body["data"]["generated_resource"]["rid"], "skill.attachable.77");
}

TEST_F(UnitEquipApiTest, CreatingTheWeaponTakesGoldAndMaterialsAndReinforcementUsesTheItemsEitherWay) {
  // Unit 2 is used because its weapon level is 0; a null "items" asks for creation.
  const auto created = Call("unit/enhancement/uniqueWeapon", Json{{"instance_id", 2}, {"items", nullptr}});
  ASSERT_EQ(created.status, 200);
  EXPECT_EQ(created.body["data"]["unit"]["uqw_lv"], 1);
  Json doc = Stored();
  // 1000 - 600 gold leaves 400, and both pieces of the material are spent.
  EXPECT_EQ(doc["wallets"][0]["val"], 400);
  EXPECT_EQ(Item(doc, "item.uqw_mat"), 0);

  // 30 + 50 = 80: the roll decides, the three pieces are gone in any case.
  const auto tried =
      Call("unit/enhancement/uniqueWeapon",
           Json{{"instance_id", 1},
                {"items", Json::array({Json{{"id", 1}, {"quantity", 1}}, Json{{"id", 2}, {"quantity", 1}}})}});
  ASSERT_EQ(tried.status, 200);
  doc = Stored();
  // One piece of each item was sent: 3 - 1 = 2 and 1 - 1 = 0.
  EXPECT_EQ(Item(doc, "item.uqw.30"), 2);
  EXPECT_EQ(Item(doc, "item.uqw.50"), 0);
  // The outcome is read from the answer and the stored level must match it, so the test holds
  // whichever way the roll goes.
  const bool success = tried.body["data"]["enhance_status"].get<bool>();
  EXPECT_EQ(doc["units"][0]["uqw_lv"], success ? 2 : 1);
}

TEST_F(UnitEquipApiTest, AUnitWearsAnOwnedSkinOrItsOwnLookAndNothingElse) {
  auto worn = Call("unit/skin/equip", Json{{"instance_id", 1}, {"skin_no", 3}});
  ASSERT_EQ(worn.status, 200) << worn.body.dump();
  EXPECT_EQ(Stored()["units"][0]["skin"], 3);
  EXPECT_EQ(worn.body["sync"]["unit"][0]["data"][0]["skin"], 3);
  // Taken while skin 3 is worn, so the refusals below must leave that skin in place.
  const Json before = Stored();
  // Skin 4 is not owned by card 101, unit 9 does not exist, and -1 is no skin number. An unknown
  // unit gives 422 here, whereas unit/gear/equip gives 404.
  for (const Json& refused : {Json{{"instance_id", 1}, {"skin_no", 4}}, Json{{"instance_id", 9}, {"skin_no", 0}},
                              Json{{"instance_id", 1}, {"skin_no", -1}}}) {
    EXPECT_EQ(Call("unit/skin/equip", refused).status, 422) << refused.dump();
  }
  EXPECT_EQ(Call("unit/skin/equip", Json{{"instance_id", 1}}).status, 400);
  EXPECT_EQ(Stored(), before);
  // Skin 0 is accepted although the "skins" row lists only 3.
  ASSERT_EQ(Call("unit/skin/equip", Json{{"instance_id", 1}, {"skin_no", 0}}).status, 200);
  EXPECT_EQ(Stored()["units"][0]["skin"], 0);
}

TEST_F(UnitEquipApiTest, ASubSkillMovesBetweenStockAndSlots) {
  // Unit 2 has sub-skill 40 in slot 2; one more copy is in stock.
  auto attach = Call("unit/skill/attach", Json{{"instance_id", 1}, {"slot_no", 3}, {"skill_id", "skill.attachable.40"}});
  ASSERT_EQ(attach.status, 200) << attach.body.dump();
  Json doc = Stored();
  // Unit 1 starts without an "aa" object, so this also covers attaching to a unit that has no
  // slots stored yet.
  EXPECT_EQ(doc["units"][0]["aa"]["s3"], 40);
  EXPECT_EQ(Item(doc, "skill.attachable.40"), 0);
  EXPECT_EQ(attach.body["sync"]["unit"][0]["data"][0]["aa"]["s3"], 40);
  // No copy left in stock: refused, nothing changes.
  const Json before = Stored();
  // The copy still worn by unit 2 does not count as stock.
  EXPECT_EQ(Call("unit/skill/attach", Json{{"instance_id", 1}, {"slot_no", 1}, {"skill_id", "skill.attachable.40"}}).status,
            422);
  EXPECT_EQ(Call("unit/skill/detach", Json{{"instance_id", 1}, {"slot_no", 1}}).status, 422);  // empty slot
  EXPECT_EQ(Call("unit/skill/detach", Json{{"instance_id", 1}, {"slot_no", 5}}).status, 422);
  // An id without the sub-skill prefix is a malformed request (400), not a refusal by the rules
  // (422).
  EXPECT_EQ(Call("unit/skill/attach", Json{{"instance_id", 1}, {"slot_no", 1}, {"skill_id", "item.a"}}).status, 400);
  EXPECT_EQ(Stored(), before);
  // A detach puts the copy back in stock.
  ASSERT_EQ(Call("unit/skill/detach", Json{{"instance_id", 2}, {"slot_no", 2}}).status, 200);
  doc = Stored();
  EXPECT_EQ(doc["units"][1]["aa"]["s2"], 0);
  // Stock was 0 after the attach, so the 1 is the copy taken off unit 2.
  EXPECT_EQ(Item(doc, "skill.attachable.40"), 1);
}

}  // namespace
}  // namespace devserver
