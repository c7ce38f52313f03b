/*
 * Drives the filter dialog through its public handlers and checks the effect on the options, the
 * button records and the number of filter action calls. The fixture supplies options built in
 * code, and Open loads them, assembles a page with templates by hand and runs Setup. Tests that
 * need other sort keys or a saved state must arrange them before Open, because Setup builds the
 * buttons from what is loaded then. The last test covers the menu bar, using the same context
 * without opening the dialog.
 */
#include "ui/filters/WindowPageFilter.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "ui/filters/DefaultFilterOption.h"
#include "ui/filters/DefaultSortOption.h"
#include "ui/filters/FilterItem.h"
#include "ui/filters/SearchContext.h"
#include "ui/filters/cSortFilterMenu.h"
#include "ui/filters/oSearchData.h"

namespace {

using namespace Filter;
using S = eSortType;

// Matches everything, as these tests look at option state and not at filtered results.
struct NoCondition : IFilterCondition {
  bool IsMatch(const ISortData&) const override { return true; }
};

// Both items share one category, so the filter tab forms a single group without a title. Clearing
// first keeps a repeated Load from doubling the items; one test loads twice.
class DialogFilterOption : public DefaultFilterOption {
 public:
  DialogFilterOption() : DefaultFilterOption("", "Dialog") {}
  void Load() override {
    items.clear();
    for (const char* id : {"a", "b"}) {
      items.push_back(std::make_shared<FilterItem>(id, id, eFilterCategory::Rarity, std::make_shared<NoCondition>(), ""));
    }
  }
};

// Feeds the key lists through an oSearchData record, so the base class builds the items as it
// would from data. Load reads the public fields, so a test changes them before Open.
class DialogSortOption : public DefaultSortOption {
 public:
  DialogSortOption() : DefaultSortOption("", "Dialog") {}
  std::vector<int> mains{static_cast<int>(S::Level), static_cast<int>(S::Rarity), static_cast<int>(S::HP)};
  std::vector<int> priors{static_cast<int>(S::DeckState)};
  bool priorOn = false;
  void Load() override {
    engine::json::Json j = {{"m_defaultSortParam", static_cast<int>(S::Rarity)},
                            {"m_sortParamList", mains},
                            {"m_priorSortParamList", priors},
                            {"m_priorSortDefaultEnable", priorOn}};
    DefaultSortOption::Load(engine::json::ReadAs<oSearchData>(j));
  }
};

engine::Ref<cToggleButton> Toggle(const std::string& name, engine::Transform* parent = nullptr) {
  auto go = engine::GameObject::Create(name, parent);
  auto toggle = go->AddComponent<cToggleButton>();
  toggle->SetButton(go->AddComponent<engine::Button>());
  return toggle;
}

class WindowPageFilterTest : public ::testing::Test {
 protected:
  // Declared first and therefore destroyed last, after the page reference and the options.
  engine::testing::World world;
  engine::Ref<WindowPageFilter> page;
  std::shared_ptr<SearchContext> context;
  std::shared_ptr<DialogSortOption> sort = std::make_shared<DialogSortOption>();
  int applied = 0;
  bool accept = true;

  void SetUp() override {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    context = std::make_shared<SearchContext>("Dialog", nullptr, std::make_shared<DialogFilterOption>(), sort);
  }

  // Loads the items before their saved state, then builds the page, and calls Setup only once the
  // templates and groups are in place.
  void Open() {
    context->LoadOptions();
    context->LoadOptionState();
    auto root = engine::GameObject::Create("Filter");
    page = root->AddComponent<WindowPageFilter>();
    auto origins = engine::GameObject::Create("Origins", root->transform());
    // Templates sit under an inactive parent, as they serve only as sources for clones.
    origins->SetActive(false);
    page->m_categoryTextOrigin = engine::GameObject::Create("Title", origins->transform())->AddComponent<engine::Text>();
    page->m_toggleFilterButtonOrigin = Toggle("FilterToggle", origins->transform());
    page->m_toggleSortButtonOrigin = Toggle("SortToggle", origins->transform());
    page->m_priorSortOrigin = engine::GameObject::Create("Prior", origins->transform());
    Toggle("Toggle", page->m_priorSortOrigin->transform());
    engine::GameObject::Create("Label", page->m_priorSortOrigin->transform())->AddComponent<engine::Text>();
    page->m_filterButtonGroupOrigin = engine::GameObject::Create("Grid", origins->transform());
    page->m_sortButtonGroup = engine::GameObject::Create("SortGroup", root->transform())->AddComponent<cToggleButtonGroup>();
    page->m_filterParent = engine::GameObject::Create("FilterTab", root->transform());
    page->m_sortParent = engine::GameObject::Create("SortTab", root->transform());
    page->m_categoryButtonGroup = engine::GameObject::Create("Tabs", root->transform())->AddComponent<cToggleButtonGroup>();
    page->m_orderByButtonGroup = engine::GameObject::Create("Order", root->transform())->AddComponent<cToggleButtonGroup>();
    // Ids 0 and 1 must match the eSortOrder values. The buttons are added before Setup, which
    // selects one of them.
    for (int id : {0, 1})
      page->m_orderByButtonGroup->Add(Toggle("Order" + std::to_string(id), root->transform()), id, false);
    // Counts calls and answers with accept, so a test can play a refused or an accepted result.
    page->Setup(context, [this](ISearchContext*) {
      ++applied;
      return accept;
    });
  }

  // Leaves the enabled state open, so disabled items are found too.
  std::shared_ptr<ISortItem> Item(S type) { return SortOptionExtension::First(sort.get(), std::nullopt, type); }
  int Index(S type) {
    const auto& buttons = page->SortButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (buttons[i].type == type) return static_cast<int>(i);
    }
    // The press handlers ignore -1, so a missing type would show up as an unchanged option.
    return -1;
  }
};

TEST_F(WindowPageFilterTest, SectionTitlesOnlyForTwoOrMoreCategories) {
  Open();
  // One filter category: no title; sort keys of BasicInfo, Ability and Other: three.
  EXPECT_EQ(page->CategoryTitles().size(), 3u);
  EXPECT_EQ(page->FilterButtons().size(), 2u);
  // Three main keys and one prior key.
  EXPECT_EQ(page->SortButtons().size(), 4u);
  EXPECT_TRUE(page->m_sortParent->activeSelf());
  EXPECT_FALSE(page->m_filterParent->activeSelf());
  EXPECT_EQ(page->m_orderByButtonGroup->GetSelectButtonNumber(), 1);  // Rarity defaults to descending
}

TEST_F(WindowPageFilterTest, ChoosingAMainKeySetsItsSubKeysAndPressingItAgainDoesNothing) {
  Open();
  // Rarity is the default main key, so this press hits the current button and changes nothing.
  page->SortButtonPressed(Index(S::Rarity));
  EXPECT_FALSE(page->Changed());
  page->SortButtonPressed(Index(S::Level));
  EXPECT_TRUE(page->Changed());
  EXPECT_EQ(sort->MainSortType(), S::Level);
  EXPECT_EQ(Item(S::Level)->Order(), eSortOrder::Descending);
  ASSERT_TRUE(Item(S::Rarity)->Enabled());
  // The first sub key of Level follows the main key's 0 with priority 1.
  EXPECT_EQ(Item(S::Rarity)->Priority(), 1);
  EXPECT_EQ(Item(S::Rarity)->Order(), eSortOrder::Descending);
  EXPECT_FALSE(Item(S::HP)->Enabled());

  // Only the priority 0 item follows the direction: Level turns ascending, while Rarity at
  // priority 1 stays descending.
  page->UpdateOrderBy(0);
  EXPECT_EQ(Item(S::Level)->Order(), eSortOrder::Ascending);
  EXPECT_EQ(Item(S::Rarity)->Order(), eSortOrder::Descending);
}

TEST_F(WindowPageFilterTest, APriorRowTogglesOnItsOwn) {
  Open();
  page->PriorSortButtonPressed(true, Index(S::DeckState));
  EXPECT_TRUE(Item(S::DeckState)->Enabled());
  // Switching the prior key leaves the main key in place, because UpdateSort returns early for
  // negative priorities.
  EXPECT_EQ(sort->MainSortType(), S::Rarity);
  page->PriorSortButtonPressed(false, Index(S::DeckState));
  EXPECT_FALSE(Item(S::DeckState)->Enabled());
  EXPECT_EQ(sort->MainSortType(), S::Rarity);
}

TEST_F(WindowPageFilterTest, ResetThenCloseRestoresTheSavedState) {
  // The items must exist before "b" can be enabled and saved. Open then loads everything again and
  // finds "b" on.
  context->LoadOptions();
  context->FilterOption()->UpdateItem("b", true);
  context->SaveOptionState();
  Open();
  EXPECT_TRUE(page->FilterButtons()[1].pressed);
  page->OnReset();
  EXPECT_FALSE(context->FilterOption()->IsEnabledItem("b"));
  EXPECT_FALSE(page->FilterButtons()[1].pressed);
  // Reset changed only the live items, so closing brings "b" back from the saved state, without a
  // call to the filter action.
  page->OnClose();
  EXPECT_TRUE(context->FilterOption()->IsEnabledItem("b"));
  EXPECT_EQ(applied, 0);
}

TEST_F(WindowPageFilterTest, ResetWithADefaultPriorKeyAfterTheMainKeyLeavesItsDirection) {
  sort->mains = {static_cast<int>(S::Name)};  // ascending by default
  sort->priors = {static_cast<int>(S::DeckState)};
  sort->priorOn = true;
  Open();
  page->OnReset();
  // Reset handles Name first and selects 0, then DeckState selects 1. That second UpdateOrderBy
  // also writes descending to Name, whose priority is 0.
  EXPECT_EQ(page->m_orderByButtonGroup->GetSelectButtonNumber(), 1);  // the prior key's default order
  EXPECT_TRUE(Item(S::DeckState)->Enabled());
  EXPECT_EQ(Item(S::Name)->Order(), eSortOrder::Descending);  // the main key follows the group
}

TEST_F(WindowPageFilterTest, DecideAppliesOnlyChangesAndAnEmptyResultKeepsTheDialog) {
  Open();
  // Nothing has changed yet, so the action is skipped.
  page->OnDecide();
  EXPECT_EQ(applied, 0);
  page->FilterButtonPressed(true, 0);
  EXPECT_TRUE(context->FilterOption()->IsEnabledItem("a"));
  accept = false;
  page->OnDecide();
  EXPECT_EQ(applied, 1);
  accept = true;
  // The refusal left the change flag set, so this decide calls the action a second time.
  page->OnDecide();
  EXPECT_EQ(applied, 2);
}

TEST_F(WindowPageFilterTest, TheBarShowsTheOffButtonWithoutASavedFilter) {
  auto bar = engine::GameObject::Create("Bar")->AddComponent<cSortFilterMenu>();
  bar->m_filterOnButton = engine::GameObject::Create("On");
  bar->m_filterOffButton = engine::GameObject::Create("Off");
  bar->Setup(nullptr, nullptr);
  EXPECT_EQ(bar->SearchContext(), nullptr);
  int calls = 0;
  // The first call compares 1 > 1 and refuses; the second compares 2 > 1 and accepts.
  bar->Setup(context, [&](ISearchContext*) { return ++calls > 1; });
  EXPECT_FALSE(bar->m_filterOnButton->activeSelf());
  EXPECT_TRUE(bar->m_filterOffButton->activeSelf());
  // Changing the option alone does not move the bar's buttons; they switch after an accepted
  // ActionFilter.
  context->FilterOption()->UpdateItem("a", true);
  EXPECT_FALSE(bar->ActionFilter());
  EXPECT_TRUE(bar->m_filterOffButton->activeSelf());  // refused: the buttons stay
  EXPECT_TRUE(bar->ActionFilter());
  EXPECT_TRUE(bar->m_filterOnButton->activeSelf());
  EXPECT_FALSE(bar->m_filterOffButton->activeSelf());
}

}  // namespace
