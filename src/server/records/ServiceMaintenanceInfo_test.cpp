/*
 * Covers two small records: the mode lookup and null handling of ServiceMaintenanceInfo, and the
 * self-nesting of ResourceDeliverResult.
 */
#include "server/records/ServiceMaintenanceInfo.h"

#include "engine/json/Record.h"
#include "server/records/ResourceDeliverResult.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

TEST(ServiceMaintenanceInfo, ModeIsMatchesExactly) {
  struct Case {
    const char* mode;
    std::int32_t number;
  };
  // A result of 0 can mean the listed name "unknown" or no match at all. Case and trailing spaces
  // count, so "MAINTENANCE " also gives 0.
  for (const Case& c : {Case{"MAINTENANCE", 1}, Case{"BEFORE_DOWNLOAD", 2}, Case{"maintenance", 0}, Case{"unknown", 0},
                        Case{"", 0}, Case{"MAINTENANCE ", 0}}) {
    ServiceMaintenanceInfo info;
    info.mode = c.mode;
    EXPECT_EQ(info.ModeIs(), c.number) << c.mode;
  }
  // A null is read like a missing key and leaves the member at its default. Writing still puts out
  // all four keys, though the input named two.
  auto fromNull = engine::json::FromText<ServiceMaintenanceInfo>(R"({"mode":null,"message":"m"})");
  EXPECT_EQ(fromNull->ModeIs(), 0);
  EXPECT_EQ(engine::json::ToText(*fromNull), R"({"mode":"","message":"m","begin_of":"","end_of":""})");
}

TEST(ResourceDeliverResult, DerivedDeliveriesNest) {
  std::vector<std::string> errors;
  // Three levels: a card, the shards derived from it, and the coins derived from those. The
  // innermost has no "derived" key, so its list stays empty and ends the nesting.
  auto r = engine::json::FromText<ResourceDeliverResult>(
      R"({"rid":"unit.card.5","val":1,"inbox":0,"derived":[{"rid":"item.shard.5","val":10,"inbox":10,
          "derived":[{"rid":"wallet.main.coin","val":3}]}]})",
      &errors);
  ASSERT_TRUE(r.has_value());
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(r->derived.size(), 1u);
  EXPECT_EQ(r->derived[0].inbox, 10);
  ASSERT_EQ(r->derived[0].derived.size(), 1u);
  EXPECT_EQ(r->derived[0].derived[0].rid, "wallet.main.coin");
  EXPECT_TRUE(r->derived[0].derived[0].derived.empty());
}

}  // namespace
}  // namespace pav::api
