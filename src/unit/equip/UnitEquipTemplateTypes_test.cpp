/*
 * Builds screen templates through the page manager and checks that the element references their
 * pages use arrive bound. The fixture registers the component types first, then Create asks for a
 * page by prefab path and steps the world until the callback answers. The first test walks the
 * templates one after another in a single world; the second reaches a quest popup through the unit
 * pages instead of creating it directly. ASSERT guards a pointer or size that later lines rely on,
 * while EXPECT lets the remaining checks run.
 */
#include "unit/equip/UnitEquipTemplateTypes.h"

#include <gtest/gtest.h>

#include <memory>

#include "ui/icons/data/cIconKeysDataEquip.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/detail/UnitDetailTemplateTypes.h"
#include "unit/detail/cUnitClassChange.h"
#include "unit/equip/EquipDialog.h"
#include "unit/equip/cPopupEquipDialogAll.h"
#include "unit/state/HomeUnitPages.h"
#include "unit/subskill/AttachAbilityDialog.h"
#include "unit/subskill/SubSkillCombineConfirmPopup.h"
#include "unit/subskill/SubSkillCombineGetSubSkillPopup.h"
#include "unit/subskill/SubSkillCombinePopup.h"
#include "unit/subskill/SubSkillCombineSelectSubSkillPopup.h"
#include "unit/subskill/SubSkillCombineSetMaterialPopup.h"
#include "unit/weapon/EquipItemQuestPopup.h"
#include "unit/weapon/UniqueWeaponCreateAnimPopup.h"
#include "unit/weapon/UniqueWeaponCreateCompletePopup.h"
#include "unit/weapon/UniqueWeaponCreateConfirmPopup.h"
#include "unit/weapon/UniqueWeaponCreatePopup.h"
#include "unit/weapon/UniqueWeaponCreateView.h"
#include "unit/weapon/UniqueWeaponNameView.h"
#include "unit/weapon/UniqueWeaponReinforcePopup.h"
#include "unit/weapon/UniqueWeaponStatusView.h"

namespace {

// Holds the page world and the type registration that the tests in this file need before they ask
// for a template.
class UnitEquipTemplateTest : public ::testing::Test {
 protected:
  // The member w is constructed before this body runs, so the page world already exists when the
  // types are registered. Both sets are registered because the tests also include pages from the
  // unit detail folder.
  UnitEquipTemplateTest() {
    RegisterUnitDetailTemplateTypes();
    RegisterUnitEquipTemplateTypes();
  }

  // Turns the asynchronous page creation into a plain return value. The result may be null, so
  // callers assert on it before touching members.
  template <class T>
  engine::Ref<T> Create(const char* path) {
    engine::Ref<T> made;
    // Kept apart from the page itself so that a callback delivering null ends the wait, and is
    // told apart from a callback that did not come.
    bool answered = false;
    WindowPageManager::CreateWindowAsync<T>(path, [&](engine::Ref<T> page) {
      answered = true;
      made = page;
    });
    // The limit of 200 keeps a template that gives no answer from hanging the test.
    w.world.StepUntil([&] { return answered; }, 200);
    // ASSERT cannot be used here because it returns void and this function returns a page; the
    // path in the message names the template at fault.
    EXPECT_TRUE(answered) << path;
    return made;
  }

  uipages_test::PageWorld w;
};

// The pages stay referenced until the end of the test, so a later template is made while the
// earlier ones still exist.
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
  // The EXPECT above does not stop the test, so the item is asserted again before its own texts
  // are read.
  ASSERT_TRUE(reinforce->m_itemOriginal);
  EXPECT_TRUE(reinforce->m_itemOriginal->m_useNumText && reinforce->m_itemOriginal->m_possNumText);

  auto combine = Create<SubSkillCombinePopup>(SubSkillCombinePopup::kPrefabPath);
  ASSERT_TRUE(combine);
  EXPECT_TRUE(combine->m_allSetButton && combine->m_combineButton && combine->m_combineText && combine->m_toast);
  EXPECT_TRUE(combine->m_recipeImage && combine->m_combineIcon);
  // The size has to be asserted first: an empty list would let the loop below pass without
  // checking anything.
  ASSERT_EQ(combine->m_materialIconList.size(), 4u);
  for (const auto& icon : combine->m_materialIconList) {
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->m_poss && icon->m_now && icon->m_canSetImage && icon->m_materialText && icon->m_effectiveComponent);
  }
  // Goes back to the equip dialog made at the start, which is still held here.
  ASSERT_TRUE(equip->m_unitEquipIcon);
  EXPECT_EQ(equip->m_IconRoot.size(), 4u);

  // The sub-popups of the combine screen have no path of their own in this test; their paths are
  // constants of SubSkillCombinePopup.
  auto setMaterial = Create<SubSkillCombineSetMaterialPopup>(SubSkillCombinePopup::kSetMaterialPrefabPath);
  ASSERT_TRUE(setMaterial);
  // Index 3 is read next, which needs at least four entries.
  ASSERT_EQ(setMaterial->m_materialList.size(), 4u);
  EXPECT_TRUE(setMaterial->m_combineConfirmText && setMaterial->m_materialList[3] && setMaterial->m_materialList[3]->m_icon);
  auto select = Create<SubSkillCombineSelectSubSkillPopup>(SubSkillCombinePopup::kSelectSubSkillPrefabPath);
  ASSERT_TRUE(select);
  EXPECT_TRUE(select->m_original);
  auto confirm = Create<SubSkillCombineConfirmPopup>(SubSkillCombinePopup::kConfirmPrefabPath);
  ASSERT_TRUE(confirm);
  EXPECT_TRUE(confirm->m_icon && confirm->m_combineText && confirm->m_equipText);
  auto result = Create<SubSkillCombineGetSubSkillPopup>(SubSkillCombinePopup::kGetSubSkillPrefabPath);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->m_icon && result->m_getText);

  auto detail = Create<UniqueWeaponCreateView>(UniqueWeaponCreateView::kPrefabPath);
  ASSERT_TRUE(detail);
  // The status view is a nested component whose own views are read below, so it must be bound
  // before they can be checked.
  ASSERT_TRUE(detail->m_statusView);
  EXPECT_TRUE(detail->m_button && detail->m_reinforceButton && detail->m_buttonArea && detail->m_statusView->m_nameView &&
              detail->m_statusView->m_attackIntervalView);
  auto create = Create<UniqueWeaponCreatePopup>(UniqueWeaponCreatePopup::kPrefabPath);
  ASSERT_TRUE(create);
  EXPECT_TRUE(create->m_nameView && create->m_materialIcon && create->m_recipeIconBase && create->m_createButton &&
              create->m_toast && create->m_questNoneText && create->m_canNotQuestStartToast);
  auto weaponConfirm = Create<UniqueWeaponCreateConfirmPopup>(UniqueWeaponCreatePopup::kConfirmPrefabPath);
  ASSERT_TRUE(weaponConfirm);
  EXPECT_TRUE(weaponConfirm->m_recipeIconBase && weaponConfirm->m_costAmountText && weaponConfirm->m_createButton);
  auto anim = Create<UniqueWeaponCreateAnimPopup>(UniqueWeaponCreateAnimPopup::kPrefabPath);
  ASSERT_TRUE(anim);
  EXPECT_EQ(anim->m_iconSlots.size(), 4u);
  EXPECT_TRUE(anim->m_sdRoot);
  auto completed = Create<UniqueWeaponCreateCompletePopup>(UniqueWeaponCreateCompletePopup::kPrefabPath);
  ASSERT_TRUE(completed);
  EXPECT_TRUE(completed->m_messageText && completed->m_lifeView && completed->m_attackIntervalView && completed->m_sdRoot);
  ASSERT_TRUE(completed->m_lifeView);
  EXPECT_EQ(completed->m_lifeView->m_labels.size(), 2u);
  // Checks a plain number rather than a reference: the wait must be 0.5 seconds on the page made
  // from the template.
  EXPECT_FLOAT_EQ(completed->m_voiceWaitSeconds, 0.5f);

  auto attach = Create<AttachAbilityDialog>(AttachAbilityDialog::kPrefabPath);
  ASSERT_TRUE(attach);
  EXPECT_TRUE(attach->m_removeButton && attach->m_sortFilterObject && attach->m_fastToast && attach->m_attackFilter &&
              attach->m_defenseFilter && attach->m_supportFilter);
  // Five sections are expected, and each needs its content original, its parent and its title. The
  // section's name is printed when one of them is unbound.
  ASSERT_EQ(attach->m_raritySerializes.size(), 5u);
  for (const auto& section : attach->m_raritySerializes) {
    ASSERT_TRUE(section);
    EXPECT_TRUE(section->OriginalContent && section->Parent && section->Title) << section->Name;
  }
}

// The item page opens an equipment's quest popup through the unit pages: it comes from its
// template with its elements bound, over the main pages.
TEST_F(UnitEquipTemplateTest, TheUnitPagesOpenTheEquipmentsQuestPopupFromItsTemplate) {
  // The icon data carries no equipment, so this covers the opening of the popup and its bindings,
  // not the content for a real piece.
  HomeUnitPages().OpenEquipItemQuest(std::make_shared<cIconKeysDataEquip>(eIconType::PossEquip, nullptr));
  w.world.StepUntil([&] { return w.pages->IsOpened<EquipItemQuestPopup>(); }, 200);
  const auto popup = w.pages->FindPageType<EquipItemQuestPopup>();
  // This also catches a wait that ran out, since the popup would then not be found.
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->m_canNotQuestStartToast && popup->m_questNoneText);
}

}  // namespace
