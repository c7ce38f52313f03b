/*
 * Checks the draw button, the banner's end mark and the template files. The button tests put a
 * gacha in the tables, run Setup on the table's record and read back the labels, the pressed count
 * and the button state. The banner test feeds end dates through Setup, and the last test only
 * parses the prefabs from the source tree.
 */
#include "gacha/cGachaButton.h"

#include <gtest/gtest.h>

#include "gacha/GachaTestSupport.h"
#include "gacha/cGachaBanner.h"

namespace {

class GachaButtonTest : public ::testing::Test {
 protected:
  // Wires the template references by hand. The cost icon stays null, which Setup skips.
  void SetUp() override {
    ASSERT_TRUE(world.Load());
    button = engine::GameObject::Create("Button")->AddComponent<cGachaButton>();
    button->m_button = button->gameObject()->AddComponent<engine::Button>();
    button->m_drawNums = {engine::GameObject::Create("N1", button->transform())->AddComponent<engine::Text>(),
                          engine::GameObject::Create("N2", button->transform())->AddComponent<engine::Text>()};
    button->m_cost = engine::GameObject::Create("Cost", button->transform())->AddComponent<engine::Text>();
    button->m_textPaidRoot = engine::GameObject::Create("Paid", button->transform());
  }
  gacha_test::GachaWorld world;
  engine::Ref<cGachaButton> button;
};

// One draw costs 10 tickets and a batch is capped at 10 draws: 35 tickets give 3, 5 give 0, and
// 500 would give 50 but stop at 10.
TEST_F(GachaButtonTest, ABatchButtonOffersWhatTheTicketsAllow) {
  auto gacha = gacha_test::Gacha("t.1", "ticket", "gacha_t", 10);
  gacha.max_batch = 10;
  world.SetGachas({gacha_test::Group("t", {gacha})});
  struct Case {
    int64_t held;
    const char* shown;
  } cases[] = {{35, "3"}, {5, "0"}, {500, "10"}};
  for (const auto& c : cases) {
    // The holding must be set before Setup, which works out the count once and keeps it for the
    // press.
    world.Hold("ticket", "gacha_t", c.held);
    std::vector<int64_t> pressed;
    button->Setup(*GachaDataBase::Instance()->GetEnclosure("t.1"),
                  [&](const cGachaEnclosureData&, int64_t n) { pressed.push_back(n); });
    EXPECT_EQ(button->m_drawNums[0]->text(), c.shown) << c.held;
    EXPECT_EQ(button->m_drawNums[1]->text(), c.shown) << c.held;
    // A press passes on the stored count, even when it is 0.
    button->OnDrawButton();
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(std::to_string(pressed[0]), c.shown);
  }
  EXPECT_FALSE(button->m_textPaidRoot->activeSelf());
}

TEST_F(GachaButtonTest, PaidOnlyMarkAndTheDrawLimitDisableTheButton) {
  auto gacha = gacha_test::Gacha("p.1", "point", "paid_coin", 50);
  gacha.execlimit_max_times = 1;
  world.SetGachas({gacha_test::Group("p", {gacha})});
  button->Setup(*GachaDataBase::Instance()->GetEnclosure("p.1"), nullptr);
  EXPECT_TRUE(button->m_textPaidRoot->activeSelf());
  EXPECT_TRUE(button->m_button->interactable());
  EXPECT_EQ(button->m_cost->text(), "50");
  // One recorded draw uses up the limit of 1. Setup has to run again, since it alone updates the
  // button state.
  UserData::Instance()->GachaState.AddDrawCount("p.1", 1, std::nullopt);
  button->Setup(*GachaDataBase::Instance()->GetEnclosure("p.1"), nullptr);
  EXPECT_FALSE(button->m_button->interactable());
}

// The unreadable date counts as the earliest, so the year 9999 wins and the mark stays off. In the
// second round 5 April is later than 1 January and becomes the date shown.
TEST(GachaBannerEnd, NoMarkWithoutARealEndDate) {
  engine::testing::World world;
  auto banner = engine::GameObject::Create("Banner")->AddComponent<cGachaBanner>();
  banner->m_expire = engine::GameObject::Create("Expire", banner->transform());
  banner->m_expireText = engine::GameObject::Create("Text", banner->transform())->AddComponent<engine::Text>();
  auto a = gacha_test::Gacha("a", "point", "stone", 1);
  auto b = a;
  a.end_at = "9999/12/31 23:59:59";
  b.end_at = "not a date";
  banner->Setup(gacha_test::Group("g", {a, b}));
  EXPECT_FALSE(banner->m_expire->activeSelf());
  b.end_at = "2030/04/05 12:00:00";
  a.end_at = "2030/01/01 00:00:00";
  banner->Setup(gacha_test::Group("g", {a, b}));
  EXPECT_TRUE(banner->m_expire->activeSelf());
  EXPECT_EQ(banner->m_expireText->text(), "2030/4/5");
}

}  // namespace

#include <fstream>
#include <sstream>

#include "engine/assets/Template.h"
#include "engine/testing/SourceRoot.h"
#include "gacha/GachaTemplateTypes.h"
#include "ui/pages/UiPageTemplateTypes.h"

namespace {

TEST(GachaTemplates, TheShippedTemplatesParse) {
  engine::testing::World world;
  RegisterUiPageTemplateTypes();
  RegisterGachaTemplateTypes();
  const auto root = engine::testing::SourceRoot() / "data";
  for (const auto& path :
       {root / "sample/assets/UI/Home/Home_Gacha.prefab", root / "resources/UI/Gacha/Gacha_Confirm.prefab",
        root / "resources/UI/Gacha/Gacha_Action.prefab", root / "resources/UI/Gacha/Gacha_Result.prefab",
        root / "resources/UI/Gacha/Gacha_HistoryView.prefab"}) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    // The path and the parser's error go into the message, so a failure names the broken template.
    EXPECT_NE(engine::Template::ParseText("t", path.string(), text.str(), &error), nullptr) << path << ": " << error;
  }
}

}  // namespace
