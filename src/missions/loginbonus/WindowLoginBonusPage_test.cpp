/*
 * Runs the login bonus window against master data tables built in memory and sample asset bundles.
 * The fixture's SetUp creates the managers, canvas and user data, Load registers the sheet and day
 * tables and loads them, and OpenPage steps the world until the window exists. Each window test
 * calls Load first, then a static show function with server statuses and a completion callback,
 * and steps the world again until that callback has fired. The navigation test needs none of this,
 * because it checks a plain index calculation.
 */
#include "missions/loginbonus/WindowLoginBonusPage.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Resources.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/ui/Canvas.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/resources/SampleBundleTestSupport.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "missions/loginbonus/WindowLoginBonusBackCoverPage.h"
#include "ui/input/InputManager.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"

namespace {

using pav::database::DataBaseManager;
using Next = WindowLoginBonusPage::eNextInstruction;

// The tests pass as tableId the firstId of one Days list, so a sheet's table_id equals the id of
// its first day cell.
cLoginBonus Sheet(int id, int priority, int tableId) {
  cLoginBonus row;
  row.id = id;
  row.priority = priority;
  row.table_id = tableId;
  row.layout_id = 1;
  return row;
}

// A sheet's days: ids from firstId, one day each, every day on stamp template 1.
cLoginBonusCellList Days(int firstId, int days) {
  cLoginBonusCellList list;
  for (int d = 1; d <= days; ++d) {
    cLoginBonusCell cell;
    // Ids run on from firstId while days count from 1: Days(10, 3) gives ids 10, 11, 12 for days
    // 1, 2, 3.
    cell.id = firstId + d - 1;
    cell.day = d;
    cell.layout_id = 1;
    list.dayData.push_back(cell);
  }
  return list;
}

// The gap between progress and prev decides the stamp mode: Status(1, 3, 2) opens the window,
// while Status(1, 2, 2) goes straight to the completion callback.
ServerData::LoginBonusStatus Status(int sheet, int progress, int prev) {
  ServerData::LoginBonusStatus s;
  s.sheet_id = sheet;
  s.progress = progress;
  s.prev_progress = prev;
  return s;
}

class LoginBonusWindowTest : public ::testing::Test {
 protected:
  // Both tables go into the source before either load is run. The method returns void because the
  // ASSERT macros can be used only in functions without a return value.
  void Load(std::vector<cLoginBonus> rows, std::vector<cLoginBonusCellList> cells) {
    cLoginBonusTable sheets;
    sheets.table = std::move(rows);
    w.source->AddTable(std::string(DataBaseManager::FILE_NAME_LOGIN_BONUS), sheets);
    cLoginBonusCellTable cellTable;
    cellTable.table = std::move(cells);
    w.source->AddTable(std::string(DataBaseManager::FILE_NAME_LOGIN_BONUS_CELL), cellTable);
    ASSERT_TRUE(w.Run(w.manager->LoadAsync<cLoginBonusTable>(std::string(DataBaseManager::FILE_NAME_LOGIN_BONUS), nullptr)));
    ASSERT_TRUE(w.Run(
        w.manager->LoadAsync<cLoginBonusCellTable>(std::string(DataBaseManager::FILE_NAME_LOGIN_BONUS_CELL), nullptr)));
  }

  void SetUp() override {
    engine::Resources::SetRoot(uipages_test::ResourceRoot());
    // SetUp runs once per test, so the system is added only if the loop does not have it yet;
    // otherwise asset operations could be updated more than once per step.
    if (!engine::PlayerLoop::HasSystem("assets.operations")) {
      engine::PlayerLoop::AddSystem(engine::LoopPhase::PreUpdate, "assets.operations",
                                    [] { engine::AssetOperations::Update(); });
    }
    RegisterUiPageTemplateTypes();
    RegisterLoginBonusTemplateTypes();
    engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
    pages = engine::GameObject::Create("WindowPageManager")->AddComponent<WindowPageManager>();
    engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    auto main = engine::GameObject::Create("UICanvasMain")->AddComponent<engine::Canvas>();
    pages->SetPageParent(WindowPageManager::ParentType::Main, main->transform());
    UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-1");
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    for (const char* folder : {"LoginBonus/Sheet", "LoginBonus/Segment", "LoginBonus/Common"}) {
      // The member vector holds the bundles, so they stay alive for the whole test and not just
      // for this loop.
      bundles.push_back(resources_test::SampleBundle(folder));
      ASSERT_NE(bundles.back(), nullptr) << folder;
    }
  }

  // Waits for the page to appear, then takes ten more steps before handing it out. The result may
  // be null if the page never comes, so callers assert on it first.
  engine::Ref<WindowLoginBonusPage> OpenPage() {
    w.world.StepUntil([&] { return pages->FindPageType<WindowLoginBonusPage>() != nullptr; }, 120);
    w.world.Step(10);
    return pages->FindPageType<WindowLoginBonusPage>();
  }
  masterdata_test::MasterDataWorld w;
  engine::Ref<WindowPageManager> pages;
  std::vector<std::shared_ptr<engine::AssetBundle>> bundles;
};

// Sheet 2 leads with priority 9. Sheets 1 and 3 tie at 5 and keep the order of the statuses, and
// status 99 drops out because no sheet row has that id.
TEST_F(LoginBonusWindowTest, SheetsShowByPriorityThenServerOrderAndUnknownSheetsAreSkipped) {
  Load({Sheet(1, 5, 10), Sheet(2, 9, 20), Sheet(3, 5, 30)}, {Days(10, 3), Days(20, 3), Days(30, 3)});
  const auto list =
      WindowLoginBonusPage::BuildShowList({Status(1, 1, 0), Status(99, 1, 0), Status(2, 1, 0), Status(3, 1, 0)});
  std::vector<int> ids;
  for (const auto& item : list) ids.push_back(item.table.id);
  EXPECT_EQ(ids, (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(list[0].cells.dayData.size(), 3u);
}

// With three sheets, Next from 2 wraps to 0 and Prev from 0 wraps to 2. None moves on without
// wrapping, so from 2 it gives 3, one past the end, and Break gives no index at all.
TEST(LoginBonusNavigation, NextAndPreviousWrapAndBreakEnds) {
  struct Case {
    std::size_t index;
    Next instruction;
    std::optional<std::size_t> next;
  } cases[] = {{2, Next::Next, 0}, {0, Next::Prev, 2}, {1, Next::Next, 2},
               {1, Next::None, 2}, {2, Next::None, 3}, {1, Next::Break, std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(WindowLoginBonusPage::NextIndex(c.index, 3, c.instruction), c.next) << c.index;
  }
}

// Progress 3 after 2 means that days 1 and 2 already carry their stamps, while day 3 is today's
// and is still unmarked when the page is read.
TEST_F(LoginBonusWindowTest, StampModeMarksEarlierDaysAndEndsTheSequenceAfterTheLastSheet) {
  Load({Sheet(1, 5, 10)}, {Days(10, 9)});
  bool completed = false;
  WindowLoginBonusPage::ShowLoginBonus({Status(1, 3, 2)}, [&] { completed = true; });
  auto page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->IsPreview());
  ASSERT_EQ(page->StampList().size(), 9u);
  std::vector<bool> marks;
  for (const auto& stamp : page->StampList()) marks.push_back(stamp->m_stamp->activeSelf());
  EXPECT_EQ(marks, (std::vector<bool>{true, true, false, false, false, false, false, false, false}));
  EXPECT_TRUE(page->StampList()[2]->IsTodayContent());
  EXPECT_EQ(page->StampList()[8]->transform()->parent(), page->m_slots.back().get()) << "extra days go to the last slot";
  EXPECT_TRUE(page->m_skipButton->gameObject()->activeSelf());
  EXPECT_FALSE(page->m_closeButton->gameObject()->activeSelf());
  EXPECT_FALSE(page->m_periodRoot->activeSelf()) << "no term: no period";
  EXPECT_EQ(pages->FindPageType<WindowLoginBonusBackCoverPage>(), nullptr) << "one sheet has no back cover";
  ASSERT_TRUE(page->GetBackAction());
  EXPECT_TRUE(page->GetBackAction()()) << "the back key is taken and does nothing";
  page->OnSkip();
  w.world.StepUntil([&] { return completed; }, 200);
  EXPECT_TRUE(completed);
}

TEST_F(LoginBonusWindowTest, AnUnstampedSheetIsNotShownInStampMode) {
  Load({Sheet(1, 5, 10)}, {Days(10, 3)});
  bool completed = false;
  WindowLoginBonusPage::ShowLoginBonus({Status(1, 2, 2)}, [&] { completed = true; });
  w.world.StepUntil([&] { return completed; }, 60);
  EXPECT_TRUE(completed);
  EXPECT_EQ(pages->FindPageType<WindowLoginBonusPage>(), nullptr);
}

// Sheet 1 comes first by priority, 5 against 4. Going back from it therefore wraps round to sheet
// 2, whose progress of 0 leaves every day unstamped.
TEST_F(LoginBonusWindowTest, APreviewOfSeveralSheetsPagesAroundAndTheCloseButtonEndsIt) {
  Load({Sheet(1, 5, 10), Sheet(2, 4, 20)}, {Days(10, 3), Days(20, 3)});
  bool completed = false;
  WindowLoginBonusPage::ShowPreviewLoginBonus(
      {Status(1, 3, 3), Status(2, 0, 0)}, [&] { completed = true; }, 900);
  auto first = OpenPage();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsPreview());
  EXPECT_NE(pages->FindPageType<WindowLoginBonusBackCoverPage>(), nullptr) << "two sheets: a back cover";
  EXPECT_TRUE(first->m_prevButton->gameObject()->activeSelf());
  std::vector<bool> marks;
  for (const auto& stamp : first->StampList()) marks.push_back(stamp->m_stamp->activeSelf());
  EXPECT_EQ(marks, (std::vector<bool>{true, true, true})) << "a preview shows today stamped";
  first->OnPrevClick();
  // A Ref compares equal to null once its object is destroyed. Waiting for that keeps OpenPage
  // from finding the first page again.
  w.world.StepUntil([&] { return first == nullptr; }, 120);
  auto second = OpenPage();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  for (const auto& stamp : second->StampList()) EXPECT_FALSE(stamp->m_stamp->activeSelf()) << "progress 0";
  EXPECT_FALSE(completed);
  second->Close();
  w.world.StepUntil([&] { return completed; }, 200);
  EXPECT_TRUE(completed) << "closing a navigable preview ends it";
}

}  // namespace
