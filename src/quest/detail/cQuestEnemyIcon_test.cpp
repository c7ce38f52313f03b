/*
 * Checks the enemy icon with real asynchronous figure loading. The fixture supplies an enemy, its
 * attribute, a resource loader and a bundle holding the figure, then builds the icon's widgets by
 * hand. Count, attribute and button state can be read right after Setup, whereas checks on the
 * figure must first step the world until Arrived reports it. The cases are a known enemy, a hidden
 * one, and an icon destroyed while its figure is loading.
 */
#include "quest/detail/cQuestEnemyIcon.h"

#include <gtest/gtest.h>

#include "quest/QuestTemplateTestSupport.h"

#include "account/units/UnitTablesTestSupport.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "masterdata/unit/AttributeDataTable.h"

namespace {

class QuestEnemyIconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Enemy 302 of attribute 2, drawn with figure resource 3020.
    cEnemyData enemy;
    enemy.id = 302;
    enemy.element = 2;
    enemy.resource = 3020;
    // Enemy records are looked up by folder rather than in a table, so the asset goes into the
    // folder named for EnemyData.
    tables.w.source->folders[pav::database::DataBaseManager::FolderPath("EnemyData")].push_back(
        masterdata_test::MakeAsset("e302", enemy));
    AttributeDataTable attributes;
    attributes.m_table.resize(1);
    // This id matches the enemy's element 2, which is how the attribute icon is found.
    attributes.m_table[0].m_id = 2;
    tables.w.source->AddTable("attr_list.asset", attributes);
    ASSERT_TRUE(tables.Load());
    loader = engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    // Kept as a member so that the bundle stays alive while a test loads from it.
    bundle = questroad_test::FigureBundle(3020);
    ASSERT_NE(bundle, nullptr);

    engine::Ref<engine::GameObject> root = engine::GameObject::Create("EnemyIcon");
    icon = root->AddComponent<cQuestEnemyIcon>();
    auto child = [&](const std::string& n) { return engine::GameObject::Create(n, root->transform()); };
    icon->m_unitView = child("UnitView")->transform();
    icon->m_unknownObje = child("Unknown");
    // Starts switched off, so a test that finds it visible knows the icon turned it on.
    icon->m_unknownObje->SetActive(false);
    icon->m_count = child("Count")->AddComponent<engine::Text>();
    icon->m_attribute = child("Attribute")->AddComponent<engine::Image>();
    icon->m_button = root->AddComponent<engine::Button>();
  }

  // The first child of the view, or null while nothing has loaded.
  engine::Ref<engine::GameObject> Figure() const {
    return icon->m_unitView->childCount() > 0 ? engine::Ref<engine::GameObject>(icon->m_unitView->GetChild(0)->gameObject())
                                              : nullptr;
  }
  // Steps the world up to 30 times and reports whether a figure turned up.
  bool Arrived() {
    return tables.w.world.StepUntil([&] { return Figure() != nullptr; }, 30);
  }

  account_test::UnitTablesWorld tables;
  engine::Ref<GeneralResourceLoader> loader;
  std::shared_ptr<engine::AssetBundle> bundle;
  engine::Ref<cQuestEnemyIcon> icon;
};

TEST_F(QuestEnemyIconTest, AKnownEnemyShowsItsFigureCountAndAttribute) {
  // A figure left from an earlier set-up goes.
  engine::GameObject::Create("Old", icon->m_unitView.get());
  icon->Setup({302, 4, 0, false, false}, 7);
  // Lets the destroyed old figure leave the view first; otherwise Arrived would find it and
  // succeed before the new one had loaded.
  tables.w.world.Step(1);
  ASSERT_TRUE(Arrived());
  ASSERT_EQ(icon->m_unitView->childCount(), 1);
  EXPECT_EQ(Figure()->transform()->localScale().x, 20.f);
  EXPECT_EQ(Figure()->transform()->localScale().y, 20.f);
  EXPECT_EQ(Figure()->transform()->localScale().z, 0.f);
  EXPECT_FALSE(icon->m_unknownObje->activeSelf());
  EXPECT_TRUE(icon->m_button->interactable());
  EXPECT_EQ(icon->m_count->text(), "×4");
  EXPECT_EQ(icon->m_attribute->sprite(), "Icon/Icon_Type/Icon_Type_2.png");
  std::shared_ptr<EnemyData> selected;
  // The handler stores what it receives, so the test can tell that the press passes on the data
  // made in Setup.
  icon->OnSelectAction = [&](const std::shared_ptr<EnemyData>& data) { selected = data; };
  icon->OnSelctButton();
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->Id(), 302);
}

TEST_F(QuestEnemyIconTest, AHiddenEnemyCannotBePressedAndShowsTheUnknownMark) {
  icon->Setup({302, 1, 0, true, false}, 7);
  // Checked before the figure arrives, because the button is locked during Setup itself.
  EXPECT_FALSE(icon->m_button->interactable());
  ASSERT_TRUE(Arrived());
  EXPECT_TRUE(icon->m_unknownObje->activeSelf());
  EXPECT_EQ(icon->m_count->text(), "×1");
}

TEST_F(QuestEnemyIconTest, AFigureArrivingAfterTheIconWentIsIgnored) {
  // A separate reference to the view, so that its end can be checked after the icon is gone.
  engine::Ref<engine::Transform> view = icon->m_unitView;
  icon->Setup({302, 1, 0, true, false}, 7);
  engine::Destroy(icon->gameObject());
  // Gives the load time to finish, so its callback runs against the destroyed icon and must return
  // without touching it.
  tables.w.world.Step(30);
  EXPECT_EQ(icon, nullptr);
  EXPECT_EQ(view, nullptr);
}

}  // namespace
