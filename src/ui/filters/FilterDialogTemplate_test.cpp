// The shipped filter dialog, opened from its bar as a player would: the template's values, the
// buttons it builds, the empty-result notice and closing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Canvas.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/resources/SampleBundleTestSupport.h"
#include "foundation/resources/cPreloadResourceList.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "ui/filters/DefaultFilterOption.h"
#include "ui/filters/DefaultSortOption.h"
#include "ui/filters/FilterItem.h"
#include "ui/filters/HomeSummonIconController.h"
#include "ui/filters/SearchContext.h"
#include "ui/filters/WindowPageFilter.h"
#include "ui/filters/cSortFilterMenu.h"
#include "ui/filters/oSearchData.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/data/cIconTypeExpand.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

using namespace Filter;
using S = eSortType;

// Matches every entry, so the tests depend on which toggles are on and not on entry data.
struct AnyCondition : IFilterCondition {
  bool IsMatch(const ISortData&) const override { return true; }
};

// Builds its two items in code. The base Load() would throw for the empty asset path, so the
// override is needed; the save key is filled because LoadState and SaveState throw without one.
class TwoItemFilter : public DefaultFilterOption {
 public:
  TwoItemFilter() : DefaultFilterOption("", "FilterDialog") {}
  void Load() override {
    // Clearing first keeps a repeated Load from doubling the items.
    items.clear();
    for (const char* id : {"a", "b"}) {
      items.push_back(std::make_shared<FilterItem>(id, id, eFilterCategory::Rarity, std::make_shared<AnyCondition>(), ""));
    }
  }
};

// Feeds the base class a record made in code in place of an asset. The result is four items:
// Level, Rarity and HP at priority 0 with Rarity as the default, then DeckState at -1 and off by
// default.
class ThreeKeySort : public DefaultSortOption {
 public:
  ThreeKeySort() : DefaultSortOption("", "FilterDialog") {}
  void Load() override {
    engine::json::Json j = {
        {"m_defaultSortParam", static_cast<int>(S::Rarity)},
        {"m_sortParamList", {static_cast<int>(S::Level), static_cast<int>(S::Rarity), static_cast<int>(S::HP)}},
        {"m_priorSortParamList", {static_cast<int>(S::DeckState)}},
        {"m_priorSortDefaultEnable", false}};
    // The call is qualified because the override of Load() hides the base overload that takes
    // options.
    DefaultSortOption::Load(engine::json::ReadAs<oSearchData>(j));
  }
};

class FilterDialogTemplateTest : public ::testing::Test {
 protected:
  // Declared first and therefore destroyed last, after the members below.
  uipages_test::PageWorld w;
  engine::Ref<GeneralResourceLoader> loader;
  std::shared_ptr<engine::AssetBundle> toasts;
  std::shared_ptr<SearchContext> context;
  engine::Ref<cSortFilterMenu> bar;
  // Counts the calls of the bar's callback, so a test can tell a decision from a plain close.
  int applied = 0;
  // The callback's answer: false plays the part of a search that finds nothing.
  bool accept = true;

  void SetUp() override {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    loader = engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    // A fast toast without a timeline stays until it is cancelled.
    engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName("UI/Common"));
    std::string error;
    // The text field names its target by path and component, so the Label child has to keep that
    // name and its Text.
    ASSERT_TRUE(builder.AddAsset("Common_FastToast.prefab", R"({"name": "Common_FastToast",
        "components": [{"type": "ToastObject", "fields": {"text": "Common_FastToast/Label:Text"}}],
        "children": [{"name": "Label", "components": [{"type": "Text", "fields": {"text": ""}}]}]})",
                                 &error))
        << error;
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    toasts = engine::AssetBundle::LoadFromMemory(*bytes);
    ASSERT_NE(toasts, nullptr);

    // The test keeps its own reference to the context, so it can read the same options that the
    // bar and dialog work on.
    context = std::make_shared<SearchContext>("FilterDialog", nullptr, std::make_shared<TwoItemFilter>(),
                                              std::make_shared<ThreeKeySort>());
    auto barObject = engine::GameObject::Create("Bar");
    bar = barObject->AddComponent<cSortFilterMenu>();
    // The bar shows one of these two objects: On once an active filter has been accepted, Off
    // before that.
    bar->m_filterOnButton = engine::GameObject::Create("On", barObject->transform());
    bar->m_filterOffButton = engine::GameObject::Create("Off", barObject->transform());
    bar->Setup(context, [this](ISearchContext*) {
      ++applied;
      return accept;
    });
  }

  engine::Ref<WindowPageFilter> Open() {
    // Settling lets the page finish opening before the lookup. The result can be null, so callers
    // check it first.
    bar->OnFilterButton();
    w.Settle();
    return w.pages->FindPageType<WindowPageFilter>();
  }

  // As a player would: the filter toggles answer once their tab is shown.
  void ShowFilterTab(const engine::Ref<WindowPageFilter>& page) {
    // Entry 1 of the category group is the filter tab. If it is not a cToggleButton, the cast
    // gives null and Press reports it.
    Press(engine::Ref<cToggleButton>(dynamic_cast<cToggleButton*>(page->m_categoryButtonGroup->Buttons()[1].get())));
    w.world.Step(2);
  }

  // ASSERT_NE needs a function that returns void, and a failure leaves only this helper; the
  // calling test goes on.
  static void Press(const engine::Ref<cToggleButton>& toggle) {
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(toggle->Button(), nullptr);
    engine::PointerEventData e;
    toggle->Button()->OnPointerClick(e);
  }

  static std::vector<engine::Ref<ToastObject>> Toasts() {
    std::vector<engine::Ref<ToastObject>> out;
    for (const auto& t : engine::FindObjectsOfType<ToastObject>()) out.push_back(t);
    return out;
  }
};

TEST_F(FilterDialogTemplateTest, TheBarOpensTheShippedDialogWithItsButtonsBuiltAndItsOrder) {
  auto page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(w.world.HasLog(engine::LogType::Warning, "Template '")) << "a template value was left out";
  EXPECT_EQ(page->GetComponent<engine::Canvas>()->sortingOrder(), 1400);

  // Two filter toggles and three main keys plus one prior row, made from the template's origins.
  ASSERT_EQ(page->FilterButtons().size(), 2u);
  ASSERT_EQ(page->SortButtons().size(), 4u);
  for (const auto& b : page->FilterButtons()) {
    ASSERT_NE(b.toggleButton, nullptr);
    // The dialog opens on the sort tab, so the filter toggles are inactive through their parent;
    // they have to be active only when that parent is.
    EXPECT_TRUE(b.toggleButton->gameObject()->activeInHierarchy() || !page->m_filterParent->activeSelf());
    // The toggles sit two levels below the filter parent, with one container in between.
    EXPECT_EQ(b.toggleButton->transform()->parent()->parent(), page->m_filterParent->transform());
  }
  EXPECT_TRUE(page->m_sortParent->activeSelf());
  EXPECT_FALSE(page->m_filterParent->activeSelf());

  // The tab toggles switch the tabs; the direction group starts on the default key's direction.
  ShowFilterTab(page);
  EXPECT_FALSE(page->m_sortParent->activeSelf());
  EXPECT_TRUE(page->m_filterParent->activeSelf());
  EXPECT_EQ(page->m_orderByButtonGroup->GetSelectButtonNumber(), 1);
}

TEST_F(FilterDialogTemplateTest, AnEmptyResultKeepsTheDialogWithOneNoticeUntilItIsGone) {
  auto page = Open();
  ASSERT_NE(page, nullptr);
  ShowFilterTab(page);
  Press(page->FilterButtons()[0].toggleButton);
  // The toggle writes to the shared option at once, before anything is decided.
  EXPECT_TRUE(context->FilterOption()->IsEnabledItem("a"));

  accept = false;
  ASSERT_TRUE(uipages_test::PageWorld::Press(*page, "Window/DecideButton"));
  EXPECT_EQ(applied, 1);
  EXPECT_TRUE(page->IsShowingNoTargetMessage());
  ASSERT_TRUE(w.world.StepUntil([] { return Toasts().size() == 1; }, 50));
  // Kept to see whether this very toast goes away later.
  const auto first = Toasts()[0];

  // A second empty result cancels the first notice before showing its own.
  ASSERT_TRUE(uipages_test::PageWorld::Press(*page, "Window/DecideButton"));
  // A count of 1 already holds while the first toast is still there, so the check on first is what
  // proves the replacement.
  ASSERT_TRUE(w.world.StepUntil([&] { return first == nullptr && Toasts().size() == 1; }, 50));
  EXPECT_TRUE(page->IsShowingNoTargetMessage());
  // Twenty more steps without a cancel show that time alone does not end the notice.
  w.world.Step(20);
  EXPECT_TRUE(page->IsShowingNoTargetMessage()) << "the notice waits for its toast";

  Toasts()[0]->Cancel();
  ASSERT_TRUE(w.world.StepUntil([&] { return !page->IsShowingNoTargetMessage(); }, 20));
  EXPECT_NE(w.pages->FindPageType<WindowPageFilter>(), nullptr) << "the dialog stays open";
  // Toggle a is on, but the result was refused, so the bar still shows its Off object.
  EXPECT_TRUE(bar->m_filterOffButton->activeSelf());

  // Accepted: the dialog closes and the bar shows the active filter.
  accept = true;
  ASSERT_TRUE(uipages_test::PageWorld::Press(*page, "Window/DecideButton"));
  w.Settle();
  EXPECT_EQ(w.pages->FindPageType<WindowPageFilter>(), nullptr);
  EXPECT_TRUE(bar->m_filterOnButton->activeSelf());
  EXPECT_FALSE(bar->m_filterOffButton->activeSelf());
}

TEST_F(FilterDialogTemplateTest, TheCloseButtonRestoresTheSavedStateAndEndsANoticeStillShowing) {
  auto page = Open();
  ASSERT_NE(page, nullptr);
  ShowFilterTab(page);
  Press(page->FilterButtons()[1].toggleButton);
  EXPECT_TRUE(context->FilterOption()->IsEnabledItem("b"));
  ASSERT_TRUE(uipages_test::PageWorld::Press(*page, "Window/CloseButton"));
  w.Settle();
  EXPECT_EQ(w.pages->FindPageType<WindowPageFilter>(), nullptr);
  // Closing drops the toggle made above, as b was not on in the saved state.
  EXPECT_FALSE(context->FilterOption()->IsEnabledItem("b"));
  // The callback belongs to the decide button, so closing does not run it.
  EXPECT_EQ(applied, 0);

  // A notice still showing when the dialog closes ends with the dialog.
  page = Open();
  ASSERT_NE(page, nullptr);
  ShowFilterTab(page);
  Press(page->FilterButtons()[0].toggleButton);
  accept = false;
  ASSERT_TRUE(uipages_test::PageWorld::Press(*page, "Window/DecideButton"));
  ASSERT_TRUE(w.world.StepUntil([] { return Toasts().size() == 1; }, 50));
  // The task is fetched while the page still exists, because the page is gone by the time the
  // task's end is checked.
  const auto task = page->NoTargetTask();
  ASSERT_TRUE(uipages_test::PageWorld::Press(*page, "Window/CloseButton"));
  w.Settle();
  EXPECT_EQ(w.pages->FindPageType<WindowPageFilter>(), nullptr);
  ASSERT_NE(task, nullptr);
  EXPECT_FALSE(task->IsRunning());
}

TEST_F(FilterDialogTemplateTest, CreateMakesTheShippedIconGridWhoseBarOpensTheDialog) {
  const auto views = resources_test::SampleBundle("UI/ScrollView");
  const auto icons = resources_test::SampleBundle("UI/Icon");
  ASSERT_NE(views, nullptr);
  ASSERT_NE(icons, nullptr);
  // What the resident preload puts in the stock: the cell and the unit and remove views.
  loader->PreLoadAsset<engine::Template>("UI/Icon/Icon_SlotObject.prefab");
  const std::string viewStock(cPreloadResourceList::kIconStockName);
  for (auto type : {eIconType::Unit, eIconType::Remove}) {
    loader->StartRoutine(
        loader->PreLoadAssetTask(cIconTypeExpand::GetPrefabName(type), ResourceType::Named<engine::Template>(viewStock)));
  }
  // This waits for the slot template alone; the steps after it give the two view routines time to
  // finish.
  ASSERT_TRUE(w.world.StepUntil(
      [&] { return loader->LoadAssetFromCache<engine::Template>("UI/Icon/Icon_SlotObject.prefab") != nullptr; }, 100));
  w.world.Step(5);

  std::vector<cIconKeysDataPtr> entries;
  for (int id : {1, 2, 3}) entries.push_back(std::make_shared<cIconKeysDataUnit>(eIconType::Unit, nullptr, id));
  engine::Ref<HomeSummonIconController> made;
  // The controller arrives through the callback, so made stays null until then and is what the
  // wait below looks at.
  const auto load = HomeSummonIconController::Create(
      entries, [&](engine::Ref<HomeSummonIconController> c) { made = c; }, eHomeScrollViewType::Normal, context);
  ASSERT_TRUE(w.world.StepUntil([&] { return made != nullptr; }, 100));
  EXPECT_FALSE(w.world.HasLog(engine::LogType::Warning, "Template '")) << "a template value was left out";
  ASSERT_NE(made->m_scroll, nullptr);
  ASSERT_NE(made->m_sortFilterObject, nullptr);
  EXPECT_EQ(made->m_sortFilterObject->SearchContext(), context);
  // Three units plus the remove slot make four.
  EXPECT_EQ(made->IconKeysDatas().size(), 4u);  // the remove slot first
  EXPECT_EQ(made->IconKeysDatas().front()->IconType(), eIconType::Remove);

  // The pooled list makes its cells from the slot template, inside its own content.
  w.world.Step(5);
  // An empty list would let the loop below pass without checking a single cell.
  ASSERT_FALSE(made->IconBases().empty());
  for (const auto& cell : made->IconBases()) {
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->transform()->parent(), made->m_scroll->ScrollRect()->content().get());
  }

  // The bar's shown button opens the dialog on the grid's context.
  const auto shown = made->m_sortFilterObject->m_filterOffButton;
  // No filter is on, so the Off button is the one a player could press; clicking a hidden one
  // would prove nothing.
  ASSERT_TRUE(shown->activeSelf());
  engine::PointerEventData e;
  shown->GetComponent<engine::Button>()->OnPointerClick(e);
  w.Settle();
  EXPECT_NE(w.pages->FindPageType<WindowPageFilter>(), nullptr);
}

}  // namespace
