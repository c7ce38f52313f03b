/*
 * Feeds JSON answers to the lottery services and checks what lands in their holders. Answer parses
 * a text into a typed 200 record, Ok supplies the successful envelope around the data, and Probe
 * opens up the protected CreateResponseData and the holder. The cases cover normal answers,
 * missing or empty members, repeated keys and an error status.
 */
#include "server/access/services/GachaRequestServices.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "server/access/services/ServiceTestSupport.h"

namespace {

using services_test::Answer;
using services_test::Ok;
using services_test::Probe;

// GoogleTest builds a new fixture for each test, so each one starts with its own world.
struct GachaServicesTest : ::testing::Test {
  engine::testing::World world;
};

TEST_F(GachaServicesTest, RatesKeyPrizesByNumberAndRaritiesByTheirLastPart) {
  Probe<GetGachaProbabilitiesRequestService> service;
  // One rid has a dot and one has none, which covers both branches of the key rule. The prizes
  // arrive as 2 then 1, so a service that keyed them by position would fail.
  auto a = Answer<pav::api::GetGachaProbabilitiesResponse200>(Ok(R"({"prizes":[{"no":2,"rid":"u.a","val":1,"p":"0.5%"},
      {"no":1,"rid":"u.b","val":1,"p":"3%"}],"rarities":[{"rid":"rarity.ssr","p":"3%"},{"rid":"plain","p":"97%"}]})"));
  service.CreateResponseData(&a);
  const auto& h = service.Holder();
  EXPECT_EQ(h.probabilities, (std::map<std::int32_t, std::string>{{1, "3%"}, {2, "0.5%"}}));
  EXPECT_EQ(h.rarityProbabilities, (std::map<std::string, std::string>{{"ssr", "3%"}, {"plain", "97%"}}));
}

TEST_F(GachaServicesTest, RatesWithoutRaritiesGiveAnEmptyRarityMap) {
  // An absent member and an explicit null must behave alike.
  for (const char* rarities : {"", R"(,"rarities":null)"}) {
    Probe<GetGachaProbabilitiesRequestService> service;
    auto a = Answer<pav::api::GetGachaProbabilitiesResponse200>(
        Ok(std::string(R"({"prizes":[{"no":1,"rid":"u.b","val":1,"p":"3%"}])") + rarities + "}"));
    service.CreateResponseData(&a);
    EXPECT_TRUE(service.Holder().rarityProbabilities.empty()) << rarities;
    // Shows that the answer was really taken, so the empty rarity map does not come from skipping
    // it as a whole.
    EXPECT_EQ(service.Holder().probabilities.size(), 1u);
  }
}

TEST_F(GachaServicesTest, RatesNamingAKeyTwiceAreRefused) {
  const char* cases[] = {
      R"({"prizes":[{"no":1,"p":"1%"},{"no":1,"p":"2%"}]})",
      R"({"prizes":[],"rarities":[{"rid":"rarity.sr","p":"1%"},{"rid":"other.sr","p":"2%"}]})",
  };
  for (const char* data : cases) {
    Probe<GetGachaProbabilitiesRequestService> service;
    auto a = Answer<pav::api::GetGachaProbabilitiesResponse200>(Ok(data));
    EXPECT_THROW(service.CreateResponseData(&a), std::runtime_error) << data;
    // In the first case prize 1 was already accepted before the second entry threw, yet the holder
    // must not show it.
    EXPECT_TRUE(service.Holder().probabilities.empty()) << "nothing half-filled";
  }
}

// Each list has its own rid and count (2, 3, 4, and 1 for the derived item), so a list put into
// the wrong field is noticed.
constexpr const char* kDraw =
    R"({"main_prizes":[{"no":1,"prize":{"rid":"item.a","val":2,"derived":[{"rid":"item.d","val":1}]}}],
    "extra_prizes":[{"rid":"item.e","val":3}],"rnd_extra_prizes":[{"rid":"item.r","val":4}],"actual_exec_num":1,"stamp_prizes":[]})";

// Reduces the items to rid and count, because the list holds pointers and comparing those would
// compare identity instead of content.
std::vector<std::pair<std::string, std::int64_t>> Listed(const ServerData::ItemDataList& items) {
  std::vector<std::pair<std::string, std::int64_t>> out;
  for (const auto& item : items) out.emplace_back(item->rid, item->count);
  return out;
}

TEST_F(GachaServicesTest, TheThreeDrawsFillEqualHolders) {
  Probe<DrawGachaRequestService> draw;
  auto a = Answer<pav::api::DrawGachaResponse200>(Ok(kDraw));
  draw.CreateResponseData(&a);
  Probe<FinishPaymentGachaRequestService> paid;
  auto b = Answer<pav::api::DrawGachaByPaymentResponse200>(Ok(kDraw));
  paid.CreateResponseData(&b);
  Probe<OpenLootBoxRequestServices> box;
  auto c = Answer<pav::api::OpenLootBoxResponse200>(Ok(kDraw));
  box.CreateResponseData(&c);

  const auto& h = draw.Holder();
  // The first draw is checked against literal values; the loop below then needs only to compare
  // the other two with it. The derived prizes are compared between the draws alone.
  EXPECT_EQ(Listed(h.mainPrizes), (std::vector<std::pair<std::string, std::int64_t>>{{"item.a", 2}}));
  EXPECT_EQ(Listed(h.omakePrizes), (std::vector<std::pair<std::string, std::int64_t>>{{"item.e", 3}}));
  EXPECT_EQ(Listed(h.rndOmakePrizes), (std::vector<std::pair<std::string, std::int64_t>>{{"item.r", 4}}));
  for (const auto* other : {&paid.Holder(), &box.Holder()}) {
    EXPECT_EQ(Listed(other->mainPrizes), Listed(h.mainPrizes));
    EXPECT_EQ(Listed(other->omakePrizes), Listed(h.omakePrizes));
    EXPECT_EQ(Listed(other->rndOmakePrizes), Listed(h.rndOmakePrizes));
    EXPECT_EQ(Listed(other->derivedPrizes), Listed(h.derivedPrizes));
  }
}

TEST_F(GachaServicesTest, ADrawWithoutMainPrizesIsRefused) {
  Probe<DrawGachaRequestService> service;
  // The data object is present, so the throw comes from the check for main_prizes and not from the
  // one for data.
  auto a = Answer<pav::api::DrawGachaResponse200>(Ok(R"({"extra_prizes":[]})"));
  EXPECT_THROW(service.CreateResponseData(&a), std::runtime_error);
}

TEST_F(GachaServicesTest, AnEmptyHistoryLeavesTheListUnset) {
  Probe<GetGachaHistoryRequestService> empty;
  auto a = Answer<pav::api::GetGachaHistoryResponse200>(Ok(R"({"history":[]})"));
  empty.CreateResponseData(&a);
  // Unset, not an empty list; the second half shows that a single entry is enough to set it.
  EXPECT_FALSE(empty.Holder().GachaResultRecodes());

  Probe<GetGachaHistoryRequestService> one;
  auto b = Answer<pav::api::GetGachaHistoryResponse200>(Ok(R"({"history":[{"log_at":1700000000,"gacha_id":"g1",
      "result":{"main_prizes":[{"no":1,"prize":{"rid":"item.a","val":1}}]}}]})"));
  one.CreateResponseData(&b);
  ASSERT_TRUE(one.Holder().GachaResultRecodes());
  ASSERT_EQ(one.Holder().GachaResultRecodes()->size(), 1u);
  EXPECT_EQ(one.Holder().GachaResultRecodes()->front().GachaId(), "g1");
}

TEST_F(GachaServicesTest, ListAndStampCardsAreTakenAsReceived) {
  Probe<GetGachaListRequestService> list;
  auto a = Answer<pav::api::GetGachaListResponse200>(Ok(R"({"gacha_ids":["g2","g1"]})"));
  list.CreateResponseData(&a);
  // "g2" before "g1" shows that the received order is kept and not sorted.
  EXPECT_EQ(list.Holder().gachaIds, (std::optional<std::vector<std::string>>{{"g2", "g1"}}));

  Probe<GetGachaStampRecordListRequestService> stamps;
  auto b = Answer<pav::api::GetGachaStampRecordListResponse200>(Ok(R"({"gacha_stamp_records":[]})"));
  stamps.CreateResponseData(&b);
  // ASSERT ends the test here when the list is unset, before the next line would dereference it.
  ASSERT_TRUE(stamps.Holder().records);
  EXPECT_TRUE(stamps.Holder().records->empty());

  // An error status passes through without a throw and leaves the ids unset.
  Probe<GetGachaListRequestService> refused;
  pav::api::ApiResponse400 error;
  refused.CreateResponseData(&error);
  EXPECT_FALSE(refused.Holder().gachaIds);
}

}  // namespace
