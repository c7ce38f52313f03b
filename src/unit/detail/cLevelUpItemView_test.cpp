#include "unit/detail/cLevelUpItemView.h"

#include <gtest/gtest.h>

#include "account/possessions/cWalletData.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "ui/icons/data/UnitFeedingTotals.h"
#include "ui/icons/data/cIconKeysDataWallet.h"

namespace {

struct LevelUpRowTest : ::testing::Test {
  engine::testing::World world;
  engine::Ref<cLevelUpItemView> row;
  int changes = 0;
  bool mayAdd = true;
  int64_t missing = 0;

  // A row of an experience item worth expPerItem, with possNum held.
  engine::Ref<cLevelUpItemView> Row(int64_t possNum, uint32_t expPerItem = 100, int64_t chosen = 0) {
    auto obj = engine::GameObject::Create("Row");
    row = obj->AddComponent<cLevelUpItemView>();
    row->m_useNumRoot = engine::GameObject::Create("UseNum");
    row->m_useNumText = engine::GameObject::Create("UseNumText")->AddComponent<engine::Text>();
    row->m_possNumText = engine::GameObject::Create("PossNumText")->AddComponent<engine::Text>();
    row->m_addButton = engine::GameObject::Create("Add")->AddComponent<engine::Button>();
    row->m_maxButton = engine::GameObject::Create("Max")->AddComponent<engine::Button>();
    row->UseNumChangeEvent = [this] { ++changes; };
    row->CanItemUseFunc = [this] { return mayAdd; };
    row->OnMaxExpFunc = [this] { return missing; };
    cWalletTemplate t;
    t.category = "unit_exp";
    t.name = "exp_s";
    t.exp_point = expPerItem;
    auto material = std::make_shared<UnitFeedingTotals::MaterialData>();
    material->Item = std::make_shared<cIconKeysDataWallet>(eIconType::ViewerItem, std::make_shared<cWalletData>(t, possNum));
    material->Num = chosen;
    row->Setup(material, possNum, nullptr);
    row->SetupAddButton(true);
    return row;
  }
};

TEST_F(LevelUpRowTest, MaximumAddsTheCeilingOfTheMissingExperienceCappedAtWhatIsHeld) {
  struct Case {
    int64_t missing;
    uint32_t expPerItem;
    int64_t held;
    int64_t chosenBefore;
    int64_t chosenAfter;
  };
  const Case cases[] = {
      {250, 100, 10, 0, 3},     // 2.5 items rounds up
      {250, 100, 2, 0, 2},      // only two held
      {250, 100, 5, 4, 5},      // adds to what is already chosen, capped
      {200, 100, 10, 0, 2},     // an exact quotient adds no extra item
      {0, 100, 10, 0, 1},       // nothing missing still adds one
      {-40, 100, 10, 1, 2},     // nor does a negative answer take any away
      {250, 0, 10, 0, 1},       // an item worth nothing adds one instead of dividing by zero
      {INT64_MAX, 1, 7, 0, 7},  // a huge quotient is capped, not converted out of range
  };
  for (const Case& c : cases) {
    changes = 0;
    missing = c.missing;
    Row(c.held, c.expPerItem, c.chosenBefore);
    row->OnMaxUse();
    EXPECT_EQ(row->UseNum(), c.chosenAfter) << c.missing << " missing, " << c.expPerItem << " each";
    EXPECT_EQ(row->MaterialData()->Num, c.chosenAfter);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(row->m_useNumText->text(), std::to_string(c.chosenAfter));
    EXPECT_TRUE(row->m_useNumRoot->activeSelf());
    // The maximum button stays usable only while fewer than held are chosen.
    EXPECT_EQ(row->m_maxButton->interactable(), c.chosenAfter < c.held);
  }
}

TEST_F(LevelUpRowTest, AddingStaysBetweenZeroAndTheHeldCountAndAsksThePopupBeforeRising) {
  Row(2);
  row->OnAddUseNum(-1);
  EXPECT_EQ(row->UseNum(), 0);
  row->OnAddUseNum(1);
  row->OnAddUseNum(1);
  row->OnAddUseNum(1);
  EXPECT_EQ(row->UseNum(), 2);
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(row->m_maxButton->interactable());

  mayAdd = false;  // the predicted unit has reached its maximum level
  row->OnAddUseNum(-1);
  EXPECT_EQ(row->UseNum(), 1);  // taking one back needs no permission
  row->OnAddUseNum(1);
  row->OnMaxUse();
  EXPECT_EQ(row->UseNum(), 1);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(row->ResetUseNum(), 0);
  EXPECT_FALSE(row->m_useNumRoot->activeSelf());
}

TEST_F(LevelUpRowTest, ARowOfAnItemNotHeldDoesNothing) {
  Row(0);
  row->Setup(row->MaterialData(), 0, nullptr);
  EXPECT_FALSE(row->m_addButton->interactable());
  EXPECT_FALSE(row->m_maxButton->interactable());
  EXPECT_FALSE(row->HasPossItem());
  missing = 500;
  row->OnAddUseNum(1);
  row->OnMaxUse();
  EXPECT_EQ(row->UseNum(), 0);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(row->m_possNumText->text(), "0");
}

}  // namespace
