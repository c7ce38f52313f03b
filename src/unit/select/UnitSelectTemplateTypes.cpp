/*
 * Makes the unit-select ticket page available to screen templates by tying its component fields
 * and two button handlers to fixed names.
 */
#include "unit/select/UnitSelectTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "ui/pages/TemplateRegistration.h"
#include "unit/select/WindowPageUnitSelectTicket.h"

void RegisterUnitSelectTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  using T = WindowPageUnitSelectTicket;
  // The fields are declared in WindowPageUnitSelectBase, which is abstract, so they are registered
  // on the concrete page.
  engine::ComponentRegistry::Register<T>(
      "WindowPageUnitSelectTicket",
      {Member<T>("canvasOrderController", &T::m_canvasOrderController),
       Member<T>("unitStandingPicture", &T::m_unitStandingPicture), Member<T>("scrollView", &T::m_scrollView),
       Member<T>("unitStatusView", &T::m_unitStatusView), Member<T>("decisionButton", &T::m_decisionButton)});
  Allow<T>("Unit.SelectTicket.OnDecision", [](T& c) { c.OnDecision(); });
  Allow<T>("Unit.SelectTicket.OnNotPossUnitDetail", [](T& c) { c.OnNotPossUnitDetail(); });
}
