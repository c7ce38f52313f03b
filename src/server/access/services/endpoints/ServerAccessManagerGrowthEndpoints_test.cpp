/*
 * Drives endpoint methods of ServerAccessManager against a fake sender and compares the exact JSON
 * body and path of each request with literal text. The fixture supplies the manager, and SentJson
 * and SentPath read back a request by its position in the sending order. Reply feeds in a server
 * answer, which the later tests use to check callbacks and the user state changed by them. Because
 * bodies are compared as whole strings, field order and explicit nulls are part of what is fixed
 * here. The calls cover growth, lottery, present, story, deck and board game endpoints.
 */
#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletData.h"
#include "account/units/decks/DeckData.h"
#include "engine/json/Record.h"
#include "server/access/services/EndpointTestSupport.h"
#include "server/records/client/player/PlayerTeamSlot.h"

namespace {

using pav::api::testing::FakeHttpSender;

struct GrowthEndpointsTest : access_test::EndpointFixture {};

// The client's zero-based indexes must come out one higher: 0 as 1, 1 as 2, 2 as 3. SetEquipment
// is the exception in the table, with slot 2 sent as the letter "C".
TEST_F(GrowthEndpointsTest, SlotAndSkillIndexesCountFromOneOnTheWire) {
  // One call with the path and body it must produce. The lambdas take auto& and are stored as
  // std::function, so one table can hold calls to methods with different parameters.
  struct Case {
    std::function<void(ServerAccessManager&)> call;
    const char* path;
    const char* json;
  };
  const Case cases[] = {
      {[](auto& m) { m.EquipExSkill(31, 0, nullptr, nullptr); }, "unit/exskill/equip",
       R"({"instance_id":31,"slot_no":1,"mode":"primary"})"},
      {[](auto& m) { m.EquipRentalUnitExSkill(31, 2, nullptr, nullptr); }, "unit/exskill/equip",
       R"({"instance_id":31,"slot_no":3,"mode":"rental"})"},
      {[](auto& m) { m.AttachSubSkill(31, 1, 42, nullptr, nullptr); }, "unit/skill/attach",
       R"({"instance_id":31,"slot_no":2,"skill_id":"skill.attachable.42"})"},
      {[](auto& m) { m.DetachSubSkill(31, 0, nullptr, nullptr); }, "unit/skill/detach", R"({"instance_id":31,"slot_no":1})"},
      {[](auto& m) { m.SetEquipment(31, 2, 77, nullptr, nullptr); }, "unit/gear/equip",
       R"({"instance_id":31,"equip":[{"slot":"C","id":77}]})"},
  };
  // Requests are numbered over the whole test, so the index has to grow with each case.
  std::size_t n = 0;
  for (const Case& c : cases) {
    c.call(*w.manager);
    EXPECT_EQ(SentJson(n), c.json) << c.path;
    EXPECT_EQ(SentPath(n), c.path);
    // Answers the request so that it is no longer pending when the next case sends its own.
    Reply(R"({"status":{"code":0}})");
    ++n;
  }
}

// The category is the same for each wallet, so the name is what separates the coin cases from the
// item case in the test below.
cWalletData Wallet(const std::string& name) {
  cWalletTemplate t;
  t.category = "item";
  t.name = name;
  return cWalletData(t, 10);
}

// Three different currency names must reach the same coin path with the same body, which holds the
// count and no name. The fourth is an ordinary item and must be named.
TEST_F(GrowthEndpointsTest, StaminaPaidWithPremiumCurrencyTakesTheCoinPathWithoutAName) {
  struct Case {
    const char* wallet;
    const char* path;
    const char* json;
  };
  const Case cases[] = {
      {"free_coin", "player/restore/stamina/coin", R"({"num":3})"},
      {"stone", "player/restore/stamina/coin", R"({"num":3})"},
      {"paid_coin", "player/restore/stamina/coin", R"({"num":3})"},
      {"stamina_s", "player/restore/stamina/item", R"({"name":"stamina_s","num":3})"},
  };
  std::size_t n = 0;
  for (const Case& c : cases) {
    // Stops the test if nothing was queued, since the checks below would then ask for a request
    // that does not exist.
    ASSERT_TRUE(w.manager->RestoreStamina(Wallet(c.wallet), 3, nullptr, nullptr));
    EXPECT_EQ(SentJson(n), c.json) << c.wallet;
    EXPECT_EQ(SentPath(n), c.path) << c.wallet;
    Reply(R"({"status":{"code":0},"data":{}})");
    ++n;
  }
}

// Covers two senders of the same deck: UpdateTeam wraps it with section, number and label, while
// SaveSugorokuBattleDeck sends it beside a transaction id without those three fields.
TEST_F(GrowthEndpointsTest, ADeckSendsItsFilledSlotsNumberedWithoutGapsAndItsBomOnlyWhenSet) {
  using SlotFormat = ServerData::PlayerTeamSlot::SlotFormat;
  DeckData deck(2, "front", 3);
  deck.SetEnableBomStaticBuff(false);
  // The empty slot sits between the two filled ones. Units 11 and 13 hold positions 0 and 2 here
  // but must be sent as 0 and 1.
  deck.SetSlots(std::vector<std::shared_ptr<DeckSlotData>>{std::make_shared<DeckSlotData>(11, true, 0),
                                                           DeckSlotData::CreateEmpty(),
                                                           std::make_shared<DeckSlotData>(13, false, 1)});
  ASSERT_TRUE(w.manager->UpdateTeam(deck, nullptr, nullptr));
  // The expected slot texts are made by SlotFormat itself, so this test fixes which slots are sent
  // and how they are numbered, not the layout inside a slot.
  const std::string unit0 = SlotFormat::CreateUnitJson(0, 11, true, {0, 0, 0, 0}, 0);
  const std::string unit1 = SlotFormat::CreateUnitJson(1, 13, false, {0, 0, 0, 0}, 1);
  // Each slot is a JSON text carried as a string inside the outer JSON, so it has to be escaped
  // once more before it can be compared.
  auto quoted = [](const std::string& text) { return engine::json::ToText(text); };
  EXPECT_EQ(SentJson(0), R"({"composition":{"section":"unit_deck","no":2,"label":"front","slots":[)" + quoted(unit0) + "," +
                             quoted(unit1) + R"(],"exdata":"{\"bom_buf\":false}"}})");
  Reply(R"({"status":{"code":0},"data":{}})");

  // With a BOM set, a further entry is expected after the units. The first request, sent without
  // one, must hold the two units alone; the changed flag must show up in exdata.
  deck.SetBom(5);
  deck.SetEnableBomStaticBuff(true);
  ASSERT_TRUE(w.manager->SaveSugorokuBattleDeck("tx", deck, nullptr, nullptr));
  EXPECT_EQ(SentJson(1), R"({"txid":"tx","deck":{"slots":[)" + quoted(unit0) + "," + quoted(unit1) + "," +
                             quoted(SlotFormat::CreateBomJson(5)) + R"(],"exdata":"{\"bom_buf\":true}"}})");
}

// Collects conversions that a caller can't see from the signatures: defaults filled in, lists
// padded, numbers parsed from text and fixed fields added.
TEST_F(GrowthEndpointsTest, RecordsAreBuiltFromTheArgumentsAsTheEndpointsWantThem) {
  struct Case {
    std::function<void(ServerAccessManager&)> call;
    const char* path;
    const char* json;
  };
  // Among the cases, a missing range list becomes "gacha" while a given one is kept, the story id
  // "0042" is sent as the number 42, and the present history gets log_filter 0 without the caller
  // naming it.
  const Case cases[] = {
      {[](auto& m) { m.GetGachaState(std::nullopt, 50, nullptr, nullptr); }, "limit/list/seq_start",
       R"({"range_names":["gacha"],"per_view":50})"},
      {[](auto& m) { m.GetGachaState(std::vector<std::string>{"g.a"}, 10, nullptr, nullptr); }, "limit/list/seq_start",
       R"({"range_names":["g.a"],"per_view":10})"},
      {[](auto& m) { m.GetGachaProbabilities("g1", false, nullptr, nullptr); }, "gacha/probabilities",
       R"({"gacha_id":"g1","needs_rarity_table":true,"needs_alt_table":false})"},
      {[](auto& m) { m.OpenLootBox(pav::api::OpenLootBoxSourceEnum::EnumSource::inbox, "box.1", 7, 1, nullptr, nullptr); },
       "gacha/lootbox/open", R"({"source":"inbox","resource_id":"box.1","message_no":7,"exec_num":1})"},
      {[](auto& m) {
         // Two units for four places: the rest must be 0 for units and skills but null for the
         // alternatives, because those are optionals.
         m.SynthesizeSubSkill(3, {21, 22}, {}, {}, nullptr, nullptr);
       },
       "item/subskill/synthesize",
       R"({"recipe_id":3,"alt":{"s1":21,"s2":22,"s3":0,"s4":0},"wc_skill":{"s1":0,"s2":0,"s3":0,"s4":0},)"
       R"("wc_alt":{"s1":null,"s2":null,"s3":null,"s4":null}})"},
      {[](auto& m) { m.ReinforceUniqueWeapon(5, std::nullopt, nullptr, nullptr); }, "unit/enhancement/uniqueWeapon",
       R"({"instance_id":5,"items":null})"},
      {[](auto& m) {
         // The counterpart of the nullopt case above: a list that is present must come out as an
         // array and not as null.
         m.ReinforceUniqueWeapon(5, std::vector<std::pair<int, int>>{{9, 2}}, nullptr, nullptr);
       },
       "unit/enhancement/uniqueWeapon", R"({"instance_id":5,"items":[{"id":9,"quantity":2}]})"},
      {[](auto& m) {
         m.SellItem({{"item.a", 4}, {"item.b", 1}}, nullptr, nullptr);
       },
       "sales/sell/item", R"({"sell_orders":[{"resource_id":"item.a","amount":4},{"resource_id":"item.b","amount":1}]})"},
      {[](auto& m) { m.GetPresentHistory("main", 20, 1, nullptr, nullptr); }, "inbox_archive/list/seq_start",
       R"({"inbox_name":"main","log_filter":0,"per_view":20,"order":1})"},
      {[](auto& m) { m.ReadStory(2, "0042", 3, nullptr, nullptr); }, "story/read",
       R"({"story_category":2,"story_id":42,"id":3})"},
      {[](auto& m) {
         // A rating of 0 must be reported with the result "FAILURE", which the caller does not
         // pass itself.
         m.EndSugorokuIngameBattle("tx", 0, {4, 5}, nullptr, nullptr);
       },
       "sugoroku/ingame/battle/end",
       R"({"txid":"tx","result":"FAILURE","statement":{"rating":0},"used_unit_instances":[4,5]})"},
      {[](auto& m) { m.SelectSugorokuBranch("tx", 2, true, nullptr, nullptr); }, "sugoroku/ingame/turn/exec",
       R"({"txid":"tx","selected_item_for_roll":null,"select_branche":2})"},
      {[](auto& m) { m.YieldFarmingResourcesRequest(600, nullptr, nullptr); }, "farming/yield",
       R"({"section":"basic","assumed_duration":600})"},
  };
  std::size_t n = 0;
  for (const Case& c : cases) {
    c.call(*w.manager);
    EXPECT_EQ(SentJson(n), c.json) << c.path;
    EXPECT_EQ(SentPath(n), c.path);
    w.manager->ClearTasks();  // no answer is needed: the next case starts afresh
    ++n;
  }
}

// The refusal is an exception thrown from the call itself, not a report through the error
// callback, so callers of ReadStory have to be ready to catch it.
TEST_F(GrowthEndpointsTest, AStoryIdThatIsNoDecimalNumberFailsBeforeAnythingIsQueued) {
  // One input for each way to fail: no digits, a trailing letter, a sign, and a number of digits
  // alone that exceeds the 32-bit maximum of 2147483647.
  for (const char* id : {"", "12a", "-3", "99999999999"}) {
    EXPECT_THROW(w.manager->ReadStory(1, id, 1, nullptr, nullptr), std::invalid_argument) << id;
  }
  // Waiting and running requests are added up, so a request would be noticed in either state.
  EXPECT_EQ(w.manager->WaitingCount() + w.manager->RunningCount(), 0u);
}

// Fixes the order in which an answer is handled: the screen's callback runs first, and the play id
// is stored after it. A screen that reads PlayId in its start callback still gets the old value.
TEST_F(GrowthEndpointsTest, TheBoardGameStartAndEndKeepThePlayIdAfterTheScreensCallback) {
  // A reference into the shared UserData, not a copy, so the checks below see what the endpoint
  // methods change.
  auto& state = UserData::Instance()->SugorokuState;
  std::optional<int> playIdSeenByScreen;
  // The callback notes the play id at the moment it runs. It must see 0, although the stage id 8
  // is in place once Reply has returned.
  ASSERT_TRUE(w.manager->StartSugorokuGame(
      8, "v1", 2, 30, [&](auto) { playIdSeenByScreen = UserData::Instance()->SugorokuState.PlayId(); }, nullptr));
  EXPECT_EQ(SentJson(0), R"({"stage_id":8,"stage_file_ver":"v1","game_lv":2,"piece_chara_id":30})");
  Reply(R"({"status":{"code":0},"data":{"txid":"t"}})");
  ASSERT_TRUE(playIdSeenByScreen);
  EXPECT_EQ(*playIdSeenByScreen, 0) << "the screen hears first";
  EXPECT_EQ(state.PlayId(), 8);

  struct Case {
    int lastMap;
    std::vector<std::int32_t> cleared;
  };
  // Starts at 1 because the start request above took index 0.
  std::size_t n = 1;
  // The maps reported are 2 then 1 in the first case, which must leave no cleared stage, and 2
  // then 2 in the second, which must add stage 8. The uncleared case goes first because both share
  // one state, where an 8 recorded earlier could still be listed.
  for (const Case& c : {Case{1, {}}, Case{2, {8}}}) {
    // Ending a game resets the play id to 0, so it is put back by hand for each round instead of
    // starting a new game.
    state.SetPlayId(8);
    ASSERT_TRUE(w.manager->EndSugorokuGame("t", nullptr, nullptr));
    EXPECT_EQ(SentJson(n), R"({"txid":"t"})");
    Reply(R"({"status":{"code":0},"data":{"map_summaries":[{"map_no":2},{"map_no":)" + std::to_string(c.lastMap) + "}]}}");
    EXPECT_EQ(state.PlayId(), 0) << c.lastMap;
    EXPECT_EQ(state.ClearStageList(), c.cleared) << c.lastMap;
    ++n;
  }
}

// Follows one request both ways: the material without a resource id must be missing from the body,
// and the answer must arrive as the typed response with its unit filled in.
TEST_F(GrowthEndpointsTest, ALevelUpAnswerReachesTheScreenWithItsUnitCopy) {
  std::shared_ptr<ServerData::ReinforceUnitResponseData> got;
  ASSERT_TRUE(w.manager->ReinforceUnit(
      41, {{std::string("wallet.exp.s"), 3}, {std::nullopt, 2}}, [&](auto r) { got = r; }, nullptr));
  EXPECT_EQ(SentJson(0), R"({"instance_id":41,"materials":[{"rid":"wallet.exp.s","val":3}]})");
  Reply(R"({"status":{"code":0},"data":{"unit":{"instance_id":41,"card_id":5,"gear_set":{"A":0,"B":0,"C":0,"D":0}},)"
        R"("cost":{"rid":"wallet.gold","val":1}}})");
  // Checks the response and then its unit, and stops the test if either is missing, since the next
  // line reads through both.
  ASSERT_TRUE(got && got->enforceUnit);
  EXPECT_EQ(got->enforceUnit->cardId, 5);
}

}  // namespace
