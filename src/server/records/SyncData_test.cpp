/*
 * Checks how sync blocks are read, range checked and written, without the answer around them. Most
 * tests go through the local Read helper, which reports shape errors in a list while still
 * returning a block. Range faults are looked for separately with CheckNonNegative, because reading
 * alone accepts them. The last test goes the other way and pins the written text.
 */
#include "server/records/SyncData.h"

#include "engine/json/Record.h"
#include "engine/json/RecordCheck.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

// A value is expected even when the errors list is filled, since shape faults inside the block do
// not prevent a result. If there is none, the test is marked failed and continues with an empty
// block rather than dereferencing nothing.
SyncData Read(std::string_view json, std::vector<std::string>* errors) {
  auto value = engine::json::FromText<SyncData>(json, errors);
  EXPECT_TRUE(value.has_value());
  return value.value_or(SyncData{});
}

TEST(SyncData, PartialBlockLeavesOtherKindsNull) {
  std::vector<std::string> errors;
  // Here item is null and unit is missing altogether; the checks below expect the same result for
  // both, an optional without a value.
  SyncData s = Read(R"({"wallet":[{"scope":"player@AB12","data":[{"category":"main","name":"stone","val":30,
                       "revision":2,"created_at":1}]}],"item":null})",
                    &errors);
  EXPECT_TRUE(errors.empty());
  ASSERT_TRUE(s.wallet.has_value());
  ASSERT_EQ(s.wallet->size(), 1u);
  EXPECT_EQ((*s.wallet)[0].scope, "player@AB12");
  ASSERT_TRUE((*s.wallet)[0].data.has_value());
  EXPECT_EQ((*(*s.wallet)[0].data)[0].val, 30);
  EXPECT_FALSE(s.item.has_value());
  EXPECT_FALSE(s.unit.has_value());
  EXPECT_FALSE(s.flag_reminder.has_value());
}

TEST(SyncData, ModulePropsDataIsOneObjectAndGearKeysAreCapitals) {
  std::vector<std::string> errors;
  // The two lists show both forms of data: an object of sections under module_prop and an array of
  // records under unit. Farming is left out on purpose to show that a section can be missing
  // inside props that are present.
  SyncData s = Read(R"({
    "module_prop":[{"scope":"player@AB12","data":{"stamina":[{"section":"main","amount":40,"capacity":120,
      "max_capacity":999,"recover_val":1,"recover_interval":300,"latest_recovered_at":1700000000000}],
      "experience":[{"section":"main","exp":5000,"level":21,"level_cap":200}]}}],
    "unit":[{"scope":"player@AB12","data":[{"instance_id":7,"card_id":1001,"gear_set":{"A":11,"B":0,"C":13,"D":14,"a":99},
      "upa":{"all_pt":3,"used_pt":1,"skills":[5,6]},"aa":{"s1":1,"s2":2,"s3":3,"s4":4},"is_protected":true,"flags":3}]}]})",
                    &errors);
  // The streamed errors[0] is evaluated only when the expectation fails, and then the list has at
  // least one entry.
  EXPECT_TRUE(errors.empty()) << errors[0];
  const auto& props = (*s.module_prop)[0].data;
  ASSERT_TRUE(props.has_value());
  EXPECT_EQ((*props->stamina)[0].latest_recovered_at, 1700000000000LL);  // 64-bit times
  EXPECT_EQ((*props->experience)[0].level, 21);
  EXPECT_FALSE(props->farming.has_value());
  const PlayerUnit& u = (*(*s.unit)[0].data)[0];
  ASSERT_TRUE(u.gear_set.has_value());
  EXPECT_EQ(u.gear_set->A, 11);  // "a" is another key and is skipped
  EXPECT_EQ(u.gear_set->D, 14);
  EXPECT_EQ(u.upa->skills, (std::vector<std::int32_t>{5, 6}));
  EXPECT_EQ(u.aa->s4, 4);
  EXPECT_TRUE(u.is_protected);
}

TEST(SyncData, CountsBalancesLevelsAndStaminaCannotBeNegative) {
  struct Case {
    const char* block;
    const char* error;
  };
  const std::vector<Case> cases = {
      {R"({"wallet":[{"scope":"player@A","data":[{"category":"coin","name":"free","val":-1}]}]})",
       "wallet[0].data[0].val: value out of range: must not be negative"},
      {R"({"item":[{"scope":"player@A","data":[{"id":"item.x","val":-1}]}]})",
       "item[0].data[0].val: value out of range: must not be negative"},
      {R"({"unit":[{"scope":"player@A","data":[{"instance_id":1,"r_unit_lv":-1}]}]})",
       "unit[0].data[0].r_unit_lv: value out of range: must not be negative"},
      {R"({"module_prop":[{"scope":"player@A","data":{"stamina":[{"section":"main","amount":-1}]}}]})",
       "module_prop[0].data.stamina[0].amount: value out of range: must not be negative"},
      {R"({"module_prop":[{"scope":"player@A","data":{"experience":[{"section":"main","level":-1}]}}]})",
       "module_prop[0].data.experience[0].level: value out of range: must not be negative"},
      {R"({"limit":[{"scope":"player@A","data":[{"id":"gacha.1","times":-1}]}]})",
       "limit[0].data[0].times: value out of range: must not be negative"},
  };
  // Each block has the right shape and one value of -1, so reading must succeed and only the range
  // pass may object.
  for (const auto& c : cases) {
    std::vector<std::string> errors;
    const SyncData block = Read(c.block, &errors);
    // Has to hold before the next step, because CheckNonNegative appends to the same list; the
    // final comparison then proves that the range pass added exactly one error with the full path.
    EXPECT_TRUE(errors.empty()) << "the shapes are right";
    EXPECT_FALSE(engine::json::CheckNonNegative(block, &errors)) << c.block;
    EXPECT_EQ(errors, std::vector<std::string>{c.error}) << c.block;
  }
}

TEST(SyncData, ModulePropsAsAnArrayIsAReportedShapeError) {
  std::vector<std::string> errors;
  // The data of module_prop is given as an array, the form the other kinds use. One error is
  // expected, with the path to the faulty data and not just to the outer list.
  SyncData s = Read(R"({"module_prop":[{"scope":"player@AB12","data":[{"stamina":[]}]}]})", &errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("module_prop[0].data"), std::string::npos) << errors[0];
  // A shape fault inside an optional list drops that list (and the transport rejects the answer).
  EXPECT_FALSE(s.module_prop.has_value());
}

TEST(SyncData, WritesKeysInDeclarationOrder) {
  SyncData s;
  // Filled by position: scope, then data; inside it id, period and created_at. Only this kind has
  // a value.
  s.period = std::vector<ScopedPeriodInfo>{{"player@X", std::vector<PeriodInfo>{{"sales.shop.5", Period{1, 2}, 3}}}};
  const std::string text = engine::json::ToText(s);
  // Finding "player" here shows that kinds without a value are still written as keys. The quotes
  // in the search keep it from matching the scope text player@X.
  EXPECT_LT(text.find("\"player\""), text.find("\"module_prop\""));
  EXPECT_LT(text.find("\"limit\""), text.find("\"story_record\""));
  EXPECT_NE(
      text.find(
          R"("period":[{"scope":"player@X","data":[{"id":"sales.shop.5","period":{"start_at":1,"end_at":2},"created_at":3}]}])"),
      std::string::npos)
      << text;
}

}  // namespace
}  // namespace pav::api
