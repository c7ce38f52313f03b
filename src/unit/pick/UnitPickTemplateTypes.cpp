/*
 * Ties the names that screen templates use to the C++ side of the lend-unit and my-page pickers.
 * Component fields are registered as pairs of a name and a member pointer, and button handlers as
 * a name with a function that calls the page. The strings are the link to the templates, so
 * renaming a member here is free, while changing a string breaks the templates that use it.
 */
#include "unit/pick/UnitPickTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "ui/pages/TemplateRegistration.h"
#include "unit/pick/HomeWindowPageMyPageUnitSelect.h"
#include "unit/pick/LendUnitViewPageIndividual.h"

void RegisterUnitPickTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  using L = LendUnitViewPageIndividual;
  engine::ComponentRegistry::Register<L>(
      "LendUnitViewPageIndividual",
      {Member<L>("scrollView", &L::m_scrollView), Member<L>("canvasOrderController", &L::m_canvasOrderController),
       Member<L>("dialog", &L::m_dialog), Member<L>("paramView", &L::m_paramView),
       Member<L>("unitStandingPicture", &L::m_unitStandingPicture), Member<L>("detailButton", &L::m_detailButton)});
  Allow<L>("Unit.LendSelect.OnDecideButton", [](L& c) { c.OnDecideButton(); });
  Allow<L>("Unit.LendSelect.OnDetailButton", [](L& c) { c.OnDetailButton(); });

  using template_registration::Members;
  // The my-page picker holds a list of these slots, hence a registration of their own and Members
  // instead of Member for the list field below.
  engine::ComponentRegistry::Register<UnitSlot>(
      "UnitSlot", {Member<UnitSlot>("icon", &UnitSlot::Icon), Member<UnitSlot>("empty", &UnitSlot::Empty)});
  using M = HomeWindowPageMyPageUnitSelect;
  engine::ComponentRegistry::Register<M>(
      "HomeWindowPageMyPageUnitSelect",
      {Members<M>("unitSlots", &M::m_unitSlots), Member<M>("unitScrollView", &M::m_unitScrollView),
       Member<M>("decisionButton", &M::m_decisionButton), Member<M>("fastToast", &M::m_fastToast)});
  Allow<M>("MyPageUnit.OnDecisionButton", [](M& c) { c.OnDecisionButton(); });
}
