/*
 * Tests the group page's counters, template loading and step marks against a small gacha world.
 * The base fixture builds a page by hand with a counter template and its parent, which is enough
 * to call SetupCostView and DrawUpdate directly. Tests of the whole Setup run it as a coroutine
 * and step the world until it finishes. The step-mark fixture adds a step-up group and builds a
 * new page for each case.
 */
#include "gacha/cGachaStatePageNormal.h"

#include <gtest/gtest.h>

#include <optional>

#include "account/mirror/UserData.h"
#include "engine/ui/Text.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/routines/CoroutineRunner.h"
#include "gacha/GachaTestSupport.h"

namespace {

using gacha_test::Gacha;
using gacha_test::Group;

// A page with a held-currency counter template and its parent, as a screen template gives them.
class GachaGroupPageTest : public ::testing::Test {
 protected:
  // The counter template is made inactive, as a hidden original to copy from; SetupCostView has to
  // switch its copies on, which the first test checks.
  void SetUp() override {
    ASSERT_TRUE(world.Load());
    page = engine::GameObject::Create("Enclosure")->AddComponent<cGachaStatePageNormal>();
    auto origin = engine::GameObject::Create("CostOrigin", page->transform());
    origin->SetActive(false);
    page->m_costOrigin = origin->AddComponent<CostView>();
    page->m_costOrigin->m_before = engine::GameObject::Create("Num", origin->transform())->AddComponent<engine::Text>();
    page->m_costRoot = engine::GameObject::Create("Costs", page->transform())->transform();
  }

  static std::string Number(const engine::Ref<CostView>& view) { return view->m_before->text(); }

  gacha_test::GachaWorld world;
  engine::Ref<cGachaStatePageNormal> page;
};

// Nine gachas give three counters: a and b share one, c to g are point costs and get none, and h
// and i add one each.
TEST_F(GachaGroupPageTest, OneCounterPerCurrencyAndNoneForPointCosts) {
  world.Hold("ticket", "gacha_t", 7);
  world.Hold("ticket", "medal", 3);
  const cGachaEnclosureData gachas[] = {
      Gacha("a", "ticket", "gacha_t", 1),  Gacha("b", "ticket", "gacha_t", 10),  // the same currency twice
      Gacha("c", "point", "stone", 300),   Gacha("d", "point", "free_coin", 5),  // stones paid as points
      Gacha("e", "point", "paid_coin", 5), Gacha("f", "point", "payment", 1),   Gacha("g", "point", "gold", 100),
      Gacha("h", "ticket", "medal", 2),    Gacha("i", "coin", "gold", 100)};  // gold of another type is no point cost
  for (const auto& gacha : gachas) page->SetupCostView(gacha);
  ASSERT_EQ(page->Costs().size(), 3u);
  EXPECT_EQ(std::get<1>(page->Costs()[0]), "gacha_t");
  EXPECT_EQ(std::get<1>(page->Costs()[1]), "medal");
  // Gold of type "coin" gets a counter while gold of type "point" does not, so the type matters as
  // well as the name.
  EXPECT_EQ(std::get<0>(page->Costs()[2]), "coin");
  EXPECT_EQ(Number(std::get<2>(page->Costs()[0])), "7");
  EXPECT_TRUE(std::get<2>(page->Costs()[0])->gameObject()->activeSelf());
  // The parent's children are counted too, which would reveal a copy made but left out of the
  // list.
  EXPECT_EQ(page->m_costRoot->childCount(), 3);

  // The counters follow the wallet.
  world.Hold("ticket", "gacha_t", 2);
  page->DrawUpdate();
  EXPECT_EQ(Number(std::get<2>(page->Costs()[0])), "2");
  // The medal amount was not changed, so it must still read 3 after the refresh.
  EXPECT_EQ(Number(std::get<2>(page->Costs()[1])), "3");
}

TEST_F(GachaGroupPageTest, WithoutTheCounterTemplateOrItsParentNoCounterIsMade) {
  // The template is still set here; the missing parent alone must be enough to stop the counter,
  // and the list must stay empty as well.
  page->m_costRoot = nullptr;
  page->SetupCostView(Gacha("a", "ticket", "gacha_t", 1));
  EXPECT_TRUE(page->Costs().empty());
}

// The draw buttons' templates come through the resource loader: a template shared by several
// gachas of the group is asked for once per set-up.
TEST_F(GachaGroupPageTest, AButtonTemplateSharedByTheGroupsGachasIsLoadedOnce) {
  UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-1");
  UserData::Instance()->MetaData->TutorialProgress = 9999;
  // Load works through this loader's instance; without it, it would log an error and request
  // nothing.
  engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
  cGachaEnclosureData a = Gacha("a", "ticket", "gacha_t", 1);
  cGachaEnclosureData b = Gacha("b", "ticket", "gacha_t", 10);
  cGachaEnclosureData c = Gacha("c", "ticket", "medal", 1);
  // The other two keep the default button, so three gachas need two templates: NormalButton for a
  // and b, PickupButton for c.
  c.button_resources = "Pickup";
  auto group = Group("001", {a, b, c});
  world.SetGachas({group});
  page->m_buttonRoot = engine::GameObject::Create("Buttons", page->transform())->transform();
  // Loads are counted from the captured log, so earlier lines are dropped first.
  engine::Debug::ClearCaptured();
  auto setup = CoroutineRunner::Run(page->Setup(0, group, nullptr, nullptr, nullptr));
  world.world().StepUntil([&] { return !setup->IsRunning(); }, 300);
  // Stepping stops at a limit, so this tells a finished set-up from one that is stuck.
  ASSERT_FALSE(setup->IsRunning());
  auto asked = [](const std::string& path) {
    const std::string head = "Load AssetBundle. Path: " + path + " Name:";
    int n = 0;
    // Searching with rfind at position 0 is a starts-with test, and the " Name:" at the end of the
    // head keeps a longer path from matching.
    for (const auto& line : engine::Debug::Captured()) n += line.message.rfind(head, 0) == 0 ? 1 : 0;
    return n;
  };
  EXPECT_EQ(asked("GachaEnclosure/Common/NormalButton.prefab"), 1);
  EXPECT_EQ(asked("GachaEnclosure/Common/PickupButton.prefab"), 1);
}

// A step-up group of three steps (starting at draws 1, 2 and 3) with three marks on its page.
class GachaStepMarksTest : public GachaGroupPageTest {
 protected:
  void SetUp() override {
    GachaGroupPageTest::SetUp();
    UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-1");
    UserData::Instance()->MetaData->TutorialProgress = 9999;
  }
  // The marks shown once a page of the group is set up, with the group's gacha drawn `draws`
  // times (none: no state for it).
  std::vector<bool> Marks(int maxTimes, std::optional<int> draws) {
    cGachaEnclosureData step = Gacha("gacha.step.s1", "ticket", "gacha_t", 1);
    // SetupStepCompleteImages returns early unless the group counts as step-up, so the gacha's
    // type is set here and the group's below.
    step.gacha_type = std::string(cGachaEnclosureData::GACHA_TYPE_STEP);
    step.execlimit_max_times = maxTimes;
    auto group = Group("002", {step});
    group.gachaType = cGachaEnclosureDataGroup::GACHA_TYPE::STEPUP;
    auto steps = std::make_shared<cGachaStepupDataTable>();
    for (int no = 1; no <= 3; ++no) {
      cGachaStepupData row;
      row.step_id = "s1";
      row.step_no = no;
      // Step n starts at draw n, so after two draws the next one is the third and step 3 is
      // current.
      row.step_start = no;
      steps->table.push_back(row);
    }
    world.SetGachas({group}, nullptr, nullptr, steps);
    // The cases run in one test and share UserData, so the draws of the case before must be
    // cleared.
    UserData::Instance()->GachaState = GachaState();
    // Adding 0 draws still creates a state, unlike giving none: the first leaves all marks hidden,
    // the second leaves them untouched.
    if (draws) UserData::Instance()->GachaState.AddDrawCount("gacha.step.s1", *draws, std::nullopt);
    engine::Ref<cGachaStatePageNormal> marked =
        engine::GameObject::Create("Enclosure")->AddComponent<cGachaStatePageNormal>();
    for (int i = 0; i < 3; ++i) {
      // New marks start out active, so a page that leaves them alone reports all three as shown.
      marked->m_stepCompleteImages.push_back(
          engine::GameObject::Create("Mark" + std::to_string(i), marked->transform())->AddComponent<engine::Image>());
    }
    // The page is given the group without its draw buttons: only the marks are set up.
    group.enclosure.clear();
    auto setup = CoroutineRunner::Run(marked->Setup(0, group, nullptr, nullptr, nullptr));
    world.world().StepUntil([&] { return !setup->IsRunning(); }, 30);
    std::vector<bool> shown;
    for (const auto& mark : marked->m_stepCompleteImages) shown.push_back(mark->gameObject()->activeSelf());
    return shown;
  }
};

// With a limit of 3, no draws hide all marks, two draws show the first two, and three draws show
// all. A limit of 0 is reached at once, so one draw shows all three.
TEST_F(GachaStepMarksTest, MarksBeforeTheCurrentStepAndAllOnceTheLimitIsReached) {
  struct Case {
    const char* name;
    int maxTimes;
    std::optional<int> draws;
    std::vector<bool> shown;
  } cases[] = {
      {"first step", 3, 0, {false, false, false}},
      {"third step", 3, 2, {true, true, false}},
      {"limit reached", 3, 3, {true, true, true}},
      {"no limit given counts as reached", 0, 1, {true, true, true}},
      {"no state leaves the marks as they are", 3, std::nullopt, {true, true, true}},
  };
  for (const Case& c : cases) {
    // Names the failing case in the test output, since the cases share one expectation.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Marks(c.maxTimes, c.draws), c.shown);
  }
}

}  // namespace
