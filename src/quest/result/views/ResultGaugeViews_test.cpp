/*
 * Checks the numbers that the result summary's gauge views write, without loading a template. Each
 * fixture prepares its level table first, then a test builds a view on a bare object, gives it
 * just the labels it will read and drives it through the same calls that the code under test
 * exposes. The user tests count layout rebuilds through a subclass, while the unit tests read the
 * slider and the labels. Parts left unset stay null, so the views' own null checks decide how much
 * of them runs.
 */
#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "engine/testing/World.h"
#include "quest/result/views/ResultSDParamView.h"
#include "quest/result/views/ResultUserParamView.h"

namespace {

// Counts the layout rebuilds the digit rule asks for.
class CountingUserView : public engine::Cloneable<CountingUserView, ResultUserParamView> {
 public:
  // Counts and then calls the base version. SetParam reaches this override because RefreshLayout
  // is virtual. Both layout roots are null here, so the base call rebuilds nothing.
  void RefreshLayout() override {
    ++refreshes;
    ResultUserParamView::RefreshLayout();
  }
  int refreshes = 0;
};

// Player levels start at 0, 1000 and 3000 (the last).
class UserViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto ranks = std::make_shared<PlayerRankExperienceTable>();
    ranks->table.table = {0, 1000, 3000};
    auto info = std::make_shared<PlayerRankInfoTable>();
    info->table = {{10, 10}, {20, 20}, {30, 30}};
    // The tables go into the shared UserData before a view exists, because SetParam looks up every
    // level there.
    UserData::Instance()->StaminaLevel.SetTables(ranks, info);
    view = engine::GameObject::Create("User")->AddComponent<CountingUserView>();
    view->m_level = engine::GameObject::Create("Level", view->transform())->AddComponent<engine::Text>();
    view->m_exp = engine::GameObject::Create("Exp", view->transform())->AddComponent<engine::Text>();
    view->m_next = engine::GameObject::Create("Next", view->transform())->AddComponent<engine::Text>();
  }
  engine::testing::World world;
  engine::Ref<CountingUserView> view;
};

TEST_F(UserViewTest, ADigitMoreRebuildsTheLayoutsOnceAndTheFirstValueNever) {
  struct Step {
    int64_t exp;
    int refreshes;
  };
  // Setup ends in SetParam(99), which records two digits. The steps below are therefore compared
  // with 2, and the repeated 99 must not rebuild.
  view->Setup(99, 150);
  EXPECT_EQ(view->refreshes, 0) << "the first value has nothing to compare with";
  EXPECT_EQ(view->BeforeValue(), 99);
  EXPECT_EQ(view->AddValue(), 150);
  // 100 goes from two digits to three and rebuilds once; 150 and 999 keep three digits. 1000
  // starts level 2 and shows 0, so the count falls from three to one and rebuilds again.
  for (const Step& s : {Step{99, 0}, Step{100, 1}, Step{150, 1}, Step{999, 1}, Step{1000, 2}}) {
    view->SetParam(s.exp);
    EXPECT_EQ(view->refreshes, s.refreshes) << s.exp;
  }
  // 1000 is level 2 with 0 inside it: one digit again.
  EXPECT_EQ(view->Level()->text(), "2");
  EXPECT_EQ(view->Exp()->text(), "0");
  EXPECT_EQ(view->Next()->text(), "2000");
  // 1010 shows 10 inside level 2, so one digit becomes two and the third rebuild follows.
  view->SetParam(1010);
  EXPECT_EQ(view->refreshes, 3);
}

TEST_F(UserViewTest, AtTheMaximumLevelTheTotalIsShown) {
  EXPECT_EQ(view->SetParam(3500), 3);
  EXPECT_EQ(view->Exp()->text(), "3500");
  EXPECT_EQ(view->refreshes, 1) << "the maximum level always rebuilds";
  EXPECT_EQ(view->SetParam(250), 1);
  EXPECT_EQ(view->Exp()->text(), "250");
  // 1000 is the whole span of level 1, not the 750 exp still missing from 250.
  EXPECT_EQ(view->Next()->text(), "1000");
}

TEST(ResultDigits, CountsDigitsOfShownValues) {
  for (auto [value, digits] :
       std::vector<std::pair<int64_t, int>>{{0, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {123456789012, 12}}) {
    EXPECT_EQ(ResultUserParamView::DigitCount(value), digits) << value;
  }
}

// Card 101 (rarity 1) reaches levels at 0, 100, 300 and 600 exp.
class UnitViewTest : public ::testing::Test {
 protected:
  // A fatal assertion in SetUp keeps the test body from running, so no case works on tables that
  // failed to load.
  void SetUp() override { ASSERT_TRUE(tables.Load()); }
  std::shared_ptr<UnitBasisData> UnitWithExp(int64_t exp) {
    auto record = account_test::Unit(1, 101);
    auto unit = std::make_shared<UnitBasisData>(record);
    unit->LevelExp = exp;
    return unit;
  }
  account_test::UnitTablesWorld tables;
};

TEST_F(UnitViewTest, TheGaugeSpansTheCurrentLevelAndTheTextIsTheExpStillNeeded) {
  auto view = engine::GameObject::Create("Unit")->AddComponent<ResultSDParamView>();
  view->m_slider = engine::GameObject::Create("Slider", view->transform())->AddComponent<engine::Slider>();
  view->m_level = engine::GameObject::Create("Level", view->transform())->AddComponent<engine::Text>();
  view->m_exp = engine::GameObject::Create("Exp", view->transform())->AddComponent<engine::Text>();
  struct Case {
    int64_t exp;
    std::string level;
    float min;
    float max;
    std::string next;
  };
  for (const Case& c :
       {Case{0, "1", 0.f, 100.f, "100"}, Case{150, "2", 100.f, 300.f, "150"}, Case{320, "3", 300.f, 600.f, "280"}}) {
    // With no m_unitContent set, Setup fills the gauge and returns before it asks for a figure.
    view->Setup(UnitWithExp(c.exp), UnitWithExp(c.exp), nullptr);
    EXPECT_EQ(view->Level()->text(), c.level) << c.exp;
    EXPECT_FLOAT_EQ(view->Slider()->minValue(), c.min) << c.exp;
    EXPECT_FLOAT_EQ(view->Slider()->maxValue(), c.max) << c.exp;
    EXPECT_FLOAT_EQ(view->Slider()->value(), static_cast<float>(c.exp)) << c.exp;
    // The label is the next threshold minus the exp: 300 - 150 gives 150, and 600 - 320 gives 280.
    EXPECT_EQ(view->Next()->text(), c.next) << c.exp;
  }
}

TEST_F(UnitViewTest, EachLevelUpShowsTheEffectForASecondAndAHalf) {
  auto view = engine::GameObject::Create("Unit")->AddComponent<ResultSDParamView>();
  view->m_levelUpEffectPrefab = engine::GameObject::Create("Effect");
  view->OnLevelupEvent();
  view->OnLevelupEvent();
  EXPECT_EQ(view->transform()->childCount(), 2);
  // 1.4 seconds is still short of the 1.5 second life; another 0.3 makes 1.7, by when both copies
  // must be gone.
  tables.w.world.StepSeconds(1.4f);
  EXPECT_EQ(view->transform()->childCount(), 2);
  tables.w.world.StepSeconds(0.3f);
  EXPECT_EQ(view->transform()->childCount(), 0);
}

}  // namespace
