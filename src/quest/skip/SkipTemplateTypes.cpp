/*
 * Registers the skip windows under the names that templates use for them, along with their fields
 * and button handlers. The two picker windows share one field list and one set of handlers through
 * function templates; the training window adds a field and uses its own handler prefix. The
 * counter type is registered here when nobody has done so yet. A renamed member has to be changed
 * in these lists, while the quoted names have to keep matching the templates.
 */
#include "quest/skip/SkipTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "foundation/widgets/views/cCounter.h"
#include "quest/skip/cQuestDelegationWindow.h"
#include "quest/skip/cResultDelegateConfirm.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/pages/TemplateRegistration.h"

namespace {

// Written over T so that each entry is bound to the window type being registered. A field added
// here reaches both pickers and must exist in both types.
template <class T>
std::vector<engine::FieldSpec> DelegationWindowFields() {
  using template_registration::Member;
  return {Member<T>("mainText", &T::m_mainText),
          Member<T>("icon", &T::m_icon),
          Member<T>("slider", &T::m_slider),
          Member<T>("usableTicket", &T::m_usableTicket),
          Member<T>("useTicket", &T::m_useTicket),
          Member<T>("itemName", &T::m_itemName),
          Member<T>("ticketBefore", &T::m_ticketBefore),
          Member<T>("ticketAfter", &T::m_ticketAfter),
          Member<T>("useCost", &T::m_useCost),
          Member<T>("costBefore", &T::m_costBefore),
          Member<T>("costAfter", &T::m_costAfter),
          Member<T>("consumptionItemName", &T::m_consumptionItemName),
          Member<T>("consumptionItemIcon", &T::m_consumptionItemIcon)};
}

// The prefix keeps the two windows' handlers apart: plus becomes Quest.Delegation.OnPlusButton for
// one and Quest.DelegationTraining.OnPlusButton for the other.
template <class T>
void AllowDelegationWindowHandlers(const std::string& prefix) {
  using template_registration::Allow;
  Allow<T>((prefix + ".OnDecideButton").c_str(), [](T& c) { c.OnDecideButton(); });
  // Plus and minus share OnValueCount and differ in the step, 1 or -1.
  Allow<T>((prefix + ".OnPlusButton").c_str(), [](T& c) { c.OnValueCount(1); });
  Allow<T>((prefix + ".OnMinusButton").c_str(), [](T& c) { c.OnValueCount(-1); });
  Allow<T>((prefix + ".OnCloseButton").c_str(), [](T& c) { c.Close(); });
}

}  // namespace

void RegisterSkipTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  // Skips both the type and its two handlers if cCounter is already known, which leaves the
  // earlier registration in force. The types below are registered without such a check.
  if (engine::ComponentRegistry::Find("cCounter") == nullptr) {
    using T = cCounter;
    engine::ComponentRegistry::Register<T>(
        "cCounter", {Member<T>("plusButton", &T::m_plusButton), Member<T>("minusButton", &T::m_minusButton)});
    Allow<T>("Counter.OnPlusButton", [](T& c) { c.OnCountButton(1); });
    Allow<T>("Counter.OnMinusButton", [](T& c) { c.OnCountButton(-1); });
  }
  {
    using T = cQuestDelegationWindow;
    engine::ComponentRegistry::Register<T>("cQuestDelegationWindow", DelegationWindowFields<T>());
    AllowDelegationWindowHandlers<T>("Quest.Delegation");
  }
  {
    using T = cQuestDelegationTrainingWindow;
    // Starts from a fresh copy of the shared list, so the extra field does not appear in the plain
    // window.
    auto fields = DelegationWindowFields<T>();
    fields.push_back(Member<T>("subText", &T::m_subText));
    engine::ComponentRegistry::Register<T>("cQuestDelegationTrainingWindow", std::move(fields));
    AllowDelegationWindowHandlers<T>("Quest.DelegationTraining");
  }
  {
    using T = cResultDelegateConfirm;
    // Allows just decide and cancel for this window; the counter's plus and minus handlers are
    // registered for cCounter under their own names.
    engine::ComponentRegistry::Register<T>(
        "cResultDelegateConfirm", {Member<T>("tryalNum", &T::m_tryalNum), Member<T>("staminaLeft", &T::m_staminaLeft),
                                   Member<T>("staminaRight", &T::m_staminaRight), Member<T>("ticketLeft", &T::m_ticketLeft),
                                   Member<T>("ticketRight", &T::m_ticketRight),
                                   Member<T>("decideButton", &T::m_decideButton), Member<T>("counter", &T::m_counter)});
    Allow<T>("Result.DelegateConfirm.OnDecideButton", [](T& c) { c.OnDecideButton(); });
    Allow<T>("Result.DelegateConfirm.OnCancelButton", [](T& c) { c.OnCancelButton(); });
  }
}
