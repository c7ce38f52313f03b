// The movie list from its shipped templates: order, the seen log, rows and their thumbnails, and
// the question naming the host before a movie opens.

#include "ui/dialogs/MovieLinkScrollView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/platform/Browser.h"
#include "engine/settings/Settings.h"
#include "foundation/save/cSaveUtl.h"
#include "masterdata/tables/MovieLinkDataBase.h"
#include "ui/dialogs/MovieLinkConfirmDialog.h"
#include "ui/dialogs/MovieLinkTemplateTypes.h"
#include "ui/dialogs/WindowMovieLinkPopup.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

using uipages_test::PageWorld;

// Supplies the settings that the save functions and the browser need in these tests: made-up key
// material, and the one host that the test addresses use.
nlohmann::json MovieListSettings() {
  const int stream[8] = {3, 7, 5, 11, 11, 5, 7, 3};
  const auto table = [&stream](const std::string& text) {
    std::vector<int> out;
    // Each byte is multiplied by the number at its place modulo 8, plus 1. A byte of 65 at place 9
    // uses stream[1] and gives 65 * 7 + 1 = 456. The cast keeps bytes above 127 from turning
    // negative.
    for (size_t i = 0; i < text.size(); ++i) out.push_back(static_cast<unsigned char>(text[i]) * stream[i % 8] + 1);
    return out;
  };
  return {{"secrets",
           {{"save",
             {{"keyTable", table("MovKey456789abcdefghijklmnopqrst")},
              {"ivTable", table("MovIV!#$%&*+-=?@^_~ABCDEFGHIJKLM")},
              {"divisors", {3, 7, 5, 11}}}}}},
          {"platform", {{"openUrl", {{"allowedHosts", {"video.example.net"}}}}}}};
}

// Builds a table row with only the fields the list uses; the others keep their defaults.
cMovieLinkData MovieRow(int id, const char* title, const char* postDate, const char* url, bool hide = false) {
  cMovieLinkData row;
  row.id = id;
  row.title = title;
  row.post_date = postDate;
  row.url = url;
  row.is_normal_hide = hide;
  return row;
}

class MovieLinkListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings come first, as the steps after them and the tests may read them.
    engine::Settings::SetCurrent(engine::Settings(MovieListSettings()));
    RegisterMovieLinkTemplateTypes();
    BindMovieLinkScrollView();
    // Neither sorted by date nor all alike: one row is hidden and one has a plain http address, so
    // the same table serves the order, hiding and address tests.
    SetRows({MovieRow(11, "March 1", "2024/03/01 00:00:00", "https://video.example.net/watch/11"),
             MovieRow(12, "March 5 hidden", "2024/03/05 00:00:00", "https://video.example.net/watch/12", true),
             MovieRow(13, "March 3", "2024/03/03 00:00:00", "https://video.example.net/watch/13"),
             MovieRow(14, "Plain", "2024/02/01 00:00:00", "http://video.example.net/watch/14")});
  }
  // The database is a singleton, so rows left in it would reach the next test.
  void TearDown() override { MovieLinkDataBase::Instance()->Clear(); }

  // Swaps the whole table. Close an open list first, since its nodes point into the rows of the
  // table they were made from.
  void SetRows(std::vector<cMovieLinkData> rows) {
    auto table = std::make_shared<cMovieLinkDataTable>();
    table->table = std::move(rows);
    MovieLinkDataBase::Instance()->SetTable(table);
  }
  engine::Ref<WindowMovieLinkPopup> OpenList(std::shared_ptr<MovieLinkViewLog> log) {
    WindowMovieLinkPopup::Open(std::move(log), nullptr);
    // Opening takes some frames; the page can be looked up only after the world has settled.
    w.Settle();
    return w.pages->FindPageType<WindowMovieLinkPopup>();
  }
  static engine::Ref<MovieLinkScrollView> ListOf(const WindowMovieLinkPopup& popup) {
    // The popup refers to the scroll in general form, so the movie list is fetched as a component
    // of the same object.
    return popup.m_scrollView != nullptr ? popup.m_scrollView->GetComponent<MovieLinkScrollView>() : nullptr;
  }
  static std::vector<int> Ids(const MovieLinkScrollView& list) {
    std::vector<int> ids;
    for (const auto& node : list.Nodes()) ids.push_back(node->Data->id);
    return ids;
  }

  PageWorld w;
};

TEST_F(MovieLinkListTest, NewestFirstWithoutTheHiddenRowAndTheSeenLogSavedOnlyWhenSomethingWasNew) {
  auto log = MovieLinkViewLog::Load();
  EXPECT_EQ(log->GetNewCount(MovieLinkDataBase::Instance()->GetIdList()), 3) << "the hidden row is not counted";
  auto popup = OpenList(log);
  ASSERT_NE(popup, nullptr);
  auto list = ListOf(*popup);
  ASSERT_NE(list, nullptr);
  // March 3, March 1, February 1. Id 12 has the latest date and would lead if it were not hidden.
  EXPECT_EQ(Ids(*list), (std::vector<int>{13, 11, 14}));
  EXPECT_FALSE(list->m_nothingText->gameObject()->activeSelf());
  EXPECT_EQ(cSaveUtl::Load<std::vector<int>>(cSaveUtl::SaveKind::ViewMovieIds, {}), (std::vector<int>{11, 13, 14}))
      << "saved sorted ascending";
  popup->Close();
  w.Settle();

  // Everything seen: opening again writes nothing.
  cSaveUtl::Save(std::vector<int>{11, 13, 14, 99}, cSaveUtl::SaveKind::ViewMovieIds);
  auto again = MovieLinkViewLog::Load();
  // The log loaded above knows all the listed ids. The stored list is now overwritten with a
  // marker, so a save made by opening the popup would replace {1} and be noticed.
  cSaveUtl::Save(std::vector<int>{1}, cSaveUtl::SaveKind::ViewMovieIds);
  popup = OpenList(again);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(cSaveUtl::Load<std::vector<int>>(cSaveUtl::SaveKind::ViewMovieIds, {}), (std::vector<int>{1}));
  EXPECT_EQ(again->GetNewCount(MovieLinkDataBase::Instance()->GetIdList()), 0);
}

// Looks at no picture. It watches the error log instead, for a routine refused on an inactive list
// and for a bundle name that the unload does not recognise.
TEST_F(MovieLinkListTest, TheListSetUpBeforeItsPopupShowsLoadsItsThumbnailsOnceShownAndUnloadsTheirBundleOnClose) {
  auto popup = OpenList(MovieLinkViewLog::Load());
  ASSERT_NE(popup, nullptr);
  // Set up while the popup was still hidden, the load waited instead of being refused.
  EXPECT_FALSE(w.world.HasLog(engine::LogType::Error, "is not active and enabled"));
  auto list = ListOf(*popup);
  popup->Close();
  w.Settle();
  // The Ref turns null once its object is destroyed, which shows that OnDestroy, and so the
  // unload, has had its turn.
  ASSERT_EQ(list, nullptr) << "the closed popup takes its list with it";
  // The bundle is named by a path inside it; the folder alone names none.
  EXPECT_FALSE(w.world.HasLog(engine::LogType::Error, "UnloadAssetBundle Fail"));
}

TEST_F(MovieLinkListTest, EqualDatesKeepTableOrderAndAnEmptyListShowsItsLabel) {
  // Two rows with the same date: the sort has to keep them as they stand in the table, 21 before
  // 22.
  SetRows({MovieRow(21, "a", "2024/04/01 00:00:00", "https://video.example.net/a"),
           MovieRow(22, "b", "2024/04/01 00:00:00", "https://video.example.net/b")});
  auto popup = OpenList(MovieLinkViewLog::Load());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Ids(*ListOf(*popup)), (std::vector<int>{21, 22}));
  popup->Close();
  w.Settle();
  // The table itself is not empty here. Its only row is hidden, and that has to count as an empty
  // list.
  SetRows({MovieRow(23, "hidden", "2024/04/01 00:00:00", "https://video.example.net/c", true)});
  popup = OpenList(MovieLinkViewLog::Load());
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(ListOf(*popup)->Nodes().empty());
  EXPECT_TRUE(ListOf(*popup)->m_nothingText->gameObject()->activeSelf());
}

TEST_F(MovieLinkListTest, PlayAsksNamingTheHostCancelOpensNothingOkOpensAndPlainHttpIsNeverOffered) {
  auto popup = OpenList(MovieLinkViewLog::Load());
  ASSERT_NE(popup, nullptr);
  auto list = ListOf(*popup);
  ASSERT_NE(list, nullptr);
  // Node 0 is id 13, the newest. The scroll is asked for the row that shows it, as rows are pooled
  // and have no fixed place.
  auto row = engine::RefCast<MovieLinkScrollContent>(list->GetContentByNode(list->Nodes()[0]));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->m_titleText->text(), "March 3");
  ASSERT_TRUE(PageWorld::Press(*row, "PlayButton"));
  w.Settle();
  auto dialog = w.pages->FindPageType<MovieLinkConfirmDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->m_hostText->text(), "video.example.net");
  ASSERT_TRUE(PageWorld::Press(*dialog, "Window/CancelButton"));
  w.Settle();
  // Cancel has closed the dialog by now, and no address may have reached the browser.
  EXPECT_TRUE(engine::platform::Browser::Opened().empty());

  // The same row is pressed again, to show that a cancelled question can be asked anew.
  ASSERT_TRUE(PageWorld::Press(*row, "PlayButton"));
  w.Settle();
  dialog = w.pages->FindPageType<MovieLinkConfirmDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(PageWorld::Press(*dialog, "Window/OkButton"));
  w.Settle();
  ASSERT_EQ(engine::platform::Browser::Opened().size(), 1u);
  EXPECT_EQ(engine::platform::Browser::Opened()[0].url, "https://video.example.net/watch/13");

  // Node 2 is id 14, the http address. The popup's handler is called directly, so the result does
  // not depend on which rows are on screen.
  popup->OnPlayButton(*list->Nodes()[2]->Data);
  w.Settle();
  EXPECT_EQ(w.pages->FindPageType<MovieLinkConfirmDialog>(), nullptr) << "an http address is not offered";
}

// Works on nodes and a row alone, without a view or a loader, so that each thumbnail arrives
// exactly when the test sets it.
TEST(MovieLinkScrollNodeTest, ARowMovedToAnotherNodeNoLongerTakesTheOldNodesThumbnail) {
  engine::testing::World world;
  // The nodes keep pointers to these two, so they are declared first and outlive them.
  cMovieLinkData first = MovieRow(1, "one", "2024/01/01 00:00:00", "https://video.example.net/1");
  cMovieLinkData second = MovieRow(2, "two", "2024/01/01 00:00:00", "https://video.example.net/2");
  auto a = std::make_shared<MovieLinkScrollNode>(first);
  auto b = std::make_shared<MovieLinkScrollNode>(second);
  auto rowObject = engine::GameObject::Create("Row");
  auto row = rowObject->AddComponent<MovieLinkScrollContent>();
  row->m_thumbnailImage = engine::GameObject::Create("Thumb", rowObject->transform())->AddComponent<engine::Image>();
  row->m_loadingMaskImage = engine::GameObject::Create("Mask", rowObject->transform())->AddComponent<engine::Image>();
  // A null play action is allowed, as the button is not pressed here.
  row->Setup(a, nullptr);
  EXPECT_TRUE(row->m_loadingMaskImage->enabled()) << "no thumbnail yet";
  // The name matters: the Image reports it as its sprite's name below.
  auto texture = std::make_shared<engine::Texture2D>("thumb", engine::TextureMetadata{4, 4, std::nullopt, std::nullopt});
  auto sprite = engine::Sprite::FromTexture(texture);
  a->SetThumbnailSprite(sprite, false, false);
  EXPECT_FALSE(row->m_loadingMaskImage->enabled());
  EXPECT_EQ(row->m_thumbnailImage->sprite(), "thumb");

  row->Setup(b, nullptr);
  EXPECT_TRUE(row->m_loadingMaskImage->enabled());
  EXPECT_FALSE(a->OnThumbnailUpdate) << "the old node lets go of the row";
  // Node a already holds this sprite, and setting it again would return early. Clearing it first
  // makes the next call a real change, one that would reach the row if the callback were still in
  // place.
  a->SetThumbnailSprite(nullptr, false, false);
  a->SetThumbnailSprite(sprite, false, false);
  EXPECT_TRUE(row->m_loadingMaskImage->enabled()) << "the old node's thumbnail does not reach the row";
  // Node a was given its sprite while it had no row; Setup takes it from the node.
  row->Setup(a, nullptr);
  EXPECT_FALSE(row->m_loadingMaskImage->enabled()) << "a node that holds its thumbnail shows it at once";
  engine::Destroy(rowObject);
  // The destruction is carried out during the step. OnDestroy then takes the row's callback off
  // node a, which lives on without it.
  world.Step(1);
  EXPECT_FALSE(a->OnThumbnailUpdate);
}

}  // namespace
