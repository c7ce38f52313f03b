/*
 * Checks the search contexts from toggles and sort keys through to the names shown, along with key
 * comparison, saved state and the factory's contexts. The list tests fill the fixture with tagged
 * and keyed entries and run them through a context's engine. Their sort options load a small JSON
 * record and their filter options get toggles added directly, so they do not depend on the shipped
 * assets, which the last test loads. Tests that capture log lines switch capture off again at the
 * end.
 */
#include "ui/filters/SearchContext.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "foundation/save/cSaveUtl.h"
#include "ui/filters/DefaultFilterOption.h"
#include "ui/filters/DefaultSortOption.h"
#include "ui/filters/FilterItem.h"
#include "ui/filters/SearchSaveFormats.h"
#include "ui/filters/oSearchData.h"

namespace {

using namespace Filter;
using S = eSortType;
using Kind = cSaveUtl::SaveKind;

// An entry with fixed tags (for the filter) and keys (for the sort).
struct Entry : ISortData {
  std::string name;
  std::set<std::string> tags;
  std::map<S, SortKey> keys;
  // A missing key reads as integer 0 for each entry that lacks it, so such entries tie and keep
  // their order.
  SortKey GetComparison(S t, const ISearchContext*) const override {
    const auto it = keys.find(t);
    return it != keys.end() ? it->second : SortKey{std::int64_t{0}};
  }
};

struct TagCondition : IFilterCondition {
  std::string tag;
  explicit TagCondition(std::string t) : tag(std::move(t)) {}
  bool IsMatch(const ISortData& d) const override { return static_cast<const Entry&>(d).tags.count(tag) != 0; }
};

class TestFilterOption : public DefaultFilterOption {
 public:
  using DefaultFilterOption::DefaultFilterOption;
  // Adds a toggle straight to the inherited item list, so a test needs no asset. The id doubles as
  // the toggle's name and as the tag an entry must carry to match.
  void Add(const std::string& id, eFilterCategory category) {
    items.push_back(std::make_shared<FilterItem>(id, id, category, std::make_shared<TagCondition>(id), ""));
  }
};

oSearchData SortData(S main, std::vector<S> mains, std::vector<S> priors, bool priorOn) {
  engine::json::Json j;
  j["m_defaultSortParam"] = static_cast<int>(main);
  for (S s : mains) j["m_sortParamList"].push_back(static_cast<int>(s));
  // Set to an empty array first, so the field is present even with no prior keys. The main list
  // gets no such start and is absent from the record when mains is empty.
  j["m_priorSortParamList"] = engine::json::Json::array();
  for (S s : priors) j["m_priorSortParamList"].push_back(static_cast<int>(s));
  j["m_priorSortDefaultEnable"] = priorOn;
  return engine::json::ReadAs<oSearchData>(j);
}

std::vector<std::string> Names(const std::vector<std::shared_ptr<Entry>>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries) out.push_back(e->name);
  return out;
}

class SearchContextTest : public ::testing::Test {
 protected:
  engine::testing::World world;

  // The resource root points into the source tree, so an asset path such as
  // Data/Filter/SearchData_Player_Unit is looked up under data/resources.
  void SetUp() override {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    engine::Resources::SetRoot(engine::testing::SourceRoot() / "data/resources");
  }

  std::shared_ptr<Entry> Add(std::string name, std::set<std::string> tags, std::map<S, SortKey> keys = {}) {
    auto e = std::make_shared<Entry>();
    e->name = std::move(name);
    e->tags = std::move(tags);
    e->keys = std::move(keys);
    entries.push_back(e);
    return e;
  }

  std::vector<std::string> Run(const ISearchContext& context) {
    return Names(context.SearchEngine()->Search(entries, context));
  }

  std::vector<std::shared_ptr<Entry>> entries;
};

TEST_F(SearchContextTest, FiltersAreOrWithinACategoryAndAndAcross) {
  auto filter = std::make_shared<TestFilterOption>("", "Test");
  filter->Add("r5", eFilterCategory::Rarity);
  filter->Add("r4", eFilterCategory::Rarity);
  filter->Add("fire", eFilterCategory::Attribute);
  filter->Add("water", eFilterCategory::Attribute);
  SearchContext context("Test", nullptr, filter, nullptr);
  Add("r5fire", {"r5", "fire"});
  Add("r4fire", {"r4", "fire"});
  Add("r3fire", {"r3", "fire"});
  Add("r5water", {"r5", "water"});
  Add("plain", {});

  struct Case {
    std::vector<std::string> on;
    std::vector<std::string> shown;
  };
  // With r5, r4 and fire on, an entry needs (r5 or r4) and fire: r5water fails on the attribute,
  // r3fire on the rarity. With r4 and water on nothing is shown, since r4fire lacks water and
  // r5water lacks r4. With no toggle on, neither category restricts anything.
  const Case cases[] = {
      {{}, {"r5fire", "r4fire", "r3fire", "r5water", "plain"}},
      {{"r5"}, {"r5fire", "r5water"}},
      {{"r5", "r4"}, {"r5fire", "r4fire", "r5water"}},
      {{"r5", "r4", "fire"}, {"r5fire", "r4fire"}},
      {{"fire", "water"}, {"r5fire", "r4fire", "r3fire", "r5water"}},
      {{"r4", "water"}, {}},
  };
  for (const auto& c : cases) {
    filter->Reset();
    for (const auto& id : c.on) filter->UpdateItem(id, true);
    EXPECT_EQ(Run(context), c.shown) << ::testing::PrintToString(c.on);
    EXPECT_EQ(context.FilterEnabled(), !c.on.empty());
  }
}

TEST_F(SearchContextTest, ThePredicateReadsTheLiveToggles) {
  auto filter = std::make_shared<TestFilterOption>("", "Test");
  filter->Add("a", eFilterCategory::Rarity);
  Add("x", {"a"});
  Add("y", {});
  // Built once, before a toggle is on, and called again after the change. entries[1] has no tags,
  // so it passes at first and fails once the toggle is on, which shows that the predicate looks at
  // the toggles when called and does not keep a copy.
  const FilterFunc predicate = filter->BuildFilterFunc(nullptr);
  EXPECT_TRUE(predicate(*entries[1]));
  filter->UpdateItem("a", true);
  EXPECT_FALSE(predicate(*entries[1]));
  EXPECT_TRUE(predicate(*entries[0]));
  filter->UpdateItem("a", std::nullopt);  // absent keeps the state
  EXPECT_TRUE(filter->IsEnabledItem("a"));
  filter->UpdateItem("", false);
  EXPECT_TRUE(filter->IsEnabledItem("a"));
  EXPECT_FALSE(filter->IsEnabledItem("missing"));
}

TEST_F(SearchContextTest, WithNoSortItemTheSourceOrderIsKeptAndTheSortIsStable) {
  auto sort = std::make_shared<DefaultSortOption>("", "Test");
  sort->Load(SortData(S::Level, {S::Level, S::Rarity}, {}, false));
  SearchContext context("Test", nullptr, nullptr, sort);
  Add("a", {}, {{S::Level, std::int64_t{1}}, {S::Rarity, std::int64_t{2}}});
  Add("b", {}, {{S::Level, std::int64_t{3}}, {S::Rarity, std::int64_t{2}}});
  Add("c", {}, {{S::Level, std::int64_t{1}}, {S::Rarity, std::int64_t{2}}});
  Add("d", {}, {{S::Level, std::int64_t{3}}, {S::Rarity, std::int64_t{1}}});

  EXPECT_EQ(Run(context), (std::vector<std::string>{"b", "d", "a", "c"}));  // Level descending, ties kept
  sort->UpdateItem("Rarity", true, 1, eSortOrder::Ascending);
  // Rarity now breaks the Level ties: of the two entries at Level 3, d has Rarity 1 and b has 2,
  // so d goes first. a and c tie on both keys and keep their source order.
  EXPECT_EQ(Run(context), (std::vector<std::string>{"d", "b", "a", "c"}));
  sort->DisableItemsIf([](const ISortItem&) { return true; });
  EXPECT_EQ(sort->MainSortType(), S::None);
  // With no key enabled the sort function still answers a position for each entry, in source
  // order.
  EXPECT_EQ(Run(context), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(SearchContextTest, PriorKeysComeFirstTheLastOneMostSignificant) {
  auto sort = std::make_shared<DefaultSortOption>("", "Test");
  sort->Load(SortData(S::Level, {S::Level, S::Rarity}, {S::DeckState, S::Acquired}, true));
  SearchContext context("Test", nullptr, nullptr, sort);
  auto keys = [](bool deck, std::int64_t acquired, std::int64_t level) {
    return std::map<S, SortKey>{{S::DeckState, deck}, {S::Acquired, acquired}, {S::Level, level}};
  };
  Add("deck-old-low", {}, keys(true, 0, 1));
  Add("free-new-high", {}, keys(false, 1, 9));
  Add("deck-new-low", {}, keys(true, 1, 1));
  Add("free-new-low", {}, keys(false, 1, 2));
  Add("deck-new-high", {}, keys(true, 1, 5));

  EXPECT_EQ(sort->MainSortType(), S::Level);
  // The order follows Acquired, then DeckState, then Level, each descending. Entries with Acquired
  // 1 come first, deck ones ahead of free ones, and Level decides inside each pair: 5 before 1,
  // then 9 before 2. deck-old-low ends last because its Acquired is 0, although its DeckState is
  // true.
  EXPECT_EQ(Run(context),
            (std::vector<std::string>{"deck-new-high", "deck-new-low", "free-new-high", "free-new-low", "deck-old-low"}));
}

TEST_F(SearchContextTest, KeysCompareInTheirNaturalOrder) {
  const engine::DateTime early(2020, 1, 1);
  const engine::DateTime late(2021, 1, 1);
  struct Case {
    SortKey a, b;
    int sign;
  };
  // In UTF-8 the two kana differ in their last byte, 0x82 against 0x84. Null is below -5, so it is
  // not read as 0. Integer 1 and true are of different kinds and compare equal, whatever their
  // values.
  const Case cases[] = {
      {std::int64_t{2}, std::int64_t{10}, -1},
      {false, true, -1},
      {std::string("あ"), std::string("い"), -1},
      {early, late, -1},
      {std::monostate{}, early, -1},
      {std::monostate{}, std::int64_t{-5}, -1},
      {std::monostate{}, std::monostate{}, 0},
      {std::int64_t{1}, true, 0},
      {AttributeSortKey{3}, AttributeSortKey{1}, 1},
  };
  for (const auto& c : cases) {
    const int r = CompareSortKeys(c.a, c.b);
    // CompareSortKeys promises a sign, not a size, so the result is reduced to -1, 0 or 1 before
    // the check.
    EXPECT_EQ((r > 0) - (r < 0), c.sign);
    const int back = CompareSortKeys(c.b, c.a);
    EXPECT_EQ((back > 0) - (back < 0), -c.sign);
  }
}

TEST_F(SearchContextTest, SaveStateKeepsTheOtherSaveKeysAndLoadStateRestores) {
  // A record under another save key goes in first: options of one kind share a single saved map,
  // so saving has to change its own record and leave the rest.
  FilterOptionSaveMap filters{{"Other", {{"kept"}}}};
  SortOptionSaveMap sorts{{"Other", {{{"Rarity", 0, eSortOrder::Ascending}}}}};
  ASSERT_TRUE(cSaveUtl::Save(filters, Kind::SearchFilterOption));
  ASSERT_TRUE(cSaveUtl::Save(sorts, Kind::SearchSortOption));

  auto filter = std::make_shared<TestFilterOption>("", "Mine");
  filter->Add("a", eFilterCategory::Rarity);
  filter->Add("b", eFilterCategory::Rarity);
  auto sort = std::make_shared<DefaultSortOption>("", "Mine");
  sort->Load(SortData(S::Level, {S::Level, S::Rarity}, {S::DeckState}, false));
  SearchContext context("Mine", nullptr, filter, sort);
  filter->UpdateItem("b", true);
  // An enabled main key has a priority of 0 or more, while prior keys stay at -1, so this switches
  // off Level and leaves the prior keys alone.
  sort->DisableItemsIf([](const ISortItem& i) { return i.Priority() >= 0; });
  sort->UpdateItem("Rarity", true, 0, eSortOrder::Ascending);
  sort->UpdateItem("DeckState", true, std::nullopt, std::nullopt);
  context.SaveOptionState();

  const auto savedFilters = cSaveUtl::Load(Kind::SearchFilterOption, FilterOptionSaveMap{});
  ASSERT_EQ(savedFilters.size(), 2u);
  EXPECT_EQ(savedFilters.at("Other").m_conditionKeyList, std::vector<std::string>{"kept"});
  EXPECT_EQ(savedFilters.at("Mine").m_conditionKeyList, std::vector<std::string>{"b"});
  const auto savedSorts = cSaveUtl::Load(Kind::SearchSortOption, SortOptionSaveMap{});
  ASSERT_EQ(savedSorts.size(), 2u);
  EXPECT_EQ(savedSorts.at("Other").m_sortList.size(), 1u);
  // Level is off and therefore not saved; the two records are the keys switched on above, in item
  // order.
  ASSERT_EQ(savedSorts.at("Mine").m_sortList.size(), 2u);
  EXPECT_EQ(savedSorts.at("Mine").m_sortList[0].m_key, "Rarity");
  EXPECT_EQ(savedSorts.at("Mine").m_sortList[1].m_key, "DeckState");
  EXPECT_EQ(savedSorts.at("Mine").m_sortList[1].m_priority, -1);

  // Both options drop the state just saved, so the checks after loading depend on the save. Level
  // is on by default, and finding it off below shows that loading replaces the enabled keys and
  // does not add to them.
  filter->Reset();
  sort->Reset();
  context.LoadOptionState();
  EXPECT_TRUE(filter->IsEnabledItem("b"));
  EXPECT_FALSE(filter->IsEnabledItem("a"));
  EXPECT_EQ(sort->MainSortType(), S::Rarity);
  EXPECT_FALSE(sort->IsEnabledItem("Level"));
  EXPECT_TRUE(sort->IsEnabledItem("DeckState"));
  const auto rarity = SortOptionExtension::First(sort.get(), true, S::Rarity);
  ASSERT_NE(rarity, nullptr);
  EXPECT_FALSE(rarity->IsDesc());
}

TEST_F(SearchContextTest, StoredSortRecordsThatNameNoMainKey) {
  struct Case {
    const char* what;
    std::vector<SortOptionSaveFormat::SortOptionSaveFormatInternal> stored;
    S main;
    bool priorOn;
  };
  // The first two cases match no item of the option, so the defaults return: Level as main key and
  // Acquired on, as the record loaded below asks. In the third, Acquired matches, so the save is
  // used and Level goes off with no other main key in its place, which gives None.
  const Case cases[] = {
      {"unknown keys give the defaults",
       {{"Name", 0, eSortOrder::Ascending}, {"Bogus", 0, eSortOrder::Ascending}},
       S::Level,
       true},
      {"an empty record gives the defaults", {}, S::Level, true},
      {"only a prior key", {{"Acquired", 5, eSortOrder::Ascending}}, S::None, true},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(cSaveUtl::Save(SortOptionSaveMap{{"Mine", {c.stored}}}, Kind::SearchSortOption));
    DefaultSortOption sort("", "Mine");
    sort.Load(SortData(S::Level, {S::Level, S::Rarity}, {S::Acquired}, true));
    sort.LoadState();
    EXPECT_EQ(sort.MainSortType(), c.main) << c.what;
    const auto prior = SortOptionExtension::First(&sort, std::nullopt, S::Acquired);
    ASSERT_NE(prior, nullptr);
    EXPECT_EQ(prior->Enabled(), c.priorOn) << c.what;
    EXPECT_EQ(prior->Priority(), -1) << c.what;  // a prior key keeps its own priority
  }
}

TEST_F(SearchContextTest, AKeyThatIsBothMainAndPriorIsFoundAsTheMainKey) {
  DefaultSortOption sort("", "Mine");
  sort.Load(SortData(S::Level, {S::Level, S::Rarity}, {S::Rarity}, false));
  // The items are Level, Rarity as main key and Rarity as prior key, in that order.
  ASSERT_EQ(sort.Items().size(), 3u);
  // The id fits two items. The update reaches the first of them, at index 1, while the prior one
  // at index 2 keeps its -1 and stays off.
  sort.UpdateItem("Rarity", true, 1, std::nullopt);
  EXPECT_TRUE(sort.Items()[1]->Enabled());
  EXPECT_EQ(sort.Items()[1]->Priority(), 1);
  EXPECT_FALSE(sort.Items()[2]->Enabled());
  EXPECT_EQ(sort.Items()[2]->Priority(), -1);
}

TEST_F(SearchContextTest, ADamagedSavedStateFallsBackToTheDefaultsWithALoggedLine) {
  engine::Debug::SetCapture(true);
  // Each save kind gets a value that is not a map, which the options cannot decode.
  ASSERT_TRUE(cSaveUtl::Save(std::int32_t{7}, Kind::SearchSortOption));
  ASSERT_TRUE(cSaveUtl::Save(std::string("not a map"), Kind::SearchFilterOption));
  auto filter = std::make_shared<TestFilterOption>("", "Mine");
  filter->Add("a", eFilterCategory::Rarity);
  filter->UpdateItem("a", true);
  auto sort = std::make_shared<DefaultSortOption>("", "Mine");
  sort->Load(SortData(S::Level, {S::Level, S::Rarity}, {S::DeckState}, true));
  sort->UpdateItem("Level", false, std::nullopt, std::nullopt);
  SearchContext context("Mine", nullptr, filter, sort);

  context.LoadOptionState();
  EXPECT_FALSE(filter->Enabled());
  EXPECT_EQ(sort->MainSortType(), S::Level);
  EXPECT_TRUE(sort->IsEnabledItem("DeckState"));
  int errors = 0;
  for (const auto& e : engine::Debug::Captured()) {
    if (e.type == engine::LogType::Error && e.message.find("Failed to load local data") != std::string::npos) ++errors;
  }
  // One line for each option, so a failure in the filter's save does not stop the sort's save from
  // being tried.
  EXPECT_EQ(errors, 2);

  // A stored direction that is neither of the two reads as damaged too.
  cSaveValue::MapData map;
  map.keys.push_back(cSaveValue::Text("Mine"));
  map.values.push_back(cSaveValue::Record(
      "SortOptionSaveFormat",
      {cSaveValue::List({cSaveValue::Record("SortOptionSaveFormatInternal",
                                            {cSaveValue::Text("Rarity"), cSaveValue::Int(0), cSaveValue::Int(9)})})}));
  EXPECT_FALSE(cSaveCodec<SortOptionSaveMap>::Decode(cSaveValue::Map(map)).has_value());
  engine::Debug::SetCapture(false);
}

TEST_F(SearchContextTest, CallerErrorsAreRaisedAndLeaveTheOptionAlone) {
  DefaultFilterOption filter("", "");
  DefaultSortOption sort("", "");
  // Gives the text of the std::invalid_argument that f throws, or an empty string when f returns
  // normally, so a call that does not throw fails the comparison. An exception of another type is
  // not caught here and fails the test.
  const auto message = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const std::invalid_argument& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  EXPECT_EQ(message([&] { filter.Load(); }), "AssetPathが設定されていません。");
  EXPECT_EQ(message([&] { sort.Load(); }), "AssetPathが設定されていません。");
  EXPECT_EQ(message([&] { filter.LoadState(); }), "SavePathが設定されていません。");
  EXPECT_EQ(message([&] { sort.SaveState(); }), "SavePathが設定されていません。");
  EXPECT_EQ(message([] { SearchContext(nullptr, nullptr, nullptr, nullptr); }), "SearchContext's ID must not be null.");
  SearchContext context("x", nullptr, nullptr, nullptr);
  EXPECT_NE(context.SearchEngine(), nullptr);
  EXPECT_FALSE(context.FilterEnabled());
}

TEST_F(SearchContextTest, AnAssetThatDoesNotLoadKeepsTheItems) {
  engine::Debug::SetCapture(true);
  DefaultSortOption sort("Data/Filter/SearchData_Missing", "Mine");
  // Gives the option one item from a record, so there is something to keep when the asset load
  // fails.
  sort.Load(SortData(S::Level, {S::Level}, {}, false));
  sort.Load();
  EXPECT_EQ(sort.Items().size(), 1u);
  bool logged = false;
  for (const auto& e : engine::Debug::Captured())
    logged = logged || e.message.find("SearchData_Missing") != std::string::npos;
  EXPECT_TRUE(logged);
  engine::Debug::SetCapture(false);
}

TEST_F(SearchContextTest, TheNamedContextsLoadTheirAssets) {
  const std::vector<std::shared_ptr<SearchContext>> contexts = {
      SearchContextFactory::CreateUnitSearchContext(),
      SearchContextFactory::CreatePlayerUnitSearchContext(),
      SearchContextFactory::CreatePlayerBomSearchContext(),
      SearchContextFactory::CreatePictureUnitSearchContext(),
      SearchContextFactory::CreateDeckUnitSearchContext(),
      SearchContextFactory::CreateNotMainGameDeckUnitSearchContext(),
      SearchContextFactory::CreateDeckBomSearchContext(),
      SearchContextFactory::CreateLendUnitSearchContext(),
      SearchContextFactory::CreateRentalUnitSearchContext(),
      SearchContextFactory::CreateStandUnitSearchContext(),
      SearchContextFactory::CreatePresentSearchContext(),
      SearchContextFactory::CreateSubSkillSearchContext("SubSkill", nullptr),
      SearchContextFactory::CreateSubSkillSaleSearchContext(),
      SearchContextFactory::CreateAttachSubSkillSearchContext("AttachSubSkill", nullptr),
      SearchContextFactory::CreateMyPageUnitSearchContext(),
      SearchContextFactory::CreateUniqueWeaponSearchContext(),
      SearchContextFactory::CreatePopularVoteSearchContext()};
  engine::Debug::SetCapture(true);
  for (const auto& context : contexts) {
    context->LoadOptions();
    context->LoadOptionState();
    EXPECT_FALSE(context->FilterOption()->Items().empty()) << context->Id();
    EXPECT_NE(context->SortOption()->MainSortType(), S::None) << context->Id();
  }
  // Covers the whole loop above, so an error logged while loading an asset or a saved state shows
  // up here with its message.
  for (const auto& e : engine::Debug::Captured()) EXPECT_NE(e.type, engine::LogType::Error) << e.message;
  engine::Debug::SetCapture(false);

  const auto unit = SearchContextFactory::CreateUnitSearchContext();
  unit->LoadOptions();
  const auto& items = unit->FilterOption()->Items();
  const auto lockOn = std::find_if(items.begin(), items.end(), [](const auto& i) { return i->Id() == "Lock_On"; });
  // Stops the test if the id is not found, because the checks below dereference the iterator.
  ASSERT_NE(lockOn, items.end());
  EXPECT_EQ((*lockOn)->Name(), "ロック");
  EXPECT_EQ((*lockOn)->Category(), eFilterCategory::Lock);
  EXPECT_EQ((*lockOn)->IconPath(), "");
}

}  // namespace
