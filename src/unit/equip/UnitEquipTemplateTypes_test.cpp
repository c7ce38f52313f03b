#include "unit/equip/UnitEquipTemplateTypes.h"

#include <gtest/gtest.h>

#include "ui/pages/UiPagesTestSupport.h"
#include "unit/detail/UnitDetailTemplateTypes.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/equip/EquipDialog.h"
#include "unit/equip/cPopupEquipDialogAll.h"
#include "unit/detail/cUnitClassChange.h"
#include "unit/subskill/SubSkillCombinePopup.h"
#include "unit/weapon/UniqueWeaponReinforcePopup.h"

namespace {

class UnitEquipTemplateTest : public ::testing::Test {
 protected:
  UnitEquipTemplateTest() {
    RegisterUnitDetailTemplateTypes();
    RegisterUnitEquipTemplateTypes();
  }

  template <class T>
  engine::Ref<T> Create(const char* path) {
    engine::Ref<T> made;
    bool answered = false;
    WindowPageManager::CreateWindowAsync<T>(path, [&](engine::Ref<T> page) {
      answered = true;
      made = page;
    });
    w.world.StepUntil([&] { return answered; }, 200);
    EXPECT_TRUE(answered) << path;
    return made;
  }

  uipages_test::PageWorld w;
};

TEST_F(UnitEquipTemplateTest, EveryScreenTemplateMakesItsPageWithItsElementsBound) {
  auto equip = Create<EquipDialog>(EquipDialog::kPrefabPath);
  ASSERT_TRUE(equip);
  EXPECT_TRUE(equip->m_baseCanvas && equip->m_AllEquipButton && equip->m_ClassChangeButton &&
              equip->m_classChangeNeedLevelText && equip->m_fastToast);

  auto all = Create<cPopupEquipDialogAll>(cPopupEquipDialogAll::kPrefabPath);
  ASSERT_TRUE(all);
  EXPECT_TRUE(all->m_baseCanvas);

  auto classChange = Create<cUnitClassChange>(cUnitClassChange::PrefabPath);
  ASSERT_TRUE(classChange);
  EXPECT_TRUE(classChange->m_classChangeButton && classChange->m_costAmountText && classChange->m_classText);

  auto reinforce = Create<UniqueWeaponReinforcePopup>(UniqueWeaponReinforcePopup::kPrefabPath);
  ASSERT_TRUE(reinforce);
  EXPECT_TRUE(reinforce->m_reinforceButton && reinforce->m_itemOriginal && reinforce->m_toast);
  ASSERT_TRUE(reinforce->m_itemOriginal);
  EXPECT_TRUE(reinforce->m_itemOriginal->m_useNumText && reinforce->m_itemOriginal->m_possNumText);

  auto combine = Create<SubSkillCombinePopup>(SubSkillCombinePopup::kPrefabPath);
  ASSERT_TRUE(combine);
  EXPECT_TRUE(combine->m_allSetButton && combine->m_combineButton && combine->m_combineText && combine->m_toast);
}

}  // namespace
