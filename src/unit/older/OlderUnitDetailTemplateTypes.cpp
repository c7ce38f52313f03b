/*
 * Makes the older detail window usable from a template by registering its component types and the
 * handlers its buttons may call. Each type is listed with the member names a template can fill in,
 * and each handler name is tied to a small function that calls one method. The strings are lookup
 * keys, so changing one here means changing it in the template as well.
 */
#include "unit/older/OlderUnitDetailTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "ui/pages/TemplateRegistration.h"
#include "unit/older/HomeWindowPageUnitDetail.h"

void RegisterOlderUnitDetailTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  using L = LevelUpDialog;
  // Only the references laid out in the template are listed. The callbacks, rows and tally are
  // filled by Setup at run time.
  engine::ComponentRegistry::Register<L>(
      "LevelUpDialog", {Member<L>("origin", &L::m_origin), Member<L>("parent", &L::m_parent), Member<L>("exp", &L::m_exp),
                        Member<L>("resetButton", &L::m_resetButton), Member<L>("autoButton", &L::m_autoButton),
                        Member<L>("decideButton", &L::m_decideButton)});
  Allow<L>("OlderUnit.LevelUp.OnDecideButton", [](L& c) { c.OnDecideButton(); });
  Allow<L>("OlderUnit.LevelUp.OnResetButton", [](L& c) { c.OnResetButton(); });
  using S = cSKillView;
  // This type has no handler entry because cSKillView::Setup attaches the press event to its
  // toggle button in code.
  engine::ComponentRegistry::Register<S>(
      "cSKillView", {Member<S>("abilityField", &S::m_abilityField), Member<S>("skillField", &S::m_skillField),
                     Member<S>("level", &S::m_level), Member<S>("firstTime", &S::m_firstTime),
                     Member<S>("recastTime", &S::m_recastTime), Member<S>("button", &S::m_button)});
  using W = HomeWindowPageUnitDetail;
  engine::ComponentRegistry::Register<W>(
      "HomeWindowPageUnitDetail",
      {Member<W>("animation", &W::m_animation), Member<W>("footer", &W::m_footer), Member<W>("sdView", &W::m_sdView),
       Member<W>("ui", &W::m_ui), Member<W>("showButton", &W::m_showButton), Member<W>("hideButton", &W::m_hideButton),
       Member<W>("paramView", &W::m_paramView), Member<W>("prevParamView", &W::m_prevParamView),
       Member<W>("skillView", &W::m_skillView), Member<W>("levelupDialog", &W::m_levelupDialog),
       Member<W>("tokenView", &W::m_tokenView), Member<W>("sdFadeAnimation", &W::m_sdFadeAnimation),
       Member<W>("sdFadeColorSetter", &W::m_sdFadeColorSetter), Member<W>("shiftButtons", &W::m_shiftButtons),
       Member<W>("unitStandingPicture", &W::m_unitStandingPicture)});
  Allow<W>("OlderUnit.OnExpPlusButton", [](W& c) { c.OnExpPlusButton(); });
  Allow<W>("OlderUnit.OnRankupButton", [](W& c) { c.OnRankupButton(); });
  // Show and hide are two names for one method, told apart by the flag.
  Allow<W>("OlderUnit.OnShowUI", [](W& c) { c.OnShowUIButton(true); });
  Allow<W>("OlderUnit.OnHideUI", [](W& c) { c.OnShowUIButton(false); });
  Allow<W>("OlderUnit.OnVoiceButton", [](W& c) { c.OnVoiceButton(); });
  // The sign carries the direction: -1 for left, 1 for right.
  Allow<W>("OlderUnit.OnShiftLeft", [](W& c) { c.OnShiftButton(-1); });
  Allow<W>("OlderUnit.OnShiftRight", [](W& c) { c.OnShiftButton(1); });
}
