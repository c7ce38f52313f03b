// The Other sub-menu from its shipped template: its three badges, the gallery badge after the
// gallery closes, and the buttons that must not open twice.

#include "home/submenu/OtherSubMenuPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/possessions/cWalletData.h"
#include "boot/faq/FaqTemplateTypes.h"
#include "boot/faq/WindowFAQPage.h"
#include "engine/json/Json.h"
#include "engine/settings/Settings.h"
#include "home/submenu/SubMenuTemplateTypes.h"
#include "masterdata/tables/GalleryDataBase.h"
#include "masterdata/tables/MovieLinkDataBase.h"
#include "ui/dialogs/OtherGalleryPage.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

using uipages_test::PageWorld;

// Builds the save settings with encoded key tables, so that no real settings are needed. Each
// character code is multiplied by the factor at its index, which repeats every 8 characters, and 1
// is added: code 65 at index 0 gives 65 * 3 + 1 = 196. Integer division by the same factor drops
// the 1 again, 196 / 3 = 65, because every factor is larger than 1.
nlohmann::json SubMenuSaveSettings() {
  // The second half mirrors the first, so the four divisors below describe all eight factors.
  const int stream[8] = {3, 7, 5, 11, 11, 5, 7, 3};
  const auto table = [&stream](const std::string& text) {
    std::vector<int> out;
    for (size_t i = 0; i < text.size(); ++i) out.push_back(static_cast<unsigned char>(text[i]) * stream[i % 8] + 1);
    return out;
  };
  return {{"secrets",
           {{"save",
             {{"keyTable", table("SubKey456789abcdefghijklmnopqrst")},
              {"ivTable", table("SubIV!#$%&*+-=?@^_~ABCDEFGHIJKLM")},
              {"divisors", {3, 7, 5, 11}}}}}}};
}

// The category is what tells a loot box from other wallets. The cap of 999 stays above every
// amount used here, the largest being 500.
cWalletTemplate SubMenuWallet(int id, const char* category, const char* name) {
  cWalletTemplate t;
  t.id = id;
  t.category = category;
  t.name = name;
  t.val_cap = 999;
  return t;
}

class OtherSubMenuPageTest : public ::testing::Test {
 protected:
  // Settings and template types are in place before a test opens the page, since the template can
  // only be built from registered types.
  void SetUp() override {
    engine::Settings::SetCurrent(engine::Settings(SubMenuSaveSettings()));
    RegisterSubMenuTemplateTypes();
    wallets = engine::GameObject::Create("Wallets")->AddComponent<cWalletManager>();
  }
  // The two tables are reached through shared instances that outlive a test; rows left behind
  // could light a badge in the next one.
  void TearDown() override {
    GalleryDataBase::Instance()->Clear();
    MovieLinkDataBase::Instance()->Clear();
  }
  // Open only starts the work, so the page is looked up after the world has settled. The result is
  // null if no page came up, which is why each test asserts on it first.
  engine::Ref<OtherSubMenuPage> OpenMenu() {
    OtherSubMenuPage::Open();
    w.Settle();
    return w.pages->FindPageType<OtherSubMenuPage>();
  }
  // The count is the new total of wallet 71 and not a change to it: HoldBoxes(0) after
  // HoldBoxes(2) leaves none.
  void HoldBoxes(int count) {
    wallets->UpdateWallet({std::make_shared<const cWalletData>(SubMenuWallet(71, "lootbox", "box_a"), count)});
  }
  // Replaces the whole gallery table. The rows differ only in their id. Call it before OpenMenu if
  // the badge must be right from the start.
  static void GalleryRows(std::vector<int> ids) {
    auto table = std::make_shared<cGalleryDataTable>();
    for (int id : ids) {
      cGalleryData row;
      row.id = id;
      row.date = "2024/05/01 00:00:00";
      row.header_title = "May";
      table->table.push_back(row);
    }
    GalleryDataBase::Instance()->SetTable(table);
  }

  // Declared before the wallets, so it is constructed first and destroyed last.
  PageWorld w;
  engine::Ref<cWalletManager> wallets;
};

// The baseline for the other tests: with empty tables and no wallets, a badge that shows later was
// caused by the test's own data.
TEST_F(OtherSubMenuPageTest, NothingNewAndNoBoxesHideAllThreeBadges) {
  auto page = OpenMenu();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->m_itemListBadge, nullptr);
  EXPECT_FALSE(page->m_itemListBadge->activeSelf());
  EXPECT_FALSE(page->galleryUnreadBadge->activeSelf());
  EXPECT_FALSE(page->movieUnreadBadge->activeSelf());
}

// Changed from the notice-only rule: a notice naming only another wallet leaves the badge on
// while boxes are held, and it goes when the boxes are used up.
TEST_F(OtherSubMenuPageTest, TheItemBadgeFollowsEveryWalletNotOnlyTheNotice) {
  // The boxes are held before the page opens, so the first check covers the state set on opening
  // and the later ones cover the notices.
  HoldBoxes(2);
  auto page = OpenMenu();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->m_itemListBadge->activeSelf());
  // This notice carries wallet 72 alone, while wallet 71 still holds 2 boxes.
  wallets->UpdateWallet({std::make_shared<const cWalletData>(SubMenuWallet(72, "point", "gold"), 500)});
  // One frame passes between a notice and the check of the badge.
  w.world.Step(1);
  EXPECT_TRUE(page->m_itemListBadge->activeSelf()) << "a currency notice does not hide the held boxes";
  HoldBoxes(0);
  w.world.Step(1);
  EXPECT_FALSE(page->m_itemListBadge->activeSelf());
  HoldBoxes(1);
  w.world.Step(1);
  EXPECT_TRUE(page->m_itemListBadge->activeSelf());
}

TEST_F(OtherSubMenuPageTest, ClosingTheGalleryAfterSeeingEverythingHidesItsBadgeAtOnce) {
  // Neither image has been seen yet, so the badge starts out shown.
  GalleryRows({5, 6});
  auto page = OpenMenu();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->galleryUnreadBadge->activeSelf());
  ASSERT_TRUE(PageWorld::Press(*page, "Window/GalleryButton"));
  w.Settle();
  auto gallery = w.pages->FindPageType<OtherGalleryPage>();
  ASSERT_NE(gallery, nullptr);
  EXPECT_TRUE(page->galleryUnreadBadge->activeSelf()) << "the badge changes when the gallery closes";
  // Closing is the step under test: the badge was still on while the gallery was open and must go
  // without the menu being opened again.
  gallery->Close();
  w.Settle();
  EXPECT_FALSE(page->galleryUnreadBadge->activeSelf());
}

// The table is not empty, but its single row is marked hidden, so a badge that merely counted
// unseen ids would wrongly show.
TEST_F(OtherSubMenuPageTest, TheMovieBadgeCountsOnlyListedMovies) {
  auto table = std::make_shared<cMovieLinkDataTable>();
  cMovieLinkData hidden;
  hidden.id = 3;
  hidden.post_date = "2024/03/05 00:00:00";
  hidden.is_normal_hide = true;
  table->table = {hidden};
  MovieLinkDataBase::Instance()->SetTable(table);
  auto page = OpenMenu();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->movieUnreadBadge->activeSelf());
}

TEST_F(OtherSubMenuPageTest, AnUnboundItemPageLogsAndOpensNothing) {
  auto page = OpenMenu();
  ASSERT_NE(page, nullptr);
  int opened = 0;
  // The opener is a shared static slot, so it can be bound after the page has opened; it is read
  // at the press.
  OtherSubMenuPage::ItemPageOpener() = [&opened] { ++opened; };
  ASSERT_TRUE(PageWorld::Press(*page, "Window/ItemButton"));
  EXPECT_EQ(opened, 1);
  // Clearing the slot sets up the unbound case and also drops the lambda, which refers to a local
  // of this test.
  OtherSubMenuPage::ItemPageOpener() = nullptr;
  ASSERT_TRUE(PageWorld::Press(*page, "Window/ItemButton"));
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "no item page is bound"));
}

TEST_F(OtherSubMenuPageTest, AQuickSecondFaqPressOpensOnePage) {
  // The FAQ page comes from a template of its own, whose types the fixture does not register.
  RegisterFaqTemplateTypes();
  auto page = OpenMenu();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(PageWorld::Press(*page, "Window/FAQButton"));
  // No settling in between, so this press arrives while the first one's load is still pending.
  ASSERT_TRUE(PageWorld::Press(*page, "Window/FAQButton"));
  w.Settle();
  EXPECT_EQ(engine::FindObjectsOfType<WindowFAQPage>().size(), 1u) << "two presses in one frame";
  // The same guard from the other side: the load has finished and the page itself is what must
  // stop a second one.
  ASSERT_TRUE(PageWorld::Press(*page, "Window/FAQButton"));
  w.Settle();
  EXPECT_EQ(engine::FindObjectsOfType<WindowFAQPage>().size(), 1u) << "a press while the page is open";
}

}  // namespace
