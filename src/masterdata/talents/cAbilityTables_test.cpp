/*
 * Checks the talent master data tables from stored JSON or hand-filled rows through to the answers
 * their rows give. Tests that need other tables put them into the manager's cache first, because
 * icon paths, tokens and status views are looked up there at call time. Term checks compare
 * against the game time that the fixture fixes, so their expected results hold whenever the tests
 * run.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/battle/NpcStatusViewDataTable.h"
#include "masterdata/battle/cTokenDataTable.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "masterdata/talents/cAbilityDataTable.h"
#include "masterdata/talents/cAttachAbilityDataTable.h"
#include "masterdata/talents/cClassActionDataTable.h"
#include "masterdata/talents/cPossessionAbilityDataTable.h"
#include "masterdata/talents/cSkillDataTable.h"
#include "masterdata/unit/RarityTable.h"

namespace {

using engine::DateTime;

// Adds exactly one parameter set, even when first is empty. A talent with one empty set and a
// talent with no sets are therefore different inputs, and the token test needs both.
cAbilityTalent TokenTalent(int talentId, std::vector<int> first) {
  cAbilityTalent t;
  t.talentId = talentId;
  t.AddParam(std::move(first));
  return t;
}

class AbilityTablesTest : public ::testing::Test {
 protected:
  // The body runs after w has been constructed, so the time set here is the one in force when a
  // test starts.
  AbilityTablesTest() { masterdata_test::SetGameNow(DateTime(2024, 5, 10, 12, 0, 0)); }

  // Puts a table into the manager's cache under name.
  template <class T>
  void Cache(const std::string& name, const T& table) {
    // The table has to be in the source before the load asks for it by the same name. A failed
    // ASSERT in this helper leaves only the helper, and the calling test goes on.
    w.source->AddTable(name, table);
    ASSERT_TRUE(w.Run(w.manager->LoadAsync<T>(name, nullptr)));
  }

  masterdata_test::MasterDataWorld w;
};

TEST_F(AbilityTablesTest, AbilityRowsReadWithTheirTalents) {
  engine::ScriptableAsset stored("ability", "cAbilityDataTable", engine::json::Json::parse(R"({"table": [
    {"id": 7, "name": "Guard", "restrictionForClass": 11, "talentList": [
      {"talentId": 3, "param": [{"num": [10, 20]}], "maxParam": [{"num": [21]}],
       "triggerData": [{"type": 2, "num": [3], "option": [">="]}]}], "skipend": true}]})"));
  auto table = stored.As<cAbilityDataTable>();
  ASSERT_NE(table, nullptr);
  const auto* row = table->GetData(7);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(table->GetData(8), nullptr);
  EXPECT_TRUE(row->skipend);
  ASSERT_EQ(row->talent().size(), 1u);
  // The JSON gives neither timing nor range, so both keep the defaults of cAbilityTalent.
  EXPECT_EQ(row->talent()[0].timing, 1);
  EXPECT_EQ(row->talent()[0].range, 1);
  ASSERT_EQ(row->talent()[0].triggerData.size(), 1u);
  // The stored trigger is ">=" with the number 3: 5 >= 3 matches and 2 >= 3 does not.
  EXPECT_TRUE(row->talent()[0].triggerData[0].CheckNumbers(5));
  EXPECT_FALSE(row->talent()[0].triggerData[0].CheckNumbers(2));
}

TEST_F(AbilityTablesTest, IconPathUsesTheGearRarityName) {
  engine::Debug::SetCapture(true);
  engine::Debug::ClearCaptured();
  // Without a cached rarity table the name part stays empty and an error is logged. This has to
  // run before the table is cached below.
  EXPECT_EQ(cAbilityData::GetAbilityIconPath(3), "Icon/Attachable/sub_skill_.png");
  bool logged = false;
  for (const auto& e : engine::Debug::Captured()) logged |= e.type == engine::LogType::Error;
  EXPECT_TRUE(logged);

  RarityTable gear;
  gear.table.resize(1);
  gear.table[0].id = 3;
  gear.table[0].idName = "SR";
  Cache("gear_rarity.asset", gear);
  EXPECT_EQ(cAbilityData::GetAbilityIconPath(3), "Icon/Attachable/sub_skill_SR.png");
}

TEST_F(AbilityTablesTest, AttachableRestrictionsAndTerm) {
  cAttachAbilityData row;
  EXPECT_FALSE(row.HasRestriction());
  EXPECT_FALSE(row.HasTerm());
  // An empty start_at means no term at all, which counts as being in term.
  EXPECT_TRUE(row.IsInTerm());
  row.restrictionForFamily = 1;
  EXPECT_TRUE(row.HasRestriction());

  struct Case {
    const char* start;
    bool inTerm;
  };
  // With the time fixed at 12:00:00, a start at that same second is already in term and one second
  // later is not. "tomorrow" is no date: it still counts as a term, but one that is never reached.
  for (const Case c : {Case{"2024/05/10 12:00:00", true}, Case{"2024/05/10 12:00:01", false},
                       Case{"2023/01/01 00:00:00", true}, Case{"tomorrow", false}}) {
    cAttachAbilityData dated;
    dated.start_at = c.start;
    EXPECT_TRUE(dated.HasTerm()) << c.start;
    EXPECT_EQ(dated.IsInTerm(), c.inTerm) << c.start;
  }
}

TEST_F(AbilityTablesTest, TokenAndStatusViewOfASubSkill) {
  cTokenDataTable tokens;
  tokens.table.resize(2);
  tokens.table[0].id = 40;
  tokens.table[0].summonIndex = 10001;
  tokens.table[1].id = 41;
  tokens.table[1].summonIndex = 10009;
  Cache("token_data.asset", tokens);
  NpcStatusViewDataTable views;
  // Only summon index 10001 is listed, so token 40 has a status view and token 41, with index
  // 10009, has none.
  views.table = {{10001, true}};
  Cache("npc_status_view_data.asset", views);

  cAttachAbilityData owner;
  // The talent of kind 5 comes first and is passed over, so its 99 is never taken for a token id.
  // From {40, 1} only the leading 40 is used.
  owner.talentList = {TokenTalent(5, {99}), TokenTalent(cAttachAbilityData::TokenOwner, {40, 1})};
  ASSERT_NE(owner.GetTokenData(), nullptr);
  EXPECT_EQ(owner.GetTokenData()->id, 40);
  EXPECT_TRUE(owner.CanStatusView());

  cAttachAbilityData summon;
  summon.talentList = {TokenTalent(cAttachAbilityData::TokenSummon, {41})};
  EXPECT_EQ(summon.GetTokenData()->id, 41);
  EXPECT_FALSE(summon.CanStatusView());

  cAttachAbilityData plain;
  // 40 is a valid token id, but kind 5 is not a token talent, so the number is not looked up.
  plain.talentList = {TokenTalent(5, {40})};
  EXPECT_EQ(plain.GetTokenData(), nullptr);
  EXPECT_FALSE(plain.CanStatusView());

  cAttachAbilityData noNumbers;
  noNumbers.talentList = {TokenTalent(cAttachAbilityData::TokenOwner, {})};
  EXPECT_EQ(noNumbers.GetTokenData(), nullptr);
  cAttachAbilityData noSets;
  // Here there is no parameter set at all, while the row above has one set without numbers. Each
  // needs its own check before front() may be called.
  noSets.talentList.resize(1);
  noSets.talentList[0].talentId = cAttachAbilityData::TokenSummon;
  EXPECT_EQ(noSets.GetTokenData(), nullptr);
}

TEST_F(AbilityTablesTest, PossessionRowsOfACardInOrder) {
  cPossessionAbilityDataTable t;
  // The columns are id, card and ability. Card 10001 owns the first and third rows, so abilities
  // 500 and 502 are expected in table order.
  t.table = {{{1}, 10001, 500}, {{2}, 10002, 501}, {{3}, 10001, 502}};
  std::vector<int> abilities;
  for (const auto& row : t.EnumerateByCardId(10001)) abilities.push_back(row.ability_id);
  EXPECT_EQ(abilities, (std::vector<int>{500, 502}));
  EXPECT_TRUE(t.EnumerateByCardId(7).empty());
  // Get searches by row id, not by card id.
  ASSERT_NE(t.Get(2), nullptr);
  EXPECT_EQ(t.Get(2)->card_id, 10002);
}

TEST_F(AbilityTablesTest, SkillAndClassActionRows) {
  // Fields inherited from the skill record and the class action's own fields sit side by side in
  // one flat JSON object.
  engine::ScriptableAsset stored("ca", "cClassActionDataTable", engine::json::Json::parse(R"({"table": [
    {"id": 3, "name": "Rally", "minCoolTime": 10, "maxCoolTime": 20, "overChargeSkillId": 9, "maxPoint": 100,
     "addPoint": 5, "pointUpActionType": 2, "durationTime": 30}]})"));
  auto actions = stored.As<cClassActionDataTable>();
  ASSERT_NE(actions, nullptr);
  const auto* action = actions->GetData(3);
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->Name(), "Rally");
  EXPECT_EQ(action->MaxCoolTime(), 20);
  EXPECT_EQ(action->OverChargeSkillId(), 9);
  EXPECT_EQ(action->MaxPoint(), 100);
  EXPECT_EQ(action->AddPoint(), 5);
  EXPECT_EQ(action->PointUpActionType(), 2);
  EXPECT_EQ(action->DurationTime(), 30);
  // maxLevel is missing from the JSON and keeps its default of 1.
  EXPECT_EQ(action->maxLevel, 1);
  EXPECT_EQ(actions->GetData(4), nullptr);

  cSkillDataTable skills;
  skills.table.resize(1);
  skills.table[0].id = 101;
  skills.table[0].isInvalidAutoSkill = true;
  EXPECT_TRUE(skills.GetData(101)->IsInvalidAutoSkill());
  EXPECT_EQ(skills.GetData(102), nullptr);
}

}  // namespace
