/*
 * Checks the announcement popup with a picture loader that only records requests, so a test
 * decides when, and whether, a picture arrives. The fixture fixes the game time and fills the
 * announcement table with three current rows and one that begins later. Two tests run OpenNew as a
 * routine and compare cover, popup and view log; two others wire a popup by hand and call Setup
 * and OnCurrentIndexChanged directly.
 */
#include "feeds/announce/WindowAnnounceImagePopup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Resources.h"

#include "engine/settings/Settings.h"
#include "feeds/FeedChoreNeighbours.h"
#include "foundation/resources/AnnounceImageLoader.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/save/cSaveUtl.h"
#include "masterdata/tables/AnnounceImageDataBase.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

// Rows without dates count as current at this time, while one starting in 2030 does not.
const engine::DateTime kAnnounceNow(2024, 5, 10, 12, 0, 0);

// One recorded request. Calling loaded answers it; the entry stays in the list afterwards, so
// positions keep the order of the requests.
struct PendingPicture {
  int id;
  std::function<void(std::shared_ptr<engine::Sprite>)> loaded;
};

class AnnounceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    masterdata_test::SetGameNow(kAnnounceNow);
    RegisterFeedTemplateTypes();
    // Nothing is answered here, which leaves each load on the way until a test calls loaded.
    WindowAnnounceImagePopup::LoadPicture() = [this](int id, std::function<void(std::shared_ptr<engine::Sprite>)> loaded) {
      pending.push_back({id, std::move(loaded)});
    };
    auto table = std::make_shared<cAnnounceImageDataTable>();
    for (int id : {12, 13, 14}) {
      cAnnounceImageData row;
      row.id = id;
      row.sort_order = id;
      table->table.push_back(row);
    }
    // Row 20 is in no log and still must not appear, because its period has not begun.
    cAnnounceImageData future;
    future.id = 20;
    future.start_date = "2030/01/01 00:00:00";
    table->table.push_back(future);
    AnnounceImageDataBase::Instance()->SetTable(table);
  }
  // The loader hook is static and the lambda above holds this fixture, so it must not outlive the
  // test.
  void TearDown() override { WindowAnnounceImagePopup::LoadPicture() = nullptr; }

  // A popup without a template: rows' pages under a holder.
  engine::Ref<WindowAnnounceImagePopup> MadePopup(int maxLoadCount) {
    auto popup = engine::GameObject::Create("Popup")->AddComponent<WindowAnnounceImagePopup>();
    auto holder = engine::GameObject::Create("Pages", popup->transform());
    popup->m_contentOrigin =
        engine::GameObject::Create("Page", holder->transform())->AddComponent<AnnounceImageScrollContent>();
    popup->m_contentOrigin->m_image = popup->m_contentOrigin->gameObject()->AddComponent<engine::Image>();
    popup->m_maxLoadCount = maxLoadCount;
    return popup;
  }
  // The rows are pointers into the caller's vector. In RowsOf({rows[0]}) the temporary vector
  // lives until the end of that statement, which covers the Setup call.
  static WindowAnnounceImagePopup::Rows RowsOf(const std::vector<cAnnounceImageData>& rows) {
    WindowAnnounceImagePopup::Rows out;
    for (const auto& row : rows) out.push_back(&row);
    return out;
  }
  // The tests only ask whether a sprite is present, so a name and a rect are enough.
  static std::shared_ptr<engine::Sprite> Picture(int id) {
    return std::make_shared<engine::Sprite>("announce_" + std::to_string(id), nullptr, engine::PixelRect{0, 0, 960, 540},
                                            engine::PivotPoint{});
  }

  uipages_test::PageWorld pages;
  std::vector<PendingPicture> pending;
};

TEST_F(AnnounceTest, PicturesAreAddressedByFiveDigitIds) {
  EXPECT_EQ(AnnounceImageLoader::Instance()->GetAssetPath(12), "AnnounceImage/Main/announce_00012.png");
}

TEST_F(AnnounceTest, TheNewRowsShowUpToTheLimitAndAllAreMarkedSeenOnceTheyClose) {
  // 14 is already seen, 20 has not begun and 3 has no row, which leaves 12 and 13.
  auto viewLog = std::make_shared<AnnounceImageViewLog>(std::vector<int>{14, 3});
  ASSERT_EQ(WindowAnnounceImagePopup::NewRows(*viewLog).size(), 2u);
  viewLog = std::make_shared<AnnounceImageViewLog>(std::vector<int>{3});
  auto routine = CoroutineRunner::Run(WindowAnnounceImagePopup::OpenNew(viewLog));
  pages.Settle();
  auto popup = engine::GameObject::Find("AnnounceImagePopup(Clone)");
  engine::Ref<WindowAnnounceImagePopup> shown;
  // The search by type under the pages comes first, and the object found by name is only the
  // fallback.
  for (const auto& page : pages.pages->GetComponentsInChildren<WindowAnnounceImagePopup>(true)) shown = page;
  if (shown == nullptr && popup != nullptr) shown = popup->GetComponent<WindowAnnounceImagePopup>();
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(pages.covers->IsCoverCalled(CanvasCoverManager::Type::CanvasCover)) << "lowered once the popup came";
  shown->Close();
  pages.Settle();
  ASSERT_FALSE(routine->IsRunning());
  // Ids beyond the ten the template shows would be saved as well; all three are, ascending.
  EXPECT_EQ(viewLog->ViewIds(), (std::vector<int>{3, 12, 13, 14}));
  // Load reads the log afresh, so this shows that the ids were saved and not just added in memory.
  EXPECT_EQ(AnnounceImageViewLog::Load().ViewIds(), (std::vector<int>{3, 12, 13, 14}));

  // Nothing new: no cover, no popup, nothing saved.
  auto again = CoroutineRunner::Run(WindowAnnounceImagePopup::OpenNew(viewLog));
  pages.world.Step(2);
  EXPECT_FALSE(again->IsRunning());
  EXPECT_FALSE(pages.covers->IsCoverCalled(CanvasCoverManager::Type::CanvasCover));
}

TEST_F(AnnounceTest, APopupThatNeverComesLowersTheCoverAndMarksNothingSeen) {
  // Without the template the page manager delivers no popup.
  const auto empty = std::filesystem::temp_directory_path() / "announce_no_templates";
  // An empty folder as resource root means that the popup's prefab cannot be found.
  std::filesystem::create_directories(empty);
  engine::Resources::SetRoot(empty);
  auto viewLog = std::make_shared<AnnounceImageViewLog>();
  auto routine = CoroutineRunner::Run(WindowAnnounceImagePopup::OpenNew(viewLog));
  pages.Settle();
  pages.world.StepUntil([&] { return !routine->IsRunning(); }, 50);
  EXPECT_FALSE(routine->IsRunning());
  EXPECT_TRUE(pages.world.HasLog("the popup was not delivered"));
  EXPECT_FALSE(pages.covers->IsCoverCalled(CanvasCoverManager::Type::CanvasCover));
  EXPECT_TRUE(viewLog->ViewIds().empty());
  EXPECT_TRUE(AnnounceImageViewLog::Load().ViewIds().empty());
  // The root is shared by later tests. The checks above are EXPECT and not ASSERT, so a failure
  // there still reaches this line.
  engine::Resources::SetRoot(uipages_test::ResourceRoot());
}

TEST_F(AnnounceTest, TheMaxCountCutsThePagesAndOneRowHasNoArrows) {
  std::vector<cAnnounceImageData> rows(3);
  for (int i = 0; i < 3; ++i) rows[static_cast<std::size_t>(i)].id = 12 + i;
  auto popup = MadePopup(3);
  // Rows 12, 13 and 14 are cut to the first two pages, and two pages still need arrows.
  popup->m_maxCount = 2;
  popup->m_leftButtonRoot = engine::GameObject::Create("Left");
  popup->m_rightButtonRoot = engine::GameObject::Create("Right");
  popup->Setup(RowsOf(rows));
  EXPECT_EQ(popup->m_contents.size(), 2u);
  EXPECT_TRUE(popup->m_leftButtonRoot->activeSelf());

  auto single = MadePopup(3);
  single->m_leftButtonRoot = engine::GameObject::Create("Left1");
  single->m_rightButtonRoot = engine::GameObject::Create("Right1");
  single->m_pageNumText = engine::GameObject::Create("Num")->AddComponent<engine::Text>();
  single->m_hideNotInteractableButton = true;
  single->Setup(RowsOf({rows[0]}));
  EXPECT_FALSE(single->m_leftButtonRoot->activeSelf());
  // Index 0 reads as page 1, and as it is the first and the last page, neither arrow has anywhere
  // to go.
  single->OnCurrentIndexChanged(0);
  EXPECT_EQ(single->m_pageNumText->text(), "1/1");
  EXPECT_FALSE(single->m_rightButtonRoot->activeSelf());
}

// Follows a popup with room for three pictures over five rows. Each index change uses the current
// page and its direct neighbours again, and the picture left unused longest makes room.
TEST_F(AnnounceTest, TheLeastRecentlyUsedPictureGoesAndALateOneIsNotShown) {
  std::vector<cAnnounceImageData> rows(5);
  for (int i = 0; i < 5; ++i) rows[static_cast<std::size_t>(i)].id = 100 + i;
  auto popup = MadePopup(3);
  popup->Setup(RowsOf(rows));
  popup->OnCurrentIndexChanged(0);  // loads 100 and 101
  ASSERT_EQ(pending.size(), 2u);
  // The first request is the one for the current page, 100, ahead of its neighbour 101.
  pending[0].loaded(Picture(100));
  EXPECT_NE(popup->m_contents[0]->Sprite(), nullptr);
  popup->OnCurrentIndexChanged(1);  // 100 and 101 used again, 102 added
  ASSERT_EQ(popup->m_loadStates.size(), 3u);
  // Index 2 uses 101, 102 and 103, so 100 is the one not touched since the last change. Its page
  // loses the sprite and its image is disabled.
  popup->OnCurrentIndexChanged(2);  // needs 103: 100 is the least recently used
  EXPECT_EQ(popup->m_loadStates.size(), 3u);
  EXPECT_FALSE(popup->m_loadStates.contains(100));
  EXPECT_EQ(popup->m_contents[0]->Sprite(), nullptr);
  EXPECT_FALSE(popup->m_contents[0]->m_image->enabled());

  popup->OnCurrentIndexChanged(3);  // 104 needed: 101 goes while its picture is still on the way
  EXPECT_FALSE(popup->m_loadStates.contains(101));
  // Looked up by id, as 101 was requested at index 0 and its entry is still unanswered.
  const auto late = std::find_if(pending.begin(), pending.end(), [](const PendingPicture& p) { return p.id == 101; });
  ASSERT_NE(late, pending.end());
  late->loaded(Picture(101));
  EXPECT_EQ(popup->m_contents[1]->Sprite(), nullptr) << "a dropped row's picture is released, not shown";
}

}  // namespace
