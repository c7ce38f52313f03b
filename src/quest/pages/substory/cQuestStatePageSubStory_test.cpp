/*
 * Runs the side-story page and its banners on small tables filled in by the fixture. SetUp writes
 * the rows, loads them and records the quest ranks; Page then assembles a page from hand-made
 * objects, and Shown reads the visible order back from the sibling positions. Making a second page
 * within one test plays the part of a restart, because only the saved settings and the loaded
 * tables pass from one page to the next.
 */
#include "quest/pages/substory/cQuestStatePageSubStory.h"

#include <gtest/gtest.h>

#include "foundation/save/cSaveUtl.h"
#include "masterdata/quest/QuestTestSupport.h"
#include "quest/QuestRoadTestSupport.h"

namespace {

class SubStoryPageTest : public quest_test::QuestWorld {
 protected:
  void SetUp() override {
    QuestWorld::SetUp();
    questroad_test::UseLocalSettings();
    // Starts from a known saved order, so a sort switched on by one test cannot change the first
    // order seen by another.
    cSaveUtl::Save<bool>(false, cSaveUtl::SaveKind::SubStoryBannerSort);
    // Three side stories in table order 2, 1, 3 by date; the first has all its stars.
    for (int n : {2, 1, 3}) {
      // The number 100 + n ties the event, the row's chapter and its two quests together: for n =
      // 2 that is 102, with quests 2001 and 2002.
      cEventData event = Event(n, 100 + n);
      event.tag = "side_" + std::to_string(n);
      event.resource_id = "side_" + std::to_string(n);
      events.table.push_back(event);
      cSubStoryData row;
      row.id = n;
      row.event_id = n;
      row.chapter = 100 + n;
      // The month equals the id, which lets Shown name a banner by its date alone.
      row.event_date = "2024/0" + std::to_string(n) + "/01 05:00:00";
      row.outline_text = "outline " + std::to_string(n);
      subStories.table.push_back(row);
      quests.table.push_back(Quest(1000 * n + 1, eQuestCategory::Event, 100 + n));
      quests.table.push_back(Quest(1000 * n + 2, eQuestCategory::Event, 100 + n));
    }
    Load();
    // The last argument is the rank. Story 2 gets 3 + 3 of 6 stars and is complete; story 1 has 2
    // of 6, as quest 1002 has no record, and story 3 has none.
    Record(2001, 1, 1, 3);
    Record(2002, 1, 1, 3);
    Record(1001, 1, 1, 2);
  }
  static engine::Ref<SubStoryBanner> BannerModel(engine::Transform* parent) {
    auto obj = engine::GameObject::Create("Banner", parent);
    auto banner = obj->AddComponent<SubStoryBanner>();
    banner->starText = engine::GameObject::Create("Stars", obj->transform())->AddComponent<engine::Text>();
    banner->bannerImage = engine::GameObject::Create("Image", obj->transform())->AddComponent<engine::Image>();
    banner->bannerButton = banner->bannerImage->gameObject()->AddComponent<engine::Button>();
    return banner;
  }
  static engine::Ref<cToggleButton> Toggle(const std::string& name, engine::Transform* parent) {
    auto obj = engine::GameObject::Create(name, parent);
    auto toggle = obj->AddComponent<cToggleButton>();
    toggle->SetButton(obj->AddComponent<engine::Button>());
    return toggle;
  }
  engine::Ref<cQuestStatePageSubStory> Page() {
    auto obj = engine::GameObject::Create("Quest_SubStory");
    // The object stays inactive while its references are filled in, because Awake runs on
    // activation and would otherwise find neither toggles nor prefab.
    obj->SetActive(false);
    auto page = obj->AddComponent<cQuestStatePageSubStory>();
    page->sortButton = Toggle("Sort", obj->transform());
    page->filterButton = Toggle("Filter", obj->transform());
    auto content = engine::GameObject::Create("Content", obj->transform());
    // No scroll view is set here, so the page falls back to the prefab's parent, Content, as the
    // place for its banners.
    page->bannerPrefab = BannerModel(content->transform());
    obj->SetActive(true);
    return page;
  }
  // The side-story ids in the order shown, hidden ones left out.
  static std::vector<int> Shown(const cQuestStatePageSubStory& page) {
    // Pairs compare by their first member, so sorting them puts the ids in sibling order.
    std::vector<std::pair<int, int>> order;
    for (const auto& banner : page.Banners()) {
      if (!banner->gameObject()->activeSelf()) continue;
      order.emplace_back(banner->transform()->GetSiblingIndex(), banner->EventDate().Month());
    }
    std::sort(order.begin(), order.end());
    std::vector<int> ids;
    for (const auto& [index, month] : order) ids.push_back(month);
    return ids;
  }
};

// Oldest first until the sort toggle is pressed; its state is saved and read by the next page (a
// restart), the filter's is not; with the filter on, completed side stories are hidden.
TEST_F(SubStoryPageTest, TheSortIsRememberedTheFilterIsNot) {
  auto page = Page();
  ASSERT_EQ(page->Banners().size(), 3u);
  EXPECT_FALSE(page->bannerPrefab->gameObject()->activeSelf());
  EXPECT_EQ(Shown(*page), (std::vector<int>{1, 2, 3}));
  page->sortButton->OnPressed();
  EXPECT_EQ(Shown(*page), (std::vector<int>{3, 2, 1}));
  EXPECT_TRUE(cSaveUtl::Load<bool>(cSaveUtl::SaveKind::SubStoryBannerSort, false));
  page->filterButton->OnPressed();
  // Story 2 is the completed one; hiding it leaves 3 and 1 still newest first.
  EXPECT_EQ(Shown(*page), (std::vector<int>{3, 1}));

  // The first page's filter is still on at this point, so a filter that had been saved would show
  // up here as a missing story 2.
  auto restarted = Page();
  EXPECT_TRUE(restarted->sortButton->ButtonState());
  EXPECT_FALSE(restarted->filterButton->ButtonState());
  EXPECT_EQ(Shown(*restarted), (std::vector<int>{3, 2, 1}));
}

// Stars over the chapter's quests out of three each; completed only with every star.
TEST_F(SubStoryPageTest, TheStarCountAddsTheQuestsRanksOutOfThreeEach) {
  // Four quests replace the fixture's own, all in chapter 101. That is the chapter of
  // subStories.table[1], since the rows were added in the order 2, 1, 3. The ranks give 3 + 3 + 2
  // + 0 = 8 out of 4 * 3 = 12.
  quests.table.clear();
  for (int id = 1; id <= 4; ++id) quests.table.push_back(Quest(id, eQuestCategory::Event, 101));
  Load();
  const int ranks[] = {3, 3, 2, 0};
  for (int id = 1; id <= 4; ++id) Record(id, 1, 1, ranks[id - 1]);
  auto banner = BannerModel(nullptr);
  cSubStoryData row = subStories.table[1];
  const cEventData* clicked = nullptr;
  banner->Setup(row, [&](const cEventData& event) { clicked = &event; });
  EXPECT_EQ(banner->starText->text(), "8/12");
  EXPECT_FALSE(banner->IsCompleted());
  Record(3, 1, 1, 3);
  Record(4, 1, 1, 3);
  // A second banner is set up after the records have changed, so its count starts from the new
  // ranks: 3 + 3 + 3 + 3 = 12.
  auto full = BannerModel(nullptr);
  full->Setup(row, nullptr);
  EXPECT_EQ(full->starText->text(), "12/12");
  EXPECT_TRUE(full->IsCompleted());
  banner->bannerButton->onClick().Invoke();
  ASSERT_NE(clicked, nullptr);
}

// Only a plain resource id becomes a path; anything else loads nothing.
TEST(SubStoryBannerPaths, OnlyPlainResourceIdsBecomePaths) {
  EXPECT_EQ(SubStoryBanner::BannerPath("side_1"), "Banner/side_1/banner_subevent.png");
  EXPECT_EQ(SubStoryBanner::SdPath("side_1"), "Event/side_1/event_sd.png");
  // The refused ids cover the empty string, a step to the parent folder, both kinds of slash, a
  // dot and a space.
  for (const char* id : {"", "../side", "side/1", "side.1", "side 1", "side\\1"}) {
    EXPECT_EQ(SubStoryBanner::BannerPath(id), "") << id;
    EXPECT_EQ(SubStoryBanner::SdPath(id), "") << id;
  }
}

}  // namespace
