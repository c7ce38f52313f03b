/*
 * Tests the unit picker on a page created from its real template. The fixture hooks the three unit
 * callbacks to a shared text log, so a test can compare both which events were reported and in
 * what order. The draw and drop-off handlers are left unset for the tests to fill in.
 */
#include "unit/select/cMenuUnitSelect.h"

#include <gtest/gtest.h>

#include "ui/icons/data/cIconKeysDataItem.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "unit/growth/UnitGrowthTemplateTypes.h"

namespace {

// A key with an id but no unit data. Each call makes a new object, so tests that compare pointers
// keep the one they made.
std::shared_ptr<cIconKeysDataUnit> Unit(int id) { return std::make_shared<cIconKeysDataUnit>(eIconType::Unit, nullptr, id); }

class MenuUnitSelectTest : public ::testing::Test {
 protected:
  // The page world w already exists here, since members are constructed before the constructor
  // body runs.
  MenuUnitSelectTest() { RegisterUnitGrowthTemplateTypes(); }

  // Creates the page, hooks the log, then sets up and opens it. The hooks come before Setup, as
  // Setup already reports the initial unit. Returns null when no page was created.
  engine::Ref<cMenuUnitSelect> Open(const std::vector<std::shared_ptr<cIconKeysDataUnit>>& units,
                                    std::shared_ptr<cIconKeysDataUnit> initial) {
    engine::Ref<cMenuUnitSelect> page;
    WindowPageManager::CreateWindowAsync<cMenuUnitSelect>(cMenuUnitSelect::PrefabPath,
                                                          [&page](engine::Ref<cMenuUnitSelect> p) { page = p; });
    w.Settle();
    if (page == nullptr) return nullptr;
    page->OnIconSelectAction = [this](std::shared_ptr<cIconKeysDataUnit> u) { log.push_back("tap " + Name(u)); };
    page->OnIconLongSelectAction = [this](std::shared_ptr<cIconKeysDataUnit> u) { log.push_back("long " + Name(u)); };
    page->OnDecideAction = [this](std::shared_ptr<cIconKeysDataUnit> u) { log.push_back("decide " + Name(u)); };
    page->Setup(units, 1400, std::move(initial));
    w.pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::Adjunct::PanelBack,
                      WindowPageManager::ParentType::Main);
    w.Settle();
    return page;
  }

  // A decision may report no unit, which is logged as "none".
  static std::string Name(const std::shared_ptr<cIconKeysDataUnit>& unit) {
    return unit != nullptr ? std::to_string(unit->Id) : "none";
  }

  uipages_test::PageWorld w;
  std::vector<std::string> log;
};

// The log traces the whole run: Setup reports 12, the item and the null icon add nothing, the long
// tap selects and reports 11, and the decision repeats 11 and closes the page.
TEST_F(MenuUnitSelectTest, TheTemplateListsTheUnitsAndDecidingReportsTheSelection) {
  auto a = Unit(11);
  auto b = Unit(12);
  auto page = Open({a, b}, b);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->m_canvas->sortingOrder(), 1400);
  ASSERT_TRUE(page->m_unitScrollView);
  EXPECT_EQ(page->m_unitScrollView->IconKeysDatas().size(), 2u);
  page->SetTitleText("holders");
  EXPECT_EQ(page->m_titleText->text(), "holders");
  // The initial unit is selected and reported like a tap.
  EXPECT_EQ(page->SelectedUnit(), b);

  // Something that is not a unit changes nothing; a long tap selects but reports as a long tap.
  page->OnIconSelect(std::make_shared<cIconKeysDataItem>(eIconType::PossItem, nullptr));
  page->OnIconSelect(nullptr);
  page->OnIconLongSelect(a);
  EXPECT_EQ(page->SelectedUnit(), a);
  page->OnDecideButton();
  w.Settle();
  EXPECT_EQ(log, (std::vector<std::string>{"tap 12", "long 11", "decide 11"}));
  EXPECT_FALSE(w.pages->IsOpened<cMenuUnitSelect>());
}

TEST_F(MenuUnitSelectTest, DecidingWithoutAnyTapReportsTheInitialUnitOrNone) {
  for (bool withInitial : {true, false}) {
    // The log belongs to the fixture, so the first round's entries are dropped before the second.
    log.clear();
    auto page = Open({Unit(21), Unit(22)}, withInitial ? Unit(22) : nullptr);
    ASSERT_TRUE(page);
    page->OnDecideButton();
    w.Settle();
    // Only the last entry counts: with an initial unit the log also holds "tap 22" before it.
    EXPECT_EQ(log.back(), withInitial ? "decide 22" : "decide none");
  }
}

// Both calls are made first without handlers, then with them. The draw count is therefore 1, as
// the earlier draw had nobody to report to.
TEST_F(MenuUnitSelectTest, DrawingAndTheDropOffTestGoToTheOpenersHandlers) {
  auto page = Open({Unit(31)}, nullptr);
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->OnDropoffIcon(Unit(31))) << "nothing is dropped off without a test";
  page->OnIconDraw(nullptr);
  int drawn = 0;
  page->OnIconDrawAction = [&drawn](engine::Ref<cIconBase>) { ++drawn; };
  page->OnIconDropoffFunc = [](const cIconKeysDataPtr& icon) {
    auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon);
    return unit != nullptr && unit->Id == 31;
  };
  page->OnIconDraw(nullptr);
  EXPECT_EQ(drawn, 1);
  EXPECT_TRUE(page->OnDropoffIcon(Unit(31)));
  EXPECT_FALSE(page->OnDropoffIcon(Unit(32)));
}

}  // namespace
