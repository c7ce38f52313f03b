/*
 * Checks which enemy the detail page selects and what its status labels then show. Most tests
 * share a fixture that loads three made-up enemies and wires a page by hand, then drive it through
 * Setup and the grid's own icon handlers. The last test instead starts from the quest detail
 * window and lets the page manager open the page, so there the references come from the template
 * and not from the test.
 */
#include "quest/detail/WindowPageEnemyDetail.h"

#include <gtest/gtest.h>

#include "account/units/UnitTablesTestSupport.h"
#include "masterdata/tables/cTextTables.h"
#include "quest/QuestTemplateTypes.h"
#include "quest/detail/cQuestMapDetail.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

// Holds a page built without a prefab; every reference the tests read is assigned in SetUp.
class EnemyDetailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Enemies 311, 312 and 313; 312 has a picture-book text.
    for (int id : {311, 312, 313}) {
      cEnemyData enemy;
      enemy.id = id;
      enemy.charaName = "enemy" + std::to_string(id);
      // Each stat is derived from the id with a different rule, so a label wired to the wrong stat
      // shows a wrong number: enemy 311 has life 3110, power 312, defense 313 and magicDefense
      // 314.
      enemy.life = id * 10;
      enemy.power = id + 1;
      enemy.defense = id + 2;
      enemy.magicDefense = id + 3;
      // 77 is the id of the single picture-book row added below; the other two enemies carry 0,
      // which matches no row.
      enemy.picture = id == 312 ? 77 : 0;
      tables.w.source->folders[pav::database::DataBaseManager::FolderPath("EnemyData")].push_back(
          masterdata_test::MakeAsset("e" + std::to_string(id), enemy));
    }
    cPictureBookDataTable books;
    books.table.resize(1);
    books.table[0].id = 77;
    books.table[0].text = "lives in the marsh";
    tables.w.source->AddTable("picturebook_data.asset", books);
    // The rows have to be in the source before this call. A failed assertion here also keeps the
    // test body from running on half-built tables.
    ASSERT_TRUE(tables.Load());

    engine::Ref<engine::GameObject> root = engine::GameObject::Create("Quest_EnemyDetail");
    page = root->AddComponent<WindowPageEnemyDetail>();
    page->m_enemyScrollView =
        engine::GameObject::Create("EnemyList", root->transform())->AddComponent<HomeSummonIconController>();
    engine::Ref<engine::GameObject> status = engine::GameObject::Create("Status", root->transform());
    page->m_enemyStatusView = status->AddComponent<EnemyStatusView>();
    auto label = [&](const char* name) {
      return engine::GameObject::Create(name, status->transform())->AddComponent<engine::Text>();
    };
    view().m_enemyNameText = label("Name");
    view().m_hpText = label("Hp");
    view().m_attackText = label("Attack");
    view().m_defenceText = label("Defence");
    view().m_magicResistText = label("MagicResist");
    view().m_pictureText = label("Picture");
  }
  // Dereferences the page on each call, so it is usable only once SetUp has assigned the status
  // view.
  EnemyStatusView& view() { return *page->m_enemyStatusView; }
  static std::vector<std::shared_ptr<cIconKeysDataEnemy>> Icons(std::vector<int> ids) {
    std::vector<std::shared_ptr<cIconKeysDataEnemy>> out;
    for (int id : ids)
      out.push_back(std::make_shared<cIconKeysDataEnemy>(eIconType::EnemyPicture, id, 100, eEnemyIconType::Default));
    return out;
  }
  // 0 stands for no selection, which is unambiguous here because the test enemies start at 311.
  int Selected() const { return page->SelectedIcon() != nullptr ? page->SelectedIcon()->Id : 0; }

  // Declared before the page so that it is destroyed after it; members go in reverse order.
  account_test::UnitTablesWorld tables;
  engine::Ref<WindowPageEnemyDetail> page;
};

TEST_F(EnemyDetailTest, ThePreselectedEnemyOrElseTheFirstIsSelectedAndShown) {
  struct Case {
    int preselect;
    int selected;
  };
  // 312 is in the list and wins; 0 and 999 match no icon, so both fall back to the first, 311. One
  // page serves all three cases, so each Setup must also replace the selection left by the one
  // before.
  for (const Case& c : {Case{312, 312}, Case{0, 311}, Case{999, 311}}) {
    page->Setup(Icons({311, 312, 313}), c.preselect);
    EXPECT_EQ(Selected(), c.selected) << c.preselect;
    EXPECT_EQ(view().m_enemyNameText->text(), "enemy" + std::to_string(c.selected)) << c.preselect;
    // Counting the flags catches a second marked icon, which comparing the selected id alone would
    // miss.
    int marked = 0;
    for (const auto& entry : page->m_enemyScrollView->IconKeysDatas()) marked += entry->Selected ? 1 : 0;
    EXPECT_EQ(marked, 1) << c.preselect;
  }
  // The last case of the loop left 311 on show, hence 311 * 10 for the life.
  EXPECT_EQ(view().m_hpText->text(), "3110");
  EXPECT_EQ(view().m_attackText->text(), "312");
  EXPECT_EQ(view().m_defenceText->text(), "313");
  EXPECT_EQ(view().m_magicResistText->text(), "314");
  // With 312 as the only icon, the fallback to the first one reaches the enemy that has a
  // picture-book text.
  page->Setup(Icons({312}), 0);
  EXPECT_EQ(view().m_pictureText->text(), "lives in the marsh");

  // An empty list must drop the earlier selection, even though the requested id is the one that
  // was selected a moment ago.
  page->Setup({}, 312);
  EXPECT_EQ(page->SelectedIcon(), nullptr);
}

TEST_F(EnemyDetailTest, IconsTheOpenerExcludedAreListedAllTheSame) {
  auto icons = Icons({311, 312, 313});
  // The preselected enemy is among the excluded ones, so the flag must affect neither the listing
  // nor the selection.
  icons[0]->Exclude = true;
  icons[1]->Exclude = true;
  page->Setup(icons, 311);
  EXPECT_EQ(Selected(), 311);
  int listed = 0;
  for (const auto& entry : page->m_enemyScrollView->IconKeysDatas()) {
    // The cast leaves out grid entries that are not enemy icons, and the flag test means Setup has
    // to have cleared Exclude on what it lists.
    if (std::dynamic_pointer_cast<cIconKeysDataEnemy>(entry) != nullptr && !entry->Exclude) ++listed;
  }
  EXPECT_EQ(listed, 3);
}

TEST_F(EnemyDetailTest, ATapSelectsALongPressWithoutAHelpWindowChangesNothing) {
  auto icons = Icons({311, 312, 313});
  page->Setup(icons, 0);
  // Goes through the grid's handler instead of calling the page directly, so the connection
  // between the two is tested as well.
  page->m_enemyScrollView->OnIconSelect(icons[2]);
  EXPECT_EQ(Selected(), 313);
  EXPECT_EQ(view().m_enemyNameText->text(), "enemy313");
  page->m_enemyScrollView->OnIconSelect(icons[2]);  // again: still that one, no help window to open
  EXPECT_EQ(Selected(), 313);
  // Presses an icon other than the selected one; on 313 itself an unwanted selection would go
  // unnoticed.
  page->m_enemyScrollView->OnIconLongSelect(icons[0]);
  EXPECT_EQ(Selected(), 313);
  EXPECT_EQ(view().m_enemyNameText->text(), "enemy313");
}

TEST(EnemyDetailTemplateTest, TheDetailWindowOpensThePageWithAllItsEnemiesAndTheTappedOne) {
  uipages_test::PageWorld w;
  RegisterQuestTemplateTypes();
  engine::Ref<engine::GameObject> popup = engine::GameObject::Create("UICanvasPopup");
  w.pages->SetPageParent(WindowPageManager::ParentType::TopPopup, popup->transform());
  engine::Ref<cQuestMapDetail> detail = engine::GameObject::Create("QuestDetail")->AddComponent<cQuestMapDetail>();
  // Ten enemies, seven of them in the strip: the page gets all ten.
  auto& all = const_cast<std::vector<std::shared_ptr<cIconKeysDataEnemy>>&>(detail->GetEnemyIcons());
  // The icons go straight into the detail's own list, so the test needs no quest data behind them.
  for (int id = 401; id <= 410; ++id) {
    all.push_back(std::make_shared<cIconKeysDataEnemy>(eIconType::EnemyPicture, id, 100, eEnemyIconType::Default));
    all.back()->Id = id;
  }
  detail->OpenEnemyDetail(405);
  // The page is opened asynchronously and can be looked up only after the pending work has run.
  w.Settle();
  auto page = w.pages->FindPageType<WindowPageEnemyDetail>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_defaultSelectEnemyId, 405);
  ASSERT_NE(page->SelectedIcon(), nullptr);
  EXPECT_EQ(page->SelectedIcon()->Id, 405);
  ASSERT_NE(page->m_enemyScrollView, nullptr);
  EXPECT_EQ(page->m_enemyScrollView->GetSelectableIcons<cIconKeysDataEnemy>().size(), 10u);
  ASSERT_NE(page->m_enemyStatusView, nullptr);
  // Nothing in this test assigns these references, so they have to arrive with the opened page.
  EXPECT_NE(page->m_enemyStatusView->m_hpText, nullptr);
  EXPECT_NE(page->m_canvasOrderController, nullptr);
}

}  // namespace
