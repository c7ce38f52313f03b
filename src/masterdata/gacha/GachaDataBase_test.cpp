#include "masterdata/gacha/GachaDataBase.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/tables/MasterDataPlayerFake.h"

namespace {

using engine::DateTime;
using masterdata_test::MasterDataPlayerFake;

cGachaStepupData Step(std::string key, int no, int start, int cost = -1, std::string button = "") {
  cGachaStepupData step;
  step.step_id = std::move(key);
  step.step_no = no;
  step.step_start = start;
  step.cost_num = cost;
  step.button_resources = std::move(button);
  return step;
}

class GachaTest : public ::testing::Test {
 protected:
  GachaTest() : player(MasterDataPlayerFake::Install()) {
    masterdata_test::SetGameNow(DateTime(2024, 5, 10, 12, 0, 0));
    step.id = "gacha.s1";
    step.gacha_type = "step";
    step.cost_type = "wallet";
    step.cost_name = "stone";
    step.cost_num = 300;
    step.button_resources = "Own";
    cGachaEnclosureDataGroup group;
    group.id = "b1";
    group.enclosure = {step};
    auto enclosures = std::make_shared<cGachaEnclosureDataTable>();
    enclosures->table = {group};
    auto steps = std::make_shared<cGachaStepupDataTable>();
    steps->table = {Step("s1", 1, 1), Step("other", 9, 1), Step("s1", 2, 3, 150, "Two"), Step("s1", 3, 5, -1)};
    GachaDataBase::Instance()->SetTables(enclosures, steps, nullptr, nullptr, nullptr, nullptr, nullptr);
  }

  const cGachaEnclosureData& Gacha() { return *GachaDataBase::Instance()->GetEnclosure("gacha.s1"); }

  engine::testing::World world;
  std::shared_ptr<MasterDataPlayerFake> player;
  cGachaEnclosureData step;
};

TEST_F(GachaTest, CurrentStepFollowsTheDrawCount) {
  const auto* db = GachaDataBase::Instance().get();
  EXPECT_EQ(db->FindCurrentStepData("gacha.s1"), nullptr);  // no state yet
  struct Case {
    int64_t draws;
    int stepNo;
  } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {40, 3}};
  for (const auto& c : cases) {
    player->gachaDraws["gacha.s1"] = c.draws;
    const auto* current = db->FindCurrentStepData("gacha.s1");
    ASSERT_NE(current, nullptr) << c.draws;
    EXPECT_EQ(current->step_no, c.stepNo) << c.draws;
  }
}

TEST_F(GachaTest, StepFieldsOverrideOnlyWhereGiven) {
  player->gachaDraws["gacha.s1"] = 2;  // step 2: cost 150, button "Two"
  EXPECT_EQ(Gacha().CostNum(), 150);
  EXPECT_EQ(Gacha().CostName(), "stone");
  EXPECT_EQ(Gacha().GetButtonPath(), "GachaEnclosure/Common/TwoButton.prefab");
  player->gachaDraws["gacha.s1"] = 4;  // step 3: cost -1 and no button of its own
  EXPECT_EQ(Gacha().CostNum(), 300);
  EXPECT_EQ(Gacha().CostType(), "wallet");
  EXPECT_EQ(Gacha().GetButtonPath(), "GachaEnclosure/Common/NormalButton.prefab");
  player->gachaDraws.clear();  // no step: the gacha's own button
  EXPECT_EQ(Gacha().GetButtonPath(), "GachaEnclosure/Common/OwnButton.prefab");
}

TEST_F(GachaTest, CalcMaxDrawableByHeldCurrency) {
  cGachaEnclosureData gacha;
  gacha.cost_type = "wallet";
  gacha.cost_name = "stone";
  gacha.cost_num = 300;
  gacha.draw = 10;
  gacha.max_batch = 5;
  struct Case {
    int64_t held, expected;
  } cases[] = {{1000, 30}, {200, 0}, {300, 10}, {100000, 50}};
  for (const auto& c : cases) {
    player->held[{"wallet", "stone"}] = c.held;
    EXPECT_EQ(gacha.CalcMaxDrawable(), c.expected) << c.held;
  }
  gacha.max_batch = 1;
  EXPECT_EQ(gacha.CalcMaxDrawable(), 10);
  gacha.max_batch = 5;
  gacha.cost_num = 0;
  EXPECT_EQ(gacha.CalcMaxDrawable(), 0);
}

TEST_F(GachaTest, TermEndsAtItsEndInstant) {
  cGachaEnclosureData gacha;
  EXPECT_TRUE(gacha.IsInTerm());
  gacha.end_at = "2024/05/10 12:00:00";
  EXPECT_FALSE(gacha.IsInTerm());
  cGachaEnclosureData later;
  later.start_at = "2024/05/10 12:00:00";
  EXPECT_TRUE(later.IsInTerm());
  cGachaEnclosureData broken;
  broken.start_at = "soon";
  EXPECT_FALSE(broken.IsInTerm());
}

TEST_F(GachaTest, BgmByEffect) {
  cGachaEnclosureData gacha;
  EXPECT_EQ(gacha.GetBgm(), 5);
  gacha.gacha_effect = "Youkai";
  EXPECT_EQ(gacha.GetBgm(), 6);
}

TEST_F(GachaTest, StampCardsAndPickups) {
  auto sheets = std::make_shared<cGachaStampSheetDataTable>();
  sheets->table = {{7, 1, "a", false}, {7, 2, "b", true}, {7, 2, "c", false}, {8, 1, "x", true},
                   {5, -4, "n", false}, {5, -2, "m", false}};
  auto prizes = std::make_shared<cGachaPrizeDataTable>();
  cGachaPrizeDataGroup group;
  group.id = "p1";
  group.prizes = {{"p1", 1, 1, "unit", "1001", true, false},
                  {"p1", 2, 1, "unit", "1002", false, false},
                  {"p1", 3, 1, "item", "5", true, false},
                  {"p1", 4, 1, "unit", "x", true, false}};
  prizes->table = {group};
  GachaDataBase::Instance()->SetTables(nullptr, nullptr, nullptr, prizes, nullptr, sheets, nullptr);
  const auto* db = GachaDataBase::Instance().get();
  EXPECT_EQ(db->GetStampMaxStep(7), 2);
  EXPECT_EQ(db->GetStampMaxStep(5), -2) << "the largest over the rows, not over 0";
  EXPECT_EQ(db->GetStampMaxStep(9), std::nullopt);
  EXPECT_FALSE(db->IsStampLoop(7));  // the last of the two highest sheets decides
  EXPECT_TRUE(db->IsStampLoop(8));
  EXPECT_EQ(db->GetStampSheet(7, 2)->name, "b");
  EXPECT_EQ(db->GetPickupUnitIds("p1"), std::vector<int>{1001});
  EXPECT_EQ(db->GetEnclosure("gacha.s1"), nullptr);
}

TEST(GachaLoad, LoadsTheTablesThroughTheTableManager) {
  masterdata_test::MasterDataWorld w;
  cGachaEnclosureDataTable enclosures;
  cGachaEnclosureDataGroup group;
  group.id = "b";
  cGachaEnclosureData gacha;
  gacha.id = "g.1";
  group.enclosure = {gacha};
  enclosures.table = {group};
  w.source->AddTable(std::string(pav::database::DataBaseManager::FILE_NAME_GACHA_ENCLOSURE_DATA), enclosures);
  ASSERT_TRUE(w.Run(GachaDataBase::Instance()->LoadGachaData()));
  EXPECT_TRUE(GachaDataBase::Instance()->IsLoaded());
  ASSERT_NE(GachaDataBase::Instance()->GetEnclosure("g.1"), nullptr);
  EXPECT_EQ(GachaDataBase::Instance()->GetPrizeGroup("none"), nullptr);  // a missing table reads as none
}

TEST(GachaOrder, DrawableBannersFirstThenPriority) {
  engine::testing::World world;
  auto enclosures = std::make_shared<cGachaEnclosureDataTable>();
  for (auto [id, priority] : {std::pair{"a", 1}, {"b", 5}, {"c", 3}, {"d", 5}}) {
    cGachaEnclosureDataGroup g;
    g.id = id;
    g.priority = priority;
    cGachaEnclosureData e;
    e.id = std::string(id) + ".1";
    g.enclosure = {e};
    enclosures->table.push_back(g);
  }
  GachaDataBase::Instance()->SetTables(enclosures, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  const auto sorted = GachaDataBase::Instance()->SortedEnclosures([](const auto& e) { return e.id == "c.1"; });
  std::string order;
  for (const auto* g : sorted) order += g->id;
  EXPECT_EQ(order, "cbda");
}

}  // namespace
