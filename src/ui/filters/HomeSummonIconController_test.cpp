/*
 * Checks the controller's list logic on a bare component: no scroll is attached, so no cells exist
 * and the tests read the flags and order in IconKeysDatas(). Four shared entries reach the
 * controller through Record() and SetData; WithBar() adds a menu with in-memory options where a
 * test needs a filter or sort. Shown() reduces the list to the ids of visible entries for the
 * order checks.
 */
#include "ui/filters/HomeSummonIconController.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "foundation/save/cSaveUtl.h"
#include "ui/filters/DefaultFilterOption.h"
#include "ui/filters/DefaultSortOption.h"
#include "ui/filters/FilterItem.h"
#include "ui/filters/SearchContext.h"
#include "ui/filters/SearchSaveFormats.h"
#include "ui/filters/cSortFilterMenu.h"
#include "ui/filters/oSearchData.h"
#include "ui/icons/data/cIconKeysDataUnit.h"

namespace {

using namespace Filter;

// A unit entry whose Level key is its level and which carries tags for the filter.
class TaggedUnit : public cIconKeysDataUnit {
 public:
  TaggedUnit(int id, int level, std::set<std::string> tags, eIconType type = eIconType::Unit)
      : cIconKeysDataUnit(type, nullptr, id), m_level(level), m_tags(std::move(tags)) {}
  // Any other sort type gives all entries the same key, so only a sort by Level can tell them
  // apart.
  SortKey GetComparison(eSortType t) const override {
    return t == eSortType::Level ? SortKey{std::int64_t{m_level}} : SortKey{std::int64_t{0}};
  }
  bool Has(const std::string& tag) const { return m_tags.count(tag) != 0; }

 private:
  int m_level;
  std::set<std::string> m_tags;
};

struct TagCondition : IFilterCondition {
  std::string tag;
  explicit TagCondition(std::string t) : tag(std::move(t)) {}
  bool IsMatch(const ISortData& d) const override {
    const auto* u = dynamic_cast<const TaggedUnit*>(&d);
    return u != nullptr && u->Has(tag);
  }
};

// Options built in memory instead of from an asset.
class MemoryFilterOption : public DefaultFilterOption {
 public:
  MemoryFilterOption() : DefaultFilterOption("", "Controller") {}
  // Clearing first keeps a repeated load from doubling the items. The tag serves as the id too, so
  // the tests can switch an item by its tag.
  void Load() override {
    items.clear();
    for (const char* tag : {"red", "blue"}) {
      items.push_back(
          std::make_shared<FilterItem>(tag, tag, eFilterCategory::Attribute, std::make_shared<TagCondition>(tag), ""));
    }
  }
};

class MemorySortOption : public DefaultSortOption {
 public:
  MemorySortOption() : DefaultSortOption("", "Controller") {}
  // Passes the record to the base class's own Load, so the options are built by its code and only
  // the source of the data differs.
  void Load() override {
    engine::json::Json j = {{"m_defaultSortParam", 3}, {"m_sortParamList", {3}}};
    DefaultSortOption::Load(engine::json::ReadAs<oSearchData>(j));
  }
};

std::vector<int> Shown(const HomeSummonIconController& c) {
  std::vector<int> ids;
  for (const auto& e : c.IconKeysDatas()) {
    if (e->Exclude) continue;
    const auto* unit = dynamic_cast<const cIconKeysDataUnit*>(e.get());
    ids.push_back(unit != nullptr ? unit->Id : -1);  // -1: the remove slot
  }
  return ids;
}

class HomeSummonIconControllerTest : public ::testing::Test {
 protected:
  engine::testing::World world;
  engine::Ref<HomeSummonIconController> controller;
  std::shared_ptr<SearchContext> context;
  std::vector<cIconKeysDataPtr> entries;

  void SetUp() override {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    controller = engine::GameObject::Create("Icons")->AddComponent<HomeSummonIconController>();
    // Id n sits at index n - 1. Unit 4 has the top level and the red tag, so when a result lacks
    // it, its kind is the reason.
    entries = {std::make_shared<TaggedUnit>(1, 10, std::set<std::string>{"red"}),
               std::make_shared<TaggedUnit>(2, 30, std::set<std::string>{"blue"}),
               std::make_shared<TaggedUnit>(3, 20, std::set<std::string>{"red"}),
               std::make_shared<TaggedUnit>(4, 40, std::set<std::string>{"red"}, eIconType::PossItem)};
  }

  // Has to run before Setup, which hands the context over only if the menu is already attached.
  void WithBar() {
    controller->m_sortFilterObject = engine::GameObject::Create("Bar")->AddComponent<cSortFilterMenu>();
    context = std::make_shared<SearchContext>("Controller", nullptr, std::make_shared<MemoryFilterOption>(),
                                              std::make_shared<MemorySortOption>());
  }

  HomeSummonIconController::AddInfo Record(bool removeFlag = false) {
    HomeSummonIconController::AddInfo info;
    // Copies the pointers, not the entries: flags set through entries reach the controller, while
    // resizing the vector takes effect only with a new Record() and SetData.
    info.IconData = entries;
    info.RemoveFlag = removeFlag;
    return info;
  }
};

TEST_F(HomeSummonIconControllerTest, WithoutABarTheScreensOrderIsKeptPickedFirstDroppedLast) {
  controller->Setup(eHomeScrollViewType::Normal, nullptr);
  auto info = Record(true);
  // The cast to a unit holds because RemoveFlag makes the filter set the slot aside before either
  // function is asked.
  info.PickupFunction = [](const cIconKeysDataPtr& e) { return static_cast<cIconKeysDataUnit&>(*e).Id == 3; };
  info.DropoffFunction = [](const cIconKeysDataPtr& e) { return static_cast<cIconKeysDataUnit&>(*e).Id == 1; };
  controller->SetData(info);
  EXPECT_EQ(Shown(*controller), (std::vector<int>{-1, 3, 2, 1}));  // the item kind is not shown
  EXPECT_EQ(controller->IconKeysDatas().size(), 5u);               // but stays in the list

  controller->SetData(info, true);
  EXPECT_EQ(Shown(*controller).size(), 5u);
}

TEST_F(HomeSummonIconControllerTest, TheBarsContextFiltersAndSortsButPickedEntriesAlwaysShow) {
  WithBar();
  controller->Setup(eHomeScrollViewType::Normal, context);
  auto info = Record();
  controller->SetData(info);
  EXPECT_EQ(Shown(*controller), (std::vector<int>{2, 3, 1}));  // Level descending

  // Red leaves 3 with level 20 and 1 with level 10. ActionFilter also saves the options, which the
  // lines below read back.
  context->FilterOption()->UpdateItem("red", true);
  ASSERT_TRUE(controller->ActionFilter(context.get()));
  EXPECT_EQ(Shown(*controller), (std::vector<int>{3, 1}));
  const auto saved = cSaveUtl::Load(cSaveUtl::SaveKind::SearchFilterOption, FilterOptionSaveMap{});
  ASSERT_EQ(saved.count("Controller"), 1u);
  EXPECT_EQ(saved.at("Controller").m_conditionKeyList, std::vector<std::string>{"red"});

  // Unit 2 is blue and the red filter is still on, so it shows only because picked entries skip
  // the search.
  info.PickupFunction = [](const cIconKeysDataPtr& e) { return static_cast<cIconKeysDataUnit&>(*e).Id == 2; };
  controller->SetData(info);
  EXPECT_EQ(Shown(*controller), (std::vector<int>{2, 3, 1}));
}

TEST_F(HomeSummonIconControllerTest, AnEmptyResultLeavesTheListUnlessTheRemoveSlotIsThere) {
  WithBar();
  controller->Setup(eHomeScrollViewType::Normal, context);
  controller->SetData(Record());
  context->FilterOption()->UpdateItem("red", true);
  ASSERT_TRUE(controller->ActionFilter(context.get()));
  entries.resize(2);  // 1 red, 2 blue
  controller->SetData(Record());
  context->FilterOption()->Reset();
  context->FilterOption()->UpdateItem("blue", true);
  ASSERT_TRUE(controller->ActionFilter(context.get()));
  EXPECT_EQ(Shown(*controller), (std::vector<int>{2}));

  // Blue is still on and only red unit 1 is left, so the result is empty. SetData applies it
  // anyway and hides the unit, while ActionFilter returns false. With RemoveFlag the slot alone
  // makes the result non-empty.
  entries = {entries[0]};
  controller->SetData(Record());
  EXPECT_FALSE(controller->ActionFilter(context.get()));
  controller->SetData(Record(true));
  EXPECT_TRUE(controller->ActionFilter(context.get()));
  EXPECT_EQ(Shown(*controller), (std::vector<int>{-1}));
}

TEST_F(HomeSummonIconControllerTest, PagingWrapsAndSkipsExcludedEntries) {
  WithBar();
  controller->Setup(eHomeScrollViewType::Normal, context);
  controller->SetData(Record());
  auto id = [&](const cIconKeysDataPtr& base, int shift) {
    const auto next = controller->GetShiftRightIconKeysData(base, shift);
    return next != nullptr ? next->Id : 0;
  };
  // Shown order 2, 3, 1.
  struct Case {
    int from, shift, to;
  };
  // From 1 at index 2, a shift of 1 gives index 3, past the three candidates, and wraps to 2; from
  // 2 at index 0, a shift of -1 wraps to 1.
  for (const Case& c : {Case{2, 1, 3}, Case{1, 1, 2}, Case{2, -1, 1}, Case{3, -1, 2}, Case{3, 0, 3}}) {
    EXPECT_EQ(id(entries[static_cast<std::size_t>(c.from - 1)], c.shift), c.to) << c.from << " " << c.shift;
  }
  context->FilterOption()->UpdateItem("blue", true);
  ASSERT_TRUE(controller->ActionFilter(context.get()));
  EXPECT_EQ(id(entries[0], 1), 0);  // excluded now
  // With one candidate left, anything past an end lands on index 0, so each shift leads back to
  // it.
  for (int shift : {-3, -1, 1, 5}) EXPECT_EQ(id(entries[1], shift), 2);
}

TEST_F(HomeSummonIconControllerTest, ReplacingAndRemovingEntries) {
  controller->Setup(eHomeScrollViewType::Normal, nullptr);
  controller->SetData(Record());
  // Set only on the old entry, so the replacement can get these flags from nowhere else.
  entries[1]->Selected = true;
  entries[1]->Selectble = false;
  const auto replacement = std::make_shared<TaggedUnit>(2, 99, std::set<std::string>{});
  EXPECT_EQ(controller->UpdateIconKyeData(entries[1], replacement), replacement);
  EXPECT_TRUE(replacement->Selected);
  EXPECT_FALSE(replacement->Selectble);
  const auto stranger = std::make_shared<TaggedUnit>(77, 1, std::set<std::string>{});
  // A copy, because the getter returns a reference to the live list, which would be compared with
  // itself.
  const auto before = controller->IconKeysDatas();
  EXPECT_THROW(controller->UpdateIconKyeData(stranger, replacement), std::out_of_range);
  EXPECT_EQ(controller->IconKeysDatas(), before);

  // The probe has another level and no tags, yet removes unit 1: equality does not look at what
  // TaggedUnit adds.
  controller->RemoveIconData({std::make_shared<TaggedUnit>(1, 0, std::set<std::string>{})});
  std::vector<int> ids;
  for (const auto& e : controller->IconKeysDatas()) ids.push_back(static_cast<cIconKeysDataUnit&>(*e).Id);
  EXPECT_EQ(ids, (std::vector<int>{4, 2, 3}));  // the excluded item sorted among priority 0, list order kept
  EXPECT_EQ(controller->GetSelectableIcons<cIconKeysDataUnit>().size(), 1u);  // 2 not selectable, 4 excluded
}

TEST_F(HomeSummonIconControllerTest, CellCallbacksReachTheRecord) {
  controller->Setup(eHomeScrollViewType::Normal, nullptr);
  auto info = Record(true);
  int removes = 0;
  std::vector<int> selected;
  std::vector<int> longSelected;
  info.RemoveAction = [&] { ++removes; };
  info.IconSelectAction = [&](const cIconKeysDataPtr& e) { selected.push_back(static_cast<cIconKeysDataUnit&>(*e).Id); };
  info.IconLongSelectAction = [&](const cIconKeysDataPtr& e) {
    longSelected.push_back(static_cast<cIconKeysDataUnit&>(*e).Id);
  };
  controller->SetData(info);
  // Refers into the live list, which works to the end because selecting changes flags and not the
  // vector. The slot ties with hidden unit 4 at priority 0 but was put in ahead of it.
  const auto& slot = controller->IconKeysDatas().front();
  ASSERT_EQ(slot->IconType(), eIconType::Remove);
  controller->OnIconSelect(slot);
  // A long press on the slot must reach no action, so longSelected gets only unit 1.
  controller->OnIconLongSelect(slot);
  controller->OnIconSelect(entries[2]);
  controller->OnIconLongSelect(entries[0]);
  EXPECT_EQ(removes, 1);
  EXPECT_EQ(selected, std::vector<int>{3});
  EXPECT_EQ(longSelected, std::vector<int>{1});

  // Without cells only the flags change; choosing the slot afterwards also has to clear this first
  // choice.
  controller->SelectIcon(entries[2]);
  EXPECT_TRUE(entries[2]->Selected);
  controller->SelectRemoveIcon();
  EXPECT_FALSE(entries[2]->Selected);
  EXPECT_TRUE(slot->Selected);
}

}  // namespace
