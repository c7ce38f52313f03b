/*
 * Checks the popup against a key whose answers each test sets freely. OpenFor takes the normal way
 * through Open and returns the settled page, so the widgets are read as Setup left them. The later
 * tests press buttons by their template paths and record what the unit and NPC detail services
 * receive. Those services are replaced before the press, so no further page is needed.
 */
#include "ui/dialogs/WindowSimpleDetailPage.h"

#include <gtest/gtest.h>

#include "ui/pages/UiPagesTestSupport.h"

namespace {

using uipages_test::PageWorld;
using B = WindowSimpleDetailPage::ButtonType;

// Plain fields behind the key's virtual methods; the defaults describe an ordinary item with 12
// held, neither unit nor wallet. The page shares the key through a shared_ptr.
struct Key : UiNeighbourServices::IconKey {
  std::string name = "Potion";
  std::int64_t poss = 12;
  bool possConcept = true, instant = false, unit = false, bom = false, npc = false;
  int unitId = 0;
  std::string GetIconName() const override { return name; }
  std::int64_t GetTotalPossNum() const override { return poss; }
  bool HasPossCountConcept() const override { return possConcept; }
  std::string GetText() const override { return "Heals a little."; }
  bool IsInstantWallet() const override { return instant; }
  bool IsUnit() const override { return unit; }
  bool IsBom() const override { return bom; }
  int GetUnitId() const override { return unitId; }
  bool CanNpcStatusView() const override { return npc; }
};

engine::Ref<WindowSimpleDetailPage> OpenFor(PageWorld& w, std::shared_ptr<Key> key, int order = 0) {
  // No onSetup is passed, so the page shows just what Setup and the order produced.
  WindowSimpleDetailPage::Open(key, order, nullptr);
  w.Settle();
  return w.pages->FindPageType<WindowSimpleDetailPage>();
}

TEST(WindowSimpleDetailPageTest, ShowsNameCountAndTextAndChoosesUnitOrOtherObjects) {
  struct Case {
    bool instant, possConcept, unit;
    const char* poss;
  };
  // The first case is an ordinary item and the second an instant wallet, which shows "-" though 12
  // are held. The third is a unit without a held count: its text is still "12", but the count and
  // its title are hidden.
  for (const Case c : {Case{false, true, false, "12"}, Case{true, true, false, "-"}, Case{false, false, true, "12"}}) {
    SCOPED_TRACE(c.poss);
    PageWorld w;
    auto key = std::make_shared<Key>();
    key->instant = c.instant;
    key->possConcept = c.possConcept;
    key->unit = c.unit;
    auto page = OpenFor(w, key);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_title->text(), "Potion");
    EXPECT_EQ(page->m_poss->text(), c.poss);
    EXPECT_EQ(page->m_poss->gameObject()->activeSelf(), c.possConcept);
    EXPECT_EQ(page->m_possTitle->gameObject()->activeSelf(), c.possConcept);
    EXPECT_EQ(page->m_text->text(), "Heals a little.");
    EXPECT_EQ(page->m_unitObjs[0]->activeSelf(), c.unit);
    EXPECT_EQ(page->m_otherObjs[0]->activeSelf(), !c.unit);
    EXPECT_FALSE(page->m_npcDetailButton->gameObject()->activeSelf());
  }
}

TEST(WindowSimpleDetailPageTest, SetupButtonReplacesTheClickOfThatTypeAndItsLabel) {
  PageWorld w;
  auto page = OpenFor(w, std::make_shared<Key>());
  ASSERT_NE(page, nullptr);
  int pressed = 0;
  // One button gets an action and a label, the other neither, so the two halves of SetupButton are
  // seen side by side.
  page->SetupButton(
      B::OK_RIGHT, [&] { ++pressed; }, "Use");
  page->SetupButton(B::OK_CENTER, nullptr, "");
  ASSERT_TRUE(PageWorld::Press(*page, "Window/OkRightButton"));
  // This press must find no action: the count stays at 1 from the right button alone.
  ASSERT_TRUE(PageWorld::Press(*page, "Window/OkCenterButton"));
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(page->transform()->Find("Window/OkRightButton/Text")->gameObject()->GetComponent<engine::Text>()->text(), "Use");
  // The empty message left the template's own label in place.
  EXPECT_EQ(page->transform()->Find("Window/OkCenterButton/Text")->gameObject()->GetComponent<engine::Text>()->text(), "OK");
}

TEST(WindowSimpleDetailPageTest, InfoOpensTheUnitOrBomDetailAndCloses) {
  // Both kinds take the same path through OnInfoButton; the flag passed to the service is the one
  // difference.
  for (const bool bom : {false, true}) {
    SCOPED_TRACE(bom);
    PageWorld w;
    std::vector<std::pair<int, bool>> opened;
    UiNeighbourServices::OpenUnitDetail() = [&](int id, bool isBom) { opened.emplace_back(id, isBom); };
    auto key = std::make_shared<Key>();
    key->unit = true;
    key->bom = bom;
    key->unitId = 1201;
    auto page = OpenFor(w, key);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(PageWorld::Press(*page, "Window/InfoButton"));
    w.Settle();
    EXPECT_EQ(opened, (std::vector<std::pair<int, bool>>{{1201, bom}}));
    // The handler closes the popup itself, so the Ref is empty without any press on a close
    // button.
    EXPECT_FALSE(page);
  }
}

TEST(WindowSimpleDetailPageTest, TheNpcDetailOpensAboveThePopupAndTheOrderLiftsIt) {
  PageWorld w;
  std::vector<int> orders;
  UiNeighbourServices::OpenNpcDetail() = [&](const UiNeighbourServices::IconKey&, int order) { orders.push_back(order); };
  auto key = std::make_shared<Key>();
  key->npc = true;
  // The 600 reaches AddCanvasOrder through Open and is added to the order the controller already
  // has, which is why the check below asks for at least 600 and not exactly 600.
  auto page = OpenFor(w, key, 600);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->m_npcDetailButton->gameObject()->activeSelf());
  const int base = page->m_canvasOrderController->BaseCanvasSortingOrder();
  EXPECT_GE(base, 600);
  ASSERT_TRUE(PageWorld::Press(*page, "Window/NpcDetailButton"));
  // The popup is still open after the press, so its next order can be compared with the one the
  // service was given.
  EXPECT_EQ(orders, (std::vector<int>{page->m_canvasOrderController->NextCanvasSortingOrder()}));
  // Setting discards the earlier lift and gives 100; adding 5 then builds on that and gives 105.
  page->SetCanvasOrder(100);
  EXPECT_EQ(page->m_canvasOrderController->BaseCanvasSortingOrder(), 100);
  page->AddCanvasOrder(5);
  EXPECT_EQ(page->m_canvasOrderController->BaseCanvasSortingOrder(), 105);
}

}  // namespace
