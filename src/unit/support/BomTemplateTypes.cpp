/*
 * Makes the support-unit window, its status panel and both raise dialogs known to the component
 * registry. Each type gets a list that ties field names to member pointers, followed by the named
 * actions that may be called on it. The names are plain strings that have to agree with the
 * templates, so changing one here alone breaks the link.
 */
#include "unit/support/BomTemplateTypes.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "ui/pages/TemplateRegistration.h"
#include "ui/widgets/standing/StandingPicture.h"
#include "unit/support/BomSkillDialog.h"
#include "unit/support/BomStatusView.h"
#include "unit/support/HomeWindowPageBomDetail.h"

namespace {

using template_registration::Allow;
using template_registration::Member;

// One list serves both dialogs, with T as the class the member pointers are formed on. A type used
// here must have all eight members, or it does not compile.
template <class T>
std::vector<engine::FieldSpec> DialogFields() {
  return {Member<T>("nowLevel", &T::m_nowLevel),   Member<T>("nextLevel", &T::m_nextLevel),
          Member<T>("text", &T::m_text),           Member<T>("parent", &T::m_parent),
          Member<T>("icon", &T::m_icon),           Member<T>("decideButton", &T::m_decideButton),
          Member<T>("titleText", &T::m_titleText), Member<T>("enhanceTag", &T::m_enhanceTag)};
}

}  // namespace

void RegisterBomTemplateTypes() {
  {
    using T = BomStatusView;
    // The list holds the same fourteen references that BomStatusView::OnCloned maps, so a new one
    // belongs in both places.
    engine::ComponentRegistry::Register<T>(
        "BomStatusView",
        {Member<T>("bomName", &T::m_bomName), Member<T>("rarity", &T::m_rarity),
         Member<T>("abilityNameText", &T::m_abilityNameText), Member<T>("abilityText", &T::m_abilityText),
         Member<T>("abilityNowLevelText", &T::m_abilityNowLevelText),
         Member<T>("abilityMaxLevelText", &T::m_abilityMaxLevelText), Member<T>("abilityLevelText", &T::m_abilityLevelText),
         Member<T>("skillNameText", &T::m_skillNameText), Member<T>("skillNowLevelText", &T::m_skillNowLevelText),
         Member<T>("skillMaxLevelText", &T::m_skillMaxLevelText), Member<T>("skillText", &T::m_skillText),
         Member<T>("skillLevelText", &T::m_skillLevelText), Member<T>("firstCoolTimeText", &T::m_firstCoolTimeText),
         Member<T>("coolTimeText", &T::m_coolTimeText)});
    // The press runs the function that the window's Init binds to the view; until then it does
    // nothing.
    Allow<T>("Bom.Status.OnReinExSkill", [](T& c) { c.OnReinExSkill(); });
    Allow<T>("Bom.Status.OnReinPassiveSkill", [](T& c) { c.OnReinPassiveSkill(); });
  }
  engine::ComponentRegistry::Register<BomSkillDialog>("BomSkillDialog", DialogFields<BomSkillDialog>());
  // This leads to the action that the window binds to the dialog in OnDialogCreated.
  Allow<BomSkillDialog>("Bom.SkillDialog.OnReinButton", [](BomSkillDialog& c) { c.OnReinButton(); });
  Allow<BomSkillDialog>("Bom.SkillDialog.Close", [](BomSkillDialog& c) { c.Close(); });
  engine::ComponentRegistry::Register<BomAbilityDialog>("BomAbilityDialog", DialogFields<BomAbilityDialog>());
  Allow<BomAbilityDialog>("Bom.AbilityDialog.OnReinButton", [](BomAbilityDialog& c) { c.OnReinButton(); });
  Allow<BomAbilityDialog>("Bom.AbilityDialog.Close", [](BomAbilityDialog& c) { c.Close(); });
  {
    using T = HomeWindowPageBomDetail;
    // The string is what counts for a template: skillLevelupEffect is written with a small s,
    // although its member has a capital one.
    engine::ComponentRegistry::Register<T>(
        "HomeWindowPageBomDetail",
        {Member<T>("uiRoot", &T::m_uiRoot), Member<T>("showButton", &T::m_showButton),
         Member<T>("shiftButtons", &T::m_shiftButtons), Member<T>("unitStandingPicture", &T::m_unitStandingPicture),
         Member<T>("bomStatusView", &T::m_bomStatusView), Member<T>("botButtonRoot", &T::m_botButtonRoot),
         Member<T>("skillDialogCanvasGroup", &T::m_skillDialogCanvasGroup),
         Member<T>("skillLevelupEffect", &T::m_SkillLevelupEffect),
         Member<T>("abilityLevelupEffect", &T::m_abilityLevelupEffect), Member<T>("fastToast", &T::m_fastToast)});
    // The number comes with the call, so one action serves buttons with different shifts.
    template_registration::AllowWithNumber<T>("Bom.Detail.OnShiftButton", [](T& c, int shift) { c.OnShiftButton(shift); });
  }
}
