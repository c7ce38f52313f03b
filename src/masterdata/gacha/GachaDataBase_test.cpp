/*
 * Exercises the gacha lookups and the row methods that read their cost, button and step through
 * them. The rows call back into the one GachaDataBase instance, so a test installs tables with
 * SetTables before it reads a row that has steps. Draw counts and held currency come from the
 * installed player fake, and changing them between checks moves the current step, the batch size
 * and the banner order without touching the tables. Most tables are built by small helpers whose
 * defaults stand for fields that are not given.
 */
#include "masterdata/gacha/GachaDataBase.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/tables/MasterDataPlayerFake.h"

namespace {

using engine::DateTime;
using masterdata_test::MasterDataPlayerFake;

// The defaults mean "not given": with cost -1 the gacha's own cost applies, while an empty button
// leads to the normal button instead of the gacha's own.
cGachaStepupData Step(std::string key, int no, int start, int cost = -1, std::string button = "") {
  cGachaStepupData step;
  step.step_id = std::move(key);
  step.step_no = no;
  step.step_start = start;
  step.cost_num = cost;
  step.button_resources = std::move(button);
  return step;
}

// One step-up gacha, "gacha.s1", whose id ends in the key of its step rows. The world is declared
// before the player, so it is already constructed when the fake is installed.
class GachaTest : public ::testing::Test {
 protected:
  GachaTest() : player(MasterDataPlayerFake::Install()) {
    // The term test compares its date texts with this exact instant.
    masterdata_test::SetGameNow(DateTime(2024, 5, 10, 12, 0, 0));
    step.id = "gacha.s1";
    step.gacha_type = "step";
    step.cost_type = "wallet";
    step.cost_name = "stone";
    step.cost_num = 300;
    step.button_resources = "Own";
    cGachaEnclosureDataGroup group;
    group.id = "b1";
    // The group holds a copy, so later changes to the fixture's step would not reach the installed
    // table.
    group.enclosure = {step};
    auto enclosures = std::make_shared<cGachaEnclosureDataTable>();
    enclosures->table = {group};
    auto steps = std::make_shared<cGachaStepupDataTable>();
    // The "other" row also starts at 1 and comes after step 1, so a lookup that ignored the series
    // key would return step 9 for a player with 0 draws.
    steps->table = {Step("s1", 1, 1), Step("other", 9, 1), Step("s1", 2, 3, 150, "Two"), Step("s1", 3, 5, -1)};
    GachaDataBase::Instance()->SetTables(enclosures, steps, nullptr, nullptr, nullptr, nullptr, nullptr);
  }

  // Looks the gacha up again on each call and dereferences the result unchecked, so it needs an
  // installed table that holds "gacha.s1".
  const cGachaEnclosureData& Gacha() { return *GachaDataBase::Instance()->GetEnclosure("gacha.s1"); }

  engine::testing::World world;
  std::shared_ptr<MasterDataPlayerFake> player;
  cGachaEnclosureData step;
};

TEST_F(GachaTest, CurrentStepFollowsTheDrawCount) {
  const auto* db = GachaDataBase::Instance().get();
  // A missing draw entry differs from an entry of 0: the first gives no step, the second gives
  // step 1.
  EXPECT_EQ(db->FindCurrentStepData("gacha.s1"), nullptr);  // no state yet
  // The starts are 1, 3 and 5 and are compared with draws plus 1: 2 draws give 3 and reach step 2,
  // 3 draws give 4 and stay there, and 40 draws remain on the last step.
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
  // The step's empty button hides "Own", so the path falls to the normal button, whereas the cost
  // of -1 falls back to the gacha's 300.
  player->gachaDraws["gacha.s1"] = 4;  // step 3: cost -1 and no button of its own
  EXPECT_EQ(Gacha().CostNum(), 300);
  EXPECT_EQ(Gacha().CostType(), "wallet");
  EXPECT_EQ(Gacha().GetButtonPath(), "GachaEnclosure/Common/NormalButton.prefab");
  player->gachaDraws.clear();  // no step: the gacha's own button
  EXPECT_EQ(Gacha().GetButtonPath(), "GachaEnclosure/Common/OwnButton.prefab");
}

// The type is left empty, so no step row is consulted and the cost stays the gacha's own.
TEST_F(GachaTest, CalcMaxDrawableByHeldCurrency) {
  cGachaEnclosureData gacha;
  gacha.cost_type = "wallet";
  gacha.cost_name = "stone";
  gacha.cost_num = 300;
  gacha.draw = 10;
  gacha.max_batch = 5;
  struct Case {
    // 1000 held pays for 3 presses of 300, which is 30 draws. 100000 would pay for 333 presses,
    // but the batch limit of 5 holds it to 50.
    int64_t held, expected;
  } cases[] = {{1000, 30}, {200, 0}, {300, 10}, {100000, 50}};
  for (const auto& c : cases) {
    player->held[{"wallet", "stone"}] = c.held;
    EXPECT_EQ(gacha.CalcMaxDrawable(), c.expected) << c.held;
  }
  // A batch limit below 2 returns the draws of a single press without looking at the held amount.
  gacha.max_batch = 1;
  EXPECT_EQ(gacha.CalcMaxDrawable(), 10);
  gacha.max_batch = 5;
  // A cost of 0 gives 0 draws, which also keeps it from being a divisor.
  gacha.cost_num = 0;
  EXPECT_EQ(gacha.CalcMaxDrawable(), 0);
}

// The clock stands at 12:00:00 on that day. An end equal to now is already out of term, a start
// equal to now is in term, and empty texts leave the term open.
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
  // Card 7 has two sheets numbered 2 to separate the rules: the sheet lookup takes the first, "b",
  // while the loop flag comes from the last, "c". Card 5 has only negative numbers, so a maximum
  // that began at 0 would be wrong.
  sheets->table = {{7, 1, "a", false}, {7, 2, "b", true},   {7, 2, "c", false},
                   {8, 1, "x", true},  {5, -4, "n", false}, {5, -2, "m", false}};
  auto prizes = std::make_shared<cGachaPrizeDataTable>();
  cGachaPrizeDataGroup group;
  group.id = "p1";
  // Only 1001 qualifies: 1002 is not featured, the third prize is an item, and "x" is not a
  // number.
  group.prizes = {{"p1", 1, 1, "unit", "1001", true, false},
                  {"p1", 2, 1, "unit", "1002", false, false},
                  {"p1", 3, 1, "item", "5", true, false},
                  {"p1", 4, 1, "unit", "x", true, false}};
  prizes->table = {group};
  // Passing null for the enclosure table drops the fixture's gacha, which the last check relies
  // on.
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

// Only the enclosure table is registered with the source, yet the load finishes and counts as
// loaded.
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
  // Only the first element names std::pair; the type deduced from it is applied to the braces that
  // follow.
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
  // Only "c" is drawable, so it leads despite its priority of 3. Then "b" and "d", both 5, keep
  // table order, and "a" with 1 comes last.
  const auto sorted = GachaDataBase::Instance()->SortedEnclosures([](const auto& e) { return e.id == "c.1"; });
  std::string order;
  for (const auto* g : sorted) order += g->id;
  EXPECT_EQ(order, "cbda");
}

}  // namespace

namespace {

// The group id is the first gacha's id, or the key when there are no gachas, and the key becomes
// the enclosure id. The id must be copied before the loop moves the strings out.
cGachaEnclosureDataGroup Group(std::string key, std::vector<std::string> gachaIds, int priority = 0) {
  cGachaEnclosureDataGroup g;
  g.id = gachaIds.empty() ? key : gachaIds.front();
  g.enclosure_id = std::move(key);
  g.priority = priority;
  for (auto& id : gachaIds) {
    cGachaEnclosureData e;
    e.id = std::move(id);
    e.enclosure_id = g.enclosure_id;
    g.enclosure.push_back(e);
  }
  return g;
}

// Each key is followed by a space, so expected texts end in one and an empty list gives an empty
// text.
std::string Keys(const std::vector<const cGachaEnclosureDataGroup*>& groups) {
  std::string out;
  for (const auto* g : groups) out += g->enclosure_id + " ";
  return out;
}

class GachaOpenTest : public ::testing::Test {
 protected:
  GachaOpenTest() : player(MasterDataPlayerFake::Install()) {
    auto enclosures = std::make_shared<cGachaEnclosureDataTable>();
    enclosures->table = {Group("a", {"g.a1", "g.a2"}), Group("b", {"g.b1"}, 3), Group("c", {"g.c1"}, 3)};
    auto steps = std::make_shared<cGachaStepupDataTable>();
    steps->table = {Step("s", 1, 1), Step("s", 2, 4), Step("s", 3, 8), Step("t", 1, 1), Step("t", 7, 1)};
    GachaDataBase::Instance()->SetTables(enclosures, steps, nullptr, nullptr, nullptr, nullptr, nullptr);
  }
  engine::testing::World world;
  std::shared_ptr<MasterDataPlayerFake> player;
};

TEST_F(GachaOpenTest, OpenMapKeepsGroupOrderAndDropsUnlistedGroups) {
  auto& db = *GachaDataBase::Instance();
  // The ids arrive out of order, with a repeat and an unknown one; the map still lists each gacha
  // of "a" once, in table order.
  db.SetActiveGacha({"g.a2", "g.c1", "g.a1", "g.a2", "unknown"});
  EXPECT_EQ(db.ActiveGacha().at("a"), (std::vector<std::string>{"g.a1", "g.a2"}));
  EXPECT_EQ(Keys(db.GetEnclosures(false)), "a c ");
  EXPECT_EQ(Keys(db.GetEnclosures(true)), "a b c ");
  EXPECT_NE(db.GetEnclosure("g.b1"), nullptr) << "closed groups are still found";
  // An empty answer clears the map, so nothing stays open from the call before.
  db.SetActiveGacha({});
  EXPECT_EQ(Keys(db.GetEnclosures(false)), "");
}

TEST_F(GachaOpenTest, StepRowsAndPageTemplates) {
  auto enclosures = std::make_shared<cGachaEnclosureDataTable>();
  cGachaEnclosureDataGroup step = Group("up", {"gacha.s"});
  // Step-up is marked in two places: this value on the group, and the type text on the gacha,
  // which CurrentStep checks.
  step.gachaType = cGachaEnclosureDataGroup::GACHA_TYPE::STEPUP;
  step.enclosure[0].gacha_type = "step";
  step.enclosure[0].cost_num = 300;
  // The id has no dot, so the whole of it is the step key.
  cGachaEnclosureDataGroup twin = Group("twin", {"t"});
  twin.gachaType = cGachaEnclosureDataGroup::GACHA_TYPE::STEPUP;
  twin.enclosure[0].gacha_type = "step";
  enclosures->table = {step, twin, Group("plain", {"p.1"})};
  auto steps = std::make_shared<cGachaStepupDataTable>();
  steps->table = {Step("s", 1, 1, 100), Step("s", 2, 4, 200), Step("s", 3, 8, 300), Step("t", 1, 1), Step("t", 7, 1)};
  auto& db = *GachaDataBase::Instance();
  db.SetTables(enclosures, steps, nullptr, nullptr, nullptr, nullptr, nullptr);

  EXPECT_EQ(GachaDataBase::ConvertGachaName("no_dot"), "no_dot");
  EXPECT_EQ(GachaDataBase::ConvertGachaName("a.b.s"), "s");
  EXPECT_EQ(db.FindsGachaStepupData("gacha.s").size(), 3u);
  EXPECT_TRUE(db.FindsGachaStepupData("none").empty());

  // Never drawn: no current row, its own cost, page of step 1.
  EXPECT_EQ(db.FindCurrentStepData("gacha.s"), nullptr);
  // The 300 is the gacha's own cost; step 1 would have given 100.
  EXPECT_EQ(db.GetEnclosure("gacha.s")->CostNum(), 300);
  EXPECT_EQ(db.GetGachaPrefabPath(enclosures->table[0]), "GachaEnclosure/GachaEnclosure_up/Enclosure_step1.prefab");
  player->gachaDraws["gacha.s"] = 3;  // target 4
  EXPECT_EQ(db.FindCurrentStepData("gacha.s")->step_start, 4);
  EXPECT_EQ(db.GetGachaPrefabPath(enclosures->table[0]), "GachaEnclosure/GachaEnclosure_up/Enclosure_step2.prefab");
  player->gachaDraws["gacha.s"] = 0;
  EXPECT_EQ(db.FindCurrentStepData("gacha.s")->step_start, 1);
  player->gachaDraws["t"] = 0;
  EXPECT_EQ(db.FindCurrentStepData("t")->step_no, 7) << "of equal starts the later row is current";
  EXPECT_EQ(db.GetGachaPrefabPath(enclosures->table[2]), "GachaEnclosure/GachaEnclosure_plain/Enclosure.prefab");
  EXPECT_EQ(GachaDataBase::GetGachaPrefabPath("Youkai"), "UI/Gacha/Gacha_Stage_Youkai.prefab");
}

TEST_F(GachaOpenTest, BannerOrderPutsExhaustedGroupsLast) {
  auto enclosures = std::make_shared<cGachaEnclosureDataTable>();
  auto limited = Group("limited", {"l.1"}, 9);
  limited.enclosure[0].execlimit_max_times = 1;
  enclosures->table = {Group("x", {"x.1"}, 1), limited, Group("y", {"y.1"}, 1), Group("z", {"z.1"}, 5)};
  auto& db = *GachaDataBase::Instance();
  db.SetTables(enclosures, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  // With no draws yet the limit of 1 is not reached, so priority 9 leads. One draw exhausts it and
  // sends it behind even priority 1, while "x" and "y" tie and keep table order.
  EXPECT_EQ(Keys(db.SortGachaBannerGachaEnclosureDataGroup(db.GetEnclosures(true))), "limited z x y ");
  player->gachaDraws["l.1"] = 1;
  EXPECT_EQ(Keys(db.SortGachaBannerGachaEnclosureDataGroup(db.GetEnclosures(true))), "z x y limited ");
}

TEST_F(GachaOpenTest, StampSheetNamesAndMissingIds) {
  auto sheets = std::make_shared<cGachaStampSheetDataTable>();
  sheets->table = {{7, 1, "first", false}, {7, 2, "last", true}, {7, 2, "again", false}};
  auto& db = *GachaDataBase::Instance();
  db.SetTables(nullptr, nullptr, nullptr, nullptr, nullptr, sheets, nullptr);
  EXPECT_EQ(db.GetGachaStampSheetName(7, 2), "last");
  EXPECT_EQ(db.GetGachaStampSheetName(7, 3), std::nullopt);
  EXPECT_EQ(db.GetGachaStampSheetLastStep(7), 2);
  EXPECT_FALSE(db.IsLoopGachaStampSheet(7));
  EXPECT_FALSE(db.IsLoopGachaStampSheet(99));
  // The prize, detail and stamp cell tables are null here, and the lookups answer with null or an
  // empty list.
  EXPECT_EQ(db.GetPrizeData("none"), nullptr);
  EXPECT_EQ(db.GetExtraPrizeData("none"), nullptr);
  EXPECT_EQ(db.GetDetailData("none"), nullptr);
  EXPECT_TRUE(db.GetGachaStampCells(7, 1).empty());
}

}  // namespace
