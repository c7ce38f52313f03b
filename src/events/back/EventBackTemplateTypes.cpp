/*
 * Registers the four event back screens under the names that templates use, with the members a
 * template may fill and the actions it may call. It has to run before a template holding one of
 * these screens is loaded. The name strings are the contract with the template data, so renaming
 * one means changing the templates as well.
 */
#include "events/back/EventBackTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "events/back/EventBackCharacterEnhance.h"
#include "events/back/EventBackCharacterGrowth.h"
#include "events/back/EventBackEveryonesKill.h"
#include "events/back/EventBackMoveShop.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "quest/events/cQuestEveryonesKillEventScore.h"
#include "ui/pages/TemplateRegistration.h"

void RegisterEventBackTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  {
    using T = EventBackCharacterEnhance;
    engine::ComponentRegistry::Register<T>(
        "EventBackCharacterEnhance",
        {Member<T>("charaEnhance", &T::m_charaEnhance), Member<T>("icon", &T::m_icon), Member<T>("text", &T::m_text),
         Member<T>("buttonText", &T::m_buttonText), Member<T>("injectionPopupPath", &T::m_injectionPopupPath),
         Member<T>("background", &T::m_background)});
    // The action name is what a template's button refers to; the lambda turns it into a call on
    // that screen.
    Allow<T>("Event.Back.OnEnhanceInjectionButton", [](T& c) { c.OnEnhanceInjectionButton(); });
  }
  // No members to fill, only an action.
  engine::ComponentRegistry::Register<EventBackCharacterGrowth>("EventBackCharacterGrowth", {});
  Allow<EventBackCharacterGrowth>("Event.Back.OnRewardCheck", [](EventBackCharacterGrowth& c) { c.OnRewardCheck(); });
  {
    using T = EventBackEveryonesKill;
    // No action is allowed for this screen.
    engine::ComponentRegistry::Register<T>(
        "EventBackEveryonesKill",
        {Member<T>("everyonesTotalKillScore", &T::m_everyonesTotalKillScore),
         Member<T>("selfTotalKillScore", &T::m_selfTotalKillScore), Member<T>("onceMaxKillScore", &T::m_onceMaxKillScore),
         Member<T>("episodeOrigin", &T::m_episodeOrigin), Member<T>("fastToast", &T::m_fastToast)});
  }
  {
    using T = EventBackMoveShop;
    // Its button needs no action here, because Setup attaches the click listener itself.
    engine::ComponentRegistry::Register<T>("EventBackMoveShop",
                                           {Member<T>("moveShop", &T::m_moveShop), Member<T>("icon", &T::m_icon),
                                            Member<T>("text", &T::m_text), Member<T>("buttonText", &T::m_buttonText)});
  }
}
