/*
 * Sends decks to composition/update through the sealed API and compares the answers with what the
 * store holds afterwards. The fixture starts with one stored deck, number 1 with units 31 and 32,
 * so a case can tell a replacement from an addition and notice an unwanted change. The helpers
 * build well-formed slots and decks, which the refusal cases then spoil in one respect each.
 */
#include "devserver/CompositionApi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devserver/ApiTestSupport.h"
#include "devserver/DevServer.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kToken = "tok-composition-api";
constexpr const char* kPassword = "pw-composition-api";
constexpr const char* kAccount = "p1";

// A slot travels as JSON text inside the slots array, hence the dump. The check does not look at
// sauto, and the text is stored exactly as sent.
std::string Unit(int sn, int iid) { return Json{{"t", 1}, {"sn", sn}, {"iid", iid}, {"sauto", true}}.dump(); }
// The bom uses sn 0 like the first unit, which is accepted because slot numbers are compared
// between units only.
std::string Bom(int iid) { return Json{{"t", 2}, {"sn", 0}, {"iid", iid}}.dump(); }

// The exdata is itself a JSON object written as text, as the update requires of any exdata that is
// not empty.
Json Deck(int no, const std::string& label, Json slots) {
  return Json{{"composition",
               {{"section", "unit_deck"},
                {"no", no},
                {"label", label},
                {"slots", std::move(slots)},
                {"exdata", R"({"bom_buf":true})"}}}};
}

class CompositionApiTest : public api_test::SealedApiTest {
 protected:
  CompositionApiTest() : SealedApiTest("composition_api", kToken, kPassword) {}
  void SetUp() override {
    MakeServer();
    // Saved straight into the store, so this deck does not count in Updates.
    ASSERT_TRUE(server_->Accounts()->Save(
        kAccount, Json{{"compositions", Json::array({Json{{"section", "unit_deck"},
                                                          {"no", 1},
                                                          {"label", "A"},
                                                          {"slots", Json::array({Unit(0, 31), Unit(1, 32)})},
                                                          {"exdata", ""}}})}}));
    composition_ = std::make_unique<CompositionApi>(*api_, *server_->Accounts(), kAccount);
    StartServer();
  }

  Json Stored() { return server_->Accounts()->Load(kAccount).document["compositions"]; }

  std::unique_ptr<CompositionApi> composition_;
};

TEST_F(CompositionApiTest, TheWholeDeckSentReplacesTheStoredOneOrIsAdded) {
  // Deck 1 loses unit 32 and gains a bom: nothing of the old slots survives.
  ASSERT_EQ(Call("composition/update", Deck(1, "Main", Json::array({Unit(0, 31), Bom(7)}))).status, 200);
  // No stored deck has number 3, so this one is appended behind deck 1. An empty slot list is
  // accepted, and the label goes through as UTF-8.
  ASSERT_EQ(Call("composition/update", Deck(3, "チーム3", Json::array())).status, 200);
  const Json stored = Stored();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0]["label"], "Main");
  EXPECT_EQ(stored[0]["slots"], Json::array({Unit(0, 31), Bom(7)}));
  EXPECT_EQ(stored[0]["exdata"], R"({"bom_buf":true})");
  EXPECT_EQ(stored[1]["no"], 3);
  EXPECT_TRUE(stored[1]["slots"].empty());
  EXPECT_EQ(composition_->Updates(), 2);
}

TEST_F(CompositionApiTest, AMalformedDeckIsRefusedAndNothingIsStored) {
  Json otherSection = Deck(1, "X", Json::array());
  otherSection["composition"]["section"] = "bom_deck";
  Json badExdata = Deck(1, "X", Json::array());
  badExdata["composition"]["exdata"] = "{not json";
  // Units 100 to 112 in slots 0 to 12 are all distinct, so no duplicate is found first and only
  // the limit of twelve can refuse them.
  Json thirteen = Json::array();
  for (int i = 0; i < 13; ++i) thirteen.push_back(Unit(i, 100 + i));
  struct Case {
    const char* what;
    Json body;
    int status;
    // Null where only the status is compared.
    const char* reason;
  };
  // Each row breaks a single rule, since the checks run in a fixed order and an earlier failure
  // would hide the one meant.
  const Case cases[] = {
      {"no composition", Json{{"deck", 1}}, 400, nullptr},
      {"number as text",
       Json{{"composition", {{"section", "unit_deck"}, {"no", "1"}, {"label", ""}, {"slots", Json::array()}}}}, 400,
       nullptr},
      {"slot not a text", Deck(1, "X", Json::array({5})), 400, nullptr},
      {"slot text not JSON", Deck(1, "X", Json::array({"{t:1"})), 400, nullptr},
      {"slot without unit", Deck(1, "X", Json::array({Unit(0, 0)})), 400, nullptr},
      {"exdata not JSON", badExdata, 400, nullptr},
      {"other section", otherSection, 422, "INVALID_COMPOSITION_SECTION"},
      {"number 0", Deck(0, "X", Json::array()), 404, nullptr},
      {"unit twice", Deck(1, "X", Json::array({Unit(0, 31), Unit(1, 31)})), 422, "SLOT_NOT_UNIQUE"},
      {"slot number twice", Deck(1, "X", Json::array({Unit(0, 31), Unit(0, 32)})), 422, "SLOT_NOT_UNIQUE"},
      {"two boms", Deck(1, "X", Json::array({Bom(7), Bom(8)})), 422, "SLOT_CAPACITY_OVER"},
      {"thirteen units", Deck(1, "X", thirteen), 422, "SLOT_CAPACITY_OVER"},
  };
  const Json before = Stored();
  for (const Case& c : cases) {
    const api_test::SealedAnswer answer = Call("composition/update", c.body);
    EXPECT_EQ(answer.status, c.status) << c.what;
    if (c.reason != nullptr) {
      EXPECT_EQ(answer.body["data"]["reasons"][0], c.reason) << c.what;
    }
  }
  // Compared once after all the rows, so a single refused deck that got stored would show up here.
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(composition_->Updates(), 0);
}

}  // namespace
}  // namespace devserver
