/*
 * Registers the components of two popups under the names screen templates use, with the fields a
 * template may fill and the handlers its buttons may call. The names are plain strings, so a
 * changed one still compiles but no longer matches the templates.
 */
#include "unit/share/UnitPopupTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "feeds/share/BattleLogSharePopup.h"
#include "ui/pages/TemplateRegistration.h"
#include "unit/dressup/WindowMenuDressUp.h"

using template_registration::Allow;
using template_registration::Member;

void RegisterUnitPopupTemplateTypes() {
  {
    using T = WindowMenuDressUp;
    engine::ComponentRegistry::Register<T>("WindowMenuDressUp",
                                           {Member<T>("iconPrefab", &T::m_iconPrefab), Member<T>("content", &T::m_content)});
    Allow<T>("Unit.DressUp.Close", [](T& c) { c.Close(); });
  }
  // The input field is registered only when the name is still free, so an earlier registration
  // stays in force.
  if (engine::ComponentRegistry::Find("WebGLNativeInputFieldArea") == nullptr) {
    using T = WebGLNativeInputFieldArea;
    using F = engine::FieldsOf<T>;
    // Text and limit go in through setters rather than members, the text through the one that does
    // not notify.
    engine::ComponentRegistry::Register<T>(
        "WebGLNativeInputFieldArea",
        {F::Value<std::string>("text", [](T& c, std::string v) { c.SetTextWithoutNotify(std::move(v)); }),
         F::Value<int>("characterLimit", [](T& c, int v) { c.SetCharacterLimit(v); }),
         Member<T>("dialogTitle", &T::m_DialogTitle)});
  }
  {
    using T = BattleLogSharePopup;
    engine::ComponentRegistry::Register<T>(
        "BattleLogSharePopup",
        {Member<T>("title", &T::m_title), Member<T>("desc", &T::m_desc), Member<T>("input", &T::m_input),
         Member<T>("limit", &T::m_limit), Member<T>("checkbox", &T::m_checkbox)});
    Allow<T>("Unit.BattleLogShare.OnShareButton", [](T& c) { c.OnShareButton(); });
    Allow<T>("Unit.BattleLogShare.Close", [](T& c) { c.Close(); });
  }
}
