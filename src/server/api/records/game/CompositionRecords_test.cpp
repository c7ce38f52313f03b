/*
 * Checks the requests for compositions, boms and items: first their endpoint table, then how two
 * answers are read. The answer tests parse JSON straight into the data records, without a request,
 * so they cover the field rules alone.
 */
#include "server/api/records/game/CompositionRecords.h"

#include "server/api/records/EndpointTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

// Creating a composition lists 409 where updating one lists 404. The requests that only read list
// neither of them, nor 422.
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

// A token that is null, empty or left out ends the paging; only a token with text, such as "t2",
// asks for another page. Without the empty case a caller that loops over pages would go on past
// the last one.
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
    auto page = engine::json::FromText<GetItemListResponse200Data>(c.answer);
    ASSERT_TRUE(page.has_value()) << c.answer;
    EXPECT_EQ(HasNextPage(page->sequence_token), c.more) << c.answer;
  }
}

// Despite its plural name, the field holds one object and not a list. It may also be absent, so
// both the data and the field are checked before the id is read.
TEST(CompositionRecords, EnhancedBomIsOneRecord) {
  auto data = engine::json::FromText<EnhanceBomResponse200Data>(R"({"boms":{"instance_id":4,"passive_lv":2}})");
  ASSERT_TRUE(data.has_value() && data->boms.has_value());
  EXPECT_EQ(data->boms->instance_id, 4);
}

}  // namespace
}  // namespace pav::api
