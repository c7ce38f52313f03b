/*
 * Tests two dialogs that are built by hand instead of from a prefab. The skin popup is checked for
 * which buttons each setup shows, and the stone page for its formatted counts and its canvas
 * order.
 */
#include "ui/dialogs/WindowChangeSkinPopup.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/Button.h"
#include "ui/dialogs/WindowCheckStonePage.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

using uipages_test::PageWorld;

// A skin popup built the way a caller's template would lay it out.
struct SkinPopup {
  // Wires the fields by hand, as the screen template would. Ext and Close start hidden while Shop
  // and Ok start shown, so a test can tell what Setup changed from what it left alone.
  SkinPopup() {
    auto root = engine::GameObject::Create("SkinPopup");
    page = root->AddComponent<WindowChangeSkinPopup>();
    auto child = [&](const char* name) {
      auto obj = engine::GameObject::Create(name);
      obj->transform()->SetParent(root->transform());
      return obj;
    };
    page->m_explanation = child("Explanation")->AddComponent<engine::Text>();
    page->m_Shop = child("Shop");
    page->m_Ext = child("Ext");
    page->m_Ok = child("Ok");
    page->m_Ok->AddComponent<engine::Button>();
    page->m_Close = child("Close");
    page->m_Ext->SetActive(false);
    page->m_Close->SetActive(false);
  }
  engine::Ref<WindowChangeSkinPopup> page;
};

TEST(WindowChangeSkinPopupTest, SetupChoosesTheShopTheDisabledOkOrThePlainOk) {
  struct Case {
    bool enableShop, ext;
    bool shop, ok, okInteractable, extShown;
  };
  // Shop is expected to be shown in all four rows: the first two show it, and the last two never
  // touch it, so it keeps the fixture's state. In the first two rows Ok is hidden but stays
  // interactable, because only the ext branch disables the button.
  const Case cases[] = {
      {true, false, true, false, true, false},
      {true, true, true, false, true, false},
      {false, true, true, true, false, true},
      {false, false, true, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.enableShop) + "/" + std::to_string(c.ext));
    // A new world and popup for each case, since Setup does not undo what an earlier call changed.
    PageWorld w;
    SkinPopup p;
    p.page->Setup("Change?", c.enableShop, c.ext, nullptr);
    EXPECT_EQ(p.page->m_explanation->text(), "Change?");
    EXPECT_EQ(p.page->m_Shop->activeSelf(), c.shop);
    EXPECT_EQ(p.page->m_Ok->activeSelf(), c.ok);
    EXPECT_EQ(p.page->m_Ok->GetComponent<engine::Button>()->interactable(), c.okInteractable);
    EXPECT_EQ(p.page->m_Ext->activeSelf(), c.extShown);
  }
}

TEST(WindowChangeSkinPopupTest, SetupCloseShowsOnlyCloseAndItsActionRunsOnChange) {
  PageWorld w;
  SkinPopup p;
  int closed = 0;
  // With ext true the note is shown next to the close button; Shop and Ok, active in the fixture,
  // must both be hidden.
  p.page->SetupClose(
      "Not owned", [&] { ++closed; }, true);
  EXPECT_TRUE(p.page->m_Close->activeSelf());
  EXPECT_TRUE(p.page->m_Ext->activeSelf());
  EXPECT_FALSE(p.page->m_Shop->activeSelf());
  EXPECT_FALSE(p.page->m_Ok->activeSelf());
  // The close action goes through the same OnChange as the skin change.
  p.page->OnChange();
  EXPECT_EQ(closed, 1);
}

TEST(WindowCheckStonePageTest, ShowsTheThreeStoneWalletsAndLiftsItsCanvas) {
  PageWorld w;
  UiNeighbourServices::WalletValue() = [](const std::string& category, const std::string& name) -> std::int64_t {
    // A wrong category or wallet name gives -1, which matches none of the expected labels.
    if (category != "point") return -1;
    if (name == "stone") return 1500;
    if (name == "paid_coin") return 1000;
    if (name == "free_coin") return 500;
    return -1;
  };
  // N0 groups the digits by thousands with no decimals, so 1500 becomes "1,500".
  w.LoadMessages({{eMessage::SHOP_COMMMA_NUMBER, "", "{0:N0}"}});
  auto root = engine::GameObject::Create("Stone");
  auto page = root->AddComponent<WindowCheckStonePage>();
  page->m_baseCanvas = root->AddComponent<engine::Canvas>();
  page->m_totalStone = engine::GameObject::Create("Total")->AddComponent<engine::Text>();
  page->m_paidStone = engine::GameObject::Create("Paid")->AddComponent<engine::Text>();
  page->m_freeStone = engine::GameObject::Create("Free")->AddComponent<engine::Text>();
  page->Setup();
  EXPECT_EQ(page->m_totalStone->text(), "1,500");
  EXPECT_EQ(page->m_paidStone->text(), "1,000");
  EXPECT_EQ(page->m_freeStone->text(), "500");
  page->SetupCanvas(600);
  // The page is placed 50 above the order it is given: 600 + 50.
  EXPECT_EQ(page->m_baseCanvas->sortingOrder(), 650);
  // Adding 50 here would overflow an int, so the order must stop at the maximum.
  page->SetupCanvas(std::numeric_limits<int>::max());
  EXPECT_EQ(page->m_baseCanvas->sortingOrder(), std::numeric_limits<int>::max());
}

}  // namespace
