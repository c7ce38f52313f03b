// The gallery from its shipped templates: sections and their strips, the seen log, the image
// popup's arrows and the paths of an id.

#include "ui/dialogs/OtherGalleryPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/settings/Settings.h"
#include "foundation/save/cSaveUtl.h"
#include "ui/dialogs/GalleryImageLoader.h"
#include "ui/dialogs/GalleryTemplateTypes.h"
#include "ui/dialogs/WindowGalleryImagePopup.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

using uipages_test::PageWorld;
using Kind = cSaveUtl::SaveKind;

// Builds the settings section for the save keys. Each table entry is a character's code times the
// stream number at its index modulo 8, plus 1.
nlohmann::json GallerySaveSettings() {
  const int stream[8] = {3, 7, 5, 11, 11, 5, 7, 3};
  const auto table = [&stream](const std::string& text) {
    std::vector<int> out;
    for (size_t i = 0; i < text.size(); ++i) out.push_back(static_cast<unsigned char>(text[i]) * stream[i % 8] + 1);
    return out;
  };
  return {{"secrets",
           {{"save",
             {{"keyTable", table("GalKey456789abcdefghijklmnopqrst")},
              {"ivTable", table("GalIV!#$%&*+-=?@^_~ABCDEFGHIJKLM")},
              {"divisors", {3, 7, 5, 11}}}}}}};
}

// Only the fields the gallery tests depend on are filled; the title is derived from the id, so a
// test can tell rows apart by their text.
cGalleryData GalleryRow(int id, const char* date, const char* header, int order, bool hide = false) {
  cGalleryData row;
  row.id = id;
  row.date = date;
  row.header_title = header;
  row.title = "image " + std::to_string(id);
  row.sort_order = order;
  row.is_normal_hide = hide;
  return row;
}

class GalleryPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::SetCurrent(engine::Settings(GallerySaveSettings()));
    RegisterGalleryTemplateTypes();
    // Four visible rows and one hidden, given out of order. Ids 7 and 3 share sort order 1, with 7
    // first, so the strip's order shows how ties are resolved.
    SetRows({GalleryRow(9, "2023/05/01 00:00:00", "May", 2), GalleryRow(20, "2023/04/01 00:00:00", "April", 1),
             GalleryRow(7, "2023/05/01 00:00:00", "May", 1), GalleryRow(3, "2023/05/01 00:00:00", "May", 1),
             GalleryRow(30, "2023/04/01 00:00:00", "April", 2, true)});
  }
  // The table and the loader are singletons that outlive the test, so they are emptied here to
  // keep rows and pictures out of the next one.
  void TearDown() override {
    GalleryDataBase::Instance()->Clear();
    GalleryImageLoader::Instance()->Clear();
  }
  void SetRows(std::vector<cGalleryData> rows) {
    auto table = std::make_shared<cGalleryDataTable>();
    table->table = std::move(rows);
    GalleryDataBase::Instance()->SetTable(table);
  }
  // Opening is asynchronous, so the world has to settle before the page can be found. The result
  // is null if no page came up.
  engine::Ref<OtherGalleryPage> OpenGallery(std::shared_ptr<GalleryImageViewLog> log) {
    OtherGalleryPage::Open(std::move(log), nullptr);
    w.Settle();
    return w.pages->FindPageType<OtherGalleryPage>();
  }

  // As a fixture member it is new for each test, built before SetUp and destroyed after TearDown.
  PageWorld w;
};

TEST_F(GalleryPageTest, MayAboveAprilRowsBySortOrderAndTheLogSavedOnceSorted) {
  auto log = GalleryImageViewLog::Load();
  // Counted before the page opens, since opening marks the ids as seen. The hidden id 30 is left
  // out, which gives 4.
  EXPECT_EQ(log->GetNewCount(GalleryDataBase::Instance()->GetIdList()), 4);
  auto page = OpenGallery(log);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->ScrollNodes().size(), 2u);
  EXPECT_EQ(page->ScrollNodes()[0]->Data->HeaderTitle, "May");
  EXPECT_EQ(page->ScrollNodes()[1]->Data->HeaderTitle, "April");
  EXPECT_FALSE(page->m_emptyText->gameObject()->activeSelf());
  auto section = engine::RefCast<GalleryScrollContent>(page->m_scroll->GetContentByNode(page->ScrollNodes()[0]));
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(section->m_headlineText->text(), "May");
  std::vector<int> strip;
  for (const auto& node : section->NodeList()) strip.push_back(node->Data->id);
  // 9 comes last with sort order 2; 3 and 7 tie on 1 and follow their ids, not the order of
  // insertion.
  EXPECT_EQ(strip, (std::vector<int>{3, 7, 9}));
  EXPECT_EQ(cSaveUtl::Load<std::vector<int>>(Kind::ViewImageGalleryIds, {}), (std::vector<int>{3, 7, 9, 20}));
  page->Close();
  w.Settle();

  // Every id seen before: opening saves nothing.
  cSaveUtl::Save(std::vector<int>{3, 7, 9, 20}, Kind::ViewImageGalleryIds);
  auto seen = GalleryImageViewLog::Load();
  // The log already holds all four ids, so the stored list is replaced by a marker. If opening
  // saved the log, the marker {1} would be overwritten by 3, 7, 9, 20.
  cSaveUtl::Save(std::vector<int>{1}, Kind::ViewImageGalleryIds);
  ASSERT_NE(OpenGallery(seen), nullptr);
  EXPECT_EQ(cSaveUtl::Load<std::vector<int>>(Kind::ViewImageGalleryIds, {}), (std::vector<int>{1}));
}

TEST_F(GalleryPageTest, AllHiddenShowsTheEmptyTextAndMarksNothingSeen) {
  // Replaces the fixture's rows with a single hidden one, so there is no section to show and no id
  // to mark.
  SetRows({GalleryRow(5, "2023/05/01 00:00:00", "May", 1, true)});
  auto page = OpenGallery(GalleryImageViewLog::Load());
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->ScrollNodes().empty());
  EXPECT_TRUE(page->m_emptyText->gameObject()->activeSelf());
  EXPECT_TRUE(cSaveUtl::Load<std::vector<int>>(Kind::ViewImageGalleryIds, {}).empty());
}

TEST_F(GalleryPageTest, AThumbnailOpensThePopupWhoseArrowsWrapAndAnUnknownIdOpensNothing) {
  auto page = OpenGallery(GalleryImageViewLog::Load());
  ASSERT_NE(page, nullptr);
  // Node 0 is the May section, and its first image is id 3, the first of the visible list 3, 7, 9,
  // 20.
  auto section = engine::RefCast<GalleryScrollContent>(page->m_scroll->GetContentByNode(page->ScrollNodes()[0]));
  ASSERT_NE(section, nullptr);
  auto first = engine::RefCast<GalleryImageScrollContent>(section->m_scroll->GetContentByNode(section->NodeList()[0]));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->m_titleText->text(), "image 3");
  ASSERT_TRUE(PageWorld::Press(*first, "Image"));
  w.Settle();
  auto popup = w.pages->FindPageType<WindowGalleryImagePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->DataIndex(), 0);
  EXPECT_EQ(popup->m_titleText->text(), "image 3");
  EXPECT_TRUE(popup->m_leftButtonRoot->activeSelf());
  ASSERT_TRUE(PageWorld::Press(*popup, "Window/LeftButton"));
  w.Settle();
  // The arrows run over all sections: from index 0, left wraps to index 3, which is id 20 from
  // April.
  EXPECT_EQ(popup->DataIndex(), 3) << "left of the first is the last";
  EXPECT_EQ(popup->m_titleText->text(), "image 20");
  ASSERT_TRUE(PageWorld::Press(*popup, "Window/RightButton"));
  w.Settle();
  EXPECT_EQ(popup->DataIndex(), 0) << "right of the last is the first";
  popup->Close();
  w.Settle();

  // Earlier messages are dropped so that only the click below can satisfy the check, and the popup
  // is closed first so that finding none means none was opened.
  engine::Debug::ClearCaptured();
  page->OnImageClick(12345);
  w.Settle();
  EXPECT_EQ(w.pages->FindPageType<WindowGalleryImagePopup>(), nullptr);
  bool logged = false;
  for (const auto& e : engine::Debug::Captured())
    logged = logged || e.message.find("GalleryData not found. id:12345") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(GalleryPageTest, WithOneEntryTheArrowsDoNothing) {
  // A list of one row keeps the index at 0, as both neighbours of the row are the row itself.
  std::vector<const cGalleryData*> one = {GalleryDataBase::Instance()->GetVisibleDataList()[0]};
  WindowGalleryImagePopup::Open(one, 0);
  w.Settle();
  auto popup = w.pages->FindPageType<WindowGalleryImagePopup>();
  ASSERT_NE(popup, nullptr);
  popup->OnRightButton();
  popup->OnLeftButton();
  EXPECT_EQ(popup->DataIndex(), 0);
  popup->Close();
  w.Settle();
  // Opened with a row instead of a list, the popup has no position: its index is -1, both arrows
  // are hidden, and calling the handler directly changes nothing.
  WindowGalleryImagePopup::Open(*one[0]);
  w.Settle();
  popup = w.pages->FindPageType<WindowGalleryImagePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->m_leftButtonRoot->activeSelf());
  EXPECT_FALSE(popup->m_rightButtonRoot->activeSelf());
  popup->OnRightButton();
  EXPECT_EQ(popup->DataIndex(), -1);
}

// Five digits are a minimum: 42 is padded to 00042, while 123456 keeps its six digits.
TEST(GalleryImageLoaderTest, AnIdIsWrittenWithFiveDigits) {
  auto& loader = *GalleryImageLoader::Instance();
  EXPECT_EQ(loader.GetMainSpritePath(42), "Gallery/Main/gallery_00042.png");
  EXPECT_EQ(loader.GetThumbnailSpritePath(42), "Gallery/Thumbnail/gallery_00042.png");
  EXPECT_EQ(loader.GetMainSpritePath(123456), "Gallery/Main/gallery_123456.png");
  GalleryImageLoader::Instance()->Clear();
}

TEST(ViewIdLogTest, NewCountCountsEachDuplicateAndAddReportsOnlyNewIds) {
  MovieLinkViewLog log;
  EXPECT_TRUE(log.AddViewId(5));
  EXPECT_FALSE(log.AddViewId(5));
  // 5 is already in the log, 6 counts twice and 7 once, which makes 3.
  EXPECT_EQ(log.GetNewCount({5, 6, 6, 7}), 3);
  EXPECT_FALSE(log.AddViewId(std::vector<int>{5}));
  // One new id is enough for true: 8 is new although 5 is not.
  EXPECT_TRUE(log.AddViewId(std::vector<int>{5, 8}));
}

}  // namespace
