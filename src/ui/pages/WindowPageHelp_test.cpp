/*
 * Runs the help window and the header's help button against a small in-memory help table.
 * HelpWorld installs the table and the master-data manager on top of the page world. The tests
 * request a window, call Settle so that the pending loading and opening can finish, and then look
 * the page up by type. Checks go through the built content pages, the carousel index and the close
 * callback.
 */
#include "ui/pages/WindowPageHelp.h"

#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "ui/pages/HeaderTitle.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageObjectData.h"

namespace {

using uipages_test::PageWorld;
using Adjunct = WindowPageManager::Adjunct;
using Parent = WindowPageManager::ParentType;

// A page world whose master data holds a help table of two topics.
struct HelpWorld : PageWorld {
  // The source is registered before the manager component is created, so the tables are in place
  // by the time a window asks for them.
  HelpWorld() {
    auto source = std::make_shared<masterdata_test::MemorySource>();
    cHelpWindowDataTable help;
    // The two "quest" rows are split by a "gacha" row, so a correct lookup must filter by topic
    // and keep table order: "quest" gives records 1 and 3, "gacha" gives record 2.
    help.table = {{1, "quest", "Quests", "Pick a stage."},
                  {2, "gacha", "Gacha", "Draw units."},
                  {3, "quest", "Stamina", "Stages cost stamina."}};
    source->AddTable(WindowPageHelp::HelpTableAsset, help);
    cMessageDataTable messages;
    source->AddTable("message_data.asset", messages);
    pav::database::DataBaseManager::SetSource(source);
    engine::GameObject::Create("DataBaseManager")->AddComponent<pav::database::DataBaseManager>();
  }

  // The page is found by type after Settle because Open hands back a runner, not the page. The
  // result is null when no help window opened.
  engine::Ref<WindowPageHelp> OpenHelp(const HelpWindowSettings& settings, std::function<void()> complete = nullptr) {
    WindowPageHelp::Open(settings, std::move(complete));
    Settle();
    return pages->FindPageType<WindowPageHelp>();
  }
};

// Reads the same "Title" child that BuildFrom writes; the content page must have it, with a Text
// on it.
std::string TitleOf(const engine::Ref<engine::GameObject>& content) {
  return content->transform()->Find("Title")->gameObject()->GetComponent<engine::Text>()->text();
}

// Takes the first Text under the scroll content, where BuildFrom puts the parsed body. The page
// must have a scroll with content; a missing label reads as no text.
std::string BodyOf(const engine::Ref<engine::GameObject>& content) {
  auto scroll = content->GetComponentInChildren<engine::ScrollRect>(true);
  auto label = scroll->content()->GetComponentInChildren<engine::Text>(true);
  return label != nullptr ? label->text() : "";
}

TEST(WindowPageHelpTest, BuildsOnePageTitleAndBodyPerRecordOfTheTopicInTableOrder) {
  HelpWorld w;
  auto page = w.OpenHelp({"quest", 0});
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->IsBuilt());
  const auto& contents = page->contentPages();
  ASSERT_EQ(contents.size(), 2u);
  EXPECT_EQ(TitleOf(contents[0]), "Quests");
  EXPECT_EQ(BodyOf(contents[0]), "Pick a stage.");
  EXPECT_EQ(TitleOf(contents[1]), "Stamina");
  EXPECT_EQ(BodyOf(contents[1]), "Stages cost stamina.");
  // The template's source page stays hidden; the carousel shows the first page.
  EXPECT_FALSE(page->m_contentSource->activeSelf());
  EXPECT_EQ(page->m_carousel->CurrentIndex(), 0);
  EXPECT_FALSE(page->m_carousel->UseLoop());
}

// "quest" has two pages, so the valid indexes are 0 and 1. Index 2 is one past the end and -1 is
// below the range; both stay at page 0. A new world per case keeps an earlier window from being
// found by type.
TEST(WindowPageHelpTest, TheDefaultIndexIsTakenOnlyInsideTheRecords) {
  struct Case {
    int defaultIndex;
    int expected;
  };
  for (const Case c : {Case{1, 1}, Case{2, 0}, Case{-1, 0}, Case{0, 0}}) {
    SCOPED_TRACE(c.defaultIndex);
    HelpWorld w;
    auto page = w.OpenHelp({"quest", c.defaultIndex});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_carousel->CurrentIndex(), c.expected);
  }
}

TEST(WindowPageHelpTest, WithoutAHelpIdTheRecordIdChoosesTheTopicAndWithNeitherItStaysEmpty) {
  HelpWorld w;
  // Open has no parameter for a record id, so the page is created directly and given the id before
  // it is queued.
  WindowPageManager::CreateWindowAsync<WindowPageHelp>(WindowPageHelp::PrefabPath, [&](engine::Ref<WindowPageHelp> p) {
    p->SetHelpWindowId(2);
    // Setup is needed even without a topic, since it registers the function that starts Build.
    p->Setup("");
    w.pages->OpenPage(p, Adjunct::PanelBack, Parent::Main);
  });
  w.Settle();
  auto byId = w.pages->FindPageType<WindowPageHelp>();
  ASSERT_NE(byId, nullptr);
  ASSERT_EQ(byId->contentPages().size(), 1u);
  EXPECT_EQ(TitleOf(byId->contentPages()[0]), "Gacha");
  // The first window is closed and settled so that the next lookup by type cannot find it.
  byId->Close();
  w.Settle();

  // Neither a topic nor a record id is set here. The window still opens, but BuildFrom returns
  // before it makes pages or marks the window as built.
  auto empty = w.OpenHelp({"", 0});
  ASSERT_NE(empty, nullptr);
  EXPECT_FALSE(empty->IsBuilt());
  EXPECT_TRUE(empty->contentPages().empty());
}

// Remembering images is tried on both sides of EnableUnloadAssets, then the window is closed
// through the carousel, whose callback calls Close. The counter shows that complete ran exactly
// once, and the Ref tests false once the page is destroyed.
TEST(WindowPageHelpTest, TheCompleteCallbackRunsOnceTheWindowHasClosedAndRememberedImagesAreDropped) {
  HelpWorld w;
  int complete = 0;
  auto page = w.OpenHelp({"gacha", 0}, [&] { ++complete; });
  ASSERT_NE(page, nullptr);
  auto sprite = std::make_shared<engine::Sprite>("help_image", nullptr, engine::PixelRect{}, engine::PivotPoint{});
  page->OnLocalImageLoaded(sprite);  // not kept: unloading was not asked for
  page->EnableUnloadAssets();
  page->OnLocalImageLoaded(sprite);
  page->SetCarouselIgnoreTimeScale(true);
  EXPECT_TRUE(page->m_carousel->IsIgnoreTimeScale());
  page->m_carousel->OnCloseButton();  // the carousel's close action closes the window
  w.Settle();
  EXPECT_EQ(complete, 1);
  EXPECT_FALSE(page);
}

TEST(HeaderTitleTest, TheHelpButtonShowsForAHelpIdAndOpensItsTopic) {
  HelpWorld w;
  // A state other than None is required: with None, ChangeHeaderTitle returns before it passes the
  // help id to the header.
  w.pages->SetWindowState(eHomeStateData::Quest);
  auto go = engine::GameObject::Create("Quests", w.pages->GetWindowParent());
  auto page = go->AddComponent<WindowCreatePage>();
  // The id must be set before the page opens, because the header copies it while the adjuncts are
  // being made.
  page->SetHelpId("quest");
  w.pages->OpenPage(page, Adjunct::HeaderTitle, Parent::Main);
  w.Settle();
  auto adjunct = w.pages->GetAdjunct(*page, WindowPageAdjunctBase::HeaderTitle);
  ASSERT_NE(adjunct, nullptr);
  auto header = adjunct->GetComponent<HeaderTitle>();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->helpId(), "quest");
  ASSERT_TRUE(PageWorld::Press(*header, "HelpButton"));
  w.Settle();
  auto help = w.pages->FindPageType<WindowPageHelp>();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->contentPages().size(), 2u);
}

TEST(HeaderTitleTest, AnEmptyIdHidesTheButtonAndACustomFunctionWithoutValueFallsBack) {
  HelpWorld w;
  w.pages->SetWindowState(eHomeStateData::Quest);
  auto go = engine::GameObject::Create("Plain", w.pages->GetWindowParent());
  auto page = go->AddComponent<WindowCreatePage>();
  int asked = 0;
  // The counter shows that the function is asked on the click and not already while the header is
  // set up.
  page->SetCustomHelpFunc([&]() -> std::optional<HelpWindowSettings> {
    ++asked;
    return std::nullopt;
  });
  w.pages->OpenPage(page, Adjunct::HeaderTitle, Parent::Main);
  w.Settle();
  auto header = w.pages->GetAdjunct(*page, WindowPageAdjunctBase::HeaderTitle)->GetComponent<HeaderTitle>();
  ASSERT_NE(header, nullptr);
  EXPECT_FALSE(header->helpButton()->gameObject()->activeSelf());
  header->OnHelpButtonClick();  // no value and an empty id: nothing opens
  w.Settle();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(w.pages->FindPageType<WindowPageHelp>(), nullptr);

  // The replacement function supplies a topic, so the header's own id no longer matters. Index 1
  // is the second of the two "quest" pages. The click handler is called directly, so the hidden
  // button does not stand in the way.
  header->SetCustomHelpFunc([] { return std::optional<HelpWindowSettings>(HelpWindowSettings("quest", 1)); });
  header->OnHelpButtonClick();
  w.Settle();
  auto help = w.pages->FindPageType<WindowPageHelp>();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->m_carousel->CurrentIndex(), 1);
}

}  // namespace
