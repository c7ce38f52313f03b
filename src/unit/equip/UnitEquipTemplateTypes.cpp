#include "unit/equip/UnitEquipTemplateTypes.h"

#include <exception>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"
#include "engine/core/Debug.h"
#include "unit/equip/EquipDialog.h"
#include "unit/equip/cPopupEquipDialogAll.h"
#include "unit/subskill/SubSkillCombinePopup.h"
#include "unit/weapon/UniqueWeaponReinforcePopup.h"
#include "ui/pages/TemplateRegistration.h"

namespace {

using template_registration::Member;
using template_registration::Allow;
using template_registration::AllowWithNumber;

}  // namespace

void RegisterUnitEquipTemplateTypes() {
  {
    using T = EquipDialog;
    engine::ComponentRegistry::Register<T>(
        "EquipDialog",
        {Member<T>("baseCanvas", &T::m_baseCanvas), Member<T>("allEquipButton", &T::m_AllEquipButton),
         Member<T>("classChangeButton", &T::m_ClassChangeButton),
         Member<T>("classChangeNeedLevelText", &T::m_classChangeNeedLevelText), Member<T>("fastToast", &T::m_fastToast),
         Member<T>("questNoneRoot", &T::m_questNoneRoot), Member<T>("equipIconContentAnim", &T::m_EquipIconContentAnim),
         Member<T>("equipIconAnimator", &T::m_EquipIconAnimator), Member<T>("unitParamView", &T::m_unitParamView),
         Member<T>("unitEquipStatusView", &T::m_unitEquipStatusView)});
    Allow<T>("Unit.Equip.OnAllEquip", [](T& c) { c.OnAllEquip(); });
    Allow<T>("Unit.Equip.OnClassChangeButton", [](T& c) { c.OnClassChangeButton(); });
    AllowWithNumber<T>("Unit.Equip.OnEquipIconTap", [](T& c, int slot) { c.OnEquipIconTap(slot); });
  }
  {
    using T = EquipAnimationEventHandler;
    engine::ComponentRegistry::Register<T>("EquipAnimationEventHandler", {Member<T>("equipDialog", &T::equipDialog)});
  }
  {
    using T = cPopupEquipDialogAll;
    engine::ComponentRegistry::Register<T>("cPopupEquipDialogAll", {Member<T>("baseCanvas", &T::m_baseCanvas)});
    Allow<T>("Unit.EquipAll.OnEquipButton", [](T& c) { c.OnEquipButton(); });
    Allow<T>("Unit.EquipAll.OnCancelButton", [](T& c) { c.OnCancelButton(); });
  }
  {
    using T = UniqueWeaponReinforceItemView;
    engine::ComponentRegistry::Register<T>(
        "UniqueWeaponReinforceItemView",
        {Member<T>("useNumRoot", &T::m_useNumRoot), Member<T>("useNumText", &T::m_useNumText),
         Member<T>("possNumText", &T::m_possNumText), Member<T>("itemIconButton", &T::m_itemIconButton),
         Member<T>("glowAnimator", &T::m_glowAnimator), Member<T>("glowFrame", &T::m_glowFrame),
         Member<T>("glowBullet", &T::m_glowBullet)});
    AllowWithNumber<T>("Unit.WeaponReinforce.OnAddUseNum", [](T& c, int step) { c.OnAddUseNum(step); });
  }
  {
    using T = UniqueWeaponReinforcePopup;
    engine::ComponentRegistry::Register<T>(
        "UniqueWeaponReinforcePopup",
        {Member<T>("reinforceButton", &T::m_reinforceButton),
         Member<T>("currentReinforceCount", &T::m_currentReinforceCount),
         Member<T>("afterReinforceCount", &T::m_afterReinforceCount), Member<T>("itemOriginal", &T::m_itemOriginal),
         Member<T>("toast", &T::m_toast), Member<T>("playable", &T::m_playable),
         Member<T>("invalidParamLabel", &T::m_invalidParamLabel)});
    Allow<T>("Unit.WeaponReinforce.OnReinforceButton", [](T& c) { c.OnReinforceButton(); });
    Allow<T>("Unit.WeaponReinforce.OnBulletTweenStart", [](T& c) { c.OnBulletTweenStart(); });
    Allow<T>("Unit.WeaponReinforce.OnBulletTweenEnd", [](T& c) { c.OnBulletTweenEnd(); });
  }
  {
    using T = SubSkillCombinePopup;
    engine::ComponentRegistry::Register<T>(
        "SubSkillCombinePopup",
        {Member<T>("allSetButton", &T::m_allSetButton), Member<T>("combineButton", &T::m_combineButton),
         Member<T>("combineText", &T::m_combineText), Member<T>("toast", &T::m_toast),
         Member<T>("recipeImage", &T::m_recipeImage)});
    AllowWithNumber<T>("SubSkillCombine.OnMaterialButton", [](T& c, int index) { c.OnMaterialButton(index); });
    Allow<T>("SubSkillCombine.OnAllSetButton", [](T& c) { c.OnAllSetButton(); });
    Allow<T>("SubSkillCombine.OnCombineButton", [](T& c) { c.OnCombineButton(); });
  }
}
