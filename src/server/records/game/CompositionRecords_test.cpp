/*
 * Checks the deck, BOM, item-page and sale requests against their declared endpoints and expected
 * bodies, and two answer records against sample JSON. The endpoint table covers paths, methods and
 * statuses for each family, while the wire cases build real requests and compare what they send.
 * Both tables repeat the header's declarations by hand, so a deliberate change there has to be
 * made here as well. The answer tests parse text straight into the records, without a request.
 */
#include "server/records/game/CompositionRecords.h"

#include "engine/json/Record.h"
#include "engine/testing/World.h"
#include "server/records/EndpointTestSupport.h"
#include "server/records/RecordTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

// The ten families all declare "aes" and 1, and each row expects 2 and true for them. The status
// lists differ: creating a deck can answer 409, updating one 404 instead.
TEST(CompositionRecords, EachFamilyCarriesItsPathMethodProtocolTokenAndStatuses) {
  testing::ExpectEndpoints({
      PAV_TEST_ENDPOINT(GetCompositionListBySection, "composition/list", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetComposition, "composition", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(CreateComposition, "composition/create", "Post", 2, true, {200, 400, 409, 422, 503}),
      PAV_TEST_ENDPOINT(UpdateComposition, "composition/update", "Post", 2, true, {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(GetBomAll, "bom/all", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(EnhanceBom, "bom/enhancement", "Post", 2, true, {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(EnhanceBomPassiveSkill, "bom/enhancement/passive", "Post", 2, true, {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(GetItemList, "item/list", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetItemListContinue, "item/list/continue", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(SellItem, "sales/sell/item", "Post", 2, true, {200, 400, 404, 422, 503}),
  });
}

// The continuation token decides whether another page is asked for. Null, empty and absent all
// mean the last page, and only a token with text, such as "t2", means more.
TEST(CompositionRecords, ItemPagingStopsAtANullOrEmptyToken) {
  struct Case {
    const char* answer;
    bool more;
  };
  const Case cases[] = {{R"({"items":[],"sequence_token":null})", false},
                        {R"({"items":[],"sequence_token":""})", false},
                        {R"({"items":[]})", false},
                        {R"({"items":[],"sequence_token":"t2"})", true}};
  for (const auto& c : cases) {
    // An absent sequence_token must not make parsing fail, so the record is checked for a value
    // before its token is looked at.
    auto page = engine::json::FromText<GetItemListResponse200Data>(c.answer);
    ASSERT_TRUE(page.has_value()) << c.answer;
    EXPECT_EQ(HasNextPage(page->sequence_token), c.more) << c.answer;
  }
}

// Pins boms as an object, not an array, for this answer. The sample leaves out cost and most of
// the BOM, and the record still has to be read.
TEST(CompositionRecords, EnhancedBomIsOneRecord) {
  auto data = engine::json::FromText<EnhanceBomResponse200Data>(R"({"boms":{"instance_id":4,"passive_lv":2}})");
  // The outer value is tested first; && then keeps boms from being reached through an empty
  // result.
  ASSERT_TRUE(data.has_value() && data->boms.has_value());
  EXPECT_EQ(data->boms->instance_id, 4);
}

using engine::net::HttpMethod;
using testing::WireCase;

// Each case gets its own fixture and with it a new world_, built before the factory is called.
class CompositionWire : public ::testing::TestWithParam<WireCase> {
  engine::testing::World world_;
};

TEST_P(CompositionWire, LeavesTheClientAsTheServerExpects) { testing::ExpectWire(GetParam()); }

// These lists stand above the instantiation because objects at namespace scope in one source file
// are initialized from top to bottom, and the cases copy them.
const std::vector<std::int32_t> kCommon{200, 400, 503};
// Shared beyond the BOM cases: updating a deck and selling items expect the same statuses.
const std::vector<std::int32_t> kBom{200, 400, 404, 422, 503};

// Values follow the member order of Composition: section, no, label, slots, exdata. Each slot,
// like exdata, is JSON text held in a string, which is why the expected bodies show escaped
// quotes. Both deck-writing cases use this sample, so a change here alters two expected texts.
Composition SampleDeck() {
  return Composition{"unit_deck", 2, "main",
                     std::vector<std::string>{R"({"t":1,"sn":0,"iid":31})", R"({"t":2,"sn":0,"iid":7})"},
                     R"({"bom_buf":true})"};
}

// Constructor arguments follow the field order of the body record: "unit_deck" and 2 become
// section and no. The BOM list takes no arguments, yet its body is {"_z0":0} rather than an empty
// object. The long deck bodies are adjacent literals that the compiler joins into one text.
INSTANTIATE_TEST_SUITE_P(
    Decks, CompositionWire,
    ::testing::Values(
        WireCase{"DeckList", [] { return std::make_shared<PavGetCompositionListBySectionRequest>("unit_deck"); },
                 "composition/list", HttpMethod::Post, kCommon, R"({"section":"unit_deck"})"},
        WireCase{"OneDeckIsTheBarePath", [] { return std::make_shared<PavGetCompositionRequest>("unit_deck", 2); },
                 "composition", HttpMethod::Post, kCommon, R"({"section":"unit_deck","no":2})"},
        WireCase{"CreateDeck", [] { return std::make_shared<PavCreateCompositionRequest>(SampleDeck()); },
                 "composition/create", HttpMethod::Post, std::vector<std::int32_t>{200, 400, 409, 422, 503},
                 R"({"composition":{"section":"unit_deck","no":2,"label":"main",)"
                 R"("slots":["{\"t\":1,\"sn\":0,\"iid\":31}","{\"t\":2,\"sn\":0,\"iid\":7}"],)"
                 R"("exdata":"{\"bom_buf\":true}"}})"},
        WireCase{"UpdateDeck", [] { return std::make_shared<PavUpdateCompositionRequest>(SampleDeck()); },
                 "composition/update", HttpMethod::Post, kBom,
                 R"({"composition":{"section":"unit_deck","no":2,"label":"main",)"
                 R"("slots":["{\"t\":1,\"sn\":0,\"iid\":31}","{\"t\":2,\"sn\":0,\"iid\":7}"],)"
                 R"("exdata":"{\"bom_buf\":true}"}})"},
        WireCase{"Boms", [] { return std::make_shared<PavGetBomAllRequest>(); }, "bom/all", HttpMethod::Post, kCommon,
                 R"({"_z0":0})"},
        WireCase{"BomExSkill", [] { return std::make_shared<PavEnhanceBomRequest>(7); }, "bom/enhancement", HttpMethod::Post,
                 kBom, R"({"instance_id":7})"},
        WireCase{"BomPassive", [] { return std::make_shared<PavEnhanceBomPassiveSkillRequest>(7); },
                 "bom/enhancement/passive", HttpMethod::Post, kBom, R"({"instance_id":7})"},
        WireCase{"Items", [] { return std::make_shared<PavGetItemListRequest>(100); }, "item/list", HttpMethod::Post,
                 kCommon, R"({"per_view":100})"},
        WireCase{"ItemsNextPage", [] { return std::make_shared<PavGetItemListContinueRequest>("i-2"); },
                 "item/list/continue", HttpMethod::Post, kCommon, R"({"sequence_token":"i-2"})"},
        WireCase{
            "SellInSelectionOrder",
            [] {
              // The sell orders have to leave in the order of the vector, with each amount beside
              // its own resource.
              return std::make_shared<PavSellItemRequest>(
                  std::vector<SellItemOrder>{{"item.b", 2}, {"skill.attachable.5", 1}});
            },
            "sales/sell/item", HttpMethod::Post, kBom,
            R"({"sell_orders":[{"resource_id":"item.b","amount":2},{"resource_id":"skill.attachable.5","amount":1}]})"}));

}  // namespace
}  // namespace pav::api
